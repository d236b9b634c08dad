#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <string>

namespace Zelk::Geometry {

class GeometryObject;

// Writes every visible object of the scene into one binary STL file, placed as drawn, through a
// temporary file beside the target, so a failed export leaves an existing file as it was. Progress
// counts thousands of triangles.
class GeometryJobExport : public GeometryJob {
public:
    explicit GeometryJobExport(Geometry* scene) : GeometryJob(scene) { }

    // The two numbers are kept for the callers; the export does not use them.
    void SetParameters(const std::wstring& path, int first, int second)
    {
        if (&path != &m_path)
            m_path = path;
        m_first = first;
        m_second = second;
    }

    // Shown, and not in a hidden group; an object whose group id names no group is written.
    static bool IsExported(const Geometry& scene, const GeometryObject& object);

protected:
    bool Execute() override;

private:
    std::wstring m_path;
    int m_first = 0;
    int m_second = 0;
};

} // namespace Zelk::Geometry
