#pragma once

#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// An object of the scene's list traded for another in the same slot: a section putting a cut half
// in the whole object's place, or a reset bringing the whole object back. Holds a reference on
// both objects, so either outlives its time out of the list; each swap trades them again.
class HistoryCommandReplacedObject : public History::HistoryCommand {
public:
    // Made before the trade; the scene must outlive the command.
    HistoryCommandReplacedObject(
        History::HistorySet* set, Geometry* scene, GeometryObject* listed, GeometryObject* replacement);
    ~HistoryCommandReplacedObject() override;

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    GeometryObject* m_listed;
    GeometryObject* m_other;
};

} // namespace Zelk::Geometry
