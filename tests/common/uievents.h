#pragma once

// What a user does with the mouse and the keyboard, delivered through the
// window system's way in (the top-level window's QWindow), never sent straight
// to a widget: so the widget under the pointer is found by its position, the
// pressed buttons are known to the application, a click gives focus, and keys
// go to the focused widget with shortcuts applied.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ui {

inline QWindow *windowOf(QWidget *w)
{
    return w->window()->windowHandle();
}

// A point of `w` (its centre when not given) in its window's coordinates.
inline QPoint inWindow(QWidget *w, QPoint pos = QPoint(-1, -1))
{
    if (pos == QPoint(-1, -1))
        pos = w->rect().center();
    return w->mapTo(w->window(), pos);
}

// A point on the indicator of a check box or radio button: only its box and
// its label take a click, not the rest of the row a layout gives it.
inline QPoint onLabel(QWidget *button)
{
    return QPoint(qMin(8, button->width() / 2), button->height() / 2);
}

inline void press(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(windowOf(w), button, Qt::NoModifier, inWindow(w, pos));
}

// Moves the pointer; buttons pressed before stay held.
inline void moveTo(QWidget *w, QPoint pos)
{
    QTest::mouseMove(windowOf(w), inWindow(w, pos));
}

inline void release(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(windowOf(w), button, Qt::NoModifier, inWindow(w, pos));
}

inline void click(QWidget *w, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(windowOf(w), button, Qt::NoModifier, inWindow(w, pos));
}

// A key pressed and released on the window that holds `w`: it reaches that
// window's focused widget, as a real key does.
inline void key(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(windowOf(w), key, modifiers);
}

// Types Latin-1 text on the window that holds `w`, key by key.
inline void type(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(windowOf(w), c.toLatin1());
}

// A click on the window's close box. The window manager answers it by asking
// the program to close the window (WM_DELETE_WINDOW on X11), and Qt turns that
// into a spontaneous close event to the top-level QWindow, which closes the
// widget as a user's close, and the widget may refuse. QWidget::close() and
// QWindow::close() close as the program itself would: their close event is
// not spontaneous. Returns whether the window agreed to close.
inline bool closeByCloseBox(QWidget *w)
{
    QWindow *window = windowOf(w);
    if (!window)
        return false;
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window, &close);
    return close.isAccepted();
}

// Shows a window and waits until the window system has put it on screen.
inline bool showAndWait(QWidget *w)
{
    w->show();
    return QTest::qWaitForWindowExposed(w);
}

} // namespace ui
