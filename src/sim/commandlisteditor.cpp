/*
 * Checks a requested edit, asks the user where needed, changes the mat's program and then brings
 * the runner into line with it. The program changes before the selection, because selectEntry
 * tests its index against the new command count. A refused edit returns false and leaves the
 * program as it was. The variants without a code ask a dialog and hand its answer to the variant
 * with one, which repeats the checks.
 */
#include "commandlisteditor.h"

#include "kvmat.h"
#include "programrunner.h"
#include "userquestions.h"

#include <QCoreApplication>

namespace {
// Relies on the codes from CmdForward to CmdPause being consecutive; a code outside that range is
// refused by append, insert and change.
bool isKnownCode(int code)
{
    return code >= CmdForward && code <= CmdPause;
}
} // namespace

TCommandListEditor::TCommandListEditor(TProgramRunner &runner, TUserQuestions &questions)
    : m_runner(runner)
    , m_questions(questions)
{}

bool TCommandListEditor::canEdit() const
{
    // The panels that hold the list and the buttons are disabled while the robot moves.
    return m_runner.mat() && !m_runner.tickerOn();
}

bool TCommandListEditor::confirmCommandLimit()
{
    // Tests for equality, so the question comes at 40 commands but not at 39 or 41.
    if (m_runner.commandCount() != CommandLimit || m_noLimitWarning)
        return true;
    const TLimitAnswer answer = m_questions.askCommandLimit();
    m_noLimitWarning = answer.DontAskAgain;
    return answer.Continue;
}

bool TCommandListEditor::appendCommand(quint8 code)
{
    if (!canEdit() || !isKnownCode(code) || !confirmCommandLimit())
        return false;
    TKVMat *mat = m_runner.mat();
    mat->AddCommand(code);
    // Selecting makes the state before the new command current. startStep needs that, since it
    // sets only the progress, the ticker state and the button flag.
    m_runner.selectEntry(mat->CommandCount() - 1);
    if (m_showSteps)
        m_runner.startStep();
    else
        m_runner.setReturnToStartEnabled(true);
    m_runner.updateCommandCaption();
    return true;
}

bool TCommandListEditor::insertCommandAfterSelected()
{
    // Checked before the dialog opens, so the user is not asked for a command that has no place to
    // go.
    if (!canEdit() || m_runner.selected() < 0 || m_runner.selected() >= m_runner.commandCount())
        return false;
    const std::optional<quint8> code = m_questions.askInsertedCommand();
    return code && insertCommandAfterSelected(*code);
}

bool TCommandListEditor::insertCommandAfterSelected(quint8 code)
{
    const int i = m_runner.selected();
    if (!canEdit() || !isKnownCode(code) || i < 0 || i >= m_runner.commandCount())
        return false;
    if (!confirmCommandLimit())
        return false;
    TKVMat *mat = m_runner.mat();
    // The new command goes after the selected one.
    const int at = i + 1;
    // With three commands, selected entry 0 gives at = 1 and an insert; entry 2 gives at = 3, past
    // the end, and so an append.
    if (at < mat->CommandCount())
        mat->InsertCommand(code, at);
    else
        mat->AddCommand(code);
    m_runner.selectEntry(at);
    m_runner.setReturnToStartEnabled(true);
    m_runner.updateCommandCaption();
    return true;
}

bool TCommandListEditor::changeSelectedCommand()
{
    const int i = m_runner.selected();
    if (!canEdit() || i < 0 || i >= m_runner.commandCount())
        return false;
    const std::optional<quint8> code
        = m_questions.askChangedCommand(m_runner.mat()->GetCommand(i)->Code);
    return code && changeSelectedCommand(*code);
}

bool TCommandListEditor::changeSelectedCommand(quint8 code)
{
    const int i = m_runner.selected();
    if (!canEdit() || !isKnownCode(code) || i < 0 || i >= m_runner.commandCount())
        return false;
    TKVCommand *command = m_runner.mat()->GetCommand(i);
    // The dialog only accepts a different command.
    if (command->Code == code)
        return false;
    // Written in place, so the count, selection and caption still hold; runProgram rebuilds the
    // step state before the next run.
    command->Code = code;
    return true;
}

bool TCommandListEditor::deleteSelectedCommand()
{
    const int i = m_runner.selected();
    if (!canEdit() || i < 0 || i >= m_runner.commandCount())
        return false;
    TKVMat *mat = m_runner.mat();
    const QString question = QCoreApplication::translate("TCommandListEditor", "Delete command ")
                             + mat->CommandText(i);
    if (!m_questions.confirm(question))
        return false;
    mat->DeleteCommand(i);
    // Deleting entry 3 selects 2. Deleting entry 0 selects the command that moves up into its
    // place, or -1 when none is left.
    const int next = i > 0 ? i - 1 : 0;
    m_runner.selectEntry(next < mat->CommandCount() ? next : -1);
    m_runner.setReturnToStartEnabled(true);
    m_runner.updateCommandCaption();
    return true;
}

bool TCommandListEditor::clearCommandList()
{
    if (!canEdit() || m_runner.commandCount() == 0)
        return false;
    if (!m_questions.confirm(
            QCoreApplication::translate("TCommandListEditor", "Delete all commands in the list?")))
        return false;
    m_runner.mat()->ClearCommands();
    m_runner.stopTicker();
    m_runner.selectEntry(-1);
    m_runner.setReturnToStartEnabled(true);
    // Comes last because it also disables the return button and refreshes the caption for the
    // emptied list.
    m_runner.returnToStart();
    return true;
}

void TCommandListEditor::selectCommand(int i)
{
    if (!canEdit())
        return;
    m_runner.selectEntry(i);
    if (m_showSteps) {
        // selectEntry turns an index out of range into -1, so the runner's selection is tested
        // here rather than i.
        if (m_runner.selected() >= 0) {
            m_runner.showStateAfterCommand(m_runner.selected());
            m_runner.setReturnToStartEnabled(true);
        } else {
            m_runner.setReturnToStartEnabled(false);
        }
    }
    m_runner.updateCommandCaption();
}
