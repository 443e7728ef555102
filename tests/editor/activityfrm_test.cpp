/*
 * Drives the new-activity and edit-activity dialogs as a teacher would, with clicks and keys, and
 * checks what they show and what they store. The fixture gives a test a mat in a temporary shared
 * folder, a sound player and, where asked for, one stored activity; the test opens a form on them,
 * works it, and after Apply or Cancel looks at the mat. Modal dialogs hold up the click that opens
 * them, so their answer is set up with whenShown before that click. One test goes further: it
 * saves four activities, reads them back and checks programs against them.
 */
#include "activity.h"
#include "activitycheck.h"
#include "kivocontent.h"
#include "decodedaudio.h"
#include "matset.h"
#include "editactivityfrm.h"
#include "kvcolorpalette.h"
#include "kvmat.h"
#include "kvsoundplayer.h"
#include "newtaskfrm.h"
#include "numberinputfrm.h"
#include "squarepropsfrm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QTextBrowser>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QBuffer>
#include <QFileInfo>

#include "editortestutil.h"

#include <gtest/gtest.h>

using namespace edtest;

namespace {

// Saves a picture of the widget for a person to look at when KIVO_GRAB_DIR is set, and does
// nothing otherwise. A picture that cannot be saved fails no test.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A teacher's mat (shared data folder) with the shipped alphabet picture,
// 6 x 5 squares; the program's own folders are the shipped content.
class ActivityFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folders = TKVStartupFolders::BesideProgram(QStringLiteral(KIVO_SOURCE_DIR "/content"));
        folders.SharedDataFolder = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("mats")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("audio")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KIVO_SOURCE_DIR "/content/mats/alphabet.png"),
                                dir.filePath(QStringLiteral("mats/alphabet.png"))));
        mat.ID = 1000;
        mat.Location = LocationShared;
        mat.Cols = 6;
        mat.Rows = 5;
        mat.PictureFile = QStringLiteral("alphabet.png");
        mat.HomeHeading = 180;
        // Squares are 7 units wide: in six columns A's centre is 2.5 squares left of the middle,
        // -17.5, and in five rows row 1 is 2 squares from it, 14.
        mat.HomePos = TVector4f(-17.5f, 0.0f, 14.0f, 0.0f); // A1
    }

    // A stored activity with a program, objects and a result of its own.
    TActivity *addStoredActivity()
    {
        auto a = std::make_unique<TActivity>();
        a->Instructions = QStringLiteral("Go to the B");
        a->Kind = KindSum;
        a->SumAnswer = 12;
        a->SoundFile = QStringLiteral("hello.mp3");
        a->ShowAxes = true;
        a->HomeHeading = 270;
        a->Cols = 6;
        a->Rows = 5;
        // The index is row * Cols + column: 1 * 6 + 1 = 7.
        a->SetHomeSquare(7); // B2
        TSquare s;
        s.Col = 1;
        s.Row = 0;
        s.Marker = MarkerCircle;
        // Red; the dialogs' cells hold it as 0x0000FF, with red in the low byte.
        s.MarkerColor = TVector4f(1.0f, 0.0f, 0.0f, 1.0f);
        s.Value = 5;
        a->AddSquare(s);
        a->AddObject(200, 0, TVector4f(3.5f, 0.0f, 0.0f, 1.0f));
        a->Commands.push_back(std::make_unique<TKVCommand>());
        a->Done = true;
        QFile sound(dir.filePath(QStringLiteral("audio/hello.mp3")));
        EXPECT_TRUE(sound.open(QIODevice::WriteOnly));
        // Three bytes are enough: the edit test asks whether the file is still there, not what is
        // in it.
        sound.write("ID3");
        return mat.AddActivity(std::move(a));
    }

    // Forms in a test body are given pointers to `mat` and `player`; as locals they are destroyed
    // before the fixture, so the pointers stay valid.
    QTemporaryDir dir;
    TKVStartupFolders folders;
    TKVMat mat;
    TKVSoundPlayer player;
};

// The activity as the bytes it is saved as, so that one comparison covers whatever SaveToStream
// writes.
QByteArray stored(const TActivity &a)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TKVWriter writer(&buffer);
    a.SaveToStream(writer);
    return bytes;
}

// A right click on square `name`, answering the square properties it opens
// with `answer`; returns once they are closed.
void rightClickWithProperties(TActivityFrm &frm,
                              const char *name,
                              std::function<void(TSquarePropsFrm *)> answer)
{
    // The callback refers to `answered` and `answer` on this stack frame, so the function must
    // outlast it. whenShown gives up after about 500 tries of 10 ms, 5 s, and the wait below
    // allows 10 s.
    bool answered = false;
    whenShown<TSquarePropsFrm>([&](TSquarePropsFrm *p) {
        answer(p);
        answered = true;
    });
    clickSquare(frm, name, Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
}

} // namespace

