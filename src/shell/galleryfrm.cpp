/*
 * Lets the user pick a colour scheme from two gallery files and returns a copy of it. The dialog's
 * constructor loads both galleries and fills one grid from each; ChooseShellFromGallery then
 * reports load errors, runs the dialog and copies the selection while the dialog, which owns the
 * galleries, still exists. Cell i of a grid stands for item i of its gallery, so a grid has to be
 * filled again whenever its gallery changes.
 */
#include "galleryfrm.h"

#include "kvstream.h"
#include "lanczos.h"
#include "thumbgrid.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The bars that cellPicture draws for a missing thumbnail are placed with fixed numbers meant for
// this size, so change them together.
constexpr int ThumbSide = 64;

// What a cell shows: the shell's thumbnail, or, for a shell saved without
// one, its three colours side by side so the cell is never blank.
QImage cellPicture(const TKVColorScheme &shell)
{
    if (!shell.Thumbnail.isNull()) {
        // A thumbnail of the right size is used as it is, without resampling; others are made
        // square whatever their proportions.
        if (shell.Thumbnail.size() == QSize(ThumbSide, ThumbSide))
            return shell.Thumbnail;
        return LanczosResize(shell.Thumbnail, ThumbSide, ThumbSide);
    }
    QImage image(ThumbSide, ThumbSide, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const TKVColor colours[3] = {shell.BodyColor, shell.StripeColor, shell.HeadColor};
    for (int i = 0; i < 3; ++i) {
        // The bars start at 4, 23 and 42 and are 18 wide, which leaves one pixel between them and
        // a margin of 4 on both sides of the 64.
        const QRect r(4 + i * 19, 14, 18, 36);
        p.fillRect(r, kvToQColor(colours[i]));
        p.setPen(QColor(64, 64, 64));
        // With a one pixel pen drawRect reaches one pixel further right and down than the
        // rectangle, so it is shrunk to keep the frame on the bar.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    return image;
}

void loadGallery(TKVGallery &gallery, const QString &path, QStringList &errors)
{
    // A missing file is no error: the gallery just stays empty, as for a user who has not saved a
    // shell yet.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    try {
        gallery.LoadFromFile(path);
    } catch (const EKivoError &e) {
        // Both texts go in with one arg call, so a "%2" inside the path is not mistaken for the
        // place of the message.
        errors << QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), e.message());
    }
}

} // namespace

