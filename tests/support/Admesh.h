#pragma once

#include <QString>

namespace ZelkTest {

// What the admesh tool says of an STL file: its parts, its volume and the facets with one open edge.
struct AdmeshReport {
    bool ok = false;
    int parts = 0;
    int disconnected = -1;
    double volume = 0.0;
};

AdmeshReport RunAdmesh(const QString& path);

} // namespace ZelkTest
