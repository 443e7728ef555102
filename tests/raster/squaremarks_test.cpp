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

SquareMarkInfo markIn(const QRect &cell, quint8 marker)
{
    SquareMarkInfo info;
    info.Left = cell.left();
    info.Top = cell.top();
    info.Right = cell.left() + cell.width();
    info.Bottom = cell.top() + cell.height();
    info.Marker = marker;
    info.Color = 0x0000FF; // red in the lowest byte
    return info;
}

SquareMarkInfo markOn100(quint8 marker)
{
    return markIn(QRect(0, 0, 100, 100), marker);
}

} // namespace

TEST(SquareMarks, EveryMarkStaysInsideTheSquareMovedTwoPixelsIn)
{
    // Cells of every shape the pictures are cut into, placed away from the
    // bitmap's corner with room around them, so a mark that overruns its cell
    // shows on the white around it. (The cross keeps 32 pixels from each side,
    // so every cell here is wider and higher than 64.)
    const struct
    {
        const char *name;
        QRect cell;
    } cells[] = {
        {"square", QRect(0, 0, 100, 100)},
        {"square, placed", QRect(30, 20, 77, 77)},
        {"wide", QRect(30, 20, 110, 77)},
        {"very wide", QRect(30, 20, 150, 70)},
        {"tall", QRect(30, 20, 80, 120)},
    };
    for (const auto &c : cells) {
        for (quint8 marker : {1, 2, 3, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", marker " + std::to_string(marker));
            QImage img(c.cell.right() + 31, c.cell.bottom() + 31, QImage::Format_ARGB32);
            img.fill(Qt::white);
            DrawSquareMark(img, markIn(c.cell, marker));
            const QRect box = paintedBox(img);
            ASSERT_FALSE(box.isNull());
            const QRect inside = c.cell.adjusted(2, 2, -2, -2);
            EXPECT_TRUE(inside.contains(box))
                << "painted " << box.x() << "," << box.y() << " " << box.width() << "x"
                << box.height() << " in " << inside.x() << "," << inside.y() << " "
                << inside.width() << "x" << inside.height();
            // The mark sits in the middle of its cell.
            EXPECT_NEAR(box.center().x(), inside.center().x(), 5.0);
            EXPECT_NEAR(box.center().y(), inside.center().y(), 5.0);
        }
    }
}

TEST(SquareMarks, RingSpansTheShorterSideOfItsCell)
{
    const struct
    {
        QRect cell;
        int across; // the ring's outer width and height
    } cases[] = {
        {QRect(0, 0, 100, 100), 96},
        {QRect(0, 0, 110, 77), 73},
        {QRect(0, 0, 80, 120), 76},
    };
    for (const auto &c : cases) {
        QImage img(c.cell.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        DrawSquareMark(img, markIn(c.cell, 2));
        const QRect box = paintedBox(img);
        EXPECT_NEAR(box.width(), c.across, 1) << c.cell.width() << "x" << c.cell.height();
        EXPECT_NEAR(box.height(), c.across, 1) << c.cell.width() << "x" << c.cell.height();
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

TEST(SquareMarks, TickIsOneVShapedStrokeWithTheLongArmToTheUpperRight)
{
    // On a 100-pixel square the tick lies in the rectangle 22..78 (2 + 20
    // pixels in): a short arm from the left down to the elbow near the
    // bottom, and a long arm from there up to the upper right.
    QImage img = whiteTile(100);
    DrawSquareMark(img, markOn100(4));
    auto ink = [&](int x, int y) { return qGreen(img.pixel(x, y)) < 128; };

    // Short arm, elbow, long arm and the long arm's upper end are drawn...
    for (QPoint p : {QPoint(31, 57), QPoint(39, 68), QPoint(48, 55), QPoint(58, 45),
                     QPoint(64, 39)})
        EXPECT_TRUE(ink(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(39, 68), qRgb(255, 0, 0)) << "opaque in the mark's colour";
    // ...the notch between the arms, the square's middle and the corners
    // either side of the long arm are not.
    for (QPoint p : {QPoint(38, 54), QPoint(50, 50), QPoint(60, 62), QPoint(32, 38)})
        EXPECT_FALSE(ink(p.x(), p.y())) << p.x() << "," << p.y();

    // Both arms are thin strokes: above the elbow every row crosses each arm
    // in a short run of ink.
    for (int y = 32; y <= 63; ++y) {
        std::vector<int> runs;
        for (int x = 0; x < 100; ++x) {
            if (!ink(x, y))
                continue;
            if (x == 0 || !ink(x - 1, y))
                runs.push_back(0);
            ++runs.back();
        }
        EXPECT_GE(runs.size(), 1u) << "row " << y;
        EXPECT_LE(runs.size(), 2u) << "row " << y;
        for (int run : runs)
            EXPECT_LE(run, 6) << "row " << y;
    }

    const QRect box = paintedBox(img);
    EXPECT_NEAR(box.left(), 27, 2);
    EXPECT_NEAR(box.right(), 76, 2);
    EXPECT_NEAR(box.top(), 29, 2);
    EXPECT_NEAR(box.bottom(), 76, 2);

    // The four segments join into one stroke: every inked pixel is reached
    // from the elbow through inked neighbours.
    QImage seen(img.size(), QImage::Format_Grayscale8);
    seen.fill(0);
    std::vector<QPoint> todo{QPoint(39, 68)};
    seen.setPixel(39, 68, 255);
    int reached = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++reached;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (img.rect().contains(q) && qGray(seen.pixel(q)) == 0 && ink(q.x(), q.y())) {
                    seen.setPixel(q, 255);
                    todo.push_back(q);
                }
            }
        }
    }
    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            inked += ink(x, y);
    EXPECT_EQ(reached, inked);
    EXPECT_GT(inked, 150);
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
