/*
 * Drives the jacket dialog as a user would and checks what it shows and what it prints. The input
 * is a picture half red and half blue, so repeats, position and size can be read from colours
 * alone. One test works the repeat and offset bars and compares rendered previews; the other
 * prints to a PDF, turns its pages back into images and measures them in millimetres. The print
 * chooser is replaced, so no printer is needed, but the pdftoppm and pdfinfo tools are.
 */
#include "kvjacketfrm.h"

#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/pdfpages.h"
#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

// Without the variable nothing is written, so a normal run leaves no pictures behind.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Columns 0 to 127 are red and 128 to 255 blue, so each copy of the picture brings one change from
// red to blue.
QImage halves()
{
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, x < 128 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

// The limits leave out blended pixels: an even mix of red and blue, about (128, 0, 128), is
// neither red nor blue.
bool isRed(QColor c) { return c.red() > 200 && c.blue() < 70 && c.green() < 70; }
bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 70 && c.green() < 70; }
bool isWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

// Drags the scroll bar's handle to its far end.
void dragToBottom(QScrollBar *bar)
{
    // The bar's own method for filling this option is protected, so it is rebuilt here. Range,
    // page step and position decide where the style puts the handle.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    ui::press(bar, handle.center());
    // Moves in steps of 20 pixels and on past the end of the bar; the bar stops at its maximum, so
    // the exact length does not matter.
    for (int y = handle.center().y(); y <= bar->height() + 20; y += 20)
        ui::moveTo(bar, QPoint(handle.center().x(), y));
    ui::release(bar, QPoint(handle.center().x(), bar->height() + 20));
}

} // namespace

TEST(KVJacketFrm, RepeatAndOffsetChangeThePreviewAndAreReadBack)
{
    TKVJacketFrm frm(nullptr, halves());
    frm.SetRepeat(6);
    frm.SetYOffset(0);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.pic->size(), QSize(438, 620));
    EXPECT_EQ(frm.YOffsetHsb->height(), 620);
    grab(&frm, "jacketfrm");

    // The keyboard on the repeat bar: Home for one copy, End for ten.
    ui::click(frm.RepeatTB);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.RepeatTB->hasFocus(); }));
    ui::key(frm.RepeatTB, Qt::Key_Home);
    EXPECT_EQ(frm.Repeat(), 1);
    const QImage one = frm.pic->Render();
    ui::key(frm.RepeatTB, Qt::Key_End);
    EXPECT_EQ(frm.Repeat(), 10);
    const QImage ten = frm.pic->Render();
    // Across the lower body: one copy is red then blue; ten copies alternate.
    const int y = 500;
    // Counts where red begins or ends along one row. Ten copies have ten red bands with two edges
    // each, but the row may not show them all, so 14 is enough.
    int changesOne = 0, changesTen = 0;
    for (int x = 40; x < 400; ++x) {
        changesOne += isRed(one.pixelColor(x, y)) != isRed(one.pixelColor(x - 1, y));
        changesTen += isRed(ten.pixelColor(x, y)) != isRed(ten.pixelColor(x - 1, y));
    }
    EXPECT_LE(changesOne, 3);
    EXPECT_GE(changesTen, 14);

    // The offset bar dragged to its end moves the pattern 128 mm down.
    dragToBottom(frm.YOffsetHsb);
    EXPECT_EQ(frm.YOffset(), 128);
    grab(&frm, "jacketfrm-moved");

    ui::click(frm.btnCancel);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), int(mrCancel));
    // Cancel sets the result but does not put the values back; the caller can still read them.
    EXPECT_EQ(frm.Repeat(), 10);
    EXPECT_EQ(frm.YOffset(), 128);
}

TEST(KVJacketFrm, PrintsOneJacketACopyAt200mmAndNothingWhenCancelled)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        << "pdftoppm (poppler-utils, installed by scripts/setup-deps.sh)";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("jacket.pdf"));
    TKVJacketFrm frm(nullptr, halves());
    frm.SetRepeat(1);
    int asked = 0;
    // Held by reference in the chooser, so the first click on Print is refused and the second,
    // after the change to true, goes through.
    bool confirm = false;
    frm.SetPrintChooser([&](QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
        printer.setCopyCount(2);
        return confirm;
    });
    ASSERT_TRUE(ui::showAndWait(&frm));

    ui::click(frm.btnPrint);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    confirm = true;
    ui::click(frm.btnPrint);
    ASSERT_TRUE(QFile::exists(pdf));
    // At 127 dots an inch a millimetre is exactly 5 pixels, hence the divisions by 5 below.
    const QList<QImage> pages = pdf::pages(pdf, 127);
    ASSERT_EQ(pages.size(), 2);
    // The job is named in the printer's queue, and so the PDF's title.
    EXPECT_TRUE(pdf::runPoppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Title: +Kivo jacket\\n"))));
    for (const QImage &page : pages) {
        // 6 mm margins: the jacket's left edge at 6 mm, 200 mm wide, centred
        // in the 285 mm printable height.
        int left = page.width(), right = -1;
        // Finds the outermost columns that are not white.
        for (int yy = 0; yy < page.height(); ++yy)
            for (int x = 0; x < page.width(); ++x)
                if (!isWhite(page.pixelColor(x, yy))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR(left / 5.0, 6.0, 0.6);
        EXPECT_NEAR((right - left + 1) / 5.0, 200.0, 1.5);
        // The jacket is 220 mm high: 6 + (285 - 220) / 2 puts its top at 38.5 mm.
        const double top = 6.0 + (285.0 - 220.0) / 2;
        auto at = [&](double x, double y) { return page.pixelColor(int((6 + x) * 5), int((top + y) * 5)); };
        EXPECT_TRUE(isRed(at(45, 150)));
        EXPECT_TRUE(isBlue(at(155, 150)));
        // On the middle line at this height the paper must stay blank, between the red and the
        // blue side.
        EXPECT_TRUE(isWhite(at(100, 170)));
    }
    // Printing leaves the dialog open.
    EXPECT_TRUE(frm.isVisible());
}
