#pragma once

#include "mesh.h"

// The floor robot, facing +X, about 6.8 long, 5.4 wide and 2.5 high (kept below 2.7 so
// the robot's-eye camera at 3.2 sees over it). Mesh order (kept by the
// 3DS file, one material per object):
//   0 Body (yellow1)   1 Stripes (black1)  2 Skirt     3 Head (yellow)
//   4-5 eyes           6 Forward  7 Back  8 Left  9 Right  10 Go  11 Clear  12 Pause
//   13-14 pupils       15 Base     16-17 wheels
//   18-21 arrow marks on the forward, back, left and right buttons   22 Smile
// Body and stripes carry texture coordinates of a top-down projection: the shell
// picture's centre is the middle of the back, its top edge towards the front.
TToolModel robotModel();
// Dress a copy of the robot in a shell for renders (colours, optional picture).
void dressRobot(TToolModel &robot, QColor body, QColor stripes, QColor head, const QImage &picture,
                bool bodyTextured, bool stripesTextured, bool buttons);
