#pragma once

#include "kvcolorscheme.h"
#include "kvdocument.h"
#include "kvmat.h"
#include "programundo.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// How "Choose activity" moves through the mat's activities.
enum class TActivityStep { Next, Previous, Reset };

// The work the user has open: the mat set, the mat on the board, the mats of
// the extra-mats list, the robot's shell and the document that says whether
// all this is saved. The windows hold widgets only; they change the work
// through these operations and follow it through the signals, so that each
// caption and button is kept in line in one place.
class TKivoSession : public QObject
{
    Q_OBJECT
public:
    explicit TKivoSession(QObject *parent = nullptr);
    ~TKivoSession() override;

    // The whole mat set, shipped mats first. Mats are added and removed only
    // through the operations below, so the lists that point into it stay valid.
    const TMatSet &mats() const { return m_mats; }
    TKVMat *currentMat() const;
    qint32 currentMatID() const { return m_currentID; }
    // The mats of the extra-mats list, in list order.
    const std::vector<TKVMat *> &userMats() const { return m_userMats; }
    const TKVDocument &document() const { return m_document; }
    // The shell the robot wears while defaultColours() is false.
    const TKVColorScheme &shell() const { return m_shell; }
    bool defaultColours() const { return m_defaultColours; }

    // Mats read at start-up. Listed ones also go to the extra-mats list.
    void appendMats(TMatSet mats, bool listed);
    // A mat made by the user joins the set and the extra-mats list.
    TKVMat *addUserMat(std::unique_ptr<TKVMat> mat);

    // Puts the mat with this ID on the board. -1 lets go of the current mat
    // (done before any mat it points to goes away). Returns false, changing
    // nothing, when there is no such mat.
    bool setCurrentMat(qint32 id);

    // Replaces the whole work with a program file's: the set, the current mat,
    // the extra-mats list (the file's own extra mats, then those of
    // `extraMatFiles` not yet in the set) and, when the file holds one, the
    // shell. The document takes the file with no unsaved changes. A refused
    // file throws and leaves everything as it was. Returns one message for
    // each extra-mats file that was refused.
    QStringList openProgramFile(const QString &path, const QStringList &extraMatFiles);
    // Takes back work from a recovery copy: opened as openProgramFile does,
    // but as unsaved work belonging to `originalFile` (none when empty), so
    // that Save writes it where it came from.
    QStringList openRecoveredWork(const QString &dataFile,
                                  const QString &originalFile,
                                  const QStringList &extraMatFiles);
    // Writes the work to a program file (throws when it cannot be written).
    void writeProgramFile(const QString &path) const;

    // "New": every mat's program and placed objects go, the document forgets
    // its file. A mat that is installed (see setInstalledMatFiles) starts
    // again as installed, with the teacher's activities and objects, whatever
    // copy an opened file brought.
    void startNewProgram();

    // The mat-set files the installed mats are read from, in order (the
    // shipped set, the shipped and the shared extra mats); missing or damaged
    // ones are passed over.
    void setInstalledMatFiles(const QStringList &files) { m_installedMatFiles = files; }
    // The names of the mats of the last opened file that differ from the
    // installed mat of the same ID (the file keeps its own copy).
    const QStringList &matsOfEarlierVersion() const { return m_earlierVersions; }

    // Takes the user's mat at `row` of the extra-mats list out of the set and
    // the list. The mat after it in the list is shown (the one before when it
    // was the last); when the list is empty then, the first mat of the set.
    // Returns the mat now shown (-1 when none).
    qint32 deleteUserMat(int row);

    // Moves the current mat through its activities; true when the activity changed.
    bool stepActivity(TActivityStep step);

    // The robot's colours.
    void setShell(const TKVColorScheme &shell);
    void resetColours();

    // Every edit of the user's work that is not taken back comes here.
    void markModified();
    // An edit of the program or the placed objects, just done on the current
    // mat: one step of the undo list (named after what changed in the placed
    // objects when `text` is empty), and the work is modified.
    void recordEdit(const QString &text = QString());
    // The undo list of the board's work. It starts again when another mat or
    // activity is shown, and is emptied with the saved state by Open and New.
    TProgramUndo &undo() { return m_undo; }
    // Save, Save as and the unsaved-changes prompt of the document.
    bool save(const TKVSaveHooks &hooks);
    bool saveAs(const TKVSaveHooks &hooks);
    bool confirmDiscard(TKVQuestioner &questioner, const TKVSaveHooks &hooks);
    // Any other question put to the document (the close query): what changed
    // in it is announced.
    bool changeDocument(const std::function<bool(TKVDocument &document)> &change);

signals:
    // The mat on the board changed (nullptr: none, or about to be replaced).
    void currentMatChanged(TKVMat *mat);
    // The extra-mats list changed.
    void userMatsChanged();
    // Whether the work has unsaved changes, or the document's file, changed.
    void modifiedChanged(bool modified);
    // The work was edited (every edit, not only the first after a save).
    void workChanged();
    void fileNameChanged(const QString &fileName);
    // The shell, or whether the robot wears it, changed.
    void shellChanged();
    // The current mat's activity changed.
    void activityChanged();

private:
    void followUndo(bool atSavedWork);
    // After a save or the unsaved-changes prompt: the undo list learns where the saved work is.
    void noteSaved();

    TMatSet m_mats;
    qint32 m_currentID = -1;
    std::vector<TKVMat *> m_userMats;
    TKVColorScheme m_shell;
    bool m_defaultColours = true;
    QStringList m_installedMatFiles;
    QStringList m_earlierVersions;
    TKVDocument m_document;
    TProgramUndo m_undo;
};
