#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include <vector>

namespace Zelk::Geometry {

class GeometryObject;

// Undo of an object's whole mesh replaced by another model: a copy of the vertex and face arrays
// from before, exchanged whole with the object's on every swap, so nothing passes through a
// conversion. Holds a reference on the object.
class HistoryCommandReplacedMesh : public History::HistoryCommand {
public:
    // Made before the mesh is replaced.
    HistoryCommandReplacedMesh(History::HistorySet* set, GeometryObject* object);
    ~HistoryCommandReplacedMesh() override;

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    GeometryObject* m_object;
    std::vector<RenderableVertex> m_vertices;
    std::vector<RenderableFace> m_faces;
};

} // namespace Zelk::Geometry
