// The simulator's shell commands: a shell painted in the designer, laid on
// the robot, kept in the gallery, worn after "Apply", saved in a program file
// and worn again when the file is opened in a new start of the program; the
// gallery offers it next time; the exit check offers what the designer holds.
#include "closequery.h"
#include "drawingview.h"
#include "exitfrm.h"
#include "galleryfrm.h"
#include "kivoguard.h"
#include "kivofrm.h"
#include "kivoscene.h"
#include "kvhelpwindow.h"
#include "kvdesignfrm.h"
#include "kvgallery.h"
#include "material.h"
#include "robotmodel.h"
#include "shellcommands.h"
#include "shellpalette.h"
#include "shellpreviewscene.h"
#include "thumbgrid.h"

#include "common/uievents.h"
#include "common/whenshown.h"
#include "kivofrmfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPointF polar(double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return QPointF(128 + radius * std::cos(a), 128 + radius * std::sin(a));
}

// A child's strokes and fills on the designer's drawing, through its window.
class TDesignerHand
{
public:
    explicit TDesignerHand(TKVDesignFrm *frm)
        : m_frm(frm)
    {}
    QWidget *view() const { return m_frm->pic->viewport(); }
    QPoint at(const QPointF &p) const { return m_frm->pic->fromDrawing(p + QPointF(0.5, 0.5)).toPoint(); }
    void stroke(const QPointF &a, const QPointF &b)
    {
        ui::moveTo(view(), at(a));
        ui::press(view(), at(a));
        for (int i = 1; i <= 4; ++i)
            ui::moveTo(view(), at(a + (b - a) * i / 4.0));
        ui::release(view(), at(b));
    }
    void click(QAction *action) { ui::click(m_frm->ButtonOf(action)); }
    void pickColour(int index)
    {
        ui::click(m_frm->mbColorPalette, m_frm->mbColorPalette->SwatchRect(index).center());
    }
    // A flower: petals as loops round the centre (symmetry 6 makes six), a
    // stem, and the petals filled.
    void paintFlower()
    {
        pickColour(5 * TShellPalette::Columns + 8); // purple
        stroke(polar(12, -20), polar(60, -10));
        stroke(polar(60, -10), polar(70, 10));
        stroke(polar(70, 10), polar(12, 20));
        ui::click(m_frm->sdFillBtn);
        pickColour(2 * TShellPalette::Columns + 9); // pink
        ui::click(view(), at(polar(45, 0)));
        ui::click(m_frm->sdPenBtn);
    }

private:
    TKVDesignFrm *m_frm;
};

class ShellCommandsTest : public KivoFrmFixture
{
protected:
    TMaterial *robotMaterial(const QString &name) { return frm->scene().kivoLib().materialByName(name); }
};

} // namespace