// Clicks A1, C3, B2 and moves B2 up, so that list order and click order differ; the stored squares
// must follow the list.
TEST_F(ActivityFrmTest, NewActivityInSequenceFollowsTheListOrderAfterMoveUp)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Create a new activity"));
    EXPECT_EQ(frm.size(), QSize(884, 529));
    EXPECT_TRUE(frm.AnyOrderItem->isChecked());
    EXPECT_FALSE(frm.SumBtn->isEnabled());
    EXPECT_FALSE(frm.ApplyBtn->isEnabled());
    EXPECT_FALSE(frm.MoveUpBtn->isEnabled());
    // 768 x 640 fitted to 440 x 367, cut to 6 x 5 squares of 73 pixels.
    EXPECT_EQ(frm.Pic->size(), QSize(438, 365));

    chooseFromMenu(frm.TypeBtn, frm.SequenceItem);
    EXPECT_TRUE(frm.SequenceItem->isChecked());
    EXPECT_FALSE(frm.AnyOrderItem->isChecked());
    for (const char *name : {"A1", "C3", "B2"})
        clickSquare(frm, name);
    EXPECT_EQ(listTexts(frm),
              QStringList({"Visit square A1", "Visit square C3", "Visit square B2"}));
    // A newly added target becomes the current row; as the last one it can move up but not down.
    EXPECT_EQ(frm.TargetList->currentRow(), 2);
    EXPECT_TRUE(frm.ApplyBtn->isEnabled());
    EXPECT_TRUE(frm.MoveUpBtn->isEnabled());
    EXPECT_FALSE(frm.MoveDownBtn->isEnabled());
    ui::click(frm.MoveUpBtn);
    EXPECT_EQ(listTexts(frm),
              QStringList({"Visit square A1", "Visit square B2", "Visit square C3"}));
    // The selection goes with the moved target, which now has one below it.
    EXPECT_EQ(frm.TargetList->currentRow(), 1);
    EXPECT_TRUE(frm.MoveDownBtn->isEnabled());

    ui::click(frm.Memo);
    // The "<" in the text is what makes the stored activity HTML, seen in IsHTML below.
    ui::type(frm.Memo, QStringLiteral("Visit <b>A</b> then B"));
    ui::click(frm.AxesChk);
    grab(&frm, "newtask");
    ui::click(frm.ApplyBtn);
    EXPECT_EQ(frm.result(), mrOk);

    ASSERT_EQ(mat.ActivityCount(), 1);
    const TActivity *a = mat.GetActivity(0);
    // The form hands out the activity the mat now owns, not a copy.
    EXPECT_EQ(frm.NewActivity(), a);
    EXPECT_EQ(a->Kind, KindSequence);
    EXPECT_EQ(a->Instructions, QStringLiteral("Visit <b>A</b> then B"));
    EXPECT_TRUE(a->IsHTML);
    EXPECT_TRUE(a->ShowAxes);
    // Heading and home square were not touched in the form, so they come from the mat.
    EXPECT_EQ(a->HomeHeading, 180);
    EXPECT_EQ(a->HomeSquare(), (TSquarePos{0, 0}));
    EXPECT_EQ(a->SoundLocation, LocationShared);
    EXPECT_EQ(a->Cols, 6);
    EXPECT_EQ(a->Rows, 5);
    ASSERT_EQ(a->SquareCount(), 3);
    const int order[][2] = {{0, 0}, {1, 1}, {2, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a->GetSquare(i)->Col, order[i][0]);
        EXPECT_EQ(a->GetSquare(i)->Row, order[i][1]);
        EXPECT_FLOAT_EQ(a->GetSquare(i)->MarkerColor.W, 1.0f);
    }
}

TEST_F(ActivityFrmTest, TheTargetListIsWorkedWithTheKeyboard)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    for (const char *name : {"A1", "B1", "C1"})
        clickSquare(frm, name);
    // The click also gives the list the focus: ui::key sends to the window and reaches its focused
    // widget. From row 2, two Ups lead to row 0.
    ui::click(frm.TargetList, frm.TargetList->visualItemRect(frm.TargetList->item(2)).center());
    ui::key(frm.TargetList, Qt::Key_Up);
    ui::key(frm.TargetList, Qt::Key_Up);
    EXPECT_EQ(frm.TargetList->currentRow(), 0);
    EXPECT_FALSE(frm.MoveUpBtn->isEnabled());
    EXPECT_TRUE(frm.MoveDownBtn->isEnabled());
    ui::click(frm.MoveDownBtn);
    EXPECT_EQ(listTexts(frm),
              QStringList({"Visit square B1", "Visit square A1", "Visit square C1"}));
    ui::key(frm.TargetList, Qt::Key_End);
    EXPECT_FALSE(frm.MoveDownBtn->isEnabled());
}

// In a spelling a square may occur more than once. Ctrl adds another use, while a plain click on a
// used square removes them all, here two of three entries at once.
TEST_F(ActivityFrmTest, SpellingUsesALetterAgainWithCtrlAndAPlainClickTakesEveryUseAway)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    chooseFromMenu(frm.TypeBtn, frm.SpellingItem);
    clickSquare(frm, "C1");
    clickSquare(frm, "A1", Qt::RightButton); // any button spells
    clickSquare(frm, "C1", Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(listTexts(frm),
              QStringList({"Pause on square C1", "Pause on square A1", "Pause on square C1"}));
    EXPECT_EQ(frm.TargetList->currentRow(), 2);
    grab(&frm, "newtask-spelling");
    lookAtMenu(frm.TypeBtn, [](QMenu *menu) { grab(menu, "type-menu"); });
    EXPECT_TRUE(frm.SpellingItem->isChecked());
    clickSquare(frm, "C1");
    EXPECT_EQ(listTexts(frm), QStringList({"Pause on square A1"}));
    // Both uses of C1 were taken out, the current one among them; the selection falls to the
    // remaining row.
    EXPECT_EQ(frm.TargetList->currentRow(), 0);

    // The letter picked again after the kind changed is a visit square.
    chooseFromMenu(frm.TypeBtn, frm.AnyOrderItem);
    clickSquare(frm, "C1");
    // A1 keeps the pause it got as a letter; the kind decides the task only when a square is
    // picked.
    EXPECT_EQ(listTexts(frm), QStringList({"Pause on square A1", "Visit square C1"}));
    ui::click(frm.ApplyBtn);
    const TActivity *a = mat.GetActivity(0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Kind, KindAnyOrder);
    ASSERT_EQ(a->SquareCount(), 2);
    EXPECT_EQ(a->GetSquare(0)->Task, TaskPause);
    EXPECT_EQ(a->GetSquare(1)->Task, TaskVisit);
}

