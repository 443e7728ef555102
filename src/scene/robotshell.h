#pragma once

class TMeshNode;
class TMaterialLibrary;
class TKVColorScheme;

// Puts a shell on the robot model: body ("yellow1") and stripes ("black1")
// wear the shell's picture or colour, the head ("yellow") its colour, and the
// button meshes (6-12 and 18-21) show or hide.
void ApplyColorScheme(TMeshNode &robot, TMaterialLibrary &robotLib, const TKVColorScheme &shell);

// The robot's own colours: yellow body and head, black stripes, no pictures,
// buttons shown.
void ResetRobotColors(TMeshNode &robot, TMaterialLibrary &robotLib);

// Whether mesh `index` of the robot model is one of its buttons.
bool IsRobotButtonMesh(int index);
