#include "jacket.h"

#include <QPainter>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Two halves side by side (left | right) or one above the other (top / bottom).
QImage halves(QColor first, QColor second, bool sideBySide)
{
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixelColor(x, y, (sideBySide ? x : y) < 128 ? first : second);
    return image;
}

// The jacket at 2 pixels a millimetre on white paper.
QImage drawn(const TJacketDesign &design)
{
    QImage paper(400, 440, QImage::Format_ARGB32);
    paper.fill(Qt::white);
    QPainter p(&paper);
    DrawJacket(p, 400, design);
    return paper;
}

QColor at(const QImage &paper, double xMM, double yMM)
{
    return paper.pixelColor(int(xMM * 2), int(yMM * 2));
}

bool isRed(QColor c) { return c.red() > 200 && c.blue() < 60 && c.green() < 60; }
bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
bool isWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

} // namespace

TEST(Jacket, TheHoleAndTheCutAwayPartsStayEmpty)
{
    TJacketDesign design;
    design.Drawing = QImage(256, 256, QImage::Format_ARGB32);
    design.Drawing.fill(Qt::red);
    const QImage paper = drawn(design);
    // The body, below and beside the hole, and the upper right part.
    for (QPointF inside : {QPointF(100, 200), QPointF(30, 150), QPointF(175, 40), QPointF(100, 145)})
        EXPECT_TRUE(isRed(at(paper, inside.x(), inside.y()))) << inside.x() << "," << inside.y();
    // The head's hole, the neck cut away above it, the gluing flap, the corners.
    for (QPointF outside : {QPointF(100, 170), QPointF(80, 160), QPointF(120, 175), QPointF(100, 60),
                            QPointF(20, 70), QPointF(2, 210), QPointF(198, 215)})
        EXPECT_TRUE(isWhite(at(paper, outside.x(), outside.y()))) << outside.x() << "," << outside.y();
    // The outline is black where the bottom edge runs, and the flap's line is drawn.
    // (at 2 pixels a millimetre the one-point pen is a grey antialiased line)
    int darkest = 255;
    for (int y = 436; y < 440; ++y)
        darkest = std::min(darkest, paper.pixelColor(200, y).value());
    EXPECT_LT(darkest, 180);
    EXPECT_LT(at(paper, 9.4, 44.0).value(), 200);
}

TEST(Jacket, TheRepeatTilesTheDrawingAcrossTheWidth)
{
    TJacketDesign design;
    design.Drawing = halves(Qt::red, Qt::blue, true);
    design.YOffset = 0;
    struct Case { int repeat; double x; bool red; };
    // Repeat 1: one copy over the full 200 mm, red to 100 mm, blue after.
    // Repeat 10: a copy every 20 mm, red in each first 10 mm.
    const Case cases[] = {{1, 7, true},    {1, 95, true},   {1, 105, false}, {1, 193, false},
                          {10, 7, true},   {10, 15, false}, {10, 145, true}, {10, 193, false},
                          {4, 70, true},   {4, 80, false}};
    for (const Case &c : cases) {
        design.Repeat = c.repeat;
        const QColor colour = at(drawn(design), c.x, 150);
        EXPECT_TRUE(c.red ? isRed(colour) : isBlue(colour)) << c.repeat << " at " << c.x << " mm";
    }
}

TEST(Jacket, TheOffsetMovesThePatternDownInMillimetres)
{
    TJacketDesign design;
    design.Drawing = halves(Qt::red, Qt::blue, false);
    design.Repeat = 2; // a copy is 100 mm high: red from 0 to 50 mm, blue to 100
    design.YOffset = 0;
    EXPECT_TRUE(isRed(at(drawn(design), 175, 30)));
    design.YOffset = 40;
    EXPECT_TRUE(isBlue(at(drawn(design), 175, 30)));
    EXPECT_TRUE(isRed(at(drawn(design), 175, 60)));
    design.YOffset = -30;
    EXPECT_TRUE(isBlue(at(drawn(design), 175, 30)));
}

TEST(Jacket, ThePreviewIsThePrintInSmallWithAMarginAndAFrame)
{
    TJacketDesign design;
    design.Drawing = halves(Qt::red, Qt::blue, true);
    design.Repeat = 1;
    // 438 x 620 pixels at 96 dpi: 115.9 mm wide, a 2 mm margin, a jacket of
    // 111.9 mm centred vertically.
    QImage preview(438, 620, QImage::Format_ARGB32);
    preview.fill(Qt::white);
    {
        QPainter p(&preview);
        DrawJacketPreview(p, preview.size(), 96, design);
    }
    EXPECT_EQ(preview.pixelColor(0, 0), QColor(127, 127, 127));
    EXPECT_EQ(preview.pixelColor(437, 619), QColor(127, 127, 127));
    const double mm = 96 / 25.4;
    const double p = 111.9 / 200.0;
    const double top = (620 / mm - 115.9 * 1.1) / 2;
    auto px = [&](double jx, double jy) {
        return preview.pixelColor(int((2 + jx * p) * mm), int((top + jy * p) * mm));
    };
    EXPECT_TRUE(isRed(px(45, 200)));
    EXPECT_TRUE(isBlue(px(155, 200)));
    EXPECT_TRUE(isWhite(px(100, 170)));
    // Nothing outside the jacket's box but the frame.
    EXPECT_TRUE(isWhite(preview.pixelColor(219, 10)));
    EXPECT_TRUE(isWhite(preview.pixelColor(219, 609)));
}
