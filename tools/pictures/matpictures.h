#pragma once

#include <QImage>
#include <QString>

// Mat pictures at 128 pixels a square. Each function draws the whole mat; the
// square at column c, row r counted from the picture's top is the rectangle
// (128 c, 128 r, 128, 128).
constexpr int SQ = 128;

QImage raceTrackMat();  // 6 x 4
QImage islandMat();     // 5 x 5
QImage shapesMat();     // 4 x 4
QImage alphabetMat();   // 6 x 5
QImage busyStreetMat(); // 5 x 5
QImage numbersMat();    // 5 x 4
QImage moneyMat();      // 4 x 4
QImage cvcMat();        // 5 x 4
QImage coloursMat();    // 4 x 4
QImage spaceMat();      // 5 x 4
QImage fruitMat();      // 4 x 3

// Small pictures for pages and dialogs.
QImage commandPicture(int code, int size); // 0 forward, 1 back, 2 right, 3 left, 4 pause
QImage wellDonePicture();                  // 346 x 96
QImage tryAgainPicture();                  // 346 x 96
QImage logoPicture(const QImage &robot);   // 400 x 160
QImage splashPicture(const QImage &robot); // 340 x 197
QImage shellPicture(int index);            // 256 x 256 shell designs
