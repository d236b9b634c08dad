#pragma once

#include "zelk/geometry/ArticulatorState.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneTools.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

class GeometryObject;
class GeometryObjectBracket;

// What a geometry object asks of its scene to place itself: the tooth brackets, the mandible and
// global matrices and the set-up step state. The scene implements it and hands itself to the
// objects it adopts; an object without one is placed by its own transformation.
class GeometryObjectScene {
public:
    // Null when the scene has no bracket record for the type.
    virtual const GeometryObjectBracket* GetToothBracketOfType(int type) const = 0;
    virtual Math::Matrix GetMandibleMatrix() const = 0;
    virtual Math::Matrix GetGlobalMatrix() const = 0;
    // 0 initial position, 1000 set-up position.
    virtual int GetSetupStep() const = 0;
    virtual int GetSelectedToothStep() const = 0;
    virtual const GeometryObject* GetSelectedGeometryObject() const = 0;
    virtual bool IsStageMode() const = 0;
    // -1 for none.
    virtual int GetStageIndex(int which) const = 0; // 0 common, 1 upper, 2 lower
    // The tools on (SceneDisplay keeps them): a phantom model shows its set-up outside contour editing.
    virtual bool IsToolOn(SceneTool tool) const = 0;
    // Teeth move between their positions by screw motion instead of long-axis slerp.
    virtual bool IsScrewMovement() const = 0;
    virtual bool IsGizmoHidden() const = 0;

    // Virtual articulator, superimposition and teeth on the wire: what the indirect matrix reads.
    // The defaults describe a scene with none of them (the articulator's default frame and pose).
    virtual const ArticulatorState& GetArticulator() const
    {
        static const ArticulatorState none;
        return none;
    }
    // The three points of the current sample of the current jaw-motion recording; false when there
    // is no such sample.
    virtual bool GetJawMotionSample(Math::Point[3]) const { return false; }
    virtual bool IsSuperimpositionShown() const { return false; }
    virtual Math::Matrix GetSuperimpositionMatrix() const { return Math::Matrix(); }
    virtual bool IsFirstComparisonModelShown() const { return false; }
    // The object type of the first superimposition point while superimposing by points.
    virtual bool GetSuperimpositionPointType(int&) const { return false; }
    virtual const GeometryObject* GetGeometryObjectOfType(int) const { return nullptr; }
    // The outermost group holding the item, or the item itself outside groups.
    virtual const Moveable* GetOutermostItem(const Moveable* item) const { return item; }
    virtual int GetOutermostGroupID(const Moveable* item) const { return item ? item->GetGroupId() : -1; }
    virtual bool IsTeethOnWire() const { return false; }
    // Translation to the arch's position, then its turns about x, y and z.
    virtual Math::Matrix GetArchPlacementMatrix(bool) const { return Math::Matrix(); }
    // The colour of a group the scene knows; false for an unknown id.
    virtual bool GetGroupColor(int, Color&) const { return false; }
    // Drawing: the colour of a shown face region (false when the region is missing or hidden), the
    // attachment-hiding switch, separate teeth, the selection (object type code or group id) and the
    // two switches that suppress box outlines.
    virtual bool GetRegionColor(int, Color&) const { return false; }
    virtual bool AreAttachmentsHidden() const { return false; }
    virtual bool HasSeparateTeeth() const { return false; }
    virtual bool GetSelection(bool& isObject, int& id) const
    {
        isObject = false;
        id = -1;
        return false;
    }
    virtual bool IsBoundBoxOutlineSuppressed() const { return false; }
    // Force-vector calculation by index: -1 none, 0 hidden, 1 shown.
    virtual int GetForceCalculationState(int) const { return -1; }
    // Recomputes the calculation's objects; false when there is none of that index.
    virtual bool UpdateForceCalculation(int) const { return false; }
    // Transform hook after a pivot or matrix change.
    virtual void OnObjectTransformChanged(int) const { }

protected:
    ~GeometryObjectScene() = default;
};

} // namespace Zelk::Geometry