TGalleryFrm::TGalleryFrm(const QString &shippedGalleryPath, const QString &userGalleryPath,
                         QWidget *parent)
    : TKVDialog(parent)
    , m_userPath(userGalleryPath)
{
    setWindowTitle(tr("Choose a shell for Kivo"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(8, 8, 8, 8);
    Tabs = new QTabWidget(body);
    Grid = new TThumbGrid(6, QColor(220, 0, 0), 3, Tabs);
    UserGrid = new TThumbGrid(6, QColor(220, 0, 0), 3, Tabs);
    // Room for three full rows, with the frame added at top and bottom.
    for (TThumbGrid *g : {Grid, UserGrid})
        g->setMinimumHeight(3 * TThumbGrid::CellSize + 2 * g->frameWidth());
    Tabs->addTab(Grid, tr("Kivo Shells"));
    Tabs->addTab(UserGrid, tr("My Kivo shells"));
    bodyLayout->addWidget(Tabs);
    layout->addWidget(body, 1);

    auto *buttons = AddButtonStrip(layout);
    DeleteBtn = MakeButton(tr("Delete"), this);
    OKBtn = MakeButton(tr("OK"), this);
    CancelBtn = MakeButton(tr("Cancel"), this);
    DeleteBtn->setToolTip(tr("Delete selected shell"));
    OKBtn->setToolTip(tr("Apply colours to Kivo"));
    CancelBtn->setToolTip(tr("Close  without making any changes"));
    buttons->addWidget(DeleteBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(UserGrid, &TThumbGrid::deletePressed, this, [this] { DeleteBtnClick(); });
    connect(Tabs, &QTabWidget::currentChanged, this, [this] { updateButtons(); });
    for (TThumbGrid *g : {Grid, UserGrid})
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int row, int column) {
            // Cells count row by row: with six columns, row 1 and column 2 give index 8. fill
            // stores each shell's number as its cell's path, so an empty path marks a cell without
            // a shell, and a double click there does nothing.
            if (!g->PathAt(row * g->columnCount() + column).isEmpty())
                done(mrOk);
        });

    loadGallery(m_shipped, shippedGalleryPath, m_errors);
    loadGallery(m_user, userGalleryPath, m_errors);
    fill(Grid, m_shipped);
    fill(UserGrid, m_user);
    // Opens on the user's own shells when there are some.
    Tabs->setCurrentWidget(m_user.Count() > 0 ? UserGrid : Grid);
    // Needed even after setCurrentWidget, which signals only a change: when the first tab stays
    // current, nothing else has set the buttons yet.
    updateButtons();
    resize(sizeHint().expandedTo(QSize(470, 330)));
}

TGalleryFrm::~TGalleryFrm() = default;

void TGalleryFrm::fill(TThumbGrid *grid, const TKVGallery &gallery)
{
    grid->Reset(gallery.Count());
    for (int i = 0; i < gallery.Count(); ++i)
        grid->SetCell(i, QString::number(i), cellPicture(*gallery.Items(i)));
    // A grid always has a chosen cell while it holds a shell.
    grid->SelectIndex(0);
}

int TGalleryFrm::TotalCount() const
{
    return m_shipped.Count() + m_user.Count();
}

bool TGalleryFrm::UserTabActive() const
{
    return Tabs->currentWidget() == UserGrid;
}

const TKVColorScheme *TGalleryFrm::SelectedShell() const
{
    // Grid and gallery are chosen by the same test, because an index means something only in the
    // gallery its grid was filled from.
    const TThumbGrid *grid = UserTabActive() ? UserGrid : Grid;
    const TKVGallery &gallery = UserTabActive() ? m_user : m_shipped;
    return gallery.Items(grid->SelectedIndex());
}

void TGalleryFrm::updateButtons()
{
    const bool mine = UserTabActive();
    // OK stays enabled on the shipped tab even when that gallery is empty, which is one reason why
    // ChooseShellFromGallery checks the selection for null.
    OKBtn->setEnabled(!mine || m_user.Count() > 0);
    DeleteBtn->setEnabled(mine && m_user.Count() > 0);
}

void TGalleryFrm::DeleteBtnClick()
{
    // Shipped shells cannot be deleted, whichever way the call came: the button and the grid's
    // delete signal both end here.
    if (!UserTabActive())
        return;
    TKVColorScheme *shell = m_user.Items(UserGrid->SelectedIndex());
    if (!shell)
        return;
    // No is the default button, so pressing Enter without reading keeps the shell.
    if (QMessageBox::question(this, QString(), tr("Delete this shell? This cannot be undone."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The shell leaves the list in memory first, and the file is then rewritten from what remains.
    // If saving fails, the error is shown and the shell stays out of this dialog's list.
    m_user.Remove(shell);
    try {
        m_user.SaveToFile(m_userPath);
    } catch (const std::exception &e) {
        QMessageBox::critical(this, QString(), QString::fromStdString(e.what()));
    }
    // The shells after the deleted one have moved down by one index, so all cells are set anew;
    // the selection returns to the first.
    fill(UserGrid, m_user);
    updateButtons();
}

QString NoColourSchemesText()
{
    return TGalleryFrm::tr("No colour schemes available");
}

std::unique_ptr<TKVColorScheme> ChooseShellFromGallery(QWidget *parent,
                                                       const QString &shippedGalleryPath,
                                                       const QString &userGalleryPath)
{
    TGalleryFrm dialog(shippedGalleryPath, userGalleryPath, parent);
    // Reported before the count is checked, so someone whose galleries all failed to load learns
    // why before being told that there are none.
    for (const QString &error : dialog.LoadErrors())
        QMessageBox::critical(parent, QString(), error);
    if (dialog.TotalCount() < 1) {
        QMessageBox::information(parent, QString(), NoColourSchemesText());
        return nullptr;
    }
    if (dialog.exec() != mrOk)
        return nullptr;
    const TKVColorScheme *chosen = dialog.SelectedShell();
    if (!chosen)
        return nullptr;
    auto copy = std::make_unique<TKVColorScheme>();
    copy->Assign(*chosen);
    return copy;
}
