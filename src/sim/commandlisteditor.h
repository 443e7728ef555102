#pragma once

#include <QtGlobal>

class TProgramRunner;
class TUserQuestions;

// Edits the current program of the runner's mat together with the command list
// on screen (entry i is command i). Every edit that returns true changed the
// program: the window marks the document modified, refills or updates the list
// from the program, and applies the runner's selection, caption, controls and
// robot pose. Nothing can be edited while a program moves the robot.
class TCommandListEditor
{
public:
    // The real robot holds this many commands; one more asks first.
    static constexpr int CommandLimit = 40;

    TCommandListEditor(TProgramRunner &runner, TUserQuestions &questions);

    bool showSteps() const { return m_showSteps; }
    void setShowSteps(bool on) { m_showSteps = on; }
    // The warning's "Don't ask again" flag (stored as "cmdNoWarning").
    bool noLimitWarning() const { return m_noLimitWarning; }
    void setNoLimitWarning(bool on) { m_noLimitWarning = on; }

    // Whether one more command may be added; asks at exactly CommandLimit commands.
    bool confirmCommandLimit();

    // A command button or key: appends the command and selects it. With show
    // steps on the robot does it at once (the runner is then stepping).
    bool appendCommand(quint8 code);
    // "Insert": asks the insert dialog, then inserts its command.
    bool insertCommandAfterSelected();
    // Puts the command after the selected entry (or at the end when the last one
    // is selected) and selects it; never animated.
    bool insertCommandAfterSelected(quint8 code);
    // "Edit": asks the change-command dialog, then changes the selected command.
    bool changeSelectedCommand();
    bool changeSelectedCommand(quint8 code);
    // "Delete": asks, then deletes the selected command and selects the one before.
    bool deleteSelectedCommand();
    // "Delete all the commands in the list": asks, then empties the current program
    // (the current activity is no longer done) and returns the robot to its start.
    bool clearCommandList();
    // A click in the list (-1 for none). With show steps on the robot jumps to
    // where that command leaves it.
    void selectCommand(int i);

private:
    bool canEdit() const;

    TProgramRunner &m_runner;
    TUserQuestions &m_questions;
    bool m_showSteps = false;
    bool m_noLimitWarning = false;
};
