#pragma once

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

class Geometry;

// Undo of a scene setting. Keeps a complete copy of the scene's parameter block (or of its set-up
// step record) and exchanges it with the live one, so one call undoes and the next redoes. The
// scene holds back its broadcast while the step swaps and reports the change once afterwards, as the
// rules of the block's fields that changed say.
class HistoryCommandGeometry : public History::HistoryCommand {
public:
    enum Kind {
        Parameters = 0,
        // Recalculates the occlusion colouring on undo and redo.
        Occlusion = 1,
        // Recalculates the collision colouring on undo and redo.
        Collisions = 2,
        Marker = Collisions,
        SetupStep = 3,
    };

    // With parameters null the live block is copied now. The scene must outlive the command.
    HistoryCommandGeometry(
        History::HistorySet* set, int kind, Geometry* scene, const GeometryParameters* parameters = nullptr);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }
    const GeometryParameters& GetStoredParameters() const { return m_parameters; }

private:
    int m_kind;
    Geometry* m_scene;
    GeometryParameters m_parameters;
    SetupStepState m_setupStep;
    // What the last swap of the block sends: the rules of the fields it changed.
    unsigned m_notifications = 0;
};

} // namespace Zelk::Geometry
