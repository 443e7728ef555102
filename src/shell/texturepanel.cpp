/*
 * Builds the picture panel: a toolbar, a tab of shipped pictures and a tab of the user's own, with
 * shared handlers behind the buttons, the pop-up menu and the grids. The constructor creates the
 * controls first, then connects their signals, then fills the grids. Requests leave as signals,
 * two of them carrying a file path, and a drawing comes in through AddDrawingToMyPictures. The
 * user's tab mirrors m_lib by position, cell i standing for entry i, so code that changes the
 * library must bring UserGrid back in step.
 */
#include "texturepanel.h"

#include "kivoaction.h"

#include "boundedpicture.h"
#include "kvstream.h"
#include "kvutils.h"
#include "lanczos.h"
#include "legacyimport.h"
#include "thumbgrid.h"
#include "usersettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Asked for as both width and height, whatever the picture's proportions. With the grids' inset of
// 2 a thumbnail ends at pixel 66 of a 70 pixel cell.
constexpr int ThumbSide = 64;
// Joined to m_lib.Folder by plain concatenation, as the picture names are, so that folder has to
// end in a separator.
const QString LibraryName = QStringLiteral("mytextures.utx");

QImage thumbnailOf(const QImage &picture)
{
    return LanczosResize(picture, ThumbSide, ThumbSide);
}

