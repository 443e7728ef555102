/*
 * Builds and updates the mat's board in the 3D scene: picture tiles, a line grid, a base box and
 * axis labels, all under one base node. MakeSquareTextures cuts the picture into one material per
 * square, and BuildBoard lays tiles whose indices point into that list, so both need the same
 * column and row counts. BuildBlankBoard sets the sizes, grid and base and is also BuildBoard's
 * first step. Labels do not exist until MakeAxisLabels runs; settings made earlier are kept and
 * applied then. The style decides marks, mipmaps, camera fitting and grid height.
 */
#include "board.h"

#include "camera.h"
#include "centredtext.h"
#include "kvglobal.h"
#include "kvmat.h"
#include "meshbuilders.h"
#include "squaremarks.h"

#include <QPainter>

namespace {
constexpr float S = SquareSize;
// Ten column letters, then ten row numbers, so row i is at 10 + i; the label group's children keep
// the same order. Each text also serves as its material's name.
const QString LabelTexts[20] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Lying flat: local +Y runs away from the viewer (-Z), local +Z faces up.
void layFlat(TSceneNode &node)
{
    node.setOrientation(QVector3D(0.0f, 1.0f, 0.0f), QVector3D(0.0f, 0.0f, -1.0f));
}
} // namespace

TKVPlane::TKVPlane(float width, float height)
    : TMeshNode(buildFlatPlane(width, height))
    , m_width(width)
    , m_height(height)
{}

std::unique_ptr<TKVPlane> CreateTextPlane(TMaterialLibrary &library, const QString &materialName, float size)
{
    auto plane = std::make_unique<TKVPlane>(size, size);
    plane->setMaterialLibrary(&library);
    plane->setMaterialName(materialName);
    return plane;
}

void AddLabelMaterial(TMaterialLibrary &library, const QString &name, const QString &text, bool mipmaps)
{
    // A name already present is left as it is, so a second call changes neither picture nor mipmap
    // setting.
    if (library.materialByName(name))
        return;
    TMaterial *m = library.add(name);
    m->setTexture(AxisLabelPicture(text));
    m->setDiffuse(QVector4D(1, 1, 1, 1));
    m->setAmbient(QVector4D(1, 1, 1, 1));
    m->setEmission(QVector4D(1, 1, 1, 1));
    m->setTextureMode(TTextureMode::Replace);
    m->setBlending(TBlendingMode::Transparency);
    m->setImageAlpha(TImageAlpha::SuperBlackTransparent);
    m->setTextureEnabled(true);
    if (mipmaps)
        m->setMinFilter(TMinFilter::LinearMipmapNearest);
}

TKVBoard::TKVBoard(TSceneNode &sceneBase, TMaterialLibrary &genLib, TBoardStyle style)
    : m_sceneBase(&sceneBase)
    , m_genLib(genLib)
    , m_style(style)
{
    auto tiles = std::make_unique<TMeshNode>();
    tiles->setName(QStringLiteral("TilePlane"));
    tiles->setMaterialLibrary(&m_matLib);
    // The grid lies just above the tiles; it must show evenly at every view.
    tiles->setUnderLines(true);
    layFlat(*tiles);
    m_tilePlane = static_cast<TMeshNode *>(sceneBase.addChild(std::move(tiles)));

    auto base = std::make_unique<TMeshNode>();
    base->setName(QStringLiteral("BoardBase"));
    if (m_style == TBoardStyle::Simulator) {
        base->setMaterialLibrary(&m_genLib);
        base->setMaterialName(QStringLiteral("boardbase"));
    }
    // The board's outline shows against the background at every view. The
    // base's box holds the tiles' outline too (its top is theirs): one band
    // along it serves both.
    base->setOutlineSmoothed(true);
    m_boardBase = static_cast<TMeshNode *>(sceneBase.addChild(std::move(base)));

    auto grid = std::make_unique<TLinesNode>();
    grid->setName(QStringLiteral("Grid"));
    grid->setLineWidth(2.0f);
    grid->setAntialiased(true);
    grid->setColor(QVector4D(0, 0, 0, 1));
    grid->setPickable(false);
    layFlat(*grid);
    m_grid = static_cast<TLinesNode *>(sceneBase.addChild(std::move(grid)));
}

TKVBoard::~TKVBoard() = default;

// The board is centred on the origin with row 0 nearest the viewer. On a 4 by 4 board, column 0 of
// row 0 lies at x = -1.5 S and z = 1.5 S; dividing by 2.0f keeps that half.
QVector3D TKVBoard::SquareCentre(int cols, int rows, int col, int row)
{
    return QVector3D(S * (col - (cols - 1) / 2.0f), 0.0f, S * ((rows - 1) / 2.0f - row));
}

