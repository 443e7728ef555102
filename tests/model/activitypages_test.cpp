/*
 * Checks the HTML text made for activities and mats: instructions, command pictures, a mat's print
 * page, and two edits made to a finished page. Most expected values are whole strings, so a change
 * to one attribute, quote or space in the output fails here; the last test looks for fragments
 * instead. The print page reuses the smaller pieces, so the line breaks and command pictures of
 * the first two tests turn up again inside it.
 */
#include "activitypages.h"
#include "kvmat.h"

#include <gtest/gtest.h>

// Each CR LF pair must give one break tag, not two. With IsHTML set the text comes back untouched,
// line ends included.
TEST(ActivityPages, InstructionsBreakLinesUnlessHTML)
{
    TActivity a;
    a.Instructions = QStringLiteral("First line\r\nSecond line\r\nThird");
    EXPECT_EQ(InstructionsHTML(a), QStringLiteral("First line<br />Second line<br />Third"));
    a.IsHTML = true;
    EXPECT_EQ(InstructionsHTML(a), a.Instructions);
}

TEST(ActivityPages, CommandPictures)
{
    // The position in this array is the command code, so the order matters: 0 is forward and 4 is
    // pause.
    const char *expected[] = {
        R"(<img class="cmdpic" src="images/forward.png">)",
        R"(<img class="cmdpic" src="images/back.png">)",
        R"(<img class="cmdpic" src="images/right.png">)",
        R"(<img class="cmdpic" src="images/left.png">)",
        R"(<img class="cmdpic" src="images/pause.png">)",
    };
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(CommandPictureHTML(code), QString::fromLatin1(expected[code]));
    // A code outside 0 to 4 falls back to the pause picture.
    EXPECT_EQ(CommandPictureHTML(9), QString::fromLatin1(expected[4]));
}

TEST(ActivityPages, PrintPageOfAMat)
{
    TKVMat m;
    m.Name = QStringLiteral("Street");
    m.Cols = 1;
    m.Rows = 10;
    // The longer side becomes 300 and the other keeps the proportion: 1 column by 10 rows gives
    // 300 / 10 = 30 wide. Backslashes in the path turn into forward slashes for the src attribute.
    EXPECT_EQ(
        MatPrintHTML(m, QStringLiteral("C:\\Users\\me\\kivotemp.png"), false),
        QStringLiteral(
            R"(<h1>Street</h1><img class="picleft" src="C:/Users/me/kivotemp.png" width="30" height="300">)"));
    m.Cols = 10;
    m.Rows = 5;
    EXPECT_EQ(
        MatPrintHTML(m, QStringLiteral("/tmp/p.png"), false),
        QStringLiteral(
            R"(<h1>Street</h1><img class="picleft" src="/tmp/p.png" width="300" height="150">)"));
    // The height is 300 * 3 / 8 = 112.5, so rounding halves up would give 113 and fail.
    m.Cols = 8;
    m.Rows = 3; // 112.5 rounds to even
    EXPECT_TRUE(
        MatPrintHTML(m, QStringLiteral("p.png"), false).endsWith(R"(width="300" height="112">)"));
    // With true the picture is left out, and without an activity only the heading remains.
    EXPECT_EQ(MatPrintHTML(m, QStringLiteral("p.png"), true), QStringLiteral("<h1>Street</h1>"));

    auto a = std::make_unique<TActivity>();
    a->Instructions = QStringLiteral("Go\r\nhome");
    m.AddActivity(std::move(a));
    m.ActivityIndex = 0;
    m.AddCommand(CmdForward);
    m.AddCommand(CmdRight);
    m.AddCommand(CmdLeft);
    m.AddCommand(9);
    // Three commands fill a row, so the fourth starts a second one, padded with two blank cells.
    // Code 9 gets the pause picture but no words after it.
    EXPECT_EQ(MatPrintHTML(m, QString(), true),
              QStringLiteral(
                  "<h1>Street</h1><p>Go<br />home</p>"
                  R"(<div style="clear:left"><table width="90%">)"
                  R"(<tr><td>1. <img class="cmdpic" src="images/forward.png">Move forward</td>)"
                  R"(<td>2. <img class="cmdpic" src="images/right.png">Turn right</td>)"
                  R"(<td>3. <img class="cmdpic" src="images/left.png">Turn left</td></tr>)"
                  R"(<tr><td>4. <img class="cmdpic" src="images/pause.png"></td>)"
                  "<td>&nbsp;</td><td>&nbsp;</td></tr></table></div>"));
}

TEST(ActivityPages, ContentElementGetsTheInstructions)
{
    struct Case
    {
        const char *page;
        const char *expected;
    };
    // Tag case and the quoting of the id don't matter. In the second case the inner div closes
    // first, so the end must be found by nesting, not by the first closing tag. A self-closed
    // element is opened up to hold the text; one never closed gets the text in front of what
    // follows.
    const Case cases[] = {
        {R"(<body><div id="content">old</div><p>x</p></body>)",
         R"(<body><div id="content">NEW</div><p>x</p></body>)"},
        {R"(<BODY><DIV class=a ID='content' style="x"><div>in</div>tail</DIV><div>after</div>)",
         R"(<BODY><DIV class=a ID='content' style="x">NEW</DIV><div>after</div>)"},
        {R"(<p id=content></p>)", R"(<p id=content>NEW</p>)"},
        {R"(<div id="content"/><p>x</p>)", R"(<div id="content">NEW</div><p>x</p>)"},
        {R"(<div id="content">open to the end)", R"(<div id="content">NEWopen to the end)"},
        // Neither a look-alike id nor another attribute's value counts.
        {R"(<div id="contents">a</div><div data-id="content">b</div>)",
         R"(<div id="contents">a</div><div data-id="content">b</div>)"},
        {R"(<html><body>no element</body></html>)", R"(<html><body>no element</body></html>)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SetContentInnerHTML(QString::fromLatin1(c.page), QStringLiteral("NEW")),
                  QString::fromLatin1(c.expected))
            << c.page;
}

TEST(ActivityPages, TheLastActivityLeavesOutOnlyTheNextLink)
{
    // The link's paragraph stands between two others, so a match that starts too early or ends too
    // late would take one of them along.
    const QString page = QStringLiteral(
        "<body><table><tr><td><div id=\"content\"></div></td></tr></table>\n"
        "<p class=\"intro\">Hello</p>\n"
        "<p class=\"next\"><a href=\"go\"><img src=\"images/forward.png\" /> Next activity</a></p>\n"
        "<p>Bye</p></body>");
    const QString last = LeaveOutNextActivityLink(page);
    EXPECT_FALSE(last.contains(QStringLiteral("Next activity")));
    EXPECT_FALSE(last.contains(QStringLiteral("href=\"go\"")));
    EXPECT_TRUE(last.contains(QStringLiteral("<p class=\"intro\">Hello</p>")));
    EXPECT_TRUE(last.contains(QStringLiteral("<p>Bye</p>")));
    EXPECT_TRUE(last.contains(QStringLiteral("id=\"content\"")));
    // A page without the link stays as it was.
    EXPECT_EQ(LeaveOutNextActivityLink(last), last);
}
