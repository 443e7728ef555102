/*
 * Rebuilds one file name from the split arguments and passes it on only when it is a file, not a
 * folder.
 */
#include "commandline.h"

#include <QFileInfo>

QString JoinCommandLineArguments(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString CommandLineProgramFile(const QStringList &arguments)
{
    const QString name = JoinCommandLineArguments(arguments);
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return {};
    return name;
}
