#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Matrix;
class Point;
struct GeometryObjectPoint;
} // namespace Zelk::Math

namespace Zelk::Geometry {

// What the scene asks of the implants in its implant list beyond their Moveable part. The implant
// class lives in an area above the scene, so the scene reaches it through this interface.
class SceneImplant {
public:
    using PickFilter = std::function<bool(const Math::Point&)>;

    // Nearest hit of the drawn parts under (x, y); depth is the bound to beat and the hit's depth.
    // view maps scene coordinates (without the implant's own matrix) to the screen.
    virtual bool PickPoint(float x, float y, float& depth, const Math::Matrix& view,
        Math::GeometryObjectPoint& out, PickFilter filter)
        = 0;
    // One step of a pivot drag; start grabs the handle under screen and records an undo step.
    virtual void MovePivot(
        const Math::Matrix& view, const Math::Point& screen, const Math::Point& delta, bool start)
        = 0;
    // Rebuilds the parts from the definition; false when a part cannot be built.
    virtual bool Generate() = 0;
    // Each records the implant's parameters (into set, or as an undo step of its own).
    virtual void SetLeading(const bool& leading, History::HistorySet* set) = 0;
    virtual void SetLeadingAbutment(const bool& leading, History::HistorySet* set) = 0;
    virtual void SetName(const std::wstring& name, History::HistorySet* set) = 0;
    virtual bool IsLeading() const = 0;
    virtual bool IsLeadingAbutment() const = 0;
    // The triangles (three corners each, in the implant's own coordinates) of one layer of its
    // definition; false when the definition has no layer of that type.
    virtual bool GetLayerTriangles(unsigned, std::vector<Math::Point>&) const { return false; }
    // What the safety-zone check names an implant by; tooth is the FDI number, negative for none.
    virtual std::wstring GetImplantName() const { return std::wstring(); }
    virtual int GetToothNumber() const { return -1; }
    // The height of the body (layer 0); with onlyWhenShown 0 while the scene hides the bodies.
    virtual double GetBodyLength(bool) const { return 0.0; }
    // The placement, the pivot carried along; one undo step.
    virtual void SetPlacement(const Math::Matrix&) { }
    // The abutment's top segment: a turn about the layer's y axis, then about its z axis, degrees.
    // False when the definition has no abutment.
    virtual bool GetAbutmentTopAngles(double&, double&) const { return false; }
    // Records the definition as one undo step, then sets the angles and rebuilds the abutment.
    virtual bool SetAbutmentTopAngles(double, double) { return false; }
    // What the selection text shows beside the name: twice the first and last radius of the body's
    // profile with the body's length (mm); all 0 without a body profile.
    virtual void GetBodyMeasures(double& firstDiameter, double& length, double& lastDiameter) const
    {
        firstDiameter = length = lastDiameter = 0.0;
    }
    // The parts the scene's layer switches show, in the current OpenGL context; sceneMatrix goes
    // before the implant's own matrix.
    virtual void Draw(const Math::Matrix&, float, bool, bool) const {}

protected:
    ~SceneImplant() = default;
};

} // namespace Zelk::Geometry
