/*
 * Asks on exit what to save, with up to three rows: the activities, the shell and the drawing.
 * SetUp() decides which rows show, the boxes decide whether "Save and close" can be pressed, and
 * Choice() turns the dialog's result into the answer. The shell and the drawing are saved from in
 * here through the two hooks, which must be set before the dialog runs; the activities are not, so
 * after SaveAndClose the caller has to see to them. A failed save keeps the dialog open.
 */
#include "exitfrm.h"

#include "kvutils.h"
#include "lanczos.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Without focus the speakers stay out of the Tab order, which then runs through the boxes and
// buttons only.
QToolButton *makeSpeaker(QWidget *parent, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_MediaVolume));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TExitFrm::TExitFrm(QWidget *parent, const TKVStartupFolders &folders)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_imagesFolder(folders.HtmlImagesFolder)
    , m_userFolder(folders.UserFolder)
{
    m_placement = TPlacement::Parent;
    setWindowTitle(tr("Exit program"));
    QVBoxLayout *layout = SetUpWhitePage(QSize(540, 330));

    // The question, in a light grey strip.
    InfoPanel = new QWidget(this);
    InfoPanel->setFixedHeight(40);
    FillBackground(InfoPanel, StripColour());
    auto *info = new QHBoxLayout(InfoPanel);
    info->setContentsMargins(12, 0, 8, 0);
    auto *question = new QLabel(tr("What would you like to do?"), InfoPanel);
    QFont big = question->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    question->setFont(big);
    InfoSpeakerBtn = makeSpeaker(InfoPanel, tr("Listen"));
    info->addWidget(question, 1);
    info->addWidget(InfoSpeakerBtn);
    layout->addWidget(InfoPanel);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    // Fills the three member pointers passed by reference and returns the row, so that SetUp() can
    // show or hide it whole. The height of 79 is the 64 of the picture with margins of 7 above and
    // 8 below.
    auto makeRow = [this, layout](QLabel *&picture, QCheckBox *&box, QToolButton *&speaker,
                                  const QString &text) {
        auto *row = new QWidget(this);
        row->setFixedHeight(79);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(12, 7, 8, 8);
        h->setSpacing(14);
        picture = new QLabel(row);
        picture->setFixedSize(64, 64);
        picture->setAlignment(Qt::AlignCenter);
        box = new QCheckBox(text, row);
        QFont font = box->font();
        font.setPointSizeF(font.pointSizeF() * 1.15);
        box->setFont(font);
        speaker = makeSpeaker(row, tr("Listen"));
        h->addWidget(picture);
        h->addWidget(box, 1);
        h->addWidget(speaker);
        layout->addWidget(row);
        return row;
    };
    FilePanel = makeRow(FilePicture, ChkSaveFile, FileSpeakerBtn, tr("Save Kivo's activities?"));
    ShellPanel = makeRow(ShellPicture, ChkShell, ShellSpeakerBtn,
                         tr("Add this shell to the \"Shell Gallery\""));
    DrawingPanel = makeRow(DrawingPicture, ChkDrawing, DrawingSpeakerBtn,
                           tr("Add this drawing to \"My textures gallery\"?"));
    ChkSaveFile->setChecked(true);
    // Hidden rows give their room to the rows below them; the window keeps its size.
    layout->addStretch(1);

    m_toolbar = new QWidget(this);
    m_toolbar->setFixedHeight(52);
    FillBackground(m_toolbar, StripColour());
    SaveCloseBtn = MakeButton(tr("Save and close"), m_toolbar);
    CloseBtn = MakeButton(tr("Close without saving"), m_toolbar);
    CancelBtn = MakeButton(tr("Cancel"), m_toolbar);
    SaveCloseBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    CloseBtn->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Return keeps the program open: closing is a choice made with the mouse or Tab.
    SetDefaultButton(CancelBtn);
    layout->addWidget(m_toolbar);
    // The buttons are placed by hand, not by a layout, so they must be placed again whenever the
    // toolbar gets a new size.
    m_toolbar->installEventFilter(this);

    // Sounds and speakers are paired by position: question, file, shell, drawing. A speaker added
    // to one list needs a sound at the same place in the other. Each handler keeps its own copy of
    // the name, as the lists end with the constructor.
    const QStringList sounds = SpeakerSounds();
    const QList<QToolButton *> speakers
        = {InfoSpeakerBtn, FileSpeakerBtn, ShellSpeakerBtn, DrawingSpeakerBtn};
    for (int i = 0; i < speakers.size(); ++i) {
        const QString sound = sounds.at(i);
        connect(speakers.at(i), &QToolButton::clicked, this,
                [this, sound] { emit playProgramSound(sound); });
    }
    for (QCheckBox *box : {ChkSaveFile, ChkShell, ChkDrawing})
        connect(box, &QCheckBox::toggled, this, &TExitFrm::updateSaveButton);
    connect(SaveCloseBtn, &QPushButton::clicked, this, &TExitFrm::saveAndClose);
    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // Until set up, only the file row is there.
    ShellPanel->hide();
    DrawingPanel->hide();
    updateSaveButton();
    layOutButtons();
}

