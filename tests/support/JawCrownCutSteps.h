#pragma once

#include "zelk/contours/JawCrownCut.h"

#include <vector>

// A jaw's crowns cut as the contour job cuts them, its two steps one after the other: every contour
// cut into the jaw in one pass, then each crown its loop bounds labelled.
namespace JawCrownCutSteps {

inline Zelk::Contours::JawCrownCut CutAndLabel(std::vector<Zelk::Geometry::WorkingFace>& faces,
    std::vector<Zelk::Geometry::WorkingVertexD>& vertices, const Zelk::Contours::JawContours& contours,
    const Zelk::Math::VectorD& axis)
{
    Zelk::Contours::JawCrownCut cut;
    Zelk::Contours::CutContoursIntoJaw(faces, vertices, contours, axis, cut);
    Zelk::Contours::LabelJawCrowns(faces, vertices, contours, axis, cut);
    return cut;
}

} // namespace JawCrownCutSteps
