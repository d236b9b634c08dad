#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistorySet.h"

#include <vector>

namespace Zelk::Geometry {

// A set a worker thread records into on its own: the commands keep their order and move into the
// job's set only after the workers have joined, so no two threads ever touch one HistorySet.
class OrderedCommandBuffer : public History::HistorySet {
public:
    OrderedCommandBuffer() = default;
    OrderedCommandBuffer(const OrderedCommandBuffer&) = delete;
    OrderedCommandBuffer& operator=(const OrderedCommandBuffer&) = delete;
    ~OrderedCommandBuffer() override
    {
        for (History::HistoryCommand* command : m_commands) {
            command->Discard();
            delete command;
        }
    }
    void AddCommand(History::HistoryCommand* command) override
    {
        if (command)
            m_commands.push_back(command);
    }
    void MoveInto(History::HistorySet& target)
    {
        for (History::HistoryCommand* command : m_commands)
            target.AddCommand(command);
        m_commands.clear();
    }

private:
    std::vector<History::HistoryCommand*> m_commands;
};

} // namespace Zelk::Geometry
