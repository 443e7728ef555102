/*
 * Holds the open mat set with its current mat and activity, the file it belongs to and its undo
 * history. An editing method changes the mats, emits the signal that refreshes the views and then
 * calls markModified(), which compares the serialised set with the last recorded one and pushes an
 * undo step if they differ. Undo and redo come back through restore(), which rebuilds the set from
 * such a snapshot. Before a mat is destroyed, currentMatChanged(-1) is emitted so that views drop
 * their pointers to it. The modified flag is derived from the undo stack and m_unsavedBase, and
 * the file methods reset both after a successful read or write.
 */
#include "editordocument.h"

#include "editorquestions.h"
#include "kvfile.h"
#include "kvutils.h"
#include "matset.h"
#include "objectplacing.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVector3D>

namespace {
// The texts of this file, under the context translators find them in.
struct Text
{
    // Translations are looked up under this class name; with another one the texts would fall back
    // to the source language.
    Q_DECLARE_TR_FUNCTIONS(TKVEditFrm)
};

// An index of -1 stands for "no mat" throughout and fails here, as does any index past the end.
bool validIndex(const TMatSet &mats, int index)
{
    return index >= 0 && index < int(mats.size());
}

TVector4f vector4(const QVector3D &v, float w)
{
    return TVector4f(v.x(), v.y(), v.z(), w);
}
} // namespace

