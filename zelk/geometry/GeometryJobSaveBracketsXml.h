#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <QString>

#include <string>

namespace Zelk::Geometry {

// Writes the scene's used brackets, one element per tooth in tooth order, with their catalogue texts
// and placement values as a small XML document. The file is replaced only once it is complete.
class GeometryJobSaveBracketsXml : public GeometryJob {
public:
    explicit GeometryJobSaveBracketsXml(Geometry* scene) : GeometryJob(scene) { }

    void SetFileName(std::wstring path) { m_path = std::move(path); }
    // "11" to "48" for tooth indices 0 to 31, "none" for any other.
    static QString GetToothName(int index);
    // The whole document for the scene.
    static QString BuildDocument(const Geometry& scene);

protected:
    // False, with the old file kept, when the file cannot be written.
    bool Execute() override;

private:
    std::wstring m_path;
};

} // namespace Zelk::Geometry
