/*
 * Fills the library of objects that can be placed on a mat, and turns a mat's records into scene
 * nodes. BuildLibrary comes first: it makes the shared materials, then loads or builds one master
 * node per entry. An entry's LibID ties everything together, since it is the master's tag, the tag
 * of each placed node and the number a mat record carries, so look-ups go through FindLibObject.
 * RebuildPlacedObjects makes a proxy of the matching master for each record. The proxies point
 * into the library and the records, so both must stay alive while the proxies do.
 */
#include "objectlibrary.h"

#include "kvutils.h"
#include "glplaceholders.h"
#include "glroadsigns.h"
#include "glwalls.h"
#include "kvmat.h"
#include "kvsceneobject.h"
#include "material.h"
#include "model3ds.h"
#include "namedmaterials.h"
#include "placingrules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    // This context must be the same as in the QT_TRANSLATE_NOOP entries below. Those only mark the
    // texts; Text::tr looks them up later under this name, and a mismatch would leave them
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(ObjectLibrary)
};

// Helper of BuildLibrary that loads models and appends entries. It keeps only references, so the
// library, the materials and the folders must outlive it.
class TLibraryMaker
{
public:
    TLibraryMaker(TKVLibrary &library, TMaterialLibrary &materials, const TLibraryFolders &folders)
        : m_library(library)
        , m_materials(materials)
        , m_folders(folders)
    {}

    // A missing icon file gives a null picture, not an error, so an entry is still added without
    // its icon.
    QImage icon(const QString &name) const
    {
        const QString path = FindFileNoCase(m_folders.Icons, name + QStringLiteral(".png"));
        return path.isEmpty() ? QImage() : QImage(path);
    }

    QString modelPath(const QString &name) const
    {
        return FindFileNoCase(m_folders.Models, name + QStringLiteral(".3ds"));
    }

    // Takes over `master` and appends it as a new entry. The id is also written to the master's
    // tag, which is what PlacedObjectName reads. Duplicate ids are not checked here, and
    // FindLibObject would then find only the first. The returned pointer is not owned by the
    // caller; it stays good while the library grows, because entries are held by pointer.
    TKVLibObject *add(qint32 id, qint32 category, std::unique_ptr<TSceneNode> master,
                      const QString &iconName, const QString &caption = QString())
    {
        auto entry = std::make_unique<TKVLibObject>();
        entry->LibID = id;
        entry->Category = category;
        master->setTag(id);
        entry->Master = std::move(master);
        entry->Caption = caption;
        entry->Icon = icon(iconName);
        m_library.push_back(std::move(entry));
        return m_library.back().get();
    }

    // A model drawn in the texture material of its own name, or nothing when
    // the model file is missing or unreadable.
    std::unique_ptr<TMeshNode> texturedModel(const QString &name)
    {
        const QString path = modelPath(name);
        if (path.isEmpty())
            return nullptr;
        auto node = std::make_unique<TMeshNode>();
        // Loaded without a library, so the materials in the model file do not join the shared set;
        // the texture material below takes their place.
        if (!Load3DSModel(path, *node))
            return nullptr;
        // The result is not needed, because the node finds its material by name. If the library
        // already holds this name, the existing material is kept and used.
        MakeTextureMaterial(m_materials, name, m_folders.Textures);
        node->setMaterialLibrary(&m_materials);
        node->setMaterialName(name);
        // The parts of a loaded model can name materials of their own. This makes the node's
        // single texture material count for the whole model.
        node->setIgnoreMeshMaterials(true);
        return node;
    }

    // A model in its own materials, which join the library's set.
    std::unique_ptr<TMeshNode> ownMaterialModel(const QString &name)
    {
        const QString path = modelPath(name);
        if (path.isEmpty())
            return nullptr;
        auto node = std::make_unique<TMeshNode>();
        // Materials already in the library are reused by name. Two models that both have a
        // material of the same name therefore share the one that was loaded first, so the loading
        // order can change how a model looks.
        if (!Load3DSModel(path, *node, &m_materials, m_folders.Textures))
            return nullptr;
        return node;
    }

