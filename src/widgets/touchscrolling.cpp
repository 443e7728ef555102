#include "touchscrolling.h"

#include "objectlibrarypanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QScroller>
#include <QTextBrowser>
#include <QTimer>
#include <QTouchEvent>

namespace {

constexpr int HoldForMenuMs = 700;

// Watches one scroll area's viewport. Qt's own touch gesture for QScroller
// lets the finger's press through as a mouse press, which chooses rows as
// the finger passes; here the fingers are taken as touches, a stroke feeds
// the scroller, a tap becomes a click where the finger lifted, and a finger
// held still chooses its row as a right click does and brings the list's
// context menu when it lifts.
class TTouchFlick : public QObject
{
public:
    explicit TTouchFlick(QAbstractScrollArea *area)
        : QObject(area)
        , m_viewport(area->viewport())
    {
        m_viewport->setAttribute(Qt::WA_AcceptTouchEvents);
        m_viewport->installEventFilter(this);
        m_hold.setSingleShot(true);
        m_hold.setInterval(HoldForMenuMs);
        connect(&m_hold, &QTimer::timeout, this, [this]() { held(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_viewport)
            return false;
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touch(static_cast<QTouchEvent *>(event));
            event->accept();
            return true;
        default:
            return false;
        }
    }

private:
    enum class TMode { None, Undecided, Scrolling, Held };

    void touch(QTouchEvent *event)
    {
        if (event->points().isEmpty() || !m_viewport)
            return;
        const QEventPoint &finger = event->points().first();
        const QPointF pos = finger.position();
        QScroller *scroller = QScroller::scroller(m_viewport);
        switch (event->type()) {
        case QEvent::TouchBegin:
            m_mode = TMode::Undecided;
            m_start = m_last = pos;
            m_startGlobal = finger.globalPosition();
            m_clock.start();
            if (scroller->state() == QScroller::Scrolling)
                scroller->stop();
            m_hold.start();
            return;
        case QEvent::TouchUpdate:
            m_last = pos;
            if (m_mode == TMode::Undecided
                && (pos - m_start).manhattanLength() >= QApplication::startDragDistance()) {
                m_hold.stop();
                m_mode = TMode::Scrolling;
                scroller->handleInput(QScroller::InputPress, m_start, 0);
            }
            if (m_mode == TMode::Scrolling)
                scroller->handleInput(QScroller::InputMove, pos, m_clock.elapsed());
            return;
        case QEvent::TouchEnd:
            m_hold.stop();
            if (m_mode == TMode::Held)
                openMenu();
            else if (m_mode == TMode::Undecided)
                click(pos, finger.globalPosition());
            else if (m_mode == TMode::Scrolling)
                scroller->handleInput(QScroller::InputRelease, pos, m_clock.elapsed());
            m_mode = TMode::None;
            return;
        default:
            m_hold.stop();
            if (m_mode == TMode::Scrolling)
                scroller->stop();
            m_mode = TMode::None;
            return;
        }
    }

    void click(const QPointF &pos, const QPointF &global, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF inWindow = m_viewport->mapTo(m_viewport->window(), pos);
        QMouseEvent press(QEvent::MouseButtonPress, pos, inWindow, global, button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m_viewport, &press);
        if (!m_viewport)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, pos, inWindow, global, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(m_viewport, &release);
    }

    void held()
    {
        if (m_mode != TMode::Undecided || !m_viewport)
            return;
        m_mode = TMode::Held;
        // As a right click: the row under the finger is chosen (not opened) at once.
        click(m_last, m_startGlobal + (m_last - m_start), Qt::RightButton);
    }

    // The menu comes as the finger lifts: shown under a finger still down,
    // the lifting finger would close it again.
    void openMenu()
    {
        if (!m_viewport)
            return;
        const QPoint at = m_last.toPoint();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, m_viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(m_viewport, &menu);
    }

    QPointer<QWidget> m_viewport;
    TMode m_mode = TMode::None;
    QPointF m_start;
    QPointF m_last;
    QPointF m_startGlobal;
    QElapsedTimer m_clock;
    QTimer m_hold;
};

} // namespace

void TouchScrolling::enable(QAbstractScrollArea *area)
{
    if (!area || area->viewport()->property("kivoTouchFlick").toBool())
        return;
    area->viewport()->setProperty("kivoTouchFlick", true);
    // A flick moves by pixels; item by item it would jump under the finger.
    if (auto *view = qobject_cast<QAbstractItemView *>(area)) {
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    new TTouchFlick(area);
}

void TouchScrolling::enableUnder(QWidget *root)
{
    if (!root)
        return;
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<TLibraryList *>(view))
            continue;
        enable(view);
    }
    // Pages to read (the index, the activity): a stroke scrolls the page
    // rather than marking its text, a tap follows a link.
    for (QTextBrowser *page : root->findChildren<QTextBrowser *>())
        enable(page);
}
