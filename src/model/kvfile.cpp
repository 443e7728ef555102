#include "kvfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// The system's reason for a failed write, as the device last saw it.
QString reasonOf(const QFileDevice &file, int systemError = 0)
{
    return SystemReason(file, systemError);
}

// The whole file is written to the device and flushed, so that a full disk
// or a broken pipe shows here, with the system's reason, rather than being
// lost in a later close.
void writeAll(QFileDevice &file,
              const QString &path,
              const std::function<void(TKVWriter &)> &write)
{
    try {
        TKVWriter writer(&file);
        write(writer);
    } catch (const EWriteError &e) {
        if (!e.fileName().isEmpty())
            throw;
        // The writer only knows the device; the user needs the file's name.
        throw EWriteError(path, e.reason().isEmpty() ? e.message() : e.reason());
    }
    errno = 0;
    if (!file.flush()) {
        const int systemError = errno;
        throw EWriteError(path, reasonOf(file, systemError));
    }
}

} // namespace

namespace {
// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KVFile)
};
} // namespace

EFileOpenError::EFileOpenError(const QString &path, const QString &reason)
    : EReadError(Text::tr("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), reason))
    , m_reason(reason)
{}

void readFile(const QString &path, const std::function<void(TKVReader &)> &read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileOpenError(path, file.errorString());
    TKVReader reader(&file);
    read(reader);
}

void writeFileAtomically(const QString &path, const std::function<void(TKVWriter &)> &write)
{
    // A pipe or a device (a FIFO a script reads from, /dev/null) is written
    // straight into: renaming a new file over it would replace the device
    // itself. A symbolic link is followed by QFileInfo, so a link to a
    // regular file still gets the safe save below.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly))
            throw EWriteError(path, reasonOf(device));
        writeAll(device, path, write);
        device.close();
        return;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EWriteError(path, reasonOf(file));
    try {
        writeAll(file, path, write);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw EWriteError(path, reasonOf(file));
}

void writeFileInPlace(const QString &path, const QByteArray &bytes)
{
    const auto writeBytes = [&bytes](TKVWriter &writer) { writer.writeBytes(bytes); };
    if (!QFileInfo::exists(path)) {
        writeFileAtomically(path, writeBytes);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EWriteError(path, reasonOf(file));
    writeAll(file, path, writeBytes);
    file.close();
}

QString FileErrorDetail(const std::exception &error)
{
    if (const auto *open = dynamic_cast<const EFileOpenError *>(&error))
        return open->reason();
    if (const auto *save = dynamic_cast<const EFileSaveError *>(&error))
        return save->reason();
    if (const auto *write = dynamic_cast<const EWriteError *>(&error))
        return write->reason().isEmpty() ? write->message() : write->reason();
    if (const auto *kivo = dynamic_cast<const EKivoError *>(&error))
        return kivo->message();
    return QString::fromUtf8(error.what());
}

QString FileOpenErrorText(const QString &path, const QString &detail)
{
    const QString first
        = Text::tr("The file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path));
    return detail.isEmpty() ? first : first + QLatin1Char('\n') + detail;
}

QString FileSaveErrorText(const QString &path, const QString &detail)
{
    const QString first
        = Text::tr("The file \"%1\" could not be saved.").arg(QDir::toNativeSeparators(path));
    return detail.isEmpty() ? first : first + QLatin1Char('\n') + detail;
}