TKVEditorDocument::TKVEditorDocument(const TKVEditorMode &mode, const TKVStartupFolders &folders, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_folders(folders)
    , m_currentFile(mode.EditedFile)
{
    // QUndoStack accepts a limit only while it is empty, so this comes before any step can be
    // pushed.
    m_undo.setUndoLimit(UndoLimit);
    connect(&m_undo, &QUndoStack::cleanChanged, this, &TKVEditorDocument::updateModified);
    connect(&m_undo, &QUndoStack::indexChanged, this, &TKVEditorDocument::updateModified);
}

TKVEditorDocument::~TKVEditorDocument()
{
    // The stack empties itself as it goes; that is no change of the set and
    // must reach neither the document nor the window (the recovery copy
    // would be thrown away).
    m_undo.blockSignals(true);
}

QString TKVEditorDocument::ProductTitle()
{
    return Text::tr("Kivo mat editor");
}

QString TKVEditorDocument::NotValidFileMessage()
{
    return Text::tr("Not a valid Kivo mat file");
}

QString TKVEditorDocument::SaveChangesQuestion()
{
    return Text::tr("The current file has changes. Do you want to save the changes?");
}

QString TKVEditorDocument::CloseProgramQuestion()
{
    return Text::tr("Close program");
}

// The set keeps ownership. The pointer survives reordering, since the set holds pointers to the
// mats, but not the mat's deletion or the loading of another file.
TKVMat *TKVEditorDocument::mat(int index) const
{
    return validIndex(m_mats, index) ? m_mats[size_t(index)].get() : nullptr;
}

QStringList TKVEditorDocument::matNames() const
{
    QStringList names;
    for (const auto &m : m_mats)
        names << m->Name;
    return names;
}

void TKVEditorDocument::setCurrentFile(const QString &path)
{
    if (path == m_currentFile)
        return;
    m_currentFile = path;
    emit fileNameChanged(path);
}

void TKVEditorDocument::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// There are two reasons to count as modified: the history is away from its saved point, or the
// starting point itself was never saved, as with recovered work. In the second case undoing every
// step still leaves the document modified.
void TKVEditorDocument::updateModified()
{
    setModified(m_unsavedBase || !m_undo.isClean());
}

// Makes the present set the base for later comparisons. Call it after the mats have been replaced;
// otherwise the next markModified() would compare against the old set and record the whole load as
// an edit.
void TKVEditorDocument::resetHistory(bool unsaved)
{
    m_undo.clear();
    m_stepMats = TKVEditorSnapshot::MatsOf(m_mats);
    m_shownMat = m_current;
    m_shownActivity = currentMat() ? currentMat()->ActivityIndex : -1;
    m_unsavedBase = unsaved;
    updateModified();
}

// Call this after the change is complete. `edit` is the text the undo menu shows. If the
// serialised mats equal the last recorded ones, no step is pushed and no workChanged() is sent, so
// setting a value to what it already was costs nothing.
void TKVEditorDocument::markModified(const QString &edit)
{
    // Signals sent by restore() can lead back here; recording then would push a new step in the
    // middle of an undo.
    if (m_restoring)
        return;
    TKVEditorSnapshot after{TKVEditorSnapshot::MatsOf(m_mats, m_stepMats), m_current,
                            currentMat() ? currentMat()->ActivityIndex : -1};
    const bool changed = after.Mats != m_stepMats;
    if (changed) {
        // The position before the edit comes from m_shownMat and m_shownActivity, because the
        // current indexes may already have moved on to the new mat or activity.
        TKVEditorSnapshot before{m_stepMats, m_shownMat, m_shownActivity};
        // QUndoStack::push() runs the command's redo() before it returns, so the recorded state is
        // brought up to date first.
        m_stepMats = after.Mats;
        m_undo.push(new TKVEditorEditCommand(*this, edit, std::move(before), after));
    }
    m_shownMat = after.CurrentMat;
    m_shownActivity = after.CurrentActivity;
    if (changed)
        emit workChanged();
}

QString TKVEditorDocument::UndoText() const
{
    return m_undo.canUndo() ? Text::tr("Undo %1").arg(m_undo.undoText()) : Text::tr("Undo");
}

QString TKVEditorDocument::RedoText() const
{
    return m_undo.canRedo() ? Text::tr("Redo %1").arg(m_undo.redoText()) : Text::tr("Redo");
}

// Replaces the set with the snapshot's. With mats A, X, C now and A, B, C in the snapshot, A and C
// are moved over as the same objects, B is read back from its bytes, and X is destroyed when
// m_mats is assigned.
void TKVEditorDocument::restore(const TKVEditorSnapshot &snapshot)
{
    m_restoring = true;
    // Mats the step left alone are kept as they are; only the others are read back.
    QList<QByteArray> now = TKVEditorSnapshot::MatsOf(m_mats, m_stepMats);
    // Marks mats already reused, so two mats with identical bytes are matched one to one and none
    // is moved out twice.
    std::vector<bool> taken(m_mats.size(), false);
    TMatSet mats;
    for (const QByteArray &bytes : snapshot.Mats) {
        qsizetype kept = -1;
        for (qsizetype i = 0; i < now.size() && kept < 0; ++i)
            if (!taken[size_t(i)] && now[i] == bytes)
                kept = i;
        if (kept >= 0) {
            taken[size_t(kept)] = true;
            mats.push_back(std::move(m_mats[size_t(kept)]));
        } else {
            mats.push_back(TKVEditorSnapshot::MatFrom(bytes));
        }
    }
    // Whatever shows the mat on show lets go of it before it goes.
    m_current = -1;
    // Slots run here must not fetch mats by index: the entries being kept have already been moved
    // out of m_mats and are null there.
    emit currentMatChanged(-1);
    m_mats = std::move(mats);
    // The next edit is compared with the restored state, not with the one that was undone.
    m_stepMats = snapshot.Mats;
    emit matsChanged();
    // The mat has to come first, because setCurrentMat() resets the mat's activity to -1 and would
    // wipe out an activity chosen before it.
    setCurrentMat(snapshot.CurrentMat);
    setCurrentActivity(snapshot.CurrentActivity);
    emit soundsChanged();
    m_restoring = false;
    // markModified() was silenced during the restore, so the change of the work is announced here.
    emit workChanged();
}

QString TKVEditorDocument::ObjectEditText(TObjectEdit edit, const QString &object)
{
    switch (edit) {
    case TObjectEdit::Place:
        return Text::tr("Place %1").arg(object);
    case TObjectEdit::Move:
        return Text::tr("Move %1").arg(object);
    case TObjectEdit::Rotate:
        return Text::tr("Turn %1").arg(object);
    case TObjectEdit::Flip:
        return Text::tr("Flip %1").arg(object);
    case TObjectEdit::Delete:
        return Text::tr("Delete %1").arg(object);
    }
    return object;
}

// For a file lessons.kvm the result is "Kivo mat editor - lessons.kvm", and "Kivo mat editor -
// *lessons.kvm" while there are unsaved changes.
QString TKVEditorDocument::Caption() const
{
    return ProductTitle() + (m_modified ? QStringLiteral(" - *") : QStringLiteral(" - "))
           + QDir::toNativeSeparators(m_currentFile);
}

// ---------------------------------------------------------------- the mat on show

TActivity *TKVEditorDocument::currentActivity() const
{
    const TKVMat *m = currentMat();
    return m ? m->CurrentActivity() : nullptr;
}

// An invalid index means no mat. The chosen mat starts without an activity, and the signal goes
// out even when the index is unchanged, so calling this again also drops the current activity.
void TKVEditorDocument::setCurrentMat(int index)
{
    m_current = validIndex(m_mats, index) ? index : -1;
    if (TKVMat *m = currentMat())
        m->ActivityIndex = -1;
    // Outside an edit this is plain navigation, so the shown position follows at once. While
    // m_editDepth is above zero the old position stays, and markModified() can store it as the
    // place undo returns to.
    if (m_editDepth == 0) {
        m_shownMat = m_current;
        m_shownActivity = -1;
    }
    emit currentMatChanged(m_current);
}

// An index out of range selects no activity. Unlike setCurrentMat(), this stays silent when
// nothing changes.
void TKVEditorDocument::setCurrentActivity(int index)
{
    TKVMat *m = currentMat();
    if (!m)
        return;
    const int to = index >= 0 && index < m->ActivityCount() ? index : -1;
    if (to == m->ActivityIndex)
        return;
    m->ActivityIndex = to;
    if (m_editDepth == 0)
        m_shownActivity = to;
    emit currentActivityChanged();
}

// ---------------------------------------------------------------- files

void TKVEditorDocument::replaceMats(TMatSet mats)
{
    // Whatever shows the mat on show lets go of it before it goes.
    m_current = -1;
    emit currentMatChanged(-1);
    m_mats = std::move(mats);
    emit matsChanged();
}

// Throws when the file cannot be read. On success no mat is current and the undo history is empty;
// choosing a mat is left to the caller.
void TKVEditorDocument::Open(const QString &path)
{
    // The whole file is read before the set is touched, so a file that fails
    // part-way leaves the work that was open as it was.
    TMatSetFile file = ReadMatSet(path, NotValidFileMessage());
    replaceMats(std::move(file.Mats));
    setCurrentFile(path);
    m_stamp = TKVFileStamp::Of(path);
    m_unreadable = false;
    resetHistory(false);
}

// A missing file is no error: the editor starts with an empty set under that name. The stamp is
// taken even then, so Save() can notice a file that turns up there later.
void TKVEditorDocument::OpenStartFile()
{
    const QString path = m_currentFile;
    m_stamp = TKVFileStamp::Of(path);
    if (!QFileInfo(path).isFile())
        return;
    try {
        Open(path);
    } catch (const std::exception &e) {
        // Makes Save() ask, and keep a backup, before the empty set replaces a file that could not
        // be read.
        m_unreadable = true;
        throw EKivoError(FileOpenErrorText(path, FileErrorDetail(e)));
    }
}

// Reads the mats from the recovery copy but gives the document the original file's name and stamp,
// so saving goes to the original.
void TKVEditorDocument::OpenRecoveredWork(const QString &dataFile, const QString &originalFile)
{
    TMatSetFile file = ReadMatSet(dataFile, NotValidFileMessage());
    replaceMats(std::move(file.Mats));
    setCurrentFile(originalFile);
    m_stamp = TKVFileStamp::Of(originalFile);
    // The history is empty and yet the work is unsaved; the flag keeps the document modified until
    // a save succeeds.
    resetHistory(true);
    emit workChanged();
}

// Changes no state of the document, so callers update the stamp and the clean mark after it
// returns and a failed write leaves them as they were.
void TKVEditorDocument::writeSet(const QString &path) const
{
    try {
        SaveMatSet(path, m_mats);
    } catch (const std::exception &e) {
        // The file and the system's reason ("No space left on device").
        throw EWriteError(FileSaveErrorText(path, FileErrorDetail(e)));
    }
}

// Saves without asking anything; the overload with `questions` makes the checks first. Does
// nothing when there is no file name.
void TKVEditorDocument::Save()
{
    if (m_currentFile.isEmpty())
        return;
    writeSet(m_currentFile);
    m_stamp = TKVFileStamp::Of(m_currentFile);
    m_unreadable = false;
    m_unsavedBase = false;
    m_undo.setClean();
    // Needed for recovered work: its stack is already clean, so setClean() emits no signal, and
    // the cleared m_unsavedBase would go unnoticed.
    updateModified();
}

// Returns true when the set was saved or there is no file name to save under, and false when the
// user backed out. Write errors are thrown as EWriteError.
bool TKVEditorDocument::Save(TKVEditorQuestions &questions)
{
    if (m_currentFile.isEmpty())
        return true;
    const QString shown = QDir::toNativeSeparators(m_currentFile);
    if (m_unreadable && QFileInfo::exists(m_currentFile)) {
        // The editor went on with an empty set; the file may still be the
        // teacher's only copy of their lessons.
        if (!questions.confirmYesNo(Text::tr("%1 could not be read when the editor started. "
                                             "Replace it with the mats shown here?")
                                        .arg(shown)))
            return false;
        // The unreadable file is copied aside before Save() replaces it; if the copy fails, the
        // exception leaves it untouched.
        const QString backup = BackupName(m_currentFile);
        QFile old(m_currentFile);
        if (!old.copy(backup))
            throw EWriteError(FileSaveErrorText(backup, old.errorString()));
    } else if (TKVFileStamp::Of(m_currentFile) != m_stamp) {
        switch (questions.askChangedOnDisk(ChangedOnDiskQuestion(m_currentFile))) {
        case TKVOnDiskAnswer::Overwrite:
            break;
        case TKVOnDiskAnswer::SaveAs: {
            const QString path = questions.chooseMatSetToSave();
            if (path.isEmpty())
                return false;
            SaveAs(path);
            return true;
        }
        case TKVOnDiskAnswer::Cancel:
            return false;
        }
    }
    Save();
    return true;
}

// QFile::copy() does not overwrite, so a free name is needed. For mats.kvm the names tried are
// mats.kvm.bak, mats (2).kvm.bak, mats (3).kvm.bak and so on.
QString TKVEditorDocument::BackupName(const QString &path)
{
    const QFileInfo info(path);
    QString name = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" (%1).").arg(n)
               + info.suffix() + QStringLiteral(".bak");
    return name;
}

