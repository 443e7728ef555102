#pragma once

#include "editormode.h"
#include "kvmat.h"
#include "startupfolders.h"

#include <QImage>
#include <QString>
#include <QStringList>

class TKVEditorQuestions;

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
// modified mark and every rule of the mat and activity commands, so the
// window's handlers only pass on what the user chose.
class TKVEditorDocument
{
public:
    TKVEditorDocument(const TKVEditorMode &mode, const TKVStartupFolders &folders);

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
    void setCurrentFile(const QString &path) { m_currentFile = path; }
    bool modified() const { return m_modified; }
    void markModified() { m_modified = true; }
    // "Kivo mat editor - " + the current file, with "*" before it while modified.
    QString Caption() const;

    // ---- files

    // Reads a whole mat-set file into the set, which it then replaces; the
    // file becomes the current one and the mark is cleared. Nothing changes
    // when the read fails (a wrong version, a damaged or short file): the
    // error is thrown and the set, the current file and the mark stay.
    void Open(const QString &path);
    // Writes the set to the current file through a whole-file replace; the
    // mark is cleared only when the write succeeded (else it throws).
    void Save();
    // Writes the set to `path` with the extension ".kvm" forced on it. The
    // current file stays the one that was read; the set counts as saved.
    // Returns the path written.
    QString SaveAs(const QString &path);
    // The mats of another mat-set file, for the import list. Throws as Open does.
    TMatSet ReadImportList(const QString &path) const;
    // Appends a deep copy of `source` (ID, location, picture and sounds as
    // they are; no file is copied).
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
    // of that name) and appends the mat. A picture that cannot be written
    // throws and appends nothing: a mat without its picture would be of no use.
    TKVMat *AddNewMat(std::unique_ptr<TKVMat> mat, const QImage &picture);
    // A maker's mat without a picture wizard: the next ID from 0, location 0.
    TKVMat *AddMakersMat(const QString &name, const QString &pictureFile, int cols, int rows);

    // Mats of location 0 (the shipped defaults) are never deleted.
    bool CanDeleteMat(int index) const;
    // Removes the mat; returns the mat to select then: the one before it (the
    // first when the first went), -1 when the set is empty.
    int DeleteMat(int index);
    // Swaps the mat with its neighbour (delta -1 up, +1 down); returns its
    // new position, or -1 when it cannot move that way.
    int MoveMat(int index, int delta);
    // "Mat ID": a whole number becomes the mat's ID; anything else is ignored.
    bool SetMatID(int index, const QString &answer);
    bool RenameMat(int index, const QString &name);
    // Whether the mat's picture file is there (home square and activities need it).
    bool HasPicture(const TKVMat &mat) const;

    // ---- activities

    // "none" followed by "Activity 1" ... for the mat's activities.
    static QStringList ActivityEntries(const TKVMat &mat);
    // One line per target square: "Visit square A1" and so on.
    static QStringList TargetLines(const TActivity &activity);
    // Deletes the current activity; returns the list entry to select (ActivityIndex + 1).
    int DeleteCurrentActivity(TKVMat &mat);
    // Swaps activity `index` with its neighbour; returns its new index or -1.
    int MoveActivity(TKVMat &mat, int index, int delta);

    // ---- sounds

    // Copies a chosen sound into the mode's sound folder (unless it is there
    // already, compared ignoring case), replacing a file of the same name,
    // and returns its bare name. Throws when the copy fails.
    QString TakeSoundFile(const QString &chosenPath) const;

    // ---- command states

    // `matIndex` is the mats list's selection (-1 for none), `entry` the
    // activities list's (0 is "none", -1 for no selection).
    TKVEditorCommandStates CommandStates(int matIndex, int entry, int entryCount) const;

private:
    TKVEditorMode m_mode;
    TKVStartupFolders m_folders;
    TMatSet m_mats;
    QString m_currentFile;
    bool m_modified = false;
};
