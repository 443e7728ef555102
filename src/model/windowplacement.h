#pragma once

#include <QtGlobal>
#include <optional>

// A window rectangle as the stored "position" holds it: Right and Bottom are
// one past the last pixel, so Right - Left is the width.
struct TKVRect
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    qint32 Width() const { return Right - Left; }
    qint32 Height() const { return Bottom - Top; }
    friend bool operator==(const TKVRect &, const TKVRect &) = default;
};

// The screen's size in pixels.
struct TKVScreenSize
{
    qint32 Width = 0;
    qint32 Height = 0;
};

// a * b / c rounded to the nearest whole number (halves away from zero), with a
// 64-bit product; 0 when c is 0.
qint32 MulDiv(qint32 a, qint32 b, qint32 c);

// The rectangle a window takes when nothing was stored: the work area, but on
// a wide screen (width / height above 1.4) only 4/3 of the work area's height
// wide and centred horizontally on the screen. None when the work area is
// unknown, or when that rectangle is narrower than `neededWidth` (the
// window's toolbar would not fit, as on a 1366 x 768 school laptop): the
// window is then maximised.
std::optional<TKVRect> DefaultWindowPlacement(const TKVScreenSize &screen,
                                              const std::optional<TKVRect> &workArea,
                                              int neededWidth = 0);

// What is stored as "position" for a maximised window, so that a later
// un-maximise has a sensible size: the work area (0, 0, 1024, 768 when unknown),
// narrowed to 4/3 of its height on a wide screen, and always centred
// horizontally on the screen.
TKVRect MaximisedWindowPosition(const TKVScreenSize &screen,
                                const std::optional<TKVRect> &workArea);

// The widths of a window manager's frame round a window's inside.
struct TKVFrameMargins
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

// The inside rectangle for a window placed at `client` whose frame has
// `margins`, so that the whole frame (its title bar above all) lies in
// `workArea`: the placement above is the frame's, but a window is given its
// inside, and a frame round the full work area's height would put the title
// bar off the screen. `client` itself when its frame already fits.
TKVRect FitFrameInto(const TKVRect &client, const TKVFrameMargins &margins, const TKVRect &workArea);
