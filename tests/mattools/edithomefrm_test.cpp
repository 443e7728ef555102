/*
 * Checks where the home square editor draws and what it writes back. A test builds a TKVMat with a
 * plain green picture in a temporary folder, opens TEditHomeFrm on it and, where needed, clicks
 * the picture and the buttons. An activity index of -1 edits the mat's own home, 0 that of its
 * first activity. Clicks change the form's WorkingActivity; ApplyBtn writes the result to the mat
 * or activity, and CancelBtn drops it.
 */
#include "activity.h"
#include "edithomefrm.h"
#include "kvmat.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

void grab(QWidget *w, const char *name)
{
    // With the variable unset nothing is written, so ordinary runs leave no pictures behind.
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A user mat whose picture lies in a temporary user folder.
class EditHomeFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folders.UserFolder = dir.path() + QLatin1Char('/');
        // QImage::save creates no folders, so the one for the mat pictures must exist before
        // makeMat saves into it.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("mats")));
        // A green picture with one yellow stripe to tell the robot from it.
        robot = QImage(60, 75, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared first. The robot is then a magenta
        // block of 50 by 65 inside a transparent margin of 5; the mat picture has no magenta, so
        // one such pixel proves the robot is drawn there.
        robot.fill(Qt::transparent);
        for (int y = 5; y < 70; ++y)
            for (int x = 5; x < 55; ++x)
                robot.setPixel(x, y, qRgb(255, 0, 255));
    }

    std::unique_ptr<TKVMat> makeMat(int cols, int rows, QSize pictureSize)
    {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 2000;
        mat->Location = LocationUser;
        mat->Cols = cols;
        mat->Rows = rows;
        mat->PictureFile = QStringLiteral("mat001.png");
        QImage picture(pictureSize, QImage::Format_ARGB32);
        picture.fill(qRgb(0, 160, 0));
        // PicturePath is asked only after Location and PictureFile are set. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(picture.save(mat->PicturePath(folders)));
        return mat;
    }

    TEditHomeOptions options() const
    {
        TEditHomeOptions o;
        o.RobotPicture = robot;
        return o;
    }

    QTemporaryDir dir;
    TKVStartupFolders folders;
    QImage robot;
};

} // namespace

TEST_F(EditHomeFrmTest, PictureIsFittedAndCutIntoSquaresWithRulers)
{
    auto mat = makeMat(4, 4, QSize(1000, 700));
    TEditHomeFrm frm(nullptr, folders, -1, mat.get(), options());
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Click on the picture to set the home square"));
    EXPECT_EQ(frm.Panel->size(), QSize(497, 491));
    // The picture is scaled by 0.44 to be 440 wide: 1000 x 700 becomes 440 x 308. The rulers touch
    // it: YPic ends at 8 + 20 = 28, where the picture starts, and XPic starts at 91 + 308 = 399.
    EXPECT_EQ(frm.PictureRect(), QRect(28, 91, 440, 308));
    EXPECT_EQ(frm.YPic->geometry(), QRect(8, 91, 20, 308));
    EXPECT_EQ(frm.XPic->geometry(), QRect(28, 399, 440, 20));
    ASSERT_EQ(frm.Cells().size(), 16u);
    EXPECT_EQ(frm.Cells()[0].Right - frm.Cells()[0].Left, 110);
    EXPECT_EQ(frm.Cells()[0].Bottom - frm.Cells()[0].Top, 77);

    // The default home of an even mat lies off the squares' centres; the
    // robot is drawn on the square it lies on.
    const QImage shown = frm.RenderedPicture();
    ASSERT_EQ(shown.size(), QSize(440, 308));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));        // square frame
    // Column 50 / 110 = 0 and row 250 / 77 = 3 from the top: a corner square, away from the robot
    // in the middle and from the frame lines.
    EXPECT_EQ(shown.pixel(50, 250), qRgb(0, 160, 0));   // picture
    grab(&frm, "edithome-4x4");
}

