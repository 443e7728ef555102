/*
 * Holds one mat, streams it, and decides which program, objects and home apply at the moment. That
 * choice rests on ActivityIndex alone: CurrentActivity turns it into an activity or null, and on
 * null the accessors fall back to the mat's own data. Adding, inserting and removing commands or
 * objects goes through those accessors, so a changed index redirects the edits too. Loading reads
 * the fields in the order in which saving writes them, and the two must change together. The rest
 * finds the picture, makes the thumbnail, shuffles activities and fits the stored cameras to a
 * viewer.
 */
#include "kvmat.h"

#include "boundedpicture.h"

#include "kvlists.h"

#include "kvutils.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

template<typename T>
bool inRange(const std::vector<std::unique_ptr<T>> &list, int i)
{
    return i >= 0 && i < static_cast<int>(list.size());
}

// Left and Top are ignored, so this is width over height only for a rectangle that starts at (0,
// 0). Callers turn away empty rectangles first.
float aspect(const TViewRect &r)
{
    return float(r.Right) / float(r.Bottom);
}

// W is scaled with the other three, so a stored W of 1 comes back equal to the scale.
TVector4f scaled(const TVector4f &v, double scale)
{
    return TVector4f(float(v.X * scale), float(v.Y * scale), float(v.Z * scale),
                     float(v.W * scale));
}

TViewRect readRect(TKVReader &reader)
{
    TViewRect r;
    r.Left = reader.readInt32();
    r.Top = reader.readInt32();
    r.Right = reader.readInt32();
    r.Bottom = reader.readInt32();
    return r;
}

} // namespace

TRandomSource ClockRandomSource()
{
    // The upper half of the tick count is folded into the lower one, so both halves affect the
    // 32-bit seed.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    auto generator
        = std::make_shared<QRandomGenerator>(static_cast<quint32>(ticks ^ (ticks >> 32)));
    // The lambda shares ownership of the generator, so copies of the returned function continue
    // one sequence instead of each repeating it. For n of 1 or less the answer is 0 and the
    // generator is not asked.
    return [generator](int n) { return n <= 1 ? 0 : static_cast<int>(generator->bounded(n)); };
}

TKVMat::TKVMat() = default;
TKVMat::~TKVMat() = default;

// Adds up to 159 bytes, with the terms in stream order: ID, home position, heading, columns, rows,
// view rectangle, string lengths, location, five vectors, two flags, activity index and list
// counts. A field added to the stream needs its term here.
qint64 TKVMat::MinStreamSize(qint32 /*version*/)
{
    // Fixed fields, three empty strings and three empty list counts.
    return 4 + 16 + 4 + 4 + 4 + 16 + 3 * 4 + 1 + 5 * 16 + 1 + 1 + 4 + 3 * 4;
}

void TKVMat::Assign(const TKVMat &source)
{
    // Copying a mat onto itself would lose its lists, because copyOwnedList clears the target
    // before it reads the source.
    if (&source == this)
        return;
    ID = source.ID;
    HomePos = source.HomePos;
    HomeHeading = source.HomeHeading;
    copyOwnedList(Commands, source.Commands);
    copyOwnedList(Objects, source.Objects);
    copyOwnedList(Activities, source.Activities);
    Cols = source.Cols;
    Rows = source.Rows;
    // A thumbnail is only carried over into a mat that is already shown in a list.
    if (!Thumbnail.isNull())
        Thumbnail = source.Thumbnail;
    Name = source.Name;
    PictureFile = source.PictureFile;
    Location = source.Location;
    SoundFile = source.SoundFile;
    PerspCamera = source.PerspCamera;
    PerspBase = source.PerspBase;
    TopCamera = source.TopCamera;
    TopBase = source.TopBase;
    GridColor = source.GridColor;
    ShowGrid = source.ShowGrid;
    ShowAxes = source.ShowAxes;
    ActivityIndex = source.ActivityIndex;
    ViewRect = source.ViewRect;
}

