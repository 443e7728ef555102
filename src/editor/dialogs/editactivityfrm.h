#pragma once

#include "activityfrm.h"

// Edits one activity of a mat on a copy of it. "Apply" writes the
// instructions, axes, kind, targets, home, heading, sum and sound into the
// activity and ends with OK; its program, objects and result stay. "Cancel"
// leaves the activity exactly as it was.
class TEditActivityFrm : public TActivityFrm
{
    Q_OBJECT
public:
    // Edits activity `activityIndex` of the mat. An index with no activity
    // leaves the dialog unable to run (LoadError says why).
    TEditActivityFrm(QWidget *owner,
                     const TKVStartupFolders &folders,
                     TKVMat *mat,
                     int activityIndex,
                     TKVSoundPlayer *player,
                     const QImage &robotPicture = QImage());

protected:
    void ApplyBtnClick() override;

private:
    TActivity *m_target;
};