TEST_F(EditHomeFrmTest, ClickingSquaresAndRotatingEditOnlyTheMatsHome)
{
    auto mat = makeMat(4, 4, QSize(1000, 700));
    auto activity = std::make_unique<TActivity>();
    // Differs from the mat's home on purpose, so that a form reading or writing the wrong one of
    // the two is caught.
    activity->HomePos = TVector4f(3.5f, 0.0f, 3.5f, 1.0f);
    activity->HomeHeading = 180;
    mat->AddActivity(std::move(activity));

    TEditHomeFrm frm(nullptr, folders, -1, mat.get(), options());
    ASSERT_TRUE(ui::showAndWait(&frm));
    // 303 / 77 = 3, the bottom row. Squares are 7 units wide with the origin in the mat's middle,
    // so column 0 of 4 has its centre at (0 - 1.5) * 7 = -10.5; Z grows towards the bottom.
    ui::click(frm.Pic, QPoint(5, 303), Qt::LeftButton); // bottom-left square
    EXPECT_FLOAT_EQ(frm.WorkingActivity().HomePos.X, -10.5f);
    EXPECT_FLOAT_EQ(frm.WorkingActivity().HomePos.Z, 10.5f);
    // The robot stands on that square now.
    EXPECT_EQ(frm.RenderedPicture().pixel(55, 270), qRgb(255, 0, 255));

    ui::click(frm.Pic, QPoint(439, 0), Qt::RightButton); // top-right, any button
    EXPECT_TRUE(frm.isVisible()) << "a right click opens no menu and ends nothing";
    EXPECT_FLOAT_EQ(frm.WorkingActivity().HomePos.X, 10.5f);
    EXPECT_FLOAT_EQ(frm.WorkingActivity().HomePos.Z, -10.5f);

    std::vector<int> headings;
    for (int i = 0; i < 4; ++i) {
        ui::click(frm.RotateCW);
        headings.push_back(frm.WorkingActivity().HomeHeading);
    }
    // A clockwise turn takes 90 off and wraps below 0. The list starts from the mat's 90; from the
    // activity's 180 it would begin with 90.
    EXPECT_EQ(headings, (std::vector<int>{0, 270, 180, 90}));
    ui::click(frm.RotateACW);
    EXPECT_EQ(frm.WorkingActivity().HomeHeading, 180);
    // Turned across: the robot lies 82 wide and 66 high in its square.
    const QImage shown = frm.RenderedPicture();
    // The square starts at 330 and has its centre at 385. Lying across, the robot reaches from 344
    // to 426; upright and 66 wide it would start at 352, so a hit at 350 shows the turn.
    EXPECT_EQ(shown.pixel(330 + 20, 38), qRgb(255, 0, 255));

    // Nothing written until OK.
    EXPECT_FLOAT_EQ(mat->HomePos.X, 0.0f);
    EXPECT_EQ(mat->HomeHeading, 90);
    ui::click(frm.ApplyBtn);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(mat->HomePos.X, 10.5f);
    EXPECT_FLOAT_EQ(mat->HomePos.Z, -10.5f);
    EXPECT_EQ(mat->HomeHeading, 180);
    // The activity keeps its own home.
    EXPECT_FLOAT_EQ(mat->GetActivity(0)->HomePos.X, 3.5f);
    EXPECT_EQ(mat->GetActivity(0)->HomeHeading, 180);
}

TEST_F(EditHomeFrmTest, FiveByFiveBottomLeftIsMinus14)
{
    auto mat = makeMat(5, 3, QSize(640, 384));
    {
        TEditHomeFrm frm(nullptr, folders, -1, mat.get(), options());
        EXPECT_EQ(frm.PictureRect().size(), QSize(440, 264));
        EXPECT_EQ(frm.Cells()[0].Right - frm.Cells()[0].Left, 88);
        EXPECT_EQ(frm.Cells()[0].Bottom - frm.Cells()[0].Top, 88);
    }
    // The block above has ended the first form, so the mat it was given can be replaced here.
    mat = makeMat(5, 5, QSize(500, 500));
    TEditHomeFrm frm(nullptr, folders, -1, mat.get(), options());
    ASSERT_TRUE(ui::showAndWait(&frm));
    ui::click(frm.Pic, QPoint(0, 439), Qt::LeftButton);
    EXPECT_FLOAT_EQ(frm.WorkingActivity().HomePos.X, -14.0f);
    EXPECT_FLOAT_EQ(frm.WorkingActivity().HomePos.Z, 14.0f);
    ui::click(frm.ApplyBtn);
    EXPECT_FLOAT_EQ(mat->HomePos.X, -14.0f);
    EXPECT_FLOAT_EQ(mat->HomePos.Z, 14.0f);
}

