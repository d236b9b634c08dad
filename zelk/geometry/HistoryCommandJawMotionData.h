#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zebris {
struct JawMotionData;
}

namespace Zelk::Geometry {

class Geometry;

// Undo of a replaced jaw-motion recording: keeps the scene's recording from before the change and
// exchanges it with the live one. The scene must outlive the command.
class HistoryCommandJawMotionData : public History::HistoryCommand {
public:
    HistoryCommandJawMotionData(History::HistorySet* set, Geometry* scene);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    std::shared_ptr<Zebris::JawMotionData> m_data;
};

} // namespace Zelk::Geometry
