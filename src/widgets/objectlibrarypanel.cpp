#include "objectlibrarypanel.h"

#include <QComboBox>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int IconLeft = 5;   // the picture's distance from the item's left edge
constexpr int CaptionGap = 10; // between picture and caption

} // namespace

// ---------------------------------------------------------------- drag payload

QString LibraryDrag::mimeType()
{
    return QStringLiteral("application/x-kivo-library-object");
}

QMimeData *LibraryDrag::makeMimeData(qint32 libID)
{
    auto *data = new QMimeData;
    data->setData(mimeType(), QByteArray::number(libID));
    return data;
}

std::optional<qint32> LibraryDrag::libID(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return std::nullopt;
    bool ok = false;
    const qint32 id = data->data(mimeType()).toInt(&ok);
    return ok ? std::optional<qint32>(id) : std::nullopt;
}

// ---------------------------------------------------------------- item drawing

void TLibraryItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, Qt::white);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QString caption = index.data(Qt::DisplayRole).toString();
    const QSize iconSize = option.decorationSize.isValid() ? option.decorationSize : QSize(64, 64);
    const QPixmap picture = icon.isNull() ? QPixmap() : icon.pixmap(iconSize);
    const QSize shown = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    if (!picture.isNull() && caption.isEmpty()) {
        painter->drawPixmap(QRect(QPoint(0, 0), shown).translated(r.center() - QRect(QPoint(0, 0), shown).center()), picture);
    } else if (picture.isNull()) {
        painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, caption);
    } else {
        const QRect iconRect(r.left() + IconLeft, r.top() + (r.height() - shown.height()) / 2, shown.width(),
                             shown.height());
        painter->drawPixmap(iconRect, picture);
        const QRect textRect(iconRect.right() + 1 + CaptionGap, r.top(), r.right() - iconRect.right() - CaptionGap,
                             r.height());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    }
    // The chosen entry keeps a frame so the keyboard user sees where they are.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->drawRect(r.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QSize TLibraryItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant hint = index.data(Qt::SizeHintRole);
    const int height = hint.isValid() ? hint.toSize().height() : 70;
    return QSize(option.rect.width(), height);
}

// ---------------------------------------------------------------- list

TLibraryList::TLibraryList(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("LibraryList"));
    setIconSize(QSize(64, 64));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setItemDelegate(new TLibraryItemDelegate(this));
    viewport()->setCursor(Qt::OpenHandCursor);
}

QStringList TLibraryList::mimeTypes() const
{
    return {LibraryDrag::mimeType()};
}

QMimeData *TLibraryList::mimeData(const QList<QListWidgetItem *> &items) const
{
    if (items.isEmpty())
        return nullptr;
    return LibraryDrag::makeMimeData(items.first()->data(Qt::UserRole).toInt());
}

void TLibraryList::startDrag(Qt::DropActions)
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    const qint32 id = item->data(Qt::UserRole).toInt();
    emit dragStarted(id);
    auto *drag = new QDrag(this);
    drag->setMimeData(LibraryDrag::makeMimeData(id));
    if (!item->icon().isNull())
        drag->setPixmap(item->icon().pixmap(48, 48));
    drag->exec(Qt::CopyAction);
    viewport()->setCursor(Qt::OpenHandCursor);
}

void TLibraryList::mousePressEvent(QMouseEvent *event)
{
    // The hand closes on the entry it takes hold of.
    if (itemAt(event->position().toPoint()))
        viewport()->setCursor(Qt::ClosedHandCursor);
    QListWidget::mousePressEvent(event);
}

void TLibraryList::mouseReleaseEvent(QMouseEvent *event)
{
    viewport()->setCursor(Qt::OpenHandCursor);
    QListWidget::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- panel

TObjectLibraryPanel::TObjectLibraryPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ObjectLibraryPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_categories = new QComboBox(this);
    m_categories->setObjectName(QStringLiteral("LibraryCategories"));
    for (const TLibCategoryInfo &c : LibraryCategories())
        m_categories->addItem(CategoryCaption(c.Category), c.Category);
    m_categories->setMaxVisibleItems(m_categories->count());
    m_list = new TLibraryList(this);
    m_list->setAccessibleName(tr("3D Objects"));
    layout->addWidget(m_categories);
    layout->addWidget(m_list);
    connect(m_categories, &QComboBox::currentIndexChanged, this, [this](int i) {
        fillList(i);
        m_list->setFocus();
    });
    connect(m_list, &TLibraryList::dragStarted, this, &TObjectLibraryPanel::dragStarted);
}

void TObjectLibraryPanel::setLibrarySource(TLibrarySource source)
{
    m_source = std::move(source);
}

qint32 TObjectLibraryPanel::currentCategory() const
{
    return m_categories->currentData().toInt();
}

std::optional<qint32> TObjectLibraryPanel::currentLibID() const
{
    if (const QListWidgetItem *item = m_list->currentItem())
        return item->data(Qt::UserRole).toInt();
    return std::nullopt;
}

void TObjectLibraryPanel::ensureFilled()
{
    if (!m_filled)
        fillList(m_categories->currentIndex());
}

void TObjectLibraryPanel::fillList(int categoryIndex)
{
    if (!m_source)
        return;
    m_list->clear();
    const qint32 category = m_categories->itemData(categoryIndex).toInt();
    const int height = LibraryItemHeight(category);
    try {
        for (TKVLibObject *entry : LibraryEntries(m_source(), category)) {
            // Every entry has its name beside its picture, so a child can read
            // a wall from a fence as well as a bank from a shop; the same name
            // is its tooltip and what a screen reader says.
            const QString name = LibraryEntryName(*entry);
            auto *item = new QListWidgetItem(name, m_list);
            if (!entry->Icon.isNull())
                item->setIcon(QIcon(QPixmap::fromImage(entry->Icon)));
            item->setData(Qt::UserRole, entry->LibID);
            item->setSizeHint(QSize(0, height));
            item->setToolTip(name);
            item->setData(Qt::AccessibleTextRole, name);
        }
        m_filled = true;
    } catch (const std::exception &e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
    }
}

void TObjectLibraryPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opened before the window got round to it: fill now.
    ensureFilled();
}
