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
    QImage drawing = m_design.Drawing().Picture();
    m_patternFrm->StampPattern(drawing, result == mrYes);
    m_design.SetPatterned(drawing);
    showDrawing();
    applyControls();
}

void TKVDesignFrm::WarpBtnClick()
{
    TWarpFrm warp(this, m_design.Drawing().Picture());
    if (warp.exec() != mrOk)
        return;
    QImage drawing = m_design.Drawing().Picture();
    {
        QPainter painter(&drawing);
        painter.drawImage(0, 0, warp.Result());
    }
    m_design.SetWarped(drawing);
    showDrawing();
    applyControls();
}

void TKVDesignFrm::PrintBtnClick()
{
    TKVJacketFrm jacket(this, m_design.Drawing().Picture());
    jacket.SetRepeat(JacketRepeat);
    jacket.SetYOffset(JacketOffset);
    if (ChooseJacketPrinter)
        jacket.SetPrintChooser(ChooseJacketPrinter);
    jacket.exec();
    // What the child set stays for the next jacket, printed or not.
    JacketRepeat = jacket.Repeat();
    JacketOffset = jacket.YOffset();
}
