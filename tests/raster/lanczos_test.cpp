#include "lanczos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(Lanczos, ConstantPictureStaysConstantAtEverySize)
{
    // Half-transparent green shows up rounding losses: 200 at alpha 128, premultiplied to 8 bits,
    // is 100, and 100 * 255 / 128 gives back only 199, which the exact comparison below would
    // reject.
    const QRgb colour = qRgba(10, 200, 30, 128);
    const struct
    {
        QSize from, to;
    } cases[] = {
        {{37, 23}, {5, 3}},  {{5, 3}, {64, 40}},   {{1, 9}, {4, 2}},
        {{9, 1}, {2, 6}},    {{1, 1}, {7, 7}},     {{64, 64}, {1, 1}},
        {{100, 1}, {33, 1}}, {{1, 100}, {1, 333}}, {{256, 256}, {64, 64}},
    };
    for (const auto &c : cases) {
        const QImage out = LanczosResize(filled(c.from.width(), c.from.height(), colour),
                                         c.to.width(), c.to.height());
        ASSERT_EQ(out.size(), c.to) << c.from.width() << "x" << c.from.height();
        EXPECT_EQ(out.format(), QImage::Format_ARGB32);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), colour) << x << "," << y;
    }
}

TEST(Lanczos, ShrinkingAFineCheckerAveragesIt)
{
    QImage checker(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // Each size divides 32, so an output pixel covers as many black as white pixels, with a mean
    // of 127.5.
    for (int size : {1, 4, 8}) {
        const QImage out = LanczosResize(checker, size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                EXPECT_NEAR(qGray(out.pixel(x, y)), 128, 4) << size << ": " << x << "," << y;
                EXPECT_EQ(qAlpha(out.pixel(x, y)), 255);
            }
    }
}

// A wave across a picture shrunk four times: waves too fine for the smaller
// picture must fade to their average, not come back as broad false stripes
// (aliasing); waves it can hold keep their swing.
TEST(Lanczos, ShrinkingFadesWavesTooFineToKeepAndKeepsTheBroadOnes)
{
    const auto swingAfterShrinking = [](double period) {
        QImage wave(400, 2, QImage::Format_ARGB32);
        for (int x = 0; x < wave.width(); ++x) {
            const int v = qRound(127.5 + 127.5 * std::cos(2 * M_PI * x / period));
            for (int y = 0; y < wave.height(); ++y)
                wave.setPixel(x, y, qRgb(v, v, v));
        }
        const QImage out = LanczosResize(wave, 100, 2);
        int lo = 255;
        int hi = 0;
        // The edges are left out: there the picture's border repeats.
        for (int x = 10; x < out.width() - 10; ++x) {
            lo = std::min(lo, qGreen(out.pixel(x, 0)));
            hi = std::max(hi, qGreen(out.pixel(x, 0)));
        }
        return hi - lo;
    };
    // 4.4 source pixels a wave is 1.1 pixels of the result: finer than two
    // pixels, so nothing of it can be shown.
    EXPECT_LT(swingAfterShrinking(4.4), 20);
    EXPECT_LT(swingAfterShrinking(6.0), 20);
    // 40 source pixels a wave is 10 of the result: plainly visible.
    EXPECT_GT(swingAfterShrinking(40.0), 200);
}

TEST(Lanczos, RampKeepsItsSlopeAndPixelCentres)
{
    // Red rises 4 per pixel; pixel centres line up, so output i samples the
    // ramp at source position (i + 0.5) * scale - 0.5.
    QImage ramp(64, 3, QImage::Format_ARGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 3; ++y)
            ramp.setPixel(x, y, qRgb(4 * x, 0, 0));
    const QImage small = LanczosResize(ramp, 16, 3);
    // Output 3 sits at source position 3.5 * 4 - 0.5 = 13.5, so its red should be 54. The outputs
    // near both ends are left out, because the ramp stops at the border.
    for (int i = 3; i < 13; ++i)
        EXPECT_NEAR(qRed(small.pixel(i, 1)), 4 * ((i + 0.5) * 4 - 0.5), 1) << i;
    const QImage large = LanczosResize(ramp, 128, 3);
    for (int i = 8; i < 120; ++i)
        EXPECT_NEAR(qRed(large.pixel(i, 1)), 4 * ((i + 0.5) / 2 - 0.5), 1) << i;
}

TEST(Lanczos, RingingAtAHardEdgeIsClampedNotWrapped)
{
    QImage edge(8, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 8; ++x)
        edge.setPixel(x, 0, x < 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const QImage out = LanczosResize(edge, 32, 1);
    for (int x = 0; x < 32; ++x) {
        // The edge falls at output 16, and 14 to 17 are left free for the transition. An overshoot
        // to 260 stored without clamping would wrap to 4 and fail the lower bound.
        const int v = qRed(out.pixel(x, 0));
        if (x < 14) {
            EXPECT_LE(v, 20) << x;
        } else if (x >= 18) {
            EXPECT_GE(v, 235) << x;
        }
    }
    EXPECT_EQ(qRed(out.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(out.pixel(31, 0)), 255);
}

TEST(Lanczos, TransparentPixelsLendNoColour)
{
    // Opaque red beside fully transparent black: every pixel that shows at
    // all must still be red, whatever its alpha.
    QImage cutOut(20, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            cutOut.setPixel(x, y, x < 10 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 0, 0));
    // Both widths are odd, so the edge at half the width cuts through a pixel (at 3.5 of 7), which
    // must come out partly transparent. Averaging colour without regard to alpha would darken its
    // red towards 128.
    for (QSize size : {QSize(7, 7), QSize(55, 13)}) {
        const QImage out = LanczosResize(cutOut, size.width(), size.height());
        bool sawPartial = false;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = out.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                sawPartial |= qAlpha(p) < 255;
                EXPECT_GE(qRed(p), 250) << x << "," << y;
                EXPECT_LE(qGreen(p), 5) << x << "," << y;
            }
        EXPECT_TRUE(sawPartial) << "the edge should be soft";
        EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
        EXPECT_EQ(qAlpha(out.pixel(out.width() - 1, 0)), 0);
    }
    // A premultiplied source is read with its real colours too.
    const QImage pre = cutOut.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Opaque red and fully transparent black survive premultiplying without loss, so the two
    // results can be compared exactly.
    EXPECT_EQ(LanczosResize(pre, 5, 5), LanczosResize(cutOut, 5, 5));
}

TEST(Lanczos, SameSizeIsACopyAndNoSizeIsNoPicture)
{
    QImage image = filled(3, 2, qRgba(1, 2, 3, 4));
    // At alpha 6 a trip through 8-bit premultiplied values would lose the colour, so equality
    // shows that the same size leaves the pixels untouched.
    image.setPixel(2, 1, qRgba(9, 8, 7, 6));
    EXPECT_EQ(LanczosResize(image, 3, 2), image);
    EXPECT_TRUE(LanczosResize(image, 0, 5).isNull());
    EXPECT_TRUE(LanczosResize(image, 5, -1).isNull());
    EXPECT_TRUE(LanczosResize(QImage(), 5, 5).isNull());
    // Other formats come back as ARGB32.
    const QImage gray = LanczosResize(
        filled(4, 4, qRgb(50, 50, 50)).convertToFormat(QImage::Format_Grayscale8), 2, 2);
    EXPECT_EQ(gray.format(), QImage::Format_ARGB32);
    EXPECT_EQ(gray.pixel(1, 1), qRgb(50, 50, 50));
}
