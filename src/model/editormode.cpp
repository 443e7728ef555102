/*
 * Turns a show-menu number into an edit mode, and the mode into the settings that belong together:
 * the file edited, the location and first ID for new mats, the sound folder and whether file
 * commands are hidden.
 */
#include "editormode.h"

#include "startupfolders.h"

TKVEditMode EditModeFromShowMenu(int showMenu)
{
    if (showMenu == 0)
        return TKVEditMode::Teacher;
    if (showMenu == 2)
        return TKVEditMode::ExtraSet;
    // Any number other than 0 and 2, negative ones included, ends up here.
    return TKVEditMode::DefaultSet;
}

TKVEditorMode TKVEditorMode::For(TKVEditMode mode, const TKVStartupFolders &folders)
{
    TKVEditorMode m;
    m.Mode = mode;
    switch (mode) {
    case TKVEditMode::Teacher:
        m.EditedFile = folders.SharedExtraMatsFile();
        m.NewMatLocation = LocationShared;
        m.IDBase = SharedMatIDBase;
        // Appended without a separator, so SharedDataFolder has to end in a slash.
        m.SoundFolder = folders.SharedDataFolder + QStringLiteral("audio/");
        m.HideFileCommands = true;
        break;
    case TKVEditMode::ExtraSet:
        m.EditedFile = folders.ShippedExtraMatsFile();
        m.NewMatLocation = LocationExtra;
        m.IDBase = ExtraMatIDBase;
        m.SoundFolder = folders.ShippedAudioFolder;
        m.HideFileCommands = false;
        break;
    case TKVEditMode::DefaultSet:
        m.EditedFile = folders.DefaultMatSetFile();
        m.NewMatLocation = LocationShipped;
        m.IDBase = 0;
        m.SoundFolder = folders.ShippedAudioFolder;
        m.HideFileCommands = false;
        break;
    }
    return m;
}
