#pragma once

#include "printsetup.h"

#include "kvdialog.h"
#include <QImage>

class QAction;
class QActionGroup;
class QToolBar;

// The toolbar both print previews open with: "Close the print preview",
// "Print..", then "Portrait" and "Landscape" as one choice (none chosen yet).
// The owner adds it to its layout and connects the actions.
struct TPreviewToolBar
{
    explicit TPreviewToolBar(QWidget *owner);

    QToolBar *ToolBar = nullptr;
    QAction *CloseBtn = nullptr;
    QAction *PrintBtn = nullptr;
    QAction *PortraitBtn = nullptr;
    QAction *LandscapeBtn = nullptr;
    QActionGroup *Orientation = nullptr;
};

// The print preview of a picture: a toolbar with "Close the print preview",
// "Print..", "Portrait" and "Landscape", and under it a white page with the
// picture laid on it as it will be printed. "Print.." sets the printer's
// orientation, asks for the printer and ends the window with OK (1) when
// confirmed; "Close the print preview" ends it with Cancel (2).
class TPrintPreviewFrm : public TKVDialog, public TPreviewToolBar
{
    Q_OBJECT
public:
    TPrintPreviewFrm(QWidget *parent, const QImage &picture, const TPrintSetup &setup);

    bool Landscape() const;
    // The page and the picture on it, in the window's pixels.
    QRect PageRect() const;
    QRect PictureRect() const;

protected:
    // The room the picture is fitted into on `page` (the page less its margins).
    virtual QSize PictureRoom(const QRect &page) const = 0;
    // What "Print.." says while the printer is still busy.
    virtual QString BusyText() const = 0;
    // The picture as drawn in `size` (the mat's preview resamples it itself).
    virtual QImage Fitted(const QSize &size) const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QImage m_picture;

private:
    void PrintBtnClick();

    TPrintSetup m_setup;
    mutable QImage m_fitted;
};

