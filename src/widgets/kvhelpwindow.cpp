/*
 * Shows a folder of HTML pages beside two lists that lead to them. The constructor builds the
 * widgets and then fills the lists from "index.html" and "keywords.txt", dropping entries whose
 * page cannot be found. List clicks, links in a page and the public Show methods all go through
 * OpenTopic, which finds the file, loads it and brings the title and the contents list into line.
 * The window is brought up only after a page has opened, so a missing topic leaves everything as
 * it was.
 */
#include "kvhelpwindow.h"

#include "kivocontent.h"
#include "kvutils.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The list items show a caption and carry their topic under this role; opening a page reads the
// role, not the text.
constexpr int TopicRole = Qt::UserRole + 1;


// "Shell_designer.html#top" -> "Shell_designer"
QString topicOfLink(const QString &link)
{
    // The anchor goes first, then the query, then the folders: "pages/Screen.html?x=1#top" gives
    // "Screen". A bare "#top" gives an empty topic, which TopicPath treats as no page.
    QString name = link.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    name = QFileInfo(name).fileName();
    if (name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        name.chop(5);
    else if (name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

TKVHelpWindow::TKVHelpWindow(const QString &helpFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_folder(helpFolder)
{
    setWindowTitle(tr("Help"));
    resize(820, 580);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *splitter = new QSplitter(this);
    layout->addWidget(splitter);

    m_tabs = new QTabWidget(splitter);
    m_contents = new QListWidget;
    m_tabs->addTab(m_contents, tr("Contents"));
    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(2, 2, 2, 2);
    m_filter = new QLineEdit(indexPage);
    m_filter->setPlaceholderText(tr("Type a word to find"));
    m_index = new QListWidget(indexPage);
    indexLayout->addWidget(m_filter);
    indexLayout->addWidget(m_index);
    m_tabs->addTab(indexPage, tr("Index"));

    m_browser = new QTextBrowser(splitter);
    // With openLinks on, the browser would follow links by itself and bypass OpenTopic, leaving
    // the title and the contents list on the old page. anchorClicked is still emitted.
    m_browser->setOpenLinks(false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});

    // itemActivated answers the keyboard and itemClicked a single click. Where the desktop
    // activates on one click both arrive, and the same topic is opened twice.
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { OpenTopic(item->data(TopicRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { OpenTopic(item->data(TopicRole).toString()); });
    connect(m_index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { OpenTopic(item->data(TopicRole).toString()); });
    connect(m_index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { OpenTopic(item->data(TopicRole).toString()); });
    connect(m_filter, &QLineEdit::textChanged, this, &TKVHelpWindow::FilterIndex);
    // Pages of the help folder open here; anything else (a web address) goes to
    // the user's browser.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isLocalFile() || url.isRelative()) {
            // Only the page name of a local link counts; its folder is dropped and the page is
            // looked up in the help folder.
            const QString topic = topicOfLink(url.isLocalFile() ? url.toLocalFile() : url.path());
            if (!topic.isEmpty() && OpenTopic(topic))
                return;
            if (url.isRelative() && url.hasFragment())
                m_browser->scrollToAnchor(url.fragment());
            // A local link without a page ends here, so it is not handed to the desktop.
            return;
        }
        QDesktopServices::openUrl(url);
    });

    // Both need the lists made above, since each new item is added straight to its list.
    LoadContents();
    LoadIndex();
}

QString TKVHelpWindow::HelpFolder(const QString &programFolder, const QString &book)
{
    return ResolveFolderNoCase(ResolveFolderNoCase(programFolder, QStringLiteral("Help")), book);
}

QString TKVHelpWindow::TopicPath(const QString &topic) const
{
    // Without this test an empty topic would become a search for a file named ".html". An empty
    // result means "no such page", and the other methods rely on that.
    if (topic.isEmpty())
        return QString();
    return FindContentFile(m_folder, topic + QStringLiteral(".html"));
}

bool TKVHelpWindow::IsUsable() const
{
    return HasContents(m_folder);
}

bool TKVHelpWindow::HasContents(const QString &helpFolder)
{
    return !FindContentFile(helpFolder, QStringLiteral("index.html")).isEmpty();
}

bool TKVHelpWindow::OpenTopic(const QString &topic)
{
    const QString path = TopicPath(topic);
    if (path.isEmpty())
        return false;
    m_browser->setSource(QUrl::fromLocalFile(path));
    // setSource has loaded the page by the time it returns, so this is the new page's title.
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
    // Keep the contents list on the page shown.
    for (int i = 0; i < m_contents->count(); ++i) {
        // The name of the file found is compared, not the topic asked for. completeBaseName drops
        // just the last ending, so "a.b.html" matches the topic "a.b". A page that is not listed
        // leaves the selection where it was.
        if (m_contents->item(i)->data(TopicRole).toString().compare(
                QFileInfo(path).completeBaseName(), Qt::CaseInsensitive)
            == 0) {
            // This emits neither itemClicked nor itemActivated, so OpenTopic is not entered again.
            m_contents->setCurrentRow(i);
            break;
        }
    }
    return true;
}

void TKVHelpWindow::Present()
{
    // show() does nothing for a window that is already open behind others; the two calls after it
    // bring that one forward.
    show();
    raise();
    activateWindow();
}

bool TKVHelpWindow::ShowContents()
{
    if (!OpenTopic(QStringLiteral("index")))
        return false;
    m_tabs->setCurrentIndex(0);
    Present();
    return true;
}

bool TKVHelpWindow::ShowIndex()
{
    if (!OpenTopic(QStringLiteral("index")))
        return false;
    m_tabs->setCurrentIndex(1);
    m_filter->setFocus();
    Present();
    return true;
}

bool TKVHelpWindow::ShowTopic(const QString &topic)
{
    if (!OpenTopic(topic))
        return false;
    Present();
    return true;
}

QString TKVHelpWindow::CurrentTopic() const
{
    // Worked out from the browser's source each time, so no second record of the page has to be
    // kept in step.
    const QUrl source = m_browser->source();
    return source.isEmpty() ? QString() : topicOfLink(source.toLocalFile());
}

QStringList TKVHelpWindow::ContentsTopics() const
{
    QStringList topics;
    for (int i = 0; i < m_contents->count(); ++i)
        topics << m_contents->item(i)->data(TopicRole).toString();
    return topics;
}

QStringList TKVHelpWindow::IndexKeywords() const
{
    QStringList words;
    for (int i = 0; i < m_index->count(); ++i)
        words << m_index->item(i)->text();
    return words;
}

void TKVHelpWindow::LoadContents()
{
    const QString path = TopicPath(QStringLiteral("index"));
    if (path.isEmpty())
        return;
    const QString html = ReadTextFile(path);
    // The lazy group stops at the first closing tag, and the dot matches line breaks so that a
    // title may run over several lines.
    const QRegularExpression titleRe(QStringLiteral("<title>(.*?)</title>"),
                                     QRegularExpression::CaseInsensitiveOption
                                         | QRegularExpression::DotMatchesEverythingOption);
    const QString title = titleRe.match(html).captured(1).trimmed();
    auto *first = new QListWidgetItem(title.isEmpty() ? tr("Contents") : title, m_contents);
    first->setData(TopicRole, QStringLiteral("index"));
    // The contents are the links of the page's list items.
    const QRegularExpression linkRe(
        QStringLiteral("<li[^>]*>\\s*<a\\s+href=\"([^\"]+)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The pattern wants href in double quotes as the link's first attribute. A list item whose
    // link is "screen.html#top" around "<b>The screen</b>" becomes the entry "The screen" with
    // topic "screen". Entries keep the page's order.
    for (auto it = linkRe.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QString topic = topicOfLink(match.captured(1));
        if (topic.isEmpty() || TopicPath(topic).isEmpty())
            continue;
        QString text = match.captured(2);
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        auto *item = new QListWidgetItem(text.simplified(), m_contents);
        item->setData(TopicRole, topic);
    }
}

void TKVHelpWindow::LoadIndex()
{
    const QString path = FindContentFile(m_folder, QStringLiteral("keywords.txt"));
    if (path.isEmpty())
        return;
    const QStringList lines = ReadTextFile(path).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Trimming also takes off the carriage return of files with Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int bar = line.indexOf(QLatin1Char('|'));
        // -1 means there is no bar, 0 that nothing stands before it. "Volume|screen.html#vol" has
        // its bar at 6 and gives the keyword "Volume" with topic "screen".
        if (bar <= 0)
            continue;
        const QString keyword = line.left(bar).trimmed();
        const QString topic = topicOfLink(line.mid(bar + 1).trimmed());
        if (keyword.isEmpty() || TopicPath(topic).isEmpty())
            continue;
        auto *item = new QListWidgetItem(keyword, m_index);
        item->setData(TopicRole, topic);
    }
    // Sorted once after loading; each topic moves along with its item.
    m_index->sortItems();
}

void TKVHelpWindow::FilterIndex(const QString &text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem *firstShown = nullptr;
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem *item = m_index->item(i);
        const bool shown = wanted.isEmpty() || item->text().startsWith(wanted, Qt::CaseInsensitive)
                           || item->text().contains(wanted, Qt::CaseInsensitive);
        // Items are hidden, not removed, so IndexKeywords still returns the whole index while a
        // filter is set. "vol" keeps both "Volume" and "Sound volume".
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    // The first match is selected but not opened. Without a match the current item stays as it
    // was.
    if (firstShown)
        m_index->setCurrentItem(firstShown);
}
