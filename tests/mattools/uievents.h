/*
 * Sends mouse and key events straight to a widget with QApplication::sendEvent, so its handlers
 * have run by the time a helper returns. The mouse helpers all go through mouse(), and type()
 * sends one key() per character.
 */
#pragma once

// Small stand-ins for a test library's mouse and key helpers: events sent
// straight to a widget, as the window system would deliver them.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

inline void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button,
                  Qt::MouseButtons held, QPoint pos = QPoint(-1, -1),
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The point (-1, -1) stands for the widget's centre.
    if (pos == QPoint(-1, -1))
        pos = w->rect().center();
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, modifiers);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // The held buttons are those after the event: a press includes its own button, a release does
    // not.
    mouse(w, QEvent::MouseButtonPress, button, button, pos);
}

inline void moveTo(QWidget *w, QPoint pos, Qt::MouseButtons held)
{
    mouse(w, QEvent::MouseMove, Qt::NoButton, held, pos);
}

inline void release(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, button, Qt::NoButton, pos);
}

inline void click(QWidget *w, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton)
{
    if (pos == QPoint(-1, -1))
        pos = w->rect().center();
    press(w, pos, button);
    release(w, pos, button);
}

inline void key(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

inline void type(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        // Qt's codes for letters are those of the capitals, so 'a' is sent as Key_A while the text
        // keeps the small letter.
        int code = c.toUpper().unicode();
        key(w, code, QString(c));
    }
}

// Shows a window and lets it be laid out and drawn.
inline bool showAndWait(QWidget *w)
{
    w->show();
    QElapsedTimer t;
    t.start();
    while (!w->isVisible() && t.elapsed() < 5000)
        QApplication::processEvents();
    // Being visible does not mean being drawn; these rounds let pending layout and paint events
    // through.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return w->isVisible();
}

} // namespace ui
