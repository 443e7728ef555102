/*
 * Turns mats, activities and programs into HTML strings and edits the text of finished pages. Both
 * ways of getting the instructions end in one local helper; they differ in whether the text comes
 * straight from the activity or through TKVContent::Current(), so the print page follows the
 * content last set there. That page is put together in order: heading, picture, instructions,
 * command table. The page editors search with regular expressions rather than an HTML parser and
 * give the text back unchanged when nothing matches.
 */
#include "activitypages.h"

#include "activity.h"
#include "kivocontent.h"
#include "kvmat.h"

#include <QRegularExpression>

namespace {

// The text is taken by value because replace() edits it in place. A lone LF is left as it is; only
// the full pair counts, so "a\r\nb" becomes "a<br />b".
QString instructionsHTML(QString text, bool isHTML)
{
    if (isHTML)
        return text;
    return text.replace(QLatin1String("\r\n"), QLatin1String("<br />"));
}

} // namespace

QString InstructionsHTML(const TActivity &activity)
{
    return instructionsHTML(activity.Instructions, activity.IsHTML);
}

// The HTML flag is the activity's own even when the text is a translation, so a translation has to
// be in the same form as the text it replaces. Line breaks in a plain translation under an HTML
// flag would not become tags.
QString InstructionsHTML(const TKVMat &mat, const TActivity &activity)
{
    return instructionsHTML(TKVContent::Current().Instructions(mat, activity), activity.IsHTML);
}

QString CommandPictureHTML(int code)
{
    switch (code) {
    case CmdForward:
        return QStringLiteral("<img class=\"cmdpic\" src=\"images/forward.png\">");
    case CmdBack:
        return QStringLiteral("<img class=\"cmdpic\" src=\"images/back.png\">");
    case CmdRight:
        return QStringLiteral("<img class=\"cmdpic\" src=\"images/right.png\">");
    case CmdLeft:
        return QStringLiteral("<img class=\"cmdpic\" src=\"images/left.png\">");
    default:
        return QStringLiteral("<img class=\"cmdpic\" src=\"images/pause.png\">");
    }
}

QString MatPrintHTML(const TKVMat &mat, const QString &picturePath, bool leaveOutPicture)
{
    QString html
        = QStringLiteral("<h1>") + TKVContent::Current().MatName(mat) + QStringLiteral("</h1>");

    if (!leaveOutPicture) {
        // The longer side of the grid is printed 300 pixels long.
        int width = 300;
        int height = 300;
        // 8 columns by 4 rows gives 300 x 150, and 4 by 8 gives 150 x 300. Equal sides take the
        // second branch and stay 300 x 300; its test keeps a grid without columns from dividing by
        // zero.
        if (mat.Cols < mat.Rows)
            width = roundHalfEven(double(mat.Cols) * 300.0 / mat.Rows);
        else if (mat.Cols > 0)
            height = roundHalfEven(double(mat.Rows) * 300.0 / mat.Cols);
        QString src = picturePath;
        src.replace(QLatin1Char('\\'), QLatin1Char('/'));
        html += QStringLiteral("<img class=\"picleft\" src=\"") + src
                + QStringLiteral("\" width=\"") + QString::number(width)
                + QStringLiteral("\" height=\"") + QString::number(height) + QStringLiteral("\">");
    }

    if (const TActivity *activity = mat.CurrentActivity())
        html += QStringLiteral("<p>") + InstructionsHTML(mat, *activity) + QStringLiteral("</p>");

    const int count = mat.CommandCount();
    if (count > 0) {
        html += QStringLiteral("<div style=\"clear:left\"><table width=\"90%\">");
        for (int i = 0; i < count; i += 3) {
            html += QStringLiteral("<tr>");
            // Runs past the last command to fill the row: with 4 commands the second row holds
            // number 4 and two blank cells. This counts on GetCommand giving null for an index
            // beyond the end.
            for (int p = i; p < i + 3; ++p) {
                if (const TKVCommand *c = mat.GetCommand(p)) {
                    html += QStringLiteral("<td>") + QString::number(p + 1) + QStringLiteral(". ")
                            + CommandPictureHTML(c->Code) + c->Text() + QStringLiteral("</td>");
                } else {
                    html += QStringLiteral("<td>&nbsp;</td>");
                }
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table></div>");
    }
    return html;
}

QString SetContentInnerHTML(const QString &pageText, const QString &html)
{
    // The opening tag of the element whose id is "content", quoted or not.
    static const QRegularExpression openTag(
        QStringLiteral(
            R"(<([A-Za-z][A-Za-z0-9]*)\b[^>]*?\sid\s*=\s*(["']?)content\2(?=[\s/>])[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = openTag.match(pageText);
    if (!open.hasMatch())
        return pageText;

    const QString tag = open.captured(1);
    const qsizetype innerStart = open.capturedEnd(0);
    // Positions found in pageText are applied to this copy, which is right only while the copy is
    // unchanged; each path therefore makes a single edit and returns.
    QString result = pageText;

    if (open.captured(0).endsWith(QLatin1String("/>"))) {
        // <div id="content"/>: give it a body of its own.
        const qsizetype slash = open.capturedEnd(0) - 2;
        result.replace(slash, 2,
                       QStringLiteral(">") + html + QStringLiteral("</") + tag + QLatin1Char('>'));
        return result;
    }

    // Find the closing tag that matches, stepping over nested elements of the same name.
    const QRegularExpression sameTag(
        QStringLiteral("<(/?)%1\\b[^>]*>").arg(QRegularExpression::escape(tag)),
        QRegularExpression::CaseInsensitiveOption);
    // The search starts behind the opening tag, which is already counted as 1. In <div
    // id="content">a<div>b</div>c</div> the depth goes 1, 2, 1, 0, and everything up to the last
    // closing tag is replaced.
    int depth = 1;
    auto it = sameTag.globalMatch(pageText, innerStart);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            if (--depth == 0) {
                result.replace(innerStart, m.capturedStart(0) - innerStart, html);
                return result;
            }
        } else if (!m.captured(0).endsWith(QLatin1String("/>"))) {
            ++depth;
        }
    }
    // No closing tag: the element runs to the end of the page; put the text first in it.
    result.insert(innerStart, html);
    return result;
}

QString LeaveOutNextActivityLink(const QString &pageText)
{
    // The look-ahead before each character stops a match from running over a closing </p>, so a
    // paragraph in front of the link's own is not swallowed. The word boundary keeps tags such as
    // <pre> out.
    static const QRegularExpression paragraph(
        QStringLiteral("<p\\b[^>]*>(?:(?!</p>).)*?href\\s*=\\s*[\"']go[\"'](?:(?!</p>).)*</p>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    QString page = pageText;
    page.remove(paragraph);
    return page;
}
