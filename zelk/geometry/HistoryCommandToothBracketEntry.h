#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Brackets {
class ToothBracket;
}

namespace Zelk::Geometry {

class Geometry;

// Undo of a bracket record joining the scene under its tooth: undo takes the record out and keeps
// it, redo puts the same record back. Made after the record joined; the scene must outlive it.
class HistoryCommandToothBracketEntry : public History::HistoryCommand {
public:
    HistoryCommandToothBracketEntry(History::HistorySet* set, Geometry* scene, int toothIndex);
    ~HistoryCommandToothBracketEntry() override;

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Geometry* m_scene;
    int m_toothIndex;
    std::unique_ptr<Brackets::ToothBracket> m_held;
};

} // namespace Zelk::Geometry
