// Tooth contours and the retained objects the segmentation steps back to.
#include "zelk/geometry/Geometry.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

Geometry::ToothContourMap& Geometry::GetToothContourMap(ToothContourSet set)
{
    return m_toothContourMaps[set];
}

const Geometry::ToothContourMap& Geometry::GetToothContourMap(ToothContourSet set) const
{
    return m_toothContourMaps[set];
}

Contours::ToothContour* Geometry::GetToothContourOfIndex(int toothIndex) const
{
    // Only the current set is searched. The map keeps ownership, so the returned pointer is good
    // only while the entry stays.
    const ToothContourMap& contours = m_toothContourMaps[CurrentToothContours];
    const auto found = contours.find(toothIndex);
    return found == contours.end() ? nullptr : found->second.get();
}

void Geometry::AdoptRetainedObject(GeometryObject* object)
{
    if (!object)
        return;
    // The list takes over one reference of the caller's. Its deleter releases that reference and
    // deletes the object only when Release returns true, so other holders keep theirs.
    m_retainedObjects.emplace_back(object, [](GeometryObject* held) {
        if (held->Release())
            delete held;
    });
}

} // namespace Zelk::Geometry
