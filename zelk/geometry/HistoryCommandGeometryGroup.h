#pragma once

#include "zelk/geometry/GeometryGroupParameters.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

class GeometryGroup;

// Keeps a whole copy of a group's parameter block and swaps it with the live one.
class HistoryCommandGeometryGroup : public History::HistoryCommand {
public:
    HistoryCommandGeometryGroup(History::HistorySet* set, GeometryGroup* group);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    GeometryGroup* m_group;
    GeometryGroupParameters m_stored;
};

} // namespace Zelk::Geometry
