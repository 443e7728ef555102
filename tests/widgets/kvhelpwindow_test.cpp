// The help window over the shipped help pages.
#include "kvhelpwindow.h"

#include "kivocontent.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A point of `w` in the coordinates of the window that holds it.
QPoint inWindow(QWidget *w, QPoint pos)
{
    // Mouse events here are sent to the window, while item and tab rectangles are in the
    // coordinates of a viewport or tab bar.
    return w->mapTo(w->window(), pos);
}

// The folder must already exist. The file is closed on return, so its text is complete when a help
// window reads it.
void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(KVHelpWindow, OpensTopicsByPageName)
{
    const QString folder = TKVHelpWindow::HelpFolder(QStringLiteral(KIVO_SOURCE_DIR "/content/"),
                                                     QStringLiteral("Kivo2"));
    TKVHelpWindow help(folder);
    ASSERT_TRUE(help.IsUsable());
    EXPECT_TRUE(help.ShowTopic(QStringLiteral("screen")));
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("screen"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Kivo")));
    EXPECT_TRUE(help.ShowTopic(QStringLiteral("shell_designer")))
        << "page names ignore letter case";
    // The topic takes the spelling of the page's own name, not the one asked for.
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("Shell_designer"));
    EXPECT_FALSE(help.ShowTopic(QStringLiteral("No_such_topic")));
    EXPECT_FALSE(help.ShowTopic(QStringLiteral("../../HTML/info")))
        << "topics stay inside the help folder";
    // Both refused topics have left the page shown before them in place.
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("Shell_designer"));

    EXPECT_TRUE(help.ShowContents());
    EXPECT_EQ(help.Tabs()->currentIndex(), 0);
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("index"));
    const QStringList topics = help.ContentsTopics();
    EXPECT_EQ(topics.first(), QStringLiteral("index"));
    EXPECT_TRUE(topics.contains(QStringLiteral("Shell_designer")));
    EXPECT_TRUE(topics.contains(QStringLiteral("screen")));

    EXPECT_TRUE(help.ShowIndex());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.Tabs()->currentIndex(), 1);
    EXPECT_TRUE(help.IndexKeywords().contains(QStringLiteral("printing")));
    // The index opens with the word field ready for typing.
    QWindow *window = help.windowHandle();
    // The keys go to the window, not to the field, so they arrive there only if ShowIndex gave it
    // the focus.
    for (char c : std::string("print"))
        QTest::keyClick(window, c);
    EXPECT_EQ(help.IndexFilter()->text(), QStringLiteral("print"));
    QListWidgetItem *current = help.IndexList()->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(), QStringLiteral("printing"));
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("index")) << "typing opens nothing yet";
    QListWidget *index = help.IndexList();
    // Typing has only selected the keyword; the click opens its page, here the keyword "printing"
    // and the page "Printing".
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      inWindow(index->viewport(), index->visualItemRect(current).center()));
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("Printing"));

    // The contents by keyboard: a click on the first entry, Down, Enter.
    QTabBar *tabs = help.Tabs()->tabBar();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      inWindow(tabs, tabs->tabRect(0).center()));
    ASSERT_EQ(help.Tabs()->currentIndex(), 0);
    QListWidget *contents = help.ContentsList();
    // Besides opening the first entry, the click gives the list the focus and a current row, from
    // which Down moves on.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      inWindow(contents->viewport(),
                               contents->visualItemRect(contents->item(0)).center()));
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("index"));
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("index")) << "moving alone opens nothing";
    QTest::keyClick(window, Qt::Key_Return);
    // Down went from row 0 to row 1, so the page opened must be the second topic: rows and
    // ContentsTopics run in the same order.
    EXPECT_EQ(help.CurrentTopic(), help.ContentsTopics().at(1));
}

