#pragma once

#include "kvmat.h"

#include <QByteArray>
#include <QList>
#include <QUndoCommand>

class TKVEditorDocument;

// The set as one edit left it: each mat in its stream form, and which mat
// and activity were on show. A mat's bytes are shared with the snapshot
// before when the edit left that mat alone, so a hundred steps of a large
// set cost little more than the mats they touched.
struct TKVEditorSnapshot
{
    QList<QByteArray> Mats;
    int CurrentMat = -1;
    int CurrentActivity = -1;

    // The stream form of every mat, sharing the bytes of `previous` where they are equal.
    static QList<QByteArray> MatsOf(const TMatSet &mats, const QList<QByteArray> &previous = {});
    // A mat read back from its stream form.
    static std::unique_ptr<TKVMat> MatFrom(const QByteArray &bytes);
};

// One edit of the set, kept as the set before and after it. A snapshot is
// used rather than an inverse per kind of edit: the dialogs (activities,
// square properties, home square) change a mat in place in many ways, and
// putting back its stream form undoes all of them alike, so no kind of edit
// can be forgotten or undone half.
class TKVEditorEditCommand : public QUndoCommand
{
public:
    TKVEditorEditCommand(TKVEditorDocument &document,
                         const QString &text,
                         TKVEditorSnapshot before,
                         TKVEditorSnapshot after);

    void undo() override;
    void redo() override;

    const TKVEditorSnapshot &before() const { return m_before; }
    const TKVEditorSnapshot &after() const { return m_after; }

private:
    TKVEditorDocument &m_document;
    TKVEditorSnapshot m_before;
    TKVEditorSnapshot m_after;
    // The first redo is the edit itself, already done when the command is pushed.
    bool m_done = true;
};
