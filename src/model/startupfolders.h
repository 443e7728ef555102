#pragma once

#include "kivoini.h"

#include <QString>

// The system folders everything else is formed from. FromSystem asks the
// platform; tests give folders of their own.
struct TKVBaseFolders
{
    QString ExeFolder;        // the running executable's folder
    QString DocumentsFolder;  // the user's documents
    QString CommonDataFolder; // the data folder shared by the users of this computer

    // The executable's folder, QStandardPaths' DocumentsLocation and the first
    // writable GenericDataLocation.
    static TKVBaseFolders FromSystem();
    static QString FirstWritableGenericDataFolder();
};

// Every folder the two programs work with, each ending in '/': the one folders
// object a program makes at start and hands to whatever needs a folder.
// Computing them creates nothing; the Make functions create what must exist.
class TKVStartupFolders
{
public:
    QString ExeFolder;
    QString ShippedMatsFolder;   // exe + "mats/": default and extra mat sets, their pictures
    QString ShippedAudioFolder;  // exe + "audio/"
    QString HtmlFolder;          // exe + "HTML/"
    QString HtmlImagesFolder;    // exe + "HTML/images/": pictures of pages, buttons and dialogs
    QString TextureFolder;       // exe + "Texture/": textures of library objects
    QString RobotTextureFolder;  // exe + "kvtexture/"
    QString UserFolder;          // documents + "MyKivo/"
    QString SharedDataFolder;    // common data + "Lumo/kivo1/", or the settings file's folder
    QString LegacyUserFolder;    // documents + "kivo/": older single shells
    QString LegacyTextureFolder; // documents + "kivo/texture/"
    QString TempPicture;         // documents + "kivotemp.png" (a file, no '/')
    QString ExtraMatsFileName;   // the shared extra-mats file's name, from the settings file

    // Names of folders beside the executable are matched without regard to
    // case, so "texture" and "Texture" lead to the same folder.
    static TKVStartupFolders Resolve(const TKVBaseFolders &base, const TKivoIni &ini);
    // Only the folders beside the program (the shipped content); the user's
    // and the shared folders stay empty. For a tool that has no user.
    static TKVStartupFolders BesideProgram(const QString &programFolder);

    // The shared extra-mats file: shared data folder + its name.
    QString SharedExtraMatsFile() const { return SharedDataFolder + ExtraMatsFileName; }
    QString DefaultMatSetFile() const;
    QString ShippedExtraMatsFile() const;

    // Creates the user folder with "mats", "texture" and "gallery" in it.
    bool MakeUserFolders() const;
    // Creates the shared data folder (every missing level) with "mats" and "audio".
    bool MakeSharedDataFolders() const;
};

// The shipped pictures of pages and dialogs: "HTML/images/" of the program
// folder, each part matched without regard to case.
QString ShippedImagesFolder(const QString &programFolder);

// What a program settles before its main window: the settings file beside the
// executable and the folders formed from it, created where they must exist.
// The simulator makes the user folder and the shared
// data folder; the editor only the shared data folder.
struct TKVStartup
{
    TKivoIni Ini;
    TKVStartupFolders Folders;
};
TKVStartup PrepareSimulatorStart(const TKVBaseFolders &base);
TKVStartup PrepareEditorStart(const TKVBaseFolders &base);
