/*
 * Drives the texture panel with simulated clicks and keys and checks the grids, signals, files and
 * message boxes that result. The fixture gives each test a temporary folder with shipped pictures,
 * a user folder and settings, and makePanel plays the designer by adding the test's drawing when
 * the panel asks for it. A panel reads the user's library while being built, so a test prepares
 * the library and its pictures first and creates the panel afterwards. A handler for a message box
 * has to be armed before the action that opens the box.
 */
#include "texturepanel.h"
#include "thumbgrid.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include "common/uievents.h"
#include "common/whenshown.h"

#include <gtest/gtest.h>

namespace {

// Does nothing unless KIVO_GRAB_DIR is set. The result of save is not looked at, so a folder that
// does not exist loses the picture without failing the test.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

QImage solid(QRgb colour, int side = 256)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A shipped folder of four pictures and a damaged one, an empty user folder
// and settings of the test's own.
class TexturePanelTest : public ::testing::Test
{
protected:
    // A fatal failure in here keeps the test body from running. The texture folders of the user
    // and of the older library are not made here.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QDir().mkpath(shipped());
        QDir().mkpath(user());
        const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                qRgb(255, 255, 0)};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(solid(colours[i]).save(shipped() + QStringLiteral("/t%1.png").arg(i)));
        // The PNG signature with no valid chunk after it: the name lists the file as a picture,
        // but it cannot be decoded. Its name sorts between t2.png and t3.png, so the gap falls in
        // the middle of the grid.
        writeBytes(shipped() + "/t2b-damaged.png", "\x89PNG\r\n\x1a\nbroken");
        settings = std::make_unique<QSettings>(tmp.filePath("common.ini"), QSettings::IniFormat);
    }

    QString shipped() const { return tmp.filePath("kvtexture"); }
    QString user() const { return tmp.filePath("MyKivo"); }
    QString pictures() const { return user() + "/texture/"; }
    QString legacy() const { return tmp.filePath("kivo/texture"); }

    TTexturePanelOptions options() const
    {
        TTexturePanelOptions o;
        o.ShippedFolder = shipped();
        o.UserFolder = user();
        o.LegacyTextureFolder = legacy();
        // The panel gets a plain pointer and the fixture keeps ownership, so settings has to
        // outlive the panels. The tests hold their panels in locals, which go first.
        o.CommonSettings = settings.get();
        return o;
    }

    // The panel as the designer holds it: answering "add the drawing" by
    // adding a drawing of its own.
    std::unique_ptr<TTexturePanel> makePanel()
    {
        auto panel = std::make_unique<TTexturePanel>(options());
        panel->resize(310, 420);
        // The panel is also the context object, so the connection ends with it. The lambda takes
        // the plain pointer by value because the local unique_ptr is gone after the return, and it
        // reads drawing when the signal comes, so a test can change it between clicks.
        QObject::connect(panel.get(), &TTexturePanel::addFromDrawingRequested, panel.get(),
                         [this, p = panel.get()] {
                             QString error;
                             added = p->AddDrawingToMyPictures(drawing, &error);
                             EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
                         });
        return panel;
    }

    static void clickTab(TTexturePanel &panel, int tab)
    {
        ui::click(panel.Tabs->tabBar(), panel.Tabs->tabBar()->tabRect(tab).center());
    }
    static void clickTool(TTexturePanel &panel, QAction *action)
    {
        ui::click(panel.ThumbToolbar->widgetForAction(action));
    }
    static void clickCell(TThumbGrid *g, int index, Qt::MouseButton button = Qt::LeftButton)
    {
        ui::click(g->viewport(), g->CellRect(index).center(), button);
    }
    // Right-clicks a cell and picks an item of the pop-up menu.
    static void popupItem(TTexturePanel &panel, TThumbGrid *g, int index, QAction *item)
    {
        clickCell(g, index, Qt::RightButton);
        // The menu has to be visible and exposed before the item is clicked, since the click goes
        // to a position inside the menu, not to the action itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.PopupMenu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.PopupMenu));
        ui::click(panel.PopupMenu, panel.PopupMenu->actionGeometry(item).center());
    }

    // Declared before settings, so it is destroyed after it: QSettings writes its pending changes
    // in its destructor and the folder must still be there.
    QTemporaryDir tmp;
    std::unique_ptr<QSettings> settings;
    QImage drawing = solid(qRgb(10, 120, 200));
    bool added = false;
};

} // namespace

