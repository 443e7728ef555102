#pragma once

#include "editormode.h"
#include "editorundo.h"
#include "kvdocument.h"
#include "kvmat.h"
#include "startupfolders.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <optional>

class QColor;
class QVector3D;
class TKVEditorQuestions;
enum class TObjectEdit;

// Which of the editor's commands can be used, for one selection of the mats
// and activities lists.
struct TKVEditorCommandStates
{
    bool MatHome = false;
    bool MatSelected = false; // grid menu, view defaults, new activity, delete and rename mat
    bool MoveMatUp = false;
    bool MoveMatDown = false;
    bool SaveButton = false;
    bool ActivitySelected = false; // edit, delete, home and sound of the activity
    bool MoveActivityUp = false;
    bool MoveActivityDown = false;
};

// The mat set the editor works on, without any widget: its file, the
// modified mark, the mat on show with its current activity and every rule of
// the commands on them. The window's parts change the set only through these
// operations and follow it through the signals, so each list, caption and
// button is kept in line in one place.
class TKVEditorDocument : public QObject
{
    Q_OBJECT
public:
    TKVEditorDocument(const TKVEditorMode &mode, const TKVStartupFolders &folders, QObject *parent = nullptr);
    ~TKVEditorDocument() override;

    static QString ProductTitle();
    static QString NotValidFileMessage();
    static QString SaveChangesQuestion();
    static QString CloseProgramQuestion();

    const TKVEditorMode &mode() const { return m_mode; }
    const TKVStartupFolders &folders() const { return m_folders; }
    TMatSet &mats() { return m_mats; }
    const TMatSet &mats() const { return m_mats; }
    int matCount() const { return int(m_mats.size()); }
    TKVMat *mat(int index) const;
    QStringList matNames() const;

    // The file Save writes; set by a complete read.
    QString currentFile() const { return m_currentFile; }
    void setCurrentFile(const QString &path);
    // The set differs from its file: an edit not undone since the last save
    // (or recovered work never saved).
    bool modified() const { return m_modified; }
    // Every edit of the set ends here (the board's object edits too): it
    // becomes one step on the undo stack, named `edit` ("Move stone wall").
    // An edit that left the set as it was is no step and marks nothing.
    void markModified(const QString &edit);

    // ---- undo

    // Every edit of the set, at most UndoLimit of them; cleared by Open.
    QUndoStack &undoStack() { return m_undo; }
    static constexpr int UndoLimit = 100;
    // "Undo Move stone wall", or "Undo" when there is nothing to undo.
    QString UndoText() const;
    QString RedoText() const;
    // Puts the set back as a step left it, with its mat and activity on show.
    void restore(const TKVEditorSnapshot &snapshot);
    // The name of an edit the board made of a placed object called `object`.
    static QString ObjectEditText(TObjectEdit edit, const QString &object);
    // "Kivo mat editor - " + the current file, with "*" before it while modified.
    QString Caption() const;

    // ---- the mat on show and its activity

    // -1 when no mat is on show.
    int currentMatIndex() const { return m_current; }
    TKVMat *currentMat() const { return mat(m_current); }
    TActivity *currentActivity() const;
    // Puts a mat on show with no activity current (-1, or an index out of
    // range, shows none). Announced even when it is the mat already on show:
    // it is laid out afresh.
    void setCurrentMat(int index);
    // Makes activity `index` of the mat on show current (-1 for none).
    void setCurrentActivity(int index);

    // ---- files

