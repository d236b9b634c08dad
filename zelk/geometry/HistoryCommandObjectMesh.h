#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Geometry {

class GeometryObject;

// Undo of a mesh replaced in place: keeps a copy of the object's whole mesh and exchanges it with
// the live one, so one call undoes and the next redoes. Name, type, transform and the other
// properties are not touched. Holds a reference on the object.
class HistoryCommandObjectMesh : public History::HistoryCommand {
public:
    // The mesh is copied now: record before the change.
    HistoryCommandObjectMesh(History::HistorySet* set, GeometryObject* object);
    ~HistoryCommandObjectMesh() override;

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    GeometryObject* m_object;
    // A free object, never in a scene, that only carries the other mesh.
    GeometryObject* m_stored;
};

} // namespace Zelk::Geometry