// The toolbar's pictures, drawn here: a small framed picture with a sign on it.
QIcon panelIcon(const QString &kind)
{
    QIcon icon;
    for (int side : {24, 32, 48}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Lets the coordinates below stay in a 32 x 32 space for each size: at side 24 the factor
        // is 0.75, and the 1.6 wide pen becomes 1.2 pixels.
        p.scale(side / 32.0, side / 32.0);
        const QPen dark(QColor(40, 40, 48), 1.6);
        // A framed picture: sky, a hill and a sun.
        auto picture = [&](const QRectF &r) {
            p.setPen(dark);
            p.setBrush(QColor(150, 210, 255));
            p.drawRoundedRect(r, 2, 2);
            QPainterPath hill;
            hill.moveTo(r.left() + 1, r.bottom() - 1);
            hill.quadTo(r.center().x(), r.top() + r.height() * 0.35, r.right() - 1, r.bottom() - 1);
            hill.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 170, 60));
            p.drawPath(hill);
            p.setBrush(QColor(255, 210, 0));
            p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3),
                          r.width() * 0.12, r.width() * 0.12);
        };
        // `d` is the unit vector along the shaft and `n` the same vector turned a quarter, so each
        // barb runs 6 units back and 5 sideways from the tip. The two ends must differ, or the
        // length divided by is zero.
        auto arrow = [&](QPointF from, QPointF to, const QColor &c) {
            p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(from, to);
            const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
            const QPointF n(-d.y(), d.x());
            p.drawLine(to, to - d * 6 + n * 5);
            p.drawLine(to, to - d * 6 - n * 5);
        };
        if (kind == QLatin1String("topic")) {
            // Picture into the drawing area (a white sheet).
            p.setPen(dark);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(14, 12, 16, 18));
            picture(QRectF(2, 2, 15, 12));
            arrow(QPointF(9, 16), QPointF(20, 24), QColor(0, 110, 220));
        } else if (kind == QLatin1String("tokivo")) {
            // Picture onto the robot's yellow shell.
            p.setPen(dark);
            p.setBrush(QColor(255, 219, 19));
            // Qt counts these angles in sixteenths of a degree from three o'clock, anticlockwise,
            // so this is the upper half of the ellipse, from y 14 down to 28.
            p.drawChord(QRectF(8, 14, 24, 28), 0, 180 * 16);
            picture(QRectF(2, 2, 15, 12));
            arrow(QPointF(12, 12), QPointF(20, 22), QColor(0, 110, 220));
        } else if (kind == QLatin1String("add")) {
            picture(QRectF(2, 6, 22, 18));
            p.setPen(QPen(QColor(20, 140, 30), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(25, 18), QPointF(25, 30));
            p.drawLine(QPointF(19, 24), QPointF(31, 24));
        } else {
            picture(QRectF(2, 6, 22, 18));
            p.setPen(QPen(QColor(210, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(19, 18), QPointF(30, 29));
            p.drawLine(QPointF(30, 18), QPointF(19, 29));
        }
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// The number in a name "mykivo%d.png", or -1 for another name.
qint64 pictureNumber(const QString &name)
{
    // Nine digits at most keep the value below 1,000,000,000, so the later cast to qint32 cannot
    // overflow. "MyKivo012.PNG" gives 12; a name with ten digits gives -1.
    static const QRegularExpression re(QStringLiteral("^mykivo(\\d{1,9})\\.png$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

TTexturePanel::TTexturePanel(const TTexturePanelOptions &options, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    ThumbToolbar = new QToolBar(this);
    ThumbToolbar->setIconSize(QSize(32, 32));
    tnAddToPic = ThumbToolbar->addAction(panelIcon(QStringLiteral("topic")), QString());
    tnAddTexBtn = ThumbToolbar->addAction(panelIcon(QStringLiteral("tokivo")), QString());
    tnAddFromPic = ThumbToolbar->addAction(panelIcon(QStringLiteral("add")), QString());
    TnDelete = ThumbToolbar->addAction(panelIcon(QStringLiteral("delete")), QString());
    tnAddToPic->setToolTip(tr("Add the selected picture to the drawing area"));
    tnAddTexBtn->setToolTip(tr("Add selected picture to Kivo"));
    tnAddFromPic->setToolTip(tr("Add the current picture to the gallery"));
    TnDelete->setToolTip(tr("Delete the selected thumbnail"));
    for (QAction *a : {tnAddToPic, tnAddTexBtn, tnAddFromPic, TnDelete})
        a->setText(a->toolTip());
    // The toolbar's buttons take no focus: their keys work while the keyboard
    // is in the panel (the thumbnails), named in their hints.
    SetActionKeys(tnAddToPic, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)}, this);
    SetActionKeys(tnAddTexBtn, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}, this);
    SetActionKeys(tnAddFromPic, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)}, this);
    SetActionKeys(TnDelete, {QKeySequence(Qt::Key_Delete)}, this);
    layout->addWidget(ThumbToolbar);

    Tabs = new QTabWidget(this);
    grid = new TThumbGrid(4, Qt::black, 2, Tabs);
    UserGrid = new TThumbGrid(4, Qt::black, 2, Tabs);
    for (TThumbGrid *g : {grid, UserGrid})
        g->setToolTip(tr("Double click to add the picture to the drawing area"));
    Tabs->addTab(grid, tr("Textures"));
    Tabs->addTab(UserGrid, tr("My Textures"));
    layout->addWidget(Tabs, 1);

    PopupMenu = new QMenu(this);
    AddToDrawingItem = PopupMenu->addAction(tr("Add to drawing area"));
    AddToKivoItem = PopupMenu->addAction(tr("Add to Kivo"));
    DeleteItem = PopupMenu->addAction(tr("Delete selected thumbnail"));

    // Connected only once the pop-up's items exist: updateButtons, reached from the tab and
    // selection signals, writes to them as well as to the toolbar's actions.
    connect(tnAddToPic, &QAction::triggered, this, [this] { tnAddToPicClick(); });
    connect(AddToDrawingItem, &QAction::triggered, this, [this] { tnAddToPicClick(); });
    connect(tnAddTexBtn, &QAction::triggered, this, [this] { tnAddTexBtnClick(); });
    connect(AddToKivoItem, &QAction::triggered, this, [this] { tnAddTexBtnClick(); });
    connect(tnAddFromPic, &QAction::triggered, this, [this] { tnAddFromPicClick(); });
    connect(TnDelete, &QAction::triggered, this, [this] { TnDeleteClick(); });
    connect(DeleteItem, &QAction::triggered, this, [this] { TnDeleteClick(); });
    connect(Tabs, &QTabWidget::currentChanged, this, [this] { updateButtons(); });
    for (TThumbGrid *g : {grid, UserGrid}) {
        connect(g, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
        // The cell's place becomes the grid's index: row 2, column 1 of 4 columns is 2 * 4 + 1 =
        // 9. A double click on an empty cell finds no path and does nothing.
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int row, int column) {
            if (!g->PathAt(row * g->columnCount() + column).isEmpty())
                tnAddToPicClick();
        });
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint &pos) { showPopup(g, pos); });
    }
    // This comes from the grid and not through the TnDelete action, whose enabled state therefore
    // does not guard it; TnDeleteClick checks the tab and the selection itself.
    connect(UserGrid, &TThumbGrid::deletePressed, this, [this] { TnDeleteClick(); });

    fillShipped(options.ShippedFolder);
    loadUserPictures(options);
    updateButtons();
}

TTexturePanel::~TTexturePanel() = default;

QString TTexturePanel::LibraryFile() const
{
    return m_lib.Folder + LibraryName;
}

void TTexturePanel::fillShipped(const QString &folder)
{
    QStringList names;
    if (!folder.isEmpty())
        ListFiles(folder, QStringLiteral("*.png"), names);
    grid->Reset(int(names.size()));
    const QDir dir(folder);
    int index = 0;
    for (const QString &name : std::as_const(names)) {
        const QString path = dir.filePath(name);
        // A picture that cannot be read leaves its cell empty.
        const QImage picture = ReadBoundedPictureFile(path, TPictureKind::UserPicture);
        if (!picture.isNull())
            grid->SetCell(index, path, thumbnailOf(picture));
        // Counted for unreadable pictures too, so each cell keeps the place of its name: with the
        // second of three files unreadable, cells 0 and 2 are filled and 1 stays empty.
        ++index;
    }
}

