#pragma once

#include "kvcolorscheme.h"
#include "shellpaint.h"

#include <QColor>
#include <QImage>
#include <QPointF>

// Which of the designer's controls can be used. The window sets its buttons
// from this and from nothing else.
struct TShellDesignControls
{
    bool Save = false;         // add the shell to the gallery
    bool ResetKivo = false;    // back to the robot's own colours
    bool ApplyTexture = false; // lay the drawing on the robot
    bool RemoveTexture = false;
    bool UseDrawing = false;   // warp it, add it to the user's pictures
    bool Undo = false;
    bool Tile = false;
    bool Apply = false;        // end the designer with the shell on the robot

    bool operator==(const TShellDesignControls &) const = default;
};

// The shell designer's state without its window: the drawing with its undo
// list, the picture laid on the robot, the robot's colours, the four flags
// the exit check asks, and which controls are on. Each user action of the
// window is one call here; the window then draws the picture, changes its
// 3D preview and applies Controls().
//
// Some controls follow the last action rather than the drawing itself (a
// drawing cleared to one colour cannot be tiled although it can be undone; a
// picture taken off the robot can be laid on again even from a blank
// drawing), so they are kept as state and not worked out afresh.
class TShellDesign
{
public:
    TShellDrawing &Drawing() { return m_drawing; }
    const TShellDrawing &Drawing() const { return m_drawing; }

    // The picture on the robot; null when none is.
    const QImage &AppliedTexture() const { return m_appliedTexture; }
    TKVColor BodyColor() const { return m_body; }
    TKVColor StripeColor() const { return m_stripe; }
    TKVColor HeadColor() const { return m_head; }

    // A picture is on the robot.
    bool TextureApplied() const { return m_textureApplied; }
    // The robot's colours differ from its own.
    bool ColoursChanged() const { return m_coloursChanged; }
    // The shell has changed since it was last added to the gallery.
    bool ShellUnsaved() const { return m_shellUnsaved; }
    // The drawing has changed since it was last kept or taken.
    bool DrawingUnsaved() const { return m_drawingUnsaved; }

    TShellDesignControls Controls() const;

    // ---- the drawing
    // The left button went down at `point` (drawing pixels): the start of a
    // stroke, or a fill with the fill tool. False when it lies outside the
    // drawing area and nothing changed.
    bool Press(const QPointF &point, bool fill, QRgb fillColor, int symmetry);
    // False when there was nothing to undo.
    bool Undo();
    void Clear(const QColor &color);
    void Tile(int n);
    // The child's own picture stretched over the drawing (not kept for undo).
    void DrawOwnPicture(const QImage &square);
    // The drawing with a pattern stamped on it, or warped; kept for undo.
    void SetPatterned(const QImage &picture);
    void SetWarped(const QImage &picture);
    // A picture of the gallery panel taken as the drawing; kept for undo.
    void TakePicture(const QImage &picture);
    // The drawing was added to the user's pictures.
    void DrawingKept();

    // ---- the robot
    // Lays `picture` on the robot; false for a null picture.
    bool LayPicture(const QImage &picture);
    void RemoveTexture();
    void SetColors(TKVColor body, TKVColor stripe, TKVColor head);
    void ButtonsShownChanged();
    // The robot's own colours, nothing laid on, nothing unsaved.
    void Reset();
    // The shell went into the gallery.
    void ShellSaved();
    // The designer ended with the shell on the robot.
    void Applied();

private:
    void pushUndo();
    // Undo, tiling and what the drawing can be used for, from the drawing.
    void followDrawing();
    void updateSave();

    TShellDrawing m_drawing;
    QImage m_appliedTexture;
    TKVColor m_body = ShellYellow;
    TKVColor m_stripe = ShellBlack;
    TKVColor m_head = ShellYellow;
    bool m_textureApplied = false;
    bool m_coloursChanged = false;
    bool m_shellUnsaved = false;
    bool m_drawingUnsaved = false;
    TShellDesignControls m_controls;
};
