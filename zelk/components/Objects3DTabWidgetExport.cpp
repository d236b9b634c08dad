/*
 * Writes the selected object or group as an STL file, either where the user chooses or into the
 * upload folder under a generated name. Both commands look for a selected object first and for a
 * group only without one. An export of a single object also writes a PLY file beside the STL, and
 * a successful export stores its folder in the settings. An upload asks for confirmation, builds
 * its path with MakeUploadPath and ends in ReportUpload.
 */
#include "zelk/components/Objects3DTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/TabJobRunner.h"
#include "zelk/components/UserDialogs.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Zelk::Components {

namespace {

// The PLY beside an STL: the same folder and base name.
QString PlyBeside(const QString& stl)
{
    // completeBaseName drops only the last suffix, so "jaw.v2.stl" becomes "jaw.v2.ply" and not
    // "jaw.ply".
    const QFileInfo info(stl);
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".ply"));
}

} // namespace

// Joins the upload folder, the installation identifier, the date, the time and the object's name
// into one path. At five past nine and seven seconds the time part reads "_090507_". Identifier
// and name each pass through a function that makes them fit for a file name, as either could hold
// characters a path does not allow.
QString Objects3DTabWidget::MakeUploadPath(const QString& name, const QDateTime& when)
{
    QString folder = QDir::toNativeSeparators(
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetUploadDirectory()));
    // The folder may be stored with or without its last separator. It was turned to native
    // separators above, so comparing with QDir::separator() is enough.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    const std::wstring identifier = Geometry::Geometry::MakeExportFileName(
        QString::fromStdString(ApplicationSettings::GetInstallationIdentifier()).toStdWString());
    return folder + QString::fromStdWString(identifier) + when.toString(QStringLiteral("_yyyyMMdd"))
        + when.toString(QStringLiteral("_HHmmss_"))
        + QString::fromStdWString(Utils::FileUtils::MakeSafeFileName(name.toStdWString())) + QStringLiteral(".stl");
}

void Objects3DTabWidget::ExportActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::GeometryObject* object = SelectedObject();
    Geometry::GeometryGroup* group = object ? nullptr : SelectedGroup();
    std::wstring name;
    if (object)
        name = Geometry::Geometry::MakeExportFileName(object->GetDisplayName()) + L".stl";
    else if (group)
        name = Geometry::Geometry::MakeExportFileName(group->GetName()) + L".stl";
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Export object"),
        QString::fromStdWString(settings.GetOpenPath() + name), QStringLiteral("STL (*.stl)"));
    // An empty path means that the user cancelled the file dialog.
    if (path.isEmpty() || (!object && !group))
        return;
    bool written = false;
    if (object) {
        // The progress is attached before the work starts, so that the object's jobs can report
        // through the tab's runner.
        object->SetJobProgress(GetJobRunner(*this, *scene), tr("Exporting STL file...").toStdWString());
        const QString ply = PlyBeside(path);
        // The PLY is written from the object's MeshLib mesh, so that is created first; should
        // there still be none, the null check below counts it as a failed PLY.
        object->CreateMeshLibMesh();
        const bool plyWritten
            = object->GetMeshLibMesh() && MeshLib::SavePLY(object->GetMeshLibMesh(), QFile::encodeName(ply).toStdString());
        if (!plyWritten)
            Utils::Log("Objects3DTabWidget: the PLY file %s was not written", ply.toLocal8Bit().constData());
        // ExportToSTL stands first in the condition so that it runs even when the PLY failed. The
        // export counts as successful only with both files, so an error can be reported although
        // the STL is there.
        written = object->ExportToSTL(path.toStdWString()) && plyWritten;
    } else {
        // For a group the scene does the export and gets only the path; no PLY is written.
        written = scene->ExportToSTL(path.toStdWString());
    }
    if (!written) {
        UserDialogs::Current().ShowCritical(this, tr("Export error"), tr("Error during file export"));
        return;
    }
    // Reached only after success, so a cancelled or failed export keeps the earlier folder. The
    // slash is added because absolutePath normally returns a folder without one.
    settings.SetWorkingDirectory(QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/')).toStdWString());
}

void Objects3DTabWidget::UploadActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::GeometryObject* object = SelectedObject();
    Geometry::GeometryGroup* group = object ? nullptr : SelectedGroup();
    if (!object && !group)
        return;
    const QString name = QString::fromStdWString(object ? object->GetDisplayName() : group->GetName());
    // Asked before anything is created on disk; a refusal leaves no folder or file behind.
    if (!UserDialogs::Current().AskYesNo(
            this, tr("Confirm upload"), tr("Please confirm that you would like to upload \"%1\"").arg(name)))
        return;
    // The time is taken after the confirmation, so the name tells when the export began and not
    // when the question appeared.
    const QString path = MakeUploadPath(name, QDateTime::currentDateTime());
    // Makes the folder part of the path, since writing a file does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    bool written = false;
    if (object) {
        object->SetJobProgress(GetJobRunner(*this, *scene), tr("Exporting STL file to upload...").toStdWString());
        written = object->ExportToSTL(path.toStdWString());
    } else {
        written = scene->ExportForUpload(path.toStdWString());
    }
    ReportUpload(written);
}

// Covers only the writing of the file: success here means that it lies in the upload folder, not
// that it has been sent.
void Objects3DTabWidget::ReportUpload(bool written)
{
    if (written)
        UserDialogs::Current().ShowInformation(this, tr("File upload"),
            tr("Object exported. Do not turn off computer before next message will appear.\nPlease check you "
               "mailbox in next 1 hour"));
    else
        UserDialogs::Current().ShowCritical(this, tr("Export error"), tr("Error during file export"));
}

} // namespace Zelk::Components