// The import runs before the search for the library file, since it may be what puts one in the
// folder. Without a user folder m_lib.Folder stays empty, and AddDrawingToMyPictures then refuses
// to add anything.
void TTexturePanel::loadUserPictures(const TTexturePanelOptions &options)
{
    m_lib.Folder = options.UserFolder.isEmpty()
                       ? QString()
                       : ResolveFolderNoCase(options.UserFolder, QStringLiteral("texture"));
    if (m_lib.Folder.isEmpty())
        return;

    bool imported = false;
    {
        // Keeps settings opened here alive for the import and closes them at the end of the block;
        // settings passed in through the options stay the caller's.
        std::unique_ptr<QSettings> own;
        QSettings *common = options.CommonSettings;
        if (!common) {
            own = OpenCommonSettings();
            common = own.get();
        }
        const TKVTextureImportResult r
            = ImportLegacyTextures(*common, options.LegacyTextureFolder, m_lib.Folder);
        // True only when the import ran, found a library and did not merge it; otherwise the
        // loaded file is not rewritten below.
        imported = r.Ran && r.LibraryFound && !r.Merged;
    }

    const QString path = FindFileNoCase(m_lib.Folder, LibraryName);
    if (path.isEmpty()) {
        fillUserGrid();
        return;
    }
    try {
        m_lib.LoadFromFile(path);
        if (imported) {
            // The imported library may be in the older single-byte layout.
            try {
                // A failed save has its own handler because the library is already loaded: an
                // EKivoError let out from here would be taken for a failed load, and the pictures
                // would be listed again.
                m_lib.SaveToFile(path);
            } catch (const std::exception &) {
                // Read again at the next start; nothing is lost.
            }
        }
    } catch (const EKivoError &e) {
        m_loadError = e.message();
        // The user's pictures are still in the folder: list them, in the
        // order they were made, so none of them is lost from view; the next
        // picture added writes a sound library listing them all.
        QStringList names;
        ListFiles(m_lib.Folder, QStringLiteral("mykivo*.png"), names);
        std::vector<std::pair<qint64, QString>> found;
        for (const QString &name : std::as_const(names))
            if (const qint64 n = pictureNumber(name); n >= 0)
                found.emplace_back(n, name);
        // Sorted by number, not by text, so mykivo2.png comes before mykivo10.png. Equal numbers,
        // as in mykivo7.png and mykivo07.png, fall back to the name.
        std::sort(found.begin(), found.end());
        for (const auto &[n, name] : found)
            m_lib.AddPicture(name, qint32(n));
    }
    fillUserGrid();
}

// An entry whose file is missing or unreadable stays in the library and leaves its cell empty.
// Closing the gap would break TnDeleteClick, which uses the selected cell's index as the entry's
// index.
void TTexturePanel::fillUserGrid()
{
    UserGrid->Reset(m_lib.Count());
    for (int i = 0; i < m_lib.Count(); ++i) {
        TUserPicInfo *entry = m_lib.Items(i);
        const QString path = m_lib.PathOf(*entry);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        // Thumbnails are kept in their entries, so a refill after a deletion reads only the files
        // of entries that have none yet.
        if (entry->Thumbnail.isNull()) {
            const QImage picture = ReadBoundedPictureFile(path, TPictureKind::UserPicture);
            if (picture.isNull())
                continue;
            entry->Thumbnail = thumbnailOf(picture);
        }
        UserGrid->SetCell(i, path, entry->Thumbnail);
    }
}

void TTexturePanel::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_loadError.isEmpty() || m_errorShown)
        return;
    // Set before the box opens: the box runs an event loop of its own, and another show event
    // during it would otherwise bring up a second one.
    m_errorShown = true;
    QMessageBox::critical(window(), QString(), m_loadError);
}

bool TTexturePanel::MyTexturesActive() const
{
    return Tabs->currentWidget() == UserGrid;
}

TThumbGrid *TTexturePanel::activeGrid() const
{
    return MyTexturesActive() ? UserGrid : grid;
}

QString TTexturePanel::SelectedPath() const
{
    return activeGrid()->SelectedPath();
}

