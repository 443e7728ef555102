/*
 * Keeps a copy of unsaved work on disk while a program runs, and offers copies left by ended runs
 * to a later one. A copy is a data file, a note and a lock that share one stem, and holding the
 * lock marks the copy as in use. workChanged starts the timer that leads to writeNow; offerOrphans
 * claims old copies, then removes or releases them. Without a writer from setWriter, writeNow
 * writes nothing.
 */
#include "kvrecovery.h"

#include "kvstream.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <limits>

namespace {
constexpr int DefaultDelayMs = 3000;
} // namespace

TKVRecovery::TKVRecovery(const QString &folder,
                         const QString &program,
                         const QString &extension,
                         QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_program(program)
    , m_extension(extension)
    , m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this]() { writeNow(); });
}

TKVRecovery::~TKVRecovery()
{
    // Claimed copies that were neither taken nor refused are offered again.
    m_claimed.clear();
    if (m_lock)
        m_lock->unlock();
    // Without its lock a copy still on disk is an orphan for the next start.
}

QString TKVRecovery::FolderIn(const QString &dataFolder)
{
    const QString base = dataFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : dataFolder;
    return QDir::cleanPath(base + QStringLiteral("/Lumo/recovery"));
}

// cleanPath resolves the "/..", which drops the last folder: "/d" gives
// "/d/Lumo/KivoMatEditor/recovery".
QString TKVRecovery::EditorFolderIn(const QString &dataFolder)
{
    return QDir::cleanPath(FolderIn(dataFolder) + QStringLiteral("/../KivoMatEditor/recovery"));
}

// Works from the lock files: a lock's name without ".lock" is the stem whose other files are
// moved. The result counts files, so a data file with its note adds 2. QFile::rename does not
// overwrite, so a name already taken in `to` stays behind uncounted.
int TKVRecovery::MoveOrphans(const QString &from, const QString &to, const QString &program)
{
    QDir old(from);
    if (!old.exists() || QDir(from) == QDir(to))
        return 0;
    int moved = 0;
    const QString lockSuffix = QStringLiteral(".lock");
    for (const QString &lockName : old.entryList({program + QStringLiteral("-*") + lockSuffix}, QDir::Files)) {
        const QString stem = lockName.left(lockName.size() - lockSuffix.size());
        // A copy whose lock is held belongs to an editor that still runs.
        QLockFile lock(old.filePath(lockName));
        lock.setStaleLockTime(std::numeric_limits<int>::max());
        if (!lock.tryLock(0))
            continue;
        QDir().mkpath(to);
        for (const QString &file : old.entryList({stem + QStringLiteral(".*")}, QDir::Files)) {
            if (file == lockName)
                continue;
            if (QFile::rename(old.filePath(file), QDir(to).filePath(file)))
                ++moved;
        }
        lock.unlock();
    }
    return moved;
}

void TKVRecovery::setWriter(std::function<void(const QString &)> write,
                            std::function<QString()> originalFile)
{
    m_write = std::move(write);
    m_originalFile = std::move(originalFile);
}

void TKVRecovery::setDelay(int milliseconds)
{
    // A negative delay becomes 0, which lets the write run as soon as the event loop is reached.
    m_timer.setInterval(std::max(0, milliseconds));
}

QString TKVRecovery::pathFor(const QString &id, const QString &suffix) const
{
    return m_folder + QLatin1Char('/') + m_program + QLatin1Char('-') + id + QLatin1Char('.')
           + suffix;
}

QString TKVRecovery::dataFile() const
{
    return pathFor(m_id, m_extension);
}

bool TKVRecovery::hasCopy() const
{
    return m_haveCopy && QFileInfo::exists(dataFile());
}

// With the default delay, changes at 0, 1 and 2 seconds lead to one write at 3 seconds.
void TKVRecovery::workChanged()
{
    // Not restarted by later changes: a child who keeps clicking still gets
    // a copy every few seconds.
    if (!m_timer.isActive())
        m_timer.start();
}

// Called before the data file is written, since claimOrphans in another run takes a copy whose
// lock it can get. Once held, the lock serves all later writes; tryLock(0) fails at once instead
// of waiting.
bool TKVRecovery::ensureOwnLock()
{
    if (m_lock && m_lock->isLocked())
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    m_lock = std::make_unique<QLockFile>(pathFor(m_id, QStringLiteral("lock")));
    // Only a dead owner makes a lock stale, never its age: a lesson can be long.
    m_lock->setStaleLockTime(std::numeric_limits<int>::max());
    return m_lock->tryLock(0);
}

