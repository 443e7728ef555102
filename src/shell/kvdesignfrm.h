#pragma once

#include "kvcolorscheme.h"
#include "kvdialog.h"
#include "shelldesign.h"
#include "startupfolders.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>

class QPrinter;
class TbzPatternFrm;

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QWidget;
class TKVColorPalette;
class TShellDrawingView;
class TShellPalette;
class TShellPreview;
class TShellPreviewScene;
class TTexturePanel;

// The shell designer: a child paints a square picture (lines and fills,
// repeated round the centre when symmetry is on), lays it on the robot in a
// live 3D preview, picks the robot's colours and keeps the shell in the
// gallery. The main window makes it the first time it is wanted and keeps it
// to the end, so the drawing, its undo list, the preview and the flags carry
// over from one showing to the next and are there for the exit check.
// "Apply" ends it with OK (the main window then takes MakeColorScheme);
// "Close" with Cancel.
class TKVDesignFrm : public TKVDialog
{
    Q_OBJECT
public:
    TKVDesignFrm(const TKVStartupFolders &folders, QWidget *parent = nullptr);
    ~TKVDesignFrm() override;

    // ---- what other windows use
    // The shell as the preview robot wears it (the caller owns it); no thumbnail.
    std::unique_ptr<TKVColorScheme> MakeColorScheme() const;
    // A 64 x 64 snapshot of the preview robot; null when the snapshot fails.
    QImage MakeThumbnail();
    // Appends the shell with its thumbnail to the gallery file at `path`
    // (made when missing). A gallery that cannot be read is left untouched
    // and nothing is added. False, with the reason, when it failed.
    bool SaveShellToGallery(const QString &path, QString *error = nullptr);
    // Adds the drawing to the user's own pictures ("My Textures").
    bool AddDrawingToMyPictures(QString *error = nullptr);
    // The user's shell gallery: user folder + "gallery/usergallery.ksg".
    QString UserGalleryFile() const;

    // The designer's state: the flags the buttons and the exit check follow,
    // the robot's colours and the picture laid on it.
    const TShellDesign &Design() const { return m_design; }
    bool TextureApplied() const { return m_design.TextureApplied(); }
    bool ColoursChanged() const { return m_design.ColoursChanged(); }
    bool ShellUnsaved() const { return m_design.ShellUnsaved(); }
    bool DrawingUnsaved() const { return m_design.DrawingUnsaved(); }

    TShellDrawing &Drawing() { return m_design.Drawing(); }
    TShellPreviewScene &PreviewScene();
    QColor PenColor = Qt::black;
    QColor FillColor = Qt::white;
    // Kept for the jacket printing between uses.
    int JacketRepeat = 6;
    int JacketOffset = 0;

    // Where the jacket is printed; the print dialog unless set (tests hand a
    // PDF printer over).
    std::function<bool(QPrinter &printer)> ChooseJacketPrinter;
    // The pattern generator, made at its first use and kept with its pattern.
    TbzPatternFrm *PatternFrm() const { return m_patternFrm.get(); }

    // Where "Add your own picture" gets its file; the open dialog unless set.
    std::function<QString()> ChoosePictureFile;
    // Opens a help topic ("Shell_designer"); the button does nothing without it.
    std::function<void(const QString &topic)> ShowHelp;

    // ---- controls
    QAction *SaveBtn = nullptr;
    QAction *ResetKivoBtn = nullptr;
    QAction *ApplyTextureBtn = nullptr;
    QAction *RemoveTexBtn = nullptr;
    QAction *KVColorBtn = nullptr;
    QAction *bzPatternBtn = nullptr;
    QAction *WarpBtn = nullptr;
    QAction *AddPicBtn = nullptr;
    QAction *Clear1 = nullptr;
    TKVColorPalette *ClearPalette = nullptr;
    QAction *UndoBtn = nullptr;
    QAction *TileBtn = nullptr;
    QAction *OptionsBtn = nullptr;
    QAction *ShowButtons = nullptr;
    QAction *PrintBtn = nullptr;
    QAction *HelpBtn = nullptr;
    TShellPreview *GLViewer = nullptr;
    TTexturePanel *TexturePanel = nullptr;
    TShellDrawingView *pic = nullptr;
    TShellPalette *mbColorPalette = nullptr;
    QToolButton *sdPenBtn = nullptr;
    QToolButton *sdFillBtn = nullptr;
    QSlider *SDPenSizeTB = nullptr;
    QCheckBox *sdCheck = nullptr;
    QWidget *sdSymGroup = nullptr;
    QSlider *SDStepTB = nullptr;
    QToolButton *ApplyBtn = nullptr;
    QToolButton *CancelBtn = nullptr;

    // The tool button of a toolbar action (for keyboard and mouse).
    QToolButton *ButtonOf(QAction *action) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Sets every control from the design's state: the one place buttons are
    // switched on and off.
    void applyControls();
    void createToolBar();
    void createPanels(QWidget *centre);
    void createBottomBar(QWidget *bottom);
    void loadPreviewModel();

    // Drawing.
    void UndoBtnClick();
    void picMouseDown(const QPointF &point, Qt::MouseButton button);
    void picMouseMove(const QPointF &point, Qt::MouseButtons buttons);
    void Clear(const QColor &color);
    void Tile(int n);
    void AddPicBtnClick();
    void PaletteClick(const QColor &color);
    void ToolClick(bool pen);
    void DrawLineSample();
    void DrawSymSample();
    void DrawToolSwatches();
    void showDrawing();
    int symmetry() const;

    // The robot.
    void LayPicture(const QImage &picture);
    void ApplyTextureBtnClick();
    void RemoveTexBtnClick();
    void KVColorBtnClick();
    void SetRobotColors(TKVColor body, TKVColor stripe, TKVColor head);
    void ShowButtonsClick(bool shown);
    void ResetKivoBtnClick();
    void SaveBtnClick();

    // Pictures of the gallery panel.
    // The picture file of a panel cell; null (the error shown) when it
    // cannot be read.
    QImage readPanelPicture(const QString &path);
    void AddToDrawing(const QString &path);
    void AddToKivo(const QString &path);
    void AddFromDrawing();

    void showError(const QString &message);

    // The dialogs and the picture panel the designer opens (kvdesignfrm_pictures.cpp).
    QWidget *createTexturePanel(QWidget *parent);
    // The colours dialog with the three colours; false when it was cancelled.
    bool chooseColours(TKVColor &body, TKVColor &stripe, TKVColor &head);
    // The load-picture dialog for `file`: the square the user cropped, or a
    // null picture when it was cancelled.
    QImage chooseSquare(const QString &file);
    // The pattern generator, the warp and the jacket (kvdesignfrm_tools.cpp).
    void PatternBtnClick();
    void WarpBtnClick();
    void PrintBtnClick();

    TKVStartupFolders m_folders;
    TShellDesign m_design;
    std::unique_ptr<TbzPatternFrm> m_patternFrm;
    QToolBar *m_toolBar = nullptr;
    QAction *m_clearWhite = nullptr;
    QLabel *m_lineSample = nullptr;
    QLabel *m_symmetrySample = nullptr;
    bool m_shownOnce = false;
};
