#pragma once

#include "activity.h"
#include "kvcommand.h"
#include "kvglobal.h"
#include "kvsceneobject.h"
#include "kvstream.h"
#include "startupfolders.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A uniform whole number in 0..n-1, for shuffles. Tests pass their own.
using TRandomSource = std::function<int(int n)>;
// A source seeded from the clock when it is made.
TRandomSource ClockRandomSource();

// Scales a picture to exactly width x height; callers pass a Lanczos resizer.
using TImageResampler = std::function<QImage(const QImage &, int width, int height)>;

// A viewer's client rectangle in pixels: (0, 0, width, height).
struct TViewRect
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    bool isEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TViewRect &, const TViewRect &) = default;
};

// One mat: a picture divided into Cols x Rows squares, with the robot's home,
// two stored views, a program, placed objects and activities. While
// ActivityIndex is a valid index, that activity's program, objects and home are
// current instead of the mat's own.
class TKVMat
{
public:
    qint32 ID = -1;
    TVector4f HomePos;
    qint32 HomeHeading = 90;
    std::vector<std::unique_ptr<TKVCommand>> Commands;
    std::vector<std::unique_ptr<TKVSceneObject>> Objects;
    std::vector<std::unique_ptr<TActivity>> Activities;
    qint32 Cols = 0;
    qint32 Rows = 0;
    QImage Thumbnail; // null while absent; never streamed
    QString Name;
    QString PictureFile;
    quint8 Location = LocationShipped;
    QString SoundFile;
    TVector4f PerspCamera{0.0f, 20.0f, 100.0f, 1.0f};
    TVector4f PerspBase;
    TVector4f TopCamera{0.0f, 70.15f, 1.76f, 1.0f};
    TVector4f TopBase;
    TVector4f GridColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool ShowGrid = true;
    bool ShowAxes = false;
    qint32 ActivityIndex = -1;
    TViewRect ViewRect;
    bool Shuffled = false; // never streamed

    TKVMat();
    ~TKVMat();
    TKVMat(const TKVMat &) = delete;
    TKVMat &operator=(const TKVMat &) = delete;

    // The fewest bytes one stored mat can take in a layout (empty strings and lists).
    static qint64 MinStreamSize(qint32 version);

    // Deep copy of every streamed field and ViewRect. The thumbnail is copied only
    // when this mat already holds one; Shuffled is left alone.
    void Assign(const TKVMat &source);
    // Reads one mat in the layout of `version`, repairing the IDs of the oldest layout.
    void LoadFromStream(TKVReader &reader, qint32 version);
    // Always the newest layout; ActivityIndex is stored as -1 unless keepActivity.
    void SaveToStream(TKVWriter &writer, bool keepActivity) const;

    // The picture in the "mats" folder of the folder its location names
    // (program, shared data or user folder).
    QString PicturePath(const TKVStartupFolders &folders) const;
    // Empty when the mat has no sound.
    QString SoundPath(const TKVStartupFolders &folders) const;
    // Loads the picture scaled to `height` pixels high; a missing or unreadable
    // picture leaves the thumbnail absent.
    void LoadThumbnail(const TKVStartupFolders &folders, int height, const TImageResampler &resample);

    // The current program: the current activity's, else the mat's own.
    std::vector<std::unique_ptr<TKVCommand>> &CurrentCommands();
    const std::vector<std::unique_ptr<TKVCommand>> &CurrentCommands() const;
    int CommandCount() const;
    TKVCommand *GetCommand(int i) const;
    QString CommandText(int i) const;
    TKVCommand *AddCommand(quint8 code);
    // Inserts before position i; i is clamped to 0..CommandCount().
    TKVCommand *InsertCommand(quint8 code, int i);
    void DeleteCommand(int i);
    // Empties the current program; a current activity is no longer done.
    void ClearCommands();
    // Empties every program of the mat, clears every Done flag, makes no activity current.
    void ClearAllCommands();

    // The current objects: the current activity's, else the mat's own.
    std::vector<std::unique_ptr<TKVSceneObject>> &CurrentObjects();
    const std::vector<std::unique_ptr<TKVSceneObject>> &CurrentObjects() const;
    TKVSceneObject *AddObject(qint32 libID, qint32 noCollision, const TVector4f &position);
    // From the current objects.
    TKVSceneObject *GetObject(int i) const;
    // The mat's own objects.
    int ObjectCount() const;
    int CurrentObjectCount() const;
    // Removes and destroys the record when it is among the current objects.
    bool RemoveObject(TKVSceneObject *record);
    // Empties the mat's own objects.
    void ClearObjects();
    // Copies a placed object's placement into its record when the record is among
    // the current objects; returns whether it was.
    bool UpdateObjectFromScene(TKVSceneObject *record,
                               const TVector4f &position,
                               const TVector4f &up,
                               const TVector4f &direction);

    // The current start position and heading.
    TVector4f CurrentHomePos() const;
    int CurrentHomeHeading() const;

    int ActivityCount() const;
    TActivity *GetActivity(int i) const;
    // None unless ActivityIndex is a valid index.
    TActivity *CurrentActivity() const;
    // Gives the activity the mat's grid and location, then appends it.
    TActivity *AddActivity(std::unique_ptr<TActivity> activity);
    void DeleteActivity(int i);
    int DoneCount() const;
    bool CurrentActivityHasSound() const;

    // Puts the activities in random order, once while the program runs.
    void ShuffleActivities(const TRandomSource &random = ClockRandomSource());
    // Shuffles activities lo..hi among themselves unless already shuffled; sets
    // Shuffled to `last`. A range reaching beyond the last activity is cut at the
    // last one; a range with no activity in it moves nothing.
    void ShuffleActivityRange(int lo,
                              int hi,
                              bool last,
                              const TRandomSource &random = ClockRandomSource());

    // The stored camera positions adjusted to a viewer of another size.
    TVector4f FitPerspCamera(const TViewRect &viewer) const;
    TVector4f FitTopCamera(const TViewRect &viewer) const;
};

using TMatSet = std::vector<std::unique_ptr<TKVMat>>;

// The smallest ID at or above `base` that no mat of the set holds.
qint32 NextMatID(const TMatSet &mats, qint32 base);
// The mat with this ID, or none.
TKVMat *FindMatByID(const TMatSet &mats, qint32 id);