// Returns the path really written. A suffix other than kvm, in any case, is replaced: "week" and
// "week.txt" both become "week.kvm", while "week.KVM" stays. m_currentFile is not changed here,
// but the work counts as saved.
QString TKVEditorDocument::SaveAs(const QString &path)
{
    QFileInfo info(path);
    const QString written = info.suffix().compare(QStringLiteral("kvm"), Qt::CaseInsensitive) == 0
                                ? path
                                : info.path() + QLatin1Char('/') + info.completeBaseName()
                                      + QStringLiteral(".kvm");
    writeSet(written);
    // The stamp describes m_currentFile, so writing to another file must not refresh it.
    if (QFileInfo(written) == QFileInfo(m_currentFile))
        m_stamp = TKVFileStamp::Of(written);
    m_unsavedBase = false;
    m_undo.setClean();
    updateModified();
    return written;
}

TMatSet TKVEditorDocument::ReadImportList(const QString &path) const
{
    return ReadMatSet(path, NotValidFileMessage()).Mats;
}

// Copies the source, which stays with the caller, and appends the copy. The current mat does not
// change.
TKVMat *TKVEditorDocument::Import(const TKVMat &source)
{
    auto copy = std::make_unique<TKVMat>();
    copy->Assign(source);
    m_mats.push_back(std::move(copy));
    emit matsChanged();
    markModified(Text::tr("Import mat %1").arg(source.Name));
    return m_mats.back().get();
}

