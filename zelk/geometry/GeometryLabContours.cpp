// The tooth contours of a read laboratory model in the scene's contour map.
#include "zelk/geometry/Geometry.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/LabModel.h"

namespace Zelk::Geometry {

void Geometry::AddLabToothContours(const LabModel& model)
{
    ToothContourMap& contours = GetToothContourMap(CurrentToothContours);
    for (const auto& entry : model.toothContours) {
        if (entry.first < 0 || entry.first > 31 || contours.count(entry.first))
            continue;
        const LabToothContour& source = entry.second;
        auto contour = std::make_shared<Contours::ToothContour>(this);
        contour->SetToothName(static_cast<unsigned>(entry.first));
        contour->SetFinished(source.finished);
        auto& points = contour->GetPoints();
        points.resize(source.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i].position = source.points[i].position;
            points[i].objectType = source.points[i].type;
            points[i].elementIndex = source.points[i].faceIndex;
        }
        contours[entry.first] = contour;
    }
}

} // namespace Zelk::Geometry
