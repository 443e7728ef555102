/*
 * Turns grid squares and headings into short words, with an empty string when a square has no
 * label or a heading fits no direction.
 */
#include "squarewords.h"

#include <cmath>

QString TSquareWords::SquareName(const TSquarePos &pos)
{
    if (pos.Col < 0 || pos.Col >= 10 || pos.Row < 0 || pos.Row >= 10)
        return {};
    return QChar(char16_t(u'A' + pos.Col)) + QString::number(pos.Row + 1);
}

int TSquareWords::ExactHeading(float angle)
{
    // The second fmod lifts negative angles: -90 becomes 270. 359.8 matches 360, returned as 0.
    const float folded = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    for (int h : {0, 90, 180, 270, 360}) {
        if (std::abs(folded - float(h)) < 0.5f)
            return h % 360;
    }
    return -1;
}

QString TSquareWords::Facing(float angle)
{
    switch (ExactHeading(angle)) {
    case 0:
        return tr("right");
    case 90:
        return tr("up");
    case 180:
        return tr("left");
    case 270:
        return tr("down");
    default:
        return {};
    }
}
