#include "robotnarrator.h"

#include "kivosession.h"
#include "robotwords.h"
#include "viewaccessible.h"

#include <QCoreApplication>

TRobotNarrator::TRobotNarrator(QWidget *view, const TKivoSession &session, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_session(session)
{}

void TRobotNarrator::follow(const TRobotPose &pose)
{
    const TKVMat *mat = m_session.currentMat();
    const QString where = TRobotWords::Where(mat, pose);
    // While turning the robot faces no one way: keep the last words until it
    // faces one again, so a turn is spoken once.
    if (TRobotWords::Facing(pose.Angle).isEmpty() && !m_where.isEmpty())
        return;
    if (where == m_where)
        return;
    m_where = where;
    m_ahead = TRobotWords::Ahead(mat, pose);
    m_result.clear();
    say();
}

void TRobotNarrator::runChecked(TCheckOutcome outcome)
{
    if (outcome == TCheckOutcome::Passed)
        m_result = QCoreApplication::translate("TKivoFrm", "Well done!");
    else if (outcome == TCheckOutcome::Failed)
        m_result = QCoreApplication::translate("TKivoFrm", "Try again");
    else
        return;
    say();
}

void TRobotNarrator::bumped(const QString &what)
{
    m_result = BumpWords(what);
    say();
}

QString TRobotNarrator::BumpWords(const QString &what)
{
    return what.isEmpty() ? tr("Kivo bumped into something") : tr("Kivo bumped into something: %1").arg(what);
}

QString TRobotNarrator::name() const
{
    if (m_result.isEmpty())
        return m_where;
    // A full stop between the two, so a reader pauses after the object's
    // name ("... Stone wall. Kivo is on ...") instead of running them together.
    const QChar last = m_result.back();
    const bool ended = last == u'!' || last == u'.' || last == u'?';
    return m_result + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + m_where;
}

QString TRobotNarrator::description() const
{
    return m_ahead;
}

void TRobotNarrator::say()
{
    TViewWords::of(m_view)->setWords(name(), description());
}
