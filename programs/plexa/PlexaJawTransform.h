#pragma once

#include "programs/plexa/PlexaTypes.h"

#include <string>

namespace Plexa {

// A pose of the lower jaw: turns about the two hinge points, an opening about the hinge axis and a
// final turn and shift about a centre.
struct CMyJawTransform {
    std::wstring name;
    CMyPoint center;
    CMyVector rotation;
    CMyVector translation;
    CMyPoint hingeA { 40, 40, 30 };
    CMyPoint hingeB { 40, -40, 30 };
    float hingeAngle = 0.0f;
    CMyVector rotationB;
    CMyVector rotationA;

    // Multiplies the pose onto the matrix on the right, as onto OpenGL's current model-view.
    void Apply(CMyMatrix& matrix) const;
    // The opening about the hinge axis alone: -hingeAngle degrees about the line from hingeB towards
    // hingeA. Nothing when the hinge points and the centre are on one line.
    void ApplyHinge(CMyMatrix& matrix) const;
};

// Where a bracket set stands: turned by the last component of angles about z, then moved, then
// scaled.
struct CMyPlacement {
    int kind = 0;
    CMyVector translation { -20, 0, 0 };
    CMyVector scale { 1, 1, 1 };
    CMyVector angles;
    int values[3] = { 0, 0, 0 };

    void Apply(CMyMatrix& matrix) const;
};

} // namespace Plexa
