#pragma once

#include <QtGlobal>
#include <cmath>

// Numbers both programs must agree on: they are stored in files or decide
// where a mat's files live.

inline constexpr float SquareSize = 7.0f;

// The robot's rates: moves in scene units per second, turns in degrees per
// second. Only the move rate is stored; a turn always runs at ten times it once
// the speed is chosen, and every run starts at ten times the default.
inline constexpr double DefaultMoveRate = 10.0;
inline constexpr double MinimumMoveRate = 2.0;
inline constexpr double DefaultPauseTime = 1.0; // seconds
// A stored value beyond these (a settings file edited by hand or damaged)
// starts at the nearest sound one. The dialogs offer up to 20 units a second
// and 5 seconds; faster than this the robot would cross the largest mat in
// under a second.
inline constexpr double MaximumMoveRate = 100.0;
inline constexpr double MaximumPauseTime = 60.0;
// No screen is wider or taller than this (the X11 and Windows coordinate limit).
inline constexpr qint32 MaximumWindowSide = 32767;
constexpr double TurnRateFor(double moveRate)
{
    return 10.0 * moveRate;
}
inline constexpr double DefaultTurnRate = TurnRateFor(DefaultMoveRate);

inline constexpr qint32 MatVersion1 = 27900; // ANSI strings
inline constexpr qint32 MatVersion2 = 27901; // UTF-16 strings
inline constexpr qint32 MatVersion3 = 27902; // adds the activity sound location
inline constexpr qint32 MatVersion4 = 27903; // adds the square value; the only layout written

inline constexpr qint32 SharedMatIDBase = 1000;
inline constexpr qint32 UserMatIDBase = 2000;
inline constexpr qint32 ExtraMatIDBase = 3000;

inline constexpr qint32 PictureFitWidth = 440;
inline constexpr qint32 ScreenHeightRef = 864;
inline constexpr float TunnelProbeReach = 3.35f;

// Program-file signatures, oldest first.
inline constexpr qint32 ProgramVersion1 = 3645;
inline constexpr qint32 ProgramVersion2 = 3646;
inline constexpr qint32 ProgramVersion3 = 3647;

// Where a mat's picture and sound live, and which identifiers it takes.
enum TKVLocation : quint8 {
    LocationShipped = 0,
    LocationShared = 1,
    LocationUser = 2,
    LocationExtra = 3,
};

// Four 32-bit floats: a position or direction in scene units, or a colour
// as red, green, blue and alpha from 0 to 1.
struct TVector4f
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    constexpr TVector4f() = default;
    constexpr TVector4f(float x, float y, float z, float w)
        : X(x)
        , Y(y)
        , Z(z)
        , W(w)
    {}

    float &operator[](int i) { return i == 0 ? X : i == 1 ? Y : i == 2 ? Z : W; }
    float operator[](int i) const { return i == 0 ? X : i == 1 ? Y : i == 2 ? Z : W; }

    // Bitwise comparison: files must come back exactly as they were written.
    friend bool operator==(const TVector4f &a, const TVector4f &b)
    {
        return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.W == b.W;
    }
};

// Rounds to the nearest integer, halves to even, as the stored layouts assume.
inline int roundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}