    TMaterialLibrary &materials() { return m_materials; }

private:
    TKVLibrary &m_library;
    TMaterialLibrary &m_materials;
    const TLibraryFolders &m_folders;
};

// One road sign. `name` serves three times: as the picture file, as the material made from it and
// as the icon; `shape` is handed to BuildRoadSign.
struct TSignEntry
{
    qint32 id;
    const char *name;
    int shape;
};

} // namespace

// A master may hang under a parent node while this entry also owns it. takeChild hands back a
// second owner of the same node, and release() drops that one without deleting, so that Master
// alone deletes the node. Without this step both the parent and the entry would delete it.
TKVLibObject::~TKVLibObject()
{
    if (Master && Master->parent())
        Master->parent()->takeChild(Master.get()).release();
}

// The table is made once, on the first call. Captions are stored untranslated and CategoryCaption
// translates them at each call, so they follow a change of language.
const std::vector<TLibCategoryInfo> &LibraryCategories()
{
    static const std::vector<TLibCategoryInfo> categories = {
        {CategoryWalls, QT_TRANSLATE_NOOP("ObjectLibrary", "Walls and fences")},
        {CategoryArches, QT_TRANSLATE_NOOP("ObjectLibrary", "Arches")},
        {CategoryBusyStreet, QT_TRANSLATE_NOOP("ObjectLibrary", "Busy street")},
        {CategoryBuildings, QT_TRANSLATE_NOOP("ObjectLibrary", "Buildings")},
        {CategoryVehicles, QT_TRANSLATE_NOOP("ObjectLibrary", "Vehicles")},
        {CategorySigns, QT_TRANSLATE_NOOP("ObjectLibrary", "Signs and lights")},
        {CategoryTrees, QT_TRANSLATE_NOOP("ObjectLibrary", "Trees")},
    };
    return categories;
}

// Gives an empty string for a category that is not in the table.
QString CategoryCaption(qint32 category)
{
    for (const TLibCategoryInfo &c : LibraryCategories()) {
        if (c.Category == category)
            return Text::tr(c.Caption);
    }
    return QString();
}

