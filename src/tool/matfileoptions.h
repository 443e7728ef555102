#pragma once

#include "kvcolorscheme.h"
#include "matset.h"
#include "startupfolders.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>

// What the commands that draw one mat of a file share (render, print): the
// options that name the mat, its activity, the content folder and the output,
// and the reading of a mat-set or program file into mats and a shell.
struct TMatFileOptions
{
    qint32 matID = 0;
    bool haveMat = false;
    std::optional<int> activity; // as the files count: from 0, -1 for none
    QString content;
    QString output;
};

// The value after option args[i] into `into`, moving i onto it; false when
// the option is the last argument.
bool takeOptionValue(const QStringList &args, int &i, QString &into);

// Takes args[i] and its value when args[i] is one of the shared options,
// moving i past the value. nullopt: args[i] is not one of them; otherwise the
// reason the option is wrong, empty when it was taken.
std::optional<QString> takeMatFileOption(const QStringList &args, int &i, TMatFileOptions &options);

// The reason a required shared option is missing, empty when none is.
QString missingMatFileOption(const TMatFileOptions &options);

// The usage message of `command` (exit code 2): the reason, then its usage line.
int matFileUsage(QTextStream &err, const char *command, const char *usageLine, const QString &why);

// The mats of one file and the shell its robot wears (null for the default colours).
struct TMatFile
{
    TMatSet mats;
    std::unique_ptr<TKVColorScheme> shell;
};

// Reads a mat-set or program file; throws EBadFile for anything else.
TMatFile readMatFile(const QString &path);

// The mat the options name, its activity chosen; throws EBadFile when the
// file has no such mat or the mat no such activity.
TKVMat &selectMat(TMatFile &file, const TMatFileOptions &options);

// The content folder the options name (the tool's own folder by default),
// absolute and ending in a slash.
QString contentFolder(const TMatFileOptions &options);

// Where the simulator would find its files if it ran from `content` (its
// "kivo.ini" included): a mat of the shared extra mats or one the user made
// finds its picture where the simulator finds it. Nothing is created: the
// tool only reads.
TKVStartupFolders foldersFor(const QString &content);
