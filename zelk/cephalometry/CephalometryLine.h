#pragma once

#include <string>

namespace Zelk::Cephalometry {

// A line of an analysis through two of its points.
struct CephalometryLine {
    int id = 0;
    std::wstring name;
    std::wstring sign;
    int firstPointId = 0;
    int secondPointId = 0;
    int colour[3] = { 0, 0, 255 };
    int parallel = 0;
    bool endFirst = false;
    bool endSecond = false;
    bool shown = true;
};

} // namespace Zelk::Cephalometry