// Opens the properties of B2 three times: to change them, to cancel changes, and to give a value
// once the kind is arithmetic.
TEST_F(ActivityFrmTest, RightClickSetsTheSquaresPropertiesAndTheValueOnlyForArithmetic)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    // A right click on a square that is no target opens nothing.
    clickSquare(frm, "B2", Qt::RightButton);
    EXPECT_EQ(frm.TargetList->count(), 0);

    clickSquare(frm, "B2");
    const QColor red(0xFF0000);
    rightClickWithProperties(frm, "B2", [&](TSquarePropsFrm *p) {
        EXPECT_FALSE(p->ValueBox->isVisible());
        // Button 1 is Avoid and button 2 the circle, as the checks after OK show.
        ui::click(p->TaskButtons->button(1));
        ui::click(p->MarkerButtons->button(2));

        // The palette sits in the colour button's popup, so the swatch is clicked while that menu
        // is open. Its place comes from the colour's index, not from fixed coordinates.
        TKVColorPalette *palette = p->ColorBtn->Palette();
        const int index = int(TKVColorPalette::StandardColors().indexOf(red));
        lookAtMenu(p->ColorBtn, [palette, index](QMenu *) {
            ui::click(palette, palette->SwatchRect(index).center());
        });
        grab(p, "squareprops-from-dialog");
        ui::click(p->OKBtn);
    });
    EXPECT_EQ(listTexts(frm), QStringList({"Avoid square B2"}));
    const int b2 = 1 * 6 + 1;
    EXPECT_EQ(frm.Targets().Cell(b2)->Marker, MarkerCircle);
    // Cells keep a colour with red in the low byte, the reverse of QColor's 0xFF0000.
    EXPECT_EQ(frm.Targets().Cell(b2)->Color, 0x0000FFu);
    // The circle is painted on the picture in red at the top of the square.
    const SquareMarkInfo *cell = frm.Targets().Cell(b2);
    const QImage shown = frm.RenderedPicture();
    // Looks for one pixel of pure red in a strip nine pixels high, kept three pixels in from the
    // cell's left, top and right.
    bool redSeen = false;
    for (int x = cell->Left + 3; x < cell->Right - 3; ++x)
        for (int y = cell->Top + 3; y < cell->Top + 12; ++y)
            redSeen = redSeen || shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(redSeen);
    grab(&frm, "newtask-marker");

    // Cancel in the properties changes nothing.
    rightClickWithProperties(frm, "B2", [&](TSquarePropsFrm *p) {
        // Choices different from the stored ones, or a Cancel that applied them would go unseen.
        ui::click(p->TaskButtons->button(2));
        ui::click(p->MarkerButtons->button(0));
        ui::click(p->CancelBtn);
    });
    EXPECT_EQ(listTexts(frm), QStringList({"Avoid square B2"}));
    EXPECT_EQ(frm.Targets().Cell(b2)->Marker, MarkerCircle);

    // Deselected and selected again: no marker, black, but still to be avoided.
    clickSquare(frm, "B2");
    EXPECT_EQ(frm.TargetList->count(), 0);
    EXPECT_FALSE(frm.ApplyBtn->isEnabled());
    clickSquare(frm, "B2");
    EXPECT_EQ(frm.Targets().Cell(b2)->Marker, MarkerNone);
    EXPECT_EQ(frm.Targets().Cell(b2)->Color, 0u);

    // With "Arithmetic" the value is offered; typed digits become the value.
    chooseFromMenu(frm.TypeBtn, frm.SumItem);
    EXPECT_TRUE(frm.SumBtn->isEnabled());
    rightClickWithProperties(frm, "B2", [&](TSquarePropsFrm *p) {
        EXPECT_TRUE(p->ValueBox->isVisible());
        // Set up before the value button is clicked, because the number dialog holds that click
        // up; it is answered while the properties stay open beneath.
        whenShown<TNumberInputFrm>([](TNumberInputFrm *n) {
            n->NumEdit->selectAll();
            ui::type(n->NumEdit, QStringLiteral("15"));
            ui::click(n->OKBtn);
        });
        ui::click(p->ValueBtn);
        ui::click(p->OKBtn);
    });
    EXPECT_EQ(frm.Targets().Cell(b2)->Value, 15);
    chooseFromMenu(frm.TypeBtn, frm.SequenceItem);
    EXPECT_FALSE(frm.SumBtn->isEnabled());
}

