#pragma once

#include "zelk/geometry/GeometryObjectParameters.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Undo of a transform multiplied into an object's vertices. Each swap inverts the kept matrix and
// applies it, so undo takes the transform back and redo applies it again. A matrix that cannot be
// inverted flattens the mesh for good: the command then keeps the vertex positions from before it
// and exchanges them instead. Holds a reference on the object.
class HistoryCommandBakedTransform : public History::HistoryCommand {
public:
    // Made before the matrix is applied. state, when given, is the parameter block exchanged as
    // well; without one the block is left alone. The scene may be null; it must outlive the command.
    HistoryCommandBakedTransform(History::HistorySet* set, Geometry* scene, GeometryObject* object,
        const GeometryObjectParameters* state, const Math::Matrix& baked);
    ~HistoryCommandBakedTransform() override;

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    bool KeepsPositions() const { return m_keepsPositions; }
    // Keeps the vertex positions from before the change and exchanges them on every swap, so undo
    // gives back the very numbers rather than the product of an inverted matrix. Call before the
    // matrix is applied.
    void KeepPositions();

private:
    Geometry* m_scene;
    GeometryObject* m_object;
    bool m_hasState;
    GeometryObjectParameters m_stored;
    Math::Matrix m_matrix;
    bool m_keepsPositions = false;
    std::vector<Math::Point> m_positions;
};

} // namespace Zelk::Geometry
