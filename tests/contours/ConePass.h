#pragma once

#include "ContourTestScene.h"
#include "JawClipping.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <vector>

namespace ContourTest {

// One crown cut out of a generated jaw, in working arrays of its own.
struct Crown {
    int tooth = 0;
    std::vector<Zelk::Geometry::WorkingFace> faces;
    std::vector<Zelk::Geometry::WorkingVertexD> vertices;
    Zelk::Contours::ToothContour::CrownStepFailures failures;
};

// The cone pass of the contour job on the crowns of a generated lower jaw, in its phases.
class ConePass {
public:
    ConePass(Scene& scene, const Jaw& jaw);
    // Clips the crowns out of the jaw and copies each into its own arrays; false when a clip fails.
    bool Clip();
    // Each crown's border trimmed.
    void Trim();
    // Neighbours, contact ends, side loops and the planes between neighbouring crowns.
    void FindSides();
    // The side fill, corners, rings, band smoothing and the cone merge of every crown, one after
    // the other or one crown per thread.
    void Close(bool parallel);
    std::vector<Crown>& GetCrowns() { return m_crowns; }

private:
    // The jaw's axis, the teeth's mean, as the job takes it.
    Zelk::Math::VectorD View() const;
    Scene& m_scene;
    WorkingJaw m_jaw;
    std::vector<Crown> m_crowns;
};

} // namespace ContourTest
