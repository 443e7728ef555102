// Printing from the simulator's window: the File menu's "Print.." items and
// the toolbar's button, through the name dialog and the previews to a PDF
// file, whose pages are rasterised and looked at.
#include "activity.h"
#include "bitmapppfrm.h"
#include "commandppfrm.h"
#include "kivofrm.h"
#include "kvglobal.h"
#include "kvmat.h"
#include "matppfrm.h"
#include "namefrm.h"
#include "printabortfrm.h"
#include "printcommands.h"
#include "printpages.h"
#include "printpicture.h"

#include "common/pdfpages.h"
#include "common/uievents.h"
#include "common/whenshown.h"
#include "kivofrmfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using ui::whenShown;

const QString Content = QStringLiteral(KIVO_SOURCE_DIR "/content/");

// A program folder with the shipped content and, unless `namePrompt` is
// negative, a settings file that sets the name-prompt mode.
QString makeProgramFolder(const QTemporaryDir &dir, int namePrompt)
{
    const QString exe = dir.filePath(QStringLiteral("exe"));
    QDir().mkpath(exe);
    for (const QFileInfo &entry : QDir(Content).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(entry.absoluteFilePath(), exe + QLatin1Char('/') + entry.fileName());
    if (namePrompt >= 0) {
        QFile ini(exe + QStringLiteral("/kivo.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[printing]\nnameprompt=%1\n").arg(namePrompt).toUtf8());
    }
    return exe + QLatin1Char('/');
}

// What the test's printer did.
struct TPrintLog
{
    QString pdf;             // where the print dialog sends the pages
    int chosen = 0;          // print dialogs confirmed
    int setUp = 0;           // printer setups opened
    int bands = 0;           // bands printed
    bool cancelAtFirstBand = false;
    QPageLayout layout;      // the page as printed
    QPageSize setupPaper;    // the paper the printer setup chooses, when valid
    QList<QPageSize> paperAtSetup; // the printer's paper as each setup opened
    bool dialogResetsPaper = false; // the print dialog sets A4, as a system's does
};

std::unique_ptr<TKivoFrm> openWindow(const QTemporaryDir &dir, const QString &exe, TTestQuestions &questions,
                                     TPrintLog &log)
{
    TKivoStartOptions options = testStartOptions(dir, questions, exe);
    options.Printing.ChoosePrinter = [&log](QPrinter &printer, QWidget *) {
        ++log.chosen;
        if (log.dialogResetsPaper)
            printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(log.pdf);
        log.layout = printer.pageLayout();
        return true;
    };
    options.Printing.SetUpPrinter = [&log](QPrinter &printer, QWidget *) {
        ++log.setUp;
        log.paperAtSetup << printer.pageLayout().pageSize();
        if (log.setupPaper.isValid())
            printer.setPageSize(log.setupPaper);
        return true;
    };
    options.Printing.BandPrinted = [&log]() {
        if (++log.bands == 1 && log.cancelAtFirstBand) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *abort = qobject_cast<TPrintAbortFrm *>(w); abort && abort->isVisible())
                    ui::click(abort->CancelBtn);
        }
    };
    return showKivoFrm(options);
}

// Clicks the shown button of the window's action `name`; false when there is none.
bool clickButtonOf(QWidget *window, const char *name)
{
    QAction *action = window->findChild<QAction *>(QString::fromLatin1(name));
    for (QToolButton *b : window->findChildren<QToolButton *>())
        if (action && b->defaultAction() == action && b->isVisible() && b->isEnabled()) {
            ui::click(b);
            return true;
        }
    return false;
}

void clickToolAction(QToolBar *bar, QAction *action)
{
    QWidget *button = bar->widgetForAction(action);
    ASSERT_TRUE(button);
    ui::click(button);
}

// The name dialog answered: `name` typed and OK, or Cancel when empty.
void answerName(int &asked, const QString &name)
{
    whenShown<TNameFrm>([&asked, name](TNameFrm *dialog) {
        ++asked;
        if (name.isEmpty()) {
            ui::click(dialog->CancelBtn);
            return;
        }
        ui::click(dialog->NameEdit);
        ui::type(dialog->NameEdit, name);
        ui::click(dialog->OKBtn);
    });
}