// True means the program may close. Without changes a plain yes or no question is still asked.
// With changes, both a declined and a failed save return false, so the work stays open.
bool TKVEditorDocument::ConfirmClose(TKVEditorQuestions &questions)
{
    if (!m_modified)
        return questions.confirmYesNo(CloseProgramQuestion());
    switch (questions.askYesNoCancel(SaveChangesQuestion())) {
    case TKVAnswer::Yes:
        try {
            return Save(questions);
        } catch (const EKivoError &e) {
            questions.error(e.message());
            return false;
        }
    case TKVAnswer::No:
        return true;
    case TKVAnswer::Cancel:
        break;
    }
    return false;
}

// ---------------------------------------------------------------- mats

std::unique_ptr<TKVMat> TKVEditorDocument::MakeNewMat(const QString &name,
                                                      int cols,
                                                      int rows,
                                                      const QString &chosenPicture,
                                                      const TViewRect &viewRect,
                                                      int screenHeight) const
{
    // Only builds the mat; it joins the set when AddNewMat() takes it. A mat of 6 columns and 5
    // rows gets its home at x -3.5, z 0, half a square left of the centre.
    auto mat = std::make_unique<TKVMat>();
    mat->ViewRect = viewRect;
    mat->ShowAxes = true;
    mat->Name = name;
    mat->Location = m_mode.NewMatLocation;
    mat->ID = NextMatID();
    mat->Cols = cols;
    mat->Rows = rows;
    // An even side has no middle square: the robot starts on the one just
    // left of (or below) the centre.
    if (cols % 2 == 0 || rows % 2 == 0)
        mat->HomePos = TVector4f(cols % 2 == 0 ? -3.5f : 0.0f, 0.0f, rows % 2 == 0 ? 3.5f : 0.0f, 1.0f);
    // The cameras move back in proportion to the longer side, and nearer on screens taller than
    // the reference height. A 10 by 5 mat at the reference height has c = 10 and k = 1, so the
    // plan camera stands at height 175 and the perspective one at 150. A screen height of zero or
    // less counts as the reference and avoids a division by zero.
    const float c = float(std::max(cols, rows));
    const float k = float(ScreenHeightRef) / float(screenHeight > 0 ? screenHeight : ScreenHeightRef);
    mat->TopCamera = TVector4f(0.0f, 17.5f * c * k, 0.6f * c * k, 1.0f);
    mat->PerspCamera = TVector4f(0.0f, 15.0f * c * k, 16.7f * c * k, 1.0f);
    if (m_mode.NumbersNewPictures()) {
        const QString folder = ResolveFolderNoCase(m_folders.SharedDataFolder, QStringLiteral("mats"));
        mat->PictureFile = NextNumberedPng(folder, QStringLiteral("staffmat"));
    } else {
        // AddNewMat() writes PNG whatever was chosen, so farm.jpg is stored as farm.png.
        const QString bare = BareFileName(chosenPicture);
        mat->PictureFile = QFileInfo(bare).completeBaseName() + QStringLiteral(".png");
    }
    return mat;
}

