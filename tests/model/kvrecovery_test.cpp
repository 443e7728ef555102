// Recovery copies of unsaved work: written a little after a change, gone
// when the work is done with, and found again only when their program is no
// longer running.
#include "kvrecovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace {

// A program's recovery with a writer that stores `work` as the file.
struct TRun
{
    explicit TRun(const QString &folder, const QString &program = QStringLiteral("kivo1"))
        : recovery(folder, program, QStringLiteral("kv1"))
    {
        recovery.setDelay(20);
        recovery.setWriter(
            [this](const QString &path) {
                ++writes;
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(work) != work.size())
                    throw std::runtime_error("cannot write");
            },
            [this]() { return original; });
    }
    QByteArray work = "first";
    QString original;
    int writes = 0;
    TKVRecovery recovery;
};

// Runs the event loop until `done` holds, at most `ms` milliseconds.
template<typename Done>
bool waitFor(Done done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(KvRecovery, ACopyFollowsChangesAndGoesWhenTheWorkIsDoneWith)
{
    QTemporaryDir dir;
    TRun run(dir.path());
    EXPECT_FALSE(run.recovery.hasCopy());
    run.recovery.workChanged();
    run.recovery.workChanged();
    ASSERT_TRUE(waitFor([&]() { return run.recovery.hasCopy(); }));
    // Changes close together make one copy.
    EXPECT_EQ(run.writes, 1);
    EXPECT_EQ(contentOf(run.recovery.dataFile()), QByteArray("first"));
    run.work = "second";
    run.recovery.workChanged();
    EXPECT_TRUE(waitFor([&]() { return contentOf(run.recovery.dataFile()) == "second"; }));
    run.recovery.discard();
    EXPECT_FALSE(run.recovery.hasCopy());
    EXPECT_FALSE(QFile::exists(run.recovery.dataFile()));
}

TEST(KvRecovery, AChildWhoKeepsWorkingStillGetsACopy)
{
    QTemporaryDir dir;
    TRun run(dir.path());
    run.recovery.setDelay(300);
    // A change far more often than the delay, for ten delays at most: the
    // copy comes while the changes go on, not only once they stop.
    const QDeadlineTimer deadline(3000);
    int changes = 0;
    while (!run.recovery.hasCopy() && !deadline.hasExpired()) {
        run.recovery.workChanged();
        ++changes;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    EXPECT_TRUE(run.recovery.hasCopy()) << changes << " changes and still no copy";
    EXPECT_EQ(run.writes, 1);
}

TEST(KvRecovery, OnlyCopiesOfProgramsNoLongerRunningAreOffered)
{
    QTemporaryDir dir;
    TRun own(dir.path());
    auto running = std::make_unique<TRun>(dir.path());
    running->original = QStringLiteral("/home/pupil/lesson.kv1");
    ASSERT_TRUE(running->recovery.writeNow());
    TRun editor(dir.path(), QStringLiteral("kveditor1"));
    // Another copy of the program still runs: its work is its own, and the
    // editor's copies are never the simulator's.
    EXPECT_TRUE(own.recovery.claimOrphans().empty());
    ASSERT_TRUE(editor.recovery.writeNow());

    // That copy goes away without cleaning up, as a killed process does.
    const QString left = running->recovery.dataFile();
    running.reset();
    ASSERT_TRUE(QFile::exists(left));
    std::vector<TKVRecoveryCopy> found = own.recovery.claimOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].DataFile, left);
    EXPECT_EQ(found[0].OriginalFile, QStringLiteral("/home/pupil/lesson.kv1"));
    // Claimed, it is not offered to a second copy starting beside this one.
    TRun second(dir.path());
    EXPECT_TRUE(second.recovery.claimOrphans().empty());
    // Let go, it is offered again; removed, it is gone.
    own.recovery.releaseCopy(found[0]);
    found = second.recovery.claimOrphans();
    ASSERT_EQ(found.size(), 1u);
    second.recovery.removeCopy(found[0]);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(own.recovery.claimOrphans().empty());
}

TEST(KvRecovery, AFolderThatCannotBeWrittenCostsNothingButTheCopy)
{
    QTemporaryDir dir;
    // A file where the folder should be: nothing can be made under it.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TRun run(blocked + QStringLiteral("/recovery"));
    QString failure;
    QObject::connect(&run.recovery, &TKVRecovery::writeFailed,
                     [&](const QString &m) { failure = m; });
    EXPECT_FALSE(run.recovery.writeNow());
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(run.recovery.hasCopy());
    EXPECT_TRUE(run.recovery.claimOrphans().empty());
    run.recovery.discard();
}
