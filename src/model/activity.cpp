/*
 * Keeps one activity of a mat: its size in squares, the home position, instructions and sound, and
 * owned lists of marked squares, objects and commands. LoadFromStream, SaveToStream and
 * MinStreamSize describe the same binary layout, so a change to one has to be made in all three.
 * The lookups go through the Squares list, where a square counts its row from the bottom; a
 * square's index is its row times Cols plus its column, so it depends on the current Cols.
 */
#include "activity.h"

#include "kivocontent.h"
#include "kvlists.h"

#include "kvutils.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to a byte and clamps, as a value outside 0 to 1 would otherwise spill into the next
// channel once markOf shifts it: 0.2 gives 51, while 1.2 gives 306 and is cut to 255.
quint32 colorChannel(float v)
{
    return static_cast<quint32>(std::clamp(roundHalfEven(double(v) * 255.0), 0, 255));
}

TSquareMark markOf(const TSquare &s)
{
    TSquareMark m;
    m.Task = s.Task;
    m.Marker = s.Marker;
    // X goes into the lowest byte, Y into the next and Z into the third: (1, 0, 0.2) becomes
    // 0x3300FF.
    m.Color = colorChannel(s.MarkerColor.X) | (colorChannel(s.MarkerColor.Y) << 8)
              | (colorChannel(s.MarkerColor.Z) << 16);
    m.Value = s.Value;
    return m;
}

} // namespace

TActivity::TActivity() = default;
TActivity::~TActivity() = default;

qint64 TActivity::MinStreamSize(qint32 version)
{
    // Two empty strings, the flags and numbers, three empty list counts.
    const qint64 size = 4 + 4 + 1 + 4 + 4 + 1 + 16 + 4 + 4 + 1 + 1 + 4 + 4 + 4;
    // That makes 56 bytes, or 57 from MatVersion3 on, which adds the sound location.
    return version >= MatVersion3 ? size + 1 : size;
}

void TActivity::Assign(const TActivity &source)
{
    if (&source == this)
        return;
    Cols = source.Cols;
    Rows = source.Rows;
    copyOwnedList(Squares, source.Squares);
    Instructions = source.Instructions;
    Kind = source.Kind;
    HomePos = source.HomePos;
    HomeHeading = source.HomeHeading;
    copyOwnedList(Objects, source.Objects);
    SoundFile = source.SoundFile;
    IsHTML = source.IsHTML;
    SumAnswer = source.SumAnswer;
    ShowAxes = source.ShowAxes;
    copyOwnedList(Commands, source.Commands);
    Done = source.Done;
    SoundLocation = source.SoundLocation;
}

void TActivity::LoadFromStream(TKVReader &reader, qint32 version)
{
    Instructions = reader.readString(version);
    SoundFile = reader.readString(version);
    IsHTML = reader.readBool();
    // Older layouts have no sound location: their sounds are the shipped ones.
    SoundLocation = version >= MatVersion3 ? reader.readUInt8() : quint8(LocationShipped);
    Cols = reader.readInt32();
    Rows = reader.readInt32();
    Kind = reader.readUInt8();
    HomePos = reader.readVector();
    HomeHeading = reader.readInt32();
    SumAnswer = reader.readInt32();
    ShowAxes = reader.readBool();
    Done = reader.readBool();

    readOwnedList(reader, Squares, TSquare::StreamSize(version), "squares",
                  [&](TSquare &s) { s.LoadFromStream(reader, version); });

    readOwnedList(reader, Objects, TKVSceneObject::StreamSize, "objects",
                  [&](TKVSceneObject &o) { o.LoadFromStream(reader); });

    readOwnedList(reader, Commands, TKVCommand::StreamSize, "commands",
                  [&](TKVCommand &c) { c.LoadFromStream(reader); });
}

// Takes no version and writes the sound location each time, so the data can only be read back with
// a version of MatVersion3 or higher.
void TActivity::SaveToStream(TKVWriter &writer) const
{
    writer.writeString(Instructions);
    writer.writeString(SoundFile);
    writer.writeBool(IsHTML);
    writer.writeUInt8(SoundLocation);
    writer.writeInt32(Cols);
    writer.writeInt32(Rows);
    writer.writeUInt8(Kind);
    writer.writeVector(HomePos);
    writer.writeInt32(HomeHeading);
    writer.writeInt32(SumAnswer);
    writer.writeBool(ShowAxes);
    writer.writeBool(Done);
    writer.writeInt32(static_cast<qint32>(Squares.size()));
    for (const auto &s : Squares)
        s->SaveToStream(writer);
    writer.writeInt32(static_cast<qint32>(Objects.size()));
    for (const auto &o : Objects)
        o->SaveToStream(writer);
    writer.writeInt32(static_cast<qint32>(Commands.size()));
    for (const auto &c : Commands)
        c->SaveToStream(writer);
}

