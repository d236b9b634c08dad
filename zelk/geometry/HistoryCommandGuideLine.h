#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/measurements/GuideLine.h"

#include <memory>

namespace Zelk::Geometry {

class Geometry;

// Undo of a guide line. Kind 0 keeps a copy of the line and exchanges it with the live one. Kind 1
// holds a line taken out of the scene's list: undo puts it back at its old place and the command
// becomes kind 2. Kind 2 holds one just added: undo takes it out again and the command becomes
// kind 1.
class HistoryCommandGuideLine : public History::HistoryCommand {
public:
    enum Kind { State = 0, Removed = 1, Added = 2 };

    // Copies the line now. Kind 1 is made before the line leaves the list, kind 2 after it joined,
    // so each finds its place. The scene must outlive the command.
    HistoryCommandGuideLine(
        History::HistorySet* set, int kind, Geometry* scene, std::shared_ptr<Measurements::GuideLine> line);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }

private:
    int m_kind;
    Geometry* m_scene;
    std::shared_ptr<Measurements::GuideLine> m_line;
    Measurements::GuideLine m_stored;
    // Place in the list while the line is out of it; -1 appends.
    int m_index = -1;
};

} // namespace Zelk::Geometry
