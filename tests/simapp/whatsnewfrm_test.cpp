// The what's-new window: its page, its size from the settings file, and
// links that leave it.
#include "whatsnewfrm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE leaves just this helper when the file cannot be opened; the failure is recorded and
// the caller goes on. The file closes when `file` goes out of scope, so the text is on disk before
// the caller reads it.
void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// One folder is asked about three times, so each answer has to come from the file as it is at that
// moment: 600 by 600 with no file, 700 by 600 with a file that lacks [wndialog], then the stored
// 820 by 480.
TEST(WhatsNewFrm, SizeFromSettingsFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_EQ(TWhatsNewFrm::WindowSize(folder), QSize(600, 600)) << "no settings file";
    write(folder + QStringLiteral("kivo.ini"), "[options]\nshowstep=1\n");
    EXPECT_EQ(TWhatsNewFrm::WindowSize(folder), QSize(700, 600)) << "the keys' defaults";
    write(folder + QStringLiteral("kivo.ini"), "[wndialog]\nwidth=820\nheight=480\n");
    EXPECT_EQ(TWhatsNewFrm::WindowSize(folder), QSize(820, 480));
}

TEST(WhatsNewFrm, ShowsThePageAndOkGivesOk)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QDir(folder).mkpath(QStringLiteral("html"));
    write(folder + QStringLiteral("html/WhatsNew.html"),
          "<html><body><p>Brand new mats</p><a "
          "href=\"https://example.org/kivo\">site</a></body></html>");
    // The name is spelt Kivo.ini here and kivo.ini in the test above, and both have to be found.
    write(folder + QStringLiteral("Kivo.ini"), "[wndialog]\nwidth=640\nheight=420\n");
    TWhatsNewFrm dialog(nullptr, folder);
    EXPECT_TRUE(dialog.Browser->toPlainText().contains(QStringLiteral("Brand new mats")));
    EXPECT_EQ(dialog.size(), QSize(640, 420));
    EXPECT_EQ(dialog.DontShowChk->text(), QStringLiteral("Don't show this again"));
    EXPECT_FALSE(dialog.DontShowAgain());
    EXPECT_EQ(dialog.OKBtn->size(), QSize(111, 32));
    ASSERT_TRUE(ui::showAndWait(&dialog));
    const int panelWidth = dialog.OKBtn->parentWidget()->width();
    // With a panel 640 wide the button starts at (640 - 111) / 2 = 264, the half pixel dropped.
    EXPECT_EQ(dialog.OKBtn->x(), (panelWidth - 111) / 2);
    ui::click(dialog.DontShowChk, QPoint(6, dialog.DontShowChk->height() / 2));
    ui::click(dialog.OKBtn);
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_TRUE(dialog.DontShowAgain());

    TWhatsNewFrm blank(nullptr, QStringLiteral("/nonexistent-folder/"));
    EXPECT_TRUE(blank.Browser->toPlainText().trimmed().isEmpty());
}

// The decision rests on the exact spelling of the file name: a fragment such as #mats does not
// matter, but WhatsNew.html with capitals and whatsnew.htm both leave the window.
TEST(WhatsNewFrm, OnlyThePageItselfStaysInTheWindow)
{
    const struct
    {
        const char *url;
        bool stays;
    } cases[] = {
        {"file:///opt/kivo/html/whatsnew.html", true},    {"whatsnew.html#mats", true},
        {"file:///opt/kivo/html/WhatsNew.html", false},   {"https://example.org/", false},
        {"https://example.org/news/whatsnew.htm", false}, {"index.html", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TWhatsNewFrm::StaysInWindow(QUrl(QString::fromLatin1(c.url))), c.stays) << c.url;
}