TEST_F(EditHomeFrmTest, ActivityHomeWithTargetsAndCancel)
{
    auto mat = makeMat(4, 4, QSize(1000, 700));
    auto activity = std::make_unique<TActivity>();
    activity->Instructions = QStringLiteral("Visit the tree");
    TSquare target;
    target.Col = 2;
    target.Row = 1;
    target.Marker = MarkerCircle;
    target.MarkerColor = TVector4f(1.0f, 1.0f, 0.0f, 1.0f);
    activity->AddSquare(target);
    mat->AddActivity(std::move(activity));
    const TVector4f matHome = mat->HomePos;

    {
        // Cancel after clicks and turns changes nothing.
        TEditHomeFrm frm(nullptr, folders, 0, mat.get(), options());
        // Cells run row by row, Row * Cols + Col, with the target's own numbers: 1 * 4 + 2 = 6.
        EXPECT_TRUE(frm.Cells()[1 * 4 + 2].Selected);
        EXPECT_EQ(frm.Cells()[1 * 4 + 2].Marker, MarkerCircle);
        ASSERT_TRUE(ui::showAndWait(&frm));
        grab(&frm, "edithome-activity");
        ui::click(frm.Pic, QPoint(5, 5), Qt::LeftButton);
        ui::click(frm.RotateCW);
        EXPECT_EQ(frm.WorkingActivity().HomeHeading, 0);
        ui::click(frm.CancelBtn);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(frm.result(), QDialog::Rejected);
    }
    // Read again after the second form's OK, so the checks below also need the edit to land in
    // this same TActivity object.
    const TActivity *a = mat->GetActivity(0);
    EXPECT_EQ(a->HomePos, TVector4f());
    EXPECT_EQ(a->HomeHeading, 90);
    EXPECT_EQ(mat->HomePos, matHome);

    {
        TEditHomeFrm frm(nullptr, folders, 0, mat.get(), options());
        ASSERT_TRUE(ui::showAndWait(&frm));
        // Red double frame round the target square.
        const SquareMarkInfo &c = frm.Cells()[1 * 4 + 2];
        EXPECT_EQ(frm.RenderedPicture().pixel(c.Left + 1, c.Top + 1), qRgb(255, 0, 0));
        ui::click(frm.Pic, QPoint(5, 5), Qt::LeftButton); // A4
        ui::click(frm.RotateACW);
        ui::click(frm.ApplyBtn);
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
    EXPECT_FLOAT_EQ(a->HomePos.X, -10.5f);
    EXPECT_FLOAT_EQ(a->HomePos.Z, -10.5f);
    EXPECT_EQ(a->HomeHeading, 180);
    EXPECT_EQ(a->Instructions, QStringLiteral("Visit the tree")); // the rest kept
    EXPECT_EQ(a->SquareCount(), 1);
    EXPECT_EQ(mat->HomePos, matHome);
    EXPECT_EQ(mat->HomeHeading, 90);
}

TEST_F(EditHomeFrmTest, EditorCopyLeavesTheCaptionToItsCaller)
{
    auto mat = makeMat(4, 4, QSize(1000, 700));
    TEditHomeOptions o = options();
    // The same mat gives a panel 497 wide without this option.
    o.EditorCopy = true;
    TEditHomeFrm frm(nullptr, folders, -1, mat.get(), o);
    EXPECT_TRUE(frm.windowTitle().isEmpty() || frm.windowTitle() != QStringLiteral("Click on the picture to set the home square"));
    EXPECT_EQ(frm.Panel->width(), 504);
    EXPECT_TRUE(frm.Pic->toolTip().startsWith(QStringLiteral("Left click on the picture")));
}