// Takes over the mat and writes its picture before touching the set, so a failed write throws and
// leaves the set as it was. Undoing the step removes the mat but not the picture file, since
// restore() deals with mats alone.
TKVMat *TKVEditorDocument::AddNewMat(std::unique_ptr<TKVMat> mat, const QImage &picture)
{
    const EditScope scope(*this);
    const QString path = mat->PicturePath(m_folders);
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile puts the new file in place at commit(), so an existing picture survives if
    // encoding or writing fails.
    QSaveFile file(path);
    if (picture.isNull() || !file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        throw EWriteError(Text::tr("The mat picture could not be saved: %1").arg(QDir::toNativeSeparators(path)));
    m_mats.push_back(std::move(mat));
    emit matsChanged();
    setCurrentMat(matCount() - 1);
    markModified(Text::tr("Add mat %1").arg(m_mats.back()->Name));
    return m_mats.back().get();
}

// Writes no picture: `pictureFile` is stored as given. The mat is marked as shipped, so
// CanDeleteMat() refuses it from then on, though undo can still take it away.
TKVMat *TKVEditorDocument::AddMakersMat(const QString &name, const QString &pictureFile, int cols, int rows)
{
    const EditScope scope(*this);
    auto mat = std::make_unique<TKVMat>();
    mat->ID = ::NextMatID(m_mats, 0);
    mat->Cols = cols;
    mat->Rows = rows;
    mat->Name = name;
    mat->PictureFile = pictureFile;
    mat->Location = LocationShipped;
    m_mats.push_back(std::move(mat));
    emit matsChanged();
    setCurrentMat(matCount() - 1);
    markModified(Text::tr("Add mat %1").arg(name));
    return m_mats.back().get();
}

bool TKVEditorDocument::CanDeleteMat(int index) const
{
    const TKVMat *m = mat(index);
    return m && m->Location != LocationShipped;
}

// Returns the index to select next, or `index` itself when the mat may not be deleted. Deleting 2
// selects 1, deleting 0 selects the mat that moved up to 0, and deleting the last one left gives
// -1.
int TKVEditorDocument::DeleteMat(int index)
{
    const EditScope scope(*this);
    if (!CanDeleteMat(index))
        return index;
    // The board lets go of the mat's objects before the mat goes.
    m_current = -1;
    emit currentMatChanged(-1);
    // Copied because the mat, and its name with it, is gone by the time the undo text is made.
    const QString name = m_mats[size_t(index)]->Name;
    m_mats.erase(m_mats.begin() + index);
    emit matsChanged();
    setCurrentMat(m_mats.empty() ? -1 : std::max(0, index - 1));
    markModified(Text::tr("Delete mat %1").arg(name));
    return m_current;
}

// Swaps the mat with its neighbour and makes it current, without an activity. `delta` must be 1 or
// -1; anything else, or a move past either end, changes nothing and returns -1.
int TKVEditorDocument::MoveMat(int index, int delta)
{
    const EditScope scope(*this);
    const int to = index + delta;
    if (!validIndex(m_mats, index) || !validIndex(m_mats, to) || (delta != 1 && delta != -1))
        return -1;
    std::swap(m_mats[size_t(index)], m_mats[size_t(to)]);
    emit matsChanged();
    setCurrentMat(to);
    markModified(Text::tr("Move mat %1").arg(m_mats[size_t(to)]->Name));
    return to;
}

// Takes a decimal whole number with spaces around it allowed: " 12 " is accepted, "12a" and an
// empty answer are refused. IDs 13 and 14 have a meaning of their own in CommandStates(), where
// they lock the mat's home.
bool TKVEditorDocument::SetMatID(int index, const QString &answer)
{
    TKVMat *m = mat(index);
    bool ok = false;
    const qint32 id = answer.trimmed().toInt(&ok);
    if (!m || answer.isEmpty() || !ok)
        return false;
    m->ID = id;
    markModified(Text::tr("Change the ID of mat %1").arg(m->Name));
    return true;
}

bool TKVEditorDocument::RenameMat(int index, const QString &name)
{
    TKVMat *m = mat(index);
    if (!m || name.isEmpty())
        return false;
    // The undo text names the mat as it was called before the change.
    const QString old = m->Name;
    m->Name = name;
    emit matsChanged();
    markModified(Text::tr("Rename mat %1").arg(old));
    return true;
}

bool TKVEditorDocument::HasPicture(const TKVMat &mat) const
{
    return !mat.PictureFile.isEmpty() && QFileInfo(mat.PicturePath(m_folders)).isFile();
}

// To be called after the new home has been written into the mat or activity; this only announces
// and records it.
void TKVEditorDocument::HomeChanged()
{
    if (!currentMat())
        return;
    emit homeChanged();
    markModified(Text::tr("Move home square"));
}

// ---------------------------------------------------------------- activities

QStringList TKVEditorDocument::ActivityEntries(const TKVMat &mat)
{
    // Entry 0 is "none", so entry n stands for activity index n - 1. DeleteCurrentActivity() and
    // CommandStates() count the same way.
    QStringList entries{Text::tr("none")};
    for (int i = 1; i <= mat.ActivityCount(); ++i)
        entries << Text::tr("Activity %1").arg(i);
    return entries;
}

QStringList TKVEditorDocument::TargetLines(const TActivity &activity)
{
    QStringList lines;
    for (const auto &sq : activity.Squares) {
        // Columns past "Z" cannot occur on a mat of at most ten columns; a
        // damaged value still gives a printable line.
        const QChar column = sq->Col >= 0 && sq->Col < 26 ? QChar(u'A' + sq->Col) : QChar(u'?');
        // Column and row count from 0, so Col 2 and Row 4 give "C5".
        const QString square = column + QString::number(sq->Row + 1);
        lines << TargetLine(sq->Task, square, activity.Kind == KindSum ? std::optional<qint32>(sq->Value)
                                                                      : std::nullopt);
    }
    return lines;
}

// Expects the new activity to be at the end of the mat's list already, and makes it the current
// one.
void TKVEditorDocument::ActivityAdded()
{
    TKVMat *m = currentMat();
    if (!m || m->ActivityCount() == 0)
        return;
    // Set directly, because setCurrentActivity() could also move m_shownActivity, and undo would
    // then no longer return to the activity that was shown before.
    m->ActivityIndex = m->ActivityCount() - 1;
    emit currentActivityChanged();
    markModified(Text::tr("New activity"));
}

void TKVEditorDocument::ActivityEdited()
{
    if (!currentActivity())
        return;
    emit currentActivityChanged();
    markModified(Text::tr("Edit activity %1").arg(currentMat()->ActivityIndex + 1));
}

// With a value the line reads "Visit square C5 (12)". An unknown task gives an empty string, which
// TargetLines() still adds, so line numbers keep matching the squares.
QString TKVEditorDocument::TargetLine(quint8 task, const QString &square, std::optional<qint32> value)
{
    // With a number-sum activity's value, so it is seen without opening the square.
    switch (task) {
    case TaskVisit:
        return value ? Text::tr("Visit square %1 (%2)").arg(square).arg(*value)
                     : Text::tr("Visit square %1").arg(square);
    case TaskAvoid:
        return value ? Text::tr("Avoid square %1 (%2)").arg(square).arg(*value)
                     : Text::tr("Avoid square %1").arg(square);
    case TaskPause:
        return value ? Text::tr("Pause on square %1 (%2)").arg(square).arg(*value)
                     : Text::tr("Pause on square %1").arg(square);
    default:
        return QString();
    }
}

// Returns a list entry, not an index: 0 for "none", otherwise the activity's index plus one.
int TKVEditorDocument::DeleteCurrentActivity()
{
    TKVMat *m = currentMat();
    if (!m)
        return 0;
    const int index = m->ActivityIndex;
    if (!m->CurrentActivity())
        return index + 1;
    // Whatever shows the activity's objects lets go of them before they go.
    m->ActivityIndex = -1;
    emit currentActivityChanged();
    // The index is put back so that DeleteActivity() finds the mat as it was. Whatever index it
    // leaves is then shown and returned.
    m->ActivityIndex = index;
    m->DeleteActivity(index);
    emit currentActivityChanged();
    markModified(Text::tr("Delete activity %1").arg(index + 1));
    return m->ActivityIndex + 1;
}

// Returns the activity's new index, or -1 when nothing moved. Moving index 0 by 1 returns 1 and is
// recorded as "Move activity 1", by its old number.
int TKVEditorDocument::MoveCurrentActivity(int delta)
{
    TKVMat *m = currentMat();
    if (!m)
        return -1;
    const int index = m->ActivityIndex;
    const int to = index + delta;
    if (index < 0 || index >= m->ActivityCount() || to < 0 || to >= m->ActivityCount()
        || (delta != 1 && delta != -1))
        return -1;
    std::swap(m->Activities[size_t(index)], m->Activities[size_t(to)]);
    m->ActivityIndex = to;
    emit currentActivityChanged();
    markModified(Text::tr("Move activity %1").arg(index + 1));
    return to;
}

// ---------------------------------------------------------------- sounds

QString TKVEditorDocument::TakeSoundFile(const QString &chosenPath) const
{
    const QString name = QFileInfo(chosenPath).fileName();
    // The folder and name are joined without a separator, so SoundFolder has to end with one.
    const QString target = m_mode.SoundFolder + name;
    if (QFileInfo(target).absoluteFilePath().compare(QFileInfo(chosenPath).absoluteFilePath(),
                                                     Qt::CaseInsensitive)
        == 0)
        return name;
    QDir().mkpath(m_mode.SoundFolder);
    // Copied beside the target first, so a failed copy leaves an older sound
    // of that name whole.
    const QString part = target + QStringLiteral(".part");
    // QFile::copy() refuses an existing target, so a part file left by an earlier attempt would
    // block the copy.
    QFile::remove(part);
    if (!QFile::copy(chosenPath, part))
        throw EWriteError(Text::tr("The sound file could not be copied: %1").arg(QDir::toNativeSeparators(chosenPath)));
    // QFile::rename() does not replace a file either; the older sound is removed once the new one
    // is completely copied.
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw EWriteError(Text::tr("The sound file could not be copied: %1").arg(QDir::toNativeSeparators(target)));
    }
    return name;
}

