#pragma once

#include "libtextures.h"
#include "mesh.h"

// Library models in the scene's frame: front towards +Z, standing on Y = 0.
TToolModel vehicleModel(const TVehicleLook &look, const QImage &atlas);
TToolModel shopModel(const TFrontLook &look, const QImage &atlas);
TToolModel buildingModel(const QString &name, const TFrontLook &look, const QImage &atlas, double scale);
double buildingAspect(const QString &name);
TToolModel trafficLightModel(int lit); // 0 red, 1 amber, 2 green
TToolModel treeModel(const QString &name);
TToolModel tunnelModel(bool yellowBlack);

// Shapes the programs build in code, modelled here only to draw their icons.
TToolModel wallShape(const QString &texture, const QImage &img);
TToolModel fenceShape(const QImage &wood, bool gate);
TToolModel railFenceShape(const QImage &wood);
TToolModel coneShape(bool barrier, const QImage &stripe);
TToolModel streetLightShape();
TToolModel roadSignShape(int shape, const QImage &face);
TToolModel archShape(int topKind, QColor colour);

// Tube along a polyline, for pipes and arms.
void tube(TToolMesh &m, const std::vector<QVector3D> &pts, float r, int slices);
