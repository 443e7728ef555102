#include "indexpanel.h"

#include "focusframestyle.h"
#include "kivoaction.h"
#include "kivocontent.h"
#include "kivoquestions.h"
#include "kvutils.h"
#include "linkkeys.h"
#include "lanczos.h"
#include "objectlibrarypanel.h"
#include "pagewords.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// The index page's special links and the mats they show.
const std::pair<const char *, qint32> IndexLinks[] = {
    {"!racetrack", 8},   {"!island", 9},  {"!shapes", 10}, {"!alphabet", 11},
    {"!busystreet", 12}, {"!number", 13}, {"!money", 14},  {"!cvc", 15},
};

// The user-mat list: each entry white, the mat's thumbnail 2 pixels in from
// the top-left corner and its name 98 pixels below the entry's top; without
// pictures, plain names 20 pixels apart.
class TUserMatDelegate : public QStyledItemDelegate
{
public:
    explicit TUserMatDelegate(QObject *parent)
        : QStyledItemDelegate(parent)
    {}
    bool pictures = true;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), pictures ? 130 : 20);
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(r, selected ? QColor(205, 225, 250) : QColor(Qt::white));
        p->setPen(Qt::black);
        const QString name = index.data(Qt::DisplayRole).toString();
        if (!pictures) {
            p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
            return;
        }
        const QImage thumb = index.data(Qt::UserRole + 1).value<QImage>();
        if (!thumb.isNull())
            p->drawImage(r.topLeft() + QPoint(2, 2), thumb);
        p->drawText(QRect(r.left() + 2, r.top() + 98, r.width() - 4, 30),
                    Qt::AlignLeft | Qt::AlignVCenter, name);
    }
};

// The width a picture of the page was written with, kept in its format the first
// time the page is fitted so that every fit starts from it.
constexpr int AuthoredWidthProperty = QTextFormat::UserProperty + 1;
constexpr int AuthoredHeightProperty = QTextFormat::UserProperty + 2;

struct TPagePicture
{
    int Position;
    QTextImageFormat Format;
};

std::vector<TPagePicture> pagePictures(QTextDocument *doc)
{
    std::vector<TPagePicture> pictures;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            // One picture is one character of the fragment.
            for (int i = 0; i < fragment.length(); ++i)
                pictures.push_back({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    }
    return pictures;
}

// Sets every picture of the page to `scale` times the width it was written with
// (never wider), keeping its shape.
void scalePictures(QTextDocument *doc, std::vector<TPagePicture> &pictures, qreal scale)
{
    QTextCursor cursor(doc);
    for (TPagePicture &p : pictures) {
        QTextImageFormat &f = p.Format;
        if (!f.hasProperty(AuthoredWidthProperty)) {
            qreal width = f.width();
            if (width <= 0) {
                const QImage image = doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
                width = image.width();
            }
            f.setProperty(AuthoredWidthProperty, width);
            f.setProperty(AuthoredHeightProperty, f.height());
        }
        const qreal width = f.property(AuthoredWidthProperty).toReal();
        if (width <= 0)
            continue;
        f.setWidth(std::max(1.0, std::floor(width * scale)));
        // A picture written with a width only keeps its shape by itself.
        const qreal height = f.property(AuthoredHeightProperty).toReal();
        if (height > 0)
            f.setHeight(std::max(1.0, std::floor(height * scale)));
        cursor.setPosition(p.Position);
        cursor.setPosition(p.Position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(f);
    }
}

// Lays the page out to the browser's width: where the pictures as written make
// the page wider than the panel (a horizontal scroll bar that hides half of each
// mat from a child), they are all made smaller by one factor, the largest that
// fits. Where a word is wider still, the pictures shrink only until they no
// longer decide the width.
void fitPicturesToWidth(QTextDocument *doc)
{
    constexpr qreal SmallestScale = 0.2;
    const qreal available = doc->textWidth();
    if (available <= 0)
        return;
    std::vector<TPagePicture> pictures = pagePictures(doc);
    if (pictures.empty())
        return;
    doc->setUndoRedoEnabled(false);
    scalePictures(doc, pictures, 1.0);
    if (doc->idealWidth() <= available)
        return;
    scalePictures(doc, pictures, SmallestScale);
    const qreal target = std::max(available, doc->idealWidth());
    // The page's width grows with the pictures' scale: halve the range between a
    // scale that fits and one that does not.
    qreal fits = SmallestScale;
    qreal tooWide = 1.0;
    for (int i = 0; i < 10; ++i) {
        const qreal scale = (fits + tooWide) / 2;
        scalePictures(doc, pictures, scale);
        (doc->idealWidth() <= target ? fits : tooWide) = scale;
    }
    scalePictures(doc, pictures, fits);
}

// The index page, laid out again to its width whenever the panel changes size.
class TIndexBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    void fitToWidth()
    {
        if (m_fitting)
            return;
        QScopedValueRollback<bool> guard(m_fitting, true);
        // A scroll bar that comes or goes while fitting changes the width again.
        for (int i = 0; i < 3; ++i) {
            const qreal width = document()->textWidth();
            fitPicturesToWidth(document());
            if (document()->textWidth() == width)
                break;
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTextBrowser::resizeEvent(event);
        fitToWidth();
    }

private:
    bool m_fitting = false;
};

// Tabs with less room beside their names than the style gives, so that "Index",
// "3D Objects" and "Extra mats" fit side by side in the panel's 210 pixels;
// with the focus frame of the programs' own look.
class TCompactTabStyle : public TFocusFrameStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return TFocusFrameStyle::pixelMetric(metric, option, widget);
    }
};

