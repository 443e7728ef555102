/*
 * Shows library objects by category and lets the user carry an entry out of the list by mouse or
 * finger. The panel fills the list from a source function when it is first shown and when the
 * category changes; each item keeps its library id under Qt::UserRole, which both kinds of drag
 * read back. A mouse drag runs through QDrag, while for a finger the list itself sends the drag
 * enter, move, leave and drop events with the same payload, so a drop target handles both alike.
 * The source must be set before anything can be filled.
 */
#include "objectlibrarypanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QLabel>
#include <QScroller>
#include <QTouchEvent>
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
    // The id travels as decimal text: 42 becomes the two characters "42", which libID() parses
    // again.
    data->setData(mimeType(), QByteArray::number(libID));
    return data;
}

std::optional<qint32> LibraryDrag::libID(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return std::nullopt;
    bool ok = false;
    const qint32 id = data->data(mimeType()).toInt(&ok);
    // toInt() gives 0 on failure, so the flag is what tells unreadable data from a real id of 0.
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
    // Layout counts in device-independent units: a picture of 128 pixels with a pixel ratio of 2
    // takes up 64.
    const QSize shown = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    if (!picture.isNull() && caption.isEmpty()) {
        // Moves a rectangle at the origin by the difference of the two centres. In an item 200
        // wide starting at 0 (centre 99), a picture 64 wide (centre 31) moves by 68 and covers 68
        // to 131.
        painter->drawPixmap(QRect(QPoint(0, 0), shown).translated(r.center() - QRect(QPoint(0, 0), shown).center()), picture);
    } else if (picture.isNull()) {
        painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, caption);
    } else {
        // With an item from 0 to 199 and a picture 64 wide, the picture covers 5 to 68, and the
        // caption starts at 79 and is 121 wide, which ends it exactly at the item's right edge.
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
        // The pen is two pixels wide and straddles the line, so the rectangle is drawn one pixel
        // in to keep the frame within its own item.
        painter->drawRect(r.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QSize TLibraryItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the height of an item's hint counts; the width is that of the rectangle the view
    // offers. The panel therefore stores a width of 0.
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
    // A view does not take ownership of its delegate, so the list is made its parent.
    setItemDelegate(new TLibraryItemDelegate(this));
    viewport()->setCursor(Qt::OpenHandCursor);
    // Fingers are handled here: up and down flick the list, sideways carries
    // an entry. A flick moves by pixels, not from item to item.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

TLibraryList::~TLibraryList()
{
    // The picture is a window without a parent, so nothing else would delete it.
    delete m_picture.data();
}

QWidget *TLibraryList::touchDragPicture() const
{
    // The label is only hidden after a carry and kept for the next one, so the mode, not the
    // label's existence, tells whether something is being carried.
    return m_touchMode == TTouchMode::Carrying ? m_picture.data() : nullptr;
}

bool TLibraryList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent *>(event));
        // Accepting the begin event is what makes Qt send the rest of the touch here.
        event->accept();
        return true;
    default:
        return QListWidget::viewportEvent(event);
    }
}

