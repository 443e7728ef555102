/*
 * Keeps the user's picture list in memory and reads and writes it as a library file. The file
 * holds a mark, a count, and then a number and a name for each picture; the mark decides how names
 * are decoded. Loading fills a separate list and swaps it in only when complete, while saving uses
 * the current mark whatever was loaded. Entries are owned by the list and handed out as plain
 * pointers.
 */
#include "usertexturelib.h"

#include "kvfile.h"
#include "kvstream.h"
#include "kvutils.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Number and name length.
constexpr qint64 MinEntryBytes = 8;

EBadFile notALibrary()
{
    return EBadFile(
        QCoreApplication::translate("TUserTextureLib", "Not a valid texure library file"));
}
} // namespace

qint32 TUserTextureLib::NextNumber() const
{
    if (m_items.empty())
        return 0;
    // Starts from a real entry, not from 0, so that a list holding only -5 gives -4.
    qint32 largest = m_items.front()->Number;
    for (const auto &item : m_items)
        largest = std::max(largest, item->Number);
    // Counted in unsigned arithmetic so a number at the top of the range wraps
    // round instead of overflowing; it never repeats the largest number, which
    // would overwrite that picture's file.
    return qint32(quint32(largest) + 1u);
}

TUserPicInfo *TUserTextureLib::AddPicture(const QString &fileName, qint32 number)
{
    // Each entry has its own allocation, so pointers handed out earlier stay valid when the vector
    // grows.
    m_items.push_back(std::make_unique<TUserPicInfo>(fileName, number));
    return m_items.back().get();
}

TUserPicInfo *TUserTextureLib::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_items[size_t(index)].get();
}

// The pointer is only compared, never followed, so an unknown one merely gives false. After a true
// result it dangles.
bool TUserTextureLib::Remove(TUserPicInfo *entry)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [entry](const auto &item) { return item.get() == entry; });
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    return true;
}

QString TUserTextureLib::PathOf(const TUserPicInfo &entry) const
{
    if (BareFileName(entry.FileName).isEmpty())
        return QString();
    return ResolveFileNoCase(Folder, entry.FileName);
}

void TUserTextureLib::LoadFromFile(const QString &path)
{
    readFile(path, [this](TKVReader &reader) { LoadFromStream(reader); });
}

void TUserTextureLib::LoadFromStream(TKVReader &reader)
{
    std::vector<std::unique_ptr<TUserPicInfo>> items;
    {
        try {
            const qint32 mark = reader.readInt32();
            if (mark != TextureLibMark && mark != TextureLibMarkAnsi)
                throw notALibrary();
            const qint32 count = reader.readCount(MinEntryBytes, "pictures");
            items.reserve(size_t(count));
            for (qint32 i = 0; i < count; ++i) {
                const qint32 number = reader.readInt32();
                const QString name
                    = mark == TextureLibMark ? reader.readString() : reader.readAnsiString();
                items.push_back(std::make_unique<TUserPicInfo>(name, number));
            }
        } catch (const EKivoError &) {
            // A file cut short is as foreign to us as one with another mark.
            throw notALibrary();
        }
    }
    // Reached only when every entry was read. The old entries are freed here, so pointers to them
    // must not be used afterwards.
    m_items = std::move(items);
}

void TUserTextureLib::SaveToFile(const QString &path) const
{
    writeFileAtomically(path, [this](TKVWriter &writer) {
        // The order must match LoadFromStream: mark, count, then number before name. A library
        // read in the older layout is written in the current one. Thumbnails are left out.
        writer.writeInt32(TextureLibMark);
        writer.writeInt32(Count());
        for (const auto &item : m_items) {
            writer.writeInt32(item->Number);
            writer.writeString(item->FileName);
        }
    });
}
