#pragma once

// Manual segmentation of the scanned jaws in the bite (support/ScannedJaws.h) through the steps a
// user takes: each tooth chosen, its crown's foot clicked round from the occlusal side, its contour
// traced, the contours accepted and the teeth cut with their cones.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"
#include "ScreenClicks.h"

#include "support/ScannedJaws.h"

#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/ToothCutFailure.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ScannedJawsSegmentation {

using SceneFixtures::Geometry;
using SceneFixtures::GeometryObject;

// The scene's jaw object of a body given by its points and triangles (upper type 0, lower 0x10000).
GeometryObject* AddJawBody(
    Geometry& scene, bool upper, const std::vector<Zelk::Math::Point>& points, const std::vector<std::uint32_t>& triangles);
// The scene's jaw object of the generated body.
GeometryObject* AddJaw(Geometry& scene, bool upper);
// Both jaws.
void AddJaws(Geometry& scene);

// The tooth index (0 to 31) of an FDI number.
int ToothIndex(int fdi);

// How the user clicks round a crown: so many points, each out mm past the foot as the eye sees it.
struct Clicking {
    int points = 12;
    double out = 0.0;
};
// The points where the user clicks round the crown's foot, on the jaw's facets under them; the
// first where the crown turns from the arch's line towards its lingual side.
std::vector<Zelk::Math::GeometryObjectPoint> FootClicks(const GeometryObject& jaw, bool upper, int fdi, const Clicking& clicking);

// Chooses the tooth, clicks its points and traces its contour, as the contour step's tooth edit
// and "Create contour" do. False when a click was refused or the trace failed.
bool ContourTooth(Geometry& scene, int fdi, const std::vector<Zelk::Math::GeometryObjectPoint>& clicks);
// The same with each point clicked on the screen and picked through its camera, as the step's view
// takes a right click: the points as picked go to picked when given. A click that meets no jaw
// picks nothing.
bool ContourToothByClicks(Geometry& scene, int fdi, const std::vector<ScreenClicks::ScreenClick>& clicks,
    std::vector<Zelk::Math::GeometryObjectPoint>* picked = nullptr);

// Every tooth of the jaws in the scene contoured by its clicks (edit: a tooth's clicks may be changed before
// they are clicked), the contours accepted. The teeth whose contour was not traced come back.
std::vector<int> ContourAllTeeth(Geometry& scene, const Clicking& clicking,
    const std::function<void(int fdi, std::vector<Zelk::Math::GeometryObjectPoint>&)>& edit = {});

// The two contours made to fail after tracing: 13's points on its distal side turned round (a drag
// that crossed the line), so its contour crosses itself there; 12's mesial half dragged 4.5 mm on
// onto 11, over the middle of its crown. False when a contour or a facet under a point is missing.
bool BreakContours13And12(Geometry& scene);

// What the last step's run made of the jaws.
struct Outcome {
    bool result = false;
    std::wstring failedNames;
    std::vector<int> cutTeeth; // FDI numbers of the tooth objects, ascending
    std::vector<Zelk::Geometry::ToothCutFailure> failures;
    std::wstring crownStepFailures; // the teeth the warning after the cut names for their sides
    std::vector<Zelk::Geometry::ToothCutFailure> crownDefects; // and the crowns it names as not whole
    Zelk::Geometry::GeometrySegmentationSteps::CrownCounts counts; // the crowns clicked and cut, as the box counts them
};
Outcome SegmentTeeth(Geometry& scene);

// Both jaws added, every tooth clicked round (12 points on its foot) and cut, and the set-up step
// entered, where the teeth's initial positions are kept. False when a tooth was not cut.
bool SegmentForSetup(Geometry& scene);
// A tooth of the scene by its FDI number.
GeometryObject* Tooth(Geometry& scene, int fdi);

} // namespace ScannedJawsSegmentation
