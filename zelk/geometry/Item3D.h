#pragma once

#include <functional>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

struct Item3DParameters;

// Root of every item of a 3D scene. An edit is a functor handed to Apply, so a group can pass the
// same edit to itself and then to each of its members.
class Item3D {
public:
    using Edit = std::function<void(Item3D*)>;

    // Held back while the scene replays undo or redo.
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyObjectChanged() = 0;
    virtual void NotifyViewChanged() = 0;
    virtual void NotifyStateChanged() = 0;
    // Always delivered.
    virtual void NotifyModified() = 0;

    // Records the current state as one undo command: into set, or as an undo step of its own when
    // set is null. Call it before changing the item.
    virtual void AddToHistory(History::HistorySet* set) = 0;

    virtual Item3DParameters& GetParameters() = 0;
    virtual const Item3DParameters& GetParameters() const = 0;

    // Calls edit with this item; groups then pass it on to their members. An empty edit throws
    // std::bad_function_call.
    virtual void Apply(const Edit& edit);

protected:
    Item3D() = default;
    Item3D(const Item3D&) = default;
    Item3D& operator=(const Item3D&) = default;
    // Items are destroyed through their concrete types.
    ~Item3D() = default;
};

} // namespace Zelk::Geometry
