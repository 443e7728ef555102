/*
 * Builds boards in memory and checks the scene nodes, meshes and materials that come out. A
 * typical test creates a TKVBoard on the fixture's nodes, prepares a mat, calls MakeAxisLabels and
 * MakeSquareTextures where it needs them, then BuildBoard, and reads the outcome back through the
 * board's accessors. Squares are 7 units wide and deep and the board is centred on the origin, so
 * tile centres and board edges fall on multiples of 3.5. Rows count from the near edge in squares
 * and labels, but from the top in pictures and material names, so a lookup between the two has to
 * flip the row.
 */
#include "activity.h"
#include "board.h"
#include "camera.h"
#include "kvmat.h"
#include "square.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Only the size is set. Whatever else a test relies on, such as ShowAxes, it sets itself or takes
// from TKVMat's defaults.
std::unique_ptr<TKVMat> makeMat(int cols, int rows)
{
    auto mat = std::make_unique<TKVMat>();
    mat->Cols = cols;
    mat->Rows = rows;
    return mat;
}

// A picture whose every square has its own colour: red = column, green = row from the top.
QImage squaresPicture(int cols, int rows, int s)
{
    // The channels stay below 256 for up to 13 columns or rows (20 * 12 = 240), so within that
    // size no two squares share a colour.
    QImage img(cols * s, rows * s, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(20 * (x / s), 20 * (y / s), 200));
    return img;
}

// The test framework constructs a new fixture for each test, so nodes and materials never carry
// over. The boards are locals of the test bodies and are therefore destroyed before these members,
// which they are built on.
struct BoardFixture : ::testing::Test
{
    TSceneNode sceneBase;
    TMaterialLibrary genLib;
    TCameraNode camera;
};

// Counts over the half-open range from..to-1, each visible child adding 1. The label group holds
// the letters at 0..9 and the numbers at 10..19, so (0, 10) counts letters and (10, 20) numbers.
int visibleChildren(const TSceneNode &group, int from, int to)
{
    int n = 0;
    for (int i = from; i < to; ++i)
        n += group.child(i)->visible();
    return n;
}

} // namespace

