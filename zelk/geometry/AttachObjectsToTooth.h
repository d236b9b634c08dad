#pragma once

#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Imported objects become attachments of the tooth and join the scene, all in one undo step: each
// takes the next attachment code of the tooth (AttachmentsOnTeeth: a tooth carries at most nine) and is listed
// with the tooth's attachments. The objects are the scene's afterwards; those that find no free
// code are deleted. Returns how many were attached. GUI thread.
int AttachObjectsToTooth(Geometry& scene, GeometryObject& tooth, const std::vector<GeometryObject*>& objects);

} // namespace Zelk::Geometry