QString TKVEditorDocument::SoundPath(bool activity) const
{
    const TKVMat *m = currentMat();
    if (!m)
        return QString();
    if (activity) {
        const TActivity *a = m->CurrentActivity();
        return a ? a->SoundPath(m_folders) : QString();
    }
    return m->SoundPath(m_folders);
}

// An empty name removes the sound from the mat or activity; the sound file stays on disk. Returns
// false when the mat or activity asked for is not there.
bool TKVEditorDocument::SetSound(bool activity, const QString &name)
{
    TKVMat *m = currentMat();
    TActivity *a = currentActivity();
    if (!m || (activity && !a))
        return false;
    (activity ? a->SoundFile : m->SoundFile) = name;
    emit soundsChanged();
    markModified(name.isEmpty() ? Text::tr("Remove sound") : Text::tr("Give sound %1").arg(name));
    return true;
}

// ---------------------------------------------------------------- the 3D view's settings

void TKVEditorDocument::SetShowGrid(bool on)
{
    if (TKVMat *m = currentMat()) {
        m->ShowGrid = on;
        markModified(on ? Text::tr("Show grid") : Text::tr("Hide grid"));
    }
}

void TKVEditorDocument::SetGridColour(const QColor &colour)
{
    if (TKVMat *m = currentMat()) {
        // The channels run from 0 to 1, so 255 becomes 1.0, and the grid is stored opaque whatever
        // alpha the colour had.
        m->GridColor = TVector4f(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1.0f);
        markModified(Text::tr("Change grid colour"));
    }
}

