#pragma once

#include "zelk/geometry/Moveable.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

class GeometryObject;

// Undo of an object entering the scene's object list. Each swap takes the object out when it is
// listed and appends it again otherwise; while it is out the command holds the scene's reference.
class HistoryCommandObjectListing : public History::HistoryCommand {
public:
    // The scene must outlive the command.
    HistoryCommandObjectListing(History::HistorySet* set, Geometry* scene, Moveable* object,
        MoveableRelease release, bool listed);
    ~HistoryCommandObjectListing() override;

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    Moveable* m_object;
    MoveableRelease m_release;
    bool m_listed;
};

// Undo of a cut object trading places with its other half: each swap trades them again.
class HistoryCommandCutSwap : public History::HistoryCommand {
public:
    // listed is the half in the list now; the scene must outlive the command.
    HistoryCommandCutSwap(History::HistorySet* set, Geometry* scene, GeometryObject* listed);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    GeometryObject* m_listed;
};

} // namespace Zelk::Geometry
