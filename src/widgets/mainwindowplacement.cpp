#include "mainwindowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

TKVRect toStored(const QRect &r)
{
    // QRect::right() is left + width - 1, hence the 1: a window at 100 that is 800 wide has
    // right() 899 and is stored with 900.
    return TKVRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Once the window manager has framed the window, moves it so that the frame
// lies in the work area: the default placement counts the frame, but only
// the inside can be given before the window is shown. The frame's widths
// arrive some time after the window is shown, with no event of their own.
class TFrameFitter : public QObject
{
public:
    TFrameFitter(QWidget &window, const QRect &work)
        : QObject(&window)
        , m_window(window)
        , m_work(work)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this]() { look(); });
        timer->start(50);
        // A window manager that never frames it: stop looking.
        QTimer::singleShot(5000, this, &QObject::deleteLater);
    }

private:
    void look()
    {
        if (!m_window.isVisible())
            return;
        const QRect inside = m_window.geometry();
        const QRect frame = m_window.frameGeometry();
        if (frame == inside)
            return;
        deleteLater();
        if (m_window.isMaximized() || m_window.isFullScreen())
            return;
        const TKVFrameMargins margins{inside.left() - frame.left(), inside.top() - frame.top(),
                                      frame.right() - inside.right(), frame.bottom() - inside.bottom()};
        const TKVRect fitted = FitFrameInto(toStored(inside), margins, toStored(m_work));
        if (!(fitted == toStored(inside)))
            m_window.setGeometry(fitted.Left, fitted.Top, fitted.Width(), fitted.Height());
    }

    QWidget &m_window;
    QRect m_work;
};

} // namespace

void PlaceMainWindow(QWidget &window, const std::optional<TKVRect> &stored, bool maximised,
                     int neededWidth)
{
    if (stored) {
        window.setGeometry(stored->Left, stored->Top, stored->Width(), stored->Height());
        if (maximised)
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const TKVScreenSize size{screen->geometry().width(), screen->geometry().height()};
    const std::optional<TKVRect> rect
        = DefaultWindowPlacement(size, toStored(screen->availableGeometry()), neededWidth);
    if (!rect)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    else {
        window.setGeometry(rect->Left, rect->Top, rect->Width(), rect->Height());
        new TFrameFitter(window, screen->availableGeometry());
    }
}

TKVRect MainWindowPositionToStore(const QWidget &window)
{
    if (!window.isMaximized())
        return toStored(window.geometry());
    // Stays empty when the window has no screen; MaximisedWindowPosition then gets no work area.
    std::optional<TKVRect> work;
    TKVScreenSize size;
    if (QScreen *screen = window.screen()) {
        work = toStored(screen->availableGeometry());
        size = {screen->geometry().width(), screen->geometry().height()};
    }
    return MaximisedWindowPosition(size, work);
}
