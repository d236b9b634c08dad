#pragma once

#include "zelk/geometry/MoveableParameters.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <map>
#include <string>
#include <vector>

namespace Zelk::Geometry {

class GeometryObject;

// The part of an object's bracket-style record that the object itself reads: an attachment keeps
// its placement here.
struct GeometryObjectBracketRecord {
    bool allowFreeMovement = false;
    Math::Matrix positionMatrix;
};

// The undoable state of a geometry object; undo keeps and swaps whole copies.
struct GeometryObjectParameters : MoveableParameters {
    bool savedVisible = true;
    std::wstring name;
    std::vector<Math::Point> nervePoints;
    float nerveDiameter = 1.5f;
    bool beforeTreatment = true;
    bool afterTreatment = false;
    bool pivotsFromBracket = false;
    bool isAttachment = false;
    bool isPhantom = false;
    bool replacedByMerge = false;
    bool mergedWithAttachments = false;
    int attachmentType = 0;
    GeometryObjectBracketRecord bracket;
    std::vector<Math::GeometryObjectPoint> holeRimPoints;
    std::map<unsigned, Math::Vector> softTissueMovement;
    std::map<unsigned, Math::Vector> softTissueSecondMap;
    float vectorValue = 100.0f;
    float vectorSecondValue = 0.0f;
    int gavartIndex = -1;
    Math::Point pivotCopy2;
    Math::Point pivotCopy3;
    float rotationCenterDistance = 0.0f;
    float momentForceRatio = 0.0f;
    Math::Vector biomechanicsVector;
    GeometryObject* overlayLink = nullptr; // not owned
    GeometryObject* attachmentTooth = nullptr; // not owned
    std::vector<GeometryObject*> attachments; // not owned
    std::vector<Math::Point> gavartPoints;

    GeometryObjectParameters() { lowerJaw = false; }
};

} // namespace Zelk::Geometry
