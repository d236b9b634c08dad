#pragma once

#include "zelk/math/Matrix.h"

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
    virtual bool IsContourTabVisible() const = 0;
    // Teeth move between their positions by screw motion instead of long-axis slerp.
    virtual bool IsScrewMovement() const = 0;
    virtual bool IsGizmoHidden() const = 0;

protected:
    ~GeometryObjectScene() = default;
};

} // namespace Zelk::Geometry
