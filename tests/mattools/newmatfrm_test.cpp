#include "kvskins.h"
#include "newmatfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

// Saves a look at a widget when KIVO_GRAB_DIR names a folder.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The wizard as a user meets it: shown on screen, with the picture chooser
// answered by the test (it stands where the file dialog would open).
class NewMatFrmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A square picture with a red top half and a blue bottom half.
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(qRgb(0, 0, 255));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        picture = dir.filePath(QStringLiteral("Floor Photo.png"));
        ASSERT_TRUE(image.save(picture));
        chosen = picture;
    }

    TNewMatOptions options()
    {
        TNewMatOptions o;
        o.ShowMessage = [this](const QString &text) { messages << text; };
        o.ChoosePicture = [this] {
            ++chooserOpened;
            return chosen;
        };
        return o;
    }

    // Shows the wizard so that its pages have their real sizes.
    void show(TNewMatFrm &frm) { ASSERT_TRUE(ui::showAndWait(&frm)); }

    // Clicks into the name field and types the name.
    void enterName(TNewMatFrm &frm, const QString &name)
    {
        ui::click(frm.NameEdit);
        ui::type(&frm, name);
    }

    // Types a number into a spin box, replacing what it held.
    void enterSquares(QSpinBox *box, int value)
    {
        ui::click(box);
        ui::key(box, Qt::Key_A, Qt::ControlModifier);
        ui::type(box, QString::number(value));
    }

    // Name, Next, the picture, Next: the grid page.
    void goToGridPage(TNewMatFrm &frm)
    {
        enterName(frm, QStringLiteral("Floor"));
        ui::click(frm.FwdBtn);
        ui::click(frm.PicBtn);
        ui::click(frm.FwdBtn);
        ASSERT_EQ(frm.PageIndex(), 2);
    }

    QTemporaryDir dir;
    QString picture;
    QString chosen; // what the picture chooser answers
    int chooserOpened = 0;
    QStringList messages;
};

} // namespace

TEST_F(NewMatFrmTest, PagesAndButtonsFollowTheNameAndThePicture)
{
    TNewMatFrm frm(nullptr, options());
    show(frm);
    EXPECT_EQ(frm.size(), QSize(516, 501));
    EXPECT_EQ(frm.PageIndex(), 0);
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
    EXPECT_FALSE(frm.BackBtn->isEnabled());
    EXPECT_FALSE(frm.OKBtn->isEnabled());
    ASSERT_NE(frm.SoundBtn, nullptr);
    EXPECT_EQ(frm.focusWidget(), frm.NameEdit) << "the name is typed at once";

    // Enter with an empty name stays on the name page.
    ui::key(&frm, Qt::Key_Return);
    EXPECT_EQ(frm.PageIndex(), 0);

    // Only letters, digits, space and hyphen reach the name.
    enterName(frm, QStringLiteral("Our Room_2!-b."));
    EXPECT_EQ(frm.NameEdit->text(), QStringLiteral("Our Room2-b"));
    EXPECT_EQ(frm.MatName, QStringLiteral("Our Room2-b"));
    EXPECT_TRUE(frm.FwdBtn->isEnabled());
    grab(&frm, "newmat-page0");

    ui::key(&frm, Qt::Key_Return); // Enter acts as Next
    EXPECT_EQ(frm.PageIndex(), 1);
    EXPECT_TRUE(frm.isVisible()); // and never ends the dialog
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
    EXPECT_TRUE(frm.BackBtn->isEnabled());
    EXPECT_FALSE(frm.OKBtn->isEnabled());

    // Next is refused until a picture is chosen.
    ui::click(frm.FwdBtn);
    EXPECT_EQ(frm.PageIndex(), 1);
    // A chooser closed without a file changes nothing.
    chosen.clear();
    ui::click(frm.PicBtn);
    EXPECT_EQ(chooserOpened, 1);
    EXPECT_TRUE(frm.PictureFileName.isEmpty());
    EXPECT_FALSE(frm.FwdBtn->isEnabled());

    chosen = picture;
    ui::click(frm.PicBtn);
    EXPECT_EQ(chooserOpened, 2);
    EXPECT_EQ(frm.PictureFileName, picture); // the full path in the simulator
    EXPECT_EQ(frm.Pic->pixmap().size(), QSize(250, 250));
    EXPECT_TRUE(frm.FwdBtn->isEnabled());
    grab(&frm, "newmat-page1");

    ui::click(frm.FwdBtn);
    EXPECT_EQ(frm.PageIndex(), 2);
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
    EXPECT_TRUE(frm.BackBtn->isEnabled());
    EXPECT_TRUE(frm.OKBtn->isEnabled());
    grab(&frm, "newmat-page2");

    ui::click(frm.FwdBtn); // never past the last page
    EXPECT_EQ(frm.PageIndex(), 2);
    ui::click(frm.BackBtn);
    ui::click(frm.BackBtn);
    EXPECT_EQ(frm.PageIndex(), 0);
    ui::click(frm.BackBtn);
    EXPECT_EQ(frm.PageIndex(), 0);

    ui::click(frm.CancelBtn);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), QDialog::Rejected);
}

