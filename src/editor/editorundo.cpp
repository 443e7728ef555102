/*
 * Turns the mats of a set into byte arrays and back, and lets an undo command swap the whole set
 * between its before and after snapshots through the document's restore().
 */
#include "editorundo.h"

#include "editordocument.h"

#include <QBuffer>

QList<QByteArray> TKVEditorSnapshot::MatsOf(const TMatSet &mats, const QList<QByteArray> &previous)
{
    QList<QByteArray> out;
    out.reserve(qsizetype(mats.size()));
    for (const auto &m : mats) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TKVWriter writer(&buffer);
        // Which activity is chosen is kept beside, not as part of the mat:
        // choosing one is not an edit.
        m->SaveToStream(writer, false);
        buffer.close();
        // Looked up by content rather than by position, so a mat that only moved still shares its
        // old bytes; QByteArray copies share one buffer.
        const auto same = std::find(previous.begin(), previous.end(), bytes);
        out << (same != previous.end() ? *same : bytes);
    }
    return out;
}

std::unique_ptr<TKVMat> TKVEditorSnapshot::MatFrom(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TKVReader reader(&buffer);
    auto mat = std::make_unique<TKVMat>();
    mat->LoadFromStream(reader, MatVersion4);
    return mat;
}

TKVEditorEditCommand::TKVEditorEditCommand(TKVEditorDocument &document,
                                           const QString &text,
                                           TKVEditorSnapshot before,
                                           TKVEditorSnapshot after)
    : QUndoCommand(text)
    , m_document(document)
    , m_before(std::move(before))
    , m_after(std::move(after))
{}

void TKVEditorEditCommand::undo()
{
    m_document.restore(m_before);
}

void TKVEditorEditCommand::redo()
{
    // QUndoStack::push() calls redo() at once, when the edit is already in the document; this
    // skips that call, and later ones restore.
    if (m_done) {
        m_done = false;
        return;
    }
    m_document.restore(m_after);
}
