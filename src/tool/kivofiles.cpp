/*
 * Tells a file's kind from its first four bytes, read as a little-endian number, and falls back on
 * the extension.
 */
#include "kivofiles.h"

#include "kvglobal.h"
#include "kvgallery.h"
#include "usertexturelib.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

TKivoFileKind DetectKivoFile(const QString &path)
{
    QFile file(path);
    qint32 mark = 0;
    bool haveMark = false;
    if (file.open(QIODevice::ReadOnly)) {
        uchar b[4];
        // A file that is missing or shorter than four bytes leaves haveMark false and is judged by
        // extension alone.
        if (file.read(reinterpret_cast<char *>(b), 4) == 4) {
            mark = qFromLittleEndian<qint32>(b);
            haveMark = true;
        }
    }
    // These marks win over the name: a program renamed to .kvm is still a program.
    if (haveMark) {
        if (mark >= MatVersion1 && mark <= MatVersion4)
            return TKivoFileKind::MatSet;
        if (mark >= ProgramVersion1 && mark <= ProgramVersion3)
            return TKivoFileKind::Program;
        if (mark == TextureLibMark || mark == TextureLibMarkAnsi)
            return TKivoFileKind::TextureLibrary;
    }
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("kvm"))
        return TKivoFileKind::MatSet;
    if (ext == QLatin1String("kv1"))
        return TKivoFileKind::Program;
    // The gallery mark counts only after .kvm and .kv1 are ruled out, so those extensions win over
    // it.
    if (ext == QLatin1String("ksg") || (haveMark && mark == GalleryFileMark))
        return TKivoFileKind::Gallery;
    if (ext == QLatin1String("kvx"))
        return TKivoFileKind::LegacyShell;
    if (ext == QLatin1String("utx"))
        return TKivoFileKind::TextureLibrary;
    return TKivoFileKind::Unknown;
}