// The setting goes to the current activity if there is one and to the mat otherwise. AxesShown()
// must make the same choice, or the tick box would show another setting than the one it changes.
void TKVEditorDocument::SetShowAxes(bool on)
{
    TKVMat *m = currentMat();
    if (!m)
        return;
    if (TActivity *a = m->CurrentActivity())
        a->ShowAxes = on;
    else
        m->ShowAxes = on;
    markModified(on ? Text::tr("Show axes") : Text::tr("Hide axes"));
}

bool TKVEditorDocument::AxesShown() const
{
    const TKVMat *m = currentMat();
    if (!m)
        return false;
    const TActivity *a = m->CurrentActivity();
    return a ? a->ShowAxes : m->ShowAxes;
}

void TKVEditorDocument::StoreView(bool perspective,
                                  const QVector3D &camera,
                                  const QVector3D &base,
                                  const TViewRect &viewRect)
{
    TKVMat *m = currentMat();
    if (!m)
        return;
    // The fourth component is kept, since a QVector3D carries none. Both views share one ViewRect,
    // so storing either replaces it for both.
    if (perspective) {
        m->PerspCamera = vector4(camera, m->PerspCamera.W);
        m->PerspBase = vector4(base, m->PerspBase.W);
    } else {
        m->TopCamera = vector4(camera, m->TopCamera.W);
        m->TopBase = vector4(base, m->TopBase.W);
    }
    m->ViewRect = viewRect;
    markModified(perspective ? Text::tr("Store perspective view") : Text::tr("Store plan view"));
}

