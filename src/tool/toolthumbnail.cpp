#include "toolthumbnail.h"

#include "kivofiles.h"
#include "kvfile.h"
#include "kvmat.h"
#include "kvstream.h"
#include "matset.h"
#include "programfile.h"
#include "startupfolders.h"
#include "toolcommand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// File managers ask for 128, 256 and at most 1024 pixels.
constexpr int MaxThumbnailSize = 1024;
// A mat picture larger than this is not one of ours; refusing it keeps a
// thumbnailer that runs on every file in a folder from eating the memory.
constexpr int MaxPictureSide = 16384;

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

int usage(QTextStream &err, const QString &why)
{
    err << "kivo-tool thumbnail: " << why << "\n"
        << Text::tr("usage:") << " kivo-tool " << Text::tr(ThumbnailUsage) << "\n";
    err.flush();
    return 2;
}

// The folders the simulator forms at its start, read without creating any:
// a program file's mats may lie in the shared data folder or the user's.
TKVStartupFolders runningFolders()
{
    const TKVBaseFolders base = TKVBaseFolders::FromSystem();
    TKivoIni ini;
    ini.LoadFromFolder(base.ExeFolder);
    return TKVStartupFolders::Resolve(base, ini);
}

} // namespace

QImage MakeMatThumbnail(const TKVMat &mat, const TKVStartupFolders &folders, int size, QString *error)
{
    const QString path = mat.PicturePath(folders);
    if (mat.PictureFile.isEmpty() || !QFileInfo(path).isFile()) {
        if (error)
            *error = Text::tr("the mat picture %1 was not found").arg(mat.PictureFile);
        return QImage();
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > MaxPictureSide || stored.height() > MaxPictureSide) {
        if (error)
            *error = Text::tr("the mat picture %1 could not be read").arg(mat.PictureFile);
        return QImage();
    }
    // Decoders that can (JPEG) then decode straight at the small size.
    const QSize fitted = stored.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(fitted);
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (error)
            *error = Text::tr("the mat picture %1 could not be read").arg(mat.PictureFile);
        return QImage();
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (picture.size() != fitted)
        picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The squares are what makes a mat a mat; below 3 pixels a square the
    // lines would only darken the picture.
    if (mat.Cols > 0 && mat.Rows > 0 && fitted.width() / mat.Cols >= 3 && fitted.height() / mat.Rows >= 3) {
        QPainter painter(&picture);
        QColor line = QColor::fromRgbF(std::clamp(mat.GridColor.X, 0.0f, 1.0f),
                                       std::clamp(mat.GridColor.Y, 0.0f, 1.0f),
                                       std::clamp(mat.GridColor.Z, 0.0f, 1.0f));
        line.setAlphaF(0.6f);
        painter.setPen(QPen(line, std::max(1, size / 128)));
        for (int c = 0; c <= mat.Cols; ++c) {
            const int x = std::min(fitted.width() - 1, int(std::lround(double(c) * fitted.width() / mat.Cols)));
            painter.drawLine(x, 0, x, fitted.height() - 1);
        }
        for (int r = 0; r <= mat.Rows; ++r) {
            const int y = std::min(fitted.height() - 1, int(std::lround(double(r) * fitted.height() / mat.Rows)));
            painter.drawLine(0, y, fitted.width() - 1, y);
        }
    }
    return picture;
}

int runThumbnailCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 3)
        return usage(err, Text::tr("FILE, OUT.png and SIZE are required"));
    bool ok = false;
    const int size = args.at(2).toInt(&ok);
    if (!ok || size < 1 || size > MaxThumbnailSize)
        return usage(err, Text::tr("SIZE must be a number from 1 to %1").arg(MaxThumbnailSize));
    const QString &file = args.at(0);
    const QString &output = args.at(1);

    QImage thumbnail;
    const int code = runOnFile(file, err, [&] {
        TMatSet mats;
        qint32 shownID = -1;
        switch (DetectKivoFile(file)) {
        case TKivoFileKind::MatSet:
            mats = std::move(ReadMatSet(file, Text::tr("Not a valid Kivo mat file")).Mats);
            break;
        case TKivoFileKind::Program: {
            TKVProgram program = ReadProgramFile(file);
            shownID = program.CurrentMatID;
            mats = std::move(program.Mats);
            break;
        }
        default:
            throw EBadFile(Text::tr("not a mat-set or program file"));
        }
        const TKVMat *mat = FindMatByID(mats, shownID);
        if (!mat && !mats.empty())
            mat = mats.front().get();
        if (!mat)
            throw EBadFile(Text::tr("the file holds no mat"));
        QString why;
        thumbnail = MakeMatThumbnail(*mat, runningFolders(), size, &why);
        if (thumbnail.isNull())
            throw EBadFile(why);
    });
    if (code != 0)
        return code;

    // Encoded whole before OUT is touched: a thumbnail service that made OUT
    // and reads the file it holds open (tumbler) needs the bytes in that
    // very file, and a failed encoding must not leave it cut.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!thumbnail.save(&buffer, "PNG")) {
        err << "kivo-tool: " << output << ": " << Text::tr("cannot be written") << "\n";
        err.flush();
        return 1;
    }
    const int written = runOnFile(output, err, [&] { writeFileInPlace(output, png); });
    if (written != 0)
        return written;
    out.flush();
    return 0;
}
