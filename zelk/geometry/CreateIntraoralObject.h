#pragma once

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Closes the selected open scan with the hole filling job, when the selected object carries exactly
// three intraoral points, and adds the closed copy to the scene beside it as one undo step. The copy
// takes the source's parameters, no intraoral points, a new type code and the next object colour.
// Returns the new object, or null when nothing was added. runner may be null (the job then runs in
// the caller's thread).
GeometryObject* CreateIntraoralObject(Geometry& scene, Utils::Progress* runner);

} // namespace Zelk::Geometry