// A caption stored in the entry wins; otherwise the name is found by LibID. For example 801 has no
// caption and gives "Stop sign", while 3200 carries "Department store" from BuildLibrary and has
// no row here. An id with neither gives an empty string. The ids must match those BuildLibrary
// hands out, so a new entry without a caption needs a row in this table.
QString LibraryEntryName(const TKVLibObject &entry)
{
    if (!entry.Caption.isEmpty())
        return entry.Caption;
    // Most entries show only a picture; a sign or a coloured arch is not
    // always plain from it, so each has a name for its tooltip.
    static const struct
    {
        qint32 LibID;
        const char *Name;
    } names[] = {
        {900, QT_TRANSLATE_NOOP("ObjectLibrary", "Police van")},
        {901, QT_TRANSLATE_NOOP("ObjectLibrary", "Police car")},
        {902, QT_TRANSLATE_NOOP("ObjectLibrary", "Ambulance")},
        {903, QT_TRANSLATE_NOOP("ObjectLibrary", "Fire engine")},
        {904, QT_TRANSLATE_NOOP("ObjectLibrary", "Taxi")},
        {905, QT_TRANSLATE_NOOP("ObjectLibrary", "Bus")},
        {812, QT_TRANSLATE_NOOP("ObjectLibrary", "Street light")},
        {800, QT_TRANSLATE_NOOP("ObjectLibrary", "Parking sign")},
        {801, QT_TRANSLATE_NOOP("ObjectLibrary", "Stop sign")},
        {802, QT_TRANSLATE_NOOP("ObjectLibrary", "Priority road sign")},
        {803, QT_TRANSLATE_NOOP("ObjectLibrary", "Give way sign")},
        {804, QT_TRANSLATE_NOOP("ObjectLibrary", "Side road sign")},
        {805, QT_TRANSLATE_NOOP("ObjectLibrary", "No vehicles sign")},
        {806, QT_TRANSLATE_NOOP("ObjectLibrary", "No entry sign")},
        {807, QT_TRANSLATE_NOOP("ObjectLibrary", "No stopping sign")},
        {808, QT_TRANSLATE_NOOP("ObjectLibrary", "Children crossing sign")},
        {809, QT_TRANSLATE_NOOP("ObjectLibrary", "Bumpy road sign")},
        {810, QT_TRANSLATE_NOOP("ObjectLibrary", "Footpath sign")},
        {811, QT_TRANSLATE_NOOP("ObjectLibrary", "Cycle path sign")},
        {813, QT_TRANSLATE_NOOP("ObjectLibrary", "Traffic light on red")},
        {814, QT_TRANSLATE_NOOP("ObjectLibrary", "Traffic light on amber")},
        {815, QT_TRANSLATE_NOOP("ObjectLibrary", "Traffic light on green")},
        {700, QT_TRANSLATE_NOOP("ObjectLibrary", "Pine tree")},
        {701, QT_TRANSLATE_NOOP("ObjectLibrary", "Tree")},
        {702, QT_TRANSLATE_NOOP("ObjectLibrary", "Palm tree")},
        {703, QT_TRANSLATE_NOOP("ObjectLibrary", "Apple tree")},
        {200, QT_TRANSLATE_NOOP("ObjectLibrary", "Stone wall")},
        {204, QT_TRANSLATE_NOOP("ObjectLibrary", "Brick wall")},
        {201, QT_TRANSLATE_NOOP("ObjectLibrary", "Fence")},
        {202, QT_TRANSLATE_NOOP("ObjectLibrary", "Gate")},
        {203, QT_TRANSLATE_NOOP("ObjectLibrary", "Traffic cone")},
        {206, QT_TRANSLATE_NOOP("ObjectLibrary", "Cones with a bar")},
        {205, QT_TRANSLATE_NOOP("ObjectLibrary", "Striped fence")},
        {3000, QT_TRANSLATE_NOOP("ObjectLibrary", "Red arch")},
        {3001, QT_TRANSLATE_NOOP("ObjectLibrary", "Blue arch")},
        {3002, QT_TRANSLATE_NOOP("ObjectLibrary", "Green arch")},
        {3003, QT_TRANSLATE_NOOP("ObjectLibrary", "Yellow arch")},
        {3100, QT_TRANSLATE_NOOP("ObjectLibrary", "Tunnel")},
        {3101, QT_TRANSLATE_NOOP("ObjectLibrary", "Striped tunnel")},
    };
    for (const auto &n : names)
        if (n.LibID == entry.LibID)
            return Text::tr(n.Name);
    return QString();
}

// Works from the tag alone, which MakePlacedObject sets to the LibID. A tag that no entry has
// gives an empty string.
QString PlacedObjectName(const TKVLibrary &library, const TSceneNode &placed)
{
    const TKVLibObject *entry = FindLibObject(library, placed.tag());
    return entry ? LibraryEntryName(*entry) : QString();
}

// The landmarks path is found in two steps, first the folder and then the file in it, so that the
// case of either name may differ on disk.
TLibraryFolders TLibraryFolders::FromProgramFolder(const QString &programFolder)
{
    TLibraryFolders f;
    f.Textures = ResolveFolderNoCase(programFolder, QStringLiteral("Texture"));
    f.Models = ResolveFolderNoCase(programFolder, QStringLiteral("3ds"));
    f.Icons = ResolveFolderNoCase(programFolder, QStringLiteral("IndexPics"));
    f.Landmarks = ResolveFileNoCase(ResolveFolderNoCase(programFolder, QStringLiteral("landmarks")),
                                    QStringLiteral("landmarks.ldmk"));
    return f;
}

