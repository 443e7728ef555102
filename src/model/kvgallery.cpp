/*
 * Recognises gallery files and loads and saves a list of shells, stored as a mark, a count and
 * then each shell's own bytes. Files are read through readFile into LoadFromStream and written
 * through writeFileAtomically, while pointers handed out by Items and Add stay owned by the
 * gallery.
 */
#include "kvgallery.h"

#include "kvfile.h"
#include "kvstream.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {
// A shell without pictures: three colours, three flags and two lengths.
constexpr qint64 MinShellBytes = 23;
} // namespace

bool IsShellGalleryFile(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("ksg"), Qt::CaseInsensitive) == 0)
        return true;
    // A file that cannot be opened or is shorter than 4 bytes has no mark, so without the name it
    // is no gallery.
    QFile file(path);
    uchar mark[4];
    return file.open(QIODevice::ReadOnly) && file.read(reinterpret_cast<char *>(mark), 4) == 4
           && qFromLittleEndian<qint32>(mark) == GalleryFileMark;
}

TKVColorScheme *TKVGallery::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_items[size_t(index)].get();
}

TKVColorScheme *TKVGallery::Add(std::unique_ptr<TKVColorScheme> shell)
{
    if (!shell)
        return nullptr;
    m_items.push_back(std::move(shell));
    return m_items.back().get();
}

bool TKVGallery::Remove(TKVColorScheme *shell)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [shell](const auto &item) { return item.get() == shell; });
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    return true;
}

void TKVGallery::LoadFromFile(const QString &path)
{
    readFile(path, [this](TKVReader &reader) { LoadFromStream(reader); });
}

void TKVGallery::LoadFromStream(TKVReader &reader)
{
    // Filled apart and moved in at the end, so that a throw halfway leaves m_items untouched. A
    // load that succeeds frees the old shells, and pointers to them dangle.
    std::vector<std::unique_ptr<TKVColorScheme>> items;
    reader.readInt32(); // the mark
    // With 46 bytes left at most 2 shells of 23 bytes can follow; a larger count is refused before
    // reserve allocates.
    const qint32 count = reader.readCount(MinShellBytes, "shells");
    items.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        auto shell = std::make_unique<TKVColorScheme>();
        shell->LoadFromStream(reader);
        items.push_back(std::move(shell));
    }
    m_items = std::move(items);
}

void TKVGallery::SaveToFile(const QString &path) const
{
    writeFileAtomically(path, [this](TKVWriter &writer) {
        writer.writeInt32(GalleryFileMark);
        writer.writeInt32(Count());
        for (const auto &shell : m_items)
            shell->SaveToStream(writer);
    });
}