TEST_F(BoardFixture, FiveByFourLayout)
{
    TKVBoard board(sceneBase, genLib);
    board.MakeAxisLabels();
    auto mat = makeMat(5, 4);
    mat->ShowAxes = true;
    board.MakeSquareTextures(squaresPicture(5, 4, 8), *mat);
    board.BuildBoard(*mat, true, &camera, TViewRect{0, 0, 800, 600});

    // 1 + 5 * 4 = 21. Index 0 is the empty material, so the squares' own materials start at 1.
    EXPECT_EQ(board.matLib().count(), 21); // the empty material and one per square
    ASSERT_TRUE(board.tilePlane()->mesh());
    EXPECT_EQ(board.tilePlane()->mesh()->subMeshCount(), 20);
    // Two triangles for each of the 20 squares.
    EXPECT_EQ(board.tilePlane()->mesh()->triangleCount(), 40);

    // Grid: 6 lines across X and 5 across Z, as point pairs.
    EXPECT_EQ(board.grid()->points().size(), size_t(2 * (6 + 5)));
    EXPECT_TRUE(board.grid()->visible());
    // The grid starts at the near-left corner: half of 5 * 7 to the left and half of 4 * 7 towards
    // the viewer. Its small height keeps the lines above the tiles, which lie at height 0.
    const QVector3D gridAt = board.grid()->position();
    EXPECT_FLOAT_EQ(gridAt.x(), -17.5f);
    EXPECT_FLOAT_EQ(gridAt.y(), 0.025f);
    EXPECT_FLOAT_EQ(gridAt.z(), 14.0f);

    // Base: 35 x 0.2 x 28, its top level with the board.
    const TBoundingBox base = board.boardBase()->boundingBox(false);
    const QVector3D size = base.size();
    EXPECT_NEAR(size.x(), 35.0f, 1e-4);
    EXPECT_NEAR(size.y(), 0.2f, 1e-4);
    EXPECT_NEAR(size.z(), 28.0f, 1e-4);
    // The box is in the node's own coordinates, so the node's height is added to get the level of
    // the top in the parent.
    EXPECT_NEAR(board.boardBase()->position().y() + base.max.y(), 0.0f, 1e-5);
    EXPECT_EQ(board.boardBase()->materialName(), QStringLiteral("boardbase"));

    // Labels A-E and 1-4, the group on the near-left corner.
    TSceneNode *labels = board.labelGroup();
    ASSERT_TRUE(labels);
    ASSERT_EQ(labels->childCount(), 20);
    EXPECT_TRUE(labels->visible());
    // All 20 labels exist whatever the board's size; those beyond its columns and rows are merely
    // hidden.
    EXPECT_EQ(visibleChildren(*labels, 0, 10), 5);
    EXPECT_EQ(visibleChildren(*labels, 10, 20), 4);
    EXPECT_TRUE(labels->child(4)->visible());
    EXPECT_FALSE(labels->child(5)->visible());
    EXPECT_EQ(labels->position(), QVector3D(-17.5f, 0.0f, 14.0f));
    // Letter C lies one unit in front of the near edge under column 2; number 3 left of row 2.
    EXPECT_EQ(labels->child(2)->position(), QVector3D(17.5f, 0.0f, 1.0f));
    // Index 12 is 10 letters plus row 2. Positions are relative to the group's corner, and z
    // decreases away from the viewer: the middle of row 2 is 2 * 7 + 3.5 = 17.5 units back.
    EXPECT_EQ(labels->child(12)->position(), QVector3D(-1.0f, 0.0f, -17.5f));
    EXPECT_EQ(static_cast<TMeshNode *>(labels->child(12))->materialName(), QStringLiteral("3"));
}

TEST_F(BoardFixture, OneByTenShowsOnlyTheLetterAAndAllNumbers)
{
    TKVBoard board(sceneBase, genLib);
    board.MakeAxisLabels();
    auto mat = makeMat(1, 10);
    // No square textures were made before this call: the labels depend only on the mat's size and
    // settings.
    board.BuildBoard(*mat, true, &camera, TViewRect{});
    EXPECT_EQ(visibleChildren(*board.labelGroup(), 0, 10), 1);
    EXPECT_EQ(visibleChildren(*board.labelGroup(), 10, 20), 10);
    EXPECT_FALSE(board.labelGroup()->visible()); // the mat does not show its axes
}

TEST_F(BoardFixture, BottomLeftSquareOfThePictureLiesNearestTheCameraOnTheLeft)
{
    TKVBoard board(sceneBase, genLib);
    auto mat = makeMat(3, 2);
    const QImage picture = squaresPicture(3, 2, 8);
    board.MakeSquareTextures(picture, *mat);
    board.BuildBoard(*mat, true, &camera, TViewRect{});
    // Find the tile whose centre lies at A1's place and check it shows the
    // picture's bottom-left block.
    const QVector3D a1 = TKVBoard::SquareCentre(3, 2, 0, 0);
    // Three columns span 21 units, so the left edge is at -10.5 and the first centre 3.5 further
    // right. Two rows span 14, which puts the near edge at 7 and the first centre at 3.5.
    EXPECT_FLOAT_EQ(a1.x(), -7.0f);
    EXPECT_FLOAT_EQ(a1.z(), 3.5f);
    const TMesh &mesh = *board.tilePlane()->mesh();
    const QMatrix4x4 m = board.tilePlane()->localMatrix();
    int found = 0;
    for (const TSubMesh &part : mesh.subMeshes) {
        QVector3D centre;
        // Averages over indices, not distinct corners. With two triangles to a tile, the two ends
        // of the shared diagonal count twice, but they lie opposite each other, so the mean is
        // still the tile's centre.
        for (int i = 0; i < part.indexCount; ++i)
            centre += m.map(mesh.positions[mesh.indices[part.firstIndex + i]]);
        centre /= float(part.indexCount);
        if ((centre - a1).length() > 0.01f)
            continue;
        ++found;
        EXPECT_NEAR(centre.y(), 0.0f, 1e-5);
        const TMaterial *mat0 = board.matLib().material(part.materialIndex);
        ASSERT_TRUE(mat0);
        // Square A1 is column 0 of the lower picture row, whose 8-pixel block starts at y = 8. Its
        // colour there is (0, 20, 200), so a tile with flipped rows would show green 0 instead.
        EXPECT_EQ(mat0->texture().pixel(4, 4), picture.pixel(4, 8 + 4));
        EXPECT_EQ(mat0->textureMode(), TTextureMode::Decal);
        EXPECT_EQ(mat0->minFilter(), TMinFilter::LinearMipmapNearest);
    }
    // Without this count the test would pass when no tile lies at A1, since the checks in the loop
    // would not run.
    EXPECT_EQ(found, 1);
}