// Appends to `library` without emptying it, so it should start out empty; a second run would add
// each id again. Entries whose model cannot be loaded are left out, while built shapes are added
// in any case. The ids are what mat records refer to, so they must not change when entries are
// added or moved.
void BuildLibrary(TKVLibrary &library, TMaterialLibrary &materials, const TLibraryFolders &folders)
{
    TLibraryMaker make(library, materials, folders);
    // The named colours and the wall textures come before any model. A name already present is
    // kept, so a model material called "red" takes the plain red made here instead of replacing
    // it, and the arches and walls below can refer to these materials by name.
    MakeNamedMaterials(materials);
    for (const char *name : {"stone", "redbrick", "wood", "stripe"})
        MakeTextureMaterial(materials, QString::fromLatin1(name), folders.Textures);
    // Without the picture there is no material to scale. The scale makes the picture span 20 units
    // of texture coordinate across (20 x 0.05 = 1) and 7 units up (7 x 1/7 = 1) before it repeats.
    if (TMaterial *squares = MakeTextureMaterial(materials, QStringLiteral("squares"), folders.Textures,
                                                 QStringLiteral("ybsquares.png")))
        squares->setTextureScale(QVector2D(0.05f, 1.0f / 7.0f));

    // Vehicles.
    const char *vehicles[] = {"po_van", "copcar", "ambulans", "fire_eng", "taxi", "bus"};
    // The id comes from the place in the array: "copcar" at index 1 becomes 901. A model that is
    // missing leaves a gap in the ids and does not shift the later ones. New vehicles therefore
    // belong at the end, with the loop's limit raised to match.
    for (int i = 0; i < 6; ++i) {
        const QString name = QString::fromLatin1(vehicles[i]);
        if (auto model = make.texturedModel(name))
            make.add(900 + i, CategoryVehicles, std::move(model), name);
    }

    // Street light and signs.
    make.add(812, CategorySigns, BuildStreetLight(materials), QStringLiteral("StreetLight"));
    const TSignEntry signs[] = {
        {800, "parking", SignSquare},        {801, "stop", SignOctagon},
        {802, "Diamond", SignDiamond},       {803, "dnTriangle", SignTriangleDown},
        {804, "UpTriangle1", SignTriangleUp}, {805, "Redcircle", SignCircle},
        {806, "RedBar", SignCircle},         {807, "RedX", SignCircle},
        {808, "UpTriangle2", SignTriangleUp}, {809, "UpTriangle3", SignTriangleUp},
        {810, "MumChild", SignCircle},       {811, "Bike", SignCircle},
    };
    for (const TSignEntry &s : signs) {
        const QString name = QString::fromLatin1(s.name);
        // The picture becomes a material before the sign that is given its name is built. The sign
        // is added even if there is no picture.
        MakeTextureMaterial(materials, name, folders.Textures);
        make.add(s.id, CategorySigns, BuildRoadSign(s.shape, materials, name), name);
    }

    // Traffic lights.
    const char *lights[] = {"tlight_red", "tlight_amber", "tlight_green"};
    // Ids follow on from the street light's 812: red is 813, amber 814 and green 815, as in the
    // table of LibraryEntryName.
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(lights[i]);
        if (auto model = make.ownMaterialModel(name))
            make.add(813 + i, CategorySigns, std::move(model), name);
    }

    // Trees: a placeholder of the tree's height holding the model.
    const struct
    {
        qint32 id;
        const char *model;
        const char *icon;
        float height;
    } trees[] = {{700, "pinetree", "pinetree", 3.0f},
                 {701, "tree", "flattree", 3.0f},
                 {702, "palmtree", "palmtree", 4.0f},
                 {703, "apple", "apple", 3.0f}};
    // Model and icon names are kept apart because they can differ: 701 loads "tree" but shows the
    // icon "flattree". The holder, not the model, becomes the master, and it owns the model as its
    // child.
    for (const auto &t : trees) {
        if (auto model = make.ownMaterialModel(QString::fromLatin1(t.model))) {
            auto holder = std::make_unique<TGLPlaceholder>(1.0f, t.height, 1.0f);
            holder->addChild(std::move(model));
            make.add(t.id, CategoryTrees, std::move(holder), QString::fromLatin1(t.icon));
        }
    }

    // Walls and fences.
    const auto wall = [&](const QString &material) {
        // Each call makes a new node, since every entry owns its master. The wall is half a unit
        // shorter than a square, and its material is found by name in the shared set.
        auto w = std::make_unique<TGLWall>(SquareSize - 0.5f, 2.0f, 0.5f);
        w->setMaterialLibrary(&materials);
        w->setMaterialName(material);
        return w;
    };
    make.add(200, CategoryWalls, wall(QStringLiteral("stone")), QStringLiteral("stone"));
    make.add(204, CategoryWalls, wall(QStringLiteral("redbrick")), QStringLiteral("redbrick"));
    make.add(201, CategoryWalls, BuildFence(materials), QStringLiteral("fence"));
    make.add(202, CategoryWalls, BuildGate(materials), QStringLiteral("gate"));
    make.add(203, CategoryWalls, BuildTrafficCone(materials), QStringLiteral("trafcone"));
    make.add(206, CategoryWalls, BuildConeBarrier(materials), QStringLiteral("traf2cone"));
    make.add(205, CategoryWalls, BuildRailFence(true, materials), QStringLiteral("stripefence"));

    // Arches and tunnels.
    make.add(3000, CategoryArches, BuildArch(1, materials, QStringLiteral("red")), QStringLiteral("archRR"));
    make.add(3001, CategoryArches, BuildArch(2, materials, QStringLiteral("blue")), QStringLiteral("archBT"));
    make.add(3002, CategoryArches, BuildArch(0, materials, QStringLiteral("green")), QStringLiteral("archGS"));
    make.add(3003, CategoryArches, BuildArch(1, materials, QStringLiteral("yellow")), QStringLiteral("archYR"));
    const struct
    {
        qint32 id;
        const char *model;
        const char *icon;
    } tunnels[] = {{3100, "arch", "tunnel1"}, {3101, "arch_yb", "tunnel2"}};
    for (const auto &t : tunnels) {
        if (auto model = make.ownMaterialModel(QString::fromLatin1(t.model))) {
            // The scale is set on the model inside the holder, so the holder keeps its own scale.
            // MakePlacedObject copies only the master's scale, which here is the holder's, and the
            // halved Z stays with the child.
            model->setScale(QVector3D(1.0f, 1.0f, 0.5f));
            auto holder = std::make_unique<TGLPlaceholder>(SquareSize, SquareSize / 2.0f, SquareSize / 2.0f);
            holder->addChild(std::move(model));
            make.add(t.id, CategoryArches, std::move(holder), QString::fromLatin1(t.icon));
        }
    }

    // Busy street.
    const struct
    {
        const char *name;
        const char *caption;
    } street[] = {
        {"xstore", QT_TRANSLATE_NOOP("ObjectLibrary", "Department store")},
        {"xbank", QT_TRANSLATE_NOOP("ObjectLibrary", "Bank")},
        {"xflorist", QT_TRANSLATE_NOOP("ObjectLibrary", "Florist")},
        {"xflats", QT_TRANSLATE_NOOP("ObjectLibrary", "Flats")},
        {"xhouse", QT_TRANSLATE_NOOP("ObjectLibrary", "House")},
        {"xpostoff", QT_TRANSLATE_NOOP("ObjectLibrary", "Post office")},
        {"xtravel", QT_TRANSLATE_NOOP("ObjectLibrary", "Travel agents")},
        {"xbarber", QT_TRANSLATE_NOOP("ObjectLibrary", "Hairdresser")},
        {"xgarage", QT_TRANSLATE_NOOP("ObjectLibrary", "Garage")},
        {"xgrocer", QT_TRANSLATE_NOOP("ObjectLibrary", "Grocer")},
        {"xschool", QT_TRANSLATE_NOOP("ObjectLibrary", "School")},
        {"xpark", QT_TRANSLATE_NOOP("ObjectLibrary", "Park")},
        {"xteashop", QT_TRANSLATE_NOOP("ObjectLibrary", "Tea shop")},
    };
    // Ids run from 3200 to 3212 by place in the array, so "xgarage" at index 8 is 3208. The
    // caption is translated here and stored as text, so unlike the names in LibraryEntryName it
    // keeps the language in use when the library was built.
    for (int i = 0; i < 13; ++i) {
        const QString name = QString::fromLatin1(street[i].name);
        if (auto model = make.texturedModel(name))
            make.add(3200 + i, CategoryBusyStreet, std::move(model), name,
                     Text::tr(street[i].caption));
    }

    // Buildings, each at its own scale.
    const struct
    {
        const char *name;
        const char *caption;
        float scale;
    } buildings[] = {
        {"cafe", QT_TRANSLATE_NOOP("ObjectLibrary", "Cafe"), 0.42f},
        {"church", QT_TRANSLATE_NOOP("ObjectLibrary", "Church"), 0.466f},
        {"school", QT_TRANSLATE_NOOP("ObjectLibrary", "School"), 0.6f},
        {"house", QT_TRANSLATE_NOOP("ObjectLibrary", "House"), 0.333f},
        {"bank", QT_TRANSLATE_NOOP("ObjectLibrary", "Bank"), 0.333f},
        {"hospital", QT_TRANSLATE_NOOP("ObjectLibrary", "Hospital"), 0.5f},
        {"shop", QT_TRANSLATE_NOOP("ObjectLibrary", "Shop"), 0.433f},
    };
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::fromLatin1(buildings[i].name);
        if (auto model = make.texturedModel(name)) {
            // Here the model itself is the master, so its scale must be carried over to each
            // placed copy, which MakePlacedObject does. "hospital" at index 5 becomes entry 3305
            // at half size.
            model->setScale(buildings[i].scale);
            make.add(3300 + i, CategoryBuildings, std::move(model), name,
                     Text::tr(buildings[i].caption));
        }
    }
}

