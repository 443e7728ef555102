#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The answers of a Yes / No / Cancel question.
enum class TKVAnswer { Yes, No, Cancel };

// The answers when the file to be saved over was changed on disk meanwhile
// (another copy of the program saved it, say).
enum class TKVOnDiskAnswer { Overwrite, SaveAs, Cancel };

// What a file on disk looked like when it was read or written: whether it
// was there, its size and its modification time. Another program's save
// changes at least one of them.
struct TKVFileStamp
{
    bool Exists = false;
    qint64 Size = 0;
    QDateTime Modified;

    static TKVFileStamp Of(const QString &path);
    bool operator==(const TKVFileStamp &other) const = default;
};

// The question before saving over a file another program changed.
QString ChangedOnDiskQuestion(const QString &path);

// Questions the document asks the user. The window shows a message box;
// tests answer for the user. A "\r" in the text is a line break.
class TKVQuestioner
{
public:
    virtual ~TKVQuestioner() = default;
    // An information box with the buttons Yes, No and Cancel.
    virtual TKVAnswer AskYesNoCancel(const QString &text) = 0;
};

// How a save reaches the outside world.
struct TKVSaveHooks
{
    // Shows the save dialog; an empty answer means the user cancelled.
    std::function<QString()> ChooseSaveName;
    // Writes the program file; throws when the file cannot be written.
    std::function<void(const QString &path)> Write;
    // Asked before "Save" writes over a remembered file that changed on disk
    // since it was opened or last saved; without it the file is overwritten.
    std::function<TKVOnDiskAnswer(const QString &path)> AskChangedOnDisk;
};

// The simulator's document: whether a file is remembered and whether there
// are unsaved changes.
class TKVDocument
{
public:
    enum State {
        NoFile = 0,         // nothing remembered, nothing changed
        NoFileModified = 1, // never saved, with changes
        Saved = 2,          // a remembered file, no changes since
        SavedModified = 3,  // a remembered file with changes
    };

    State state() const { return m_state; }
    // The remembered file (full path), empty while there is none.
    QString FileName() const { return m_fileName; }
    bool HasUnsavedChanges() const { return m_state == NoFileModified || m_state == SavedModified; }

    // Every edit of the child's work comes here.
    void MarkModified();
    // A file was opened, or written by "Save as": it is remembered, state 2.
    void SetFile(const QString &path);
    // "New": nothing remembered, state 0.
    void Clear();

    // The title bar text: the product title, with " - " + the remembered
    // file's name (without its folder) while saved, or " - *" + that name
    // while it has changes.
    QString Caption() const;
    static QString ProductTitle();

    // "Save": without a remembered file this is "Save as"; otherwise writes
    // the remembered file and comes to state 2. When the file changed on
    // disk since it was opened or saved here, the hooks are asked first:
    // overwrite, save under another name ("Save as") or cancel, which writes
    // nothing. Returns false when the user cancelled. A write that fails
    // throws and changes nothing.
    bool Save(const TKVSaveHooks &hooks);
    // "Save as": asks for a name, gives it the ".kv1" extension, writes it,
    // remembers it and comes to state 2.
    bool SaveAs(const TKVSaveHooks &hooks);

    // The unsaved-changes prompt before New, Open and Re-open. Without unsaved
    // changes it agrees at once. Otherwise it asks "%1 has changed.\rDo you
    // want to save the changes?" with the file name ("Untitled" for work
    // never saved): Yes saves (as Save does) and agrees once the work is
    // saved, No agrees without saving, Cancel refuses. A cancelled save dialog refuses as Cancel does, and a
    // save that fails throws, so nothing is thrown away that was not saved.
    bool ConfirmDiscard(TKVQuestioner &questioner, const TKVSaveHooks &hooks);
    static QString SaveChangesQuestion(const QString &fileName);

private:
    State m_state = NoFile;
    QString m_fileName;
    // The remembered file as it was when it was opened or last written.
    TKVFileStamp m_stamp;
};
