#pragma once

#include <QString>
#include <optional>

// The 40-command warning's answer: whether to add the command, and the state of
// its "Don't ask again" box. Closing the warning by its close box adds the command.
struct TLimitAnswer
{
    bool Continue = true;
    bool DontAskAgain = false;
};

// The questions command-list editing puts to the user. The main window answers
// them with its message boxes and dialogs; tests answer them directly.
class TUserQuestions
{
public:
    virtual ~TUserQuestions() = default;

    // "The real Kivo can only hold 40 commands." / "Do you want to continue?"
    virtual TLimitAnswer askCommandLimit() = 0;
    // A confirmation with Yes and No; true for Yes.
    virtual bool confirm(const QString &question) = 0;
    // The change-command dialog on a command's code: the code chosen with OK, or
    // nothing when cancelled.
    virtual std::optional<quint8> askChangedCommand(quint8 currentCode) = 0;
    // The insert-command dialog: the code of the button clicked, or nothing when
    // the dialog was closed.
    virtual std::optional<quint8> askInsertedCommand() = 0;
};
