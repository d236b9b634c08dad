#pragma once

#include <string>

namespace Zelk::Geometry {

// Asks the user a yes/no question for the scene; the widget layer answers with a message box.
class GeometryConfirmation {
public:
    virtual ~GeometryConfirmation() = default;
    // True for Yes.
    virtual bool Confirm(const std::wstring& title, const std::wstring& text) = 0;

    // The program's answerer, asked by every scene that has none of its own; not owned.
    static void SetDefault(GeometryConfirmation* confirmation) { DefaultSlot() = confirmation; }
    static GeometryConfirmation* Default() { return DefaultSlot(); }
    // The scene's own answerer, else the program's; null when there is neither.
    static GeometryConfirmation* For(GeometryConfirmation* own) { return own ? own : DefaultSlot(); }

private:
    static GeometryConfirmation*& DefaultSlot()
    {
        static GeometryConfirmation* confirmation = nullptr;
        return confirmation;
    }
};

} // namespace Zelk::Geometry
