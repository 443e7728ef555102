#include "kivosession.h"

#include "programfile.h"
#include "activity.h"
#include "kvstream.h"
#include "matset.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

// The installed mats, read afresh; a file that cannot be read adds nothing.
TMatSet readInstalledMats(const QStringList &files)
{
    TMatSet installed;
    for (const QString &file : files) {
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        try {
            TMatSet read = ReadMatSet(file, NotValidFileMessage()).Mats;
            for (auto &mat : read)
                if (!FindMatByID(installed, mat->ID))
                    installed.push_back(std::move(mat));
        } catch (const EKivoError &) {
        }
    }
    return installed;
}

// What the teacher made of a mat, without what a child did with it: no
// programs, no done marks, no current activity and no placed objects.
QByteArray teachersMat(const TKVMat &mat)
{
    TKVMat copy;
    copy.Assign(mat);
    copy.ClearAllCommands();
    copy.ClearObjects();
    for (int i = 0; i < copy.ActivityCount(); ++i)
        copy.GetActivity(i)->Objects.clear();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TKVWriter writer(&buffer);
    copy.SaveToStream(writer, false);
    return buffer.data();
}

} // namespace

TKivoSession::TKivoSession(QObject *parent)
    : QObject(parent)
{
    connect(&m_undo, &TProgramUndo::stepped, this, &TKivoSession::followUndo);
}

TKivoSession::~TKivoSession() = default;

TKVMat *TKivoSession::currentMat() const
{
    // Looked up by ID on each call, so the session itself holds no pointer to the current mat that
    // could go stale.
    return FindMatByID(m_mats, m_currentID);
}

bool TKivoSession::changeDocument(const std::function<bool(TKVDocument &document)> &change)
{
    // Both values are taken before the change runs, so a change that leaves them equal emits
    // nothing. If the change throws, no signal is sent.
    const bool modifiedBefore = m_document.HasUnsavedChanges();
    const QString fileBefore = m_document.FileName();
    const bool result = change(m_document);
    if (m_document.FileName() != fileBefore)
        emit fileNameChanged(m_document.FileName());
    if (m_document.HasUnsavedChanges() != modifiedBefore)
        emit modifiedChanged(m_document.HasUnsavedChanges());
    return result;
}

void TKivoSession::appendMats(TMatSet mats, bool listed)
{
    for (auto &mat : mats) {
        if (listed)
            m_userMats.push_back(mat.get());
        m_mats.push_back(std::move(mat));
    }
    // The moves above empty the pointers but not the container, so empty() still tells whether
    // mats were passed in.
    if (listed && !mats.empty())
        emit userMatsChanged();
}

TKVMat *TKivoSession::addUserMat(std::unique_ptr<TKVMat> mat)
{
    // Taken before the move, which leaves the unique_ptr empty but the mat at the same address.
    TKVMat *added = mat.get();
    m_mats.push_back(std::move(mat));
    m_userMats.push_back(added);
    emit userMatsChanged();
    return added;
}

bool TKivoSession::setCurrentMat(qint32 id)
{
    if (id == m_currentID)
        return true;
    TKVMat *mat = id < 0 ? nullptr : FindMatByID(m_mats, id);
    if (id >= 0 && !mat)
        return false;
    m_currentID = mat ? id : -1;
    emit currentMatChanged(mat);
    // After the board laid the mat out (its shuffle may choose the activity).
    m_undo.setMat(currentMat());
    return true;
}

QStringList TKivoSession::openProgramFile(const QString &path, const QStringList &extraMatFiles)
{
    // Read whole first: a refused file must leave the work as it was.
    TKVProgram program = ReadProgramFile(path);
    setCurrentMat(-1);
    qint32 id = -1;
    TKVColorScheme shell;
    const bool shellApplied = program.ApplyTo(m_mats, id, shell);
    m_userMats.clear();
    for (const auto &mat : m_mats) {
        if (mat->Location == LocationShared || mat->Location == LocationUser
            || mat->Location == LocationExtra)
            m_userMats.push_back(mat.get());
    }
    const TKVExtraMatsMerge merge = MergeExtraMatFiles(m_mats, extraMatFiles);
    m_userMats.insert(m_userMats.end(), merge.Appended.begin(), merge.Appended.end());
    // The file keeps its own copy of a mat; the user is told when the teacher
    // has changed the installed one since.
    m_earlierVersions.clear();
    const TMatSet installed = readInstalledMats(m_installedMatFiles);
    for (const auto &mat : m_mats) {
        const TKVMat *current = FindMatByID(installed, mat->ID);
        if (current && teachersMat(*current) != teachersMat(*mat))
            m_earlierVersions << mat->Name;
    }
    changeDocument([&](TKVDocument &document) {
        document.SetFile(path);
        return true;
    });
    emit userMatsChanged();
    // The robot wears the file's own shell, or its default colours when the
    // file has none: never the shell worn before the file was opened.
    m_shell.Assign(shellApplied ? shell : TKVColorScheme());
    m_defaultColours = !shellApplied;
    emit shellChanged();
    setCurrentMat(id);
    m_undo.reset(currentMat());
    return merge.Errors;
}

