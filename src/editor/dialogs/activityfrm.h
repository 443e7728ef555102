#pragma once

#include "soundfrm.h"

#include <functional>

#include "activitytargets.h"
#include "kvdialog.h"
#include "kvhelpwindow.h"
#include "startupfolders.h"

#include <QImage>
#include <QPointer>
#include <memory>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTextBrowser;
class QSplitter;
class QToolBar;
class QToolButton;
class TActivity;
class THomeRuler;
class TKVMat;
class TKVListenButton;
class TKVSoundPlayer;
class TActivityFrm;

// The mat's picture in an activity dialog, with the square layer and the
// robot painted over it. Every press goes to the dialog with its button and
// the keys held; the pointer is a hand over the squares.
class TActivityPicture : public QWidget
{
public:
    TActivityPicture(TActivityFrm *frm, QWidget *parent);
    QImage Image;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    TActivityFrm *m_frm;
};

// The one layout of the new-activity and the edit-activity dialogs: a
// toolbar (Apply, Cancel, the activity type, the sum, the two rotate
// buttons, "Set home square", "Show axes", the sound and help), the mat's
// picture cut into its squares with rulers on the left, and on the right the
// instructions over the ordered list of target squares. The dialog edits an
// activity of its own; nothing reaches the mat before "Apply".
class TActivityFrm : public TKVDialog
{
    Q_OBJECT
public:
    ~TActivityFrm() override;

    // What the recorder window asks of the world, for "Record your own
    // instructions"; the real dialogs and inputs when left empty.
    TSoundFrmOptions RecorderOptions;
    // Asks for a pre-recorded sound file; the sound-open dialog when not set.
    std::function<QString()> ChooseSoundFile;

    // Shows the dialog modally and returns its result. When the mat's picture
    // could not be read, says so in a message box and returns Cancel without
    // showing the dialog.
    int RunModal();
    // Why the picture could not be read; empty when it was.
    QString LoadError() const { return m_loadError; }

    // The activity as edited so far (home, heading, sum, sound).
    const TActivity &WorkingActivity() const { return *m_work; }
    const TActivityTargets &Targets() const { return m_targets; }
    // The kind the activity type menu has checked.
    quint8 CheckedKind() const;
    // What the picture shows, both layers included.
    QImage RenderedPicture() const { return Pic->Image; }

    QToolBar *ToolBar = nullptr;
    QToolButton *ApplyBtn = nullptr;
    QToolButton *CancelBtn = nullptr;
    QToolButton *TypeBtn = nullptr;
    QAction *AnyOrderItem = nullptr;
    QAction *SequenceItem = nullptr;
    QAction *SumItem = nullptr;
    QAction *SpellingItem = nullptr;
    QToolButton *SumBtn = nullptr;
    QToolButton *RotateCWBtn = nullptr;
    QToolButton *RotateACWBtn = nullptr;
    QCheckBox *HomeChk = nullptr;
    QCheckBox *AxesChk = nullptr;
    QToolButton *SoundBtn = nullptr;
    QAction *AddSoundItem = nullptr;
    QAction *RecordSoundItem = nullptr;
    QAction *PlaySoundItem = nullptr;
    QAction *RemoveSoundItem = nullptr;
    // Reads the instructions aloud as the simulator does without a recording.
    TKVListenButton *ListenBtn = nullptr;
    QToolButton *HelpBtn = nullptr;
    QWidget *Panel = nullptr;
    TActivityPicture *Pic = nullptr;
    THomeRuler *XPic = nullptr;
    THomeRuler *YPic = nullptr;
    QPlainTextEdit *Memo = nullptr;
    // How the child will see the instructions, under the box.
    QTextBrowser *Preview = nullptr;
    // Shown while the instructions name squares and the axes are off.
    QLabel *AxesWarning = nullptr;
    QSplitter *Splitter = nullptr;
    QListWidget *TargetList = nullptr;
    QToolButton *MoveUpBtn = nullptr;
    QToolButton *MoveDownBtn = nullptr;

    // A press on the picture at a point of it.
    void PicMouseDown(const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The help window opened by the help button, none before.
    TKVHelpWindow *HelpWindow() const { return m_help; }

    void done(int result) override;

protected:
    // `work` is the activity the dialog edits, already holding the mat's grid.
    TActivityFrm(QWidget *owner,
                 const TKVStartupFolders &folders,
                 TKVMat *mat,
                 TKVSoundPlayer *player,
                 std::unique_ptr<TActivity> work,
                 const QImage &robotPicture);

    // Takes the stored activity's instructions, axes, kind and targets.
    void LoadFrom(const TActivity &activity);
    // Writes what the dialog shows into the activity, by the rules of both
    // dialogs: instructions, axes, kind, the targets in list order, home,
    // heading, sum and sound. Its program, objects and result are left alone.
    void WriteInto(TActivity &activity) const;
    virtual void ApplyBtnClick() = 0;

    QString m_helpTopic;
    TKVMat *m_mat;
    std::unique_ptr<TActivity> m_work;
    QString m_loadError;

private:
    void BuildToolBar();
    void BuildPicture(const QImage &robotPicture);
    void BuildSidePanel();
    void RedrawSquares();
    // The instructions as the child's activity page will show them.
    void ShowPreview();
    void ShowAxesWarning();
    // The values of the target cells on the picture (a number-sum activity).
    void PaintCellValues(QImage &image) const;
    // The list and the cells show the values while the kind is arithmetic.
    void ShowValuesOfKind();
    void ShowTargetList();
    void UpdateListButtons();
    void CheckKind(quint8 kind);
    void TypeChosen(QAction *item);
    void SumBtnClick();
    void RotateCWClick();
    void RotateACWClick();
    void SoundMenuShown();
    void AddSoundClick();
    void RecordSoundClick();
    void PlaySoundClick();
    void RemoveSoundClick();
    void HelpBtnClick();
    void MoveUpClick();
    void MoveDownClick();
    void OpenSquareProperties(int cell);

    TKVStartupFolders m_folders;
    // The child's activity page, its instructions left out.
    QString m_pageText;
    TKVSoundPlayer *m_player;
    TKVSoundPlayer *m_ownPlayer = nullptr;
    TActivityTargets m_targets;
    QActionGroup *m_types = nullptr;
    QImage m_base;  // the picture fitted to the squares, without the layers
    QImage m_robot; // the robot seen from above, facing up
    QPointer<TKVHelpWindow> m_help;
    bool m_showingList = false;
};