// While HomeChk is ticked a click places the robot and selects no target. The rotate buttons then
// turn it in the form's working activity, leaving the mat alone.
TEST_F(ActivityFrmTest, SetHomeSquareMovesOnlyTheRobotAndTheRotateButtonsTurnIt)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.RotateCWBtn->toolTip(), QStringLiteral("Rotate clockwise"));
    EXPECT_EQ(frm.RotateACWBtn->toolTip(), QStringLiteral("Rotate anti-clockwise"));
    // The robot starts on A1, so this pixel shows the picture until the robot is moved here.
    const QPoint e3 = squareCentre(frm, "E3");
    const QRgb before = frm.RenderedPicture().pixel(e3);
    ui::click(frm.HomeChk);
    ASSERT_TRUE(frm.HomeChk->isChecked());
    clickSquare(frm, "D4");
    clickSquare(frm, "E3", Qt::RightButton);
    // The second click wins, and a right click serves as well as a left one: E3 is column 4, row
    // 2.
    EXPECT_EQ(frm.WorkingActivity().HomeSquare(), (TSquarePos{4, 2}));
    EXPECT_EQ(frm.TargetList->count(), 0);
    EXPECT_EQ(frm.WorkingActivity().HomeHeading, 180);
    EXPECT_EQ(mat.HomeHeading, 180);
    EXPECT_EQ(mat.ActivityCount(), 0);

    // The robot stands on E3 now: the square's middle shows it, not the picture.
    EXPECT_NE(frm.RenderedPicture().pixel(e3), before);

    // Clockwise takes 90 off the heading and wraps below 0: 180, 90, 0, 270, 180.
    const int expectedCW[] = {90, 0, 270, 180};
    for (int heading : expectedCW) {
        ui::click(frm.RotateCWBtn);
        EXPECT_EQ(frm.WorkingActivity().HomeHeading, heading);
    }
    ui::click(frm.RotateCWBtn); // 90
    ui::click(frm.RotateCWBtn); // 0
    ui::click(frm.RotateCWBtn); // 270
    // Anti-clockwise adds 90 and wraps at 360: 270 becomes 0.
    ui::click(frm.RotateACWBtn);
    EXPECT_EQ(frm.WorkingActivity().HomeHeading, 0);
    ui::click(frm.RotateACWBtn);
    EXPECT_EQ(frm.WorkingActivity().HomeHeading, 90);
}

// Edits a stored activity and checks both sides: the edited fields are written on Apply, while
// objects, commands and the Done flag keep their values.
TEST_F(ActivityFrmTest, EditingWritesExactlyItsFieldsAndLeavesProgramObjectsAndResult)
{
    TActivity *target = addStoredActivity();
    // Given a known value, so that the check at the end can tell that removing the sound leaves
    // the location alone.
    target->SoundLocation = LocationShared;
    TEditActivityFrm frm(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_TRUE(frm.windowTitle().isEmpty());
    EXPECT_EQ(frm.size(), QSize(884, 528));
    EXPECT_EQ(frm.Memo->toPlainText(), QStringLiteral("Go to the B"));
    EXPECT_TRUE(frm.AxesChk->isChecked());
    EXPECT_TRUE(frm.SumItem->isChecked());
    EXPECT_TRUE(frm.SumBtn->isEnabled());
    EXPECT_EQ(listTexts(frm), QStringList({"Visit square B1 (5)"}));
    EXPECT_TRUE(frm.ApplyBtn->isEnabled());
    EXPECT_EQ(frm.Targets().Cell(1)->Color, 0x0000FFu);
    grab(&frm, "editactivity");

    clickSquare(frm, "F5");
    ui::click(frm.RotateCWBtn);
    whenShown<TNumberInputFrm>([](TNumberInputFrm *n) {
        EXPECT_EQ(n->windowTitle(), QStringLiteral("Set the answer for the sum"));
        EXPECT_EQ(n->NumEdit->text(), QStringLiteral("12"));
        n->NumEdit->selectAll();
        ui::type(n->NumEdit, QStringLiteral("20"));
        ui::click(n->OKBtn);
    });
    ui::click(frm.SumBtn);
    chooseFromMenu(frm.SoundBtn, frm.RemoveSoundItem);
    ui::click(frm.Memo);
    // The click put the cursor where the pointer was; Ctrl+End moves it behind the text before
    // typing.
    ui::key(frm.Memo, Qt::Key_End, Qt::ControlModifier);
    ui::type(frm.Memo, QStringLiteral(" and F5"));
    ui::click(frm.AxesChk);
    ui::click(frm.ApplyBtn);
    EXPECT_EQ(frm.result(), mrOk);

    EXPECT_EQ(target->Instructions, QStringLiteral("Go to the B and F5"));
    EXPECT_FALSE(target->IsHTML);
    EXPECT_FALSE(target->ShowAxes);
    EXPECT_EQ(target->Kind, KindSum);
    EXPECT_EQ(target->SumAnswer, 20);
    EXPECT_EQ(target->HomeHeading, 180);
    EXPECT_EQ(target->HomeSquare(), (TSquarePos{1, 1}));
    EXPECT_TRUE(target->SoundFile.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("audio/hello.mp3")))); // kept on disk
    ASSERT_EQ(target->SquareCount(), 2);
    EXPECT_EQ(target->GetSquare(0)->Marker, MarkerCircle);
    EXPECT_EQ(target->GetSquare(0)->Value, 5);
    EXPECT_EQ(target->GetSquare(1)->Col, 5);
    EXPECT_EQ(target->GetSquare(1)->Row, 4);
    // Left alone.
    EXPECT_EQ(target->ObjectCount(), 1);
    EXPECT_EQ(target->CommandCount(), 1);
    EXPECT_TRUE(target->Done);
    EXPECT_EQ(target->SoundLocation, LocationShared);
}

