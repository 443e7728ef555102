#include "kvfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

void readFile(const QString &path, const std::function<void(TKVReader &)> &read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError(QCoreApplication::translate("kvfile", "Cannot open %1: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
    TKVReader reader(&file);
    read(reader);
}

void writeFileAtomically(const QString &path, const std::function<void(TKVWriter &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EWriteError(QCoreApplication::translate("kvfile", "Cannot create %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    try {
        TKVWriter writer(&file);
        write(writer);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw EWriteError(QCoreApplication::translate("kvfile", "Cannot save %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}
