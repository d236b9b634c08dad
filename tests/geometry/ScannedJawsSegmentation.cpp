/*
 * Turns generated jaw meshes into a scene of separately cut teeth by driving the program's own
 * segmentation steps, so tests start from what a user's clicks would give. Jaws are added first,
 * then each tooth is chosen, its points are added and its contour is traced; the contours are
 * accepted together before the cut. All state lives in the scene passed in, which is why that
 * order matters. Teeth are named by FDI number here and converted to an index or an object type at
 * each call into the program.
 */
#include "ScannedJawsSegmentation.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/studies/StudyTabTools.h"

#include <algorithm>
#include <cstring>

namespace ScannedJawsSegmentation {

namespace Steps = Zelk::Geometry::GeometrySegmentationSteps;
using Zelk::Math::GeometryObjectPoint;

namespace {

constexpr unsigned kUpperPoints = 1;
constexpr unsigned kLowerPoints = 2;
constexpr int kPointsState = 2;
// How far from the crown's middle, in crown widths, the reversed distal run of a broken contour begins.
constexpr double kDistalRun = 0.15;

} // namespace

// The triangle list holds three corner indices per facet, and an incomplete triple at its end is
// dropped by the division. Normals and box limits are computed last because they depend on the
// positions and faces filled in before them.
GeometryObject* AddJawBody(
    Geometry& scene, bool upper, const std::vector<Zelk::Math::Point>& points, const std::vector<std::uint32_t>& triangles)
{
    GeometryObject* jaw = SceneFixtures::AddObject(scene, upper ? 0 : 0x10000);
    jaw->CreateVertices(static_cast<unsigned>(points.size()));
    jaw->CreateFaces(static_cast<unsigned>(triangles.size() / 3));
    for (std::size_t v = 0; v < points.size(); ++v)
        jaw->GetVertices()[v].position = points[v];
    for (std::size_t f = 0; f < triangles.size() / 3; ++f)
        std::memcpy(jaw->GetFaces()[f].indices, &triangles[3 * f], 3 * sizeof(std::uint32_t));
    jaw->CalculateNormals();
    jaw->CalculateBoundBoxLimits();
    return jaw;
}

GeometryObject* AddJaw(Geometry& scene, bool upper)
{
    const ScannedJaws::Body body = ScannedJaws::MakeBody(upper);
    return AddJawBody(scene, upper, body.points, body.triangles);
}

void AddJaws(Geometry& scene)
{
    AddJaw(scene, true);
    AddJaw(scene, false);
}

// The tens digit picks a block of eight and the units digit the place in it: 11 gives 0, 21 gives
// 8, 36 gives (3 - 1) * 8 + 6 - 1 = 21 and 48 gives 31. The units digit must be 1 to 8, or the
// result falls into another block.
int ToothIndex(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }

std::vector<GeometryObjectPoint> FootClicks(const GeometryObject& jaw, bool upper, int fdi, const Clicking& clicking)
{
    // The grid's facets come first in the object, in the body's order.
    ScannedJaws::Body grid;
    // Rounding keeps a quotient just under a whole number from losing a column; the 1 is added
    // because n cells have n + 1 lines of points.
    grid.columns = static_cast<int>(std::lround((ScannedJaws::kRight - ScannedJaws::kLeft) / ScannedJaws::kCell)) + 1;
    grid.rows = static_cast<int>(std::lround((ScannedJaws::kFront - ScannedJaws::kBack) / ScannedJaws::kCell)) + 1;
    grid.points.reserve(jaw.GetVertexCount());
    for (unsigned v = 0; v < jaw.GetVertexCount(); ++v)
        grid.points.push_back(jaw.GetVertices()[v].position);
    // Each grid cell is two triangles, so 4 columns and 3 rows give 2 * 3 * 2 = 12 facets. The jaw
    // must have at least that many faces, since they are read without a check.
    const auto facets = static_cast<std::size_t>(2 * (grid.columns - 1) * (grid.rows - 1));
    grid.triangles.reserve(3 * facets);
    for (std::size_t f = 0; f < facets; ++f)
        grid.triangles.insert(grid.triangles.end(), jaw.GetFaces()[f].indices, jaw.GetFaces()[f].indices + 3);

    std::vector<GeometryObjectPoint> clicks;
    for (int k = 0; k < clicking.points; ++k) {
        // A hand never starts on the arch's line exactly.
        const double a = -ScannedJaws::kPi / 2.0 + 0.3 + 2.0 * ScannedJaws::kPi * k / clicking.points;
        const Zelk::Math::Point at = ScannedJaws::FootInPlane(upper, fdi, a, clicking.out);
        float z = 0.0f;
        const int facet = ScannedJaws::FacetUnder(grid, at.x, at.y, ScannedJaws::kCell, z);
        // A place with no facet under it is left out, so fewer clicks than asked for can come
        // back.
        if (facet < 0)
            continue;
        GeometryObjectPoint point(at.x, at.y, z);
        point.objectType = static_cast<int>(jaw.GetType());
        // The index found in the rebuilt grid also fits the jaw, because the grid's facets were
        // copied from the front of its face list in the same order.
        point.elementIndex = facet;
        clicks.push_back(point);
    }
    return clicks;
}

namespace {

// The tooth chosen for its contour, as the contour step's tooth edit does.
void ChooseTooth(Geometry& scene, int fdi)
{
    const int tooth = ToothIndex(fdi);
    const bool upper = fdi / 10 <= 2;
    scene.SetContourStep(upper ? kUpperPoints : kLowerPoints, nullptr);
    // Only state 0 is raised; a scene already in another state keeps it when the next tooth is
    // chosen.
    if (scene.GetModelState() == 0)
        scene.SetModelState(kPointsState, nullptr);
    scene.SetWorkMode(Zelk::Geometry::WorkMode::Segmentation);
    Steps::PrepareSegmentationTeethList(scene);
    Steps::StartToothContour(scene, static_cast<unsigned>(tooth), nullptr);
    scene.SetCurrentContourTooth(static_cast<unsigned>(tooth), nullptr);
}

// "Create contour" on the chosen tooth's points.
bool TraceTooth(Geometry& scene, int fdi)
{
    // Starting from NoContour means a trace that never writes the check counts as failed.
    Steps::ToothContourCheck check = Steps::ToothContourCheck::NoContour;
    const bool traced = Steps::CreateToothContour(scene, &check);
    const Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(ToothIndex(fdi));
    return traced && check == Steps::ToothContourCheck::Started && contour && contour->IsFinished();
}

} // namespace

bool ContourTooth(Geometry& scene, int fdi, const std::vector<GeometryObjectPoint>& clicks)
{
    // A refused point ends the work at once, and the points added before it are not taken back
    // here.
    ChooseTooth(scene, fdi);
    for (const GeometryObjectPoint& click : clicks)
        if (!Zelk::Geometry::GeometryMeasurements::AddToothContourPoint(scene, click))
            return false;
    return TraceTooth(scene, fdi);
}

bool ContourToothByClicks(Geometry& scene, int fdi, const std::vector<ScreenClicks::ScreenClick>& clicks, std::vector<GeometryObjectPoint>* picked)
{
    // The clicks land on the segmentation tab's view.
    scene.StartTools(Zelk::Studies::TabTools::kContour);
    ChooseTooth(scene, fdi);
    if (picked)
        picked->clear();
    const bool upper = fdi / 10 <= 2;
    for (const ScreenClicks::ScreenClick& click : clicks) {
        // A click that meets no jaw picks nothing, as on the screen.
        GeometryObjectPoint point;
        if (!ScreenClicks::Pick(scene, click, upper, point))
            continue;
        if (!Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(scene, point))
            return false;
        // Only points the scene accepted are recorded, so after a refusal the list holds those
        // before it.
        if (picked)
            picked->push_back(point);
    }
    return TraceTooth(scene, fdi);
}

std::vector<int> ContourAllTeeth(
    Geometry& scene, const Clicking& clicking, const std::function<void(int, std::vector<GeometryObjectPoint>&)>& edit)
{
    std::vector<int> untraced;
    for (const bool upper : { true, false }) {
        const GeometryObject* jaw = scene.GetGeometryObjectOfType(upper ? 0 : 0x10000);
        if (!jaw)
            continue;
        for (int fdi : ScannedJaws::ArchOrder(upper)) {
            std::vector<GeometryObjectPoint> clicks = FootClicks(*jaw, upper, fdi, clicking);
            if (edit)
                edit(fdi, clicks);
            // A tooth that fails to trace is noted and the loop goes on, so one bad contour does
            // not hide the others; the contours are accepted even then.
            if (!ContourTooth(scene, fdi, clicks))
                untraced.push_back(fdi);
        }
    }
    Steps::AcceptToothContours(scene, nullptr);
    return untraced;
}

bool BreakContours13And12(Geometry& scene)
{
    // Facet indices for the moved points of 12 come from this fresh body, so they fit only a scene
    // whose upper jaw was made by AddJaw.
    const ScannedJaws::Body body = ScannedJaws::MakeBody(true);
    // 13: a run of its points on the distal side (away from the midline, -s on the patient's right)
    // reversed, so the contour crosses itself there in a loop a third of the crown big: the points
    // of its distal third along the arch.
    Zelk::Contours::ToothContour* c13 = scene.GetToothContourOfIndex(ToothIndex(13));
    if (!c13)
        return false;
    std::vector<GeometryObjectPoint>& p13 = c13->GetPoints();
    const ScannedJaws::Crown* crown13 = ScannedJaws::FindCrown(true, 13);
    std::vector<std::size_t> distal;
    for (std::size_t k = 0; k < p13.size(); ++k) {
        double s = 0.0, r = 0.0;
        ScannedJaws::ToArch(true, p13[k].position.x, p13[k].position.y, s, r);
        // The run starts 0.15 of a width from the middle and the crown's edge lies at 0.5, which
        // leaves about 0.35 of the width. On a crown 8 mm wide that is every point more than 1.2
        // mm to the distal side.
        if (s < crown13->arc - kDistalRun * crown13->width)
            distal.push_back(k);
    }
    if (distal.size() <= 4u)
        return false;
    // The distal run is one stretch of the ring; reverse it in place.
    std::rotate(p13.begin(), p13.begin() + static_cast<std::ptrdiff_t>(distal.front()), p13.end());
    // Counted again from the new start, because the list above takes distal points wherever they
    // stand in the ring, while only an unbroken stretch may be reversed.
    std::size_t run = 0;
    while (run < p13.size()) {
        double s = 0.0, r = 0.0;
        ScannedJaws::ToArch(true, p13[run].position.x, p13[run].position.y, s, r);
        if (s >= crown13->arc - kDistalRun * crown13->width)
            break;
        ++run;
    }
    if (run <= 4u)
        return false;
    // The run's first and last points stay put and those between are reversed: six points 0 1 2 3
    // 4 5 become 0 4 3 2 1 5, so the links 0-4 and 1-5 cross. With fewer than five points there
    // would be too little between the ends to make a loop.
    std::reverse(p13.begin() + 1, p13.begin() + static_cast<std::ptrdiff_t>(run) - 1);

    // 12: the points of its mesial half moved 4.5 mm on towards 11, over the middle of its crown.
    Zelk::Contours::ToothContour* c12 = scene.GetToothContourOfIndex(ToothIndex(12));
    if (!c12)
        return false;
    const ScannedJaws::Crown* crown12 = ScannedJaws::FindCrown(true, 12);
    for (GeometryObjectPoint& p : c12->GetPoints()) {
        double s = 0.0, r = 0.0;
        ScannedJaws::ToArch(true, p.position.x, p.position.y, s, r);
        if (s <= crown12->arc)
            continue;
        double x = 0.0, y = 0.0;
        ScannedJaws::FromArch(true, s + 4.5, r, x, y);
        float z = 0.0f;
        const int facet = ScannedJaws::FacetUnder(body, x, y, ScannedJaws::kCell, z);
        if (facet < 0)
            return false;
        // Height and facet are taken anew at the shifted place, so the point still lies on the
        // jaw's surface. A false return above leaves 13 already broken and earlier points of 12
        // already moved.
        p.position = Zelk::Math::Point(static_cast<float>(x), static_cast<float>(y), z);
        p.elementIndex = facet;
    }
    return true;
}

Outcome SegmentTeeth(Geometry& scene)
{
    Outcome outcome;
    outcome.result
        = Steps::SegmentTeethAndAddCones(scene, outcome.failedNames, nullptr, &outcome.crownStepFailures, &outcome.failures,
            &outcome.crownDefects, &outcome.counts);
    // The cut teeth are read from the scene's objects, not from the report, so tests can compare
    // the two.
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !Zelk::Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
            continue;
        const int index = Geometry::GetToothIndexOfExactType(object->GetType());
        // This undoes ToothIndex: 21 gives (21 / 8 + 1) * 10 + 21 % 8 + 1 = 36.
        if (index >= 0 && index < 32)
            outcome.cutTeeth.push_back((index / 8 + 1) * 10 + index % 8 + 1);
    }
    std::sort(outcome.cutTeeth.begin(), outcome.cutTeeth.end());
    return outcome;
}

bool SegmentForSetup(Geometry& scene)
{
    AddJaws(scene);
    if (!ContourAllTeeth(scene, { 12, 0.0 }).empty())
        return false;
    const Outcome outcome = SegmentTeeth(scene);
    // The count must be exactly 28, so a surplus tooth fails as a missing one does, and the set-up
    // step is then not entered.
    if (!outcome.result || outcome.cutTeeth.size() != 28u)
        return false;
    scene.SetContourStep(8, nullptr);
    return true;
}

// An invalid number such as 10 gives index -1, which the unsigned cast turns into a huge value.
GeometryObject* Tooth(Geometry& scene, int fdi)
{
    return scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ToothIndex(fdi))));
}

} // namespace ScannedJawsSegmentation
