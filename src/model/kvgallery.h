#pragma once

#include "kvcolorscheme.h"

#include <memory>
#include <vector>

// Mark at the start of every gallery file. Written, but not required when
// reading: galleries of the older programs may carry anything there.
inline constexpr qint32 GalleryFileMark = 3142;

// True for a shell gallery: a file that begins with the gallery mark, or,
// since older galleries may carry anything there, one named ".ksg".
bool IsShellGalleryFile(const QString &path);

// An ordered list of shells that owns its members (".ksg" files).
class TKVGallery
{
public:
    int Count() const { return int(m_items.size()); }
    // The shell at `index`, or nullptr outside 0 .. Count() - 1.
    TKVColorScheme *Items(int index) const;
    // Appends `shell`; the gallery owns it from now on. Returns it.
    TKVColorScheme *Add(std::unique_ptr<TKVColorScheme> shell);
    // Removes `shell` and frees it; false when it is not a member.
    bool Remove(TKVColorScheme *shell);
    void Clear() { m_items.clear(); }

    // Replaces the gallery with the file's shells. When the file is refused
    // (EBadFile, EReadError) the gallery stays as it was.
    void LoadFromFile(const QString &path);
    // The same from a reader placed at the start of a gallery's bytes.
    void LoadFromStream(TKVReader &reader);
    // Creates or overwrites the file; a failed save leaves the old file whole.
    void SaveToFile(const QString &path) const;

private:
    std::vector<std::unique_ptr<TKVColorScheme>> m_items;
};
