#pragma once

#include "kvsceneobject.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <vector>

class TKVMat;

// What a child can take back on the board: the current program and the
// placed objects of the mat (of its current activity, when one is chosen).
struct TBoardWork
{
    std::vector<quint8> Commands;
    std::vector<TKVSceneObject> Objects;

    static TBoardWork Of(const TKVMat &mat);
    bool sameCommands(const TBoardWork &other) const { return Commands == other.Commands; }
    bool sameObjects(const TBoardWork &other) const;
    bool operator==(const TBoardWork &other) const
    {
        return sameCommands(other) && sameObjects(other);
    }
};

// The undo list of what a child does on the board: each edit of the program
// or of the placed objects is one step holding the work before and after it,
// so taking it back restores exactly what was there, whatever the edit was.
// The edits themselves stay with the command-list editor and the object
// placer; once one is done it is recorded here against the work as last seen.
//
// The steps belong to the mat (and activity) on the board: when another one
// is shown the list starts again. Whether the work is back where it was
// saved is known here too, so that the modified mark can follow the list.
class TProgramUndo : public QObject
{
    Q_OBJECT
public:
    explicit TProgramUndo(QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }
    const QUndoStack &stack() const { return m_stack; }
    TKVMat *mat() const { return m_mat; }

    // The board shows this mat (or none): the list starts again from its work.
    // Steps not yet saved stay unsaved, though they can no longer be taken back.
    void setMat(TKVMat *mat);
    // A file was opened or a new program started: an empty list, and the work
    // as it is now counts as saved.
    void reset(TKVMat *mat);

    // Records the edit just done on the mat as one step; nothing when the work
    // did not change. Without a text the step is named after what changed in
    // the placed objects ("Move object"). Returns whether a step was recorded.
    bool record(const QString &text = QString());
    // The work changed in a way that is not taken back (a run removed a
    // command, a setting of the mat changed): later steps start from it, and
    // undoing can no longer reach the saved work.
    void noteOtherChange();
    // The work was saved: the list's present place is the saved one.
    void markSaved();
    // Whether the work is as it was last saved, as far as this list knows.
    bool atSavedWork() const { return m_stack.isClean() && !m_otherChange; }

    // What an edit of the placed objects is called, from the records before and after.
    static QString objectEditText(const TBoardWork &before, const TBoardWork &after);

    // Puts this work onto the mat (the undo steps call it).
    void restore(const TBoardWork &work);

signals:
    // The placed objects' records are about to be replaced: let go of
    // anything that points at them.
    void aboutToRestore();
    // A step was undone or redone; what of the work it replaced.
    void restored(bool commands, bool objects);
    // After an undo or redo: whether the work is back as it was saved.
    void stepped(bool atSavedWork);

private:
    void startAgain();

    QUndoStack m_stack;
    TKVMat *m_mat = nullptr;
    // The work as the list last saw it: the "before" of the next step.
    TBoardWork m_seen;
    // The activity whose program and objects m_seen holds.
    qint32 m_activity = -1;
    bool m_otherChange = false;
    bool m_recording = false;
};
