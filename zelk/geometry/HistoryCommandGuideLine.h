#pragma once

#include "zelk/history/HistoryListEntryCommand.h"
#include "zelk/measurements/GuideLine.h"

#include <memory>

namespace Zelk::Geometry {

class Geometry;

// Undo of a guide line in the scene's list (kinds as for every list entry).
class HistoryCommandGuideLine : public History::HistoryListEntryCommand<Measurements::GuideLine> {
public:
    // The scene must outlive the command.
    HistoryCommandGuideLine(
        History::HistorySet* set, History::Kind kind, Geometry* scene, std::shared_ptr<Measurements::GuideLine> line);

    void Prepare() override;
    void Finish() override;

private:
    List& GetList() override;

    Geometry* m_scene;
};

} // namespace Zelk::Geometry