TEST_F(ShellCommandsTest, APaintedShellIsWornKeptInTheGallerySavedAndWornAgain)
{
    EXPECT_EQ(frm->shellCommands()->designerIfMade(), nullptr) << "made only when first wanted";
    // The robot wears its own colours: there is nothing to reset.
    QAction *reset = frm->findChild<QAction *>(QStringLiteral("actResetColours"));
    EXPECT_FALSE(reset->isEnabled());
    QImage drawing;
    ui::whenShown<TKVDesignFrm>([&](TKVDesignFrm *designer) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer));
        TDesignerHand hand(designer);
        hand.paintFlower();
        hand.click(designer->ApplyTextureBtn);
        hand.click(designer->SaveBtn);
        drawing = designer->Drawing().Picture().copy();
        ui::click(designer->ApplyBtn);
    });
    ui::click(buttonFor("actShellDesigner"));
    ASSERT_FALSE(drawing.isNull());
    TKVDesignFrm *designer = frm->shellCommands()->designerIfMade();
    ASSERT_NE(designer, nullptr);
    EXPECT_FALSE(designer->isVisible());
    EXPECT_TRUE(designer->Drawing().HasContent());

    // The robot on the mat wears it, and the program has changed.
    EXPECT_FALSE(frm->session().defaultColours());
    EXPECT_TRUE(frm->session().shell().BodyTextured);
    EXPECT_TRUE(frm->session().shell().StripesTextured);
    EXPECT_EQ(frm->session().shell().Texture, drawing);
    ASSERT_NE(robotMaterial(RobotBodyMaterial), nullptr);
    EXPECT_TRUE(robotMaterial(RobotBodyMaterial)->textureEnabled());
    EXPECT_EQ(robotMaterial(RobotStripeMaterial)->texture().convertToFormat(QImage::Format_ARGB32), drawing);
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_TRUE(frm->session().document().HasUnsavedChanges());

    // The gallery holds it with its thumbnail.
    const QString gallery = frm->shellCommands()->UserGalleryFile();
    TKVGallery kept;
    kept.LoadFromFile(gallery);
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept.Items(0)->Thumbnail.size(), QSize(64, 64));
    EXPECT_EQ(kept.Items(0)->Texture, drawing);

    // Saved in a program file...
    const QString file = dir.filePath(QStringLiteral("flower.kv1"));
    questions.saveFile = file;
    ASSERT_TRUE(makeActive(frm.get()));
    ui::key(frm.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(frm->session().document().HasUnsavedChanges());

    // ...and worn again by the robot of a new start that opens it. The
    // drawing was never added to the pictures, so the exit check asks.
    questions.yesNoCancel = TKVAnswer::No;
    const int asked = questions.asked.size();
    EXPECT_FALSE(frm->close()) << "the test's exit dialog answers Cancel";
    EXPECT_EQ(questions.asked.mid(asked), QStringList{QStringLiteral("exit dialog")});
    frm->shellCommands()->designer()->AddDrawingToMyPictures();
    ASSERT_TRUE(frm->close());
    frm.reset();
    openWindow();
    ASSERT_TRUE(frm->session().defaultColours());
    questions.openFile = file;
    ASSERT_TRUE(makeActive(frm.get()));
    ui::key(frm.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->session().defaultColours(); }));
    EXPECT_EQ(frm->session().shell().Texture, drawing);
    EXPECT_TRUE(frm->session().shell().BodyTextured);
    EXPECT_EQ(robotMaterial(RobotBodyMaterial)->texture().convertToFormat(QImage::Format_ARGB32), drawing);
    EXPECT_EQ(frm->shellCommands()->designerIfMade(), nullptr) << "opening a file needs no designer";

    // The gallery offers the shell on the user's tab; taking it dresses the robot.
    ui::click(buttonFor("actResetColours"));
    ASSERT_TRUE(frm->session().defaultColours());
    EXPECT_FALSE(act("actResetColours")->isEnabled()) << "back to the robot's own colours";
    ui::whenShown<TGalleryFrm>([](TGalleryFrm *dialog) {
        EXPECT_EQ(dialog->Tabs->currentIndex(), 1) << "opens on the user's shells";
        ui::click(dialog->UserGrid->viewport(), dialog->UserGrid->CellRect(0).center());
        ui::click(dialog->OKBtn);
    });
    ui::click(buttonFor("actShellGallery"));
    EXPECT_FALSE(frm->session().defaultColours());
    EXPECT_EQ(frm->session().shell().Texture, drawing);
    EXPECT_TRUE(robotMaterial(RobotBodyMaterial)->textureEnabled());
}

TEST_F(ShellCommandsTest, TheExitDialogSavesTheDesignersShellAndDrawing)
{
    TKVDesignFrm *designer = frm->shellCommands()->designer();
    designer->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer));
    TDesignerHand hand(designer);
    hand.paintFlower();
    hand.click(designer->ApplyTextureBtn);
    designer->done(mrCancel);
    const TKVDesignerState state = frm->shellCommands()->designerState();
    ASSERT_TRUE(state.ShellUnsaved);
    ASSERT_TRUE(state.DrawingUnsaved);

    // The real exit dialog with the hooks the window gives it.
    TKVStartupFolders folders = frm->folders();
    TKVExitPrompts prompts(frm.get(), folders);
    frm->shellCommands()->connectExitPrompts(prompts);
    ui::whenShown<TExitFrm>([](TExitFrm *dialog) {
        EXPECT_TRUE(dialog->ShellPanel->isVisible());
        EXPECT_TRUE(dialog->DrawingPanel->isVisible());
        EXPECT_FALSE(dialog->ShellPicture->pixmap().isNull()) << "the preview's thumbnail";
        ui::click(dialog->ChkShell, QPoint(8, dialog->ChkShell->height() / 2));
        ui::click(dialog->ChkDrawing, QPoint(8, dialog->ChkDrawing->height() / 2));
        ui::click(dialog->SaveCloseBtn);
    });
    bool saveFile = true;
    EXPECT_EQ(prompts.ShowExitDialog(false, state, saveFile), TExitChoice::SaveAndClose);
    EXPECT_FALSE(designer->ShellUnsaved());
    EXPECT_FALSE(designer->DrawingUnsaved());
    TKVGallery kept;
    kept.LoadFromFile(frm->shellCommands()->UserGalleryFile());
    EXPECT_EQ(kept.Count(), 1);
    EXPECT_TRUE(QFile::exists(folders.UserFolder + QStringLiteral("texture/mykivo0.png")));
}

