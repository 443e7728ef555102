#pragma once

#include <QHash>
#include <QString>

// The optional settings file beside each executable. Both programs only read it.
// A teacher or an installer writes it by hand, usually on Windows, so it is read
// the way Windows reads such files: section and key names ignore letter case and
// values are taken as they stand (a backslash path or a comma stays as written).
class TKivoIni
{
public:
    // Defaults, in force when the file or a key is absent.
    QString UserDir;                                    // userdir/dir
    int ShowStep = 1;                                   // options/showstep
    int NamePrompt = 0;                                 // printing/nameprompt
    QString ProgramDataDir;                             // programdata/dir
    QString ExtraMatsFileName = DefaultExtraMatsFile(); // ExtraMats/filename
    int ProjectorButtons = 0;                           // projector/buttons
    int DockWidth = 210;                                // defsize/width
    int DockHeight = 300;                               // defsize/height
    int WhatsNewWidth = 700;                            // wndialog/width
    int WhatsNewHeight = 600;                           // wndialog/height
    int ShowMenu = 0;                                   // filemenu/showmenu (editor)

    static QString DefaultExtraMatsFile() { return QStringLiteral("ExtraMats.kvm"); }

    // Sizes in pixels beyond these are taken as the nearest of them: a panel
    // or dialog must stay on the screen and big enough to use.
    static constexpr int MinDockSize = 40;
    static constexpr int MaxDockSize = 4096;
    static constexpr int MinDialogSize = 200;
    static constexpr int MaxDialogSize = 8192;

    // The settings file in `exeFolder`, whatever the case of its name
    // ("kivo.ini", "Kivo.ini", ...), or empty when there is none.
    static QString FindIniFile(const QString &exeFolder);

    // Reads the settings file at `path`; a missing or unreadable file leaves
    // every default. Returns whether the file was read.
    bool Load(const QString &path);
    // FindIniFile + Load.
    bool LoadFromFolder(const QString &exeFolder);

    // The raw value of section/key, ignoring case, or `fallback`.
    QString Value(const QString &section, const QString &key, const QString &fallback = {}) const;
    // A whole number as Windows reads one: a decimal or "0x" hexadecimal value,
    // `fallback` for anything else.
    int IntValue(const QString &section, const QString &key, int fallback) const;

    // Simulator: the show-steps button and menu item are visible only for exactly 1.
    bool ShowStepsVisible() const { return ShowStep == 1; }
    bool ProjectorButtonsOn() const { return ProjectorButtons > 0; }

private:
    QHash<QString, QString> m_values; // "section/key" in lower case -> value
};
