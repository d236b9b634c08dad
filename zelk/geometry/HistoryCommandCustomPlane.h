#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/measurements/CustomPlane.h"

#include <memory>

namespace Zelk::Geometry {

class Geometry;

// Undo of a custom plane. Kind 0 keeps a copy of the plane's state and exchanges it with the live
// one; the mode is fixed at creation and never swapped. Kind 1 holds a plane taken out of the
// scene's list: undo puts it back at its old place and the command becomes kind 2. Kind 2 holds
// one just added: undo takes it out again and the command becomes kind 1.
class HistoryCommandCustomPlane : public History::HistoryCommand {
public:
    enum Kind { State = 0, Removed = 1, Added = 2 };

    // Copies the plane's state now. Kind 1 is made before the plane leaves the list, kind 2 after
    // it joined, so each finds its place. The scene must outlive the command.
    HistoryCommandCustomPlane(
        History::HistorySet* set, int kind, Geometry* scene, std::shared_ptr<Measurements::CustomPlane> plane);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }

private:
    int m_kind;
    Geometry* m_scene;
    std::shared_ptr<Measurements::CustomPlane> m_plane;
    Measurements::CustomPlane m_stored;
    // Place in the list while the plane is out of it; -1 appends.
    int m_index = -1;
};

} // namespace Zelk::Geometry