// A touch begins Undecided. The first move beyond the drag distance makes it Scrolling or
// Carrying, and it stays so until the finger lifts; a touch that ends still Undecided is a tap.
void TLibraryList::touch(QTouchEvent *event)
{
    if (event->points().isEmpty())
        return;
    // The first finger works the list; others are left alone.
    const QEventPoint &finger = event->points().first();
    const QPointF pos = finger.position();
    const QPoint global = finger.globalPosition().toPoint();
    QScroller *scroller = QScroller::scroller(viewport());
    switch (event->type()) {
    case QEvent::TouchBegin: {
        m_touchMode = TTouchMode::Undecided;
        m_touchStart = pos;
        const QListWidgetItem *under = itemAt(pos.toPoint());
        // Row -1 stands for empty space: item(-1) is null, so such a touch can scroll the list but
        // neither carry nor choose an entry.
        m_touchRow = under ? row(under) : -1;
        m_touchClock.start();
        // A finger on a list still in flight stops it.
        if (scroller->state() == QScroller::Scrolling)
            scroller->stop();
        return;
    }
    case QEvent::TouchUpdate:
        if (m_touchMode == TTouchMode::Undecided) {
            const QPointF moved = pos - m_touchStart;
            // The distance is the sum of both directions: 6 across and 5 down count as 11.
            if (moved.manhattanLength() < QApplication::startDragDistance())
                return;
            QListWidgetItem *under = item(m_touchRow);
            const bool sideways = std::abs(moved.x()) > std::abs(moved.y());
            // A sideways move carries at once, an up or down move only when the finger has been
            // down for HoldMs. So 3 across and 12 down scrolls early in the touch but carries
            // after a long hold.
            if (under && (sideways || m_touchClock.elapsed() >= HoldMs)) {
                beginCarry(under, global);
            } else {
                m_touchMode = TTouchMode::Scrolling;
                // The scroller has not been told of this touch yet. It gets the press at the
                // original place and time 0, then the present position, so the way covered while
                // undecided is not lost. Its times must all come from the same clock, as it works
                // out the flick's speed from them.
                scroller->handleInput(QScroller::InputPress, m_touchStart, 0);
                scroller->handleInput(QScroller::InputMove, pos, m_touchClock.elapsed());
            }
        } else if (m_touchMode == TTouchMode::Scrolling) {
            scroller->handleInput(QScroller::InputMove, pos, m_touchClock.elapsed());
        } else if (m_touchMode == TTouchMode::Carrying) {
            carryTo(global);
        }
        return;
    case QEvent::TouchEnd:
        if (m_touchMode == TTouchMode::Undecided) {
            // A tap chooses the entry.
            if (QListWidgetItem *under = item(m_touchRow))
                setCurrentItem(under);
        } else if (m_touchMode == TTouchMode::Scrolling) {
            scroller->handleInput(QScroller::InputRelease, pos, m_touchClock.elapsed());
        } else if (m_touchMode == TTouchMode::Carrying) {
            endCarry(global, true);
        }
        m_touchMode = TTouchMode::None;
        return;
    default: // cancelled by the system
        // A cancelled touch must neither flick the list nor drop the entry.
        if (m_touchMode == TTouchMode::Scrolling)
            scroller->stop();
        else if (m_touchMode == TTouchMode::Carrying)
            endCarry(global, false);
        m_touchMode = TTouchMode::None;
        return;
    }
}