void TKVBoard::MakeSquareTextures(const QImage &picture, const TKVMat &mat, const TActivity *activity)
{
    m_matLib.clear();
    m_matLib.add(QString()); // index 0: no square
    const int cols = std::max(0, int(mat.Cols)), rows = std::max(0, int(mat.Rows));
    // The side comes from the width alone and is rounded down: 1000 pixels over 7 columns give
    // 142, leaving 6 pixels at the right unused. The test keeps zero columns from dividing by
    // zero.
    const int s = cols > 0 ? picture.width() / cols : 0;
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            QImage tile;
            if (s > 0) {
                // Parts of the block outside the picture come out black.
                tile = QImage(s, s, QImage::Format_ARGB32);
                tile.fill(Qt::black);
                QPainter p(&tile);
                // Copies the picture's alpha as it is; blending would mix transparent pixels with
                // the black.
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(QPoint(0, 0), source, QRect(s * c, s * r, s, s));
                // An image takes one painter at a time, and DrawSquareMark opens its own.
                p.end();
                if (activity && m_style == TBoardStyle::Simulator) {
                    if (const auto mark = activity->MarkAt(c, r)) {
                        SquareMarkInfo info;
                        info.Right = s;
                        info.Bottom = s;
                        info.Selected = true;
                        info.Task = mark->Task;
                        info.Marker = mark->Marker;
                        info.Color = mark->Color;
                        info.Value = mark->Value;
                        DrawSquareMark(tile, info);
                        // A number-sum activity on a teacher's or a user's own
                        // picture: the child sees each square's value. The
                        // shipped number mats carry their numbers in the picture.
                        if (activity->Kind == KindSum
                            && (mat.Location == LocationShared || mat.Location == LocationUser))
                            DrawSquareValue(tile, QRect(0, 0, s, s), mark->Value, s / 5);
                    }
                }
            }
            // Added even when there is no tile, because BuildBoard finds materials by position:
            // with 5 columns, column 2 of picture row 1 must be number 1 + 1 * 5 + 2 = 8.
            TMaterial *m = m_matLib.add(QStringLiteral("sq%1_%2").arg(c).arg(r));
            if (!tile.isNull())
                m->setTexture(tile);
            m->setTextureEnabled(true);
            m->setTextureMode(TTextureMode::Decal);
            // Each square is a piece of the picture: its edges meet its
            // neighbours', not its own opposite edges.
            m->setTextureClamped(true);
            if (m_style == TBoardStyle::Simulator)
                m->setMinFilter(TMinFilter::LinearMipmapNearest);
        }
    }
}

void TKVBoard::BuildBoard(const TKVMat &mat, bool keepView, TCameraNode *camera, const TViewRect &viewer)
{
    const int cols = std::max(0, int(mat.Cols)), rows = std::max(0, int(mat.Rows));
    BuildBlankBoard(cols, rows, mat.ShowGrid);
    // Must follow BuildBlankBoard, which turns the grid white.
    m_grid->setColor(QVector4D(mat.GridColor.X, mat.GridColor.Y, mat.GridColor.Z, mat.GridColor.W));

    // Tiles take their squares' materials: the picture's top row lies furthest away.
    std::shared_ptr<TMesh> tiles = buildTilePlane(cols, rows, S, S, [cols, rows](int c, int n) {
        // Plane rows count from the near edge, picture rows from the top, hence the flip: with 4
        // rows, n = 3 takes picture row 0.
        return 1 + (rows - 1 - n) * cols + c;
    });
    tiles->markChanged();
    m_tilePlane->setMesh(tiles);

    // With keepView the camera and the scene base stay where they are, so a rebuild does not make
    // the view jump. Without a camera the base is still placed.
    if (!keepView) {
        TVector4f cam = mat.PerspCamera;
        if (m_style == TBoardStyle::Simulator)
            cam = mat.FitPerspCamera(viewer);
        if (camera)
            camera->setPosition(cam.X, cam.Y, cam.Z);
        m_sceneBase->setPosition(mat.PerspBase.X, mat.PerspBase.Y, mat.PerspBase.Z);
    }
    SetAxesVisible(mat.ShowAxes);
    PlaceAxisLabels(cols, rows);
}

