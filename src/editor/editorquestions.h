#pragma once

#include "kvdocument.h"

#include <QString>
#include <optional>

class QWidget;

// Every question the editor's window puts to the user, in one place:
// confirmations, information and error boxes, the file dialogs and the
// "ID" input box. The window answers them with message boxes and dialogs;
// tests put their own answers in its place.
class TKVEditorQuestions
{
public:
    virtual ~TKVEditorQuestions() = default;
    // A confirmation with Yes and No; true for Yes.
    virtual bool confirmYesNo(const QString &question) = 0;
    // A confirmation with OK and Cancel; true for OK.
    virtual bool confirmOkCancel(const QString &question) = 0;
    // Yes, No and Cancel.
    virtual TKVAnswer askYesNoCancel(const QString &question) = 0;
    // An information box with one OK button.
    virtual void information(const QString &text) = 0;
    // An error box with one OK button.
    virtual void error(const QString &text) = 0;
    // The mat-set open dialog; empty when cancelled.
    virtual QString chooseMatSetToOpen() = 0;
    // The mat-set save dialog (asks before overwriting); empty when cancelled.
    virtual QString chooseMatSetToSave() = 0;
    // The sound-open dialog; empty when cancelled.
    virtual QString chooseSoundFile() = 0;
    // The input box titled `title` with `prompt` and an empty field; nothing when cancelled.
    virtual std::optional<QString> askText(const QString &title, const QString &prompt) = 0;
    // Before a save over a file that changed on disk since it was read or saved here.
    virtual TKVOnDiskAnswer askChangedOnDisk(const QString &question) = 0;
};

// The answers of a person: message boxes and file dialogs over `parent`.
class TKVEditorMessageBoxes : public TKVEditorQuestions
{
public:
    explicit TKVEditorMessageBoxes(QWidget *parent)
        : m_parent(parent)
    {}

    bool confirmYesNo(const QString &question) override;
    bool confirmOkCancel(const QString &question) override;
    TKVAnswer askYesNoCancel(const QString &question) override;
    void information(const QString &text) override;
    void error(const QString &text) override;
    QString chooseMatSetToOpen() override;
    QString chooseMatSetToSave() override;
    QString chooseSoundFile() override;
    std::optional<QString> askText(const QString &title, const QString &prompt) override;
    TKVOnDiskAnswer askChangedOnDisk(const QString &question) override;

    // The filters of the mat-set and sound dialogs.
    static QString MatSetFilter();
    static QString SoundFilter();

private:
    QWidget *m_parent;
};