// Changes home, heading, sum, sound, targets and kind, then leaves by Cancel and, in a second
// form, by the close box. Comparing saved bytes shows that the activity is the same in all that
// gets saved.
TEST_F(ActivityFrmTest, CancelKeepsTheActivityAsItWas)
{
    TActivity *target = addStoredActivity();
    const QByteArray before = stored(*target);
    TEditActivityFrm frm(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    ui::click(frm.HomeChk);
    clickSquare(frm, "F1");
    // Unticked again, or the click on B1 further down would move the robot instead of removing the
    // target.
    ui::click(frm.HomeChk);
    ui::click(frm.RotateACWBtn);
    whenShown<TNumberInputFrm>([](TNumberInputFrm *n) {
        n->NumEdit->selectAll();
        ui::type(n->NumEdit, QStringLiteral("3"));
        ui::click(n->OKBtn);
    });
    ui::click(frm.SumBtn);
    chooseFromMenu(frm.SoundBtn, frm.RemoveSoundItem);
    clickSquare(frm, "B1");
    chooseFromMenu(frm.TypeBtn, frm.SpellingItem);
    // Shows that the edits did reach the form's own copy, so that the unchanged activity below
    // proves something.
    EXPECT_EQ(frm.WorkingActivity().SumAnswer, 3);
    ui::click(frm.CancelBtn);
    EXPECT_EQ(frm.result(), mrCancel);
    EXPECT_EQ(stored(*target), before);

    // The close box is a Cancel too.
    TEditActivityFrm again(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&again));
    ui::click(again.RotateCWBtn);
    ui::closeByCloseBox(&again);
    EXPECT_EQ(again.result(), mrCancel);
    EXPECT_EQ(stored(*target), before);
}

// 4294967296 is 2 to the 32nd, one more than 32 bits can hold. The message box, the number dialog
// and the form are open on top of each other, so the callbacks are nested in the order the windows
// appear.
TEST_F(ActivityFrmTest, ASumTooLargeIsReportedAndTheAnswerKept)
{
    addStoredActivity();
    TEditActivityFrm frm(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    whenShown<TNumberInputFrm>([](TNumberInputFrm *n) {
        n->NumEdit->selectAll();
        ui::type(n->NumEdit, QStringLiteral("4294967296"));
        whenShown<QMessageBox>([](QMessageBox *box) {
            EXPECT_EQ(box->text(), QStringLiteral("'4294967296' is not a valid integer value"));
            ui::click(box->button(QMessageBox::Ok));
        });
        ui::click(n->OKBtn);
        // The number dialog stays for another try; cancelled, the answer stays.
        EXPECT_TRUE(n->isVisible());
        ui::click(n->CancelBtn);
    });
    ui::click(frm.SumBtn);
    EXPECT_EQ(frm.WorkingActivity().SumAnswer, 12);
}

// Adds a sound by file, plays it, records another where the machine can, and cancels. Cancelling
// adds no activity to the mat, though the copied file is already in the shared audio folder by
// then.
TEST_F(ActivityFrmTest, ASoundIsCopiedWhereTheActivityLooksForItAndCanBePlayed)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    lookAtMenu(frm.SoundBtn, [&](QMenu *) {
        EXPECT_TRUE(frm.AddSoundItem->isEnabled());
        EXPECT_TRUE(frm.RecordSoundItem->isVisible());
        EXPECT_TRUE(frm.RecordSoundItem->isEnabled());
        EXPECT_FALSE(frm.PlaySoundItem->isEnabled());
        EXPECT_FALSE(frm.RemoveSoundItem->isEnabled());
    });

    const QString chosen = QStringLiteral(KIVO_SOURCE_DIR "/content/audio/alphabet-01.mp3");
    // The file the teacher picks in the sound-open dialog.
    frm.ChooseSoundFile = [&]() { return chosen; };
    chooseFromMenu(frm.SoundBtn, frm.AddSoundItem);
    EXPECT_EQ(frm.WorkingActivity().SoundFile, QStringLiteral("alphabet-01.mp3"));
    const QString copy = dir.filePath(QStringLiteral("audio/alphabet-01.mp3"));
    ASSERT_TRUE(QFile::exists(copy));
    QFile a(chosen), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    lookAtMenu(frm.SoundBtn, [&](QMenu *) {
        EXPECT_TRUE(frm.PlaySoundItem->isEnabled());
        EXPECT_TRUE(frm.RemoveSoundItem->isEnabled());
    });
    chooseFromMenu(frm.SoundBtn, frm.PlaySoundItem);
    EXPECT_EQ(QFileInfo(player.FileName()).fileName(), QStringLiteral("alphabet-01.mp3"));

    // The teacher's own voice, recorded into the same folder.
    if (TSoundRecorder().deviceCount() > 0) {
        // Reached only where a recording device exists. The two hooks replace the recorder's
        // dialogs: one names the file, the other turns a message into a test failure.
        frm.RecorderOptions.ChooseFileName = [](const QString &) { return QStringLiteral("Visit the pond"); };
        frm.RecorderOptions.ShowMessage = [](const QString &text) { ADD_FAILURE() << text.toStdString(); };
        kivotest::TTone voice(300.0);
        whenShown<TSoundFrm>([&](TSoundFrm *recorder) {
            ui::click(recorder->SetOutputButton());
            ui::click(recorder->RecordPageButton());
            ui::click(recorder->RecordButton());
            // Recording goes on until the level meter shows input, so there is sound to save.
            ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->LeftLevel()->value() > 0; }, 10000));
            ui::click(recorder->StopRecordButton());
            ui::click(recorder->ApplyButton());
        });
        chooseFromMenu(frm.SoundBtn, frm.RecordSoundItem);
        // The recorder has closed when the form is the active modal window again; before that its
        // file name may not be set.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &frm; }, 20000));
        EXPECT_EQ(frm.WorkingActivity().SoundFile, QStringLiteral("Visit the pond.wma"));
        EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("audio/Visit the pond.wma"))).size(), 0);
    }

    // Closing the dialog stops the sound.
    ui::click(frm.CancelBtn);
    EXPECT_TRUE(player.FileName().isEmpty());
    EXPECT_EQ(mat.ActivityCount(), 0);
}