// A preview of kind T closed with "Close the print preview".
template<typename T>
void closePreview(int &shown)
{
    whenShown<T>([&shown](T *preview) {
        ++shown;
        clickToolAction(preview->ToolBar, preview->CloseBtn);
    });
}

// Counts the print previews that come up while it lives, closing each, for a
// step where none should. Bound to its step: a check on a timer outlived a
// fast step and caught the next step's preview on a busy machine.
class TUnexpectedPreviews
{
public:
    TUnexpectedPreviews()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && dynamic_cast<TPreviewToolBar *>(modal)) {
                ++m_seen;
                modal->close();
            }
        });
        m_timer.start();
    }
    int seen() const { return m_seen; }

private:
    QTimer m_timer;
    int m_seen = 0;
};

void printMenu(TKivoFrm *frm, const QString &item, std::function<void()> answer = {})
{
    chooseFromMenu(frm, {QStringLiteral("File"), QStringLiteral("Print.."), item}, std::move(answer));
}

int channelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Share of a 24 x 24 lattice of points inside `rect` of `page` whose colour
// is within `tolerance` of `expected` scaled to that rectangle.
double sameShare(const QImage &page, const QRect &rect, const QImage &expected, int tolerance = 40)
{
    const QImage want = expected.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    int same = 0, all = 0;
    for (int i = 1; i < 24; ++i) {
        for (int j = 1; j < 24; ++j) {
            // Between the lattice of the grid's lines, which smoothing
            // spreads differently on the page and in the scaled copy.
            const QPoint p(rect.width() * (2 * i - 1) / 48, rect.height() * (2 * j - 1) / 48);
            ++all;
            same += channelGap(page.pixel(rect.topLeft() + p), want.pixel(p)) <= tolerance;
        }
    }
    return double(same) / all;
}

bool isInk(QRgb c)
{
    return qGray(c) < 100;
}

} // namespace

