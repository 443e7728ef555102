#pragma once

#include "kvglobal.h"

#include <QString>

class TKVStartupFolders;

// What the mat editor edits, chosen once at start-up by the settings file's
// filemenu/showmenu value.
enum class TKVEditMode {
    Teacher,    // 0, and when the file or key is absent: the shared extra mats
    ExtraSet,   // 2: the shipped extra mats
    DefaultSet, // any other value: the shipped default mats
};

TKVEditMode EditModeFromShowMenu(int showMenu);

class TKVEditorMode
{
public:
    TKVEditMode Mode = TKVEditMode::Teacher;
    QString EditedFile; // the file read at start-up and written by Save
    quint8 NewMatLocation = LocationShared;
    qint32 IDBase = SharedMatIDBase; // new mats take the next free ID from here
    QString SoundFolder;             // where added and recorded sounds go, ending in '/'
    // Teachers only ever work on the one shared file, so the File menu's
    // "Open", "Save", "Save As" (with the separator after "Open"), "Import Mat"
    // and the mat toolbar's "Mat ID" are hidden and "Open" has no short-cut.
    // The toolbar's Save button stays.
    bool HideFileCommands = true;

    static TKVEditorMode For(TKVEditMode mode, const TKVStartupFolders &folders);
    static TKVEditorMode FromShowMenu(int showMenu, const TKVStartupFolders &folders)
    {
        return For(EditModeFromShowMenu(showMenu), folders);
    }

    // Teachers' new mat pictures get numbered names in the shared "mats"
    // folder; makers keep the name of the picture they chose.
    bool NumbersNewPictures() const { return Mode == TKVEditMode::Teacher; }
};
