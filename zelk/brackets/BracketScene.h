#pragma once

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Brackets {

struct BracketSettings;

// What a bracket or motion appliance asks of the scene it sits in; the scene implements it.
class BracketScene {
public:
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;

    // The live settings of the tooth's motion appliance (motion) or bracket; null when there is none.
    virtual BracketSettings* FindApplianceSettings(int toothIndex, bool motion) const = 0;
    // After an undo step exchanged an appliance's settings: recalculate places the bracket on its
    // tooth again; the views are told in any case.
    virtual void OnApplianceSettingsRestored(int toothIndex, bool motion, bool recalculate) = 0;

    // Places the bracketed teeth on the wires again.
    virtual void PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set) = 0;
    // Whether the scene checks collisions between teeth.
    virtual bool ChecksToothCollisions() const = 0;
    // Recomputes the collisions of the tooth of that index (0..31) with its neighbours for the
    // current set-up stage; nothing when the scene has no such tooth.
    virtual void CalculateToothIndexCollisions(int toothIndex) = 0;

protected:
    ~BracketScene() = default;
};

} // namespace Zelk::Brackets
