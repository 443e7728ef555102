// The designer's rules without its window: which controls each sequence of
// actions leaves on, and the flags the exit check asks.
#include "shelldesign.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Step = std::function<void(TShellDesign &)>;

// A drawing-sized picture in a single colour. White gives what the table below calls a blank
// drawing.
QImage plain(const QColor &color)
{
    QImage p(ShellDrawingSize, ShellDrawingSize, QImage::Format_ARGB32);
    p.fill(color);
    return p;
}

// One black pixel is enough to make the picture differ from a blank drawing. Each call builds a
// new image with the same pixels, so tests can compare against a fresh copy by content.
QImage spotted()
{
    QImage p = plain(Qt::white);
    p.setPixel(40, 40, qRgb(0, 0, 0));
    return p;
}

// A pen stroke: the press, then the drawn line.
const Step stroke = [](TShellDesign &d) {
    // Press is the pen with false and the fill with true. A failed ASSERT here leaves this lambda
    // alone; the test's loop still runs the row's remaining steps.
    ASSERT_TRUE(d.Press(QPointF(30, 30), false, 0, 6));
    ASSERT_TRUE(d.Drawing().StrokeTo(QPointF(200, 40), Qt::black, 3, 6));
};
const Step layDrawing = [](TShellDesign &d) { ASSERT_TRUE(d.LayPicture(d.Drawing().Picture())); };
const Step removeTexture = [](TShellDesign &d) { d.RemoveTexture(); };
const Step redBody = [](TShellDesign &d) { d.SetColors(kvRGB(200, 0, 0), ShellBlack, ShellYellow); };
// Sets by hand the colours that a reset restores. The table then expects ColoursChanged to be off,
// so the flag has to compare values and not just record that a call was made.
const Step ownColours = [](TShellDesign &d) { d.SetColors(ShellYellow, ShellBlack, ShellYellow); };
const Step clearBlue = [](TShellDesign &d) { d.Clear(QColor(0, 0, 255)); };
const Step undo = [](TShellDesign &d) { d.Undo(); };
const Step reset = [](TShellDesign &d) { d.Reset(); };
const Step saved = [](TShellDesign &d) { d.ShellSaved(); };
const Step applied = [](TShellDesign &d) { d.Applied(); };
const Step buttons = [](TShellDesign &d) { d.ButtonsShownChanged(); };
// This step and the next two hand over the same picture through different calls, so a difference
// such as Undo staying off for ownPicture but on for patterned comes from the call, not from the
// pixels.
const Step ownPicture = [](TShellDesign &d) { d.DrawOwnPicture(spotted()); };
const Step patterned = [](TShellDesign &d) { d.SetPatterned(spotted()); };
const Step warped = [](TShellDesign &d) { d.SetWarped(spotted()); };
const Step takeBlank = [](TShellDesign &d) { d.TakePicture(plain(Qt::white)); };
// Puts a picture on the robot without touching the drawing, for rows that need a textured robot
// and a blank drawing.
const Step layOther = [](TShellDesign &d) { ASSERT_TRUE(d.LayPicture(spotted())); };

struct Flags
{
    bool TextureApplied, ColoursChanged, ShellUnsaved, DrawingUnsaved;
};

// Rows are filled by position and many neighbouring values are bool, so swapping fields here or in
// Flags would still compile and quietly shift the expectations. Steps run from first to last on a
// new design; an empty list checks the starting state.
struct Case
{
    const char *name;
    std::vector<Step> steps;
    TShellDesignControls on;
    Flags flags;
};

// Controls: Save, ResetKivo, ApplyTexture, RemoveTexture, UseDrawing, Undo, Tile, Apply.
const std::vector<Case> &cases()
{
    // Some rows mark rules that are easily confused. Undoing a stroke switches its controls off
    // but leaves DrawingUnsaved set. Saving clears Save and ShellUnsaved while Apply stays on;
    // applying does the opposite, clearing Apply and keeping Save and ShellUnsaved.
    static const std::vector<Case> table = {
        {"at the start", {}, {false, false, false, false, false, false, false, false}, {false, false, false, false}},
        {"a stroke", {stroke}, {false, false, true, false, true, true, true, false}, {false, false, false, true}},
        {"a stroke undone", {stroke, undo}, {false, false, false, false, false, false, false, false},
         {false, false, false, true}},
        {"a stroke laid on", {stroke, layDrawing}, {true, true, true, true, true, true, true, true},
         {true, false, true, true}},
        // The picture was all that was new: nothing is left to keep, yet
        // Reset stays on, as it does after any change of the robot.
        {"laid on and taken off", {stroke, layDrawing, removeTexture}, {false, true, true, false, true, true, true, false},
         {false, false, false, true}},
        {"taken off a blank drawing stays layable", {layOther, removeTexture},
         {false, true, true, false, false, false, false, false}, {false, false, false, false}},
        {"a new body colour", {redBody}, {true, true, false, false, false, false, false, true}, {false, true, false, false}},
        {"the robot's own colours again", {redBody, ownColours}, {false, true, false, false, false, false, false, true},
         {false, false, false, false}},
        {"colours kept when the picture goes", {stroke, layDrawing, redBody, removeTexture},
         {true, true, true, false, true, true, true, false}, {false, true, true, true}},
        {"saved with the picture still on", {stroke, layDrawing, saved}, {false, true, true, true, true, true, true, true},
         {true, false, false, true}},
        {"applied", {stroke, layDrawing, applied}, {true, true, true, true, true, true, true, false},
         {true, false, true, true}},
        {"buttons hidden", {buttons}, {false, false, false, false, false, false, false, true}, {false, false, false, false}},
        // Cleared to one colour: undo is there, tiling is not.
        {"cleared", {stroke, clearBlue}, {false, false, false, false, false, true, false, false},
         {false, false, false, false}},
        {"cleared and undone", {stroke, clearBlue, undo}, {false, false, true, false, true, true, true, false},
         {false, false, false, false}},
        // The child's own picture is not kept for undo but can be tiled.
        {"own picture on a blank drawing", {ownPicture}, {false, false, true, false, true, false, true, false},
         {false, false, false, true}},
        {"a pattern", {patterned}, {false, false, true, false, true, true, true, false}, {false, false, false, true}},
        {"a warp", {stroke, warped}, {false, false, true, false, true, true, true, false}, {false, false, false, true}},
        {"a blank gallery picture taken", {stroke, takeBlank}, {false, false, false, false, false, true, true, false},
         {false, false, false, false}},
        {"reset keeps the drawing's uses", {stroke, layDrawing, redBody, reset},
         {false, false, true, false, true, true, true, false}, {false, false, false, false}},
        {"reset of a blank drawing", {layOther, redBody, reset}, {false, false, false, false, false, false, false, false},
         {false, false, false, false}},
    };
    return table;
}