// Fields go straight into this mat, so an exception from the reader leaves it partly replaced. The
// version matters only to the strings, the activities and the ID repair at the end. Thumbnail and
// Shuffled are not touched.
void TKVMat::LoadFromStream(TKVReader &reader, qint32 version)
{
    ID = reader.readInt32();
    HomePos = reader.readVector();
    HomeHeading = reader.readInt32();
    Cols = reader.readInt32();
    Rows = reader.readInt32();
    ViewRect = readRect(reader);
    Name = reader.readString(version);
    PictureFile = reader.readString(version);
    SoundFile = reader.readString(version);
    Location = reader.readUInt8();
    PerspCamera = reader.readVector();
    PerspBase = reader.readVector();
    TopCamera = reader.readVector();
    TopBase = reader.readVector();
    GridColor = reader.readVector();
    ShowGrid = reader.readBool();
    ShowAxes = reader.readBool();
    ActivityIndex = reader.readInt32();

    readOwnedList(reader, Commands, TKVCommand::StreamSize, "commands",
                  [&](TKVCommand &c) { c.LoadFromStream(reader); });

    readOwnedList(reader, Objects, TKVSceneObject::StreamSize, "objects",
                  [&](TKVSceneObject &o) { o.LoadFromStream(reader); });

    readOwnedList(reader, Activities, TActivity::MinStreamSize(version), "activities",
                  [&](TActivity &a) { a.LoadFromStream(reader, version); });

    // A current activity that the mat does not hold would make every look-up of
    // the current program and objects point nowhere: show the mat's own instead.
    if (!inRange(Activities, ActivityIndex))
        ActivityIndex = -1;

    // The oldest files numbered shared and user mats from 0; move them into
    // their locations' ranges.
    if (version == MatVersion1) {
        // A shared ID of 1000 or more is already in its range and stays. A user ID of 7 becomes
        // 2007, while a negative one, or one of 2000 and above, becomes exactly 2000.
        if (Location == LocationShared && ID < SharedMatIDBase)
            ID += 900;
        else if (Location == LocationUser)
            ID = (ID < 0 || ID >= UserMatIDBase) ? UserMatIDBase : UserMatIDBase + ID;
    }
}

void TKVMat::SaveToStream(TKVWriter &writer, bool keepActivity) const
{
    writer.writeInt32(ID);
    writer.writeVector(HomePos);
    writer.writeInt32(HomeHeading);
    writer.writeInt32(Cols);
    writer.writeInt32(Rows);
    writer.writeInt32(ViewRect.Left);
    writer.writeInt32(ViewRect.Top);
    writer.writeInt32(ViewRect.Right);
    writer.writeInt32(ViewRect.Bottom);
    writer.writeString(Name);
    writer.writeString(PictureFile);
    writer.writeString(SoundFile);
    writer.writeUInt8(Location);
    writer.writeVector(PerspCamera);
    writer.writeVector(PerspBase);
    writer.writeVector(TopCamera);
    writer.writeVector(TopBase);
    writer.writeVector(GridColor);
    writer.writeBool(ShowGrid);
    writer.writeBool(ShowAxes);
    // With -1 stored, the mat opens on its own program and objects when it is loaded again.
    writer.writeInt32(keepActivity ? ActivityIndex : -1);
    writer.writeInt32(static_cast<qint32>(Commands.size()));
    for (const auto &c : Commands)
        c->SaveToStream(writer);
    writer.writeInt32(static_cast<qint32>(Objects.size()));
    for (const auto &o : Objects)
        o->SaveToStream(writer);
    writer.writeInt32(static_cast<qint32>(Activities.size()));
    for (const auto &a : Activities)
        a->SaveToStream(writer);
}

