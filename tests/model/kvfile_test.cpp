// Writes that cannot go as planned: into a pipe or a device, onto a full
// disk, past a size limit. The old file stays whole and the error names the
// file being written and the system's reason.
#include "kvfile.h"
#include "kvmat.h"
#include "matset.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Pipes, devices and file-size limits are tried the POSIX way.
#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

TMatSet someMats()
{
    TMatSet mats;
    for (int i = 0; i < 3; ++i) {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 10 + i;
        mat->Name = QStringLiteral("Mat %1").arg(i);
        mats.push_back(std::move(mat));
    }
    return mats;
}

QByteArray savedBytes(QTemporaryDir &dir, const TMatSet &mats)
{
    const QString path = dir.filePath(QStringLiteral("plain.kvm"));
    SaveMatSet(path, mats);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

#if defined(Q_OS_UNIX)
mode_t kindOf(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & S_IFMT;
}

// A character device of our own with the numbers of `model` ("/dev/null",
// "/dev/full"), so that a fault here can never harm the real one. Where the
// test may not make devices, the real one serves: then it cannot harm it either.
QString deviceLike(QTemporaryDir &dir, const char *model)
{
    struct stat st{};
    if (::stat(model, &st) != 0)
        return QString();
    const QString own = dir.filePath(QFileInfo(QString::fromLatin1(model)).fileName());
    if (::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, st.st_rdev) == 0)
        return own;
    return geteuid() == 0 ? QString() : QString::fromLatin1(model);
}
#endif

} // namespace

#if defined(Q_OS_UNIX)

TEST(KvFileWrite, APipeIsWrittenIntoNotReplaced)
{
    QTemporaryDir dir;
    const TMatSet mats = someMats();
    const QByteArray expected = savedBytes(dir, mats);
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QByteArray received;
    std::thread reader([&]() {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        if (fd < 0)
            return;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
        ::close(fd);
    });
    SaveMatSet(fifo, mats);
    reader.join();
    EXPECT_EQ(kindOf(fifo), mode_t(S_IFIFO));
    EXPECT_EQ(received, expected);
}

TEST(KvFileWrite, ADeviceStaysADevice)
{
    QTemporaryDir dir;
    const QString device = deviceLike(dir, "/dev/null");
    if (device.isEmpty())
        GTEST_SKIP() << "no device to write into";
    SaveMatSet(device, someMats());
    EXPECT_EQ(kindOf(device), mode_t(S_IFCHR));
    // A link to it is followed to the device as well.
    const QString link = dir.filePath(QStringLiteral("link.kvm"));
    ASSERT_TRUE(QFile::link(device, link));
    SaveMatSet(link, someMats());
    EXPECT_EQ(kindOf(link), mode_t(S_IFLNK));
    EXPECT_EQ(kindOf(device), mode_t(S_IFCHR));
}

TEST(KvFileWrite, AFullDiskNamesTheFileAndTheReason)
{
    QTemporaryDir dir;
    const QString full = deviceLike(dir, "/dev/full");
    if (full.isEmpty())
        GTEST_SKIP() << "no full device";
    try {
        SaveMatSet(full, someMats());
        ADD_FAILURE() << "a write onto a full disk succeeded";
    } catch (const EWriteError &e) {
        EXPECT_EQ(e.fileName(), full);
        EXPECT_EQ(e.reason(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_TRUE(e.message().contains(full)) << e.what();
    }
}

TEST(KvFileWrite, AFileThatCannotGrowKeepsItsOldContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.kvm"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the old work");
    }
    TMatSet big;
    for (int i = 0; i < 200; ++i) {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = i;
        mat->Name = QString(200, QLatin1Char('x'));
        big.push_back(std::move(mat));
    }
    // Files may not grow beyond 4 KB for the moment: the write fails with
    // the system's "File too large" instead of the process being stopped.
    struct rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    QString reason;
    try {
        SaveMatSet(path, big);
    } catch (const EWriteError &e) {
        message = e.message();
        reason = e.reason();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the old work"));
    // No half-written temporary is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

#endif // Q_OS_UNIX

TEST(KvFileWrite, ALinkToAFileStillGetsTheSafeSave)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.kvm"));
    const QString link = dir.filePath(QStringLiteral("link.kvm"));
    SaveMatSet(target, TMatSet());
    ASSERT_TRUE(QFile::link(target, link));
    SaveMatSet(link, someMats());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadMatSet(target, QStringLiteral("bad")).Mats.size(), 3u);
}
