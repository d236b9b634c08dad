#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/math/Matrix.h"

namespace Zelk::OpenGL {
class BigImageWithMatrix;
}

namespace Zelk::Geometry {

// Keeps a picture's placement matrix and swaps it with the live one. The picture belongs to the
// scene and outlives the history.
class HistoryCommandBigImageWithMatrix : public History::HistoryCommand {
public:
    HistoryCommandBigImageWithMatrix(History::HistorySet* set, OpenGL::BigImageWithMatrix* image);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    OpenGL::BigImageWithMatrix* m_image;
    Math::Matrix m_stored;
};

} // namespace Zelk::Geometry
