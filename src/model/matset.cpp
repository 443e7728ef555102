/*
 * Reads, writes and merges sets of mats. A mat-set file is a version number followed by a counted
 * list; program files share the counted list but carry a version of their own. The version read
 * first decides the record layout of the mats after it, while saving uses the newest layout.
 */
#include "matset.h"

#include "kvfile.h"

bool IsMatVersion(qint32 version)
{
    return version >= MatVersion1 && version <= MatVersion4;
}

TMatSet ReadMats(TKVReader &reader, qint32 version)
{
    TMatSet mats;
    // The smallest size a mat can have in this layout goes along with the count, so that a damaged
    // count is refused before memory is reserved for it.
    const qint32 count = reader.readCount(TKVMat::MinStreamSize(version), "mats");
    mats.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        auto mat = std::make_unique<TKVMat>();
        mat->LoadFromStream(reader, version);
        mats.push_back(std::move(mat));
    }
    return mats;
}

void WriteMats(TKVWriter &writer, const TMatSet &mats, bool keepActivity)
{
    writer.writeInt32(static_cast<qint32>(mats.size()));
    for (const auto &mat : mats)
        mat->SaveToStream(writer, keepActivity);
}

TMatSetFile ReadMatSet(TKVReader &reader, const QString &badVersionMessage)
{
    // Too short to hold a version is as much "not a mat file" as a wrong one.
    if (reader.bytesLeft() < 4)
        throw EBadFile(badVersionMessage);
    TMatSetFile file;
    file.Version = reader.readInt32();
    if (!IsMatVersion(file.Version))
        throw EBadFile(badVersionMessage);
    file.Mats = ReadMats(reader, file.Version);
    return file;
}

TMatSetFile ReadMatSet(const QString &path, const QString &badVersionMessage)
{
    TMatSetFile file;
    readFile(path, [&](TKVReader &reader) { file = ReadMatSet(reader, badVersionMessage); });
    return file;
}

void SaveMatSet(const QString &path, const TMatSet &mats)
{
    writeFileAtomically(path, [&](TKVWriter &writer) {
        writer.writeInt32(MatVersion4);
        // The editor's choice of activity is not part of the mat set.
        WriteMats(writer, mats, false);
    });
}

std::vector<TKVMat *> MergeExtraMats(TMatSet &set, TMatSet incoming)
{
    std::vector<TKVMat *> appended;
    for (auto &mat : incoming) {
        const bool present = std::any_of(set.begin(), set.end(), [&](const auto &held) {
            return held->ID == mat->ID
                   && (held->Location == LocationShared || held->Location == LocationExtra);
        });
        if (present)
            continue; // destroyed with `incoming`
        // Taken before the move empties `mat`; the address stays good because the set holds owning
        // pointers, so its growth moves those and not the mats.
        appended.push_back(mat.get());
        set.push_back(std::move(mat));
    }
    return appended;
}
