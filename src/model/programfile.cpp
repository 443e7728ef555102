/*
 * Saves and restores a child's work: a version, the mats, the showing mat's ID, a colour flag and
 * perhaps a shell, in that order. Reading builds a separate TKVProgram, and ApplyTo then moves it
 * into the caller's state. The extra mats can afterwards be merged in again from their own files.
 */
#include "programfile.h"

#include "kvdocument.h"
#include "kvfile.h"
#include "kvstream.h"
#include "matset.h"

#include <QCoreApplication>
#include <QFileInfo>

bool TKVProgram::ApplyTo(TMatSet &mats, qint32 &currentMatID, TKVColorScheme &heldShell)
{
    mats = std::move(Mats);
    // Completes the hand-over: a second call would give the caller an empty set, so ApplyTo is
    // good for one use.
    Mats.clear();
    currentMatID = CurrentMatID;
    if (DefaultColours)
        return false;
    heldShell.Assign(Shell);
    return true;
}

qint32 MatVersionOfProgramVersion(qint32 programVersion)
{
    switch (programVersion) {
    case ProgramVersion1:
        return MatVersion1;
    case ProgramVersion2:
        return MatVersion3;
    case ProgramVersion3:
        return MatVersion4;
    default:
        return 0;
    }
}

QString NotValidFileMessage()
{
    return QCoreApplication::translate("TKVProgram", "Not a valid file");
}

void SaveProgramFile(const QString &path,
                     const TMatSet &mats,
                     qint32 currentMatID,
                     const TKVColorScheme *shell)
{
    writeFileAtomically(path, [&](TKVWriter &writer) {
        writer.writeInt32(ProgramVersion3);
        // The child's current activity on each mat is part of the work.
        WriteMats(writer, mats, true);
        writer.writeInt32(currentMatID);
        // The flag is 1 without a shell and 0 with one; the reader relies on it to know whether a
        // shell follows.
        writer.writeUInt8(shell ? 0 : 1);
        if (shell)
            shell->SaveToStream(writer);
    });
}

TKVProgram ReadProgramFile(TKVReader &reader)
{
    if (reader.bytesLeft() < 4)
        throw EBadFile(NotValidFileMessage());
    const qint32 matVersion = MatVersionOfProgramVersion(reader.readInt32());
    if (matVersion == 0)
        throw EBadFile(NotValidFileMessage());
    TKVProgram program;
    program.Mats = ReadMats(reader, matVersion);
    program.CurrentMatID = reader.readInt32();
    program.DefaultColours = reader.readUInt8() != 0;
    if (!program.DefaultColours)
        program.Shell.LoadFromStream(reader);
    return program;
}

TKVProgram ReadProgramFile(const QString &path)
{
    TKVProgram program;
    readFile(path, [&](TKVReader &reader) { program = ReadProgramFile(reader); });
    return program;
}

QString ProgramFileSaveName(const QString &chosen)
{
    // Only the file-name part can hold the extension: a dot in a folder name
    // is not one.
    const qsizetype folderEnd
        = std::max(chosen.lastIndexOf(QLatin1Char('/')), chosen.lastIndexOf(QLatin1Char('\\')));
    // In "a.b/work" the dot is at 1 and the folder ends at 3, so the result is "a.b/work.kv1";
    // "work.old.txt" loses only its last part and becomes "work.old.kv1".
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > folderEnd ? chosen.left(dot) : chosen;
    return stem + QStringLiteral(".kv1");
}

TKVExtraMatsMerge MergeExtraMatFiles(TMatSet &mats, const QStringList &files)
{
    TKVExtraMatsMerge result;
    for (const QString &file : files) {
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        try {
            // The file is read whole before the merge, so one that fails here adds no mats. Files
            // merge in the order given, so when two hold the same extra mat, the earlier one's
            // stays.
            TMatSetFile read = ReadMatSet(file, NotValidFileMessage());
            const auto appended = MergeExtraMats(mats, std::move(read.Mats));
            result.Appended.insert(result.Appended.end(), appended.begin(), appended.end());
        } catch (const EKivoError &e) {
            result.Errors.append(FileOpenErrorText(file, FileErrorDetail(e)));
        }
    }
    return result;
}

void StartNewProgram(TMatSet &mats, TKVDocument &document)
{
    for (const auto &mat : mats) {
        mat->ClearAllCommands();
        mat->ClearObjects();
    }
    document.Clear();
}