TEST_F(ShellCommandsTest, EmptyGalleriesSayThereIsNothingToChoose)
{
    // A program folder without the shipped gallery, and no user gallery.
    TKVStartupFolders folders = frm->folders();
    folders.ExeFolder = dir.filePath(QStringLiteral("empty/"));
    QDir().mkpath(folders.ExeFolder);
    QAction designerAction;
    QAction galleryAction;
    const TKivoGuard guard(questions);
    TShellCommands commands(frm.get(), frm->session(), questions, guard, folders, &designerAction,
                            &galleryAction);
    ui::whenShown<QMessageBox>([](QMessageBox *box) {
        EXPECT_EQ(box->text(), QStringLiteral("No colour schemes available"));
        box->accept();
    });
    commands.ShellGalleryClick();
    EXPECT_TRUE(frm->session().defaultColours());
}

TEST_F(ShellCommandsTest, TheDesignersHelpOpensOverTheDesigner)
{
    TKVHelpWindow *help = nullptr;
    ui::whenShown<TKVDesignFrm>([&](TKVDesignFrm *designer) {
        ui::click(designer->ButtonOf(designer->HelpBtn));
        help = designer->findChild<TKVHelpWindow *>();
        // A window of the designer's own: the designer's loop lets the child use it.
        if (help) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        }
        ui::click(designer->CancelBtn);
    });
    ui::click(buttonFor("actShellDesigner"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("The shell designer")) << "the designer's own page";
}

// A shell gallery opened from a file manager (Kivo1 FILE.ksg): the gallery
// dialog comes up over the new window with that file's shells, and the
// child's choice is worn.
class ShellGalleryFileTest : public KivoFrmFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TKVGallery shipped;
        shipped.LoadFromFile(contentFolder() + QStringLiteral("kvshells/shellgallery.ksg"));
        ASSERT_GE(shipped.Count(), 3);
        // Two shells of its own, in another order than the shipped gallery's,
        // under a name without the gallery's ending: told by its first bytes.
        for (int i : {2, 1}) {
            auto copy = std::make_unique<TKVColorScheme>();
            copy->Assign(*shipped.Items(i));
            classGallery.Add(std::move(copy));
        }
        galleryFile = dir.filePath(QStringLiteral("class shells"));
        classGallery.SaveToFile(galleryFile);
        ui::whenShown<TGalleryFrm>([this](TGalleryFrm *dialog) {
            shownCount = dialog->ShippedGallery().Count();
            ui::click(dialog->Grid->viewport(), dialog->Grid->CellRect(1).center());
            ui::click(dialog->OKBtn);
        });
        KivoFrmFixture::SetUp();
    }
    void adjustOptions(TKivoStartOptions &options) override { options.CommandLineFile = galleryFile; }

    TKVGallery classGallery;
    QString galleryFile;
    int shownCount = -1;
};

TEST_F(ShellGalleryFileTest, TheGalleryOnTheCommandLineOpensToChooseAShellFrom)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->session().defaultColours(); }));
    EXPECT_EQ(shownCount, 2) << "the dialog shows the opened file's shells";
    const TKVColorScheme &worn = frm->session().shell();
    const TKVColorScheme &chosen = *classGallery.Items(1);
    EXPECT_EQ(worn.BodyColor, chosen.BodyColor);
    EXPECT_EQ(worn.StripeColor, chosen.StripeColor);
    EXPECT_EQ(worn.Texture.convertToFormat(QImage::Format_ARGB32), chosen.Texture.convertToFormat(QImage::Format_ARGB32));
    // A gallery is no program: the window still holds a new, untitled program.
    EXPECT_TRUE(frm->session().document().FileName().isEmpty());
}