void TLibraryList::beginCarry(QListWidgetItem *entry, const QPoint &global)
{
    m_touchMode = TTouchMode::Carrying;
    setCurrentItem(entry);
    const qint32 id = entry->data(Qt::UserRole).toInt();
    // As a mouse drag does: the view drops any drag of its own.
    emit dragStarted(id);
    // The payload must exist before carryTo() below, which may send an enter event pointing to it
    // at once. It is kept until endCarry().
    m_carried.reset(LibraryDrag::makeMimeData(id));
    m_dropTarget = nullptr;
    m_targetAccepts = false;
    if (!m_picture) {
        m_picture = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_picture->setObjectName(QStringLiteral("CarriedLibraryEntry"));
        m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_picture->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // The label is reused, and setting a picture or a text replaces whatever the last carry left
    // in it.
    if (!entry->icon().isNull())
        m_picture->setPixmap(entry->icon().pixmap(64, 64));
    else
        m_picture->setText(entry->text());
    m_picture->setAccessibleName(entry->text());
    m_picture->adjustSize();
    // Placed before it is shown, so that it does not appear for a moment where the last carry
    // ended.
    carryTo(global);
    m_picture->show();
}

void TLibraryList::carryTo(const QPoint &global)
{
    // The picture rides just above the finger, where the hand does not hide
    // it and it is never the widget under the finger.
    if (m_picture)
        m_picture->move(global - QPoint(m_picture->width() / 2, m_picture->height() + 12));
    // The widget found is the innermost one, which may not take drops itself; the nearest ancestor
    // that does becomes the target.
    QWidget *target = QApplication::widgetAt(global);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    // The list is no target for its own entries; over it the carry counts as being over nothing.
    if (target == this || target == viewport())
        target = nullptr;
    // The old target hears the leave before the new one hears the enter, the order a drag of Qt's
    // own keeps. The target's answer to the enter holds until the next move.
    if (target != m_dropTarget) {
        if (m_dropTarget) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(m_dropTarget, &leave);
        }
        m_dropTarget = target;
        m_targetAccepts = false;
        if (!target)
            return;
        QDragEnterEvent enter(target->mapFromGlobal(global), Qt::CopyAction, m_carried.get(), Qt::NoButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        m_targetAccepts = enter.isAccepted();
        return;
    }
    if (!target)
        return;
    QDragMoveEvent move(target->mapFromGlobal(global), Qt::CopyAction, m_carried.get(), Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    // The latest answer counts, so a target can accept at one spot and refuse at another.
    m_targetAccepts = move.isAccepted();
}

void TLibraryList::endCarry(const QPoint &global, bool drop)
{
    // The finger may lift where no update reported it, so the target and its answer are brought up
    // to date for the final position first.
    if (drop)
        carryTo(global);
    if (m_dropTarget) {
        if (drop && m_targetAccepts) {
            QDropEvent event(QPointF(m_dropTarget->mapFromGlobal(global)), Qt::CopyAction, m_carried.get(),
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_dropTarget, &event);
        } else {
            // A target that was entered gets either a drop or a leave, so it can clear whatever it
            // shows during a drag.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(m_dropTarget, &leave);
        }
    }
    m_dropTarget = nullptr;
    m_targetAccepts = false;
    if (m_picture)
        m_picture->hide();
    // Released last, because the drop event only points to the payload.
    m_carried.reset();
}

QStringList TLibraryList::mimeTypes() const
{
    return {LibraryDrag::mimeType()};
}

QMimeData *TLibraryList::mimeData(const QList<QListWidgetItem *> &items) const
{
    // Without data there is nothing to drag. Otherwise the first item is the only one, as the list
    // allows a single selection.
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
    // Told before exec(), which returns only when the drag is over.
    emit dragStarted(id);
    auto *drag = new QDrag(this);
    drag->setMimeData(LibraryDrag::makeMimeData(id));
    if (!item->icon().isNull())
        drag->setPixmap(item->icon().pixmap(48, 48));
    drag->exec(Qt::CopyAction);
    // The drag swallows the mouse release, so mouseReleaseEvent() cannot be relied on to open the
    // hand again.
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
    // Connected only after the categories are in: adding the first one changes the current index,
    // which would call this before m_list is made.
    connect(m_categories, &QComboBox::currentIndexChanged, this, [this](int i) {
        fillList(i);
        m_list->setFocus();
    });
    connect(m_list, &TLibraryList::dragStarted, this, &TObjectLibraryPanel::dragStarted);
}

// Only keeps the source. Entries already shown stay until the category changes, and ensureFilled()
// does not fill a second time.
void TObjectLibraryPanel::setLibrarySource(TLibrarySource source)
{
    m_source = std::move(source);
}

qint32 TObjectLibraryPanel::currentCategory() const
{
    // The item's data holds the category's own number, which need not be its place in the box.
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
    // The flag is set only when a fill has run to its end, so a first fill without a source or
    // with an error is tried again at the next call.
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
    // An exception from the source or from reading the entries must not escape into Qt's event
    // handling, so it is passed on as a signal. The old entries are gone by then, and those added
    // before the error stay.
    try {
        for (TKVLibObject *entry : LibraryEntries(m_source(), category)) {
            // Every entry has its name beside its picture, so a child can read
            // a wall from a fence as well as a bank from a shop; the same name
            // is its tooltip and what a screen reader says.
            const QString name = LibraryEntryName(*entry);
            // Giving the list as parent appends the item and makes the list its owner, so clear()
            // deletes it at the next fill.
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
