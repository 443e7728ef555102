/*
 * Tracks which program file the user's work belongs to and whether it has changes that are not yet
 * on disk. Edits move the state to a modified one, and a successful write or SetFile brings it
 * back to Saved. The file's stamp is retaken at those same points, so a later Save can notice that
 * something else touched the file. Dialogs and the actual writing come in through the hooks and
 * the questioner.
 */
#include "kvdocument.h"

#include "programfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TKVFileStamp TKVFileStamp::Of(const QString &path)
{
    const QFileInfo info(path);
    TKVFileStamp stamp;
    // A missing file gives the default stamp, so a remembered file that was deleted since also
    // differs from its stamp and raises the question in Save.
    if (path.isEmpty() || !info.exists())
        return stamp;
    stamp.Exists = true;
    stamp.Size = info.size();
    stamp.Modified = info.lastModified();
    return stamp;
}

QString ChangedOnDiskQuestion(const QString &path)
{
    return QCoreApplication::translate("TKVDocument",
                                       "%1 was changed by another program since it was opened or saved here. "
                                       "Do you want to overwrite it, save your work under another name, or cancel?")
        .arg(QDir::toNativeSeparators(path));
}

void TKVDocument::MarkModified()
{
    if (m_state == NoFile)
        m_state = NoFileModified;
    else if (m_state == Saved)
        m_state = SavedModified;
}

void TKVDocument::SetFile(const QString &path)
{
    m_fileName = path;
    m_stamp = TKVFileStamp::Of(path);
    m_state = Saved;
}

void TKVDocument::Clear()
{
    // The old stamp may stay: with an empty name Save goes to SaveAs, which takes a new one.
    m_fileName.clear();
    m_state = NoFile;
}

QString TKVDocument::ProductTitle()
{
    return QCoreApplication::translate("TKVDocument", "Kivo 1");
}

QString TKVDocument::Caption() const
{
    if (m_fileName.isEmpty())
        return ProductTitle();
    // Either separator may end the folder part. For "C:\mats\a.kv1" cut is 7 and the name starts
    // at 8; without a separator cut is -1 and the whole text is kept.
    const qsizetype cut = std::max(m_fileName.lastIndexOf(QLatin1Char('/')),
                                   m_fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = m_fileName.mid(cut + 1);
    if (m_state == SavedModified)
        return ProductTitle() + QStringLiteral(" - *") + name;
    return ProductTitle() + QStringLiteral(" - ") + name;
}

bool TKVDocument::Save(const TKVSaveHooks &hooks)
{
    if (m_fileName.isEmpty())
        return SaveAs(hooks);
    if (hooks.AskChangedOnDisk && TKVFileStamp::Of(m_fileName) != m_stamp) {
        switch (hooks.AskChangedOnDisk(m_fileName)) {
        case TKVOnDiskAnswer::Overwrite:
            break;
        case TKVOnDiskAnswer::SaveAs:
            return SaveAs(hooks);
        case TKVOnDiskAnswer::Cancel:
            return false;
        }
    }
    hooks.Write(m_fileName);
    // Taken after the write, or our own save would look like another program's change next time.
    // If Write throws, stamp and state keep their old values.
    m_stamp = TKVFileStamp::Of(m_fileName);
    m_state = Saved;
    return true;
}

bool TKVDocument::SaveAs(const TKVSaveHooks &hooks)
{
    const QString chosen = hooks.ChooseSaveName ? hooks.ChooseSaveName() : QString();
    if (chosen.isEmpty())
        return false;
    const QString path = ProgramFileSaveName(chosen);
    hooks.Write(path);
    SetFile(path);
    return true;
}

QString TKVDocument::SaveChangesQuestion(const QString &fileName)
{
    // Work never saved still has a name to ask about.
    const QString name = fileName.isEmpty()
                             ? QCoreApplication::translate("TKVDocument", "Untitled")
                             : fileName;
    return QCoreApplication::translate("TKVDocument",
                                       "%1 has changed.\rDo you want to save the changes?")
        .arg(name);
}

bool TKVDocument::ConfirmDiscard(TKVQuestioner &questioner, const TKVSaveHooks &hooks)
{
    if (!HasUnsavedChanges())
        return true;
    switch (questioner.AskYesNoCancel(SaveChangesQuestion(m_fileName))) {
    case TKVAnswer::Yes:
        // A cancelled save dialog keeps the work, as Cancel would.
        return Save(hooks);
    case TKVAnswer::No:
        return true;
    case TKVAnswer::Cancel:
        break;
    }
    return false;
}