TEST_F(BoardFixture, HiddenGridKeepsBaseAndLabels)
{
    TKVBoard board(sceneBase, genLib);
    board.MakeAxisLabels();
    auto mat = makeMat(4, 4);
    mat->ShowGrid = false;
    mat->ShowAxes = true;
    mat->GridColor = TVector4f(0.0f, 1.0f, 0.0f, 1.0f);
    board.BuildBoard(*mat, true, &camera, TViewRect{});
    EXPECT_FALSE(board.grid()->visible());
    // The colour is applied even while the grid is hidden, so showing it later needs no rebuild
    // for the colour.
    EXPECT_EQ(board.grid()->color(), QVector4D(0, 1, 0, 1));
    EXPECT_TRUE(board.boardBase()->visible());
    EXPECT_TRUE(board.labelGroup()->visible());
}

TEST_F(BoardFixture, MarksOfTheActivityArePaintedInTheirSquares)
{
    TKVBoard board(sceneBase, genLib);
    auto mat = makeMat(2, 2);
    auto activity = std::make_unique<TActivity>();
    TSquare sq;
    sq.Col = 1;
    sq.Row = 0; // bottom right: picture row 1 from the top
    sq.Marker = MarkerSquare;
    sq.MarkerColor = TVector4f(0.0f, 1.0f, 0.0f, 1.0f);
    activity->AddSquare(sq);
    // The mat takes ownership here. The returned pointer is needed because the unique_ptr is empty
    // after the move, and it must not outlive the mat.
    TActivity *a = mat->AddActivity(std::move(activity));
    QImage white(200, 200, QImage::Format_ARGB32);
    white.fill(Qt::white);
    board.MakeSquareTextures(white, *mat, a);
    // Material 1 + row 1 * 2 + column 1 carries the frame; the others are plain.
    const QImage marked = board.matLib().material(4)->texture();
    // Each tile is 200 / 2 = 100 pixels wide, where the frame covers x 2..6 at the left edge, so x
    // = 3 is well within it.
    EXPECT_EQ(marked.pixel(3, 50), qRgb(0, 255, 0));
    EXPECT_EQ(marked.pixel(50, 50), qRgb(255, 255, 255));
    for (int i : {1, 2, 3})
        EXPECT_EQ(board.matLib().material(i)->texture().pixel(3, 50), qRgb(255, 255, 255)) << i;
    // The editor never paints marks.
    TSceneNode otherBase;
    // A base node of its own keeps this board's nodes apart from those of the first one.
    TKVBoard editorBoard(otherBase, genLib, TBoardStyle::Editor);
    editorBoard.MakeSquareTextures(white, *mat, a);
    EXPECT_EQ(editorBoard.matLib().material(4)->texture().pixel(3, 50), qRgb(255, 255, 255));
}