// Searches in library order and returns the first match, or nullptr. The library still owns the
// entry.
TKVLibObject *FindLibObject(const TKVLibrary &library, qint32 libID)
{
    for (const auto &entry : library) {
        if (entry->LibID == libID)
            return entry.get();
    }
    return nullptr;
}

// Keeps the library's order, which is the order of the add calls in BuildLibrary. The pointers are
// only borrowed and hold as long as the library keeps the entries; an unknown category gives an
// empty list.
std::vector<TKVLibObject *> LibraryEntries(const TKVLibrary &library, qint32 category)
{
    std::vector<TKVLibObject *> entries;
    for (const auto &entry : library) {
        if (entry->Category == category)
            entries.push_back(entry.get());
    }
    return entries;
}

int LibraryItemHeight(qint32 category)
{
    return category == 5 ? 30 : 70;
}

std::unique_ptr<TProxyNode> MakePlacedObject(const TKVLibObject &entry, TKVSceneObject &record)
{
    auto placed = std::make_unique<TProxyNode>(entry.Master.get());
    placed->setTag(entry.LibID);
    // The record's collision setting travels with the node as a number in its float tag.
    placed->setTagFloat(float(record.NoCollision));
    // The proxy gets the master's own scale explicitly; a building made at 0.333 would otherwise
    // not be sure to keep its size when placed.
    placed->setScale(entry.Master->scale());
    placed->setOrientation(toVector3D(record.Direction), toVector3D(record.Up));
    placed->setPosition(toVector3D(record.Position));
    placed->setRecord(&record);
    return placed;
}

// Call again whenever the mat's current set of objects changes, since the nodes point at its
// records.
void RebuildPlacedObjects(TSceneNode &extraDC, const TKVLibrary &library, TKVMat *mat)
{
    // The old nodes go first, even when there is no mat, so a null `mat` simply leaves the group
    // empty.
    extraDC.deleteChildren();
    if (!mat)
        return;
    for (const auto &record : mat->CurrentObjects()) {
        // A record whose LibID has no entry, for example because its model file was missing, is
        // skipped. It stays in the mat but gets no node, so children of `extraDC` and records need
        // not match by index.
        if (const TKVLibObject *entry = FindLibObject(library, record->LibID))
            extraDC.addChild(MakePlacedObject(*entry, *record));
    }
}