QString TKVMat::PicturePath(const TKVStartupFolders &folders) const
{
    QString base;
    // Location is a byte taken unchecked from the stream, so values outside the enum do arrive
    // here and need the default branch.
    switch (Location) {
    case LocationShared:
        base = folders.SharedDataFolder;
        break;
    case LocationUser:
        base = folders.UserFolder;
        break;
    default: // shipped, extra and unknown locations
        base = folders.ExeFolder;
        break;
    }
    return ResolveFileNoCase(ResolveFolderNoCase(base, QStringLiteral("mats")), PictureFile);
}

QString TKVMat::SoundPath(const TKVStartupFolders &folders) const
{
    return SoundPathIn(folders, Location, SoundFile);
}

// Each early return leaves the thumbnail as it was, so a mat that already has one keeps it when
// the picture cannot be read.
void TKVMat::LoadThumbnail(const TKVStartupFolders &folders, int height, const TImageResampler &resample)
{
    if (height <= 0 || PictureFile.isEmpty())
        return;
    const QString path = PicturePath(folders);
    if (!QFileInfo(path).isFile())
        return;
    const QImage picture = ReadBoundedPictureFile(path, TPictureKind::MatPicture);
    if (picture.isNull() || picture.height() <= 0)
        return;
    // The width follows the picture's proportions: 440 x 220 at height 110 gives 220. A very
    // narrow picture, say 2 x 1000 at height 100, would round to 0, hence the minimum of 1.
    const int width
        = std::max(1, roundHalfEven(double(picture.width()) * height / picture.height()));
    QImage thumb
        = resample ? resample(picture, width, height)
                   : picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!thumb.isNull())
        Thumbnail = std::move(thumb);
}

// Returns the live list, not a copy, so changes land in the activity or the mat itself. A
// reference kept across a change of ActivityIndex still means the former list, and it dangles once
// that activity is deleted.
std::vector<std::unique_ptr<TKVCommand>> &TKVMat::CurrentCommands()
{
    TActivity *a = CurrentActivity();
    return a ? a->Commands : Commands;
}

const std::vector<std::unique_ptr<TKVCommand>> &TKVMat::CurrentCommands() const
{
    const TActivity *a = CurrentActivity();
    return a ? a->Commands : Commands;
}

int TKVMat::CommandCount() const
{
    return static_cast<int>(CurrentCommands().size());
}

TKVCommand *TKVMat::GetCommand(int i) const
{
    return itemAt(CurrentCommands(), i);
}

QString TKVMat::CommandText(int i) const
{
    const TKVCommand *c = GetCommand(i);
    return c ? c->Text() : QString();
}

// The returned pointer survives later growth of the list, since each record has its own
// allocation; it ends when the command is deleted or the list is cleared.
TKVCommand *TKVMat::AddCommand(quint8 code)
{
    auto &list = CurrentCommands();
    list.push_back(std::make_unique<TKVCommand>(code));
    return list.back().get();
}

TKVCommand *TKVMat::InsertCommand(quint8 code, int i)
{
    auto &list = CurrentCommands();
    // With three commands, an index of 10 appends at 3 and -1 inserts at the front.
    const int at = std::clamp(i, 0, static_cast<int>(list.size()));
    return list.insert(list.begin() + at, std::make_unique<TKVCommand>(code))->get();
}

void TKVMat::DeleteCommand(int i)
{
    auto &list = CurrentCommands();
    if (inRange(list, i))
        list.erase(list.begin() + i);
}

void TKVMat::ClearCommands()
{
    CurrentCommands().clear();
    if (TActivity *a = CurrentActivity())
        a->Done = false;
}

void TKVMat::ClearAllCommands()
{
    Commands.clear();
    // Objects are kept, both the mat's own and those of the activities; only programs and Done
    // flags are reset.
    for (const auto &a : Activities) {
        a->Commands.clear();
        a->Done = false;
    }
    ActivityIndex = -1;
}

std::vector<std::unique_ptr<TKVSceneObject>> &TKVMat::CurrentObjects()
{
    TActivity *a = CurrentActivity();
    return a ? a->Objects : Objects;
}