QStringList TKivoSession::openRecoveredWork(const QString &dataFile,
                                            const QString &originalFile,
                                            const QStringList &extraMatFiles)
{
    const QStringList errors = openProgramFile(dataFile, extraMatFiles);
    changeDocument([&](TKVDocument &document) {
        if (originalFile.isEmpty())
            document.Clear();
        else
            document.SetFile(originalFile);
        document.MarkModified();
        return true;
    });
    m_undo.noteOtherChange();
    return errors;
}

void TKivoSession::writeProgramFile(const QString &path) const
{
    // A null shell stands for the default colours, even though m_shell may still hold an earlier
    // choice.
    SaveProgramFile(path, m_mats, m_currentID, m_defaultColours ? nullptr : &m_shell);
}

void TKivoSession::startNewProgram()
{
    changeDocument([this](TKVDocument &document) {
        StartNewProgram(m_mats, document);
        return true;
    });
    // Installed mats start again as installed. Each is copied into the mat
    // already in the set, so everything that points at it stays valid.
    const TMatSet installed = readInstalledMats(m_installedMatFiles);
    for (const auto &mat : m_mats) {
        if (const TKVMat *fresh = FindMatByID(installed, mat->ID)) {
            mat->Assign(*fresh);
            mat->ClearAllCommands();
        }
    }
    m_earlierVersions.clear();
    m_undo.reset(currentMat());
}

qint32 TKivoSession::deleteUserMat(int row)
{
    if (row < 0 || row >= int(m_userMats.size()))
        return m_currentID;
    TKVMat *doomed = m_userMats[size_t(row)];
    // Nothing may point at the mat when it goes.
    setCurrentMat(-1);
    // The list entry goes before the set destroys the mat; doomed keeps the pointer for finding it
    // there.
    m_userMats.erase(m_userMats.begin() + row);
    std::erase_if(m_mats, [doomed](const std::unique_ptr<TKVMat> &m) { return m.get() == doomed; });
    emit userMatsChanged();
    qint32 next = -1;
    if (!m_userMats.empty())
        next = m_userMats[size_t(qMin(row, int(m_userMats.size()) - 1))]->ID;
    else if (!m_mats.empty())
        next = m_mats.front()->ID;
    setCurrentMat(next);
    markModified();
    return m_currentID;
}

bool TKivoSession::stepActivity(TActivityStep step)
{
    TKVMat *mat = currentMat();
    if (!mat)
        return false;
    const int n = mat->ActivityCount();
    int a = mat->ActivityIndex;
    switch (step) {
    case TActivityStep::Next:
        if (a < n - 1)
            ++a;
        break;
    case TActivityStep::Previous:
        if (a >= 0)
            --a;
        break;
    case TActivityStep::Reset:
        a = -1;
        break;
    }
    if (a == mat->ActivityIndex)
        return false;
    mat->ActivityIndex = a;
    emit activityChanged();
    // Another activity has a program and objects of its own.
    m_undo.setMat(mat);
    return true;
}

void TKivoSession::setShell(const TKVColorScheme &shell)
{
    m_shell.Assign(shell);
    m_defaultColours = false;
    emit shellChanged();
    markModified();
}

void TKivoSession::resetColours()
{
    if (m_defaultColours)
        return;
    // Only the flag changes; m_shell keeps its colours.
    m_defaultColours = true;
    emit shellChanged();
    markModified();
}

void TKivoSession::markModified()
{
    m_undo.noteOtherChange();
    changeDocument([](TKVDocument &document) {
        document.MarkModified();
        return true;
    });
    emit workChanged();
}

void TKivoSession::recordEdit(const QString &text)
{
    if (!m_undo.record(text))
        return;
    changeDocument([](TKVDocument &document) {
        document.MarkModified();
        return true;
    });
    emit workChanged();
}

void TKivoSession::followUndo(bool atSavedWork)
{
    // Undoing back to the saved work takes the modified mark away again.
    changeDocument([atSavedWork](TKVDocument &document) {
        if (!atSavedWork)
            document.MarkModified();
        else if (document.FileName().isEmpty())
            document.Clear();
        else
            document.SetFile(document.FileName());
        return true;
    });
    emit workChanged();
}

void TKivoSession::noteSaved()
{
    if (!m_document.HasUnsavedChanges())
        m_undo.markSaved();
}

bool TKivoSession::save(const TKVSaveHooks &hooks)
{
    const bool saved = changeDocument([&](TKVDocument &document) { return document.Save(hooks); });
    noteSaved();
    return saved;
}

bool TKivoSession::saveAs(const TKVSaveHooks &hooks)
{
    const bool saved = changeDocument([&](TKVDocument &document) { return document.SaveAs(hooks); });
    noteSaved();
    return saved;
}

bool TKivoSession::confirmDiscard(TKVQuestioner &questioner, const TKVSaveHooks &hooks)
{
    const bool agreed = changeDocument(
        [&](TKVDocument &document) { return document.ConfirmDiscard(questioner, hooks); });
    noteSaved();
    return agreed;
}
