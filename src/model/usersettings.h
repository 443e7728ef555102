#pragma once

#include "kvglobal.h"
#include "windowplacement.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

// Per-user values kept between runs. Every class reads and writes the
// QSettings it is given, so tests point it at a file of their own; the Open
// functions give the real stores: organisation "Lumo", application "Kivo1"
// (the registry key HKCU\Software\Lumo\Kivo1 on Windows, a file under the
// user's configuration folder elsewhere).

// The simulator's store.
std::unique_ptr<QSettings> OpenSimulatorSettings();
// The editor's store, of its own name (HKCU\Software\Lumo\KivoMatEditor\Editor).
// The returned settings are already inside that group. An empty store takes
// over what the editor kept in the "Editor" group of the simulator's store
// before it had a name of its own.
std::unique_ptr<QSettings> OpenEditorSettings();
// Copies every key of `from` into `to` when `to` holds none yet; true when it did.
bool TakeOverSettings(const QSettings &from, QSettings &to);
// One-time marks shared by both programs (HKCU\Software\Lumo\KivoCommon).
std::unique_ptr<QSettings> OpenCommonSettings();

QString DefaultSkinName();

// A window rectangle stored as 16 bytes: four little-endian int32 left, top, right, bottom.
QByteArray EncodeWindowRect(const TKVRect &rect);
// None unless `bytes` is exactly 16 bytes long.
std::optional<TKVRect> DecodeWindowRect(const QByteArray &bytes);

class TKVSimulatorSettings
{
public:
    bool TBTop = true;
    QString Skin = DefaultSkinName();
    double Speed = DefaultMoveRate;  // move rate, scene units per second
    double Pause = DefaultPauseTime; // seconds
    qint32 GLColor = 0;              // red in the low byte; black
    bool CmdNoWarning = false;
    bool Maximised = false;
    std::optional<TKVRect> Position; // none: use the default placement
    bool IndexImages = true;
    bool WellDone = true;
    bool ShowInfo = true;
    // The "Try again" picture and voice after a run that misses the activity.
    bool TryAgain = true;
    // Keypad 5 and keypad Enter press the run button.
    bool KeypadGo = true;
    // Buttons and the command list large enough for a finger on a whiteboard.
    bool LargeButtons = false;
    // An activity without a recording has its written instructions read aloud.
    bool ReadAloud = true;

    // Reads every value present; absent values keep their defaults. A stored
    // move rate below the minimum starts at the minimum.
    void Load(QSettings &settings);
    void Save(QSettings &settings) const;
};

class TKVEditorSettings
{
public:
    QString Skin = DefaultSkinName();
    bool ShowInfo = false; // "don't ask": the opening prompt is shown while false
    bool Maximised = false;
    std::optional<TKVRect> Position;

    void Load(QSettings &settings);
    void Save(QSettings &settings) const;
};

// The mark that the older single-shell files were imported.
bool LegacyShellsImported(QSettings &common);
void SetLegacyShellsImported(QSettings &common);
