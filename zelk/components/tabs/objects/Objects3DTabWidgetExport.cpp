/*
 * Writes the selected object or group to an STL file, either at a place the user picks or under a
 * generated name in the upload folder. A selected object takes precedence over a group, and the
 * two are written by different exporters. An object exported to a chosen path also gets a PLY
 * beside it, and both files must succeed. The upload with scan bodies first merges the visible
 * scan bodies and the object into one temporary mesh, with all vertices already placed, and then
 * exports that. Both upload commands build their path in MakeUploadPath and finish in
 * ReportUpload.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/tabframe/TabJobRunner.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/ValueForms.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <limits>

namespace Zelk::Components {

namespace {

// The PLY beside an STL: the same folder and base name.
QString PlyBeside(const QString& stl)
{
    // completeBaseName drops only the last suffix, so "jaw.v2.stl" gives "jaw.v2.ply" and the
    // earlier dots survive.
    const QFileInfo info(stl);
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".ply"));
}

// A scan body to place: its mesh and where it stands in the scene.
struct PlacedMesh {
    // The struct does not own the mesh and nothing here deletes it. The pointer has to stay valid
    // until AppendPlaced has copied the data.
    const Geometry::Renderable* mesh;
    Math::Matrix placement;
};

// The scan bodies of the visible implants, in scene order: each mesh as the implant draws it (its
// file's mesh, else its generated one) under the implant's matrix, turned upright, a mesh file raised
// by the layer's offset, and turned by the layer's rotation.
std::vector<PlacedMesh> VisibleScanBodies(Geometry::Geometry& scene)
{
    std::vector<PlacedMesh> placed;
    for (Geometry::Moveable* item : Geometry::ItemsOf(scene).GetImplants()) {
        auto* implant = dynamic_cast<Implants::Implant*>(item);
        // Skips items that are not implants, are hidden or have no definition to take the layer
        // from. An empty result is valid: the upload then holds the object alone.
        if (!implant || !implant->IsVisible() || !implant->GetDefinition())
            continue;
        Implants::ImplantLayer* layer = implant->GetDefinition()->GetLayer(11);
        if (!layer)
            continue;
        const Geometry::Renderable* meshFile = layer->BuildMeshObject();
        // The layer can be drawn itself, so it stands in when it has no mesh file. meshFile is
        // tested again below, because only a file's mesh needs the offset.
        const Geometry::Renderable* mesh = meshFile ? meshFile : layer;
        if (mesh->GetFaceCount() == 0 || mesh->GetVertexCount() == 0)
            continue;
        Math::Matrix placement
            = Math::Product(Geometry::ObjectSceneOf(&scene)->GetGlobalMatrix(), implant->GetModelMatrix());
        // The turns and the shift build on one another in one matrix and cannot be swapped freely:
        // shifting before the turn, for instance, would move the mesh along another axis.
        placement.RotateX(-90.0f);
        // Where the implant draws it: a profile mesh carries its offset already.
        if (meshFile)
            placement.Translate(0.0f, static_cast<float>(layer->offset), 0.0f);
        placement.RotateY(static_cast<float>(layer->rotationAngle));
        placed.push_back({ mesh, placement });
    }
    return placed;
}

// Appends source's vertices placed by matrix and its faces with their corners renumbered, from
// the given offsets on.
void AppendPlaced(Geometry::GeometryObject& target, const Geometry::Renderable& source, const Math::Matrix& matrix,
    unsigned& vertexAt, unsigned& faceAt)
{
    // The caller must have created enough vertices and faces in target, as no bounds are checked
    // here. Both offsets are references and move on to the next free place, so successive calls
    // fill the target without gaps.
    const Geometry::RenderableVertex* vertices = source.GetVertices();
    Geometry::RenderableVertex* out = target.GetVertices() + vertexAt;
    for (unsigned v = 0; v < source.GetVertexCount(); ++v) {
        out[v] = vertices[v];
        out[v].position = vertices[v].position * matrix;
    }
    const Geometry::RenderableFace* faces = source.GetFaces();
    Geometry::RenderableFace* faceOut = target.GetFaces() + faceAt;
    for (unsigned f = 0; f < source.GetFaceCount(); ++f) {
        faceOut[f] = faces[f];
        // Corner numbers count from the start of their own mesh. If 100 vertices are already in
        // place, a face (0, 1, 2) becomes (100, 101, 102).
        for (std::uint32_t& index : faceOut[f].indices)
            index += vertexAt;
    }
    // Advanced only after the faces are done, since the renumbering above needs the offset at
    // which this mesh began.
    vertexAt += source.GetVertexCount();
    faceAt += source.GetFaceCount();
}

} // namespace

// Joins the upload folder, the installation identifier, the time and the cleaned name. For
// 14:07:09 the time part reads "_140709_", placed after the day. The moment is passed in, so both
// parts of the stamp come from the same reading of the clock.
QString Objects3DTabWidget::MakeUploadPath(const QString& name, const QDateTime& when)
{
    // Converted to native separators before the test below; on Windows a folder ending in "/"
    // would otherwise not match the separator and would get a second one.
    QString folder = QDir::toNativeSeparators(
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetUploadDirectory()));
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    const std::wstring identifier = Geometry::MakeExportFileName(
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
    // The group is looked up only when no object is selected, so at most one of the two pointers
    // is set and the later branches can test object alone.
    Geometry::GeometryGroup* group = object ? nullptr : SelectedGroup();
    std::wstring name;
    if (object)
        name = Geometry::MakeExportFileName(object->GetDisplayName()) + L".stl";
    else if (group)
        name = Geometry::MakeExportFileName(group->GetName()) + L".stl";
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Export object"),
        QString::fromStdWString(settings.GetOpenPath() + name), QStringLiteral("STL (*.stl)"));
    if (path.isEmpty() || (!object && !group))
        return;
    bool written = false;
    if (object) {
        object->SetJobProgress(GetJobRunner(*this, *scene), tr("Exporting STL file...").toStdWString());
        const QString ply = PlyBeside(path);
        // Has to come before GetMeshLibMesh, whose result is what gets saved. If there is still no
        // mesh, the PLY counts as not written.
        object->CreateMeshLibMesh();
        const bool plyWritten
            = object->GetMeshLibMesh() && MeshLib::SavePLY(object->GetMeshLibMesh(), QFile::encodeName(ply).toStdString());
        if (!plyWritten)
            Utils::Log("Objects3DTabWidget: the PLY file %s was not written", ply.toLocal8Bit().constData());
        // ExportToSTL stands to the left of && on purpose of order: it runs even when the PLY
        // failed. Swapping the operands would skip the STL in that case. Success still needs both
        // files.
        written = object->ExportToSTL(path.toStdWString()) && plyWritten;
    } else {
        written = Geometry::RecordsOf(*scene).ExportToSTL(path.toStdWString());
    }
    if (!written) {
        UserDialogs::Current().ShowCritical(this, tr("Export error"), tr("Error during file export"));
        return;
    }
    // Reached only after a successful export, so a failed one does not change the remembered
    // folder. absolutePath gives the folder without a closing slash, hence the one added here.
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
    if (!UserDialogs::Current().AskYesNo(
            this, tr("Confirm upload"), tr("Please confirm that you would like to upload \"%1\"").arg(name)))
        return;
    const QString path = MakeUploadPath(name, QDateTime::currentDateTime());
    // Creates missing parent folders and does no harm when they exist. Its result is not used; a
    // folder that cannot be made shows up as a failed export.
    QDir().mkpath(QFileInfo(path).path());
    bool written = false;
    if (object) {
        object->SetJobProgress(GetJobRunner(*this, *scene), tr("Exporting STL file to upload...").toStdWString());
        written = object->ExportToSTL(path.toStdWString());
    } else {
        written = Geometry::RecordsOf(*scene).ExportForUpload(path.toStdWString());
    }
    ReportUpload(written);
}

void Objects3DTabWidget::UploadWithScanBodiesActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* object = scene ? SelectedObject() : nullptr;
    if (!object)
        return;
    const std::vector<PlacedMesh> scanBodies = VisibleScanBodies(*scene);
    // Summed in 64 bits because the total may not fit in 32: 3,000,000,000 and 2,000,000,000
    // vertices would wrap to 705,032,704 and pass the limit test below.
    std::uint64_t vertexCount = object->GetVertexCount(), faceCount = object->GetFaceCount();
    for (const PlacedMesh& body : scanBodies) {
        vertexCount += body.mesh->GetVertexCount();
        faceCount += body.mesh->GetFaceCount();
    }
    // Outside the scene, so its own export adds no placement: every vertex is placed here.
    Geometry::GeometryObject combined(nullptr, false);
    const std::uint64_t limit = std::numeric_limits<unsigned>::max();
    // The order of the operands matters: the casts to unsigned are reached only when both totals
    // fit, and faces are created only once there is room for the vertices.
    bool written = vertexCount <= limit && faceCount <= limit
        && combined.CreateVertices(static_cast<unsigned>(vertexCount))
        && combined.CreateFaces(static_cast<unsigned>(faceCount));
    if (written) {
        // Shared by all the calls below, so each mesh starts where the one before ended: the scan
        // bodies first, then the object under its export matrix. At the end they equal the two
        // totals.
        unsigned vertexAt = 0, faceAt = 0;
        for (const PlacedMesh& body : scanBodies)
            AppendPlaced(combined, *body.mesh, body.placement, vertexAt, faceAt);
        AppendPlaced(combined, *object, object->GetExportMatrix(), vertexAt, faceAt);
        const QString name = QString::fromStdWString(object->GetDisplayName());
        combined.SetNameValue(name.toStdWString());
        const QString path = MakeUploadPath(name, QDateTime::currentDateTime());
        QDir().mkpath(QFileInfo(path).path());
        combined.SetJobProgress(GetJobRunner(*this, *scene), tr("Exporting STL file to upload...").toStdWString());
        written = combined.ExportToSTL(path.toStdWString());
    } else {
        // The casts make the arguments match %llu, since std::uint64_t is a different type on some
        // platforms.
        Utils::Log("Objects3DTabWidget: no room for %llu vertices and %llu faces to upload",
            static_cast<unsigned long long>(vertexCount), static_cast<unsigned long long>(faceCount));
    }
    ReportUpload(written);
}

// The flag tells only whether the STL file was written. Both upload commands end here, so success
// and failure read the same for each.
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
