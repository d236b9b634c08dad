#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Point.h"

#include <QString>

#include <vector>

class QWidget;

// Small model files written with the project's own writers: one closed cube of a known colour.
namespace ModelFileFixtures {

// Edge 2 * half around centre, in the file's own frame.
struct Cube {
    float half = 10.0f;
    Zelk::Math::Point centre;
    Zelk::Geometry::Color colour { 0.9f, 0.15f, 0.1f, 1.0f };
    // A second cube of the same size below the first, as the lower jaw.
    bool withLowerJaw = false;
};

// A study file with the cube as the upper jaw (and its twin as the lower); false when it could not
// be written.
bool WriteStudyFile(const QString& path, const Cube& cube);
// Both plaster models of the crowned jaws in the bite (tests/support/CrownedJaw.h) as a laboratory
// gives them: each crown named here a tooth object of its own, measured as the lab measured it (its
// width ends, its measurement points and its long axis) with its bracket's four reference points,
// the rest of each model its jaw; the widths of all 28 crowns, so that the arch curves and the
// teeth's places on them (the layout from the arch) come from the file.
struct BiteCase {
    std::vector<int> teeth { 11, 16, 41 };
    // Each tooth closed by a root under its crown and each model by a floor where the crown stood,
    // as a lab's teeth are: every part a closed solid wherever the teeth are moved.
    bool closedParts = false;
    // Off: the file carries no widths, so no arch curve can be drawn through the teeth.
    bool widths = true;
};

// A laboratory model file with the cube as the upper jaw, or with the bite case.
bool WriteLabModelFile(const QString& path, const Cube& cube);
bool WriteLabModelFile(const QString& path, const BiteCase& bite);
// The first bytes of a file, as a new file.
bool WriteTruncatedCopy(const QString& from, const QString& to, qint64 bytes);

// Waits (two seconds at most) until the widget's size has held for a while: a loaded layout gets its
// geometry from the display server, and under load that can come after the load itself.
void WaitForSteadySize(const QWidget& widget);

} // namespace ModelFileFixtures
