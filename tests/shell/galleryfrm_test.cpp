/*
 * Drives the shell gallery dialog with real mouse and key events, then checks its selection, its
 * buttons, its result and the gallery files on disk. Most tests first write small galleries into a
 * temporary folder, giving each shell a distinct red value, so that a colour read back from the
 * dialog tells which shell was chosen. The last test loads the gallery from the source tree
 * instead. Message boxes and nested dialogs are answered by handlers registered before the action
 * that brings them up.
 */
#include "galleryfrm.h"
#include "thumbgrid.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "common/uievents.h"
#include "common/whenshown.h"

#include <gtest/gtest.h>

namespace {

// Does nothing unless KIVO_GRAB_DIR is set. The folder must already exist, as saving does not
// create it, and a failed save does not fail the test.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A gallery of `count` shells whose body colours are (base + i, 0, 0) and
// whose thumbnails are filled with that colour; every third has none.
void writeGallery(const QString &path, int count, int base)
{
    TKVGallery gallery;
    for (int i = 0; i < count; ++i) {
        auto shell = std::make_unique<TKVColorScheme>();
        // The red value has to stay within 255: base 200 with seven shells ends at 206.
        shell->BodyColor = kvRGB(base + i, 0, 0);
        // Indexes 2, 5, 8 and so on get no thumbnail, so a gallery of three has exactly one such
        // shell, its last.
        if (i % 3 != 2) {
            QImage thumb(64, 64, QImage::Format_ARGB32);
            thumb.fill(qRgb(base + i, 0, 0));
            shell->SetThumbnail(thumb);
        }
        gallery.Add(std::move(shell));
    }
    gallery.SaveToFile(path);
}

// Each test gets a new fixture and so its own empty folder, removed afterwards. Neither gallery
// exists until a test writes it, which lets a test leave one out on purpose.
class GalleryFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        shipped = tmp.filePath("shellgallery.ksg");
        user = tmp.filePath("usergallery.ksg");
    }

    static void clickCell(TThumbGrid *g, int index)
    {
        // The cell rectangle is in viewport coordinates, so the click goes to the viewport and not
        // to the grid's frame.
        ui::click(g->viewport(), g->CellRect(index).center());
    }
    static void clickTab(TGalleryFrm &frm, int tab)
    {
        ui::click(frm.Tabs->tabBar(), frm.Tabs->tabBar()->tabRect(tab).center());
    }

    QTemporaryDir tmp;
    QString shipped;
    QString user;
};

} // namespace

TEST_F(GalleryFrmTest, OpensOnTheUsersShellsAndADoubleClickChoosesOne)
{
    writeGallery(shipped, 2, 100);
    writeGallery(user, 7, 200);
    TGalleryFrm frm(shipped, user);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Choose a shell for Kivo"));
    EXPECT_EQ(frm.TotalCount(), 9);
    EXPECT_TRUE(frm.UserTabActive());
    EXPECT_EQ(frm.Tabs->tabText(0), QStringLiteral("Kivo Shells"));
    EXPECT_EQ(frm.Tabs->tabText(1), QStringLiteral("My Kivo shells"));
    // Seven shells in rows of six take two rows, or twelve cells, which leaves cells 7 to 11
    // empty.
    EXPECT_EQ(frm.UserGrid->columnCount(), 6);
    EXPECT_EQ(frm.UserGrid->rowCount(), 2);
    EXPECT_TRUE(frm.OKBtn->isEnabled());
    EXPECT_TRUE(frm.DeleteBtn->isEnabled());

    // The selected cell is red with the thumbnail 3 pixels in.
    clickCell(frm.UserGrid, 4);
    ASSERT_NE(frm.SelectedShell(), nullptr);
    EXPECT_EQ(frm.SelectedShell()->BodyColor, kvRGB(204, 0, 0));
    // Only the cell is grabbed, so pixels count from its corner: (1, 1) lies in the 3-pixel border
    // and (5, 5) in the thumbnail. Cell 4 is one that has a thumbnail.
    const QImage look = frm.UserGrid->viewport()->grab(frm.UserGrid->CellRect(4)).toImage();
    EXPECT_EQ(look.pixel(1, 1), qRgb(220, 0, 0));
    EXPECT_EQ(look.pixel(5, 5), qRgb(204, 0, 0));
    // An empty cell cannot be chosen.
    clickCell(frm.UserGrid, 10);
    EXPECT_EQ(frm.SelectedShell()->BodyColor, kvRGB(204, 0, 0));
    grab(&frm, "galleryfrm");

    // The shipped tab: OK yes, Delete never.
    clickTab(frm, 0);
    EXPECT_FALSE(frm.UserTabActive());
    EXPECT_TRUE(frm.OKBtn->isEnabled());
    EXPECT_FALSE(frm.DeleteBtn->isEnabled());
    const QPoint cell = frm.Grid->CellRect(1).center();
    QTest::mouseDClick(ui::windowOf(frm.Grid), Qt::LeftButton, Qt::NoModifier,
                       ui::inWindow(frm.Grid->viewport(), cell));
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), int(mrOk));
    ASSERT_NE(frm.SelectedShell(), nullptr);
    // The choice can still be read after the dialog has closed, and it comes from the tab that was
    // active: 100 + 1.
    EXPECT_EQ(frm.SelectedShell()->BodyColor, kvRGB(101, 0, 0));
}