// ---------------------------------------------------------------- what the child will not see

bool TKVEditorDocument::NamesSquares(const QString &instructions)
{
    // A column letter of the mats' A to J and a row of 1 to 10, standing alone.
    static const QRegularExpression square(QStringLiteral("\\b[A-Ja-j](10|[1-9])\\b"));
    // The word boundaries keep out longer words and numbers: "go to B10" and "b2" match, "B11" and
    // "AB3" do not.
    return square.match(instructions).hasMatch();
}

// True when the mat itself has objects and at least one activity, but none of its activities has
// objects of its own.
bool TKVEditorDocument::ObjectsOnlyWithoutActivity(const TKVMat &mat)
{
    if (mat.ObjectCount() == 0 || mat.ActivityCount() == 0)
        return false;
    for (int i = 0; i < mat.ActivityCount(); ++i)
        if (mat.GetActivity(i)->ObjectCount() > 0)
            return false;
    return true;
}

QString TKVEditorDocument::AxesOffMessage()
{
    return Text::tr("The instructions name squares, but the square names are not shown: tick \"Show axes\" "
                    "so the child can find them.");
}

// The first warning needs a current activity; the second looks at the whole mat, whichever
// activity is chosen. An empty list means there is nothing to tell.
QStringList TKVEditorDocument::Surprises() const
{
    QStringList said;
    const TKVMat *m = currentMat();
    if (!m)
        return said;
    const TActivity *a = m->CurrentActivity();
    if (a && !a->ShowAxes && NamesSquares(a->Instructions))
        said << AxesOffMessage();
    if (ObjectsOnlyWithoutActivity(*m))
        said << Text::tr("The objects on this mat show only while no activity is chosen: "
                         "the child will not see them during the activities.");
    return said;
}

// ---------------------------------------------------------------- command states

TKVEditorCommandStates TKVEditorDocument::CommandStates(int matIndex, int entry, int entryCount) const
{
    // `entry` and `entryCount` include "none". With three activities entryCount is 4: entry 1
    // cannot move up, and entry 3 cannot move down because 3 < 3 fails.
    TKVEditorCommandStates s;
    const bool matSelected = !m_mats.empty() && validIndex(m_mats, matIndex);
    s.MatSelected = matSelected;
    // The two mats whose home is part of their activities keep it fixed.
    const TKVMat *m = mat(matIndex);
    // matSelected is tested first, which guarantees that `m` is not null when its ID is read.
    s.MatHome = matSelected && entry <= 0 && m->ID != 13 && m->ID != 14;
    s.MoveMatUp = matSelected && matIndex > 0;
    s.MoveMatDown = matSelected && matIndex < int(m_mats.size()) - 1;
    s.SaveButton = m_modified;
    s.ActivitySelected = entry > 0;
    s.MoveActivityUp = matSelected && entry > 1;
    s.MoveActivityDown = matSelected && entry > 0 && entry < entryCount - 1;
    return s;
}

// Turns the document's own position into list terms: activity index -1 becomes entry 0, while no
// mat at all gives entry -1 of 0.
TKVEditorCommandStates TKVEditorDocument::CommandStates() const
{
    const TKVMat *m = currentMat();
    return CommandStates(m_current, m ? m->ActivityIndex + 1 : -1, m ? m->ActivityCount() + 1 : 0);
}
