#pragma once

#include <string>

namespace Zelk::Cephalometry {

// A measured value of an analysis with its expected value and deviation.
struct CephalometryFunction {
    int id = 0;
    std::wstring name;
    std::wstring sign;
    int task = 0;
    float expected = 0.0f;
    float deviation = 0.0f;
    // Point IDs, line or function list positions as the task reads them; -1 for none. Older study
    // files leave the last one out and rely on its 0.
    int arguments[4] = { 0, 0, 0, 0 };
    bool angle = false;
};

} // namespace Zelk::Cephalometry
