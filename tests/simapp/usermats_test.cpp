/*
 * Follows a user's own mat from the wizard's answers to its record, its picture on disk, the board
 * and a program file. NewUserMat fills in the record alone, while MakeUserMat, reached through
 * AddUserMat, also saves the picture and can fail. The ID depends on the mats already in the set,
 * so a mat has to join the set before the next one is made. The fixture gives each test a
 * temporary folder of its own, and the last test runs the whole chain in order, its later steps
 * reading what the earlier ones left.
 */
#include "board.h"
#include "camera.h"
#include "newmatfrm.h"
#include "newmatinput.h"
#include "programfile.h"
#include "usermats.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UserMatsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folder is only named here, not created; saving the first picture has to make it and
        // the mats folder inside it.
        folders.UserFolder = dir.filePath(QStringLiteral("Kivo/"));
    }

    static std::unique_ptr<TKVMat> matWithID(qint32 id)
    {
        auto m = std::make_unique<TKVMat>();
        m->ID = id;
        return m;
    }

    QTemporaryDir dir;
    TKVStartupFolders folders;
};

// A made mat joins the set, as the session takes it; nothing joins on a failure.
TKVMat *AddUserMat(const TKVStartupFolders &folders, TMatSet &mats, const QString &name, int xSquares,
                   int ySquares, const QImage &picture, int screenHeight, QString *error = nullptr)
{
    std::unique_ptr<TKVMat> mat
        = MakeUserMat(folders, mats, name, xSquares, ySquares, picture, screenHeight, error);
    if (!mat)
        return nullptr;
    // The set takes ownership. The pointer returned is to the mat itself, not to its place in the
    // set, so it stays good when more mats are added.
    mats.push_back(std::move(mat));
    return mats.back().get();
}

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage of a given size holds undefined pixels until it is filled.
    image.fill(qRgb(30, 120, 200));
    return image;
}

} // namespace

