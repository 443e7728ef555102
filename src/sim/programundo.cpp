/*
 * Undo and redo work on snapshots of the whole board work. After an edit, record() compares the
 * mat with m_seen and pushes a step holding both; undoing or redoing that step calls restore(),
 * which writes its snapshot to the mat and makes it m_seen. So m_seen must match the mat before
 * each edit. m_recording keeps index changes caused by a push or clear from being announced as an
 * undo.
 */
#include "programundo.h"

#include "kvcommand.h"
#include "kvmat.h"

#include <QUndoCommand>
#include <algorithm>

namespace {
// A child's afternoon fits easily; the list stays small however long the session.
constexpr int StepLimit = 100;

bool sameObject(const TKVSceneObject &a, const TKVSceneObject &b)
{
    return a.LibID == b.LibID && a.NoCollision == b.NoCollision && a.Position == b.Position
           && a.Up == b.Up && a.Direction == b.Direction;
}

// One edit: the work before and after it. It is pushed once the edit is done,
// so its first redo has nothing to do.
class TBoardWorkStep : public QUndoCommand
{
public:
    TBoardWorkStep(TProgramUndo &owner, const QString &text, TBoardWork before, TBoardWork after)
        : QUndoCommand(text)
        , m_owner(owner)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {}

    void undo() override { m_owner.restore(m_before); }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once, while the mat already holds this work; only
        // later calls have something to put back.
        if (m_done)
            m_owner.restore(m_after);
        m_done = true;
    }

private:
    TProgramUndo &m_owner;
    TBoardWork m_before;
    TBoardWork m_after;
    bool m_done = false;
};
} // namespace

TBoardWork TBoardWork::Of(const TKVMat &mat)
{
    TBoardWork work;
    for (const auto &c : mat.CurrentCommands())
        work.Commands.push_back(c->Code);
    for (const auto &o : mat.CurrentObjects())
        work.Objects.push_back(*o);
    return work;
}

bool TBoardWork::sameObjects(const TBoardWork &other) const
{
    // With both end iterators given, lengths are compared too: two objects against three are
    // unequal, and nothing is read past the end.
    return std::equal(Objects.begin(), Objects.end(), other.Objects.begin(), other.Objects.end(),
                      sameObject);
}

TProgramUndo::TProgramUndo(QObject *parent)
    : QObject(parent)
{
    // QUndoStack takes a limit only while it is empty, so this comes before any push.
    m_stack.setUndoLimit(StepLimit);
    connect(&m_stack, &QUndoStack::indexChanged, this, [this]() {
        if (!m_recording)
            emit stepped(atSavedWork());
    });
}

void TProgramUndo::startAgain()
{
    m_recording = true;
    m_stack.clear();
    m_recording = false;
    m_seen = m_mat ? TBoardWork::Of(*m_mat) : TBoardWork();
    m_activity = m_mat ? m_mat->ActivityIndex : -1;
}

void TProgramUndo::setMat(TKVMat *mat)
{
    // Asked before startAgain(), because clearing the stack makes it clean and would hide the
    // unsaved steps.
    if (!m_stack.isClean())
        m_otherChange = true;
    m_mat = mat;
    startAgain();
}

void TProgramUndo::reset(TKVMat *mat)
{
    m_mat = mat;
    startAgain();
    m_otherChange = false;
}

bool TProgramUndo::record(const QString &text)
{
    if (!m_mat)
        return false;
    if (m_mat->ActivityIndex != m_activity) {
        // Another activity's program and objects: steps of the one before
        // would not fit them, so the list starts again from what is there.
        setMat(m_mat);
        // setMat() notes only unsaved steps; the edit that led here is unsaved too, even when the
        // stack was clean.
        m_otherChange = true;
        return false;
    }
    TBoardWork now = TBoardWork::Of(*m_mat);
    if (now == m_seen)
        return false;
    const QString name = text.isEmpty() ? objectEditText(m_seen, now) : text;
    TBoardWork before = std::move(m_seen);
    m_seen = now;
    m_recording = true;
    m_stack.push(new TBoardWorkStep(*this, name, std::move(before), std::move(now)));
    m_recording = false;
    return true;
}

void TProgramUndo::noteOtherChange()
{
    m_otherChange = true;
    if (m_mat)
        m_seen = TBoardWork::Of(*m_mat);
}

void TProgramUndo::markSaved()
{
    m_stack.setClean();
    m_otherChange = false;
}

QString TProgramUndo::objectEditText(const TBoardWork &before, const TBoardWork &after)
{
    if (after.Objects.size() > before.Objects.size())
        return tr("Place object");
    if (after.Objects.size() < before.Objects.size())
        return tr("Delete object");
    // The counts are equal here, so i is valid in both lists. The first object whose Up or
    // Direction differs names the step, with Up tested first: one both flipped and turned reads as
    // a flip.
    for (size_t i = 0; i < before.Objects.size(); ++i) {
        const TKVSceneObject &a = before.Objects[i];
        const TKVSceneObject &b = after.Objects[i];
        if (!(a.Up == b.Up))
            return tr("Flip object");
        if (!(a.Direction == b.Direction))
            return tr("Turn object");
    }
    return tr("Move object");
}

void TProgramUndo::restore(const TBoardWork &work)
{
    if (!m_mat || m_mat->ActivityIndex != m_activity)
        return;
    // Compared before m_seen is overwritten below. A step that changed just the commands leaves
    // the object records, and pointers to them, alone.
    const bool commands = !work.sameCommands(m_seen);
    const bool objects = !work.sameObjects(m_seen);
    if (objects)
        emit aboutToRestore();
    if (commands) {
        auto &list = m_mat->CurrentCommands();
        list.clear();
        for (quint8 code : work.Commands)
            list.push_back(std::make_unique<TKVCommand>(code));
    }
    if (objects) {
        auto &list = m_mat->CurrentObjects();
        list.clear();
        for (const TKVSceneObject &o : work.Objects)
            list.push_back(std::make_unique<TKVSceneObject>(o));
    }
    // Set before the signal, so a record() called from a slot finds no difference and pushes
    // nothing.
    m_seen = work;
    emit restored(commands, objects);
}
