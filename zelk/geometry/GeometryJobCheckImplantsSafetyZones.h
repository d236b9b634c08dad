#pragma once

#include "zelk/geometry/GeometryJob.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"

#include <string>

namespace Zelk::Math {
class BoundingBox;
class Matrix;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class GeometryObject;

// Whether the safety zone (layer 6) of any planned implant touches a nerve of the scene or the
// zone of another implant. Every implant is checked, shown or hidden: a hidden implant is still
// planned. Touching means crossing triangles or one mesh lying wholly inside the other. The
// search stops at the first contact and names its two parties. No distance is measured: the margin
// is the size of the zone meshes themselves.
class GeometryJobCheckImplantsSafetyZones : public GeometryJob {
public:
    explicit GeometryJobCheckImplantsSafetyZones(Geometry* scene) : GeometryJob(scene) { }

    // True after a run that found no contact.
    bool IsAllClear() const { return m_bAllClear; }
    // The parties of the contact found: a nerve's display name or an implant's label.
    const std::wstring& GetFirstName() const { return m_sFirstName; }
    const std::wstring& GetSecondName() const { return m_sSecondName; }

    // True when no triangle of a's subtree meets one of b's; each mesh placed by its matrix.
    bool CheckObjectAgainstZone(const GeometryObject& a, const Math::BoundingBox& nodeA, const Math::Matrix& matrixA,
        const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& matrixB);

    // The label of the implant at position (counted from 1): name, position and tooth.
    static std::wstring GetImplantLabel(const std::wstring& name, int position, int tooth);
    // Whether point lies inside the closed mesh placed by matrix (ray parity, majority of three rays).
    static bool IsInside(const GeometryObject& mesh, const Math::Matrix& matrix, const Math::Point& point);

protected:
    bool Execute() override;

private:
    bool TrianglesMeet(const Math::Point* p, const Math::Point* q);

    bool m_bAllClear = false;
    std::wstring m_sFirstName;
    std::wstring m_sSecondName;
    // Working storage of the triangle test, so the recursion allocates nothing per pair.
    Math::Point m_aCorners[6];
    Math::Plane m_aPlanes[8];
};

} // namespace Zelk::Geometry
