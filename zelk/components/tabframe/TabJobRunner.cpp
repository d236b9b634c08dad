#include "zelk/components/tabframe/TabJobRunner.h"

#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/utils/Progress.h"

namespace Zelk::Components {

Utils::Progress* GetJobRunner(const TabVisibility& tab, const Geometry::Geometry& scene)
{
    // A scene made in the program, not loaded, has no runner of its own.
    if (Utils::Progress* runner = Geometry::RecordsOf(scene).GetProgress())
        return runner;
    return dynamic_cast<Utils::Progress*>(tab.GetMainWindow());
}

} // namespace Zelk::Components
