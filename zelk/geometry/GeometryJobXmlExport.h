#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <string>

class QDateTime;
class QString;

namespace Zelk::Geometry {

class Geometry;

// The study XML export: a snapshot of a scene's tooth measurements, analyses, free measurements,
// macro programs, occlusion statistics, brackets and cephalometric results in one UTF-8 file, for
// use outside the program. While the job runs, possibly on a worker thread, it only reads the
// scene: what must be worked out first is done by Prepare on the scene's own thread. The file is
// replaced only once it is complete; the result is false when it cannot be written.
class GeometryJobXmlExport : public GeometryJob {
public:
    explicit GeometryJobXmlExport(Geometry* scene) : GeometryJob(scene) { }

    void SetFilePath(const std::wstring& path)
    {
        if (&path != &m_path)
            m_path = path;
    }

    // Before Run, on the scene's thread: the analyses that are written and, with occlusion, the
    // occlusion map with its statistics (inline, without the scene's progress runner). Brackets are
    // written as they are: their seats are kept current by what changes them.
    static void Prepare(Geometry& scene, bool occlusion);
    // The document as the file holds it, dated at time; fileName is the file's own name. Progress
    // runs from 0 to 100, one step per tooth of the brackets.
    static QString BuildDocument(const Geometry& scene, const QString& fileName, const QDateTime& time,
        Utils::Progress* progress = nullptr);
    // The file name as the document type's name: a valid XML name, with '_' for what a name cannot
    // hold and before a leading digit.
    static QString GetDocumentTypeName(const QString& fileName);

protected:
    bool Execute() override;

private:
    std::wstring m_path;
};

} // namespace Zelk::Geometry
