#pragma once

// What the editor's window tests share: a window on folders of the test's
// own, dialogs answered once they are up, buttons clicked as a user clicks
// them, and the view's pixel of a board point.
#include "activitiespanel.h"
#include "editoractivitycommands.h"
#include "editorboard.h"
#include "editorfilecommands.h"
#include "editormatcommands.h"
#include "editorsoundcommands.h"
#include "editorviewmenus.h"
#include "infopanel.h"
#include "kivoscene.h"
#include "kveditfrm.h"
#include "matset.h"
#include "matspanel.h"
#include "objectlibrarypanel.h"
#include "newmatfrm.h"
#include "testeditorquestions.h"

#include "common/uievents.h"
#include "common/whenshown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QMatrix4x4>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace editortest {

inline QString contentFolder()
{
    return QStringLiteral(KIVO_SOURCE_DIR "/content/");
}

using ui::whenShown;

// A picture of a window or dialog for a person to look at, when asked for
// (KIVO_SCREENSHOT_DIR names the folder).
inline void screenshot(QWidget *w, const char *name)
{
    const QByteArray folder = qgetenv("KIVO_SCREENSHOT_DIR");
    if (folder.isEmpty() || !w)
        return;
    QApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name)
                   + QStringLiteral(".png"));
}

// A program folder for the editor with its own settings file: the shipped
// content linked in, but its own copy of the mats, which the maker's modes write.
inline QString programFolderWithIni(const QTemporaryDir &dir, const QString &iniText)
{
    const QString exe = dir.filePath(QStringLiteral("exe/"));
    QDir().mkpath(exe + QStringLiteral("mats"));
    const QDir content(contentFolder());
    for (const QString &entry : content.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry == QStringLiteral("mats"))
            continue;
        QFile::link(content.filePath(entry), exe + entry);
    }
    const QDir mats(content.filePath(QStringLiteral("mats")));
    for (const QString &file : mats.entryList(QDir::Files))
        QFile::copy(mats.filePath(file), exe + QStringLiteral("mats/") + file);
    QFile ini(exe + QStringLiteral("Kivo.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(iniText.toUtf8());
    return exe;
}

// A shared extra-mats file holding one 5 x 5 mat with one activity (one
// target with a marker) and a mat numbered 13.
inline void writeSharedSet(const QString &path, const QString &picture)
{
    TMatSet set;
    auto mat = std::make_unique<TKVMat>();
    mat->ID = 1000;
    mat->Location = LocationShared;
    mat->Name = QStringLiteral("Garden");
    mat->Cols = 5;
    mat->Rows = 5;
    mat->PictureFile = picture;
    mat->HomePos = TVector4f(-7, 0, 7, 1);
    mat->PerspCamera = TVector4f(0, 70, 60, 1);
    auto activity = std::make_unique<TActivity>();
    activity->Instructions = QStringLiteral("Visit the pond");
    activity->HomePos = TVector4f(7, 0, -7, 1);
    TSquare sq;
    sq.Col = 1;
    sq.Row = 2;
    sq.Marker = MarkerCircle;
    activity->AddSquare(sq);
    mat->AddActivity(std::move(activity));
    set.push_back(std::move(mat));
    auto thirteen = std::make_unique<TKVMat>();
    thirteen->ID = 13;
    thirteen->Location = LocationShared;
    thirteen->Name = QStringLiteral("Thirteen");
    thirteen->Cols = 4;
    thirteen->Rows = 4;
    thirteen->PictureFile = picture;
    set.push_back(std::move(thirteen));
    QDir().mkpath(QFileInfo(path).path());
    SaveMatSet(path, set);
}

class EditorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server for OpenGL";
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        photo = dir.filePath(QStringLiteral("photo.png"));
        QImage image(900, 700, QImage::Format_ARGB32);
        image.fill(qRgb(90, 160, 70));
        ASSERT_TRUE(image.save(photo));
    }
    void TearDown() override
    {
        if (frm) {
            questions.yesNo = true;
            questions.yesNoCancel = TKVAnswer::No;
            frm->close();
            frm.reset();
        }
    }
    QString sharedFolder() const { return root + QStringLiteral("/common/Lumo/kivo1/"); }

    void openWindow(const QString &exeFolder = contentFolder(), bool intro = false)
    {
        TKVEditorStartOptions options;
        options.Base.ExeFolder = exeFolder;
        options.Base.DocumentsFolder = root + QStringLiteral("/docs");
        options.Base.CommonDataFolder = root + QStringLiteral("/common");
        options.RecoveryDelay = 200;
        const QString ini = root + QStringLiteral("/settings.ini");
        options.OpenSettings = [ini]() {
            auto s = std::make_unique<QSettings>(ini, QSettings::IniFormat);
            s->beginGroup(QStringLiteral("Editor"));
            return s;
        };
        options.Questions = realQuestions ? nullptr : &questions;
        options.AllowIntro = intro;
        options.ChoosePicture = [this]() { return photo; };
        // Recordings are named as a teacher would in the save dialog.
        options.Recorder.ChooseFileName = [](const QString &) { return QStringLiteral("Our mat"); };
        options.Recorder.ShowMessage = [](const QString &text) { ADD_FAILURE() << text.toStdString(); };
        frm = std::make_unique<TKVEditFrm>(options);
        frm->resize(1152, 811);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        ASSERT_TRUE(QTest::qWaitFor([this]() { return frm->view()->framesDrawn() > 0; }, 10000));
        waitReady();
    }
    void waitReady()
    {
        ASSERT_TRUE(QTest::qWaitFor([this]() { return frm->board().controller().ready(); }, 5000));
    }
    // The shown button of an action, clicked.
    void clickButtonOf(QAction *action, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(action);
        for (QToolButton *b : frm->findChildren<QToolButton *>())
            if (b->defaultAction() == action && b->isVisible()) {
                ASSERT_TRUE(b->isEnabled()) << action->objectName().toStdString();
                ui::click(b, QPoint(-1, -1), button);
                return;
            }
        FAIL() << "no button for " << action->objectName().toStdString();
    }
    // Clicks a row of a list through the window.
    static void clickRow(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        ASSERT_TRUE(item);
        list->scrollToItem(item);
        ui::click(list->viewport(), list->visualItemRect(item).center());
    }
    // The view's pixel where a board point (base node coordinates) is drawn.
    QPoint pixelOf(const QVector3D &boardPoint) const
    {
        TGLView *view = frm->view();
        TCameraNode *camera = view->camera();
        const QVector3D world = boardPoint + frm->board().scene().sceneBase()->absolutePosition();
        const QMatrix4x4 mvp = camera->projectionMatrix(view->size()) * camera->viewMatrix();
        const QVector3D ndc = mvp.map(world);
        return QPointF((ndc.x() + 1) / 2 * view->width(), (1 - ndc.y()) / 2 * view->height()).toPoint();
    }
    // Makes a new mat through the wizard as a user does: name, picture, size.
    void makeMatWithWizard(const QString &name, int cols, int rows)
    {
        whenShown<QDialog>([=](QDialog *d) {
            auto *wizard = qobject_cast<TNewMatFrm *>(d);
            ASSERT_TRUE(wizard);
            screenshot(wizard, "dialog-newmat-1");
            ui::click(wizard->NameEdit);
            ui::type(wizard->NameEdit, name);
            ui::click(wizard->FwdBtn);
            ui::click(wizard->PicBtn);
            ui::click(wizard->FwdBtn);
            wizard->XSizeSE->setFocus();
            wizard->XSizeSE->selectAll();
            ui::type(wizard->XSizeSE, QString::number(cols));
            wizard->YSizeSE->setFocus();
            wizard->YSizeSE->selectAll();
            ui::type(wizard->YSizeSE, QString::number(rows));
            screenshot(wizard, "dialog-newmat-3");
            ui::click(wizard->OKBtn);
        });
        clickButtonOf(frm->matCommands().newMatAction);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !QApplication::activeModalWidget(); }, 10000));
    }

    QTemporaryDir dir;
    // The folder the window's documents, shared data and settings live in
    // (the test's own unless a test gives another).
    QString root;
    // Message boxes in place of the scripted answers.
    bool realQuestions = false;
    QString photo;
    TTestEditorQuestions questions;
    std::unique_ptr<TKVEditFrm> frm;
};

} // namespace editortest
