#pragma once

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class TabVisibility;

// Who runs a tab's long scene job behind the progress dialog: the scene's own runner (a loaded
// study's), else the main window of the tab when it runs jobs, else none, and the job runs inline.
Utils::Progress* GetJobRunner(const TabVisibility& tab, const Geometry::Geometry& scene);

} // namespace Zelk::Components