TEST_F(BoardFixture, EditorBoardTakesTheStoredViewAndRaisesTheGrid)
{
    TKVBoard board(sceneBase, genLib, TBoardStyle::Editor);
    auto mat = makeMat(4, 5);
    mat->PerspCamera = TVector4f(1, 30, 90, 1);
    mat->PerspBase = TVector4f(2, 0, -3, 0);
    mat->ViewRect = TViewRect{0, 0, 400, 300};
    // The viewer is twice as wide as the stored view at the same height, so fitting would move the
    // camera and a wrongly fitted editor view would show.
    board.BuildBoard(*mat, false, &camera, TViewRect{0, 0, 800, 300});
    EXPECT_EQ(camera.position(), QVector3D(1, 30, 90)); // never fitted
    EXPECT_EQ(sceneBase.position(), QVector3D(2, 0, -3));
    EXPECT_FLOAT_EQ(board.grid()->position().y(), 0.05f);
    EXPECT_TRUE(board.boardBase()->materialName().isEmpty());

    // The simulator fits the stored camera to the viewer.
    TSceneNode simBase;
    TKVBoard simBoard(simBase, genLib);
    TCameraNode simCamera;
    simBoard.BuildBoard(*mat, false, &simCamera, TViewRect{0, 0, 800, 300});
    const TVector4f fitted = mat->FitPerspCamera(TViewRect{0, 0, 800, 300});
    EXPECT_EQ(simCamera.position(), QVector3D(fitted.X, fitted.Y, fitted.Z));
    // Proves that the fit really changed the position; otherwise the comparison above would also
    // hold for a camera that was merely copied.
    EXPECT_NE(simCamera.position(), QVector3D(1, 30, 90));
}

TEST_F(BoardFixture, BlankBoardHasWhiteGridAndKeepsTheCamera)
{
    TKVBoard board(sceneBase, genLib, TBoardStyle::Editor);
    camera.setPosition(3, 4, 5);
    board.BuildBlankBoard(5, 5, true);
    EXPECT_EQ(board.grid()->color(), QVector4D(1, 1, 1, 1));
    EXPECT_TRUE(board.grid()->visible());
    // Five squares need six lines in each direction, 12 in all, with two points to a line.
    EXPECT_EQ(board.grid()->points().size(), size_t(2 * 12));
    EXPECT_EQ(camera.position(), QVector3D(3, 4, 5));
    EXPECT_EQ(board.tilePlane()->mesh()->subMeshCount(), 25);
}

TEST_F(BoardFixture, AxisLabelMaterialsAreWhiteTransparentReplace)
{
    TKVBoard board(sceneBase, genLib);
    board.MakeAxisLabels();
    board.MakeAxisLabels(); // a second call changes nothing
    // Ten letters and ten numbers; a second call that added them again would give 40.
    EXPECT_EQ(board.axisLib().count(), 20);
    EXPECT_EQ(board.labelGroup()->childCount(), 20);
    const TMaterial *ten = board.axisLib().materialByName(QStringLiteral("10"));
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->textureMode(), TTextureMode::Replace);
    EXPECT_EQ(ten->blending(), TBlendingMode::Transparency);
    EXPECT_EQ(ten->imageAlpha(), TImageAlpha::SuperBlackTransparent);
    EXPECT_EQ(ten->emission(), QVector4D(1, 1, 1, 1));
    EXPECT_EQ(ten->texture().size(), QSize(32, 32));
    // Lying flat: the label plane's normal points up.
    auto *label = static_cast<TMeshNode *>(board.labelGroup()->child(0));
    const TBoundingBox box = label->boundingBox(false);
    EXPECT_NEAR(box.size().x(), 1.5f, 1e-5);
    EXPECT_NEAR(box.size().y(), 0.0f, 1e-5);
    EXPECT_NEAR(box.size().z(), 1.5f, 1e-5);
}

