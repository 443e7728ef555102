#include "picturefiledialog.h"

#include "picturestartfolder.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Room for the name, size, type and date columns of the detail view.
constexpr QSize WantedSize(900, 560);

} // namespace

QString ChooseOwnPictureFile(QWidget *parent, const QString &title, const QString &filter,
                             TPictureStartFolder &start)
{
    QFileDialog dialog(parent, title, start.Folder(), filter);
    dialog.setObjectName(QStringLiteral("PictureFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QScreen *screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = dialog.screen();
    const QSize room = screen ? screen->availableGeometry().size() * 0.9 : WantedSize;
    dialog.resize(std::min(WantedSize.width(), room.width()), std::min(WantedSize.height(), room.height()));
    // Qt's own dialog (where the system gives none) keeps the column widths
    // of its last use, which cut the size, type and date: each folder read
    // gives them what they need and the name the rest.
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *files = dialog.findChild<QFileSystemModel *>();
    if (list && files) {
        const auto fit = [list]() {
            QHeaderView *header = list->header();
            for (int i = 1; i < header->count(); ++i)
                list->resizeColumnToContents(i);
        };
        QObject::connect(files, &QFileSystemModel::directoryLoaded, list, fit);
        QObject::connect(files, &QFileSystemModel::layoutChanged, list, fit);
        QTimer::singleShot(0, list, fit);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = dialog.selectedFiles().constFirst();
    start.Picked(file);
    return file;
}

QString ChooseOwnPictureFile(QWidget *parent, const QString &title, const QString &filter)
{
    return ChooseOwnPictureFile(parent, title, filter, TPictureStartFolder::Session());
}
