#pragma once

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The study's volume in a 3D view: the slice stack facing the viewer from its texture set (built
// on first use and whenever the volume window changes), then, when asked, the outlines of the free
// section's planes. The modelview must take scene points; the view's context is current.
void PaintVolumeInView(Studies::Study& study, bool drawSectionOutlines);

} // namespace Zelk::Components
