#include "centredtext.h"
#include "squaremarks.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage whiteTile(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

// The bounding box of every pixel that is no longer white.
QRect paintedBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

SquareMarkInfo markOn100(quint8 marker)
{
    SquareMarkInfo info;
    info.Right = 100;
    info.Bottom = 100;
    info.Marker = marker;
    info.Color = 0x0000FF; // red in the lowest byte
    return info;
}

} // namespace

TEST(SquareMarks, EveryMarkStaysInsideTheSquareMovedTwoPixelsIn)
{
    for (quint8 marker : {1, 2, 3, 4}) {
        QImage img = whiteTile(100);
        DrawSquareMark(img, markOn100(marker));
        const QRect box = paintedBox(img);
        SCOPED_TRACE(int(marker));
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(QRect(2, 2, 96, 96).contains(box)) << box.x() << "," << box.y() << " "
                                                        << box.width() << "x" << box.height();
    }
}

TEST(SquareMarks, FrameIsFivePercentWideAndOpaqueInTheMarkColour)
{
    QImage img = whiteTile(100);
    DrawSquareMark(img, markOn100(1));
    // W = 96, f = round(4.8) = 5: the frame covers x 2..6 on the left edge.
    EXPECT_EQ(img.pixel(2, 50), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(6, 50), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(7, 50), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 50), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(50, 50), qRgb(255, 255, 255)); // the inside is left alone
    EXPECT_EQ(qAlpha(img.pixel(2, 50)), 255);
}

TEST(SquareMarks, RingAndCrossLeaveTheirHolesAndFillTheirBodies)
{
    QImage ring = whiteTile(100);
    DrawSquareMark(ring, markOn100(2));
    EXPECT_EQ(ring.pixel(50, 50), qRgb(255, 255, 255)); // centre of the ring is empty
    EXPECT_EQ(ring.pixel(50, 4), qRgb(255, 0, 0));      // on the ring near the top
    QImage cross = whiteTile(100);
    DrawSquareMark(cross, markOn100(3));
    EXPECT_EQ(cross.pixel(50, 50), qRgb(255, 0, 0));    // the arms cross in the middle
    EXPECT_EQ(cross.pixel(50, 34), qRgb(255, 255, 255)); // between the two upper arms
}

TEST(SquareMarks, NoMarkerAndUnknownMarkerPaintNothing)
{
    for (quint8 marker : {0, 5, 200}) {
        QImage img = whiteTile(60);
        DrawSquareMark(img, markOn100(marker));
        EXPECT_TRUE(paintedBox(img).isNull());
    }
}

TEST(SquareMarks, TickOutlineJoinsItsFourSegments)
{
    const QPolygonF tick = TickOutlineUnit();
    ASSERT_EQ(tick.size(), 6 + 11 + 11 + 6);
    EXPECT_NEAR(tick.first().x(), -0.407, 1e-9);
    EXPECT_NEAR(tick.last().x(), -0.407, 1e-9); // the outline closes on its start
    EXPECT_NEAR(tick[6 + 10].x(), 0.465, 1e-9);  // end of the long stroke
    EXPECT_NEAR(tick[6 + 10].y(), -0.38, 1e-9);
}

TEST(CentredText, LabelPictureIsWhiteTextOnOpaqueBlack)
{
    const QImage img = AxisLabelPicture(QStringLiteral("A"));
    ASSERT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            white += img.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 20);
    // The text sits in the middle: the centre column holds white.
    const QRect box = [&] {
        QRect b;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qRed(img.pixel(x, y)) > 128)
                    b |= QRect(x, y, 1, 1);
        return b;
    }();
    EXPECT_NEAR(box.center().x(), 15.5, 3.0);
    EXPECT_NEAR(box.center().y(), 15.5, 4.0);
}
