#pragma once

#include "zelk/geometry/Color.h"
#include "zelk/geometry/Renderable.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <string>
#include <vector>

namespace Zelk::Studies {

// A scene object as the study file's object chunks carry it: its mesh arrays and the fields the
// object, pivot and vertex-extra chunks store. The scene has no mesh object class yet, so the study
// keeps these per model (StoredModel); once it has one, the chunk code fills that instead.
class StoredObject : public Geometry::Renderable {
public:
    StoredObject() = default;

    Math::Matrix GetExportMatrix() const override { return matrix; }
    int GetType() const override { return type; }

    bool visible = true;
    int type = 0;
    Geometry::Color color { 1, 1, 1, 1 };
    Geometry::Color secondColor { 1, 1, 1, 1 };
    std::wstring name;
    Math::Matrix matrix;
    Math::Point firstPivotPoint;
    Math::Point secondPivotPoint;
    bool pivotFromBracket = false;
    int groupId = -1; // -1 none, -6 the temporary group of two picked objects
    bool lowerJaw = false;
    bool nerve = false;
    float nerveDiameter = 0.0f;
    std::vector<Math::Point> pathPoints;
};

} // namespace Zelk::Studies
