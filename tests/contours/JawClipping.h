#pragma once

#include "ContourTestScene.h"
#include "zelk/contours/JawClosing.h"
#include "zelk/contours/JawCrownCut.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <map>
#include <memory>
#include <vector>

namespace ContourTest {

constexpr int kLowerJaw = 65536;

// A jaw's working mesh as the contour job copies it: every face with its normal, vertices in
// double, and the candidate list the steps share.
struct WorkingJaw {
    std::vector<Zelk::Geometry::WorkingFace> faces;
    std::vector<Zelk::Geometry::WorkingVertexD> vertices;
    std::vector<unsigned> candidates;
};
WorkingJaw ToWorkingJaw(const TestMesh& mesh);

// The lower teeth from the left end of the arch to the right, skipping the last molars (48, 38):
// the teeth of the generated jaw's crowns in order.
int ArchTooth(int crown);

// A generated jaw in a scene: the mesh as the lower jaw, each crown's contour on its neck line
// (points 0.5 apart, counter-clockwise from above) and its axis pointing into the jaw.
void AddArchContours(Scene& scene, const Jaw& jaw);

// The lower jaw cut into crowns and closed by the contour job's steps, in three phases the tests
// look between.
class JawClipping {
public:
    JawClipping(Scene& scene, WorkingJaw& jaw);
    // Turns and anchors each tooth's contour, cuts them all in one pass seen along the teeth's mean
    // axis and labels each crown with the tooth index + 11. False when a contour does not cut or
    // bounds no crown of its own.
    bool ClipCrowns();
    // Takes the crowns out, cuts the contact strips, drops small pieces and bridges the contact gaps.
    void CloseContactGaps();
    // Fills every hole left, cleans and smooths the fill.
    void FillHoles();
    const std::vector<int>& GetTeeth() const { return m_teeth; }
    const Zelk::Contours::JawCrownCut& GetCut() const { return m_cut; }

private:
    Zelk::Contours::JawClosingTeeth ClosingTeeth() const;

    Scene& m_scene;
    WorkingJaw& m_jaw;
    std::vector<int> m_teeth; // ascending, those with a contour with points and an axis
    Zelk::Contours::JawCrownCut m_cut;
    unsigned m_firstFill = 0;
};

} // namespace ContourTest
