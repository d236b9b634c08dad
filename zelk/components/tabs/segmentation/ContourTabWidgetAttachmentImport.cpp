// Attachments read from a model file onto a tooth of the set-up: the tab's import slot.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/studies/Study.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Zelk::Components {

// Lets the user pick an STL file, remembers its folder, imports its meshes and hands them to
// AttachImportedMeshes together with the chosen tooth. Cancelling the file dialog, or getting no
// importer, ends the slot without a message, while a file without a usable mesh brings an error.
// The study is told of the change only after the meshes were handed over.
void ContourTabWidget::LoadAttachmentActionTriggered(bool negativeAttachment)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = UserDialogs::Current().GetOpenFileName(
        this, tr("Open model file"), QString::fromStdWString(settings.GetAttachementPath()), tr("Model files (*.stl)"));
    if (path.isEmpty())
        return;
    // Both separators are looked for and the later one wins. In "C:/models/a.stl" it is at index
    // 9, so the first 10 characters, "C:/models/", are stored. With no separator the result is -1
    // and the stored folder stays.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0)
        settings.SetAttachementPath(path.left(cut + 1).toStdWString());

    const Geometry::Importers::ImportOptions options;
    std::unique_ptr<Geometry::Importers::GeometryObjectImporter> importer
        = Geometry::Importers::CreateImporter(path.toStdWString(), nullptr, scene, &options);
    if (!importer)
        return;
    std::vector<Geometry::GeometryObject*> meshes = importer->Import();
    // Only the first mesh decides.
    const bool usable = !meshes.empty() && meshes.front() && meshes.front()->GetVertexCount() > 0
        && meshes.front()->GetFaceCount() > 0;
    if (!usable) {
        // The null tooth makes this call delete the imported meshes, which would otherwise be left
        // without an owner.
        Geometry::AttachmentsOnTeeth::AttachImportedMeshes(*scene, nullptr, meshes, 1);
        UserDialogs::Current().ShowCritical(this, tr("Error"), tr("No objects found"));
        return;
    }
    // Without a tooth the meshes are only deleted.
    Geometry::AttachmentsOnTeeth::AttachImportedMeshes(*scene, ChooseParentTooth(*scene), meshes, negativeAttachment ? 2 : 1);
    study->ComponentsChanged();
    study->GeometryChanged();
}

} // namespace Zelk::Components