TEST_F(TexturePanelTest, ShippedPicturesAreShownAndSentToTheDrawingOrTheRobot)
{
    auto panel = makePanel();
    ASSERT_TRUE(ui::showAndWait(panel.get()));
    EXPECT_EQ(panel->Tabs->tabText(0), QStringLiteral("Textures"));
    EXPECT_EQ(panel->Tabs->tabText(1), QStringLiteral("My Textures"));
    TThumbGrid *g = panel->grid;
    // Five files at four to a row make two rows, because the damaged picture still takes a cell.
    EXPECT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->columnWidth(0), 70);
    EXPECT_EQ(g->rowHeight(0), 70);
    // Name order; the damaged picture leaves its cell empty.
    EXPECT_EQ(g->PathAt(2), shipped() + "/t2.png");
    EXPECT_TRUE(g->PathAt(3).isEmpty());
    EXPECT_EQ(g->PathAt(4), shipped() + "/t3.png");
    EXPECT_FALSE(panel->tnAddToPic->isEnabled());
    EXPECT_FALSE(panel->tnAddFromPic->isEnabled());

    QSignalSpy toDrawing(panel.get(), &TTexturePanel::addToDrawingRequested);
    QSignalSpy toKivo(panel.get(), &TTexturePanel::addToKivoRequested);
    // An empty cell cannot be chosen.
    clickCell(g, 3);
    EXPECT_EQ(g->SelectedIndex(), -1);
    EXPECT_FALSE(panel->tnAddTexBtn->isEnabled());

    clickCell(g, 1);
    EXPECT_TRUE(panel->tnAddToPic->isEnabled());
    EXPECT_TRUE(panel->tnAddTexBtn->isEnabled());
    EXPECT_FALSE(panel->TnDelete->isEnabled()) << "shipped pictures are never deleted";
    // The selected cell is black with the thumbnail 2 pixels in.
    const QImage look = g->viewport()->grab(g->CellRect(1)).toImage();
    EXPECT_EQ(look.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(look.pixel(4, 4), qRgb(0, 255, 0));
    grab(panel.get(), "texturepanel-shipped");

    clickTool(*panel, panel->tnAddTexBtn);
    ASSERT_EQ(toKivo.count(), 1);
    EXPECT_EQ(toKivo.at(0).at(0).toString(), shipped() + "/t1.png");

    QTest::mouseDClick(ui::windowOf(g), Qt::LeftButton, Qt::NoModifier,
                       ui::inWindow(g->viewport(), g->CellRect(4).center()));
    ASSERT_EQ(toDrawing.count(), 1);
    EXPECT_EQ(toDrawing.at(0).at(0).toString(), shipped() + "/t3.png");

    // The pop-up: the delete item only on "My Textures".
    popupItem(*panel, g, 0, panel->AddToKivoItem);
    EXPECT_FALSE(panel->DeleteItem->isEnabled());
    ASSERT_EQ(toKivo.count(), 2);
    // The right-click, not the earlier double-click on cell 4, decides which picture the menu item
    // sends.
    EXPECT_EQ(toKivo.at(1).at(0).toString(), shipped() + "/t0.png");

    // A picture whose file went away meanwhile is not sent.
    ASSERT_TRUE(QFile::remove(shipped() + "/t0.png"));
    // Cell 0 is still selected from the right-click, so this button would send t0.png; the count
    // stays at the 1 of the double-click.
    clickTool(*panel, panel->tnAddToPic);
    EXPECT_EQ(toDrawing.count(), 1);
}

