#pragma once

#include <memory>
#include <vector>

namespace Zelk::Components {

class ObjectToolHandler;

// The handler of every object tool of the slice views, by the tool value the view state stores
// (ImageWidget::ObjectTool). One registry serves all the views; a value without a tool of its own
// gets the handler without a handle.
class ObjectToolRegistry {
public:
    static const ObjectToolRegistry& Shared();

    ObjectToolRegistry();
    ~ObjectToolRegistry();
    ObjectToolRegistry(const ObjectToolRegistry&) = delete;
    ObjectToolRegistry& operator=(const ObjectToolRegistry&) = delete;

    const ObjectToolHandler& Find(int tool) const;

private:
    void Add(int tool, std::unique_ptr<ObjectToolHandler> handler);

    std::vector<std::unique_ptr<ObjectToolHandler>> m_handlers;
    std::unique_ptr<ObjectToolHandler> m_none;
};

} // namespace Zelk::Components