TEST_F(BoardFixture, ASumActivitysValuesArePaintedOnTheSquaresOfATeachersOwnPictureOnly)
{
    // Among these cases the value is painted only when both conditions hold: the activity is a sum
    // and the mat is not a shipped one. Each unpainted case breaks just one of them.
    const struct
    {
        quint8 location;
        quint8 kind;
        bool painted;
    } cases[] = {
        {LocationShared, KindSum, true},
        {LocationUser, KindSum, true},
        {LocationShipped, KindSum, false}, // the shipped number mats carry their numbers
        {LocationShared, KindAnyOrder, false},
    };
    for (const auto &c : cases) {
        TKVBoard board(sceneBase, genLib);
        auto mat = makeMat(3, 2);
        mat->Location = c.location;
        TActivity activity;
        activity.Kind = c.kind;
        activity.Cols = 3;
        activity.Rows = 2;
        TSquare sq;
        sq.Col = 1;
        sq.Row = 0; // the bottom row: picture row 1 from the top
        sq.Value = 8;
        activity.AddSquare(sq);
        const QImage picture = squaresPicture(3, 2, 64);
        board.MakeSquareTextures(picture, *mat, &activity);
        // The name is column, then picture row from the top. Row 0 of a two-row board is picture
        // row 1, hence sq1_1.
        const QImage tile = board.matLib().materialByName(QStringLiteral("sq1_1"))->texture();
        const QImage plain = picture.copy(64, 64, 64, 64);
        ASSERT_EQ(tile.size(), plain.size());
        // The value's patch lies in the square's top-left corner.
        int changed = 0;
        for (int y = 2; y < 22; ++y)
            for (int x = 2; x < 22; ++x)
                changed += tile.pixel(x, y) != plain.pixel(x, y);
        // The window sampled is 20 x 20 = 400 pixels, so a painted patch must change more than a
        // quarter of it. The threshold avoids depending on the exact shape of the digit.
        EXPECT_EQ(changed > 100, c.painted) << int(c.location) << " " << int(c.kind) << " " << changed;
        // The other squares stay as the picture has them.
        EXPECT_EQ(board.matLib().materialByName(QStringLiteral("sq0_1"))->texture(), picture.copy(0, 64, 64, 64));
    }
}

TEST_F(BoardFixture, TheBoldLookKeepsTheSquareLabelsOnAndLeavingItGivesBackShowAxes)
{
    TKVBoard board(sceneBase, genLib);
    board.MakeAxisLabels();
    auto mat = makeMat(4, 4);
    struct Row
    {
        bool showAxes;
        bool bold;
        bool shown;
    };
    // The expected value is showAxes or bold. One board and mat serve all four rows, so ShowAxes
    // is set anew in each pass, after the previous pass ended with the choice reversed.
    for (const Row row : {Row{false, false, false}, Row{true, false, true}, Row{false, true, true},
                          Row{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "show axes " << row.showAxes << ", bold " << row.bold);
        mat->ShowAxes = row.showAxes;
        // Set before BuildBoard, so the build itself has to respect the look. The second argument
        // is the scale the labels must take.
        board.SetBoldLook(row.bold ? 5.0f : 2.0f, row.bold ? 2.0f : 1.0f, row.bold);
        board.BuildBoard(*mat, true, &camera, TViewRect{});
        EXPECT_EQ(board.labelGroup()->visible(), row.shown);
        EXPECT_FLOAT_EQ(board.labelGroup()->child(0)->scale().x(), row.bold ? 2.0f : 1.0f);
        // Leaving the look shows what "Show axes" said all along.
        board.SetBoldLook(2.0f, 1.0f, false);
        EXPECT_EQ(board.labelGroup()->visible(), row.showAxes);
        // The user's choice while bold is kept for afterwards too.
        board.SetBoldLook(5.0f, 2.0f, true);
        // With ShowAxes on, this asks for hidden labels: they must stay visible while the look is
        // bold and disappear only once it is left.
        board.SetAxesVisible(!row.showAxes);
        EXPECT_TRUE(board.labelGroup()->visible());
        board.SetBoldLook(2.0f, 1.0f, false);
        EXPECT_EQ(board.labelGroup()->visible(), !row.showAxes);
    }
}