TEST_F(TexturePanelTest, DrawingsAreAddedNumberedAndDeletedAfterTheQuestion)
{
    auto panel = makePanel();
    ASSERT_TRUE(ui::showAndWait(panel.get()));
    clickTab(*panel, 1);
    ASSERT_TRUE(panel->MyTexturesActive());
    EXPECT_FALSE(panel->tnAddFromPic->isEnabled()) << "nothing drawn yet";
    panel->SetDrawingHasContent(true);
    ASSERT_TRUE(panel->tnAddFromPic->isEnabled());

    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    for (QRgb c : colours) {
        drawing = solid(c);
        added = false;
        clickTool(*panel, panel->tnAddFromPic);
        ASSERT_TRUE(added);
    }
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("mykivo%1.png").arg(n))) << n;
    EXPECT_EQ(panel->UserGrid->SelectedIndex(), 2) << "the new picture is selected";
    EXPECT_TRUE(panel->TnDelete->isEnabled());

    // Delete key, answered No: nothing goes.
    panel->UserGrid->setFocus();
    ui::whenShown<QMessageBox>([](QMessageBox *box) {
        EXPECT_EQ(box->text(), QStringLiteral("Delete this thumbnail?\nThis cannot be undone."));
        ui::click(box->button(QMessageBox::No));
    });
    ui::key(panel->UserGrid, Qt::Key_Delete);
    EXPECT_EQ(panel->Library().Count(), 3);

    // The pop-up's delete on the middle picture, answered Yes.
    ui::whenShown<QMessageBox>([](QMessageBox *box) { ui::click(box->button(QMessageBox::Yes)); });
    popupItem(*panel, panel->UserGrid, 1, panel->DeleteItem);
    // Menu and message box run through the event loop, so the deletion need not be finished when
    // popupItem returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Library().Count() == 2; }));
    EXPECT_FALSE(QFile::exists(pictures() + "mykivo1.png"));
    EXPECT_EQ(panel->UserGrid->PathAt(1), pictures() + "mykivo2.png");
    EXPECT_EQ(panel->UserGrid->SelectedIndex(), 1) << "the last picture is selected";

    // The next picture is 3, and the library file lists 0, 2 and 3.
    added = false;
    clickTool(*panel, panel->tnAddFromPic);
    ASSERT_TRUE(added);
    // A separate library object reads the file back, so the checks below are about what was
    // written, not what the panel holds in memory.
    TUserTextureLib saved;
    saved.LoadFromFile(pictures() + "mytextures.utx");
    ASSERT_EQ(saved.Count(), 3);
    EXPECT_EQ(saved.Items(0)->Number, 0);
    EXPECT_EQ(saved.Items(1)->Number, 2);
    EXPECT_EQ(saved.Items(2)->FileName, QStringLiteral("mykivo3.png"));
    grab(panel.get(), "texturepanel-mine");

    // A new panel shows the same pictures; one whose file is gone leaves its
    // cell empty and can still be deleted from the library.
    ASSERT_TRUE(QFile::remove(pictures() + "mykivo0.png"));
    auto again = makePanel();
    ASSERT_TRUE(ui::showAndWait(again.get()));
    clickTab(*again, 1);
    EXPECT_TRUE(again->UserGrid->PathAt(0).isEmpty());
    EXPECT_EQ(again->UserGrid->PathAt(2), pictures() + "mykivo3.png");
    clickCell(again->UserGrid, 1);
    // Cell 1 is chosen while its file still exists and the file goes afterwards, so the deletion
    // has to drop the entry with nothing left on disk to remove.
    ASSERT_TRUE(QFile::remove(pictures() + "mykivo2.png"));
    ui::whenShown<QMessageBox>([](QMessageBox *box) { ui::click(box->button(QMessageBox::Yes)); });
    clickTool(*again, again->TnDelete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->Library().Count() == 2; }));
}

