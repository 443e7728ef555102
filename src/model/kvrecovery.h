#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;

// A recovery copy left behind by a copy of the program that is no longer
// running: the work in the program's own file format and the file the work
// belonged to.
struct TKVRecoveryCopy
{
    QString DataFile;
    // The file the work was opened from or last saved to; empty when it was
    // never saved.
    QString OriginalFile;
    QDateTime Written;
    // The id of the copy's files (shared by its data, note and lock files).
    QString Id;
};

// Keeps a recovery copy of unsaved work, so that a crash, a killed process or
// a power cut does not cost a child the work of a lesson. The copy is written
// a few seconds after a change (never more often), through a safe save, and
// removed when the work is saved, thrown away or the program ends normally.
//
// Each running copy of a program has its own copy and holds a lock on it, so
// two copies of the program never take each other's work; a copy whose lock
// is no longer held belongs to a program that ended without cleaning up, and
// the next start offers it back. Widget-free: the simulator keeps its program
// file this way, the editor its mat set.
class TKVRecovery : public QObject
{
    Q_OBJECT
public:
    // Copies live in `folder` (made when first needed); `program` keeps the
    // copies of different programs apart ("kivo1", "kveditor1"); `extension`
    // is the extension of the work's own files ("kv1").
    TKVRecovery(const QString &folder,
                const QString &program,
                const QString &extension,
                QObject *parent = nullptr);
    // An object going away by itself is not an end of the program: the copy
    // is kept (the owner calls discard() when the work is really done with).
    ~TKVRecovery() override;

    // The folder for recovery copies in a data folder (the user's own,
    // QStandardPaths' GenericDataLocation, when `dataFolder` is empty).
    static QString FolderIn(const QString &dataFolder = QString());
    // The mat editor's own folder for its copies in a data folder.
    static QString EditorFolderIn(const QString &dataFolder = QString());
    // Moves the copies `program` left in `from` (of copies no longer
    // running) to `to`, where the next start offers them. Returns how many.
    static int MoveOrphans(const QString &from, const QString &to, const QString &program);

    // How the work reaches a file: `write` writes the whole work to the path
    // it is given (and throws when it cannot); `originalFile` names the file
    // the work belongs to (empty for none).
    void setWriter(std::function<void(const QString &path)> write,
                   std::function<QString()> originalFile);
    // The time from a change to its copy (3 seconds unless set).
    void setDelay(int milliseconds);
    int delay() const { return m_timer.interval(); }

    // The work changed: a copy is written once the delay has passed (later
    // changes within it are in the same copy).
    void workChanged();
    // Writes the copy now; false (and writeFailed) when it could not be.
    bool writeNow();
    // The work was saved, thrown away or the program ends: the copy goes.
    void discard();
    // Whether a copy of this run's work is on disk, and where.
    bool hasCopy() const;
    QString dataFile() const;
    bool pending() const { return m_timer.isActive(); }

    // The copies of this program whose owners are no longer running, newest
    // first. Each one returned is claimed by this object until it is removed
    // or released, so two copies starting together never both offer it.
    std::vector<TKVRecoveryCopy> claimOrphans();
    // Deletes a claimed copy's files.
    void removeCopy(const TKVRecoveryCopy &copy);
    // Lets go of a claimed copy without deleting it (offered again next time).
    void releaseCopy(const TKVRecoveryCopy &copy);

    // Offers the copies left by runs that ended without cleaning up, newest
    // first: `ask` asks the user whether they want it back; No deletes that
    // copy. Yes hands it to `open`, which opens it as unsaved work and says
    // whether it could be read; the work then gets this run's copy and the
    // old one goes (a copy that cannot be read is offered no more). One piece
    // of work at a time: the other copies wait for the next start.
    void offerOrphans(const std::function<bool()> &ask,
                      const std::function<bool(const TKVRecoveryCopy &)> &open);

signals:
    void written(const QString &dataFile);
    // Never shown to a child by the programs: a missing copy must not stop the work.
    void writeFailed(const QString &message);

private:
    QString pathFor(const QString &id, const QString &suffix) const;
    bool ensureOwnLock();

    QString m_folder;
    QString m_program;
    QString m_extension;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::pair<QString, std::unique_ptr<QLockFile>>> m_claimed;
    std::function<void(const QString &)> m_write;
    std::function<QString()> m_originalFile;
    QTimer m_timer;
    bool m_haveCopy = false;
};
