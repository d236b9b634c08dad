#pragma once

#include <string>

namespace Zelk::Geometry {

class Geometry;

// Launchers of the scene's own long calculations (Geometry::DoThreadJob by job kind): each sets the
// kind and the progress message, runs the job through the scene's progress runner (which shows the
// modal progress dialog and works on its worker thread) or, without a runner, right here, then
// notifies. GUI thread.

// The surgery cut's job only reports success; the cutting happens before it. Always true.
bool CutObjects(Geometry& scene);
// False at once, with the job kind unchanged, without a cutting polygon of three points or more.
// The caller sets the progress message. The result of the wafer calculation.
bool CreateWafer(Geometry& scene, bool first, bool second, bool third, const std::wstring& name);
// The occlusion map of the whole scene ("Calculating occlusion...").
void CalculateOcclusionMap(Geometry& scene);
// The collision map ("Calculating collisions...").
void CalculateCollisionMap(Geometry& scene);

} // namespace Zelk::Geometry
