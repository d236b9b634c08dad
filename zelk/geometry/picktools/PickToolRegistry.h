#pragma once

#include "zelk/geometry/SceneModes.h"

#include <memory>
#include <vector>

namespace Zelk::Geometry {

class PickToolHandler;

// The handler of every pick tool, by its value; a value without a handler of its own (no tool, or a
// tool worked by drags elsewhere) gets the handler that takes nothing. Handlers hold no state, so
// every scene and view shares the one table.
class PickToolRegistry {
public:
    ~PickToolRegistry();
    PickToolRegistry(const PickToolRegistry&) = delete;
    PickToolRegistry& operator=(const PickToolRegistry&) = delete;

    static const PickToolRegistry& Shared();
    const PickToolHandler& Find(PickTool tool) const;

private:
    PickToolRegistry();
    void Add(PickTool tool, std::unique_ptr<PickToolHandler> handler);

    std::vector<std::unique_ptr<PickToolHandler>> m_handlers;
    std::unique_ptr<PickToolHandler> m_none;
};

} // namespace Zelk::Geometry
