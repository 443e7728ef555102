#pragma once

#include "activityfrm.h"

// Creates a new activity on a mat. It starts with the mat's home and
// heading, "Visit squares in any order" and no targets; "Apply" (possible once
// there is a target) appends the activity to the mat and ends with OK.
class TNewTaskFrm : public TActivityFrm
{
    Q_OBJECT
public:
    // `player` plays the sounds (the main window's; the dialog makes its own
    // when none is given). A null `robotPicture` takes the shipped one.
    TNewTaskFrm(QWidget *owner,
                const TKVStartupFolders &folders,
                TKVMat *mat,
                TKVSoundPlayer *player,
                const QImage &robotPicture = QImage());

    // The activity "Apply" appended to the mat; none before.
    TActivity *NewActivity() const { return m_added; }

protected:
    void ApplyBtnClick() override;

private:
    TActivity *m_added = nullptr;
};
