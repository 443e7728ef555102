/*
 * Edits one stored activity of the mat through a working copy, and writes into the original only
 * on Apply.
 */
#include "editactivityfrm.h"

#include "activity.h"
#include "kvmat.h"

namespace {

// A missing activity gives a default one, because the base constructor needs an object to work on.
std::unique_ptr<TActivity> copyOf(const TActivity *activity)
{
    auto work = std::make_unique<TActivity>();
    if (activity)
        work->Assign(*activity);
    return work;
}

} // namespace

TEditActivityFrm::TEditActivityFrm(QWidget *owner,
                                   const TKVStartupFolders &folders,
                                   TKVMat *mat,
                                   int activityIndex,
                                   TKVSoundPlayer *player,
                                   const QImage &robotPicture)
    : TActivityFrm(owner, folders, mat, player, copyOf(mat->GetActivity(activityIndex)), robotPicture)
    , m_target(mat->GetActivity(activityIndex))
{
    resize(884, 528);
    m_helpTopic = QStringLiteral("Editing_an_activity");
    // Without a target, m_loadError makes RunModal report and cancel; index 0 is reported as
    // activity 1.
    if (m_target)
        LoadFrom(*m_target);
    else
        m_loadError = tr("The mat has no activity %1.").arg(activityIndex + 1);
}

void TEditActivityFrm::ApplyBtnClick()
{
    if (!m_target || !Targets().CanApply())
        return;
    WriteInto(*m_target);
    done(mrOk);
}