TEST(KVHelpWindow, ShowsTheHelpOfTheContentsLanguagePageByPage)
{
    // The shipped German help, chosen in the contents by mouse.
    const QString program = QStringLiteral(KIVO_SOURCE_DIR "/content/");
    // The current content is shared by the whole process and is set before the folder is looked up
    // and the window built. The inner block destroys that window before the content changes again.
    TKVContent::SetCurrent(TKVContent(program, QStringLiteral("de")));
    {
        TKVHelpWindow help(TKVHelpWindow::HelpFolder(program, QStringLiteral("Kivo2")));
        ASSERT_TRUE(help.ShowContents());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        QListWidget *contents = help.ContentsList();
        EXPECT_EQ(contents->item(0)->text(), QStringLiteral("Hilfe zu Kivo"));
        const auto printing = contents->findItems(QStringLiteral("Drucken"), Qt::MatchExactly);
        // Exactly one match is needed, as the click below goes to the first one found.
        ASSERT_EQ(printing.size(), 1);
        QTest::mouseClick(
            help.windowHandle(), Qt::LeftButton, Qt::NoModifier,
            inWindow(contents->viewport(), contents->visualItemRect(printing[0]).center()));
        // Topics keep their page name in every language: the entry reads "Drucken", yet the topic
        // is "Printing".
        EXPECT_EQ(help.CurrentTopic(), QStringLiteral("Printing"));
        EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Das Menü")));
        EXPECT_TRUE(help.IndexKeywords().contains(QStringLiteral("drucken")));
    }
    // A topic the language lacks is the English page.
    const QString fixture = QStringLiteral(KIVO_TEST_DATA "/contentlanguage/");
    TKVContent::SetCurrent(TKVContent(fixture, QStringLiteral("de")));
    {
        TKVHelpWindow help(TKVHelpWindow::HelpFolder(fixture, QStringLiteral("Kivo2")));
        EXPECT_EQ(help.ContentsList()->item(0)->text(), QStringLiteral("Hilfe zu Kivo"));
        EXPECT_TRUE(help.ShowTopic(QStringLiteral("screen")));
        // The contents are German while this title is English, so the fallback works for a single
        // page and not for the help as a whole.
        EXPECT_EQ(help.windowTitle(), QStringLiteral("The window"));
    }
    // Puts a default content back, so that later tests in this process do not go on with the
    // German fixture.
    TKVContent::SetCurrent(TKVContent());
}

TEST(KVHelpWindow, MissingOrPartialHelpFolder)
{
    // Without a usable folder both calls must report failure and leave the window hidden, rather
    // than show an empty one.
    TKVHelpWindow none(QStringLiteral("/nonexistent-help/"));
    EXPECT_FALSE(none.IsUsable());
    EXPECT_FALSE(none.ShowContents());
    EXPECT_FALSE(none.ShowTopic(QStringLiteral("screen")));
    EXPECT_FALSE(none.isVisible());

    QTemporaryDir dir;
    // Two links, but only one.html gets written below, so the contents come to index and one.
    write(dir.filePath(QStringLiteral("index.html")),
          "<html><head><title>Book</title></head><body><ul><li><a href=\"one.html\">One</a></li>"
          "<li><a href=\"gone.html\">Gone</a></li></ul></body></html>");
    write(dir.filePath(QStringLiteral("one.html")), "<html><body><p>First page</p></body></html>");
    // Of these four lines only "first|one" yields a keyword: the others are a comment, a keyword
    // whose page gone.html does not exist, and a line without a bar.
    write(dir.filePath(QStringLiteral("keywords.txt")),
          "# comment\nfirst|one\nmissing|gone\nbroken line\n");
    // Built only after the files are in place. The folder name ends in a slash, like the other
    // folders given to the window.
    TKVHelpWindow help(dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(help.IsUsable());
    EXPECT_EQ(help.ContentsTopics(), QStringList({QStringLiteral("index"), QStringLiteral("one")}))
        << "links to missing pages are left out";
    EXPECT_EQ(help.IndexKeywords(), QStringList({QStringLiteral("first")}));
}
