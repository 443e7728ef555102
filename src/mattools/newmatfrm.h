#pragma once

#include "newmatpicture.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class TNewMatCanvas;

// What differs between the simulator's and the editor's copy of the wizard.
struct TNewMatOptions
{
    // The mat editor's copy: its own caption, hint and second name label, a
    // check against the names already in its list, the bare picture name, no
    // sound button.
    bool EditorCopy = false;
    // Editor: the names of the mats in its list.
    QStringList ExistingNames;
    // Simulator: plays a shipped spoken instruction ("add-mat-1.mp3" ...).
    std::function<void(const QString &fileName)> PlaySound;
    // Shows an information or error text; a message box when not set.
    std::function<void(const QString &text)> ShowMessage;
    // Asks for a picture file; the shared picture-open dialog when not set.
    std::function<QString()> ChoosePicture;
};

// The picture-open dialog of the wizard over `parent`: the pictures a mat can
// be made from. Empty when cancelled.
QString ChooseMatPictureFile(QWidget *parent);

// The new-mat wizard: a name, a picture, and a grid of squares slid over the
// picture to choose the part that becomes the mat. After OK the caller reads
// MatName, XSquares, YSquares (and, in the editor, PictureFileName) and calls
// MakeMatPicture once; the wizard never creates the mat record itself.
class TNewMatFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewMatFrm(QWidget *owner = nullptr, TNewMatOptions options = {});
    ~TNewMatFrm() override;

    QString MatName;
    // Full path in the simulator, the bare file name in the editor.
    QString PictureFileName;
    int XSquares = 5;
    int YSquares = 5;

    // The part of the picture under the grid, XSquares * 128 by YSquares * 128
    // pixels (Lanczos). Removes the grid from the view. Null without a picture.
    QImage MakeMatPicture();

    // Loads a chosen picture into the preview and the grid page and fits the
    // grid again. A file that cannot be read is reported and changes nothing.
    bool LoadPicture(const QString &path);

    int PageIndex() const;
    const TNewMatFit &Fit() const { return m_fit; }
    const QImage &Picture() const { return m_picture; }
    bool OverlayVisible() const { return m_overlay; }

    // The controls, by their names.
    QStackedWidget *PageCtrl = nullptr;
    QLineEdit *NameEdit = nullptr;
    QLabel *Pic = nullptr;
    QPushButton *PicBtn = nullptr;
    QSpinBox *XSizeSE = nullptr;
    QSpinBox *YSizeSE = nullptr;
    QScrollArea *ImgView = nullptr;
    QPushButton *FwdBtn = nullptr;
    QPushButton *BackBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *SoundBtn = nullptr; // simulator only

    void FwdBtnClick();
    void BackBtnClick();
    void PicBtnClick();
    void SoundBtnClick();
    void SizeSEChange();

    // The grid view's mouse, in the view's picture coordinates.
    void ImgViewMouseDown(const QPoint &pos);
    void ImgViewMouseMove(const QPoint &pos);
    void ImgViewMouseUp();

private:
    friend class TNewMatCanvas;
    void UpdateButtons();
    void FitGrid();
    void ShowMessage(const QString &text);
    bool NameTaken(const QString &name) const;

    TNewMatOptions m_options;
    QImage m_picture;
    QImage m_shown; // the picture at the fitted scale
    TNewMatFit m_fit;
    bool m_overlay = true;
    bool m_dragging = false;
    QPoint m_lastMouse;
    TNewMatCanvas *m_canvas = nullptr;
    int m_fittedHeight = -1;
};
