#pragma once

#include "material.h"
#include "scenenode.h"

#include <QImage>
#include <QVector4D>

class TKVMat;
class TActivity;
class TCameraNode;
struct TViewRect;

// A plane lying flat: one quad in the X-Z plane at y = 0 facing up, its
// texture upright when seen from above with -Z at the top.
class TKVPlane : public TMeshNode
{
public:
    TKVPlane(float width = 1.0f, float height = 1.0f);
    float width() const { return m_width; }
    float height() const { return m_height; }

private:
    float m_width;
    float m_height;
};

// A TKVPlane of `size` x `size` drawn in the named material of `library`.
std::unique_ptr<TKVPlane> CreateTextPlane(TMaterialLibrary &library, const QString &materialName, float size);
// The material `name` of `library` that shows `text` as a label does (made
// the first time it is asked for); mipmapped for the simulator.
void AddLabelMaterial(TMaterialLibrary &library, const QString &name, const QString &text, bool mipmaps);

// Which program's form of the board is built.
enum class TBoardStyle {
    Simulator, // marks painted, mipmapped tiles, grid at 0.025, base in "boardbase"
    Editor,    // no marks, no mipmaps, grid at 0.05, base in the default material
};

// The 3D picture of a mat under the scene's base node: the tile plane (one
// texture per square), the grid, the base box and the axis labels.
class TKVBoard
{
public:
    // Makes the board's nodes (TilePlane, BoardBase, Grid and the label group)
    // under `sceneBase`; `genLib` supplies "boardbase". The libraries must
    // outlive the nodes.
    TKVBoard(TSceneNode &sceneBase, TMaterialLibrary &genLib, TBoardStyle style = TBoardStyle::Simulator);
    ~TKVBoard();

    TBoardStyle style() const { return m_style; }
    TMaterialLibrary &matLib() { return m_matLib; }
    TMaterialLibrary &axisLib() { return m_axisLib; }
    TMeshNode *tilePlane() const { return m_tilePlane; }
    TLinesNode *grid() const { return m_grid; }
    TMeshNode *boardBase() const { return m_boardBase; }
    TSceneNode *labelGroup() const { return m_labels; }
    TSceneNode *sceneBase() const { return m_sceneBase; }

    // Cuts the picture into one texture per square: material 0 empty, then one
    // per square, picture rows from the top. With `activity` (simulator) the
    // marks of its target squares are painted on.
    void MakeSquareTextures(const QImage &picture, const TKVMat &mat, const TActivity *activity = nullptr);
    // Lays out tiles, grid, base and labels for the mat. Unless `keepView`,
    // the camera and the base node are placed: the simulator fits the stored
    // 3D view to `viewer`, the editor takes it as stored.
    void BuildBoard(const TKVMat &mat, bool keepView, TCameraNode *camera, const TViewRect &viewer);
    // The layout for a grid with no mat: no textures, white grid lines.
    void BuildBlankBoard(int cols, int rows, bool showGrid);
    // Makes the 20 label materials and planes (letters A-J, then numbers 1-10); once.
    void MakeAxisLabels();
    // Shows the first `cols` letters and `rows` numbers and puts the group on
    // the board's near-left corner.
    void PlaceAxisLabels(int cols, int rows);
    // What "Show axes" (the mat's, the activity's or the user's) says. The
    // labels show it unless the bold look keeps them on.
    void SetAxesVisible(bool visible);
    bool axesWanted() const { return m_axesWanted; }

    void SetGridVisible(bool visible);
    // The look for children who see poorly: grid lines `lineWidth` pixels
    // wide and square labels `labelScale` times their size (1 and 2 pixels
    // wide, 1.0 are the usual look). With `labelsAlways` the square labels
    // show whatever "Show axes" says, since a child who sees poorly finds a
    // square by its name; without it they follow "Show axes" again.
    void SetBoldLook(float lineWidth, float labelScale, bool labelsAlways = false);
    void SetGridColor(const QVector4D &color);

    int cols() const { return m_cols; }
    int rows() const { return m_rows; }

    // Where the centre of square (col, row) lies, row 0 the picture's bottom.
    static QVector3D SquareCentre(int cols, int rows, int col, int row);

private:
    TSceneNode *m_sceneBase;
    TMaterialLibrary &m_genLib;
    TBoardStyle m_style;
    TMaterialLibrary m_matLib;
    TMaterialLibrary m_axisLib;
    TMeshNode *m_tilePlane = nullptr;
    TLinesNode *m_grid = nullptr;
    float m_labelScale = 1.0f;
    bool m_axesWanted = false;
    bool m_labelsAlways = false;
    void ScaleAxisLabels();
    void ShowAxisLabels();
    TMeshNode *m_boardBase = nullptr;
    TSceneNode *m_labels = nullptr;
    int m_cols = 0;
    int m_rows = 0;
};
