#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/measurements/CustomPlane.h"

#include <memory>

namespace Zelk::Geometry {

class Geometry;

// Undo of an edit of a custom plane: keeps a copy of the plane's state and exchanges it with the
// live one. The mode is fixed at creation and never swapped.
class HistoryCommandCustomPlane : public History::HistoryCommand {
public:
    enum Kind { State = 0 };

    // Copies the plane's state now; the scene must outlive the command.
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
};

} // namespace Zelk::Geometry
