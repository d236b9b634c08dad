// The export of the parts a laboratory needs for a surgical guide: the jaw models and a cylinder
// for each implant's guiding sleeve, as STL files in the upload folder, which another program
// sends on. The set appears there whole or not at all.
#include "zelk/components/window/ImplantPropertiesToolbar.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDateTime>

#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace Zelk::Components {

namespace {

using Utils::FileUtils;

// Written under a name the uploader does not take, renamed once the whole set is there.
const std::wstring kPendingSuffix = L".pending";

// Keeps the names of one export run and moves or removes its files together. A caller takes a name
// from ChooseName, reports it with Written, writes the file under that name plus kPendingSuffix,
// and ends with Publish or Discard. No destructor cleans up, so each way out after Written has to
// go through one of the two.
class UploadSet {
public:
    // Base, then the first of part, part(1), part(2), ... free in the folder and in this run.
    std::wstring ChooseName(const std::wstring& base, const std::wstring& part)
    {
        std::wstring name = base + part + L".stlx";
        // A name counts as taken when the finished file exists, when a pending one does, or when
        // this run has handed it out already. Two objects shown as "Model" thus become Model.stlx
        // and Model(1).stlx.
        for (int k = 1; FileUtils::FileExists(name) || FileUtils::FileExists(name + kPendingSuffix) || m_chosen.count(name);
             ++k)
            name = base + part + L"(" + std::to_wstring(k) + L").stlx";
        m_chosen.insert(name);
        return name;
    }
    void Written(const std::wstring& name) { m_written.push_back(name); }
    bool IsEmpty() const { return m_written.empty(); }
    // Every file under its own name; false, with this run's files removed, when one cannot be moved.
    bool Publish()
    {
        std::vector<std::wstring> published;
        for (const std::wstring& name : m_written) {
            // If the second of three moves fails, the first file already has its final name and is
            // deleted through published, while Discard goes over the pending names of all three.
            if (!FileUtils::RenameFile(name + kPendingSuffix, name)) {
                Utils::Log("ExportGuiding cannot move %ls into place", name.c_str());
                for (const std::wstring& done : published)
                    FileUtils::DeleteFile(done);
                Discard();
                return false;
            }
            published.push_back(name);
        }
        m_written.clear();
        return true;
    }
    void Discard()
    {
        for (const std::wstring& name : m_written)
            FileUtils::DeleteFile(name + kPendingSuffix);
        m_written.clear();
    }

private:
    std::set<std::wstring> m_chosen;
    std::vector<std::wstring> m_written;
};

// Free functions have no tr(), so the texts are looked up under the class's name as translation
// context.
QString Translate(const char* text) { return QCoreApplication::translate("ImplantPropertiesToolbar", text); }

void ShowExportError()
{
    UserDialogs::Current().ShowCritical(nullptr, Translate("Export error"), Translate("Error during file export"));
}

} // namespace

// Exports in three stages: the jaw models, then a cylinder for each implant with a usable sleeve,
// then the move to the final names. A failure in the first two stages discards what has been
// written so far, models included, before the error is shown.
void ImplantPropertiesToolbar::ExportGuidingTriggered()
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    std::wstring first, second;
    // Runs before any file is written or any layer changed. When it fails, the two names it filled
    // in go into the message.
    if (!Geometry::CheckImplantsSafetyZones(
            *scene, Geometry::RecordsOf(*scene).GetProgress(), first, second)) {
        dialogs.ShowCritical(nullptr, Translate("Checking safety zones"),
            Translate("Please check distance between") + QLatin1Char(' ') + QString::fromStdWString(first)
                + QLatin1Char(' ') + Translate("and") + QLatin1Char(' ') + QString::fromStdWString(second));
        return;
    }
    // The time is read once so that all files of a set share one prefix; at 14:07:09 it ends in
    // "_140709_". No separator is put after the upload directory, so that string has to end in one
    // itself.
    const QDateTime now = QDateTime::currentDateTime();
    const std::wstring base = ApplicationSettings::ApplicationSettings::Instance().GetUploadDirectory()
        + QString::fromStdString(ApplicationSettings::GetInstallationIdentifier()).toStdWString()
        + now.toString(QStringLiteral("_yyyyMMdd_HHmmss_")).toStdWString();
    UploadSet upload;

    for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (!object)
            continue;
        const std::wstring shown = object->GetDisplayName();
        if (shown != L"Model" && shown != L"Set-up")
            continue;
        const std::wstring name = upload.ChooseName(base, shown);
        // Recorded before the export starts, so that Discard also covers a file left half written
        // by a failure.
        upload.Written(name);
        if (!object->ExportToSTL(name + kPendingSuffix)) {
            upload.Discard();
            return ShowExportError();
        }
    }

    bool changed = false;
    for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetImplants()) {
        auto* implant = dynamic_cast<Implants::Implant*>(item);
        Implants::ImplantDefinition* definition = implant ? implant->GetDefinition() : nullptr;
        const Implants::ImplantLayer* guiding = definition ? definition->GetLayer(9) : nullptr;
        Implants::ImplantLayer* cylinder = definition ? definition->GetLayer(10) : nullptr;
        // An implant without both layers, or whose sleeve has no segments or heights, is passed
        // over without an error.
        if (!guiding || !cylinder || guiding->numberOfSegments == 0 || guiding->heightVector.empty())
            continue;
        // The laboratory takes a 4 mm cylinder as long as the sleeve for each guiding. Kept in the
        // study, without undo.
        const double length = std::accumulate(guiding->heightVector.begin(), guiding->heightVector.end(), 0.0);
        // Sleeve heights of 3 and 2.5 become a single segment of 5.5. One segment has two ends,
        // hence two equal radii.
        cylinder->SetHeightVector({ length });
        cylinder->SetRadiusVector({ 2.0, 2.0 });
        cylinder->offset = guiding->offset;
        cylinder->MarkGenerated();
        // Set before the mesh is built because the layer has been altered by now even if building
        // fails. The failure exits below notify for themselves, since they return before the
        // common notification.
        changed = true;
        if (!cylinder->BuildMesh()) {
            upload.Discard();
            Geometry::NotificationsOf(*scene).NotifyModified();
            return ShowExportError();
        }
        std::wstring part = FileUtils::MakeSafeFileName(implant->GetImplantParameters().name);
        // Tooth number 0 still gets the suffix; only a negative one leaves it out. A part named
        // "A" on tooth 11 becomes "Atooth11".
        if (implant->GetToothNumber() >= 0)
            part += L"tooth" + std::to_wstring(implant->GetToothNumber());
        const std::wstring name = upload.ChooseName(base, part);
        cylinder->placement = Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant);
        // The layer remembers the final name, not the pending one written below, so the entry
        // matches the file once Publish has moved it.
        cylinder->fileName = name;
        upload.Written(name);
        if (!cylinder->ExportTo(name + kPendingSuffix)) {
            upload.Discard();
            Geometry::NotificationsOf(*scene).NotifyModified();
            return ShowExportError();
        }
    }
    if (changed)
        Geometry::NotificationsOf(*scene).NotifyModified();
    if (upload.IsEmpty())
        return dialogs.ShowInformation(nullptr, Translate("File upload"),
            Translate("Nothing was exported: the scene has no model and no implant with a guiding sleeve."));
    // Publish removes its own files on failure, so no Discard is needed here.
    if (!upload.Publish())
        return ShowExportError();
    dialogs.ShowInformation(nullptr, Translate("File upload"),
        Translate("Objects exported. Do not turn off computer before next message will appear.\nPlease check you "
                  "mailbox in next 1 hour"));
}

} // namespace Zelk::Components