TEST_F(UserMatsTest, RecordTakesTheWizardsResults)
{
    TMatSet mats;
    mats.push_back(matWithID(0));
    mats.push_back(matWithID(2000));
    mats.push_back(matWithID(2002));
    auto mat = NewUserMat(mats, QStringLiteral("Our Room"), 6, 4, 864);
    // User mats are numbered from 2000 and take the first free ID: 2000 and 2002 are in use, so
    // the gap at 2001 is filled.
    EXPECT_EQ(mat->ID, 2001);
    EXPECT_EQ(mat->Location, LocationUser);
    EXPECT_EQ(mat->Name, QStringLiteral("Our Room"));
    EXPECT_EQ(mat->Cols, 6);
    EXPECT_EQ(mat->Rows, 4);
    EXPECT_TRUE(mat->ShowGrid);
    EXPECT_EQ(mat->GridColor, TVector4f(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(mat->HomeHeading, 90);
    EXPECT_TRUE(mat->ViewRect.isEmpty());
    // Both sides even: beside the centre on both axes.
    EXPECT_EQ(mat->HomePos, TVector4f(-3.5f, 0.0f, 3.5f, 1.0f));
    // At a screen height of 864 the distances are the plain factors times the 6 squares across, so
    // the height here is 15 * 6 = 90.
    EXPECT_EQ(mat->PerspCamera, TVector4f(0.0f, 15.0f * 6, 16.7f * 6, 1.0f));
    EXPECT_EQ(mat->TopCamera, TVector4f(0.0f, 17.5f * 6, 0.6f * 6, 1.0f));

    const TKVMat defaults;
    // A side with an even number of squares has no middle one, so home moves 3.5 off the centre on
    // that axis alone: along X for 6 by 5, along Z for 5 by 2.
    const struct
    {
        int x, y;
        TVector4f home;
    } homes[] = {
        {5, 5, defaults.HomePos}, // both odd: the centre square
        {6, 5, TVector4f(-3.5f, 0.0f, 0.0f, 1.0f)},
        {5, 2, TVector4f(0.0f, 0.0f, 3.5f, 1.0f)},
    };
    for (const auto &h : homes)
        EXPECT_EQ(NewUserMat(mats, QString(), h.x, h.y, 864)->HomePos, h.home) << h.x << "x" << h.y;

    // A screen twice as high halves the camera distances.
    EXPECT_FLOAT_EQ(NewUserMat(mats, QString(), 10, 2, 1728)->TopCamera.Y, 17.5f * 10 * 0.5f);
}

TEST_F(UserMatsTest, PicturesAreNumberedInTheUsersMatsFolder)
{
    TMatSet mats;
    TKVMat *first = AddUserMat(folders, mats, QStringLiteral("One"), 2, 2, picture(256, 256), 864);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PictureFile, QStringLiteral("mat001.png"));
    EXPECT_EQ(QDir::cleanPath(first->PicturePath(folders)),
              QDir::cleanPath(dir.filePath(QStringLiteral("Kivo/mats/mat001.png"))));
    EXPECT_EQ(QImage(first->PicturePath(folders)).size(), QSize(256, 256));
    EXPECT_EQ(first->Thumbnail.height(), 96);
    // A picture left behind by a deleted mat keeps its number.
    QFile::rename(first->PicturePath(folders), dir.filePath(QStringLiteral("Kivo/mats/MAT002.PNG")));
    TKVMat *second = AddUserMat(folders, mats, QStringLiteral("Two"), 2, 2, picture(256, 256), 864);
    ASSERT_NE(second, nullptr);
    // The number comes from the files in the folder, not from the mats in the set: the rename
    // freed mat001.png, although the first mat's record still names it.
    EXPECT_EQ(second->PictureFile, QStringLiteral("mat001.png"));
    TKVMat *third = AddUserMat(folders, mats, QStringLiteral("Three"), 2, 2, picture(256, 256), 864);
    // Number 1 is now the second mat's file and 2 is held by MAT002.PNG, whose capitals make no
    // difference, so the third gets 3.
    EXPECT_EQ(third->PictureFile, QStringLiteral("mat003.png"));
    EXPECT_EQ(mats.size(), 3u);
    // IDs are counted apart from pictures: 2000 and 2001 are in the set, so this is 2002.
    EXPECT_EQ(third->ID, 2002);
}

TEST_F(UserMatsTest, PictureThatCannotBeSavedMakesNoMat)
{
    // A file where the mats folder should be: nothing can be written there.
    QDir().mkpath(dir.filePath(QStringLiteral("Kivo")));
    QFile blocker(dir.filePath(QStringLiteral("Kivo/mats")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TMatSet mats;
    QString error;
    // The failure shows in three ways: a null mat, a filled error text and a set left as it was.
    EXPECT_EQ(AddUserMat(folders, mats, QStringLiteral("One"), 2, 2, picture(256, 256), 864, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(mats.empty());
    EXPECT_EQ(AddUserMat(folders, mats, QStringLiteral("One"), 2, 2, QImage(), 864, &error), nullptr);
}

TEST_F(UserMatsTest, FromAPictureFileToAMatOnTheBoardAndInAProgramFile)
{
    const QString photo = dir.filePath(QStringLiteral("classroom.jpg"));
    ASSERT_TRUE(picture(1200, 900).save(photo));

    TMatSet mats;
    mats.push_back(matWithID(0));
    // The wizard on screen, its picture button answered with the photo.
    TNewMatOptions options;
    // The wizard calls this when its picture button is clicked, so no file dialog opens to hold up
    // the test.
    options.ChoosePicture = [photo]() { return photo; };
    TNewMatFrm wizard(nullptr, options);
    wizard.setWindowTitle(QStringLiteral("Add a new mat"));
    ASSERT_TRUE(ui::showAndWait(&wizard));
    makeWizardMat(&wizard, QStringLiteral("Classroom"), 4, 3);
    ASSERT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.MatName, QStringLiteral("Classroom"));
    EXPECT_EQ(wizard.XSquares, 4);
    EXPECT_EQ(wizard.YSquares, 3);
    const QImage matPicture = wizard.MakeMatPicture();
    // The photo has the same 4 to 3 shape as the mat, and each square gets 128 pixels: 4 * 128 =
    // 512 and 3 * 128 = 384.
    ASSERT_EQ(matPicture.size(), QSize(512, 384));

    TKVMat *mat = AddUserMat(folders, mats, wizard.MatName, wizard.XSquares, wizard.YSquares, matPicture, 864);
    ASSERT_NE(mat, nullptr);

    // Shown on the board: one tile per square cut from the saved picture.
    TSceneNode sceneBase;
    TMaterialLibrary genLib;
    TCameraNode camera;
    // Declared last, the board is destroyed before the scene node and the library it was given.
    TKVBoard board(sceneBase, genLib);
    board.MakeSquareTextures(QImage(mat->PicturePath(folders)), *mat);
    board.BuildBoard(*mat, false, &camera, TViewRect{0, 0, 800, 600});
    // One material besides those of the squares: 1 + 12 = 13.
    EXPECT_EQ(board.matLib().count(), 1 + 4 * 3);
    EXPECT_EQ(board.cols(), 4);
    EXPECT_EQ(board.rows(), 3);

    // Kept in the program file and found again after reopening it.
    const QString file = dir.filePath(QStringLiteral("work.kv1"));
    SaveProgramFile(file, mats, mat->ID, nullptr);
    const TKVProgram program = ReadProgramFile(file);
    // The set held only ID 0 when this mat was made, so it got the first user ID, 2000.
    const TKVMat *back = FindMatByID(program.Mats, 2000);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(program.CurrentMatID, 2000);
    EXPECT_EQ(back->Name, QStringLiteral("Classroom"));
    EXPECT_EQ(back->Location, LocationUser);
    EXPECT_EQ(back->Cols, 4);
    EXPECT_EQ(back->Rows, 3);
    // Four columns are even and three rows odd, so home is off the centre along X only.
    EXPECT_EQ(back->HomePos, TVector4f(-3.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(QImage(back->PicturePath(folders)).size(), QSize(512, 384));
}
