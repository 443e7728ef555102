#pragma once

#include "scenenode.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class TKVSceneObject;
class TKVMat;

// Library categories, in the order the category box lists them.
enum TLibCategory : qint32 {
    CategoryWalls = 1,
    CategoryArches = 14,
    CategoryBusyStreet = 15,
    CategoryBuildings = 16,
    CategoryVehicles = 11,
    CategorySigns = 9,
    CategoryTrees = 10,
};

struct TLibCategoryInfo
{
    qint32 Category;
    const char *Caption; // translated in the "ObjectLibrary" context
};
// The seven categories in list order.
const std::vector<TLibCategoryInfo> &LibraryCategories();
// The caption of a category, translated; empty for an unknown one.
QString CategoryCaption(qint32 category);

// One entry of the object library: the shape placed objects show, with its
// list picture and caption.
class TKVLibObject
{
public:
    qint32 LibID = 0;
    qint32 Category = 0;
    std::unique_ptr<TSceneNode> Master; // never in the drawn scene
    QString Caption;
    QImage Icon; // null when the icon file is missing
    qint32 NoCollision = 0;

    TKVLibObject() = default;
    ~TKVLibObject();
};

using TKVLibrary = std::vector<std::unique_ptr<TKVLibObject>>;

// Where the library's files live, each with a trailing '/'.
struct TLibraryFolders
{
    QString Textures; // Texture
    QString Models;   // 3ds
    QString Icons;    // IndexPics
    QString Landmarks; // landmarks/landmarks.ldmk, remembered, never read

    // The shipped folders beside the executable in `programFolder`.
    static TLibraryFolders FromProgramFolder(const QString &programFolder);
};

// Builds every entry in the fixed order (vehicles, street light and signs,
// traffic lights, trees, walls and fences, arches and tunnels, busy street,
// buildings) into `library`, making the texture materials and named colours
// in `materials` (which must outlive the entries). Entries made from a model
// file that is missing are left out; missing textures and icons are skipped.
void BuildLibrary(TKVLibrary &library, TMaterialLibrary &materials, const TLibraryFolders &folders);

// The entry with this number, or nullptr.
TKVLibObject *FindLibObject(const TKVLibrary &library, qint32 libID);
// The entries of one category in creation order.
std::vector<TKVLibObject *> LibraryEntries(const TKVLibrary &library, qint32 category);
// What the entry is, in words, for its tooltip: its caption, or a name of its
// own for an entry shown by its picture alone; empty for an unknown entry.
QString LibraryEntryName(const TKVLibObject &entry);
// What a placed object (a node MakePlacedObject made) is, in words: the name
// of its library entry; empty for a node of no entry.
QString PlacedObjectName(const TKVLibrary &library, const TSceneNode &placed);
// List item height for a category's entries.
int LibraryItemHeight(qint32 category);

// A placed object: a proxy of the entry's master with the record's position,
// up and direction, tag = the library number, tag float = the record's
// no-collision value, the master's scale, and a link to the record.
std::unique_ptr<TProxyNode> MakePlacedObject(const TKVLibObject &entry, TKVSceneObject &record);

// Empties `extraDC` and makes one placed object per current object record of
// the mat (the current activity's, else the mat's own) whose library number
// names an entry; other records are skipped and kept. A null mat only empties.
void RebuildPlacedObjects(TSceneNode &extraDC, const TKVLibrary &library, TKVMat *mat);
