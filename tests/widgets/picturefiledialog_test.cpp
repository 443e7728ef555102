// The open dialog for the user's own pictures, answered as a user does.
#include "picturefiledialog.h"

#include "picturestartfolder.h"

#include "common/uievents.h"
#include "common/whenshown.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

TEST(PictureFileDialog, OpensInPicturesShowsItsColumnsAndRemembersThePick)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    const QString camera = home.filePath(QStringLiteral("camera"));
    for (const QString &folder : {pictures, camera})
        ASSERT_TRUE(QDir().mkpath(folder));
    QImage dog(40, 30, QImage::Format_ARGB32);
    dog.fill(Qt::red);
    ASSERT_TRUE(dog.save(camera + QStringLiteral("/dog.png")));
    TPictureStartFolder start(pictures, home.filePath(QStringLiteral("Documents/MyKivo")));
    // Qt's dialog keeps its column widths in the user's settings: a fresh
    // store of the test's own gives its first-use widths.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));

    const auto answer = [](const QString &expectedFolder, const QString &type) {
        ui::whenShown<QFileDialog>([expectedFolder, type](QFileDialog *dialog) {
            EXPECT_EQ(QDir(dialog->directory()), QDir(expectedFolder));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose a picture"));
            // Qt's own dialog: once the folder is read, the detail view's
            // columns are as wide as their texts and fit in the list together.
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (list && list->isVisible()
                && QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }, 2000)) {
                QApplication::processEvents();
                const QHeaderView *header = list->header();
                const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
                int columns = 0;
                for (int i = 0; i < header->count(); ++i) {
                    if (header->isSectionHidden(i))
                        continue;
                    columns += header->sectionSize(i);
                    const QString text = first.siblingAtColumn(i).data().toString();
                    // The text with the margins an item is drawn with.
                    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
                    EXPECT_GE(header->sectionSize(i), list->fontMetrics().horizontalAdvance(text) + margin)
                        << "column " << i << " cuts " << text.toStdString();
                }
                EXPECT_LE(columns, list->viewport()->width());
            }
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            if (type.isEmpty()) {
                dialog->reject();
                return;
            }
            ui::click(name);
            ui::type(name, type);
            ui::key(name, Qt::Key_Return);
        });
    };

    answer(pictures, QString());
    EXPECT_TRUE(ChooseOwnPictureFile(nullptr, QStringLiteral("Choose a picture"), QStringLiteral("*.png"), start)
                    .isEmpty());
    EXPECT_EQ(start.Folder(), pictures) << "a cancelled dialog keeps the start folder";

    answer(pictures, camera + QStringLiteral("/dog.png"));
    const QString picked
        = ChooseOwnPictureFile(nullptr, QStringLiteral("Choose a picture"), QStringLiteral("*.png"), start);
    EXPECT_EQ(QFileInfo(picked), QFileInfo(camera + QStringLiteral("/dog.png")));

    // The next dialog opens where the last picture was.
    answer(camera, QString());
    ChooseOwnPictureFile(nullptr, QStringLiteral("Choose a picture"), QStringLiteral("*.png"), start);
}
