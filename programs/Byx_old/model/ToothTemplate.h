#pragma once

#include "programs/Byx_old/model/Primitives3D.h"

#include <QString>

#include <vector>

namespace ByxOld {

// A tooth template file: the vertex count, the reference point, then the vertices, one point text
// form a line.
struct ToothTemplate {
    Punto3D reference;
    std::vector<Punto3D> points;

    // False with the reason when the file is missing or malformed.
    bool Read(const QString& path, QString& error);
    // Replaces the file as a whole.
    bool Write(const QString& path, QString& error) const;
    static QString Folder();
    // The folder the templates are looked for in: the program's, unless a test sets another.
    static void SetFolder(const QString& folder);
};

} // namespace ByxOld
