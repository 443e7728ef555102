// The designer's three tools: the pattern generator stamps a pattern on the
// drawing, the warp bends it, and the jacket dialog prints it as a paper
// shell. Each change of the drawing can be undone.
#include "kvdesignfrm.h"

#include "bzpatternfrm.h"
#include "drawingview.h"
#include "kvjacketfrm.h"
#include "warpfrm.h"

#include <QPainter>

void TKVDesignFrm::PatternBtnClick()
{
    // Made once and kept, so the child's pattern is there again next time.
    if (!m_patternFrm)
        m_patternFrm = std::make_unique<TbzPatternFrm>(this);
    const int result = m_patternFrm->exec();
    if (result != mrOk && result != mrYes)
        return;
    PushUndo();
    QImage drawing = m_drawing.Picture();
    m_patternFrm->StampPattern(drawing, result == mrYes);
    m_drawing.SetPicture(drawing);
    drawingChanged();
    ApplyTextureBtn->setEnabled(true);
    setPanelDrawingHasContent(true);
}

void TKVDesignFrm::WarpBtnClick()
{
    TWarpFrm warp(this, m_drawing.Picture());
    if (warp.exec() != mrOk)
        return;
    PushUndo();
    QImage drawing = m_drawing.Picture();
    {
        QPainter painter(&drawing);
        painter.drawImage(0, 0, warp.Result());
    }
    m_drawing.SetPicture(drawing);
    drawingChanged();
    ApplyTextureBtn->setEnabled(true);
}

void TKVDesignFrm::PrintBtnClick()
{
    TKVJacketFrm jacket(this, m_drawing.Picture());
    jacket.SetRepeat(JacketRepeat);
    jacket.SetYOffset(JacketOffset);
    if (ChooseJacketPrinter)
        jacket.SetPrintChooser(ChooseJacketPrinter);
    jacket.exec();
    // What the child set stays for the next jacket, printed or not.
    JacketRepeat = jacket.Repeat();
    JacketOffset = jacket.YOffset();
}
