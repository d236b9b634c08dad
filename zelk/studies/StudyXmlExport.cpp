// The study's XML export of its current model.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryJobXmlExport.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/utils/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace Zelk::Studies {

// Builds a suggestion only and writes nothing. The study file gives the name and the settings'
// open path gives the folder, so the study's own folder plays no part.
std::wstring Study::GetXmlExportProposal() const
{
    const std::wstring name = Utils::FileUtils::ChangeExtension(Utils::FileUtils::GetFileName(m_studyPath), L".xml");
    const QString folder = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetOpenPath());
    return QDir(folder).filePath(QString::fromStdWString(name)).toStdWString();
}

bool Study::ExportXml(const std::wstring& path, bool occlusion)
{
    // Both checks come before the settings are touched, so a refused call leaves the working
    // directory as it was.
    Geometry::Geometry* scene = GetCurrentGeometry();
    if (!scene || path.empty())
        return false;
    // The chosen folder is remembered before the job runs, so it stays set even when the export
    // then fails.
    ApplicationSettings::ApplicationSettings::Instance().SetWorkingDirectory(Utils::FileUtils::GetDirectory(path));
    // What changes the scene happens here, on its own thread; the job only reads it.
    Geometry::GeometryJobXmlExport::Prepare(*scene, occlusion);
    Geometry::GeometryJobXmlExport job(scene);
    job.SetFilePath(path);
    job.Run(Geometry::RecordsOf(*scene).GetProgress(),
        QCoreApplication::translate("QLabel", "Generating XML...").toStdWString());
    return job.GetResult();
}

} // namespace Zelk::Studies