TEST_F(NewMatFrmTest, EveryPageIsInTheWizardsFontUnderTheApplicationsLook)
{
    // The simulator's look puts a style sheet on the whole application; the
    // other tests get back the plain one.
    const QPalette palette = qApp->palette();
    const QString style = qApp->style()->name();
    const auto plain = qScopeGuard([&]() {
        qApp->setStyleSheet(QString());
        qApp->setStyle(QStyleFactory::create(style));
        qApp->setPalette(palette);
    });
    TKVSkins::Apply(qApp, 0);
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    TNewMatFrm frm(nullptr, options());
    show(frm);
    QStringList wrong;
    const auto check = [&]() {
        for (QWidget *w : frm.findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
                                     || qobject_cast<QLineEdit *>(w) || qobject_cast<QSpinBox *>(w)))
                continue;
            if (w->font().family() != QStringLiteral("Comic Sans MS") || w->font().pixelSize() != 16)
                wrong << QStringLiteral("%1 \"%2\": %3 %4px")
                             .arg(QString::fromLatin1(w->metaObject()->className()),
                                  qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : QString(),
                                  w->font().family())
                             .arg(w->font().pixelSize());
        }
    };
    check(); // the name page
    enterName(frm, QStringLiteral("Floor"));
    ui::click(frm.FwdBtn);
    check(); // the picture page
    ui::click(frm.PicBtn);
    ui::click(frm.FwdBtn);
    check(); // the grid page
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NewMatFrmTest, GridFitsTheViewAndDragsOnlyWhereThePictureReaches)
{
    TNewMatFrm frm(nullptr, options());
    show(frm);
    goToGridPage(frm);

    enterSquares(frm.XSizeSE, 5);
    enterSquares(frm.YSizeSE, 3);
    EXPECT_EQ(frm.XSquares, 5);
    EXPECT_EQ(frm.YSquares, 3);
    const TNewMatFit &fit = frm.Fit();
    const int h = frm.ImgView->height();
    EXPECT_NEAR(fit.GridWidth, h - 20, 1); // the longer side is 20 pixels shorter than the view
    EXPECT_FALSE(fit.movesHorizontally());
    EXPECT_TRUE(fit.movesVertically());
    const int centred = fit.OffsetY;
    EXPECT_GT(centred, 0);

    // Dragging with the mouse on the view moves the grid up only.
    QWidget *canvas = frm.ImgView->widget();
    ui::press(canvas, QPoint(100, 100));
    ui::moveTo(canvas, QPoint(130, 90));
    ui::release(canvas, QPoint(130, 90));
    EXPECT_EQ(frm.Fit().OffsetX, 0);
    EXPECT_EQ(frm.Fit().OffsetY, centred - 10);
    grab(&frm, "newmat-dragged");

    // Without the button held nothing moves.
    ui::moveTo(canvas, QPoint(130, 50));
    EXPECT_EQ(frm.Fit().OffsetY, centred - 10);

    // Changing the squares re-centres the grid.
    ui::click(frm.XSizeSE);
    ui::key(frm.XSizeSE, Qt::Key_Up);
    EXPECT_EQ(frm.XSquares, 6);
    EXPECT_EQ(frm.Fit().OffsetY, FitNewMatGrid(h, 6, 3, QSize(400, 400)).OffsetY);
    ui::key(frm.XSizeSE, Qt::Key_Down);
    EXPECT_EQ(frm.Fit().OffsetY, centred);
}

