#pragma once

#include "kvcommand.h"
#include "kvglobal.h"
#include "kvsceneobject.h"
#include "kvstream.h"
#include "startupfolders.h"
#include "square.h"

#include <QString>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

// How an activity's program is checked. Any other stored value is checked as
// KindAnyOrder.
enum TActivityKind : quint8 {
    KindSequence = 0, // visit the squares in list order
    KindAnyOrder = 1, // visit the squares as a set
    KindSet = 2,      // as a set; only found in shipped mats
    KindSum = 3,      // the values of the visited squares must add up to SumAnswer
    KindSpelling = 4, // pause on the squares in list order; a square may repeat
};

// What a look-up finds on one target square.
struct TSquareMark
{
    quint8 Task = TaskNone;
    quint8 Marker = MarkerNone;
    // 24-bit colour, red in the lowest byte.
    quint32 Color = 0;
    qint32 Value = 0;
};

// The sound `soundFile` of a mat or an activity at `location`: shipped and
// extra sounds are in the program's "audio" folder, the others in the shared
// data folder's. Empty when there is no sound.
QString SoundPathIn(const TKVStartupFolders &folders, quint8 location, const QString &soundFile);

// A task set on a mat: instructions, sound, start square, targets and its own
// program and objects, which are current while the activity is.
class TActivity
{
public:
    qint32 Cols = 0;
    qint32 Rows = 0;
    std::vector<std::unique_ptr<TSquare>> Squares;
    QString Instructions;
    quint8 Kind = KindAnyOrder;
    TVector4f HomePos;
    qint32 HomeHeading = 90;
    std::vector<std::unique_ptr<TKVSceneObject>> Objects;
    QString SoundFile;
    bool IsHTML = false;
    qint32 SumAnswer = 0;
    bool ShowAxes = false;
    std::vector<std::unique_ptr<TKVCommand>> Commands;
    bool Done = false;
    quint8 SoundLocation = LocationShipped;

    TActivity();
    ~TActivity();
    TActivity(const TActivity &) = delete;
    TActivity &operator=(const TActivity &) = delete;

    // The fewest bytes one stored activity can take in a layout (empty strings and lists).
    static qint64 MinStreamSize(qint32 version);

    // Deep copy of every streamed field, with new squares, objects and commands.
    void Assign(const TActivity &source);
    void LoadFromStream(TKVReader &reader, qint32 version);
    // Always the newest layout.
    void SaveToStream(TKVWriter &writer) const;

    // Stores the text; it is taken as HTML when it holds a '<'.
    void SetInstructions(const QString &text);
    // Full path of the sound, empty when there is none.
    QString SoundPath(const TKVStartupFolders &folders) const;

    int GetHeading() const { return HomeHeading; }
    void SetHeading(int degrees) { HomeHeading = degrees; }

    int SquareCount() const;
    TSquare *GetSquare(int i) const;
    TSquare *AddSquare(std::unique_ptr<TSquare> square);
    TSquare *AddSquare(const TSquare &square);
    // Squares that are not to be avoided.
    int RequiredCount() const;

    int ObjectCount() const;
    TKVSceneObject *GetObject(int i) const;
    TKVSceneObject *AddObject(qint32 libID, qint32 noCollision, const TVector4f &position);

    int CommandCount() const;
    TKVCommand *GetCommand(int i) const;

    // The square the start position lies on, and setting the start position to
    // the centre of square `index` (row * Cols + column). The heading is left alone.
    TSquarePos HomeSquare() const;
    void SetHomeSquare(int index);

    // Indices (row * Cols + column) of every visit or pause square; indices above
    // 255 are left out.
    std::bitset<256> TargetSet() const;
    // The first square at `col` and at `rowFromTop` counted from the picture's top.
    std::optional<TSquareMark> MarkAt(int col, int rowFromTop) const;
    // The first square at (col, row), row counted from the bottom.
    std::optional<TSquareMark> FindSquare(int col, int row) const;
    // The task of the first square at index row * Cols + column; TaskNone when none.
    int TaskAt(int squareIndex) const;
};