TEST_F(GalleryFrmTest, DeletingTheLastUserShellLeavesAnEmptyGalleryFile)
{
    writeGallery(shipped, 1, 100);
    writeGallery(user, 2, 200);
    TGalleryFrm frm(shipped, user);
    ASSERT_TRUE(ui::showAndWait(&frm));
    ASSERT_TRUE(frm.UserTabActive());

    // The Delete key, answered No, keeps the shell.
    clickCell(frm.UserGrid, 1);
    // Registered before the key press, so that the answer is ready when the question appears.
    ui::whenShown<QMessageBox>([](QMessageBox *box) {
        EXPECT_EQ(box->text(), QStringLiteral("Delete this shell? This cannot be undone."));
        ui::click(box->button(QMessageBox::No));
    });
    ui::key(frm.UserGrid, Qt::Key_Delete);
    EXPECT_EQ(frm.UserGallery().Count(), 2);

    // Cell 0 is deleted both times: first shell 200 goes and 201 moves up into its place, then 201
    // goes too.
    for (int left = 1; left >= 0; --left) {
        clickCell(frm.UserGrid, 0);
        ui::whenShown<QMessageBox>([](QMessageBox *box) { ui::click(box->button(QMessageBox::Yes)); });
        ui::click(frm.DeleteBtn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frm.UserGallery().Count() == left; }));
        // Reading the file into a fresh gallery shows that the deletion reached the disk and not
        // just the dialog's memory.
        TKVGallery saved;
        saved.LoadFromFile(user);
        EXPECT_EQ(saved.Count(), left);
        if (left == 1) {
            ASSERT_NE(saved.Items(0), nullptr);
            EXPECT_EQ(saved.Items(0)->BodyColor, kvRGB(201, 0, 0)) << "the other shell stays";
        }
    }
    QFile file(user);
    // With no shells left the file is still there, eight bytes long.
    EXPECT_EQ(file.size(), 8);
    EXPECT_FALSE(frm.OKBtn->isEnabled());
    EXPECT_FALSE(frm.DeleteBtn->isEnabled());
    EXPECT_EQ(frm.SelectedShell(), nullptr);
    clickTab(frm, 0);
    EXPECT_TRUE(frm.OKBtn->isEnabled());
    ui::click(frm.CancelBtn);
    EXPECT_EQ(frm.result(), int(mrCancel));
}

TEST_F(GalleryFrmTest, CallersRuleNoShellsOrAChosenCopy)
{
    // Neither gallery there: the information box instead of the dialog.
    QString told;
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        told = box->text();
        ui::click(box->button(QMessageBox::Ok));
    });
    EXPECT_EQ(ChooseShellFromGallery(nullptr, shipped, user), nullptr);
    EXPECT_EQ(told, QStringLiteral("No colour schemes available"));

    // A damaged user gallery is reported; the shipped shells are still offered.
    writeGallery(shipped, 3, 100);
    {
        QFile f(user);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("460c0000" "05000000" "0102"));
    }
    // Cleared so that the first message cannot pass for the second.
    told.clear();
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        told = box->text();
        ui::click(box->button(QMessageBox::Ok));
        // The gallery dialog follows only once the error box is answered, so its handler is
        // registered from inside the box's handler.
        ui::whenShown<TGalleryFrm>([](TGalleryFrm *frm) {
            EXPECT_FALSE(frm->UserTabActive());
            ui::click(frm->Grid->viewport(), frm->Grid->CellRect(2).center());
            ui::click(frm->OKBtn);
        });
    });
    const std::unique_ptr<TKVColorScheme> chosen = ChooseShellFromGallery(nullptr, shipped, user);
    EXPECT_TRUE(told.contains(QStringLiteral("usergallery.ksg"))) << qPrintable(told);
    ASSERT_NE(chosen, nullptr);
    // Cell 2 holds 100 + 2, the one shell of three written without a thumbnail.
    EXPECT_EQ(chosen->BodyColor, kvRGB(102, 0, 0));
    EXPECT_TRUE(chosen->Thumbnail.isNull()) << "the third shell has no thumbnail";
}

TEST_F(GalleryFrmTest, ShippedGalleryShowsEveryShellWithItsThumbnail)
{
    // No user gallery is written here, so the check for load errors also shows that a missing one
    // is not reported as an error.
    TGalleryFrm frm(QStringLiteral(KIVO_SOURCE_DIR "/content/kvshells/shellgallery.ksg"), user);
    EXPECT_TRUE(frm.LoadErrors().isEmpty());
    // Without this an empty gallery would skip the loop below and pass unchecked.
    ASSERT_GT(frm.ShippedGallery().Count(), 0);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_FALSE(frm.UserTabActive());
    for (int i = 0; i < frm.ShippedGallery().Count(); ++i) {
        EXPECT_EQ(frm.ShippedGallery().Items(i)->Thumbnail.size(), QSize(64, 64)) << i;
        EXPECT_FALSE(frm.Grid->PathAt(i).isEmpty()) << i;
    }
    grab(&frm, "galleryfrm-shipped");
}
