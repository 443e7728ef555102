#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TKVReader;

// Marks at the start of "mytextures.utx". The current one stores names as
// UTF-16; the older one as single-byte Windows-1252 text and is only read.
inline constexpr qint32 TextureLibMark = 61544;
inline constexpr qint32 TextureLibMarkAnsi = 61543;

// One picture of the user's own picture library.
class TUserPicInfo
{
public:
    TUserPicInfo(const QString &fileName, qint32 number)
        : Number(number)
        , FileName(fileName)
    {}

    // The number the picture's file name was made from.
    qint32 Number = 0;
    // The PNG file's name in the library folder, without a folder.
    QString FileName;
    // 64 x 64 thumbnail made when the picture is shown; never stored in the
    // library file. Null until made.
    QImage Thumbnail;
};

// The user's picture library: PNG files in `Folder`, listed in order in the
// library file "mytextures.utx" of that folder.
class TUserTextureLib
{
public:
    // The folder of the pictures, with a trailing '/'.
    QString Folder;

    // One more than the largest number in the library; 0 when it is empty.
    qint32 NextNumber() const;
    // Appends a new entry and returns it; the library owns it.
    TUserPicInfo *AddPicture(const QString &fileName, qint32 number);
    int Count() const { return int(m_items.size()); }
    // The entry at `index`, or nullptr outside the list.
    TUserPicInfo *Items(int index) const;
    // Removes the entry and frees it; false when it is not in the list.
    bool Remove(TUserPicInfo *entry);
    // Where the entry's picture lives: its bare file name (a name read from a
    // file can never reach outside `Folder`) in `Folder`, matched without
    // regard to letter case. Empty when the name has nothing left once bared.
    QString PathOf(const TUserPicInfo &entry) const;

    // Replaces the list with the file's entries. Throws EBadFile with "Not a
    // valid texure library file" for a foreign or damaged file (the list then
    // stays as it was), EReadError when it cannot be opened.
    void LoadFromFile(const QString &path);
    // The same from a reader placed at the start of a library file's bytes.
    void LoadFromStream(TKVReader &reader);
    // Writes the whole list in the current layout; a failed save leaves the
    // old file whole.
    void SaveToFile(const QString &path) const;

private:
    std::vector<std::unique_ptr<TUserPicInfo>> m_items;
};
