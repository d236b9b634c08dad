#include "zelk/geometry/LabModelAppliances.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/LabModel.h"

#include <cstring>
#include <memory>

namespace Zelk::Geometry {

namespace {

Math::GeometryObjectPoint ToObjectPoint(const LabObjectPoint& p)
{
    Math::GeometryObjectPoint out;
    out.position = p.position;
    out.objectType = p.type;
    return out;
}

Math::GeometryObjectPoint ToObjectPoint(const Math::Point& p)
{
    Math::GeometryObjectPoint out;
    out.position = p;
    return out;
}

void FillSettings(const LabBracket& lab, Brackets::BracketSettings& s)
{
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i] = ToObjectPoint(lab.referencePoints[i]);
        s.referencePointSet[i] = lab.referencePoints[i].defined;
        s.positionPoints[i] = ToObjectPoint(lab.computedPoints[i]);
        s.axisGuidePoints[i] = ToObjectPoint(lab.axisMeasurementPoints[i]);
        s.measurementPoints[i] = lab.measurementPoints[i].position;
        s.measurementPointSet[i] = lab.measurementPoints[i].defined ? 1 : 0;
    }
    for (int i = 0; i < 2; ++i) {
        s.axisPoints[i] = ToObjectPoint(lab.axisPoints[i]);
        s.longAxisPoints[i] = lab.longAxisPoints[i].position;
        s.longAxisPointSet[i] = lab.longAxisPoints[i].defined ? 1 : 0;
    }
    s.mesialDistalCenter = lab.mesialDistalCenter;
    s.frontBackCenter = lab.frontBackCenter;
    s.bracketOffset = lab.bracketOffset;
    s.angulation = lab.angulation;
    s.use = lab.use;
    s.positioned = lab.positioned;
    s.onWire = lab.onWire;
    s.extraFlag = lab.state;
    s.wireValue = lab.carriedFloat;
    s.wirePoint = lab.carriedPoint;
    // The carried values keep their bits: the first is a float of the placement.
    std::memcpy(&s.placementValue3, &lab.firstCarriedValue, sizeof(float));
    s.placementFlag = lab.carriedFlag;
    s.placementValue4 = lab.secondCarriedValue;
    s.axisOrder = lab.axisReversed;
    s.toothMeasured = lab.toothMeasured ? 1 : 0;
    s.firstText.clear();
    s.secondText.clear();
}

} // namespace

void AddLabAppliancesToScene(const LabModel& model, Geometry& scene)
{
    if (model.brackets.empty() && model.motions.empty())
        return;
    scene.ClearBrackets();
    scene.ClearMotions();
    for (const auto& entry : model.brackets) {
        auto bracket = std::make_unique<Brackets::ToothBracket>(&scene, entry.second.toothNumber, 0);
        FillSettings(entry.second, bracket->GetSettings());
        scene.SetToothBracket(entry.first, std::move(bracket));
    }
    for (const auto& entry : model.motions) {
        // A motion appliance is made for tooth 0 and takes the bracket's settings whole.
        auto motion = std::make_unique<Brackets::Motion>(&scene, 0, 0);
        if (const Brackets::ToothBracket* bracket = scene.GetToothBracket(entry.first))
            motion->GetSettings() = bracket->GetSettings();
        else
            FillSettings(entry.second, motion->GetSettings());
        scene.AddToothMotion(entry.first, std::move(motion));
    }
}

} // namespace Zelk::Geometry
