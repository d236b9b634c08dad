#pragma once

#include "zelk/geometry/GeometryObjectParameters.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

class GeometryObject;

// Keeps a whole copy of an object's parameter block and swaps it with the live one. Holds a
// reference on the object so a step can outlive the object's time in the scene.
class HistoryCommandGeometryObject : public History::HistoryCommand {
public:
    enum Kind { Parameters = 0, NerveTube = 8, SoftTissue = 11 };

    HistoryCommandGeometryObject(History::HistorySet* set, int kind, GeometryObject* object);
    ~HistoryCommandGeometryObject() override;

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }

private:
    int m_kind;
    GeometryObject* m_object;
    GeometryObjectParameters m_stored;
};

} // namespace Zelk::Geometry
