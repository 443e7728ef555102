#pragma once
// PDFs our programs write, looked at through poppler's tools (poppler-utils,
// installed by scripts/setup-deps.sh) as a person would look at the paper.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pdf {

// What a poppler tool wrote to its standard output; empty when it failed.
inline QString runPoppler(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pageCount(const QString &file)
{
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The text of page `page` (from 1; 0 for every page), laid out as on the
// paper when `layout` is set.
inline QString text(const QString &file, bool layout = false, int page = 0)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return runPoppler(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
}

// Page `page` (from 1) as a picture of `dpi` dots an inch, written beside
// the PDF; null when it cannot be rasterised. With KIVO_GRAB_DIR set the PDF
// is kept there too, to be looked at by hand.
inline QImage page(const QString &file, int dpi, int page = 1)
{
    if (!qEnvironmentVariableIsEmpty("KIVO_GRAB_DIR"))
        QFile::copy(file, qEnvironmentVariable("KIVO_GRAB_DIR") + QLatin1Char('/') + QFileInfo(file).fileName());
    const QString prefix = file + QStringLiteral("-page%1").arg(page);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), file, prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Every page, as page() gives them.
inline QList<QImage> pages(const QString &file, int dpi)
{
    QList<QImage> all;
    for (int i = 1, n = pageCount(file); i <= n; ++i)
        all << page(file, dpi, i);
    return all;
}

} // namespace pdf
