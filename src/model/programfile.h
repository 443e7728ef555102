#pragma once

#include "kvcolorscheme.h"
#include "kvmat.h"

#include <QStringList>

class TKVDocument;
class TKVReader;

// A program file (".kv1") keeps a child's work: every mat with its programs,
// placed objects and current activity, which mat was showing, and the
// robot's shell.

// What a program file holds.
struct TKVProgram
{
    TMatSet Mats;
    qint32 CurrentMatID = -1;
    // True when the robot wore its own colours; Shell then means nothing.
    bool DefaultColours = true;
    TKVColorScheme Shell;

    // Hands what was read to the simulator's state: the mat set is replaced
    // and the current ID taken. The shell is put on `heldShell` only when the
    // file holds one (whole, with its pictures or without); returns whether it
    // did. A file without one means the robot wears its default colours.
    bool ApplyTo(TMatSet &mats, qint32 &currentMatID, TKVColorScheme &heldShell);
};

// The mat record layout of a program-file version, or 0 for a version that
// is not one.
qint32 MatVersionOfProgramVersion(qint32 programVersion);

// "Not a valid file", the message of a file that is not a program file.
QString NotValidFileMessage();

// Writes version 3647, the mats with their current activities, the current
// mat's ID, the default-colours flag and, when `shell` is given, the shell.
// The old file is replaced only when the whole new one was written; throws
// EWriteError.
void SaveProgramFile(const QString &path,
                     const TMatSet &mats,
                     qint32 currentMatID,
                     const TKVColorScheme *shell);

// Reads a whole program file into a new TKVProgram. A wrong version throws
// EBadFile("Not a valid file"); damaged counts throw EBadFile, a file that ends
// early or cannot be opened throws EReadError. Nothing of the caller's is
// touched until the read has succeeded (see TKVProgram::ApplyTo), so a damaged
// file leaves the work on screen as it was.
TKVProgram ReadProgramFile(const QString &path);
TKVProgram ReadProgramFile(TKVReader &reader);

// The name "Save as" writes: the chosen name with its extension replaced by
// (or, without one, given) ".kv1".
QString ProgramFileSaveName(const QString &chosen);

// After a program file is opened the extra mats are merged again: each file
// of `files` that exists is read whole and its mats appended unless a mat of
// location 1 or 3 with the same ID is already in the set.
struct TKVExtraMatsMerge
{
    std::vector<TKVMat *> Appended; // to be listed with their thumbnails
    QStringList Errors;             // for each file that was refused: its name, then why
};
TKVExtraMatsMerge MergeExtraMatFiles(TMatSet &mats, const QStringList &files);

// The model side of "New": every program of every mat is emptied (with the
// activities' done marks and the current activities) and every mat's own
// placed objects removed; the document forgets its file.
void StartNewProgram(TMatSet &mats, TKVDocument &document);
