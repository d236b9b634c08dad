#pragma once

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Brackets {

// What a bracket asks of the scene it sits in beyond notifications; the scene implements it.
class BracketScene {
public:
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
