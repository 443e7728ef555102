// One flow across the two programs: a teacher makes a mat from a photo in
// the editor, puts a wall and a tree on it, sets its home and saves; the
// simulator, started on the same folders, lists it under "Extra mats" and
// shows it with its objects.
#include "edithomefrm.h"
#include "editor/editorwindow.h"
#include "indexpanel.h"
#include "kivofrm.h"
#include "kvmat.h"
#include "objectlibrary.h"
#include "objectlibrarypanel.h"
#include "simapp/testquestions.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>

using namespace editortest;

TEST_F(EditorWindowTest, AMatMadeInTheEditorIsFoundInTheSimulatorWithItsObjects)
{
    openWindow();
    makeMatWithWizard(QStringLiteral("Class yard"), 6, 4);
    ASSERT_EQ(frm->matsPanel().list()->count(), 1);
    TKVMat *mat = frm->document().mat(0);
    waitReady();

    // A wall and a tree from the "3D Objects" panel, dropped where the user points.
    TKVLibrary &library = frm->board().scene().library();
    const std::vector<TKVLibObject *> walls = LibraryEntries(library, CategoryWalls);
    const std::vector<TKVLibObject *> trees = LibraryEntries(library, CategoryTrees);
    ASSERT_FALSE(walls.empty());
    ASSERT_FALSE(trees.empty());
    const qint32 wallID = walls.front()->LibID;
    const qint32 treeID = trees.front()->LibID;
    const auto dropAt = [&](qint32 libID, const QVector3D &p) {
        auto data = std::unique_ptr<QMimeData>(LibraryDrag::makeMimeData(libID));
        const QPoint at = pixelOf(p);
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frm->view(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frm->view(), &drop);
        return drop.isAccepted();
    };
    ASSERT_TRUE(dropAt(wallID, QVector3D(10.5f, 0, -7.0f)));
    ASSERT_TRUE(dropAt(treeID, QVector3D(-10.5f, 0, -7.0f)));
    ASSERT_EQ(mat->ObjectCount(), 2);

    // Home on the top-right square.
    whenShown<QDialog>([](QDialog *d) {
        auto *home = qobject_cast<TEditHomeFrm *>(d);
        ASSERT_TRUE(home);
        const QSize pic = home->Pic->size();
        ui::click(home->Pic, QPoint(pic.width() - pic.width() / 12, pic.height() / 8));
        ui::click(home->ApplyBtn);
    });
    clickButtonOf(frm->matCommands().matHomeAction);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget(); }, 5000));
    const TVector4f home = mat->HomePos;
    EXPECT_EQ(home, TVector4f(17.5f, 0, -10.5f, 1.0f));

    clickButtonOf(frm->fileCommands().saveButtonAction);
    ASSERT_FALSE(frm->document().modified());
    questions.yesNo = true;
    ASSERT_TRUE(ui::closeByCloseBox(frm.get()));
    frm.reset();

    // The simulator on the same folders.
    TTestQuestions simQuestions;
    TKivoStartOptions options;
    options.Base.ExeFolder = contentFolder();
    options.Base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
    options.Base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
    options.AllowWhatsNew = false;
    const QString ini = dir.filePath(QStringLiteral("simsettings.ini"));
    options.OpenSettings = [ini]() { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    options.Questions = &simQuestions;
    auto sim = std::make_unique<TKivoFrm>(options);
    sim->resize(1152, 811);
    sim->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sim.get()));

    QTabWidget *tabs = sim->indexPanel()->tabs();
    QListWidget *extra = sim->indexPanel()->userMatList();
    ASSERT_GE(tabs->indexOf(extra), 0);
    EXPECT_EQ(tabs->tabText(tabs->indexOf(extra)), QStringLiteral("Extra mats"));
    tabs->setCurrentWidget(extra);
    int row = -1;
    for (int i = 0; i < extra->count(); ++i)
        if (extra->item(i)->text().contains(QStringLiteral("Class yard")))
            row = i;
    ASSERT_GE(row, 0);
    extra->scrollToItem(extra->item(row));
    ui::click(extra->viewport(), extra->visualItemRect(extra->item(row)).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return sim->session().currentMatID() == 1000; }, 5000));
    const TKVMat *shown = sim->session().currentMat();
    EXPECT_EQ(shown->Name, QStringLiteral("Class yard"));
    EXPECT_EQ(shown->HomePos, home);
    ASSERT_EQ(shown->ObjectCount(), 2);
    EXPECT_EQ(shown->Objects[0]->LibID, wallID);
    EXPECT_EQ(shown->Objects[1]->LibID, treeID);
    // Both stand on the board as placed objects, the robot on its home.
    EXPECT_EQ(sim->scene().extraDC()->childCount(), 2);
    EXPECT_EQ(sim->scene().kivoDC()->position(), QVector3D(home.X, home.Y, home.Z));
    simQuestions.confirmAnswer = true;
    simQuestions.yesNoCancel = TKVAnswer::No;
    sim->close();
}
