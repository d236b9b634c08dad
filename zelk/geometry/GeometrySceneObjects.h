#pragma once

#include "zelk/math/Matrix.h"

#include <string>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryGroup;
class GeometryObject;

// The small operations through which groups, objects, nerves and stages enter a scene.

// A new group or object that the scene owns and observes, appended to its list; no undo, no
// notification. Null when it cannot be allocated. Type codes are not checked for uniqueness.
GeometryGroup* AddGeometryGroup(Geometry& scene);
GeometryObject* AddGeometryObject(
    Geometry& scene, int type, const std::wstring& name, const Math::Matrix& matrix = Math::Matrix());
// The same, appended to the scene's backup list (the objects kept aside from before the
// segmentation, saved with the study) instead of its object list.
GeometryObject* AddBackupGeometryObject(
    Geometry& scene, int type, const std::wstring& name, const Math::Matrix& matrix = Math::Matrix());
// The object's whole parameter block into the set, or as an undo step of its own with a null set.
void AddGeometryObjectToHistory(GeometryObject* object, History::HistorySet* set);
// A nerve in world coordinates, selected and taking nerve points (pick tool 27); one undo step.
GeometryObject* AddNerve(Geometry& scene, const std::wstring& name);
// A new stage "Intermediate" holding the current matrix of every tooth; one undo step.
void AddNewIntermediateMatrix(Geometry& scene);

} // namespace Zelk::Geometry
