/*
 * Redraws the robot's path only when the tracker reports a change; the menu action just switches
 * the node's visibility and leaves the tracked path alone.
 */
#include "pathview.h"

#include "pathnodes.h"
#include "programrunner.h"

#include <QAction>

TPathView::TPathView(QObject *parent, const TProgramRunner &runner, TSceneNode &pathDC)
    : QObject(parent)
    , m_runner(runner)
    , m_pathDC(pathDC)
{
    showPathAction = new QAction(tr("Show the robot's path"), this);
    showPathAction->setObjectName(QStringLiteral("actShowPath"));
    showPathAction->setCheckable(true);
    // Checked before the connection is made, so this first state does not reach the node.
    showPathAction->setChecked(true);
    connect(showPathAction, &QAction::toggled, this, [this](bool on) { m_pathDC.setVisible(on); });
}

void TPathView::runnerChanged()
{
    if (m_tracker.follow(m_runner))
        redraw();
}

void TPathView::programChanged()
{
    if (m_tracker.clear())
        redraw();
}

void TPathView::redraw()
{
    ShowRobotPath(m_pathDC, m_tracker.isShown() ? &m_tracker.path() : nullptr);
}
