#pragma once

#include <QImage>
#include <QString>

// Pictures of the object library: wall and fence textures, sign faces and the
// texture atlases of the vehicles, shops and buildings. Each atlas follows the
// layout its model's texture coordinates expect (see libmodels.cpp).
QImage stoneTexture();
QImage brickTexture();
QImage woodTexture();
QImage stripeTexture();
QImage ybSquaresTexture();
QImage signFace(const QString &name);

struct TVehicleLook
{
    QString Name;
    QColor Body;
    QColor Accent;
    QString Label;
    bool Car = false; // two-box car with a cabin; else one tall box
    bool Checks = false;
    QColor Lights = Qt::transparent;
};
QImage vehicleAtlas(const TVehicleLook &look);

struct TFrontLook
{
    QString Name;
    QString Sign;
    QColor Wall;
    QColor SignColour;
    QColor Trim;
    int Style = 0; // 0 shop window, 1 bank pillars, 2 houses/flats, 3 garage door, 4 park gate, 5 school
    bool Awning = false;
    double FrontAspect = 1.0; // width / height of the model's front face
};
QImage shopAtlas(const TFrontLook &look);
QImage buildingAtlas(const TFrontLook &look);
