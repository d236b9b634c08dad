/*
 * Undoes a change of a picture's placement by exchanging the stored matrix with the live one.
 */
#include "zelk/geometry/HistoryCommandBigImageWithMatrix.h"

#include "zelk/geometry/BigImageWithMatrix.h"

namespace Zelk::Geometry {

HistoryCommandBigImageWithMatrix::HistoryCommandBigImageWithMatrix(
    History::HistorySet* set, OpenGL::BigImageWithMatrix* image)
    : HistoryCommand(set)
    , m_image(image)
    , m_stored(image->GetMatrix())
{
}

void HistoryCommandBigImageWithMatrix::SwapState()
{
    // Copied first, because SetMatrix replaces the value that the next swap needs.
    const Math::Matrix live = m_image->GetMatrix();
    m_image->SetMatrix(m_stored);
    m_stored = live;
}

} // namespace Zelk::Geometry