TEST_F(NewMatFrmTest, MakeMatPictureTakesTheChosenPart)
{
    TNewMatFrm frm(nullptr, options());
    show(frm);
    goToGridPage(frm);
    enterSquares(frm.XSizeSE, 10);
    enterSquares(frm.YSizeSE, 2);
    EXPECT_TRUE(frm.OverlayVisible());
    // Drag the grid to the very top: the red half.
    const int offset = frm.Fit().OffsetY;
    ASSERT_GT(offset, 0);
    QWidget *canvas = frm.ImgView->widget();
    const QPoint start(100, offset + 100);
    ui::press(canvas, start);
    ui::moveTo(canvas, start - QPoint(0, offset));
    ui::release(canvas, start - QPoint(0, offset));
    EXPECT_EQ(frm.Fit().OffsetY, 0);

    ui::click(frm.OKBtn);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_EQ(frm.XSquares, 10);
    EXPECT_EQ(frm.YSquares, 2);
    // The caller then takes the picture once.
    const QImage mat = frm.MakeMatPicture();
    EXPECT_FALSE(frm.OverlayVisible());
    ASSERT_EQ(mat.size(), QSize(1280, 256));
    EXPECT_EQ(mat.pixel(640, 128), qRgb(255, 0, 0));
}

TEST_F(NewMatFrmTest, UnreadablePictureIsReportedAndChangesNothing)
{
    TNewMatFrm frm(nullptr, options());
    show(frm);
    const QString bad = dir.filePath(QStringLiteral("bad.png"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    enterName(frm, QStringLiteral("Mat"));
    ui::click(frm.FwdBtn);
    chosen = bad;
    ui::click(frm.PicBtn);
    EXPECT_EQ(chooserOpened, 1);
    ASSERT_EQ(messages.size(), 1);
    // The file is named, the reader's reason follows on the next line.
    const QStringList lines = messages[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << messages[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("The file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(bad)));
    EXPECT_TRUE(frm.PictureFileName.isEmpty());
    EXPECT_TRUE(frm.Picture().isNull());
    EXPECT_FALSE(frm.FwdBtn->isEnabled());
}

TEST_F(NewMatFrmTest, SoundButtonSpeaksThePageShown)
{
    QStringList played;
    TNewMatOptions o = options();
    o.PlaySound = [&](const QString &file) { played << file; };
    TNewMatFrm frm(nullptr, o);
    show(frm);
    ui::click(frm.SoundBtn);
    enterName(frm, QStringLiteral("Mat"));
    ui::click(frm.FwdBtn);
    ui::click(frm.SoundBtn);
    ui::click(frm.PicBtn); // the chooser gives our picture
    EXPECT_EQ(frm.PictureFileName, picture);
    ui::click(frm.FwdBtn);
    ui::click(frm.SoundBtn);
    EXPECT_EQ(played,
              (QStringList{QStringLiteral("add-mat-1.mp3"),
                           QStringLiteral("add-mat-2.mp3"),
                           QStringLiteral("add-mat-3.mp3")}));
}

TEST_F(NewMatFrmTest, EditorCopyRefusesATakenNameAndKeepsTheBareFileName)
{
    TNewMatOptions o = options();
    o.EditorCopy = true;
    o.ExistingNames = {QStringLiteral("Alphabet"), QStringLiteral("Busy Street")};
    TNewMatFrm frm(nullptr, o);
    show(frm);
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Create a new mat"));
    EXPECT_EQ(frm.SoundBtn, nullptr);
    EXPECT_EQ(frm.ImgView->widget()->toolTip(), QStringLiteral("Click and drag to move the grid"));

    enterName(frm, QStringLiteral("busy STREET"));
    ui::key(&frm, Qt::Key_Return);
    EXPECT_EQ(frm.PageIndex(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              QStringLiteral("There is already a mat called busy STREET\nPlease choose another name"));
    // Next refuses it the same way.
    ui::click(frm.FwdBtn);
    EXPECT_EQ(frm.PageIndex(), 0);
    EXPECT_EQ(messages.size(), 2);

    // Back into the field (the click on Next took the focus) to add to it.
    ui::click(frm.NameEdit);
    ui::key(&frm, Qt::Key_End);
    ui::type(&frm, QStringLiteral(" 2"));
    EXPECT_EQ(frm.NameEdit->text(), QStringLiteral("busy STREET 2"));
    ui::click(frm.FwdBtn);
    EXPECT_EQ(frm.PageIndex(), 1);
    EXPECT_EQ(messages.size(), 2);
    ui::click(frm.PicBtn);
    EXPECT_EQ(frm.PictureFileName, QStringLiteral("Floor Photo.png"));
}
