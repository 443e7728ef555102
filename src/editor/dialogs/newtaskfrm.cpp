/*
 * Runs the activity editor for an activity the mat doesn't have yet. The base class edits a
 * scratch activity from freshActivity; Apply builds a second one, lets WriteInto fill it and hands
 * it to the mat.
 */
#include "newtaskfrm.h"

#include "activity.h"
#include "kvmat.h"

#include <QToolButton>

namespace {

std::unique_ptr<TActivity> freshActivity(const TKVMat &mat)
{
    auto work = std::make_unique<TActivity>();
    work->Cols = mat.Cols;
    work->Rows = mat.Rows;
    work->HomePos = mat.HomePos;
    work->HomeHeading = mat.HomeHeading;
    work->SoundLocation = mat.Location;
    return work;
}

} // namespace

// The mat is dereferenced before the base class is built, so it must not be null.
TNewTaskFrm::TNewTaskFrm(QWidget *owner,
                         const TKVStartupFolders &folders,
                         TKVMat *mat,
                         TKVSoundPlayer *player,
                         const QImage &robotPicture)
    : TActivityFrm(owner, folders, mat, player, freshActivity(*mat), robotPicture)
{
    setWindowTitle(tr("Create a new activity"));
    resize(884, 529);
    m_helpTopic = QStringLiteral("Adding_a_new_activity");
    RotateCWBtn->setToolTip(tr("Rotate clockwise"));
    RotateACWBtn->setToolTip(tr("Rotate anti-clockwise"));
}

void TNewTaskFrm::ApplyBtnClick()
{
    if (!Targets().CanApply())
        return;
    auto activity = std::make_unique<TActivity>();
    activity->SoundLocation = m_mat->Location;
    activity->Cols = m_mat->Cols;
    activity->Rows = m_mat->Rows;
    WriteInto(*activity);
    // Ownership moves to the mat here; m_added is only a plain pointer for NewActivity.
    m_added = m_mat->AddActivity(std::move(activity));
    done(mrOk);
}
