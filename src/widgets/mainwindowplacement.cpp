#include "mainwindowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TKVRect toStored(const QRect &r)
{
    return TKVRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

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
    else
        window.setGeometry(rect->Left, rect->Top, rect->Width(), rect->Height());
}

TKVRect MainWindowPositionToStore(const QWidget &window)
{
    if (!window.isMaximized())
        return toStored(window.geometry());
    std::optional<TKVRect> work;
    TKVScreenSize size;
    if (QScreen *screen = window.screen()) {
        work = toStored(screen->availableGeometry());
        size = {screen->geometry().width(), screen->geometry().height()};
    }
    return MaximisedWindowPosition(size, work);
}
