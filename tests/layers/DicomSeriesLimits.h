#pragma once

#include "support/TempDir.h"

#include <QString>

#include <string>
#include <vector>

namespace ZelkTest {

// A series written at or just past one of the limits of what the loader places.
struct LimitSeries {
    std::string name;
    // The chosen file; its folder holds the series alone.
    QString chosen;
    // Words the refusal gives; null: the series is placed.
    const char* refusal;
};

// Writes small series (8 rows) of gantry tilts and skews just under and past the most taken,
// directions of 1e20 and NaN, spacings and thicknesses of 1e6 and 1e30 mm, slices further apart than
// any scanner's and a grid past 2^31 voxels, each in a folder of its own under root.
std::vector<LimitSeries> WriteSeriesAtTheLimits(const TempDir& root, const TempDir& scratch);

} // namespace ZelkTest