TEST_F(ActivityFrmTest, HelpShowsTheDialogsTopic)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    ui::click(frm.HelpBtn);
    ASSERT_TRUE(frm.HelpWindow());
    EXPECT_EQ(frm.HelpWindow()->CurrentTopic(), QStringLiteral("Adding_a_new_activity"));
    EXPECT_TRUE(frm.HelpWindow()->isVisible());
    ui::click(frm.CancelBtn);

    addStoredActivity();
    TEditActivityFrm edit(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&edit));
    ui::click(edit.HelpBtn);
    ASSERT_TRUE(edit.HelpWindow());
    EXPECT_EQ(edit.HelpWindow()->CurrentTopic(), QStringLiteral("Editing_an_activity"));
}

// The constructor already notes the load error; RunModal then reports it in a message box and
// returns mrCancel without showing the form.
TEST_F(ActivityFrmTest, AMissingPictureIsReportedAndTheDialogNotShown)
{
    addStoredActivity();
    mat.PictureFile = QStringLiteral("gone.png");
    QWidget owner;
    TEditActivityFrm frm(&owner, folders, &mat, 0, &player);
    EXPECT_FALSE(frm.LoadError().isEmpty());
    bool reported = false;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        reported = box->text().contains(QStringLiteral("gone.png"));
        ui::click(box->button(QMessageBox::Ok));
    });
    EXPECT_EQ(frm.RunModal(), mrCancel);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(frm.isVisible());

    // No such activity: the same.
    mat.PictureFile = QStringLiteral("alphabet.png");
    TEditActivityFrm none(&owner, folders, &mat, 3, &player);
    EXPECT_FALSE(none.LoadError().isEmpty());
}

namespace {

// Builds a command list with just the codes set; other fields keep TKVCommand's defaults.
TCommandList program(const std::vector<quint8> &codes)
{
    TCommandList list;
    for (quint8 code : codes) {
        list.push_back(std::make_unique<TKVCommand>());
        list.back()->Code = code;
    }
    return list;
}

constexpr quint8 F = 0, B = 1, R = 2, P = 4;

} // namespace

