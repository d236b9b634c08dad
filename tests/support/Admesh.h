#pragma once

#include <QString>
#include <QStringList>

namespace ZelkTest {

// What the admesh tool says of an STL file: its parts, its volume and the facets with one open edge.
struct AdmeshReport {
    bool ok = false;
    int parts = 0;
    int facets = -1; // of the file as read, before any repair
    int disconnected = -1;
    int totalDisconnected = -1; // facets with one, two or three open edges
    double volume = 0.0;
};

// options go before the path, such as "--fill-holes": the report then tells the repaired mesh.
AdmeshReport RunAdmesh(const QString& path, const QStringList& options = {});

} // namespace ZelkTest