// Turns the controls into text so that a mismatch names them: the row "a stroke" reads
// "ApplyTexture UseDrawing Undo Tile". A control without an add line here would go uncompared in
// the table test.
std::string describe(const TShellDesignControls &c)
{
    std::string s;
    auto add = [&s](const char *name, bool on) {
        if (on)
            s += std::string(s.empty() ? "" : " ") + name;
    };
    add("Save", c.Save);
    add("ResetKivo", c.ResetKivo);
    add("ApplyTexture", c.ApplyTexture);
    add("RemoveTexture", c.RemoveTexture);
    add("UseDrawing", c.UseDrawing);
    add("Undo", c.Undo);
    add("Tile", c.Tile);
    add("Apply", c.Apply);
    return s.empty() ? "(none)" : s;
}

} // namespace

TEST(ShellDesign, EachSequenceLeavesItsControlsAndFlags)
{
    for (const Case &c : cases()) {
        // EXPECT lets the loop go on after a mismatch, so the trace is what tells which row a
        // message belongs to.
        SCOPED_TRACE(c.name);
        TShellDesign design;
        for (const Step &step : c.steps)
            step(design);
        EXPECT_EQ(describe(design.Controls()), describe(c.on));
        EXPECT_EQ(design.TextureApplied(), c.flags.TextureApplied);
        EXPECT_EQ(design.ColoursChanged(), c.flags.ColoursChanged);
        EXPECT_EQ(design.ShellUnsaved(), c.flags.ShellUnsaved);
        EXPECT_EQ(design.DrawingUnsaved(), c.flags.DrawingUnsaved);
    }
}

TEST(ShellDesign, TheAppliedTextureIsACopyAndGoesWithTheResetOrRemoval)
{
    TShellDesign design;
    // Tried before anything is laid on, so TextureApplied staying false shows that the null
    // picture was refused.
    EXPECT_FALSE(design.LayPicture(QImage())) << "a null picture changes nothing";
    EXPECT_FALSE(design.TextureApplied());

    QImage picture = spotted();
    ASSERT_TRUE(design.LayPicture(picture));
    // Repaints the local image after it was laid on; the design must still hold the white picture
    // with its black dot.
    picture.fill(Qt::red);
    EXPECT_EQ(design.AppliedTexture(), spotted()) << "later changes of the drawing are not on the robot";
    design.RemoveTexture();
    EXPECT_TRUE(design.AppliedTexture().isNull());

    ASSERT_TRUE(design.LayPicture(spotted()));
    redBody(design);
    design.Reset();
    EXPECT_TRUE(design.AppliedTexture().isNull());
    EXPECT_EQ(design.BodyColor(), ShellYellow);
    EXPECT_EQ(design.StripeColor(), ShellBlack);
    EXPECT_EQ(design.HeadColor(), ShellYellow);
}

TEST(ShellDesign, APressOutsideTheDrawingChangesNothingAndAFillRepeats)
{
    TShellDesign design;
    // Left of the drawing with the pen, then below it with the fill: both tools and both axes have
    // to refuse.
    EXPECT_FALSE(design.Press(QPointF(-3, 40), false, 0, 6));
    EXPECT_FALSE(design.Press(QPointF(40, ShellDrawingSize + 2), true, qRgb(255, 0, 0), 6));
    EXPECT_EQ(design.Controls(), TShellDesignControls{});
    EXPECT_FALSE(design.DrawingUnsaved());

    // A white drawing is one region: one fill colours all of it.
    ASSERT_TRUE(design.Press(QPointF(40, 40), true, qRgb(255, 0, 0), 6));
    // Pixel (200, 200) lies far from the press at (40, 40), so its red shows that the fill spread,
    // and CanUndo that it was recorded.
    EXPECT_EQ(design.Drawing().Picture().pixel(200, 200), qRgb(255, 0, 0));
    EXPECT_TRUE(design.Drawing().CanUndo());
}
