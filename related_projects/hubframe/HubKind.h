#pragma once

namespace Zelk::Hubs {

// What one hub requires of a plug-in of its kind: every name of the table, looked up in this order,
// and which of them gives the plug-in's library number.
struct HubKind {
    const char* const* names = nullptr;
    int nameCount = 0;
    int numberFunction = 0; // index into names; the function takes no argument and returns int
    bool announceNames = false; // a debug message with each file name before it is loaded
};

} // namespace Zelk::Hubs
