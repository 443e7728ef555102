#pragma once

#include <QObject>

#include <map>

class QAction;
class QWindow;

// The keypad's keys press the robot's buttons anywhere in the main
// window. Their actions carry the keypad shortcuts, but on X11 Qt leaves the
// keypad out when it matches shortcuts, so a keypad-only shortcut never
// fires there: the keys that reach the window unmatched are handed to the
// actions here. Only keys of this window are seen (a modal dialog has a window
// of its own), and a disabled action lets its key pass as the shortcut would.
class TKeypadKeys : public QObject
{
    Q_OBJECT
public:
    explicit TKeypadKeys(QObject *parent = nullptr);

    // The action pressed by the keypad's `key` (Qt::Key_8 and so on).
    void add(int key, QAction *action);
    // The keypad's `key` presses nothing any more.
    void remove(int key);
    // Watches the keys reaching `window`.
    void watch(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::map<int, QAction *> m_actions;
};
