#pragma once

#include "usertexturelib.h"

#include <QWidget>

class QAction;
class QMenu;
class QSettings;
class QTabWidget;
class QToolBar;
class TThumbGrid;

// Where the panel finds its pictures.
struct TTexturePanelOptions
{
    // The shipped pictures: "kvtexture" beside the executable.
    QString ShippedFolder;
    // The user folder; the user's pictures and "mytextures.utx" live in its
    // "texture" sub-folder.
    QString UserFolder;
    // The older programs' picture folder, imported once; empty for none.
    QString LegacyTextureFolder;
    // Where the import's "TextureImported" mark is kept; the per-user common
    // settings when null.
    QSettings *CommonSettings = nullptr;
};

// The shell designer's picture panel: a toolbar and two tabs of thumbnails,
// the shipped pictures ("Textures") and the user's own ("My Textures", kept
// as PNG files listed in "mytextures.utx"). The designer hears what the user
// asks for through the signals and adds its drawing with
// AddDrawingToMyPictures.
class TTexturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TTexturePanel(const TTexturePanelOptions &options, QWidget *parent = nullptr);
    ~TTexturePanel() override;

    // Whether the designer's drawing has content (it can then be added).
    void SetDrawingHasContent(bool hasContent);
    // Saves `drawing` as the next "mykivo%d.png" of the user's pictures,
    // shows it in "My Textures", selects it and switches to that tab, and
    // saves the library. False with the reason in `error` when the picture
    // or the library cannot be written (nothing of the user's is lost: a
    // picture that could not be written is not listed).
    bool AddDrawingToMyPictures(const QImage &drawing, QString *error);

    // Why the user's library could not be read when the panel was made
    // ("Not a valid texure library file"), shown to the user when the panel
    // is first shown; empty when all went well.
    QString LoadError() const { return m_loadError; }

    const TUserTextureLib &Library() const { return m_lib; }
    QString LibraryFile() const;
    // The selected cell's path on the active tab, empty when none.
    QString SelectedPath() const;
    bool MyTexturesActive() const;

    // The controls, by their names.
    QToolBar *ThumbToolbar = nullptr;
    QAction *tnAddToPic = nullptr;
    QAction *tnAddTexBtn = nullptr;
    QAction *tnAddFromPic = nullptr;
    QAction *TnDelete = nullptr;
    QTabWidget *Tabs = nullptr;
    TThumbGrid *grid = nullptr;
    TThumbGrid *UserGrid = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *AddToDrawingItem = nullptr;
    QAction *AddToKivoItem = nullptr;
    QAction *DeleteItem = nullptr;

    void tnAddToPicClick();
    void tnAddTexBtnClick();
    void tnAddFromPicClick();
    void TnDeleteClick();

signals:
    // The user wants this picture file as the new drawing.
    void addToDrawingRequested(const QString &path);
    // The user wants this picture file laid on the robot.
    void addToKivoRequested(const QString &path);
    // The user wants the current drawing added to "My Textures": the
    // designer answers with AddDrawingToMyPictures.
    void addFromDrawingRequested();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void fillShipped(const QString &folder);
    void loadUserPictures(const TTexturePanelOptions &options);
    void fillUserGrid();
    void updateButtons();
    void showPopup(TThumbGrid *from, const QPoint &pos);
    TThumbGrid *activeGrid() const;
    // The selected path on the active tab when its file is still there.
    QString existingSelection() const;

    TUserTextureLib m_lib;
    bool m_hasContent = false;
    QString m_loadError;
    bool m_errorShown = false;
};