// The four kinds made through the dialogs on a new mat, saved as a mat set,
// read back as the simulator reads it and checked with a right and a wrong
// program; kivo-tool check agrees on the file with the right programs saved.
TEST_F(ActivityFrmTest, FourKindsMadeInTheDialogsAreSolvedByTheRightProgramOnly)
{
    mat.HomeHeading = 90; // A1, facing up the picture
    // Makes one activity through the dialog. The kind is chosen before `fill` runs, because it
    // decides the task of the squares picked. An ASSERT that fails in here leaves only the lambda;
    // the count of four below catches that.
    auto makeActivity = [&](QAction *TActivityFrm::*kind, std::function<void(TNewTaskFrm &)> fill) {
        TNewTaskFrm frm(nullptr, folders, &mat, &player);
        ASSERT_TRUE(ui::showAndWait(&frm));
        chooseFromMenu(frm.TypeBtn, frm.*kind);
        fill(frm);
        ASSERT_TRUE(frm.ApplyBtn->isEnabled());
        ui::click(frm.ApplyBtn);
        ASSERT_EQ(frm.result(), mrOk);
    };
    makeActivity(&TActivityFrm::SequenceItem, [](TNewTaskFrm &frm) {
        clickSquare(frm, "A2");
        clickSquare(frm, "A3");
    });
    makeActivity(&TActivityFrm::AnyOrderItem, [](TNewTaskFrm &frm) {
        clickSquare(frm, "A3");
        clickSquare(frm, "A2");
    });
    makeActivity(&TActivityFrm::SumItem, [](TNewTaskFrm &frm) {
        clickSquare(frm, "A2");
        clickSquare(frm, "A3");
        // Answers the properties of one square. The number dialog's answer is set before the value
        // button opens it, with `value` copied as the callback runs later.
        auto setValue = [](TSquarePropsFrm *p, const QString &value, bool pause) {
            if (pause)
                ui::click(p->TaskButtons->button(TaskPause));
            whenShown<TNumberInputFrm>([value](TNumberInputFrm *n) {
                n->NumEdit->selectAll();
                ui::type(n->NumEdit, value);
                ui::click(n->OKBtn);
            });
            ui::click(p->ValueBtn);
            ui::click(p->OKBtn);
        };
        // 3 on A2 and 4 on A3 add up to the answer 7. A2 is set to pause as well, which is why {F,
        // F}, without P, is the wrong program for it.
        rightClickWithProperties(frm, "A2", [&](TSquarePropsFrm *p) { setValue(p, "3", true); });
        rightClickWithProperties(frm, "A3", [&](TSquarePropsFrm *p) { setValue(p, "4", false); });
        whenShown<TNumberInputFrm>([](TNumberInputFrm *n) {
            n->NumEdit->selectAll();
            ui::type(n->NumEdit, QStringLiteral("7"));
            ui::click(n->OKBtn);
        });
        ui::click(frm.SumBtn);
    });
    makeActivity(&TActivityFrm::SpellingItem, [](TNewTaskFrm &frm) {
        clickSquare(frm, "A2");
        clickSquare(frm, "A3");
        clickSquare(frm, "A2", Qt::LeftButton, Qt::ControlModifier);
    });
    ASSERT_EQ(mat.ActivityCount(), 4);

    // Saved by the editor's writer, read back as the simulator reads it.
    TMatSet set;
    // The set owns its mats, while `mat` is a member of the fixture, so a copy goes in.
    auto copy = std::make_unique<TKVMat>();
    copy->Assign(mat);
    set.push_back(std::move(copy));
    const QString file = dir.filePath(QStringLiteral("lesson.kvm"));
    SaveMatSet(file, set);
    TMatSetFile read = ReadMatSet(file, QStringLiteral("bad"));
    ASSERT_EQ(read.Mats.size(), 1u);
    TKVMat &lesson = *read.Mats[0];
    ASSERT_EQ(lesson.ActivityCount(), 4);
    const quint8 kinds[] = {KindSequence, KindAnyOrder, KindSum, KindSpelling};
    // Row i belongs to activity i. {F, F} solves the any-order one too, though its squares were
    // picked as A3, A2. The same codes fail the sum and the spelling, whose right programs contain
    // P.
    const std::vector<std::vector<quint8>> right = {{F, F}, {F, F}, {F, P, F}, {F, P, F, P, B, P}};
    const std::vector<std::vector<quint8>> wrong = {{R, F}, {F}, {F, F}, {F, F}};
    for (int i = 0; i < 4; ++i) {
        const TActivity &a = *lesson.GetActivity(i);
        EXPECT_EQ(a.Kind, kinds[i]) << i;
        EXPECT_EQ(CheckProgram(a, program(right[size_t(i)])), TCheckOutcome::Passed) << i;
        EXPECT_EQ(CheckProgram(a, program(wrong[size_t(i)])), TCheckOutcome::Failed) << i;
    }

    // Each activity with its right program saved, as after a child solved it.
    for (int i = 0; i < 4; ++i) {
        lesson.GetActivity(i)->Commands = program(right[size_t(i)]);
        lesson.GetActivity(i)->Done = true;
    }
    const QString solved = dir.filePath(QStringLiteral("solved.kvm"));
    SaveMatSet(solved, read.Mats);
    const QString tool = QStringLiteral(KIVO_BIN_DIR "/kivo-tool");
    // The checks above have run by now; GTEST_SKIP leaves the test here and marks it as skipped.
    if (!QFileInfo::exists(tool))
        GTEST_SKIP() << "kivo-tool is not built";
    QProcess check;
    check.start(tool, {QStringLiteral("check"), QStringLiteral("--json"), solved});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    const QByteArray out = check.readAllStandardOutput();
    EXPECT_EQ(out.count("\"passed\": true") + out.count("\"passed\":true"), 4) << out.toStdString();
}

