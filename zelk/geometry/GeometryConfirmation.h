#pragma once

#include <string>

namespace Zelk::Geometry {

// Asks the user a yes/no question for the scene; the widget layer answers with a message box.
class GeometryConfirmation {
public:
    virtual ~GeometryConfirmation() = default;
    // True for Yes.
    virtual bool Confirm(const std::wstring& title, const std::wstring& text) = 0;
};

} // namespace Zelk::Geometry
