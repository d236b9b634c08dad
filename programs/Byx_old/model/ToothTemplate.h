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
    // The templates that ship with the program, beside it.
    static QString Folder();
    // The user's own templates, which the editor writes and which are read first: the shared
    // settings folder's.
    static QString UserFolder();
    // The user's template of that name when there is one, else the shipped one.
    static QString PathOf(const QString& name);
    // Other folders for a test: one for both, or each its own; empty gives the program's back.
    static void SetFolder(const QString& folder);
    static void SetFolders(const QString& shipped, const QString& user);
};

} // namespace ByxOld
