#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Cephalometry {
class Cephalometry;
}

namespace Zelk::Geometry {

class Geometry;

// Puts the scene's cephalometry record pointer back to the record before the change, and forward to
// the one after it. The tracings belong to their pictures: one freed since becomes no record.
class HistoryCommandCephalometryRecord : public History::HistoryCommand {
public:
    HistoryCommandCephalometryRecord(History::HistorySet* set, Geometry* scene, Cephalometry::Cephalometry* previous,
        Cephalometry::Cephalometry* next);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    struct Record {
        Cephalometry::Cephalometry* tracing = nullptr;
        std::weak_ptr<const void> alive;
    };
    static Record Watch(Cephalometry::Cephalometry* tracing);

    Geometry* m_scene;
    Record m_previous;
    Record m_next;
    bool m_undone = false;
};

} // namespace Zelk::Geometry
