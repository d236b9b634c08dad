/*
 * Converts bracket data between the flat records of a LabModel and the settings held by a scene's
 * ToothBracket, in both directions. On the way in, AddLabAppliancesToScene replaces the scene's
 * brackets first and its motions second, because a motion copies the settings of the bracket just
 * placed under the same key. On the way out, both Save methods build a temporary LabModel with
 * CollectLabBrackets and hand it to LabModelWriter. FillSettings and ToLabBracket mirror each
 * other, so a field added to one needs its counterpart in the other.
 */
#include "zelk/geometry/LabModelAppliances.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelWriter.h"

#include <cstring>
#include <memory>

namespace Zelk::Geometry {

namespace {

// The defined flag has no place in the result; FillSettings stores it in a separate array of the
// settings.
Math::GeometryObjectPoint ToObjectPoint(const LabObjectPoint& p)
{
    Math::GeometryObjectPoint out;
    out.position = p.position;
    out.objectType = p.type;
    return out;
}

// A bare position names no object, so objectType keeps its default.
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
        // Only position and flag are carried over for measurement points. Their object type is
        // dropped here, so ToLabBracket cannot give it back.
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

LabObjectPoint ToLabPoint(const Math::GeometryObjectPoint& p, bool defined)
{
    LabObjectPoint out;
    out.position = p.position;
    out.type = p.objectType;
    out.defined = defined;
    return out;
}

LabObjectPoint ToLabPoint(const Math::Point& p, bool defined)
{
    LabObjectPoint out;
    out.position = p;
    out.defined = defined;
    return out;
}

LabBracket ToLabBracket(const Brackets::ToothBracket& bracket)
{
    const Brackets::BracketSettings& s = bracket.GetSettings();
    LabBracket lab;
    lab.toothNumber = bracket.GetToothIndex();
    for (int i = 0; i < 4; ++i) {
        lab.referencePoints[i] = ToLabPoint(s.referencePoints[i], s.referencePointSet[i]);
        lab.computedPoints[i] = s.positionPoints[i].position;
        lab.axisMeasurementPoints[i] = s.axisGuidePoints[i].position;
        lab.measurementPoints[i] = ToLabPoint(s.measurementPoints[i], s.measurementPointSet[i] != 0);
    }
    for (int i = 0; i < 2; ++i) {
        lab.axisPoints[i] = s.axisPoints[i].position;
        lab.longAxisPoints[i] = ToLabPoint(s.longAxisPoints[i], s.longAxisPointSet[i] != 0);
    }
    lab.mesialDistalCenter = s.mesialDistalCenter;
    lab.frontBackCenter = s.frontBackCenter;
    lab.bracketOffset = s.bracketOffset;
    lab.angulation = s.angulation;
    lab.use = s.use;
    lab.positioned = s.positioned;
    lab.onWire = s.onWire;
    lab.state = s.extraFlag;
    lab.carriedFloat = s.wireValue;
    lab.carriedPoint = s.wirePoint;
    // Copies the four bytes unchanged, as FillSettings does in the other direction. A numeric
    // conversion would turn 1.0f into 1, while the copied bits read as 0x3F800000.
    std::memcpy(&lab.firstCarriedValue, &s.placementValue3, sizeof(float));
    lab.carriedFlag = s.placementFlag;
    lab.secondCarriedValue = s.placementValue4;
    lab.axisReversed = s.axisOrder;
    lab.toothMeasured = bracket.IsToothMeasured();
    return lab;
}

} // namespace

void CollectLabBrackets(const Geometry& scene, LabModel& model)
{
    // The slot number becomes the map key. An empty slot adds no entry, so code reading the map
    // must look keys up instead of counting on 32 of them.
    for (int i = 0; i < 32; ++i)
        if (const Brackets::ToothBracket* bracket = scene.GetToothBracket(i))
            model.brackets[i] = ToLabBracket(*bracket);
}

bool Geometry::SaveZELKLabBrackets(
    std::ostream& out, int progressBase, int progressStep, Utils::Progress* progress) const
{
    LabModel model;
    CollectLabBrackets(*this, model);
    return LabModelWriter::SaveZELKLabBrackets(out, model, progressBase, progressStep, progress);
}

// The two progress integers come in the opposite order to SaveZELKLabBrackets. Both are plain
// ints, so a swapped call would still compile.
bool Geometry::SaveZELKTeethPoints(
    std::ostream& out, int progressStep, int progressBase, Utils::Progress* progress) const
{
    LabModel model;
    CollectLabBrackets(*this, model);
    return LabModelWriter::SaveZELKTeethPoints(out, model, progressStep, progressBase, progress);
}

void AddLabAppliancesToScene(const LabModel& model, Geometry& scene)
{
    // A model with neither kind leaves the scene's appliances alone. If just one kind is present,
    // both are still cleared below.
    if (model.brackets.empty() && model.motions.empty())
        return;
    scene.ClearBrackets();
    scene.ClearMotions();
    for (const auto& entry : model.brackets) {
        // The bracket is built with the record's toothNumber but filed under the map key, and the
        // two can differ: LoadZELKLabBrackets gives key 7 the number 6.
        auto bracket = std::make_unique<Brackets::ToothBracket>(&scene, entry.second.toothNumber, 0);
        FillSettings(entry.second, bracket->GetSettings());
        scene.SetToothBracket(entry.first, std::move(bracket));
    }
    for (const auto& entry : model.motions) {
        // A motion appliance is made for tooth 0 and takes the bracket's settings whole.
        auto motion = std::make_unique<Brackets::Motion>(&scene, 0, 0);
        // The bracket is preferred because the motion's record is a copy made while the chunks
        // were read. Later changes, such as the swap in CheckLabBracketsAxes, reach only the
        // bracket's record.
        if (const Brackets::ToothBracket* bracket = scene.GetToothBracket(entry.first))
            motion->GetSettings() = bracket->GetSettings();
        else
            FillSettings(entry.second, motion->GetSettings());
        scene.AddToothMotion(entry.first, std::move(motion));
    }
}

} // namespace Zelk::Geometry