const std::vector<std::unique_ptr<TKVSceneObject>> &TKVMat::CurrentObjects() const
{
    const TActivity *a = CurrentActivity();
    return a ? a->Objects : Objects;
}

TKVSceneObject *TKVMat::AddObject(qint32 libID, qint32 noCollision, const TVector4f &position)
{
    auto &list = CurrentObjects();
    list.push_back(std::make_unique<TKVSceneObject>(libID, noCollision, position));
    return list.back().get();
}

TKVSceneObject *TKVMat::GetObject(int i) const
{
    return itemAt(CurrentObjects(), i);
}

// Does not follow the current activity, whereas GetObject does: a loop over GetObject needs
// CurrentObjectCount as its bound.
int TKVMat::ObjectCount() const
{
    return static_cast<int>(Objects.size());
}

int TKVMat::CurrentObjectCount() const
{
    return static_cast<int>(CurrentObjects().size());
}

bool TKVMat::RemoveObject(TKVSceneObject *record)
{
    auto &list = CurrentObjects();
    // Pointers are compared without being read through, so a record that belongs to another list
    // is simply not found.
    const auto it = std::find_if(list.begin(), list.end(),
                                 [record](const auto &o) { return o.get() == record; });
    if (!record || it == list.end())
        return false;
    list.erase(it);
    return true;
}

// Objects of a current activity stay, even while CurrentObjects refers to them.
void TKVMat::ClearObjects()
{
    Objects.clear();
}

bool TKVMat::UpdateObjectFromScene(TKVSceneObject *record,
                                   const TVector4f &position,
                                   const TVector4f &up,
                                   const TVector4f &direction)
{
    const auto &list = CurrentObjects();
    // Membership is settled before the record is written to, so a pointer held by the scene for an
    // object no longer in the current list is refused rather than followed.
    const bool held = record && std::any_of(list.begin(), list.end(), [record](const auto &o) {
                          return o.get() == record;
                      });
    if (!held)
        return false;
    record->Position = position;
    record->Up = up;
    record->Direction = direction;
    return true;
}

TVector4f TKVMat::CurrentHomePos() const
{
    const TActivity *a = CurrentActivity();
    return a ? a->HomePos : HomePos;
}

int TKVMat::CurrentHomeHeading() const
{
    const TActivity *a = CurrentActivity();
    return a ? a->HomeHeading : HomeHeading;
}

int TKVMat::ActivityCount() const
{
    return static_cast<int>(Activities.size());
}

TActivity *TKVMat::GetActivity(int i) const
{
    return itemAt(Activities, i);
}

// The range check in itemAt is what turns -1, or any index past the end, into null and so selects
// the mat's own data.
TActivity *TKVMat::CurrentActivity() const
{
    return itemAt(Activities, ActivityIndex);
}

TActivity *TKVMat::AddActivity(std::unique_ptr<TActivity> activity)
{
    if (!activity)
        return nullptr;
    // Whatever grid and sound location the caller had set are overwritten. ActivityIndex is not
    // changed to select the new activity.
    activity->Cols = Cols;
    activity->Rows = Rows;
    activity->SoundLocation = Location;
    Activities.push_back(std::move(activity));
    return Activities.back().get();
}

void TKVMat::DeleteActivity(int i)
{
    if (!inRange(Activities, i))
        return;
    Activities.erase(Activities.begin() + i);
    // Keeps the index within the shorter list: with three activities and index 2, a deletion makes
    // it 1. Deleting the only activity takes 0 to -1, which brings back the mat's own program.
    if (ActivityIndex > ActivityCount() - 1)
        --ActivityIndex;
}

int TKVMat::DoneCount() const
{
    return static_cast<int>(
        std::count_if(Activities.begin(), Activities.end(), [](const auto &a) { return a->Done; }));
}

bool TKVMat::CurrentActivityHasSound() const
{
    const TActivity *a = CurrentActivity();
    return a && !a->SoundFile.isEmpty();
}

