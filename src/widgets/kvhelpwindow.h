#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// The help of a program: the HTML pages of one folder (Help/Kivo2 for the
// simulator, Help/KVEditor for the editor) in a small window with a contents
// list, a keyword index and the page itself. A topic is a page's name without
// ".html" ("screen", "Shell_designer"). The folder's "index.html" is the
// contents page; its "keywords.txt" holds lines "keyword|topic".
class TKVHelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TKVHelpWindow(const QString &helpFolder, QWidget *parent = nullptr);

    // The help folder of `book` ("Kivo2", "KVEditor") in the program folder's
    // "Help" folder, matched without regard to case.
    static QString HelpFolder(const QString &programFolder, const QString &book);

    // Whether there is any help to show (the contents page exists).
    bool IsUsable() const;
    // The same for a help folder, without making a window.
    static bool HasContents(const QString &helpFolder);
    // Each shows the window and brings it to the front; false (and nothing
    // shown) when the page does not exist.
    bool ShowContents();
    bool ShowIndex();
    bool ShowTopic(const QString &topic);

    // The topic on show, empty before any.
    QString CurrentTopic() const;
    // The pages listed in the contents, and the index keywords, in order.
    QStringList ContentsTopics() const;
    QStringList IndexKeywords() const;

    QTextBrowser *Browser() const { return m_browser; }
    QTabWidget *Tabs() const { return m_tabs; }
    QListWidget *ContentsList() const { return m_contents; }
    QListWidget *IndexList() const { return m_index; }
    QLineEdit *IndexFilter() const { return m_filter; }

private:
    QString TopicPath(const QString &topic) const;
    bool OpenTopic(const QString &topic);
    void LoadContents();
    void LoadIndex();
    void FilterIndex(const QString &text);
    void Present();

    QString m_folder;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_contents = nullptr;
    QListWidget *m_index = nullptr;
    QLineEdit *m_filter = nullptr;
    QTextBrowser *m_browser = nullptr;
};