TEST_F(TexturePanelTest, DamagedLibraryIsReportedAndItsPicturesStayInView)
{
    QDir().mkpath(pictures());
    writeBytes(pictures() + "mytextures.utx", "no library at all");
    // With the library unreadable, the entries come from the file names: both mykivo names are
    // taken up whatever their case, holiday.png is not, and they stand in number order, 2 before
    // 5.
    ASSERT_TRUE(solid(qRgb(1, 2, 3), 32).save(pictures() + "mykivo5.png"));
    ASSERT_TRUE(solid(qRgb(4, 5, 6), 32).save(pictures() + "MyKivo2.png"));
    ASSERT_TRUE(solid(qRgb(7, 8, 9), 32).save(pictures() + "holiday.png"));
    auto panel = makePanel();
    // The error is known as soon as the panel is built; the message box waits until the panel is
    // shown.
    EXPECT_EQ(panel->LoadError(), QStringLiteral("Not a valid texure library file"));
    QString shown;
    ui::whenShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        ui::click(box->button(QMessageBox::Ok));
    });
    panel->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringLiteral("Not a valid texure library file"));
    ASSERT_EQ(panel->Library().Count(), 2);
    EXPECT_EQ(panel->Library().Items(0)->Number, 2);
    EXPECT_EQ(panel->Library().Items(1)->Number, 5);

    QString error;
    ASSERT_TRUE(panel->AddDrawingToMyPictures(drawing, &error)) << qPrintable(error);
    // One more than the highest number found, 5, not the number of pictures.
    EXPECT_TRUE(QFile::exists(pictures() + "mykivo6.png"));
    TUserTextureLib saved;
    saved.LoadFromFile(pictures() + "mytextures.utx");
    EXPECT_EQ(saved.Count(), 3);
}

TEST_F(TexturePanelTest, OlderPicturesAreImportedOnceAndTheLibraryRewrittenInTheNewLayout)
{
    QDir().mkpath(legacy());
    // Entry 7 "Zoë's €1.png" (12 single-byte characters) and entry 3 "mykivo3.png".
    ASSERT_TRUE(QFile::copy(QStringLiteral(KIVO_TEST_DATA "/shell/mytextures-ansi.utx"),
                            legacy() + "/mytextures.utx"));
    // Entry 3 has a picture in the older folder and entry 7 has none. Both entries are taken over,
    // but a path appears only for the one whose file could be brought along.
    ASSERT_TRUE(solid(qRgb(9, 9, 9), 64).save(legacy() + "/mykivo3.png"));
    auto panel = makePanel();
    EXPECT_TRUE(settings->value("TextureImported").toBool());
    ASSERT_EQ(panel->Library().Count(), 2);
    EXPECT_TRUE(panel->UserGrid->PathAt(0).isEmpty()) << "its picture was never there";
    EXPECT_EQ(panel->UserGrid->PathAt(1), pictures() + "mykivo3.png");

    QFile lib(pictures() + "mytextures.utx");
    ASSERT_TRUE(lib.open(QIODevice::ReadOnly));
    const QByteArray bytes = lib.readAll();
    // 61544 is 0xF068, stored low byte first as 68 f0 00 00.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("68f00000")) << "written as 61544";
    // The first entry starts at 8, after the header; its second four bytes hold the name's length
    // in characters, 12, not the 24 bytes the name takes.
    EXPECT_EQ(bytes.mid(12, 4), QByteArray::fromHex("0c000000"));
    // 8 for the header, 32 for the first entry and 30 for the second, whose 11 characters in
    // "mykivo3.png" take 22 bytes: 70 in all.
    EXPECT_EQ(bytes.size(), 8 + (8 + 24) + (8 + 22)) << "the 12-character name as 24 bytes";
}

TEST_F(TexturePanelTest, EveryShippedPictureIsShown)
{
    TTexturePanelOptions o = options();
    o.ShippedFolder = QStringLiteral(KIVO_SOURCE_DIR "/content/kvtexture");
    TTexturePanel panel(o);
    panel.resize(310, 420);
    ASSERT_TRUE(ui::showAndWait(&panel));
    QStringList names;
    for (const QFileInfo &f : QDir(o.ShippedFolder).entryInfoList({"*.png"}, QDir::Files))
        names << f.fileName();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(names.isEmpty());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_FALSE(panel.grid->PathAt(i).isEmpty()) << qPrintable(names[i]);
    grab(&panel, "texturepanel-content");
}
