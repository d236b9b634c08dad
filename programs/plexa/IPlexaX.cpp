/*
 * Turns a call by number into a call on the control's interface. Argument count and kinds are
 * checked before the control is touched, so a call refused with false has had no effect.
 */
#include "programs/plexa/IPlexaX.h"

namespace Plexa {

// The calls without parameters ignore whatever arguments come with them.
bool Invoke(IPlexaX& control, int dispatchId, const std::vector<PlexaArgument>& arguments, int* result)
{
    switch (dispatchId) {
    case kPlxDisable:
        control.PlxDisable();
        return true;
    case kPlxEnable:
        control.PlxEnable();
        return true;
    case kPlxShowToolbar:
        control.PlxShowToolbar();
        return true;
    case kPlxHideToolbar:
        control.PlxHideToolbar();
        return true;
    case kPlxLoadObject: {
        if (arguments.size() != 2 || !std::holds_alternative<std::wstring>(arguments[0])
            || !std::holds_alternative<int>(arguments[1]))
            return false;
        const int loaded = control.PlxLoadObject(std::get<std::wstring>(arguments[0]), std::get<int>(arguments[1]));
        // Callers that don't want the value pass null.
        if (result)
            *result = loaded;
        return true;
    }
    case kQvrtExecuteAction:
        if (arguments.size() != 1)
            return false;
        // A signed number is taken as well and converted modulo 2^32, so 5 stays 5.
        if (const unsigned* id = std::get_if<unsigned>(&arguments[0]))
            control.QvrtExecuteAction(*id);
        else if (const int* signedId = std::get_if<int>(&arguments[0]))
            control.QvrtExecuteAction(static_cast<unsigned>(*signedId));
        else
            return false;
        return true;
    default:
        return false;
    }
}

} // namespace Plexa
