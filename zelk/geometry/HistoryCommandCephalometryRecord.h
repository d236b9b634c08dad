#pragma once

#include "zelk/history/HistoryCommand.h"

namespace Zelk::Cephalometry {
class Cephalometry;
}

namespace Zelk::Geometry {

class Geometry;

// Swaps the scene's cephalometry record pointer; the tracing itself belongs to its picture.
class HistoryCommandCephalometryRecord : public History::HistoryCommand {
public:
    HistoryCommandCephalometryRecord(
        History::HistorySet* set, Geometry* scene, Cephalometry::Cephalometry* record);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    Cephalometry::Cephalometry* m_record;
};

} // namespace Zelk::Geometry