QString TTexturePanel::existingSelection() const
{
    // The disk is asked again at the moment of use, since a file can vanish after its thumbnail
    // was made. The buttons go by the path alone, so a click may end with nothing sent.
    const QString path = SelectedPath();
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void TTexturePanel::SetDrawingHasContent(bool hasContent)
{
    m_hasContent = hasContent;
    updateButtons();
}

// Sending a picture on needs a selection on either tab. Deleting also needs the user's tab, which
// keeps the shipped pictures out of reach, and adding needs that tab and a drawing with content,
// but no selection.
void TTexturePanel::updateButtons()
{
    const bool picture = !SelectedPath().isEmpty();
    const bool mine = MyTexturesActive();
    tnAddToPic->setEnabled(picture);
    tnAddTexBtn->setEnabled(picture);
    TnDelete->setEnabled(mine && picture);
    tnAddFromPic->setEnabled(mine && m_hasContent);
    AddToDrawingItem->setEnabled(picture);
    AddToKivoItem->setEnabled(picture);
    DeleteItem->setEnabled(mine && picture);
}

void TTexturePanel::showPopup(TThumbGrid *from, const QPoint &pos)
{
    if (from != activeGrid())
        return;
    updateButtons();
    // A scroll area reports this position in its viewport's coordinates, so it is mapped through
    // the viewport and not through the grid itself.
    PopupMenu->popup(from->viewport()->mapToGlobal(pos));
}

void TTexturePanel::tnAddToPicClick()
{
    const QString path = existingSelection();
    if (!path.isEmpty())
        emit addToDrawingRequested(path);
}

void TTexturePanel::tnAddTexBtnClick()
{
    const QString path = existingSelection();
    if (!path.isEmpty())
        emit addToKivoRequested(path);
}

void TTexturePanel::tnAddFromPicClick()
{
    emit addFromDrawingRequested();
}

// Writes the picture first, then adds the entry and its cell, and writes the library last. A
// picture that fails to write leaves no entry; a library that fails to write gives false with the
// picture already on disk, listed and selected.
bool TTexturePanel::AddDrawingToMyPictures(const QImage &drawing, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_lib.Folder.isEmpty() || drawing.isNull())
        return fail(tr("There is no picture to add."));
    // The result is not tested: a folder that cannot be made shows up below as a file that cannot
    // be opened.
    QDir().mkpath(m_lib.Folder);

    // The next number, passing over any picture file already there so that
    // nothing the user made is ever written over.
    qint32 n = m_lib.NextNumber();
    // If NextNumber gives 5 while mykivo5.png and mykivo6.png are in the folder, the new picture
    // becomes mykivo7.png.
    while (!FindFileNoCase(m_lib.Folder, QStringLiteral("mykivo%1.png").arg(n)).isEmpty())
        ++n;
    const QString name = QStringLiteral("mykivo%1.png").arg(n);
    const QString path = m_lib.Folder + name;
    {
        QSaveFile file(path);
        QImageWriter writer(&file, "png");
        // QSaveFile puts the file in place only on commit, so a failure in any of the three steps
        // leaves no half-written PNG under the final name.
        if (!file.open(QIODevice::WriteOnly) || !writer.write(drawing) || !file.commit())
            return fail(tr("The picture could not be saved as \"%1\".").arg(path));
    }
    TUserPicInfo *entry = m_lib.AddPicture(name, n);
    entry->Thumbnail = thumbnailOf(drawing.convertToFormat(QImage::Format_ARGB32));
    const int index = m_lib.Count() - 1;
    // The cell has to be filled before SelectIndex below, as an empty cell cannot be selected.
    UserGrid->SetCell(index, path, entry->Thumbnail);
    Tabs->setCurrentWidget(UserGrid);
    UserGrid->SelectIndex(index);
    updateButtons();
    try {
        m_lib.SaveToFile(LibraryFile());
    } catch (const std::exception &e) {
        return fail(QString::fromStdString(e.what()));
    }
    // The library is sound again.
    m_loadError.clear();
    return true;
}

void TTexturePanel::TnDeleteClick()
{
    if (!MyTexturesActive())
        return;
    const int index = UserGrid->SelectedIndex();
    TUserPicInfo *entry = m_lib.Items(index);
    if (!entry)
        return;
    QString question = tr("Delete this thumbnail?\r\nThis cannot be undone.");
    // Done after tr, because the text with "\r\n" is the key by which its translation is found.
    question.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (QMessageBox::question(window(), QString(), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Taken while the entry is still in the library; `entry` must not be used after Remove.
    const QString path = m_lib.PathOf(*entry);
    m_lib.Remove(entry);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
    // Refilled as a whole so that cell i stands for entry i again after the removal.
    fillUserGrid();
    // Walks back over entries without a picture: with four entries and cell 3 empty, cell 2 is
    // selected. When no cell is filled, nothing is selected.
    for (int i = m_lib.Count() - 1; i >= 0; --i)
        if (!UserGrid->PathAt(i).isEmpty()) {
            UserGrid->SelectIndex(i);
            break;
        }
    updateButtons();
    try {
        // Comes after the PNG is gone. Should it fail and the library file still list the picture,
        // the next start just leaves that cell empty.
        m_lib.SaveToFile(LibraryFile());
    } catch (const std::exception &e) {
        QMessageBox::critical(window(), QString(), QString::fromStdString(e.what()));
    }
}
