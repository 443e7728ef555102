#pragma once

#include <QStringList>
#include <QTextStream>

// kivo-tool jacket PICTURE [--repeat N] [--offset MM] -o OUT.pdf
// The shell designer's paper jacket made from a saved picture, on an A4 PDF
// page, so that a teacher can print a whole class's jackets from their saved
// pictures at once. Printed at 100 % the jacket is 200 mm wide.
inline constexpr const char *JacketUsage
    = QT_TRANSLATE_NOOP("KivoTool", "jacket PICTURE [--repeat N] [--offset MM] -o OUT.pdf");
int runJacketCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// Writes one jacket page to `pdfFile`; throws EBadFile / EWriteError.
struct TJacketDesign;
void WriteJacketPdf(const TJacketDesign &design, const QString &pdfFile);
