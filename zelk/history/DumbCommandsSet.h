#pragma once

#include "zelk/history/CommandsSet.h"

namespace Zelk::History {

// A scope whose collection is thrown away when it is the outermost: nothing it gathers becomes an
// undo step and no refresh is delivered. Wraps work that must leave no history, such as loading a
// study.
class DumbCommandsSet : public CommandsSet {
public:
    DumbCommandsSet();
    ~DumbCommandsSet() override;
};

} // namespace Zelk::History