// Switches the kind from arithmetic to any order and back: the value 5 must vanish from list and
// picture and return, which shows it was hidden, not lost.
TEST_F(ActivityFrmTest, AnArithmeticActivityShowsEachSquaresValueInItsCellAndList)
{
    addStoredActivity();
    TEditActivityFrm frm(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    ASSERT_EQ(frm.TargetList->count(), 1);
    EXPECT_EQ(frm.TargetList->item(0)->text(), QStringLiteral("Visit square B1 (5)"));
    const QImage withValues = frm.Pic->Image;
    grab(&frm, "activity-arithmetic-values");

    // Another kind: the values are not part of it, and are not shown.
    chooseFromMenu(frm.TypeBtn, frm.AnyOrderItem);
    EXPECT_EQ(frm.TargetList->item(0)->text(), QStringLiteral("Visit square B1"));
    const QImage without = frm.Pic->Image;
    ASSERT_EQ(without.size(), withValues.size());
    // The value's patch lies in the top corner of B1's cell.
    const SquareMarkInfo *b1 = frm.Targets().Cell(1);
    ASSERT_NE(b1, nullptr);
    // 12 by 12 pixels, three in from the corner: 144 in all, of which more than 40 have to differ.
    const QRect corner(b1->Left + 3, b1->Top + 3, 12, 12);
    int differ = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            differ += withValues.pixel(x, y) != without.pixel(x, y);
    EXPECT_GT(differ, 40);

    chooseFromMenu(frm.TypeBtn, frm.SumItem);
    EXPECT_EQ(frm.TargetList->item(0)->text(), QStringLiteral("Visit square B1 (5)"));
    EXPECT_EQ(frm.Pic->Image, withValues);
}

TEST_F(ActivityFrmTest, ThePreviewShowsTheInstructionsAsTheChildWillSeeThem)
{
    addStoredActivity();
    TEditActivityFrm frm(nullptr, folders, &mat, 0, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_TRUE(frm.Preview->toPlainText().contains(QStringLiteral("Go to the B")));

    // A "<" makes the text HTML: what stands between < and > is not shown.
    frm.Memo->setFocus();
    frm.Memo->selectAll();
    ui::type(frm.Memo, QStringLiteral("Visit the squares <in order> now"));
    // The box keeps the raw text, tag and all; the preview alone treats it as HTML.
    EXPECT_EQ(frm.Memo->toPlainText(), QStringLiteral("Visit the squares <in order> now"));
    const QString seen = frm.Preview->toPlainText();
    EXPECT_TRUE(seen.contains(QStringLiteral("Visit the squares"))) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("in order"))) << seen.toStdString();
    grab(&frm, "activity-instructions-preview");
}

TEST_F(ActivityFrmTest, ThePreviewIsThePageOfTheChildsLanguage)
{
    // The simulator shows a Spanish classroom the Spanish page around the
    // teacher's words: the preview must not show the English one.
    TKVContent::SetCurrent(TKVContent(QStringLiteral(KIVO_SOURCE_DIR "/content"), QStringLiteral("es")));
    // The form is made while the Spanish content is current, and a default one is put back at once
    // so later tests do not inherit it. The preview must therefore use the content of the time the
    // form was made.
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    TKVContent::SetCurrent(TKVContent());
    ASSERT_TRUE(ui::showAndWait(&frm));
    frm.Memo->setFocus();
    ui::type(frm.Memo, QStringLiteral("Lleva a Kivo al cangrejo."));
    const QString seen = frm.Preview->toPlainText();
    EXPECT_TRUE(seen.contains(QStringLiteral("Lleva a Kivo al cangrejo."))) << seen.toStdString();
    // These words belong to the page, not to what was typed, so they tell which page is around the
    // text.
    EXPECT_TRUE(seen.contains(QStringLiteral("Siguiente actividad"))) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("Next activity"))) << seen.toStdString();
}

// The warning depends on two things at once, a square's name in the text and axes that are off.
// Typing "A3" brings it up, and ticking the axes takes it away.
TEST_F(ActivityFrmTest, InstructionsNamingSquaresWithTheAxesOffAreWarnedOf)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    // Works from either starting state, so the default of the check box does not matter.
    if (frm.AxesChk->isChecked())
        ui::click(frm.AxesChk);
    frm.Memo->setFocus();
    ui::type(frm.Memo, QStringLiteral("Go to square A3"));
    EXPECT_TRUE(frm.AxesWarning->isVisible());
    ui::click(frm.AxesChk);
    EXPECT_FALSE(frm.AxesWarning->isVisible());
}

TEST_F(ActivityFrmTest, TabReachesTheToolbarsButtonsAndSpaceOpensTheTypeMenu)
{
    TNewTaskFrm frm(nullptr, folders, &mat, &player);
    ASSERT_TRUE(ui::showAndWait(&frm));
    // Round the dialog with Tab, from the target list back to it.
    frm.TargetList->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.TargetList->hasFocus(); }));
    QSet<QWidget *> reached;
    // The first Tab goes out before the loop, whose condition would otherwise stop it on the
    // target list at once.
    ui::key(frm.TargetList, Qt::Key_Tab);
    // Forty steps are a limit for the case that focus never comes round again.
    for (int i = 0; i < 40 && QApplication::focusWidget() != frm.TargetList; ++i) {
        reached.insert(QApplication::focusWidget());
        // The instructions box takes Tab as text: Ctrl+Tab leaves it.
        ui::key(QApplication::focusWidget(), Qt::Key_Tab,
                QApplication::focusWidget() == frm.Memo ? Qt::ControlModifier : Qt::NoModifier);
    }
    // The sum and Apply buttons are not in the list: without the arithmetic kind or a target they
    // are disabled, and Tab passes them by.
    for (QWidget *b : std::initializer_list<QWidget *>{frm.TypeBtn, frm.RotateCWBtn, frm.RotateACWBtn,
                                                       frm.SoundBtn, frm.CancelBtn})
        EXPECT_TRUE(reached.contains(b)) << b->toolTip().toStdString();

    // Space on the type button opens its menu, as a click does.
    frm.TypeBtn->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.TypeBtn->hasFocus(); }));
    bool opened = false;
    // Started before the key, so that the menu gets closed even if opening it holds the key call
    // up until then.
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([&] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }, 3000);
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened = true;
            menu->close();
        }
    });
    ui::key(frm.TypeBtn, Qt::Key_Space);
    // A second longer than the timer's own wait of 3 s, so a late menu is still counted and
    // `opened` is not gone while the callback needs it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 4000));
}
