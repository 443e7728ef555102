/*
 * Keeps the flags and control states in step with what is done to the drawing and to the robot.
 * Actions on the drawing that can be undone first push the old picture, then change it, then set
 * the controls. Actions on the robot update the picture, colours and flags, from which Save is
 * mostly derived. The order matters, because pushing an undo step also recomputes some controls
 * from the picture as it is at that moment.
 */
#include "shelldesign.h"

TShellDesignControls TShellDesign::Controls() const
{
    TShellDesignControls c = m_controls;
    // Undo and RemoveTexture are worked out afresh at each call; their fields in m_controls are
    // never set.
    c.Undo = m_drawing.CanUndo();
    c.RemoveTexture = m_textureApplied;
    return c;
}

void TShellDesign::pushUndo()
{
    // Must run before the picture changes. The controls computed here describe the old picture, so
    // callers set them again afterwards where needed.
    m_drawing.PushUndo();
    followDrawing();
}

void TShellDesign::followDrawing()
{
    m_controls.Tile = m_drawing.CanUndo();
    const bool content = m_drawing.HasContent();
    m_controls.ApplyTexture = content;
    m_controls.UseDrawing = content;
}

void TShellDesign::updateSave()
{
    m_controls.Save = m_textureApplied || m_coloursChanged || m_shellUnsaved;
}

// ---- the drawing

bool TShellDesign::Press(const QPointF &point, bool fill, QRgb fillColor, int symmetry)
{
    // The drawing gets the point even when it lies outside the area; the undo list and the flags
    // are touched only after the test below.
    m_drawing.BeginStroke(point);
    if (!TShellDrawing::InArea(point))
        return false;
    pushUndo();
    if (fill)
        m_drawing.FillAt(point, fillColor, symmetry);
    // A stroke is on its way: the drawing will have something to lay on.
    m_controls.ApplyTexture = true;
    m_controls.UseDrawing = true;
    m_drawingUnsaved = true;
    return true;
}

bool TShellDesign::Undo()
{
    if (!m_drawing.Undo())
        return false;
    followDrawing();
    return true;
}

void TShellDesign::Clear(const QColor &color)
{
    pushUndo();
    m_drawing.Clear(color);
    m_drawingUnsaved = false;
    m_controls.ApplyTexture = false;
    m_controls.UseDrawing = false;
    // Needed because pushUndo switches Tile on whenever there is something to undo.
    m_controls.Tile = false;
}

void TShellDesign::Tile(int n)
{
    m_drawing.Tile(n);
    m_drawingUnsaved = true;
    followDrawing();
}

void TShellDesign::DrawOwnPicture(const QImage &square)
{
    m_drawing.DrawStretched(square);
    m_drawingUnsaved = true;
    m_controls.ApplyTexture = true;
    m_controls.UseDrawing = true;
    m_controls.Tile = true;
}

void TShellDesign::SetPatterned(const QImage &picture)
{
    pushUndo();
    m_drawing.SetPicture(picture);
    m_drawingUnsaved = true;
    m_controls.ApplyTexture = true;
    m_controls.UseDrawing = true;
}

void TShellDesign::SetWarped(const QImage &picture)
{
    pushUndo();
    m_drawing.SetPicture(picture);
    m_drawingUnsaved = true;
    m_controls.ApplyTexture = true;
}

void TShellDesign::TakePicture(const QImage &picture)
{
    pushUndo();
    m_drawing.SetPicture(picture);
    m_drawingUnsaved = false;
    // Computed a second time, now from the new picture; the call inside pushUndo still saw the old
    // one.
    followDrawing();
}

void TShellDesign::DrawingKept()
{
    m_drawingUnsaved = false;
}

// ---- the robot

bool TShellDesign::LayPicture(const QImage &picture)
{
    if (picture.isNull())
        return false;
    // A deep copy, so later changes to the caller's image cannot reach the one on the robot.
    m_appliedTexture = picture.copy();
    m_textureApplied = true;
    m_shellUnsaved = true;
    m_controls.ResetKivo = true;
    m_controls.Apply = true;
    updateSave();
    return true;
}

void TShellDesign::RemoveTexture()
{
    m_textureApplied = false;
    // A shell that was only the picture has nothing left to keep.
    if (m_shellUnsaved && !m_coloursChanged)
        m_shellUnsaved = false;
    // Has to follow both flags: with a picture laid over the standard colours, all three
    // conditions are now false and Save goes off.
    updateSave();
    m_appliedTexture = QImage();
    m_controls.ApplyTexture = true;
    m_controls.Apply = false;
}

void TShellDesign::SetColors(TKVColor body, TKVColor stripe, TKVColor head)
{
    m_body = body;
    m_stripe = stripe;
    m_head = head;
    // Yellow, black and yellow count as unchanged, even when picked by hand; one differing part is
    // enough to set the flag.
    m_coloursChanged = body != ShellYellow || stripe != ShellBlack || head != ShellYellow;
    m_controls.Apply = true;
    m_controls.ResetKivo = true;
    updateSave();
}

void TShellDesign::ButtonsShownChanged()
{
    m_controls.Apply = true;
}

void TShellDesign::Reset()
{
    m_appliedTexture = QImage();
    m_body = ShellYellow;
    m_stripe = ShellBlack;
    m_head = ShellYellow;
    m_textureApplied = false;
    m_coloursChanged = false;
    m_shellUnsaved = false;
    m_drawingUnsaved = false;
    // The drawing stays, and with it what it can be used for.
    const bool content = m_drawing.HasContent();
    // Goes by the drawing's content here, not by the undo list as in followDrawing.
    m_controls.Tile = content;
    m_controls.ApplyTexture = content;
    m_controls.UseDrawing = content;
    m_controls.Apply = false;
    m_controls.ResetKivo = false;
    m_controls.Save = false;
}

void TShellDesign::ShellSaved()
{
    m_shellUnsaved = false;
    // Set directly, since updateSave would leave Save on while a picture or other colours are
    // still on the robot.
    m_controls.Save = false;
}

void TShellDesign::Applied()
{
    m_controls.Apply = false;
}
