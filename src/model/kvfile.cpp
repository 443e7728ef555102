#include "kvfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("kvfile", text);
}
} // namespace

EFileOpenError::EFileOpenError(const QString &path, const QString &reason)
    : EReadError(tr("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), reason))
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileSaveError(tr("Cannot create %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()),
                             file.errorString());
    try {
        TKVWriter writer(&file);
        write(writer);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw EFileSaveError(tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()),
                             file.errorString());
}

QString FileErrorDetail(const std::exception &error)
{
    if (const auto *open = dynamic_cast<const EFileOpenError *>(&error))
        return open->reason();
    if (const auto *save = dynamic_cast<const EFileSaveError *>(&error))
        return save->reason();
    if (const auto *kivo = dynamic_cast<const EKivoError *>(&error))
        return kivo->message();
    return QString::fromUtf8(error.what());
}

QString FileOpenErrorText(const QString &path, const QString &detail)
{
    const QString first = tr("The file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path));
    return detail.isEmpty() ? first : first + QLatin1Char('\n') + detail;
}

QString FileSaveErrorText(const QString &path, const QString &detail)
{
    const QString first = tr("The file \"%1\" could not be saved.").arg(QDir::toNativeSeparators(path));
    return detail.isEmpty() ? first : first + QLatin1Char('\n') + detail;
}
