#pragma once

#include <string>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Scene operations of the 3D objects tab that cut an object of the scene by the parts of its
// visible implants. Each runs its job through runner (inline when null) and, on success, puts the
// new object in the listed object's place as one undo step. On failure nothing in the scene
// changes (the object keeps its mesh and its matrix) and false comes back. GUI thread.

// Holes of the implants ("Cutting holes in object...").
bool CutObjectByImplants(Geometry& scene, GeometryObject* object, Utils::Progress* runner);
// Insert shapes (inserts) or abutments, cut out (subtract) or joined.
bool CutObjectByInserts(Geometry& scene, GeometryObject* object, bool subtract, bool inserts, Utils::Progress* runner);

// Whether the safety zones of the planned implants touch a nerve or each other ("Checking safety
// zones..."); false names the two parties in first and second.
bool CheckImplantsSafetyZones(Geometry& scene, Utils::Progress* runner, std::wstring& first, std::wstring& second);

// A drill guide over the scene's drill-guide region ("Creating drill guide..."): named "Drill guide",
// given the next drill-guide type and added as one undo step; the pick tool is cleared. Null when
// no guide could be made, and when a sleeve step failed (problem then set): nothing changed and
// the region stays. Needs three plane points and at least three outline points.
GeometryObject* CreateDrillGuide(Geometry& scene, bool withSleeves, bool flatBottom, Utils::Progress* runner, bool& problem);

} // namespace Zelk::Geometry
