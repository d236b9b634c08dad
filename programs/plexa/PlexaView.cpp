/*
 * Holds a grid of camera viewports in one array, row by row, and shares a panel's pixels among
 * them. SetLayout builds a new array and drops the old one, so LayoutViewports has to follow it to
 * give the new viewports a size; the constructor starts with a grid of one. ResetAll puts the
 * cameras back to their start and leaves their sizes alone.
 */
#include "programs/plexa/PlexaView.h"

#include <algorithm>

namespace Plexa {

CMyViewport::CMyViewport() { Reset(); }

void CMyViewport::Reset()
{
    scale = CMyVector(1, 1, 1);
    angles = CMyVector(-90, 0, -90);
    translation = CMyVector(0, 0, 0);
    rotationMatrix.SetIdentity();
    showLowerJaw = showUpperJaw = afterSetup = 1;
    redrawCount = 1;
}

CMyView::CMyView() { SetLayout(1, 1); }

void CMyView::SetLayout(unsigned columnCount, unsigned rowCount)
{
    columns = columnCount;
    rows = rowCount;
    count = static_cast<int>(columns * rows);
    viewports = std::make_unique<CMyViewport[]>(static_cast<std::size_t>(count));
    current = 0;
    layout = 0;
}

void CMyView::LayoutViewports(unsigned width, unsigned height)
{
    if (!columns || !rows)
        return;
    // A panel smaller than its borders still gets viewports of one pixel, never a wrapped size.
    const unsigned innerW = width > 8 ? width - 8 : 0;
    const unsigned innerH = height > 6 ? height - 6 : 0;
    const unsigned cellW = innerW / columns;
    const unsigned cellH = innerH / rows;
    const unsigned lastX = width > 4 ? width - 4 : 0;
    const unsigned lastY = height > 3 ? height - 3 : 0;
    unsigned y0 = 0;
    for (unsigned i = 0; i < rows; ++i) {
        // The last row and the last column take what the division leaves over. With two columns at
        // width 539 a cell is 531 / 2 = 265 wide, so the first spans 0 to 265 and the last runs on
        // to 535, 270 wide.
        const unsigned yEnd = i + 1 == rows ? std::max(lastY, y0) : y0 + cellH;
        unsigned x0 = 0;
        for (unsigned j = 0; j < columns; ++j) {
            const unsigned xEnd = j + 1 == columns ? std::max(lastX, x0) : x0 + cellW;
            CMyViewport& viewport = viewports[i * columns + j];
            viewport.originX = 0;
            viewport.originY = 0;
            viewport.width = static_cast<int>(std::max(1u, xEnd - x0));
            viewport.height = static_cast<int>(std::max(1u, yEnd - y0));
            viewport.aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
            x0 = xEnd;
        }
        y0 = yEnd;
    }
}

void CMyView::ResetAll()
{
    for (int i = 0; i < count; ++i)
        viewports[i].Reset();
}

} // namespace Plexa