    // Reads a whole mat-set file into the set, which it then replaces, with
    // no mat on show; the file becomes the current one and the mark is
    // cleared. Nothing changes when the read fails (a wrong version, a
    // damaged or short file): the error is thrown and the set, the current
    // file and the mark stay.
    void Open(const QString &path);
    // The set the editor starts with: its current file, read as Open does
    // when it is there. A file that is there but cannot be read leaves the
    // set empty and throws a message that names it; the first save over it
    // then asks first and keeps it beside as a backup.
    void OpenStartFile();
    // Takes back unsaved work from its recovery copy: read as Open does, but
    // it belongs to `originalFile` and is not on disk there, so it is marked.
    void OpenRecoveredWork(const QString &dataFile, const QString &originalFile);
    // Writes the set to the current file through a whole-file replace; the
    // mark is cleared only when the write succeeded (else it throws).
    void Save();
    // "Save": as Save, but first asks when the file could not be read at the
    // start (Yes keeps the old file as a free "….kvm.bak" name first) or
    // changed on disk since it was read or saved here (overwrite, save under
    // another name, or cancel). False when the user said no or cancelled:
    // nothing is written then.
    bool Save(TKVEditorQuestions &questions);
    // The free name the old file is kept under before it is replaced.
    static QString BackupName(const QString &path);
    // Writes the set to `path` with the extension ".kvm" forced on it. The
    // current file stays the one that was read; the set counts as saved.
    // Returns the path written.
    QString SaveAs(const QString &path);
    // The mats of another mat-set file, for the import list. Throws as Open does.
    TMatSet ReadImportList(const QString &path) const;
    // Appends a deep copy of `source` (ID, location, picture and sounds as
    // they are; no file is copied). The mat on show stays.
    TKVMat *Import(const TKVMat &source);

    // The close query: without changes "Close program" (Yes/No); with
    // changes the save question (Yes saves and closes, No closes, Cancel
    // stays). A save that fails is shown and keeps the program open, so the
    // work is never lost on the way out. Returns whether to close.
    bool ConfirmClose(TKVEditorQuestions &questions);

    // ---- mats

    qint32 NextMatID() const { return ::NextMatID(m_mats, m_mode.IDBase); }
    // The record of a mat made with the new-mat wizard: the mode's location
    // and next ID, the grid, a home on a square next to the centre when a
    // side is even, stored views for a screen `screenHeight` pixels high and
    // the picture file's name (numbered in the shared "mats" folder for
    // teachers, the chosen picture's name as a PNG for makers).
    std::unique_ptr<TKVMat> MakeNewMat(const QString &name,
                                       int cols,
                                       int rows,
                                       const QString &chosenPicture,
                                       const TViewRect &viewRect,
                                       int screenHeight) const;
    // Writes the wizard's picture at the mat's picture path (replacing a file
    // of that name), appends the mat and puts it on show. A picture that
    // cannot be written throws and appends nothing: a mat without its picture
    // would be of no use.
    TKVMat *AddNewMat(std::unique_ptr<TKVMat> mat, const QImage &picture);
    // A maker's mat without a picture wizard: the next ID from 0, location 0;
    // put on show.
    TKVMat *AddMakersMat(const QString &name, const QString &pictureFile, int cols, int rows);

    // Mats of location 0 (the shipped defaults) are never deleted.
    bool CanDeleteMat(int index) const;
    // Removes the mat and shows the one before it (the first when the first
    // went, none when the set is empty). Returns the index then on show; a
    // mat that cannot be deleted stays, and its own index is returned.
    int DeleteMat(int index);
    // Swaps the mat with its neighbour (delta -1 up, +1 down) and shows it at
    // its new position, which it returns; -1 when it cannot move that way.
    int MoveMat(int index, int delta);
    // "Mat ID": a whole number becomes the mat's ID; anything else is ignored.
    bool SetMatID(int index, const QString &answer);
    bool RenameMat(int index, const QString &name);
    // Whether the mat's picture file is there (home square and activities need it).
    bool HasPicture(const TKVMat &mat) const;
    // The home square of the mat on show (or of its activity) was set.
    void HomeChanged();

    // ---- activities

    // "none" followed by "Activity 1" ... for the mat's activities.
    static QStringList ActivityEntries(const TKVMat &mat);
    // One line per target square: "Visit square A1" and so on, with the
    // square's value after it in a number-sum activity ("Pause on square A2 (3)").
    static QStringList TargetLines(const TActivity &activity);
    // The line of one target: `square` is its name ("A2"); empty for no task.
    static QString TargetLine(quint8 task, const QString &square, std::optional<qint32> value);
    // The activity dialog appended an activity to the mat on show: it becomes
    // the current one, with its own (empty) objects.
    void ActivityAdded();
    // The activity dialog changed the current activity.
    void ActivityEdited();
    // Deletes the current activity and makes the one that took its place
    // current; returns the list entry then current (ActivityIndex + 1).
    int DeleteCurrentActivity();
    // Swaps the current activity with its neighbour; returns its new index or -1.
    int MoveCurrentActivity(int delta);

