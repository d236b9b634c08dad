#pragma once

#include <string>

namespace Zelk::Images {

// The descriptive part of a stored picture: everything but its bytes, copied whole by undo steps.
struct InternalImageRecord {
    int number = -1;
    std::wstring name;
    std::wstring description;
    bool calibrated = false;
    bool cephalogram = false;
    bool noseRight = true;
    int day = 0;
    int month = 0;
    int year = 0;
    bool hasDate = false;
};

} // namespace Zelk::Images
