#pragma once

#include <QString>

// The kinds of file kivo-tool reads, told apart by their first four bytes and,
// where those prove nothing (galleries, older single shells), by the extension.
enum class TKivoFileKind {
    MatSet,
    Program,
    Gallery,
    LegacyShell,
    TextureLibrary,
    Unknown,
};

TKivoFileKind DetectKivoFile(const QString &path);
