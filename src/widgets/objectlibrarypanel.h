#pragma once

#include "objectlibrary.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QMimeData;
class QTouchEvent;

// The object list's drag: the mime type the 3D view accepts and its payload,
// the library number as decimal text.
namespace LibraryDrag {
QString mimeType();
QMimeData *makeMimeData(qint32 libID);
// The library number a drag carries, or nothing when it is no library drag.
std::optional<qint32> libID(const QMimeData *data);
} // namespace LibraryDrag

// Draws one library entry on white: the picture 5 pixels from the left and the
// caption word-wrapped beside it, both centred vertically; a lone picture or
// a lone caption is centred.
class TLibraryItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The list of one category's entries, under an open hand that closes while
// an entry is held. Dragging an item carries its library number to the 3D
// view through Qt's own drag support.
//
// A finger works the list as a hand would: moved up or down it flicks the
// list (QScroller); moved sideways from an entry, or after resting on it for
// HoldMs, it carries the entry's picture along under the finger and lets it
// go onto the widget under the finger, which gets the same drag enter, move
// and drop events as from the mouse; a tap chooses the entry.
class TLibraryList : public QListWidget
{
    Q_OBJECT
public:
    explicit TLibraryList(QWidget *parent = nullptr);
    ~TLibraryList() override;

    static constexpr qint64 HoldMs = 500;
    // The picture that follows a finger carrying an entry, while it does.
    QWidget *touchDragPicture() const;

signals:
    // A drag from the list begins (before it runs).
    void dragStarted(qint32 libID);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    enum class TTouchMode { None, Undecided, Scrolling, Carrying };
    void touch(QTouchEvent *event);
    void beginCarry(QListWidgetItem *item, const QPoint &global);
    void carryTo(const QPoint &global);
    void endCarry(const QPoint &global, bool drop);

    TTouchMode m_touchMode = TTouchMode::None;
    QPointF m_touchStart;
    int m_touchRow = -1; // the entry the finger came down on
    QElapsedTimer m_touchClock;
    std::unique_ptr<QMimeData> m_carried;
    QPointer<QWidget> m_dropTarget;
    bool m_targetAccepts = false;
    QPointer<QLabel> m_picture;
};

// The "3D Objects" panel of both programs: the category box over the list of
// the chosen category's entries. The list is filled the first time it is
// needed (shown, or ensureFilled()), not before, so a window can draw its
// first frame without waiting for the library to be built.
class TObjectLibraryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TObjectLibraryPanel(QWidget *parent = nullptr);

    // Where the entries come from; called only when the list is filled (it may
    // build the library then). Must outlive the panel.
    using TLibrarySource = std::function<const TKVLibrary &()>;
    void setLibrarySource(TLibrarySource source);

    QComboBox *categoryBox() const { return m_categories; }
    TLibraryList *list() const { return m_list; }
    bool filled() const { return m_filled; }
    qint32 currentCategory() const;
    // The library number of the chosen item, or nothing.
    std::optional<qint32> currentLibID() const;

public slots:
    // Fills the list for the current category unless it was filled already.
    void ensureFilled();
    // Refills the list for a category (an index of the category box).
    void fillList(int categoryIndex);

signals:
    // A drag of an entry towards the view begins.
    void dragStarted(qint32 libID);
    // Filling the list threw (building the library); the window shows the message.
    void errorOccurred(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_categories;
    TLibraryList *m_list;
    TLibrarySource m_source;
    bool m_filled = false;
};