QStringList TExitFrm::SpeakerSounds()
{
    return {QStringLiteral("closedialog-1.mp3"), QStringLiteral("closedialog-2.mp3"),
            QStringLiteral("closedialog-3.mp3"), QStringLiteral("closedialog-4.mp3")};
}

// The path is joined with no separator, so the user folder has to end in a slash.
QString TExitFrm::UserGalleryFile() const
{
    return m_userFolder + QStringLiteral("gallery/usergallery.ksg");
}

// Gives a 64 by 64 picture with a grey frame on its outermost pixels: a rectangle of 63 by 63
// drawn from 0 covers pixels 0 to 63. Source mode replaces the pixels, so the frame is solid even
// where the drawing is transparent. A null drawing gives a null picture.
QImage TExitFrm::DrawingThumbnail(const QImage &drawing)
{
    if (drawing.isNull())
        return QImage();
    QImage small = LanczosResize(drawing.convertToFormat(QImage::Format_ARGB32), 64, 64);
    if (small.isNull())
        return small;
    QPainter painter(&small);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QColor(127, 127, 127));
    painter.drawRect(0, 0, 63, 63);
    return small;
}

// For the shell and the drawing, no value hides the row, while a value holding a null image shows
// the row without a picture.
void TExitFrm::SetUp(bool fileRowWanted,
                     const std::optional<QImage> &shellThumbnail,
                     const std::optional<QImage> &drawing)
{
    int rows = 0;
    if (fileRowWanted) {
        const QString picture = FindFileNoCase(m_imagesFolder, QStringLiteral("screen64.png"));
        if (!picture.isEmpty())
            FilePicture->setPixmap(QPixmap(picture));
        FilePanel->show();
        ++rows;
    } else {
        FilePanel->hide();
        // A hidden box that stayed ticked would still enable "Save and close".
        ChkSaveFile->setChecked(false);
    }
    if (shellThumbnail) {
        ShellPicture->setPixmap(shellThumbnail->isNull() ? QPixmap()
                                                         : QPixmap::fromImage(*shellThumbnail));
        ShellPanel->show();
        ++rows;
    } else {
        ShellPanel->hide();
    }
    if (drawing) {
        const QImage small = DrawingThumbnail(*drawing);
        DrawingPicture->setPixmap(small.isNull() ? QPixmap() : QPixmap::fromImage(small));
        DrawingPanel->show();
        ++rows;
    } else {
        DrawingPanel->hide();
    }
    // A single row needs no choosing, so its box is ticked: with only a shell, rows is 1 and "Save
    // and close" can be pressed at once. With a shell and a drawing it is 2, and both boxes stay
    // as they were.
    if (rows == 1) {
        if (shellThumbnail)
            ChkShell->setChecked(true);
        if (drawing)
            ChkDrawing->setChecked(true);
    }
    // A box set to the state it already had emits no signal, so the button is brought up to date
    // here in any case.
    updateSaveButton();
}

void TExitFrm::updateSaveButton()
{
    SaveCloseBtn->setEnabled(ChkSaveFile->isChecked() || ChkShell->isChecked()
                             || ChkDrawing->isChecked());
}

// Results other than mrYes and mrNo count as Cancel, so dismissing the dialog in another way does
// not close the program.
TExitChoice TExitFrm::Choice() const
{
    switch (result()) {
    case mrYes:
        return TExitChoice::SaveAndClose;
    case mrNo:
        return TExitChoice::CloseWithoutSaving;
    default:
        return TExitChoice::Cancel;
    }
}

// Saves the shell, then the drawing, and ends the dialog only when neither failed. A hook that is
// not set is passed over. If the drawing fails after the shell was saved, its box is still ticked,
// so the next press tries the drawing alone.
void TExitFrm::saveAndClose()
{
    QString error;
    if (ChkShell->isChecked() && SaveShellToGallery && !SaveShellToGallery(UserGalleryFile(), &error)) {
        showSaveError(tr("The shell could not be added to the gallery."), error);
        return;
    }
    // Saved: a second press must not add it again.
    ChkShell->setChecked(false);
    if (ChkDrawing->isChecked() && AddDrawingToMyPictures && !AddDrawingToMyPictures(&error)) {
        showSaveError(tr("The drawing could not be added to your pictures."), error);
        return;
    }
    done(mrYes);
}

// The reason goes on a second line, and is left out when the hook gave none.
void TExitFrm::showSaveError(const QString &what, const QString &why)
{
    QMessageBox::critical(this, windowTitle(), why.isEmpty() ? what : what + QLatin1Char('\n') + why,
                          QMessageBox::Ok);
}

// The 12 taken off the width is four gaps of 3. A toolbar 540 wide gives buttons of 176 at 3, 182
// and 361, the last ending at 537. A height of 52 gives 40, with 6 above and below.
void TExitFrm::layOutButtons()
{
    // Three equal buttons across the toolbar.
    const int width = (m_toolbar->width() - 12) / 3;
    const int height = m_toolbar->height() - 12;
    int x = 3;
    for (QPushButton *button : {SaveCloseBtn, CloseBtn, CancelBtn}) {
        button->setGeometry(x, 6, width, height);
        x += width + 3;
    }
}

// The resize is only noted, then handed on to the base class like other events.
bool TExitFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_toolbar && event->type() == QEvent::Resize)
        layOutButtons();
    return TKVDialog::eventFilter(watched, event);
}
