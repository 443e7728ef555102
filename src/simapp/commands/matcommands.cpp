/*
 * Runs the two dialogs that change mats and passes their results to the session. A new mat goes
 * from the wizard's choices to a picture, from there to MakeUserMat(), and then into the session,
 * which makes it current before the index panel shows the user mats. The home dialog works
 * directly on the current mat. Both commands mark the work as modified only at the end, so a
 * cancelled dialog or a failed mat does not get that far.
 */
#include "matcommands.h"

#include "edithomefrm.h"
#include "indexpanel.h"
#include "kivoaction.h"
#include "kivoquestions.h"
#include "kivosounds.h"
#include "newmatfrm.h"
#include "runcontroller.h"
#include "usermats.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

TMatCommands::TMatCommands(QWidget *window,
                           TKivoSession &session,
                           TIndexPanel &index,
                           TRunController &run,
                           TKivoSounds &sounds,
                           const TKivoGuard &guard,
                           const TKVStartupFolders &folders)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_index(index)
    , m_run(run)
    , m_sounds(sounds)
    , m_guard(guard)
    , m_folders(folders)
    , m_icons(folders.HtmlImagesFolder)
{
    addMatAction = MakeKivoAction(this, m_icons, "actAddMat", tr("Add a new mat"), QString(),
                                  QStringLiteral("new-mat"));
    setHomeAction = MakeKivoAction(this, m_icons, "actSetHome", tr("Set home square"));
    guard.onTriggered(addMatAction, [this](bool) { AddMatBtnClick(); });
    guard.onTriggered(setHomeAction, [this](bool) { SetHomeSquareClick(); });
    // A new mat or home is not made under a moving robot.
    connect(&m_run, &TRunController::controlsChanged, this, [this](const TRunnerControls &c) {
        addMatAction->setEnabled(c.TickerOff);
        setHomeAction->setEnabled(c.TickerOff);
    });
}

void TMatCommands::AddMatBtnClick()
{
    TNewMatOptions options;
    // The wizard gets its sounds and picture choice as callbacks, which capture this object and
    // are used while exec() runs below.
    options.PlaySound = [this](const QString &file) { m_sounds.playProgramSound(file); };
    options.ChoosePicture = [this]() { return m_guard.questions().choosePictureFile(); };
    TNewMatFrm wizard(m_window, options);
    wizard.setWindowTitle(tr("Add a new mat"));
    if (wizard.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wizard is a local object and still holds the choices after exec() has closed it.
    const QImage picture = wizard.MakeMatPicture();
    // A window without a screen falls back to the reference height.
    const int screenHeight
        = m_window->screen() ? m_window->screen()->geometry().height() : ScreenHeightRef;
    QString error;
    std::unique_ptr<TKVMat> made = MakeUserMat(m_folders, m_session.mats(), wizard.MatName, wizard.XSquares,
                                               wizard.YSquares, picture, screenHeight, &error);
    // Restored before the result is tested, so the error message does not appear under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!made) {
        m_guard.questions().error(error);
        return;
    }
    // Ownership moves to the session and made is empty afterwards, so the ID is read from the
    // returned mat. The mat has to be added before setCurrentMat() can select it by that ID.
    const qint32 id = m_session.addUserMat(std::move(made))->ID;
    m_session.setCurrentMat(id);
    m_index.showUserMats();
    m_session.markModified();
}

void TMatCommands::SetHomeSquareClick()
{
    TKVMat *mat = m_session.currentMat();
    // Without a current mat, or when its picture file is missing, the click does nothing.
    if (!mat || !QFileInfo::exists(mat->PicturePath(m_folders)))
        return;
    TEditHomeFrm dialog(m_window, m_folders, mat->ActivityIndex, mat);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The home may now be another square, so the run is put back to its start.
    m_run.returnToStart();
    m_session.markModified();
}
