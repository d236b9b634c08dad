#pragma once

#include "zelk/history/HistoryListEntryCommand.h"
#include "zelk/measurements/CustomPlane.h"

#include <memory>

namespace Zelk::Geometry {

class Geometry;

// Undo of a custom plane in the scene's list (kinds as for every list entry); kState keeps the
// plane's mode, which is fixed at creation and never swapped.
class HistoryCommandCustomPlane : public History::HistoryListEntryCommand<Measurements::CustomPlane> {
public:
    // The scene must outlive the command.
    HistoryCommandCustomPlane(
        History::HistorySet* set, History::Kind kind, Geometry* scene, std::shared_ptr<Measurements::CustomPlane> plane);

    void Prepare() override;
    void Finish() override;

private:
    List& GetList() override;
    void SwapEntry(Measurements::CustomPlane& live, Measurements::CustomPlane& stored) override;

    Geometry* m_scene;
};

} // namespace Zelk::Geometry
