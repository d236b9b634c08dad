#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Layers {

// One pane or strip of a panoramic picture: which volume plane it shows and where it sits in the
// picture, so that a view can turn its pixels back into volume points.
struct SlicesPane {
    Math::Vector axisU; // unit volume direction of the columns
    Math::Vector axisV; // unit volume direction of the rows
    Math::Point centre; // volume point at the pane centre, mm
    Math::Point pan; // picture offset, pixels
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace Zelk::Layers
