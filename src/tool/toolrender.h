#pragma once

#include <QStringList>
#include <QTextStream>

// kivo-tool render FILE --mat ID [--activity N] [--view 3d|top|eye]
//     [--size WxH] [--content DIR] -o OUT.png
// Draws one mat of a mat-set or program file as the simulator shows it.
inline constexpr const char *RenderUsage
    = QT_TRANSLATE_NOOP("KivoTool",
                        "render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] "
                        "[--content DIR] -o OUT.png");
int runRenderCommand(const QStringList &args, QTextStream &out, QTextStream &err);
