#pragma once

#include <QString>

class TActivity;
class TKVMat;

// The instructions as a page fragment: HTML instructions unchanged, plain ones
// with each CR LF pair turned into a line break.
QString InstructionsHTML(const TActivity &activity);
// The same for an activity of `mat` in the language of the shown content
// (TKVContent::Current()): what the activity panel and the print page show.
QString InstructionsHTML(const TKVMat &mat, const TActivity &activity);
// The picture of one command; unknown codes show the pause picture.
QString CommandPictureHTML(int code);
// The body of the print page: the mat's name (both in the shown content's language), its picture unless left out, the
// current activity's instructions and the current program in three columns.
QString MatPrintHTML(const TKVMat &mat, const QString &picturePath, bool leaveOutPicture);
// `pageText` with `html` as the inner HTML of the element whose id is "content";
// the page unchanged when it has no such element.
QString SetContentInnerHTML(const QString &pageText, const QString &html);
// `pageText` without the paragraph that holds its "go" link (the next
// activity): the last activity has none to go to.
QString LeaveOutNextActivityLink(const QString &pageText);
