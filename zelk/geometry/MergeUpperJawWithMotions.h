#pragma once

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// The object a print of the upper jaw with its motion appliances is checked on: type 999, named
// "Motion merge", holding the faces of every upper-jaw object of the scene in that object's own
// coordinates (an earlier merge left out), then the head and arm of every appliance in ascending
// tooth index, placed on its tooth. Nothing else is made, so nothing is left to delete. The new
// object joins the scene without an undo step; the scene owns it.
GeometryObject* MergeUpperJawWithMotions(Geometry& scene);

} // namespace Zelk::Geometry
