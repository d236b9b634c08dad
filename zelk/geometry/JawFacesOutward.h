#pragma once

#include <set>
#include <vector>

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
class Moveable;

// The contour job's tracing, cut and closing take a jaw's faces to face out of its body; a scan
// read as the importers read it (mirrored in x, its corners in the file's order) faces in. For
// one run, the jaw models and teeth of the scene that face in are turned round; Restore turns
// them back, with every object the run added to their jaw, so the scene keeps the orientation
// it came with.
class JawFacesOutward {
public:
    explicit JawFacesOutward(Geometry& scene);
    ~JawFacesOutward() { Restore(); }
    JawFacesOutward(const JawFacesOutward&) = delete;
    JawFacesOutward& operator=(const JawFacesOutward&) = delete;
    void Restore();

    // Whether the object's faces face in: the signed volume of the cones from its vertices'
    // middle to its faces is negative (for a closed body its volume; for an open scan the cap
    // its crowns and gum make over that middle).
    static bool FacesInward(const GeometryObject& object);

private:
    Geometry& m_scene;
    std::set<const Moveable*> m_before;
    std::vector<GeometryObject*> m_turned;
    bool m_inward[2] = { false, false }; // the upper jaw, the lower
    bool m_restored = false;
};

} // namespace Zelk::Geometry
