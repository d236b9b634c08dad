#pragma once

#include "related_projects/hubframe/PluginHub.h"

// The plain, unmangled exports of a hub; everything else stays inside the hub.
#define ZELK_HUB_EXPORT extern "C" __attribute__((visibility("default")))

namespace Zelk::Hubs {

// Calls the function of the table's name in the plug-in filed under library with the arguments
// unchanged, or answers fallback when no plug-in has that number. Nothing a plug-in throws leaves.
template <class Result, class... Args>
Result Forward(PluginHub& hub, int name, Result fallback, int library, Args... args)
{
    const DllLib* lib = hub.Find(library);
    if (!lib)
        return fallback;
    try {
        return lib->Get<Result (*)(int, Args...)>(name)(library, args...);
    } catch (...) {
        return fallback;
    }
}

// As Forward, for functions without a result: nothing happens for a number not filed.
template <class... Args>
void ForwardCall(PluginHub& hub, int name, int library, Args... args)
{
    const DllLib* lib = hub.Find(library);
    if (!lib)
        return;
    try {
        lib->Get<void (*)(int, Args...)>(name)(library, args...);
    } catch (...) {
    }
}

// For plug-in functions that do not take the number: it only chooses the plug-in, and the other
// arguments pass unchanged.
template <class Result, class... Args>
Result ForwardWithoutArguments(PluginHub& hub, int name, Result fallback, int library, Args... args)
{
    const DllLib* lib = hub.Find(library);
    if (!lib)
        return fallback;
    try {
        return lib->Get<Result (*)(Args...)>(name)(args...);
    } catch (...) {
        return fallback;
    }
}

} // namespace Zelk::Hubs