// One style for every index panel of the run: a widget does not own its style,
// and the style must outlive the tab bar that uses it.
QStyle *compactTabStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new TCompactTabStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

TIndexPanel::TIndexPanel(TKivoSession &session,
                         const TKivoGuard &guard,
                         const TKVStartupFolders &folders,
                         QWidget *parent)
    : QDockWidget(tr("Index"), parent)
    , m_session(session)
    , m_guard(guard)
    , m_folders(folders)
    , m_icons(folders.HtmlImagesFolder)
{
    setObjectName(QStringLiteral("IndexDock"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("IndexTabs"));
    m_tabs->setAccessibleName(tr("Index"));
    // Whole tab names, never cut off or scrolled: should a translation be longer,
    // the panel grows instead.
    m_tabs->tabBar()->setStyle(compactTabStyle());
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_tabs->tabBar()->setUsesScrollButtons(false);
    auto *indexBrowser = new TIndexBrowser(m_tabs);
    m_indexBrowser = indexBrowser;
    connect(m_indexBrowser, &QTextBrowser::sourceChanged, this, [indexBrowser]() { indexBrowser->fitToWidth(); });
    m_indexBrowser->setObjectName(QStringLiteral("IndexBrowser"));
    m_indexBrowser->setAccessibleName(tr("Index page"));
    DescribeByItsText(m_indexBrowser);
    m_indexBrowser->setOpenLinks(false);
    m_indexBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_indexBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    new TLinkKeys(m_indexBrowser);
    connect(m_indexBrowser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { m_guard.run([&]() { IndexLinkClicked(url); }); });
    m_tabs->addTab(m_indexBrowser, tr("Index"));

    // The object library fills its list when first shown, or when the window
    // asks after its first frame.
    m_library = new TObjectLibraryPanel(m_tabs);
    m_tabs->addTab(m_library, tr("3D Objects"));

    m_userMatList = new QListWidget(m_tabs);
    m_userMatList->setObjectName(QStringLiteral("UserMatList"));
    m_userMatList->setAccessibleName(tr("Extra mats"));
    m_userMatList->setItemDelegate(new TUserMatDelegate(m_userMatList));
    m_userMatList->setUniformItemSizes(false);
    m_userMatList->viewport()->setCursor(Qt::PointingHandCursor);
    m_userMatList->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The list's menu and the Delete key while the list has the keyboard.
    deleteUserMatAction = new QAction(tr("Delete selected mat"), m_userMatList);
    deleteUserMatAction->setObjectName(QStringLiteral("actDeleteUserMat"));
    deleteUserMatAction->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteUserMatAction->setShortcutContext(Qt::WidgetShortcut);
    deleteUserMatAction->setShortcutVisibleInContextMenu(false);
    m_guard.onTriggered(deleteUserMatAction, [this](bool) { DeleteUserMat(); });
    m_userMatList->addAction(deleteUserMatAction);
    connect(m_userMatList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_guard.run([&]() { m_session.setCurrentMat(item->data(Qt::UserRole).toInt()); });
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this]() {
        if (m_tabs->currentWidget() == m_userMatList)
            m_guard.run([&]() { refreshUserMatList(); });
    });
    setWidget(m_tabs);

    m_toolBar = new QToolBar(tr("Index"), parent);
    m_toolBar->setObjectName(QStringLiteral("IndexToolBar"));
    m_toolBar->setIconSize(QSize(48, 48));
    m_toolBar->setMovable(false);
    showAction = MakeKivoAction(this, m_icons, "actShowIndex", tr("Show the index"), QString(),
                                QStringLiteral("index"));
    connect(showAction, &QAction::triggered, this, [this]() {
        show();
        m_toolBar->hide();
    });
    m_toolBar->addAction(showAction);
    m_toolBar->hide();

    connect(&m_session, &TKivoSession::userMatsChanged, this, [this]() {
        refreshUserMatList();
        refreshExtraMatsTab();
    });
}

void TIndexPanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        m_toolBar->show();
}

void TIndexPanel::setPictures(bool on)
{
    m_pictures = on;
    loadIndexPage();
    refreshUserMatList();
}

void TIndexPanel::loadIndexPage()
{
    const QString name
        = m_pictures ? QStringLiteral("index.html") : QStringLiteral("index_np.html");
    const QString path = FindContentFile(m_folders.HtmlFolder, name);
    if (!path.isEmpty())
        m_indexBrowser->setSource(QUrl::fromLocalFile(path));
}

void TIndexPanel::IndexLinkClicked(const QUrl &url)
{
    m_userMatList->clearSelection();
    const QString name = LastURLSegment(url.toString());
    if (!name.contains(QLatin1Char('!'))) {
        m_indexBrowser->setSource(m_indexBrowser->source().resolved(url));
        return;
    }
    for (const auto &[link, id] : IndexLinks) {
        if (name.compare(QLatin1String(link), Qt::CaseInsensitive) == 0) {
            m_session.setCurrentMat(id);
            return;
        }
    }
}

void TIndexPanel::refreshUserMatList()
{
    const qint32 selectedID = m_userMatList->currentItem()
                                  ? m_userMatList->currentItem()->data(Qt::UserRole).toInt()
                                  : -1;
    static_cast<TUserMatDelegate *>(m_userMatList->itemDelegate())->pictures = m_pictures;
    // Thumbnails are cut from the mat pictures only once the list is on screen.
    if (m_pictures && m_tabs->currentWidget() == m_userMatList)
        for (TKVMat *mat : m_session.userMats())
            if (mat->Thumbnail.isNull())
                mat->LoadThumbnail(m_folders, 96, LanczosResize);
    m_userMatList->clear();
    for (TKVMat *mat : m_session.userMats()) {
        auto *item = new QListWidgetItem(TKVContent::Current().MatName(*mat), m_userMatList);
        item->setData(Qt::UserRole, mat->ID);
        item->setData(Qt::UserRole + 1, mat->Thumbnail);
        item->setSizeHint(QSize(0, m_pictures ? 130 : 20));
        if (mat->ID == selectedID)
            m_userMatList->setCurrentItem(item);
    }
}

void TIndexPanel::refreshExtraMatsTab()
{
    const int index = m_tabs->indexOf(m_userMatList);
    if (m_session.userMats().empty()) {
        if (index >= 0)
            m_tabs->removeTab(index);
    } else if (index < 0) {
        m_tabs->addTab(m_userMatList, tr("Extra mats"));
    }
}

void TIndexPanel::selectCurrentMat()
{
    for (int i = 0; i < m_userMatList->count(); ++i)
        if (m_userMatList->item(i)->data(Qt::UserRole).toInt() == m_session.currentMatID())
            m_userMatList->setCurrentRow(i);
}

void TIndexPanel::showTabOfCurrentMat()
{
    if (m_session.currentMatID() < SharedMatIDBase)
        m_tabs->setCurrentWidget(m_indexBrowser);
    else
        showUserMats();
}

void TIndexPanel::showUserMats()
{
    selectCurrentMat();
    m_tabs->setCurrentWidget(m_userMatList);
}

void TIndexPanel::DeleteUserMat()
{
    const int row = m_userMatList->currentRow();
    if (row < 0 || row >= int(m_session.userMats().size()))
        return;
    // The mat chosen in the list goes, which need not be the one on show.
    TKVMat *mat = m_session.userMats()[size_t(row)];
    if (!mat || mat->Location != LocationUser) {
        m_guard.questions().information(tr("You can only delete your own mats"));
        return;
    }
    if (!m_guard.questions().confirm(tr("Delete selected mat [")
                                     + TKVContent::Current().MatName(*mat) + QLatin1Char(']')))
        return;
    m_session.deleteUserMat(row);
    selectCurrentMat();
}

QListWidget *TIndexPanel::libraryList() const
{
    return m_library->list();
}
