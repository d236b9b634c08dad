#pragma once

#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectObserver.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace GeometryObjectTest {

using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

// A bracket with a usable default pose: a long axis of 10 along z, reference points 1 to either
// side of the origin on x, and measurement points that span 4 in x and then 2 in y. The getters
// index these arrays unchecked, so an index must stay within 0 to 1, or 0 to 2 for the measurement
// points.
struct Bracket : Zelk::Geometry::GeometryObjectBracket {
    Point longAxis[2] { Point(0, 0, 0), Point(0, 0, 10) };
    Point reference[2] { Point(1, 0, 0), Point(-1, 0, 0) };
    Point measurement[3] { Point(0, 0, 0), Point(4, 0, 0), Point(4, 2, 0) };
    bool measured = true;
    Matrix position;
    bool onWire = false;
    bool lingual = false;
    Point wirePosition;
    float wireAngles[2] { 0, 0 };
    float angulation = 0;

    Point GetLongAxisPoint(int i) const override { return longAxis[i]; }
    Point GetReferencePoint(int i) const override { return reference[i]; }
    Point GetMeasurementPoint(int i) const override { return measurement[i]; }
    bool IsToothMeasured() const override { return measured; }
    Matrix GetPositionMatrix() const override { return position; }
    // Shares its flag with IsOnWire, so a test cannot set the two answers apart.
    bool IsUsedAndPositioned() const override { return onWire; }
    bool IsOnWire() const override { return onWire; }
    bool IsLingual() const override { return lingual; }
    Point GetWirePosition() const override { return wirePosition; }
    float GetWireAngle(int index) const override { return wireAngles[index]; }
    float GetAngulation() const override { return angulation; }
};

// Holds its brackets by value but only points to geometry objects and items, so whatever a test
// puts in selected, objectsByType or outermost must outlive the queries made on it.
struct Scene : Zelk::Geometry::GeometryObjectScene {
    std::map<int, Bracket> brackets;
    Matrix mandible;
    Matrix global;
    int setupStep = 0;
    int selectedToothStep = 0;
    const GeometryObject* selected = nullptr;
    bool stageMode = false;
    int stages[3] { -1, -1, -1 };
    bool contourTabVisible = false;
    bool screw = false;
    bool gizmoHidden = false;

    const Zelk::Geometry::GeometryObjectBracket* GetToothBracketOfType(int type) const override
    {
        // A lookup with find, because operator[] would not compile in a const method and would add
        // a default bracket. The returned pointer stays good while its entry is in the map, even
        // when others are added.
        const auto found = brackets.find(type);
        return found == brackets.end() ? nullptr : &found->second;
    }
    Matrix GetMandibleMatrix() const override { return mandible; }
    Matrix GetGlobalMatrix() const override { return global; }
    int GetSetupStep() const override { return setupStep; }
    int GetSelectedToothStep() const override { return selectedToothStep; }
    const GeometryObject* GetSelectedGeometryObject() const override { return selected; }
    bool IsStageMode() const override { return stageMode; }
    // Accepts 0 to 2, unchecked; each stage starts at -1.
    int GetStageIndex(int which) const override { return stages[which]; }
    bool IsToolOn(Zelk::Geometry::SceneTool tool) const override
    {
        // Only the contour editing tool can be switched on here; any other tool reads as off.
        return tool == Zelk::Geometry::SceneTool::ContourEditing && contourTabVisible;
    }
    bool IsScrewMovement() const override { return screw; }
    bool IsGizmoHidden() const override { return gizmoHidden; }

    Zelk::Geometry::ArticulatorState articulator;
    bool hasJawMotion = false;
    Point jawMotion[3];
    bool superimpositionShown = false;
    Matrix superimposition;
    bool firstComparisonShown = false;
    bool byPoints = false;
    int pointType = 0;
    std::map<int, const GeometryObject*> objectsByType;
    std::map<const Zelk::Geometry::Moveable*, const Zelk::Geometry::Moveable*> outermost;
    bool teethOnWire = false;
    Matrix archPlacement[2];