void TKVBoard::BuildBlankBoard(int cols, int rows, bool showGrid)
{
    // Kept for labels that are made after the board.
    m_cols = cols;
    m_rows = rows;
    const float w = S * cols, d = S * rows;
    // Tiles and grid start at the near left corner, which puts the board's middle at the base
    // node's origin.
    const QVector3D corner(-w / 2.0f, 0.0f, d / 2.0f);

    // Without a picture every tile shows the library's empty material.
    std::shared_ptr<TMesh> tiles = buildTilePlane(cols, rows, S, S, [](int, int) { return 0; });
    tiles->markChanged();
    m_tilePlane->setMesh(tiles);
    m_tilePlane->setPosition(corner);

    m_grid->setPoints(buildLineGrid(0.0f, w, S, 0.0f, d, S, TGridPlane::XY));
    // Lifted a little, since lines at the tiles' own depth would flicker; the editor doubles the
    // gap.
    m_grid->setPosition(corner + QVector3D(0.0f, m_style == TBoardStyle::Editor ? 0.05f : 0.025f, 0.0f));
    m_grid->setVisible(showGrid);
    m_grid->setColor(QVector4D(1, 1, 1, 1));

    // The base's top lies level with the tiles and is never drawn.
    std::shared_ptr<TMesh> base = buildBox(w, 0.2f, d, BoxAllFaces & ~BoxTop);
    base->markChanged();
    m_boardBase->setMesh(base);
    m_boardBase->setPosition(0.0f, -0.1f, 0.0f);

    PlaceAxisLabels(cols, rows);
}

void TKVBoard::MakeAxisLabels()
{
    if (m_labels)
        return;
    for (const QString &text : LabelTexts)
        AddLabelMaterial(m_axisLib, text, text, m_style == TBoardStyle::Simulator);
    auto group = std::make_unique<TSceneNode>();
    group->setName(QStringLiteral("AxisLabels"));
    group->setPickable(false);
    for (int i = 0; i < 10; ++i) {
        auto letter = CreateTextPlane(m_axisLib, LabelTexts[i], 1.5f);
        // Positions are relative to the board's near left corner; i + 0.5 is the middle of a
        // square.
        letter->setPosition(S * (i + 0.5f), 0.0f, 1.0f);
        group->addChild(std::move(letter));
    }
    for (int i = 0; i < 10; ++i) {
        auto number = CreateTextPlane(m_axisLib, LabelTexts[10 + i], 1.5f);
        number->setPosition(-1.0f, 0.0f, -S * (i + 0.5f));
        group->addChild(std::move(number));
    }
    m_labels = m_sceneBase->addChild(std::move(group));
    // These three apply what was set before the labels existed: visibility, scale and board size.
    ShowAxisLabels();
    ScaleAxisLabels();
    PlaceAxisLabels(m_cols, m_rows);
}

// Shows one label per column and row, up to ten of each: 5 columns show A to E. The group then
// moves to the near left corner of the given size.
void TKVBoard::PlaceAxisLabels(int cols, int rows)
{
    if (!m_labels)
        return;
    for (int i = 0; i < 10; ++i) {
        if (TSceneNode *n = m_labels->child(i))
            n->setVisible(i < cols);
        if (TSceneNode *n = m_labels->child(10 + i))
            n->setVisible(i < rows);
    }
    m_labels->setPosition(-S * cols / 2.0f, 0.0f, S * rows / 2.0f);
}

void TKVBoard::SetAxesVisible(bool visible)
{
    // Stored apart from labelsAlways, so the wish also holds for labels made later and counts
    // again when SetBoldLook turns labelsAlways off.
    m_axesWanted = visible;
    ShowAxisLabels();
}

void TKVBoard::ShowAxisLabels()
{
    if (m_labels)
        m_labels->setVisible(m_axesWanted || m_labelsAlways);
}

void TKVBoard::SetBoldLook(float lineWidth, float labelScale, bool labelsAlways)
{
    m_grid->setLineWidth(lineWidth);
    m_labelScale = labelScale;
    m_labelsAlways = labelsAlways;
    ScaleAxisLabels();
    ShowAxisLabels();
}

void TKVBoard::ScaleAxisLabels()
{
    if (!m_labels)
        return;
    // Larger labels sit further off the edge, so they never cover a square.
    const float gap = 1.0f * m_labelScale;
    for (int i = 0; i < 10; ++i) {
        if (TSceneNode *n = m_labels->child(i)) {
            // Along the edge the spacing stays at one square and just the gap grows: scale 2 puts
            // the labels 2 units off instead of 1.
            n->setScale(m_labelScale);
            n->setPosition(S * (i + 0.5f), 0.0f, gap);
        }
        if (TSceneNode *n = m_labels->child(10 + i)) {
            n->setScale(m_labelScale);
            n->setPosition(-gap, 0.0f, -S * (i + 0.5f));
        }
    }
}

// Holds until the next BuildBoard or BuildBlankBoard, which sets the grid's visibility and colour
// anew.
void TKVBoard::SetGridVisible(bool visible)
{
    m_grid->setVisible(visible);
}

void TKVBoard::SetGridColor(const QVector4D &color)
{
    m_grid->setColor(color);
}
