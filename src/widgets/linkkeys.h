#pragma once

#include <QObject>
#include <QString>

class QTextBrowser;

// The links of a page for the keyboard: Tab, or the arrow keys, go from link
// to link of the page and Return follows the one that is marked, as a click
// would. Used on the index and activity pages, whose links choose a mat or an
// activity. The marked link's words are said to a screen reader.
class TLinkKeys : public QObject
{
public:
    explicit TLinkKeys(QTextBrowser *browser);
    // The words of the marked link (a picture's: those of the page's other
    // link to the same place); empty when none is marked.
    QString markedLinkText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayMarkedLink();
    QTextBrowser *m_browser;
};
