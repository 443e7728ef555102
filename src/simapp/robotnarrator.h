#pragma once

#include "activitycheck.h"
#include "robotstate.h"

#include <QObject>
#include <QString>

class QWidget;
class TKivoSession;
class TKVMat;

// Tells a screen reader where the robot is: keeps the 3D view's words
// ("Kivo is on square B3 on Race track, facing up", and what is ahead) up to
// date with the robot's pose, and puts the result of a run in front of them
// ("Well done!", "Try again", "Kivo bumped into ...") until the robot moves on.
// Widget-free apart from the view it speaks for.
class TRobotNarrator : public QObject
{
    Q_OBJECT

public:
    TRobotNarrator(QWidget *view, const TKivoSession &session, QObject *parent = nullptr);

    // The robot is at `pose` now (called after every frame and every
    // command): the words change only when its square or heading does.
    void follow(const TRobotPose &pose);
    // A run ended with the activity checked.
    void runChecked(TCheckOutcome outcome);
    // The robot touched an object called `what` (its name, may be empty).
    void bumped(const QString &what);
    // What a bump into `what` is called, for the view and the status bar alike.
    static QString BumpWords(const QString &what);

    QString name() const;
    QString description() const;

private:
    void say();

    QWidget *m_view;
    const TKivoSession &m_session;
    QString m_where;
    QString m_ahead;
    QString m_result;
};
