/*
 * Finds a subfolder by comparing names without regard to case and returns it as spelled on disk,
 * which case-sensitive file systems need.
 */
#include "contentfolders.h"

#include <QDir>

QString ContentFolder(const QString &programFolder, const QString &name)
{
    QString base = programFolder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // An empty program folder searches the current one, and the result stays relative.
    const QDir dir(programFolder.isEmpty() ? QStringLiteral(".") : programFolder);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return base + entry + QLatin1Char('/');
    }
    return base + name + QLatin1Char('/');
}