void TKVMat::ShuffleActivities(const TRandomSource &random)
{
    if (Shuffled)
        return;
    const int n = ActivityCount();
    for (int i = 0; i < n; ++i) {
        // The clamp holds a custom random source to valid positions. With no activities the loop
        // body never runs, so its upper bound is never -1. Swapping keeps every activity in the
        // list exactly once.
        const int j = std::clamp(random(n), 0, n - 1);
        if (j != i)
            std::swap(Activities[i], Activities[j]);
    }
    Shuffled = true;
}

void TKVMat::ShuffleActivityRange(int lo, int hi, bool last, const TRandomSource &random)
{
    if (Shuffled)
        return;
    // Shipped plans name fixed ranges; a mat with fewer activities shuffles what
    // it has of the range and leaves the rest of the plan to run.
    lo = std::max(lo, 0);
    hi = std::min(hi, ActivityCount() - 1);
    for (int i = lo; i <= hi; ++i) {
        // The draw is an offset from lo: for 2..5, random(4) gives 0 to 3 and j lands in 2..5, so
        // activities outside the range never move.
        const int j = lo + std::clamp(random(hi - lo + 1), 0, hi - lo);
        if (j != i)
            std::swap(Activities[i], Activities[j]);
    }
    // False lets the next range of the plan run; true blocks this method and ShuffleActivities
    // from then on. It is set even when the range was empty.
    Shuffled = last;
}

TVector4f TKVMat::FitPerspCamera(const TViewRect &viewer) const
{
    if (ViewRect.isEmpty() || viewer.isEmpty())
        return PerspCamera;
    // Negative when the viewer is wider in shape than the stored view. As k is negative too, the
    // exponential then exceeds 1 and moves the camera further out.
    const double d = double(aspect(ViewRect)) - double(aspect(viewer));
    double k = -0.1;
    if (Cols == 1 && Rows == 10)
        k = -0.75;
    else if (Cols == 4 && Rows == 5)
        k = -0.5;
    else if (Cols == 6 && Rows == 10)
        k = -0.3;
    // The same shape at twice the width gives d = 0 and a scale of 0.5. From 800 x 600 to 800 x
    // 400, d is about -0.67, and with k = -0.1 the scale is about 1.07.
    const double scale = (double(ViewRect.Right) / viewer.Right) * std::exp(k * d);
    return scaled(PerspCamera, scale);
}

TVector4f TKVMat::FitTopCamera(const TViewRect &viewer) const
{
    if (ViewRect.isEmpty() || viewer.isEmpty())
        return TopCamera;
    const double byWidth = double(ViewRect.Right) / viewer.Right;
    // A viewer taller than wide is fitted by width, any other, a square one included, by height.
    // From a stored 800 x 600, a 400 x 900 viewer gives 2 and a 1600 x 900 one about 0.67.
    double scale = viewer.Bottom > viewer.Right ? byWidth : double(ViewRect.Bottom) / viewer.Bottom;
    if (Cols == 8 && Rows == 3) {
        scale = byWidth;
    } else if (Cols == 8 && Rows == 6) {
        // This grid starts from the width and corrects for shape: 800 x 600 shown at 1600 x 900
        // gives 0.5 times about 1.19, or roughly 0.6.
        const double d = double(aspect(ViewRect)) - double(aspect(viewer));
        scale = std::exp(-0.4 * d) * byWidth;
    }
    return scaled(TopCamera, scale);
}

qint32 NextMatID(const TMatSet &mats, qint32 base)
{
    qint32 id = base;
    // Gaps are filled first: with 2000, 2001 and 2003 taken, base 2000 yields 2002.
    while (FindMatByID(mats, id))
        ++id;
    return id;
}

TKVMat *FindMatByID(const TMatSet &mats, qint32 id)
{
    // If two mats share an ID, the earlier one in the set is returned. The set must hold no null
    // entries, and it keeps ownership of the result.
    for (const auto &m : mats) {
        if (m->ID == id)
            return m.get();
    }
    return nullptr;
}
