#pragma once

#include "kvdialog.h"
#include "startupfolders.h"

#include <QImage>
#include <functional>
#include <optional>

// The button the exit dialog was closed with; the close box is Cancel.
enum class TExitChoice { SaveAndClose, CloseWithoutSaving, Cancel };

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The dialog the close query shows while the shell designer holds unsaved
// work: one row for each thing that can still be saved (the program file, the
// shell, the drawing), each with a tick box and a speaker button that reads
// the row out. "Save and close" (Yes, 6) saves the shell and the drawing
// whose boxes are ticked (the program file is saved by the caller when
// ChkSaveFile is ticked); "Close without saving" gives No (7); "Cancel" and
// the close box give Cancel (2).
class TExitFrm : public TKVDialog
{
    Q_OBJECT
public:
    // Pictures come from the shipped images, the gallery is the user's.
    TExitFrm(QWidget *parent, const TKVStartupFolders &folders);

    // Shows the rows wanted. The file row when `fileRowWanted`; the shell row
    // when `shellThumbnail` is given (the designer's shell is unsaved; a null
    // picture leaves the row's picture empty); the drawing row when `drawing`
    // is given (the designer's drawing is unsaved; it is shown reduced to
    // 64 x 64 with a grey frame). With exactly one row its box is ticked.
    void SetUp(bool fileRowWanted,
               const std::optional<QImage> &shellThumbnail = std::nullopt,
               const std::optional<QImage> &drawing = std::nullopt);

    // Called by "Save and close" when the boxes are ticked: the shell goes
    // into the user's gallery file (UserGalleryFile()), the drawing into the
    // user's own pictures. Each returns false, with the reason, when it
    // failed: the reason is shown and the dialog stays open, so the program
    // does not end with the child's work unsaved.
    std::function<bool(const QString &galleryFile, QString *error)> SaveShellToGallery;
    std::function<bool(QString *error)> AddDrawingToMyPictures;

    // What the user chose, once the dialog is closed.
    TExitChoice Choice() const;

    // The user's shell gallery: user folder + "gallery/usergallery.ksg".
    QString UserGalleryFile() const;
    // The drawing reduced to 64 x 64 with a one-pixel grey frame.
    static QImage DrawingThumbnail(const QImage &drawing);
    // The sound each speaker button asks for, top to bottom.
    static QStringList SpeakerSounds();

    QWidget *InfoPanel = nullptr;
    QWidget *FilePanel = nullptr;
    QWidget *ShellPanel = nullptr;
    QWidget *DrawingPanel = nullptr;
    QLabel *FilePicture = nullptr;
    QLabel *ShellPicture = nullptr;
    QLabel *DrawingPicture = nullptr;
    QCheckBox *ChkSaveFile = nullptr;
    QCheckBox *ChkShell = nullptr;
    QCheckBox *ChkDrawing = nullptr;
    QToolButton *InfoSpeakerBtn = nullptr;
    QToolButton *FileSpeakerBtn = nullptr;
    QToolButton *ShellSpeakerBtn = nullptr;
    QToolButton *DrawingSpeakerBtn = nullptr;
    QPushButton *SaveCloseBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

signals:
    // A speaker button was pressed: play this file of the shipped-audio folder
    // (the main window's PlayProgramSound).
    void playProgramSound(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateSaveButton();
    void saveAndClose();
    void showSaveError(const QString &what, const QString &why);
    void layOutButtons();

    QString m_imagesFolder;
    QString m_userFolder;
    QWidget *m_toolbar = nullptr;
};
