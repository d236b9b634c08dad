#pragma once

#include "zelk/math/GeometryObjectPoint.h"

#include <string>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Contours {

// The closed contour around one tooth's neck on a jaw mesh: its points in order (the last joins the
// first), the display name and whether it is complete. Only the name, points and finished flag are
// kept in files; the clipping working data comes with the segmentation jobs.
class ToothContour {
public:
    // The scene is not owned and may be null.
    explicit ToothContour(Geometry::Geometry* owner);
    ToothContour(const ToothContour&) = default;
    ToothContour& operator=(const ToothContour&) = default;

    // "Tooth:" and the FDI number for 0 to 31, "Object" for anything else.
    void SetToothName(unsigned toothIndex);
    const std::wstring& GetName() const { return m_name; }
    Geometry::Geometry* GetGeometry() const { return m_owner; }

    std::vector<Math::GeometryObjectPoint>& GetPoints() { return m_points; }
    const std::vector<Math::GeometryObjectPoint>& GetPoints() const { return m_points; }
    bool IsFinished() const { return m_finished; }
    void SetFinished(bool finished) { m_finished = finished; }
    int GetConeRotation() const { return m_coneRotation; }
    void SetConeRotation(int degrees) { m_coneRotation = degrees; }

    // FDI number of a tooth index 0 to 31 (11 to 48), 0 for any other index.
    static int GetFdiNumber(unsigned toothIndex);

    // Contour editing (ToothContourEdits.cpp); false for an index outside the points. A point
    // inserted after index lies halfway to the next point.
    bool InsertPointAfter(int index);
    bool RemovePoint(int index);

private:
    Geometry::Geometry* m_owner;
    std::wstring m_name;
    std::vector<Math::GeometryObjectPoint> m_points;
    bool m_finished = false;
    int m_coneRotation = 1;
};

} // namespace Zelk::Contours
