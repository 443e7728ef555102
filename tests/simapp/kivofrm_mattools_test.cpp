// The mat tools reached from the simulator's main window: a new mat made
// from a picture file, then its home square set and the robot put on it.
#include "activity.h"
#include "edithomefrm.h"
#include "indexpanel.h"
#include "kivofrm.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "newmatfrm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "kivofrmfixture.h"
#include "common/uievents.h"
#include "common/whenshown.h"
#include <QToolButton>
#include "newmatinput.h"

#include <gtest/gtest.h>

namespace {

using ui::whenShown;

// Clicks the shown button of the window's action `name`, as the user does;
// false when there is none.
bool clickButtonOf(QWidget *window, const char *name)
{
    QAction *action = window->findChild<QAction *>(QString::fromLatin1(name));
    for (QToolButton *b : window->findChildren<QToolButton *>())
        if (action && b->defaultAction() == action && b->isVisible()) {
            ui::click(b);
            return true;
        }
    return false;
}

// The window on `exeFolder`'s content, with its documents, common data and
// settings in `dir`, and the test answering its questions; shown.
std::unique_ptr<TKivoFrm> openWindow(const QTemporaryDir &dir, const QString &exeFolder, TTestQuestions &questions)
{
    return showKivoFrm(testStartOptions(dir, questions, exeFolder));
}

} // namespace

TEST(KivoFrmMatTools, NewMatFromAPictureThenItsHomeSquare)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("floor.png"));
    QImage image(900, 600, QImage::Format_ARGB32);
    image.fill(qRgb(200, 150, 90));
    ASSERT_TRUE(image.save(photo));

    TTestQuestions questions;
    auto frm = openWindow(dir, QStringLiteral(KIVO_SOURCE_DIR "/content/"), questions);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    const size_t matsBefore = frm->session().mats().size();

    questions.pictureFile = photo;
    whenShown<TNewMatFrm>([&](TNewMatFrm *wizard) {
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Add a new mat"));
        makeWizardMat(wizard, QStringLiteral("Our Floor"), 4, 3);
    });
    ASSERT_TRUE(clickButtonOf(frm.get(), "actAddMat"));
    ASSERT_EQ(frm->session().mats().size(), matsBefore + 1);
    TKVMat *mat = frm->session().currentMat();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->Name, QStringLiteral("Our Floor"));
    EXPECT_EQ(mat->ID, 2000);
    EXPECT_EQ(mat->Location, LocationUser);
    EXPECT_EQ(mat->PictureFile, QStringLiteral("mat001.png"));
    EXPECT_TRUE(QFileInfo::exists(mat->PicturePath(frm->folders())));
    ASSERT_NE(frm->indexPanel()->userMatList()->currentItem(), nullptr);
    EXPECT_EQ(frm->indexPanel()->userMatList()->currentItem()->text(), QStringLiteral("Our Floor"));
    EXPECT_TRUE(questions.errors.isEmpty());

    // "Set home square" in the Options menu: A1 clicked, turned to face
    // right, applied.
    chooseFromMenu(frm.get(), {QStringLiteral("Options"), QStringLiteral("Set home square")}, []() {
        whenShown<TEditHomeFrm>([](TEditHomeFrm *dialog) {
            const SquareMarkInfo &a1 = dialog->Cells().at(0);
            ui::click(dialog->Pic, QPoint(a1.Left + 3, a1.Bottom - 3));
            ui::click(dialog->RotateCW);
            ui::click(dialog->ApplyBtn);
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget() && mat->HomeHeading == 0; }, 10000));
    EXPECT_FLOAT_EQ(mat->HomePos.X, -10.5f);
    EXPECT_FLOAT_EQ(mat->HomePos.Z, 7.0f);
    EXPECT_EQ(mat->HomeHeading, 0);
    EXPECT_FLOAT_EQ(frm->runner().robotPose().Position.X, -10.5f);
    EXPECT_FLOAT_EQ(frm->runner().robotPose().Position.Z, 7.0f);
    // A look at the window when asked for (KIVO_GRAB_DIR).
    const QString grabs = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!grabs.isEmpty()) {
        QApplication::processEvents();
        frm->grab().save(grabs + QStringLiteral("/kivo1-newmat.png"));
    }

    // Cancelled, the wizard adds nothing.
    whenShown<TNewMatFrm>([](TNewMatFrm *wizard) { ui::click(wizard->CancelBtn); });
    ASSERT_TRUE(clickButtonOf(frm.get(), "actAddMat"));
    EXPECT_EQ(frm->session().mats().size(), matsBefore + 1);

    questions.confirmAnswer = true;
    questions.yesNoCancel = TKVAnswer::No;
    frm->close();
}

// Content without the shipped extra mats, so that the user's own mats are the
// whole "Extra mats" list: every entry links to the real one.
static QString contentWithoutExtraMats(const QString &into)
{
    const QDir real(QStringLiteral(KIVO_SOURCE_DIR "/content"));
    QDir().mkpath(into + QStringLiteral("/mats"));
    for (const QString &entry : real.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("mats"))
            QFile::link(real.filePath(entry), into + QLatin1Char('/') + entry);
    const QDir mats(real.filePath(QStringLiteral("mats")));
    for (const QString &entry : mats.entryList(QDir::Files))
        if (entry.compare(QLatin1String("KV1ExtraMats.kvm"), Qt::CaseInsensitive) != 0)
            QFile::link(mats.filePath(entry), into + QStringLiteral("/mats/") + entry);
    return into + QLatin1Char('/');
}

TEST(KivoFrmMatTools, DeletingTheLastOwnMatShowsTheFirstMatOfTheSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("floor.png"));
    QImage image(600, 600, QImage::Format_ARGB32);
    image.fill(qRgb(90, 150, 200));
    ASSERT_TRUE(image.save(photo));

    TTestQuestions questions;
    auto frm = openWindow(dir, contentWithoutExtraMats(dir.filePath(QStringLiteral("content"))), questions);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    ASSERT_TRUE(frm->session().userMats().empty());
    const qint32 firstID = frm->session().mats().front()->ID;
    // The first mat of the set is not the one the window starts on, and the
    // number of mats does not name it.
    ASSERT_TRUE(clickLink(frm->indexPanel()->indexBrowser(), QStringLiteral("!island")));
    ASSERT_NE(frm->session().currentMatID(), firstID);

    questions.pictureFile = photo;
    whenShown<TNewMatFrm>([&](TNewMatFrm *wizard) { makeWizardMat(wizard, QStringLiteral("Only Mine")); });
    ASSERT_TRUE(clickButtonOf(frm.get(), "actAddMat"));
    QListWidget *list = frm->indexPanel()->userMatList();
    ASSERT_EQ(list->count(), 1);
    ASSERT_EQ(frm->session().currentMatID(), 2000);
    const size_t mats = frm->session().mats().size();

    questions.confirmAnswer = true;
    ASSERT_TRUE(makeActive(frm.get()));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Delete selected mat [Only Mine]")});
    EXPECT_EQ(frm->session().mats().size(), mats - 1);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(frm->indexPanel()->tabs()->indexOf(list), -1) << "the empty list has no tab";
    ASSERT_NE(frm->session().currentMat(), nullptr);
    EXPECT_EQ(frm->session().currentMatID(), firstID);
    EXPECT_EQ(frm->scene().board().cols(), frm->session().currentMat()->Cols) << "the board shows it";

    questions.yesNoCancel = TKVAnswer::No;
    frm->close();
}
