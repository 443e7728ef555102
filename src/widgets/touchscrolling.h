#pragma once

class QAbstractScrollArea;
class QWidget;

// Lists on a touch screen: a finger moved over a list flicks it up and down
// (QScroller), as on a phone, instead of choosing row after row as it goes;
// a tap still chooses the row under it.
namespace TouchScrolling {

void enable(QAbstractScrollArea *area);
// Every list, tree and table under `root`, except those that handle fingers
// themselves (the 3D objects list, which also carries entries away), and
// every page shown to read (QTextBrowser), where a tap follows a link.
void enableUnder(QWidget *root);

} // namespace TouchScrolling
