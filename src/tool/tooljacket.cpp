/*
 * Turns a saved picture into a one-page A4 PDF of a paper jacket. runJacketCommand collects the
 * options into a TJacketDesign, readPicture adds the drawing, and WriteJacketPdf has
 * DrawJacketPage paint the result. Reading and writing run as separate steps under runOnFile, and
 * the output is not touched until the picture has been read.
 */
#include "tooljacket.h"

#include "jacket.h"
#include "kvstream.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The designer's drawings are 256 pixels square; a picture much larger than
// any screen is not a jacket pattern, and refusing it keeps a class's batch
// from eating the memory.
constexpr int MaxPictureSide = 8192;
// A4 is 210 mm wide and the jacket 200 mm: 5 mm a side leaves the whole
// jacket inside what a printer can reach.
constexpr double PageMarginMM = 5.0;
// In dots per inch; one millimetre is 600 / 25.4, about 23.6 dots.
constexpr int PdfResolution = 600;

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

int usage(QTextStream &err, const QString &why)
{
    err << "kivo-tool jacket: " << why << "\n" << Text::tr("usage:") << " kivo-tool " << Text::tr(JacketUsage) << "\n";
    err.flush();
    return 2;
}

QImage readPicture(const QString &file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // The size is asked for before any pixels are decoded, so an oversized picture is refused
    // without loading it. A side of 8192 passes and 8193 does not. Turning the picture by its
    // orientation tag swaps the sides at most, and both have the same limit.
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > MaxPictureSide || stored.height() > MaxPictureSide)
        throw EBadFile(Text::tr("not a picture that can be read"));
    QImage picture = reader.read();
    if (picture.isNull())
        throw EBadFile(Text::tr("not a picture that can be read"));
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void WriteJacketPdf(const TJacketDesign &design, const QString &pdfFile)
{
    // The data goes to a temporary file that replaces the target only on commit. When an exception
    // leaves this function earlier, an existing PDF of that name stays as it was.
    QSaveFile saved(pdfFile);
    if (!saved.open(QIODevice::WriteOnly))
        throw EWriteError(pdfFile, saved.errorString());
    {
        // The writer and its painter live in this inner block so that both are finished with the
        // file before it is committed.
        QPdfWriter pdf(&saved);
        pdf.setCreator(QStringLiteral("Kivo"));
        pdf.setTitle(Text::tr("Kivo jacket"));
        pdf.setResolution(PdfResolution);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(PageMarginMM, PageMarginMM, PageMarginMM, PageMarginMM),
                                      QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw EWriteError(pdfFile, Text::tr("the PDF page could not be started"));
        // A4 less 5 mm on each side leaves 200 by 287 mm, so the jacket's 200 mm just fit the
        // width.
        const QRectF printable = pdf.pageLayout().paintRect(QPageLayout::Millimeter);
        DrawJacketPage(painter, pdf.resolution() / 25.4, printable.size(), design);
        painter.end();
    }
    if (!saved.commit())
        throw EWriteError(pdfFile, saved.errorString());
}

int runJacketCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString picture;
    QString output;
    TJacketDesign design;
    // Sets the offset used when --offset is not given; the repeat count keeps the default of
    // TJacketDesign.
    design.YOffset = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--repeat") || a == QLatin1String("--offset")) {
            if (!hasValue)
                return usage(err, Text::tr("%1 needs a number").arg(a));
            bool ok = false;
            // The next argument is taken as the value whatever it looks like, so a negative number
            // is not mistaken for an option. Text that is not a whole number, such as "2.5",
            // clears ok and is refused with the same message as a value out of range.
            const int value = args.at(++i).toInt(&ok);
            if (a == QLatin1String("--repeat")) {
                if (!ok || value < JacketRepeatMin || value > JacketRepeatMax)
                    return usage(err, Text::tr("--repeat must be a number from %1 to %2").arg(JacketRepeatMin).arg(JacketRepeatMax));
                design.Repeat = value;
            } else {
                if (!ok || value < JacketOffsetMin || value > JacketOffsetMax)
                    return usage(err, Text::tr("--offset must be a number from %1 to %2").arg(JacketOffsetMin).arg(JacketOffsetMax));
                design.YOffset = value;
            }
        } else if (a == QLatin1String("-o")) {
            // A second -o is refused rather than replacing the first.
            if (!hasValue || !output.isEmpty())
                return usage(err, Text::tr("-o needs one output file"));
            output = args.at(++i);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usage(err, Text::tr("unknown option %1").arg(a));
        } else if (picture.isEmpty()) {
            picture = a;
        } else {
            return usage(err, Text::tr("only one PICTURE is taken"));
        }
    }
    if (picture.isEmpty() || output.isEmpty())
        return usage(err, Text::tr("PICTURE and -o OUT.pdf are required"));

    const int read = runOnFile(picture, err, [&] { design.Drawing = readPicture(picture); });
    if (read != 0)
        return read;
    // A separate call, so that a failure here names the PDF and not the picture.
    const int written = runOnFile(output, err, [&] { WriteJacketPdf(design, output); });
    out.flush();
    return written;
}
