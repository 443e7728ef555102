/*
 * Shows picture thumbnails in a table of fixed square cells and translates between a flat cell
 * index and the table's row and column. SetCell stores a path and an image in the item's data
 * roles, and the delegate reads them back when it paints. A non-empty path is what marks a cell as
 * filled: painting, PathAt, SelectedIndex and SelectIndex all go by it. Reset lays out blank
 * cells, which SetCell then replaces one at a time.
 */
#include "thumbgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int ThumbRole = Qt::UserRole + 1;

class TThumbDelegate : public QStyledItemDelegate
{
public:
    explicit TThumbDelegate(TThumbGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {}

    // Paints the whole cell without calling the base class, so the style's own highlight and text
    // do not appear. A blank cell stays white whatever its state.
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool filled = !index.data(PathRole).toString().isEmpty();
        const bool selected = filled && (option.state & QStyle::State_Selected);
        p->fillRect(option.rect, selected ? m_grid->SelectedColor() : QColor(Qt::white));
        const QImage thumb = index.data(ThumbRole).value<QImage>();
        if (!thumb.isNull())
            p->drawImage(option.rect.topLeft() + QPoint(m_grid->Inset(), m_grid->Inset()), thumb);
        if (filled && (option.state & QStyle::State_HasFocus) && m_grid->hasFocus()) {
            p->setPen(QPen(option.palette.color(QPalette::Highlight), 1, Qt::DotLine));
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

private:
    TThumbGrid *m_grid;
};

} // namespace

TThumbGrid::TThumbGrid(int columns, const QColor &selectedColor, int inset, QWidget *parent)
    : QTableWidget(parent)
    , m_selectedColor(selectedColor)
    , m_inset(inset)
{
    setColumnCount(columns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(CellSize);
    verticalHeader()->setDefaultSectionSize(CellSize);
    horizontalHeader()->setMinimumSectionSize(CellSize);
    verticalHeader()->setMinimumSectionSize(CellSize);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setItemDelegate does not take ownership; the delegate is freed as a child of the grid.
    setItemDelegate(new TThumbDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Room for the columns and a scroll bar beside them.
    setMinimumWidth(columns * CellSize + 2 * frameWidth() + 20);
    // Has to follow setColumnCount, because Reset divides by the column count.
    Reset(0);
}

void TThumbGrid::Reset(int count)
{
    clearContents();
    const int columns = columnCount();
    // Rounds up: 9 pictures in 4 columns give 2 + 1 = 3 rows, while a count of 0 still gives one.
    const int rows = std::max(1, count / columns + (count % columns != 0 ? 1 : 0));
    setRowCount(rows);
    // Empty cells hold an item that cannot be selected, so a click there
    // selects nothing.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::NoItemFlags);
            setItem(r, c, item);
        }
}

void TThumbGrid::SetCell(int index, const QString &path, const QImage &thumbnail)
{
    if (index < 0)
        return;
    const int columns = columnCount();
    const int row = index / columns;
    // New rows get the same unselectable blanks as in Reset, so cells that a high index skips over
    // cannot be selected either.
    while (rowCount() <= row) {
        const int r = rowCount();
        setRowCount(r + 1);
        for (int c = 0; c < columns; ++c) {
            auto *empty = new QTableWidgetItem;
            empty->setFlags(Qt::NoItemFlags);
            setItem(r, c, empty);
        }
    }
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(PathRole, path);
    item->setData(ThumbRole, thumbnail);
    item->setToolTip(toolTip());
    // The table owns its items and deletes the one replaced here.
    setItem(row, index % columns, item);
}

QString TThumbGrid::PathAt(int index) const
{
    if (index < 0)
        return QString();
    const QTableWidgetItem *i = item(index / columnCount(), index % columnCount());
    return i ? i->data(PathRole).toString() : QString();
}

int TThumbGrid::SelectedIndex() const
{
    const QList<QTableWidgetItem *> items = selectedItems();
    if (items.isEmpty())
        return -1;
    // Reverses the split made in SetCell: row 2, column 1 in a grid of 4 columns is 2 * 4 + 1 = 9.
    const int index = items.first()->row() * columnCount() + items.first()->column();
    return PathAt(index).isEmpty() ? -1 : index;
}

void TThumbGrid::SelectIndex(int index)
{
    // PathAt returns an empty path for a negative index, an index past the last row and a blank
    // cell alike, so all three clear the selection.
    if (PathAt(index).isEmpty()) {
        clearSelection();
        return;
    }
    setCurrentCell(index / columnCount(), index % columnCount());
    scrollToItem(item(index / columnCount(), index % columnCount()));
}

QRect TThumbGrid::CellRect(int index) const
{
    return visualRect(model()->index(index / columnCount(), index % columnCount()));
}

void TThumbGrid::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Delete) {
        emit deletePressed();
        return;
    }
    QTableWidget::keyPressEvent(e);
}