// Kivo and standard exceptions end here, as writeFailed and a false result. A failed attempt
// leaves m_haveCopy alone, so an earlier copy still counts in hasCopy.
bool TKVRecovery::writeNow()
{
    m_timer.stop();
    if (!m_write)
        return false;
    QString failure;
    try {
        if (!ensureOwnLock())
            throw EWriteError(m_folder, tr("the recovery folder cannot be used"));
        m_write(dataFile());
        // The note says which file the work belongs to; written after the
        // work, so a note never stands without its work.
        QSaveFile note(pathFor(m_id, QStringLiteral("note")));
        const QString original = m_originalFile ? m_originalFile() : QString();
        if (!note.open(QIODevice::WriteOnly) || note.write(original.toUtf8()) < 0 || !note.commit())
            throw EWriteError(note.fileName(), note.errorString());
        m_haveCopy = true;
        emit written(dataFile());
        return true;
    } catch (const EKivoError &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    qDebug().noquote() << "recovery copy not written:" << failure;
    emit writeFailed(failure);
    return false;
}

// The timer is stopped first, or a pending write would bring the copy back. The lock is kept for
// later writes of this run.
void TKVRecovery::discard()
{
    m_timer.stop();
    QFile::remove(dataFile());
    QFile::remove(pathFor(m_id, QStringLiteral("note")));
    m_haveCopy = false;
}

std::vector<TKVRecoveryCopy> TKVRecovery::claimOrphans()
{
    std::vector<TKVRecoveryCopy> found;
    const QDir dir(m_folder);
    const QString prefix = m_program + QLatin1Char('-');
    const QStringList data
        = dir.entryList({prefix + QStringLiteral("*.") + m_extension}, QDir::Files, QDir::Time);
    for (const QString &name : data) {
        // Cuts the id out between prefix and extension. With program "mat" and extension "kmt",
        // "mat-12.kmt" has 10 characters, and 10 - 4 - 3 - 1 leaves 2, the id "12".
        const QString id = name.mid(prefix.size(), name.size() - prefix.size() - m_extension.size() - 1);
        if (id.isEmpty() || id == m_id)
            continue;
        if (std::any_of(m_claimed.begin(), m_claimed.end(),
                        [&id](const auto &c) { return c.first == id; }))
            continue;
        auto lock = std::make_unique<QLockFile>(pathFor(id, QStringLiteral("lock")));
        lock->setStaleLockTime(std::numeric_limits<int>::max());
        // Held by a copy of the program that still runs: its work, not ours.
        if (!lock->tryLock(0))
            continue;
        TKVRecoveryCopy copy;
        copy.Id = id;
        copy.DataFile = dir.filePath(name);
        copy.Written = QFileInfo(copy.DataFile).lastModified();
        QFile note(pathFor(id, QStringLiteral("note")));
        if (note.open(QIODevice::ReadOnly))
            copy.OriginalFile = QString::fromUtf8(note.readAll());
        // Keeping the lock object keeps the claim: other runs skip this copy until removeCopy,
        // releaseCopy or the destructor drops the entry.
        m_claimed.emplace_back(id, std::move(lock));
        found.push_back(copy);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TKVRecoveryCopy &a, const TKVRecoveryCopy &b) { return a.Written > b.Written; });
    return found;
}

// Data and note go while the lock is still held, so that no other run claims a half-deleted copy.
void TKVRecovery::removeCopy(const TKVRecoveryCopy &copy)
{
    QFile::remove(pathFor(copy.Id, m_extension));
    QFile::remove(pathFor(copy.Id, QStringLiteral("note")));
    releaseCopy(copy);
    QFile::remove(pathFor(copy.Id, QStringLiteral("lock")));
}

void TKVRecovery::releaseCopy(const TKVRecoveryCopy &copy)
{
    std::erase_if(m_claimed, [&copy](const auto &c) { return c.first == copy.Id; });
}

// Opens at most one copy, asking from the newest on. Of three copies, refusing the first deletes
// it, accepting the second opens it, and the third is released unasked for a later start. An
// accepted copy that `open` rejects is deleted too; if writeNow fails, the old copy stays on disk.
void TKVRecovery::offerOrphans(const std::function<bool()> &ask,
                               const std::function<bool(const TKVRecoveryCopy &)> &open)
{
    const std::vector<TKVRecoveryCopy> copies = claimOrphans();
    auto copy = copies.begin();
    for (; copy != copies.end(); ++copy) {
        if (!ask()) {
            removeCopy(*copy);
            continue;
        }
        if (!open(*copy)) {
            removeCopy(*copy);
        } else if (writeNow()) {
            // This run's own copy is written before the old one goes, so
            // there is never a moment without one.
            removeCopy(*copy);
        } else {
            releaseCopy(*copy);
        }
        // The break skips the loop's own increment, so this step keeps the handled copy out of the
        // release loop below.
        ++copy;
        break;
    }
    for (; copy != copies.end(); ++copy)
        releaseCopy(*copy);
}
