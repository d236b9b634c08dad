#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Point.h"

#include <QString>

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
// A laboratory model file with the cube as the upper jaw.
bool WriteLabModelFile(const QString& path, const Cube& cube);
// The first bytes of a file, as a new file.
bool WriteTruncatedCopy(const QString& from, const QString& to, qint64 bytes);

// Waits (two seconds at most) until the widget's size has held for a while: a loaded layout gets its
// geometry from the display server, and under load that can come after the load itself.
void WaitForSteadySize(const QWidget& widget);

} // namespace ModelFileFixtures
