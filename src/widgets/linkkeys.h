#pragma once

#include <QObject>

class QTextBrowser;

// The links of a page for the keyboard: Tab, or the arrow keys, go from link
// to link of the page and Return follows the one that is marked, as a click
// would. Used on the index and activity pages, whose links choose a mat or an
// activity.
class TLinkKeys : public QObject
{
public:
    explicit TLinkKeys(QTextBrowser *browser);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextBrowser *m_browser;
};