// Keeps IsHTML in step with the text: one '<' anywhere sets it. Assigning Instructions directly
// leaves the flag as it was.
void TActivity::SetInstructions(const QString &text)
{
    Instructions = text;
    IsHTML = text.contains(QLatin1Char('<'));
}

QString SoundPathIn(const TKVStartupFolders &folders, quint8 location, const QString &soundFile)
{
    if (soundFile.isEmpty())
        return QString();
    const bool shipped = location == LocationShipped || location == LocationExtra;
    const QString base = shipped ? folders.ExeFolder : folders.SharedDataFolder;
    // A shipped sound is spoken in the language of the shown content where it
    // was recorded in it.
    return ResolveContentFile(ResolveFolderNoCase(base, QStringLiteral("audio")), soundFile);
}

QString TActivity::SoundPath(const TKVStartupFolders &folders) const
{
    return SoundPathIn(folders, SoundLocation, SoundFile);
}

int TActivity::SquareCount() const
{
    return static_cast<int>(Squares.size());
}

TSquare *TActivity::GetSquare(int i) const
{
    return itemAt(Squares, i);
}

// The list owns the square; the returned pointer stays good while the list grows, as only the
// unique_ptr moves. Null adds nothing.
TSquare *TActivity::AddSquare(std::unique_ptr<TSquare> square)
{
    if (!square)
        return nullptr;
    Squares.push_back(std::move(square));
    return Squares.back().get();
}

TSquare *TActivity::AddSquare(const TSquare &square)
{
    auto copy = std::make_unique<TSquare>();
    copy->Assign(square);
    return AddSquare(std::move(copy));
}

// Counts each square not marked TaskAvoid, which is wider than TargetSet: that takes TaskVisit and
// TaskPause alone.
int TActivity::RequiredCount() const
{
    return static_cast<int>(std::count_if(Squares.begin(), Squares.end(),
                                          [](const auto &s) { return s->Task != TaskAvoid; }));
}

int TActivity::ObjectCount() const
{
    return static_cast<int>(Objects.size());
}

TKVSceneObject *TActivity::GetObject(int i) const
{
    return itemAt(Objects, i);
}

TKVSceneObject *TActivity::AddObject(qint32 libID, qint32 noCollision, const TVector4f &position)
{
    Objects.push_back(std::make_unique<TKVSceneObject>(libID, noCollision, position));
    return Objects.back().get();
}

int TActivity::CommandCount() const
{
    return static_cast<int>(Commands.size());
}

TKVCommand *TActivity::GetCommand(int i) const
{
    return itemAt(Commands, i);
}

TSquarePos TActivity::HomeSquare() const
{
    return SquareUnder(HomePos, Cols, Rows);
}

void TActivity::SetHomeSquare(int index)
{
    if (Cols <= 0 || index < 0)
        return;
    // Centres the mat on the origin. With 5 x 5 squares, index 7 is column 2, row 1: X is 0 and Z
    // is one SquareSize. Row 0 has the largest Z.
    const int c = index % Cols;
    const int r = index / Cols;
    HomePos.X = SquareSize * (float(c) - float(Cols - 1) / 2.0f);
    HomePos.Z = SquareSize * (float(Rows - 1) / 2.0f - float(r));
}

std::bitset<256> TActivity::TargetSet() const
{
    std::bitset<256> set;
    for (const auto &s : Squares) {
        if (s->Task != TaskVisit && s->Task != TaskPause)
            continue;
        // Computed in 64 bits so that a large row or Cols does not overflow; an index beyond the
        // 256 bits is left out. With Cols 5, row 2 and column 3 set bit 13.
        const qint64 index = qint64(s->Row) * Cols + s->Col;
        if (index >= 0 && index < 256)
            set.set(static_cast<size_t>(index));
    }
    return set;
}

std::optional<TSquareMark> TActivity::MarkAt(int col, int rowFromTop) const
{
    // Turns a row from the top into one from the bottom: in 5 rows, 0 becomes 4.
    return FindSquare(col, Rows - 1 - rowFromTop);
}

// If the list holds two entries for one square, the first wins, here and in TaskAt.
std::optional<TSquareMark> TActivity::FindSquare(int col, int row) const
{
    for (const auto &s : Squares) {
        if (s->Col == col && s->Row == row)
            return markOf(*s);
    }
    return std::nullopt;
}

int TActivity::TaskAt(int squareIndex) const
{
    for (const auto &s : Squares) {
        if (qint64(s->Row) * Cols + s->Col == squareIndex)
            return s->Task;
    }
    // Also the answer for a listed square whose task is TaskNone; FindSquare tells the two apart.
    return TaskNone;
}
