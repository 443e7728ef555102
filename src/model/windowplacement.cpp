/*
 * Computes window rectangles from the screen size and the work area by plain arithmetic, without
 * touching a window. On wide screens both placement functions narrow the work area to 4:3 first
 * and centre it afterwards. FitFrameInto is a separate step that keeps a window's frame inside the
 * work area.
 */
#include "windowplacement.h"

#include <algorithm>

namespace {

bool isWideScreen(const TKVScreenSize &screen)
{
    // The height test avoids dividing by zero. 1366 x 768 gives about 1.78 and is wide; 1280 x
    // 1024 gives 1.25 and is not.
    return screen.Height > 0 && double(screen.Width) / double(screen.Height) > 1.4;
}

TKVRect centredOnScreen(const TKVRect &rect, const TKVScreenSize &screen)
{
    // Only Left and Right change, so the top and height of the work area are kept.
    const qint32 width = rect.Width();
    TKVRect r = rect;
    r.Left = (screen.Width - width) / 2;
    r.Right = r.Left + width;
    return r;
}

TKVRect narrowedToFourThirds(const TKVRect &workArea)
{
    TKVRect r = workArea;
    // A height of 728 gives a width of 971, rounded from 970.67.
    r.Right = r.Left + MulDiv(workArea.Height(), 4, 3);
    return r;
}

} // namespace

qint32 MulDiv(qint32 a, qint32 b, qint32 c)
{
    if (c == 0)
        return 0;
    const qint64 product = qint64(a) * qint64(b);
    // Half the divisor is added to the absolute product, so halves round away from zero: -7 * 1 /
    // 2 becomes (7 + 1) / 2 = 4, then -4.
    const qint64 half = (c < 0 ? -qint64(c) : qint64(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const qint64 absProduct = product < 0 ? -product : product;
    const qint64 absC = c < 0 ? -qint64(c) : qint64(c);
    const qint64 q = (absProduct + half) / absC;
    return qint32(negative ? -q : q);
}

std::optional<TKVRect> DefaultWindowPlacement(const TKVScreenSize &screen,
                                              const std::optional<TKVRect> &workArea,
                                              int neededWidth)
{
    if (!workArea)
        return std::nullopt;
    if (!isWideScreen(screen))
        return *workArea;
    const TKVRect narrowed = narrowedToFourThirds(*workArea);
    if (narrowed.Width() < neededWidth)
        return std::nullopt;
    return centredOnScreen(narrowed, screen);
}

TKVRect MaximisedWindowPosition(const TKVScreenSize &screen, const std::optional<TKVRect> &workArea)
{
    TKVRect r = workArea.value_or(TKVRect{0, 0, 1024, 768});
    if (isWideScreen(screen))
        r = narrowedToFourThirds(r);
    return centredOnScreen(r, screen);
}

TKVRect FitFrameInto(const TKVRect &client, const TKVFrameMargins &margins, const TKVRect &workArea)
{
    TKVRect frame{client.Left - margins.Left, client.Top - margins.Top, client.Right + margins.Right,
                  client.Bottom + margins.Bottom};
    if (frame.Left >= workArea.Left && frame.Top >= workArea.Top && frame.Right <= workArea.Right
        && frame.Bottom <= workArea.Bottom)
        return client;
    // Smaller where it is larger than the work area, then moved inside it.
    const qint32 width = std::min(frame.Width(), workArea.Width());
    const qint32 height = std::min(frame.Height(), workArea.Height());
    // The size was cut to the work area first, so the upper limit cannot fall below the lower one,
    // which clamp requires.
    const qint32 left = std::clamp(frame.Left, workArea.Left, workArea.Right - width);
    const qint32 top = std::clamp(frame.Top, workArea.Top, workArea.Bottom - height);
    return TKVRect{left + margins.Left, top + margins.Top, left + width - margins.Right,
                   top + height - margins.Bottom};
}
