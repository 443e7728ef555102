// Makes the mat pictures, the pictures of the pages and dialogs, the logo and the
// shell pictures.
//
//   kivo-make-pictures <content folder>

#include "matpictures.h"
#include "paint.h"
#include "robot.h"
#include "softrender.h"

#include <QGuiApplication>
#include <cstdio>

// Returns 0 when each picture was written, 1 when at least one could not be saved and 2 when the
// folder argument is missing.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kivo-make-pictures <content folder>\n");
        return 2;
    }
    // The slash added here lets the relative paths below be joined on directly; a folder given
    // with a trailing slash just ends up with two.
    const QString root = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    int failures = 0;
    // Counts a failed write and carries on, so one bad path does not keep the remaining pictures
    // from being made.
    auto png = [&](const QImage &img, const QString &rel) {
        if (!savePng(img, root + rel))
            ++failures;
    };

    const struct
    {
        const char *file;
        QImage (*make)();
    } mats[] = {{"racetrack", raceTrackMat}, {"island", islandMat},   {"shapes", shapesMat},   {"alphabet", alphabetMat},
                {"busystreet", busyStreetMat}, {"numbers", numbersMat}, {"money", moneyMat},    {"cvc", cvcMat},
                {"colours", coloursMat},     {"space", spaceMat},     {"fruit", fruitMat}};
    for (const auto &m : mats) {
        const QImage img = m.make();
        png(img.convertToFormat(QImage::Format_RGB32), QStringLiteral("mats/%1.png").arg(QLatin1String(m.file)));
        // Index thumbnails, 150 pixels wide.
        png(img.scaledToWidth(150, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32),
            QStringLiteral("HTML/images/mat_%1.png").arg(QLatin1String(m.file)));
    }

    // The position in this list is the code handed to commandPicture, so the order has to match
    // it: right is 2 and left is 3.
    const char *commands[5] = {"forward", "back", "right", "left", "pause"};
    for (int i = 0; i < 5; ++i) {
        png(commandPicture(i, 32), QStringLiteral("HTML/images/%1.png").arg(QLatin1String(commands[i])));
        png(commandPicture(i, 64), QStringLiteral("HTML/images/%1_big.png").arg(QLatin1String(commands[i])));
    }
    png(wellDonePicture(), QStringLiteral("HTML/images/welldone.png"));
    png(tryAgainPicture(), QStringLiteral("HTML/images/tryagain.png"));

    TRenderView side;
    side.Yaw = 40;
    side.Pitch = 22;
    side.Margin = 0.04f;
    // Rendered once at 256 by 256 and reused for the splash, the 64 pixel picture, the warning and
    // the logo.
    const QImage robot = RenderModel(robotModel(), QSize(256, 256), side);
    png(splashPicture(robot), QStringLiteral("HTML/images/splash.png"));
    png(robot.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation), QStringLiteral("HTML/images/screen64.png"));
    {
        // Command-limit warning: the robot holding up "40".
        QImage warn(96, 96, QImage::Format_ARGB32);
        warn.fill(Qt::transparent);
        QPainter p(&warn);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(QRectF(0, 14, 82, 82), robot);
        p.setPen(QPen(QColor(200, 40, 40), 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(50, 2, 44, 36));
        // An image can have only one active painter, so p has to end before q begins.
        p.end();
        QPainter q(&warn);
        q.setRenderHint(QPainter::Antialiasing);
        QFont f = toolFont(20, true);
        drawOutlinedText(q, QRectF(50, 2, 44, 36), QStringLiteral("40"), f, QColor(200, 40, 40), Qt::white, 0);
        q.end();
        png(warn, QStringLiteral("HTML/images/Kivo1.png"));
    }
    if (!saveJpg(logoPicture(robot), root + QStringLiteral("media/kivo_logo.jpg")))
        ++failures;

    const char *shells[7] = {"rainbow", "ladybird", "flower", "stars", "tiger", "checks", "kivo"};
    // Position 5 is swapped for 7, which has no case in shellPicture and so draws the checks;
    // position 6 goes through unchanged and draws the yellow and black bands.
    for (int i = 0; i < 7; ++i)
        png(shellPicture(i == 5 ? 7 : i), QStringLiteral("kvtexture/%1.png").arg(QLatin1String(shells[i])));

    std::printf("pictures done, %d failures\n", failures);
    return failures ? 1 : 0;
}
