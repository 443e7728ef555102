#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

// F6 and Shift+F6 move the keyboard focus from panel to panel of a main
// window, in a fixed order, skipping panels that are hidden or disabled.
// A panel gets the focus on its first control that takes it from Tab.
class TPanelCycle : public QObject
{
public:
    TPanelCycle(QWidget *window, const std::vector<QWidget *> &panels);

    // The focus on the next (or previous) panel from the one that has it now;
    // from outside every panel, the first (or last).
    void next();
    void previous();
    // The panel that holds the focus now, or -1.
    int currentPanel() const;

private:
    void move(int step);
    static QWidget *focusTarget(QWidget *panel);

    std::vector<QPointer<QWidget>> m_panels;
};
