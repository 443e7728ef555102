// The editor window's 3D view menus: the grid, the axes, the view defaults
// each mat keeps, and the skins.
#include "kveditfrm.h"

#include "aboutfrm.h"
#include "editactivityfrm.h"
#include "edithomefrm.h"
#include "editorboard.h"
#include "editorquestions.h"
#include "glinfofrm.h"
#include "glview.h"
#include "importfrm.h"
#include "introfrm.h"
#include "kivoaction.h"
#include "kivoscene.h"
#include "kvhelpwindow.h"
#include "kvrecovery.h"
#include "matset.h"
#include "kvskins.h"
#include "kvsoundplayer.h"
#include "kvstream.h"
#include "nameedit.h"
#include "newlumomatfrm.h"
#include "newmatfrm.h"
#include "newtaskfrm.h"
#include "objectlibrarypanel.h"
#include "rightclicktoolbutton.h"
#include "mainwindowplacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

TVector4f vector4(const QVector3D &v, float w)
{
    return TVector4f(v.x(), v.y(), v.z(), w);
}

} // namespace

// ---------------------------------------------------------------- the 3D view's menus

void TKVEditFrm::refreshGridMenu()
{
    if (const TKVMat *mat = currentMat()) {
        act.showGrid->setChecked(mat->ShowGrid);
        const TActivity *activity = mat->CurrentActivity();
        act.showAxes->setChecked(activity ? activity->ShowAxes : mat->ShowAxes);
    }
}

void TKVEditFrm::showGrid(bool on)
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    mat->ShowGrid = on;
    m_board->setGridVisible(on);
    markModified();
}

void TKVEditFrm::chooseGridColour(const QColor &colour)
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    mat->GridColor = TVector4f(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1.0f);
    m_board->setGridColor(colour);
    markModified();
}

void TKVEditFrm::showAxes(bool on)
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    if (TActivity *activity = mat->CurrentActivity())
        activity->ShowAxes = on;
    else
        mat->ShowAxes = on;
    m_board->setAxesVisible(on);
    markModified();
}

void TKVEditFrm::useViewFor(bool perspective)
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    const QVector3D camera = m_board->cameraPosition();
    const QVector3D base = m_board->boardOffset();
    if (perspective) {
        mat->PerspCamera = vector4(camera, mat->PerspCamera.W);
        mat->PerspBase = vector4(base, mat->PerspBase.W);
    } else {
        mat->TopCamera = vector4(camera, mat->TopCamera.W);
        mat->TopBase = vector4(base, mat->TopBase.W);
    }
    mat->ViewRect = m_board->viewRect();
    markModified();
}

void TKVEditFrm::chooseSkin(int index)
{
    act.skins[qBound(0, index, TKVSkins::Count - 1)]->setChecked(true);
    // The skin already on stays as it is.
    if (TKVSkins::IndexOfSkin(TKVSkins::CurrentSkin()) == index && !m_firstShow)
        return;
    TKVSkins::Apply(qApp, index);
}
