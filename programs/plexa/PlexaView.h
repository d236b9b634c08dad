#pragma once

#include "programs/plexa/PlexaTypes.h"

#include "zelk/math/BoundingBox.h"

#include <cstdint>
#include <memory>

namespace Plexa {

// The box of the model and of each sub-object; only min and max are filled.
using CMyBoundBox = Zelk::Math::BoundingBox;

// One camera over the drawing panel: the accumulated rotation, the rotation still to fold in, zoom,
// pan, its jaw and set-up switches and its pending repaints.
class CMyViewport {
public:
    CMyViewport();

    // The front view, both jaws, after set-up, one repaint; size, position and mode stay.
    void Reset();
    int GetMode() const { return mode; }

    int mode = 0;
    int originX = 0;
    int originY = 0;
    int width = 0;
    int height = 0;
    float aspect = 1.0f;
    int redrawCount = 1;
    std::uint8_t showUpperJaw = 1;
    std::uint8_t showLowerJaw = 1;
    std::uint8_t afterSetup = 1;
    CMyMatrix rotationMatrix;
    CMyVector angles;
    CMyVector scale;
    CMyVector translation;
};

// The control's viewports, a grid of columns x rows laid out row by row.
class CMyView {
public:
    CMyView();

    void SetLayout(unsigned columns, unsigned rows);
    // Spreads the grid over a panel of width x height pixels, less its borders.
    void LayoutViewports(unsigned width, unsigned height);
    void ResetAll();
    CMyViewport& GetCurrent() { return viewports[current]; }

    unsigned columns = 0;
    unsigned rows = 0;
    int layout = 0;
    unsigned current = 0;
    int count = 0;
    std::unique_ptr<CMyViewport[]> viewports;
};

} // namespace Plexa