    // ---- sounds

    // The sound of the mat on show (`activity` false) or of its current
    // activity, as a path; empty when there is no such mat or activity.
    QString SoundPath(bool activity) const;
    // Gives the mat on show, or its current activity, the sound file `name`
    // (in the mode's sound folder); an empty name takes the sound away.
    // False when there is no such mat or activity.
    bool SetSound(bool activity, const QString &name);
    // Copies a chosen sound into the mode's sound folder (unless it is there
    // already, compared ignoring case), replacing a file of the same name,
    // and returns its bare name. Throws when the copy fails.
    QString TakeSoundFile(const QString &chosenPath) const;

    // ---- the 3D view's settings of the mat on show

    void SetShowGrid(bool on);
    void SetGridColour(const QColor &colour);
    // Of the current activity, or of the mat without one.
    void SetShowAxes(bool on);
    bool AxesShown() const;
    // Keeps the view the user left as the mat's perspective or plan view.
    void StoreView(bool perspective, const QVector3D &camera, const QVector3D &base, const TViewRect &viewRect);

    // ---- what the child will not see

    // Whether instructions name squares ("Go to square A3", "B2"), which
    // the child can find only with the axes shown.
    static bool NamesSquares(const QString &instructions);
    // The mat has objects of its own and activities, none of which carries
    // objects: the child sees the mat's objects only while no activity is chosen.
    static bool ObjectsOnlyWithoutActivity(const TKVMat &mat);
    // Said to the teacher for the mat on show and its current activity, one
    // sentence each; empty when the child will see what the teacher sees.
    QStringList Surprises() const;
    static QString AxesOffMessage();

    // ---- command states

    // `matIndex` is the mats list's selection (-1 for none), `entry` the
    // activities list's (0 is "none", -1 for no selection).
    TKVEditorCommandStates CommandStates(int matIndex, int entry, int entryCount) const;
    // The same for the mat on show and its current activity.
    TKVEditorCommandStates CommandStates() const;

signals:
    // Mats were added, removed, moved or renamed, or another set was read.
    void matsChanged();
    // Another mat is on show (-1: none, or the set is about to change); it
    // has no activity current.
    void currentMatChanged(int index);
    // The current activity of the mat on show changed, or was edited.
    void currentActivityChanged();
    // The home square of the mat on show or of its activity moved.
    void homeChanged();
    // A sound of the mat on show or of its activity changed.
    void soundsChanged();
    // Whether the set has unsaved changes.
    void modifiedChanged(bool modified);
    // The set was edited (every edit, not only the first after a save).
    void workChanged();
    void fileNameChanged(const QString &fileName);

private:
    void setModified(bool modified);
    void updateModified();
    // A new history from the set as it is now; `unsaved` when it is not what its file holds.
    void resetHistory(bool unsaved);
    // Counts the document's own edits that put another mat on show part-way,
    // so the step keeps the mat that was on show before.
    struct EditScope
    {
        explicit EditScope(TKVEditorDocument &d) : Document(d) { ++Document.m_editDepth; }
        ~EditScope() { --Document.m_editDepth; }
        TKVEditorDocument &Document;
    };
    // Writes the set to `path`; throws naming the file and the system's reason.
    void writeSet(const QString &path) const;
    // Replaces the whole set (no mat on show then).
    void replaceMats(TMatSet mats);

    TKVEditorMode m_mode;
    TKVStartupFolders m_folders;
    TMatSet m_mats;
    int m_current = -1;
    QString m_currentFile;
    bool m_modified = false;
    // The current file as it was when it was read or last written here.
    TKVFileStamp m_stamp;
    // The current file was there at the start but could not be read.
    bool m_unreadable = false;

    QUndoStack m_undo;
    // The mats as the last step (or the read) left them.
    QList<QByteArray> m_stepMats;
    // The mat and activity on show outside the document's own edits.
    int m_shownMat = -1;
    int m_shownActivity = -1;
    int m_editDepth = 0;
    bool m_restoring = false;
    // The history starts from a set its file does not hold.
    bool m_unsavedBase = false;
};