    const Zelk::Geometry::ArticulatorState& GetArticulator() const override { return articulator; }
    bool GetJawMotionSample(Point out[3]) const override
    {
        // The points are written even when the result is false, so a caller must go by the return
        // value and not by whether the output changed.
        for (int i = 0; i < 3; ++i)
            out[i] = jawMotion[i];
        return hasJawMotion;
    }
    bool IsSuperimpositionShown() const override { return superimpositionShown; }
    Matrix GetSuperimpositionMatrix() const override { return superimposition; }
    bool IsFirstComparisonModelShown() const override { return firstComparisonShown; }
    bool GetSuperimpositionPointType(int& type) const override
    {
        // Written in both cases, as with the jaw motion sample; the return value tells whether it
        // applies.
        type = pointType;
        return byPoints;
    }
    const GeometryObject* GetGeometryObjectOfType(int type) const override
    {
        const auto found = objectsByType.find(type);
        return found == objectsByType.end() ? nullptr : found->second;
    }
    const Zelk::Geometry::Moveable* GetOutermostItem(const Zelk::Geometry::Moveable* item) const override
    {
        const auto found = outermost.find(item);
        // An item without an entry is its own outermost item, so tests list only the nested ones.
        return found == outermost.end() ? item : found->second;
    }
    bool IsTeethOnWire() const override { return teethOnWire; }
    Matrix GetArchPlacementMatrix(bool lowerJaw) const override { return archPlacement[lowerJaw ? 1 : 0]; }
};

// Counts calls per kind. An observer added to an object twice counts each notification twice.
struct Observer : Zelk::Geometry::GeometryObjectObserver {
    int geometry = 0, components = 0, repaint = 0, views = 0, modified = 0;
    void NotifyGeometryChanged() override { ++geometry; }
    void NotifyComponentsChanged() override { ++components; }
    void NotifyRepaint() override { ++repaint; }
    void NotifyViewsChanged() override { ++views; }
    void NotifyModified() override { ++modified; }
};

// Initial arrangement id 1, live (final) id 2.
struct Matrices : Zelk::NamedMatrices::NamedMatricesManager {
    Matrices()
    {
        GetNamedMatricesTable().initialId = 1;
        GetNamedMatricesTable().finalId = 2;
    }
    // No owners, and the notifications below do nothing, so the table filled in the constructor is
    // all this manager contributes.
    std::vector<Zelk::NamedMatrices::NamedMatricesOwner*> GetOwners() const override { return {}; }
    void NotifyModified() override { }
    void NotifyRepaint() override { }
    void NotifyComponentsChanged() override { }
};

// Deletes through Release, the way the scene lets go of an object.
struct Releaser {
    void operator()(GeometryObject* object) const
    {
        // Release returns true for the last reference only. If an undo step or a cut partner's
        // owner still holds the object, it lives on and that holder frees it later. unique_ptr
        // does not call the deleter for null, so no check is needed.
        if (object->Release())
            delete object;
    }
};
using ObjectPtr = std::unique_ptr<GeometryObject, Releaser>;

// The new object starts with a count of 1, and the returned pointer owns that reference. A type of
// -1 leaves the constructor's type untouched.
inline ObjectPtr MakeObject(int type = -1)
{
    ObjectPtr object(new GeometryObject(nullptr, false));
    if (type != -1)
        object->SetType(static_cast<unsigned>(type));
    return object;
}

// Vertices and faces copied in; every face smooth unless flags say otherwise.
void SetMesh(GeometryObject& object, const std::vector<Point>& positions,
    const std::vector<std::array<unsigned, 3>>& faces, std::uint8_t flags = 1);

// Closed axis-aligned cube of 12 outward-facing triangles from min to max.
void SetCube(GeometryObject& object, const Point& min, const Point& max);

// A flat grid of (n + 1)^2 vertices and 2 n^2 triangles in z = 0, side length size.
void SetGrid(GeometryObject& object, unsigned n, float size);

// The same grid over hills of height size / 4, its vertices and faces shuffled as scanners write
// them; normals made.
void SetShuffledHills(GeometryObject& object, unsigned n, float size, unsigned seed);

} // namespace GeometryObjectTest
