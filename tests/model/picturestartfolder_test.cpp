// Where the dialogs for the user's own pictures open.
#include "picturestartfolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PictureStartFolder, LastPickThenPicturesThenMyKivo)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    const QString myKivo = home.filePath(QStringLiteral("Documents/MyKivo"));
    const QString camera = home.filePath(QStringLiteral("camera"));
    ASSERT_TRUE(QDir().mkpath(camera));

    // No Pictures folder on this computer: the program's own folder in Documents.
    TPictureStartFolder start(pictures, myKivo);
    EXPECT_EQ(start.Folder(), myKivo);
    TPictureStartFolder none(QString(), myKivo);
    EXPECT_EQ(none.Folder(), myKivo);

    ASSERT_TRUE(QDir().mkpath(pictures));
    EXPECT_EQ(start.Folder(), pictures);

    start.Picked(camera + QStringLiteral("/dog.png"));
    EXPECT_EQ(start.Folder(), camera);
    // A cancelled dialog picks nothing and changes nothing.
    start.Picked(QString());
    EXPECT_EQ(start.Folder(), camera);

    // The folder of the last pick has gone since: Pictures again.
    ASSERT_TRUE(QDir(camera).removeRecursively());
    EXPECT_EQ(start.Folder(), pictures);
}
