#include "zelk/components/volume/imagetools/ObjectToolRegistry.h"

#include "zelk/components/views/ImageWidget.h"
#include "zelk/components/volume/imagetools/ObjectToolHandler.h"
#include "zelk/components/volume/imagetools/RotateObjectTool.h"
#include "zelk/components/volume/imagetools/ScaleObjectTool.h"
#include "zelk/components/volume/imagetools/TranslateObjectTool.h"

#include <cstddef>

namespace Zelk::Components {

const ObjectToolRegistry& ObjectToolRegistry::Shared()
{
    static const ObjectToolRegistry registry;
    return registry;
}

ObjectToolRegistry::ObjectToolRegistry() : m_none(std::make_unique<ObjectToolHandler>())
{
    Add(ImageWidget::RotateObject, std::make_unique<RotateObjectTool>());
    Add(ImageWidget::MoveObject, std::make_unique<TranslateObjectTool>(TranslateObjectTool::Object));
    Add(ImageWidget::MovePivot, std::make_unique<TranslateObjectTool>(TranslateObjectTool::Pivot));
    Add(ImageWidget::ScaleObject, std::make_unique<ScaleObjectTool>());
}

ObjectToolRegistry::~ObjectToolRegistry() = default;

const ObjectToolHandler& ObjectToolRegistry::Find(int tool) const
{
    if (tool < 0 || std::size_t(tool) >= m_handlers.size() || !m_handlers[std::size_t(tool)])
        return *m_none;
    return *m_handlers[std::size_t(tool)];
}

void ObjectToolRegistry::Add(int tool, std::unique_ptr<ObjectToolHandler> handler)
{
    if (std::size_t(tool) >= m_handlers.size())
        m_handlers.resize(std::size_t(tool) + 1);
    m_handlers[std::size_t(tool)] = std::move(handler);
}

} // namespace Zelk::Components
