#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

#include <string>

namespace Zelk::Cephalometry {

// A landmark of an analysis, placed by the user (function 0) or computed from others.
struct CephalometryPoint {
    int id = 0;
    std::wstring name;
    std::wstring sign;
    int helpPictureId = 0;
    int pictureX = 0;
    int pictureY = 0;
    Math::Point position;
    bool placed = false;
    int arguments[2] = { 0, 0 };
    int function = 0;
    std::wstring description;
    int colour[3] = { 0, 255, 0 };
    float argument3 = 0.0f;
    bool toothPoint = false;
    bool shown = true;
    Math::GeometryObjectPoint picked;
};

} // namespace Zelk::Cephalometry
