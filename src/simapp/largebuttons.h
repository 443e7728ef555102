#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemDelegate;
class QAction;
class QDockWidget;
class QWidget;

// "Large buttons (whiteboard)": the buttons and lists of the simulator's
// window made big enough for a child's finger on a classroom whiteboard.
// While it is on, every tool button of the window (the toolbars, the robot's
// buttons, the command list's buttons, the activity panel's buttons, the
// projector buttons) is at least Scale times its usual size and never
// smaller than MinimumSide device-independent pixels each way, with its
// picture and text Scale times as large; the command list's text is Scale
// times as large with rows of at least MinimumSide; tabs, choice boxes, list
// rows and menus are at least MinimumSide high, and a panel that can be
// closed gets a title with a close button of that size (its float button,
// a trap on a whiteboard, is left out).
// Turned off, everything goes back to what it was.
//
// The window makes it once its widgets exist and calls apply() with the
// user's stored choice; the action in the Options menu toggles it.
class TLargeButtons : public QObject
{
    Q_OBJECT
public:
    static constexpr double Scale = 1.5;
    static constexpr int MinimumSide = 48;

    explicit TLargeButtons(QWidget *window);

    bool isOn() const { return m_on; }
    // The Options menu's checkable entry.
    QAction *action() const { return m_action; }

public slots:
    void apply(bool on);

private:
    void applyTo(QWidget *widget);
    QWidget *largeTitle(QDockWidget *dock);

    QWidget *m_window;
    QAction *m_action;
    bool m_on = false;
    QPointer<QAbstractItemDelegate> m_normalDelegate;
    QPointer<QAbstractItemDelegate> m_rowDelegate;
};