TEST(KivoFrmPrint, RaceTrackWithTheSecondActivityPrintsAsItsPreviewShowsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TTestQuestions questions;
    TPrintLog log;
    log.pdf = dir.filePath(QStringLiteral("mat.pdf"));
    auto frm = openWindow(dir, makeProgramFolder(dir, -1), questions, log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    TKVMat *mat = frm->session().currentMat();
    ASSERT_NE(mat, nullptr);
    ASSERT_EQ(mat->ID, 8);
    ASSERT_GE(mat->ActivityCount(), 2);
    ASSERT_TRUE(clickButtonOf(frm.get(), "actNextActivity"));
    ASSERT_TRUE(clickButtonOf(frm.get(), "actNextActivity"));
    ASSERT_EQ(mat->ActivityIndex, 1);

    printMenu(frm.get(), QStringLiteral("Mat"), [&]() {
        whenShown<TMatPPFrm>([&](TMatPPFrm *preview) {
            EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print preview"));
            // 50 pixels in from the main window's sides.
            EXPECT_EQ(preview->size(), frm->size() - QSize(100, 100));
            const int a = preview->height() - preview->ToolBar->height() - 20;
            EXPECT_TRUE(preview->PortraitBtn->isChecked());
            EXPECT_EQ(preview->PageRect().size(), QSize(roundHalfEven(0.707 * a), a));
            clickToolAction(preview->ToolBar, preview->LandscapeBtn);
            EXPECT_EQ(preview->PageRect().size(), QSize(roundHalfEven(1.414 * a), a));
            // Half an eighth and a half of the height on every side, at most.
            const QRect pic = preview->PictureRect();
            const int m = roundHalfEven(a * 0.5 / 8.5);
            EXPECT_TRUE(preview->PageRect().adjusted(m, m, -m, -m).contains(pic));
            EXPECT_TRUE(pic.width() == preview->PageRect().width() - 2 * m
                        || pic.height() == a - 2 * m);
            // A narrow window keeps the whole landscape page in sight.
            const QSize size = preview->size();
            preview->resize(500, size.height());
            EXPECT_TRUE(QTest::qWaitFor([&]() { return preview->width() == 500; }, 5000));
            const QRect narrow = preview->PageRect();
            EXPECT_LE(narrow.width(), 480);
            EXPECT_GE(narrow.left(), 10);
            EXPECT_EQ(narrow.width(), roundHalfEven(1.414 * narrow.height()));
            preview->resize(size);
            EXPECT_TRUE(QTest::qWaitFor([&]() { return preview->size() == size; }, 5000));
            clickToolAction(preview->ToolBar, preview->PrintBtn);
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget() && QFileInfo(log.pdf).size() > 0; },
                                20000));
    EXPECT_EQ(log.chosen, 1);
    EXPECT_TRUE(questions.informations.isEmpty()) << questions.informations.join('|').toStdString();
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_EQ(log.layout.orientation(), QPageLayout::Landscape);

    // The page: the mat with the activity's marks and the robot at the
    // activity's home, fitted to the printable area; the name at its top left.
    const int dpi = 60;
    const QImage page = pdf::page(log.pdf, dpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    QImage robot(frm->folders().HtmlImagesFolder + QStringLiteral("kivotop.png"));
    const QImage expected = MakePrintPicture(*mat, mat->PicturePath(frm->folders()), robot);
    ASSERT_FALSE(expected.isNull());
    const QRect area = PicturePrintableArea(log.layout, dpi).translated(log.layout.paintRectPixels(dpi).topLeft());
    const QRect where = FitPictureRect(expected.size(), area);
    EXPECT_GT(sameShare(page, where, expected), 0.95);
    // The name stands at the top left of the printable area, above the picture.
    int ink = 0;
    for (int y = area.top(); y < area.top() + dpi / 6; ++y)
        for (int x = area.left(); x < area.left() + dpi; ++x)
            ink += isInk(page.pixel(x, y));
    EXPECT_GT(ink, 5);
}

TEST(KivoFrmPrint, NamePromptOnceAsksUntilANameIsGivenAndCancelPrintsNothing)
{
    QTemporaryDir dir;
    TTestQuestions questions;
    TPrintLog log;
    log.pdf = dir.filePath(QStringLiteral("none.pdf"));
    auto frm = openWindow(dir, makeProgramFolder(dir, 1), questions, log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    int names = 0, previews = 0;

    // Cancelled: nothing is printed, nothing previewed.
    {
        const TUnexpectedPreviews unexpected;
        printMenu(frm.get(), QStringLiteral("Kivo"), [&]() { answerName(names, QString()); });
        ASSERT_TRUE(QTest::qWaitFor([&]() { return names == 1 && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_EQ(unexpected.seen(), 0) << "a print preview opened";
    }
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(frm->printCommands()->UserName().isEmpty());

    printMenu(frm.get(), QStringLiteral("Kivo"), [&]() {
        answerName(names, QStringLiteral("Sam"));
        closePreview<TBitmapPPFrm>(previews);
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return previews == 1 && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(names, 2);
    EXPECT_EQ(frm->printCommands()->UserName(), QStringLiteral("Sam"));

    // Known now: the next print goes straight to its preview.
    printMenu(frm.get(), QStringLiteral("Mat"), [&]() { closePreview<TMatPPFrm>(previews); });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return previews == 2 && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(names, 2);
    EXPECT_EQ(log.chosen, 0);
    EXPECT_FALSE(QFileInfo::exists(log.pdf));
}

TEST(KivoFrmPrint, NamePromptAtEveryPrintAsksOncePerPrint)
{
    QTemporaryDir dir;
    TTestQuestions questions;
    TPrintLog log;
    auto frm = openWindow(dir, makeProgramFolder(dir, 2), questions, log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    int names = 0, previews = 0;
    const struct
    {
        QString item, name;
    } prints[] = {{QStringLiteral("Kivo"), QStringLiteral("Sam")}, {QStringLiteral("Mat"), QStringLiteral("Lee")}};
    for (const auto &p : prints) {
        const int before = previews;
        printMenu(frm.get(), p.item, [&]() {
            answerName(names, p.name);
            if (p.item == QLatin1String("Kivo"))
                closePreview<TBitmapPPFrm>(previews);
            else
                closePreview<TMatPPFrm>(previews);
        });
        ASSERT_TRUE(QTest::qWaitFor([&]() { return previews == before + 1 && !QApplication::activeModalWidget(); },
                                    10000));
        EXPECT_EQ(frm->printCommands()->UserName(), p.name);
    }
    EXPECT_EQ(names, 2);
}

TEST(KivoFrmPrint, CancelWhilePrintingSaysAbortedLeavesTheWindowEnabledAndNoFile)
{
    QTemporaryDir dir;
    TTestQuestions questions;
    TPrintLog log;
    log.pdf = dir.filePath(QStringLiteral("view.pdf"));
    log.cancelAtFirstBand = true;
    auto frm = openWindow(dir, makeProgramFolder(dir, -1), questions, log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return frm->framesDrawn() > 0; }, 20000));

    printMenu(frm.get(), QStringLiteral("Kivo"), [&]() {
        whenShown<TBitmapPPFrm>([](TBitmapPPFrm *preview) {
            // The 3D view's picture: an eighth and a half of the page's width in all.
            const QRect page = preview->PageRect();
            const int m = roundHalfEven(page.width() / 8.5);
            const QRect pic = preview->PictureRect();
            EXPECT_TRUE(pic.width() == page.width() - m || pic.height() == page.height() - m);
            clickToolAction(preview->ToolBar, preview->PrintBtn);
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !questions.informations.isEmpty(); }, 20000));
    EXPECT_EQ(questions.informations, QStringList{QStringLiteral("Printing Aborted!")});
    EXPECT_EQ(log.bands, 1);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(log.pdf));
}

TEST(KivoFrmPrint, ChildsProgramWithItsMatFromTheToolbar)
{
    QTemporaryDir dir;
    TTestQuestions questions;
    TPrintLog log;
    log.pdf = dir.filePath(QStringLiteral("commands.pdf"));
    auto frm = openWindow(dir, makeProgramFolder(dir, -1), questions, log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    TPrintCommands *prints = frm->printCommands();

    // No activity and no commands: nothing for "Command list + activity",
    // and the toolbar's button is off.
    EXPECT_FALSE(prints->printListAction->isEnabled());
    chooseFromMenu(frm.get(), {QStringLiteral("File"), QStringLiteral("Print..")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QApplication::activePopupWidget() != nullptr; }, 5000));
    EXPECT_FALSE(prints->printListActivityAction->isEnabled());
    EXPECT_TRUE(prints->printListMatAction->isEnabled());
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        QApplication::processEvents();
    }

    for (const char *command : {"actForward", "actForward", "actRight", "actForward"})
        ASSERT_TRUE(clickButtonOf(frm.get(), command)) << command;
    ASSERT_TRUE(QTest::qWaitFor([&]() { return prints->printListAction->isEnabled(); }, 10000));

    int pages = 0;
    whenShown<TCommandPPFrm>([&](TCommandPPFrm *preview) {
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print preview"));
        pages = preview->PageCount();
        clickToolAction(preview->ToolBar, preview->PrintBtn);
    });
    ASSERT_TRUE(makeActive(frm.get()));
    clickToolAction(frm->mainToolBar(), prints->printListAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget() && QFileInfo(log.pdf).size() > 0; },
                                20000));
    EXPECT_EQ(pages, 1);

    // "Page 1 of 1" at the top, the mat's name, the four numbered commands,
    // the date at the bottom.
    const QString text = pdf::text(log.pdf, true);
    const TKVMat *mat = frm->session().currentMat();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(mat->Name)) << text.toStdString();
    for (const char *n : {"1.", "2.", "3.", "4."})
        EXPECT_TRUE(text.contains(QLatin1String(n))) << n;
    EXPECT_TRUE(text.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    EXPECT_LT(text.indexOf(QStringLiteral("Page 1 of 1")), text.indexOf(mat->Name));
    // Whose program it is, on the header's line at the right.
    const QString name = prints->UserName();
    ASSERT_FALSE(name.isEmpty());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const QString &l) { return l.contains(QStringLiteral("Page 1 of 1")); });
    ASSERT_NE(header, lines.end());
    EXPECT_GT(header->indexOf(name), header->indexOf(QStringLiteral("Page 1 of 1"))) << header->toStdString();

    // The mat is on the page, in colour: its 300 pixels on paper are about
    // 80 millimetres, far more than the command pictures take.
    const int dpi = 100;
    const QImage page = pdf::page(log.pdf, dpi);
    ASSERT_FALSE(page.isNull());
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = QColor(page.pixel(x, y));
            coloured += c.hsvSaturation() > 60 && c.value() > 40;
        }
    EXPECT_GT(coloured, dpi * dpi);
    // The header stands in the top margin (20 mm), near the left one (25 mm).
    int inkTop = 0;
    for (int y = 0; y < dpi * 20 / 25; ++y)
        for (int x = 0; x < page.width() / 2; ++x)
            inkTop += isInk(page.pixel(x, y));
    EXPECT_GT(inkTop, 40);

    // Nothing was written into the user's documents.
    EXPECT_FALSE(QFileInfo::exists(frm->folders().TempPicture));

    // "Printer setup" opens the page and printer setup.
    chooseFromMenu(frm.get(), {QStringLiteral("File"), QStringLiteral("Printer setup")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log.setUp == 1; }, 5000));
}

TEST(KivoFrmPrint, ThePaperOfPrinterSetupIsKeptForTheRunAndPreviewsOpenUpright)
{
    QTemporaryDir dir;
    TTestQuestions questions;
    TPrintLog log;
    log.pdf = dir.filePath(QStringLiteral("executive.pdf"));
    log.setupPaper = QPageSize(QPageSize::Executive);
    log.dialogResetsPaper = true;
    auto frm = openWindow(dir, makeProgramFolder(dir, -1), questions, log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));

    for (int i = 1; i <= 2; ++i) {
        chooseFromMenu(frm.get(), {QStringLiteral("File"), QStringLiteral("Printer setup")});
        ASSERT_TRUE(QTest::qWaitFor([&]() { return log.setUp == i; }, 5000));
    }
    ASSERT_EQ(log.paperAtSetup.size(), 2);
    EXPECT_EQ(log.paperAtSetup[1].id(), QPageSize::Executive) << "the setup opens with the paper chosen before";

    // Printed in landscape, through a print dialog that chose A4 again.
    printMenu(frm.get(), QStringLiteral("Mat"), [&]() {
        whenShown<TMatPPFrm>([&](TMatPPFrm *preview) {
            EXPECT_TRUE(preview->PortraitBtn->isChecked());
            clickToolAction(preview->ToolBar, preview->LandscapeBtn);
            clickToolAction(preview->ToolBar, preview->PrintBtn);
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget() && QFileInfo(log.pdf).size() > 0; },
                                20000));
    // Executive is 7.5 x 10 inches: 540 x 720 points, turned.
    const QString info = pdf::runPoppler(QStringLiteral("pdfinfo"), {log.pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +720 x 540 pts")))) << info.toStdString();

    // The next previews open upright again, on the same paper.
    int previews = 0;
    printMenu(frm.get(), QStringLiteral("Kivo"), [&]() {
        whenShown<TBitmapPPFrm>([&](TBitmapPPFrm *preview) {
            ++previews;
            EXPECT_TRUE(preview->PortraitBtn->isChecked());
            EXPECT_FALSE(preview->LandscapeBtn->isChecked());
            clickToolAction(preview->ToolBar, preview->CloseBtn);
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return previews == 1 && !QApplication::activeModalWidget(); }, 10000));
    log.pdf = dir.filePath(QStringLiteral("commands.pdf"));
    printMenu(frm.get(), QStringLiteral("Command list + mat"), [&]() {
        whenShown<TCommandPPFrm>([&](TCommandPPFrm *preview) {
            ++previews;
            EXPECT_TRUE(preview->PortraitBtn->isChecked());
            clickToolAction(preview->ToolBar, preview->PrintBtn);
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget() && QFileInfo(log.pdf).size() > 0; },
                                20000));
    EXPECT_EQ(previews, 2);
    const QString commands = pdf::runPoppler(QStringLiteral("pdfinfo"), {log.pdf});
    EXPECT_TRUE(commands.contains(QRegularExpression(QStringLiteral("Page size: +540 x 720 pts"))))
        << commands.toStdString();
}
