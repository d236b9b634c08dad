// The implants tab's commands that leave the scene: the implant and scan-body libraries, the implant
// creator, the export of inserts and sleeves, and the upload of one part for the laboratory.
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/implantlibrary/ImportScanBodiesDialog.h"
#include "zelk/components/implantlibrary/ScanBodiesLibraryDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/implants/ImplantReplaceDialog.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/implants/ScanBodiesLibrary.h"
#include "zelk/implants/SceneImplants.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"

#include <QDateTime>

namespace Zelk::Components {

namespace {

using ApplicationSettings::ApplicationSettings;

// The sleeve as drawn; the insert as drawn is kind 8.
constexpr unsigned kSleeveKind = 3;
// Both kinds are layer numbers passed to GetLayer by UploadImplantPart; this one also decides
// whether its message says "insert" or "sleeve".
constexpr unsigned kInsertKind = 8;

} // namespace

// Creates the library dialog on first use and keeps it. The early return matters as much as the
// creation, because a second connect would run ImplantsLibraryDialogTriggered twice for one
// acceptance.
void ImplantsTabWidget::EnsureLibraryDialog()
{
    if (m_libraryDialog)
        return;
    m_libraryDialog = new ImplantsLibraryDialog(GetMainWindow() ? GetMainWindow() : this, false);
    // Being non-modal, the dialog lets the user go on working while it is open. The answer comes
    // later through accepted, so the handler looks up the scene and the selection afresh instead
    // of relying on what was true at opening.
    m_libraryDialog->setModal(false);
    connect(m_libraryDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantsLibraryDialogTriggered);
}

void ImplantsTabWidget::AddImplantActionTriggered()
{
    EnsureLibraryDialog();
    // The three library commands share one dialog, and m_libraryPurpose tells the accepted handler
    // which of them opened it: 0 manages the library, 1 adds an implant, 2 replaces the selected
    // one. It has to be set on each opening, or the purpose of the previous command would still
    // apply.
    m_libraryPurpose = 1;
    m_libraryDialog->SetManageMode(false);
    UserDialogs::Current().ShowDialog(m_libraryDialog);
}

void ImplantsTabWidget::OpenImplantsLibraryActionTriggered()
{
    EnsureLibraryDialog();
    // With purpose 0 the handler returns early, so accepting the dialog from here leaves the scene
    // as it is.
    m_libraryPurpose = 0;
    m_libraryDialog->SetManageMode(true);
    UserDialogs::Current().ShowDialog(m_libraryDialog);
}

void ImplantsTabWidget::ReplaceImplantFromListActionTriggered()
{
    // Checked before the dialog opens, and again in the handler, since the selection can change in
    // between.
    if (!SelectedImplant())
        return;
    EnsureLibraryDialog();
    m_libraryPurpose = 2;
    m_libraryDialog->SetManageMode(false);
    UserDialogs::Current().ShowDialog(m_libraryDialog);
}

// Carries out the command remembered in m_libraryPurpose with the definition picked in the dialog.
// A missing scene, a negative index or an index for which the library returns no definition ends
// it without a message.
void ImplantsTabWidget::ImplantsLibraryDialogTriggered()
{
    Geometry::Geometry* scene = Scene();
    const int index = m_libraryDialog ? m_libraryDialog->GetSelectedImplantIndex() : -1;
    if (!scene || index < 0 || m_libraryPurpose == 0)
        return;
    const Implants::ImplantDefinition* chosen = Implants::ImplantsLibrary::Instance()->GetDefinition(std::size_t(index));
    if (!chosen)
        return;
    if (m_libraryPurpose == 1) {
        // A new implant starts with a default-constructed matrix as its placement. Failure is
        // reported here, while a replacement that fails below stays silent and merely skips the
        // notification.
        if (!Implants::SceneImplants::CreateImplant(*scene, chosen, Math::Matrix()))
            UserDialogs::Current().ShowCritical(this, tr("Error"), tr("Generating implant failed!"));
    } else if (SelectedImplant() && Implants::SceneImplants::ReplaceSelectedImplantDefinition(*scene, *chosen)) {
        NotifyChanged();
    }
}

// Replaces the selected implant through the dialog of names rather than the library dialog; the
// dialog is created and connected once, then reused.
void ImplantsTabWidget::ReplaceImplantByNameActionTriggered()
{
    if (!SelectedImplant())
        return;
    if (!m_replaceDialog) {
        m_replaceDialog = new ImplantReplaceDialog(GetMainWindow() ? GetMainWindow() : this);
        m_replaceDialog->setModal(false);
        connect(m_replaceDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantReplaceDialogAccepted);
    }
    // The library may have changed since the last opening.
    m_replaceDialog->FillImplantNames();
    UserDialogs::Current().ShowDialog(m_replaceDialog);
}

void ImplantsTabWidget::ImplantReplaceDialogAccepted()
{
    Geometry::Geometry* scene = Scene();
    const int index = m_replaceDialog ? m_replaceDialog->GetSelectedImplantIndex() : -1;
    // The sign is tested before the cast, because -1 turned into std::size_t would become a huge
    // index.
    const Implants::ImplantDefinition* chosen
        = index >= 0 ? Implants::ImplantsLibrary::Instance()->GetDefinition(std::size_t(index)) : nullptr;
    // The conditions are evaluated from left to right, so the replacement is attempted only with a
    // scene, a definition and a selected implant, and NotifyChanged follows only if it succeeded.
    if (scene && chosen && SelectedImplant() && Implants::SceneImplants::ReplaceSelectedImplantDefinition(*scene, *chosen))
        NotifyChanged();
}

// Opens the creator on a private copy of the selected implant's definition. The scene keeps its
// own definition until the dialog is accepted and ImplantsCreatorDialogTriggered hands the edited
// copy over.
void ImplantsTabWidget::EditImplantFromListActionTriggered()
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant)
        return;
    if (!m_creatorDialog) {
        m_creatorDialog = new ImplantsCreatorDialog(this);
        m_creatorDialog->setModal(false);
        connect(m_creatorDialog, &QDialog::accepted, this, &ImplantsTabWidget::ImplantsCreatorDialogTriggered);
    }
    // An implant without a definition is edited from a default-constructed one. The widget owns
    // the draft and the dialog gets a raw pointer, so m_editedDefinition has to live as long as
    // the dialog uses it.
    m_editedDefinition = implant->GetDefinition() ? std::make_unique<Implants::ImplantDefinition>(*implant->GetDefinition())
                                                  : std::make_unique<Implants::ImplantDefinition>();
    m_creatorDialog->SetDefinition(m_editedDefinition.get());
    UserDialogs::Current().ShowDialog(m_creatorDialog);
}

void ImplantsTabWidget::ImplantsCreatorDialogTriggered()
{
    Geometry::Geometry* scene = Scene();
    const Implants::ImplantDefinition* edited = m_creatorDialog ? m_creatorDialog->GetDefinition() : nullptr;
    // The edit goes to whichever implant is selected at acceptance, which need not be the one that
    // was selected when the dialog opened.
    if (scene && edited && SelectedImplant())
        Implants::SceneImplants::ReplaceSelectedImplantDefinition(*scene, *edited);
    // The dialog lets go of the draft before the draft is destroyed; in the opposite order it
    // would briefly hold a dangling pointer.
    m_creatorDialog->SetDefinition(nullptr);
    m_editedDefinition.reset();
}

// Stores the selected implant's definition in the library. Producer, line and name together
// identify an entry: if they are already taken the user has to agree to overwrite it, otherwise
// the definition is added.
void ImplantsTabWidget::ImportImplantToLibraryActionTriggered()
{
    Implants::Implant* implant = SelectedImplant();
    const Implants::ImplantDefinition* definition = implant ? implant->GetDefinition() : nullptr;
    if (!definition)
        return;
    Implants::ImplantsLibrary& library = *Implants::ImplantsLibrary::Instance();
    if (library.Contains(definition->producer, definition->line, definition->name)) {
        // No and Cancel have the same effect here: the library stays unchanged and the study is
        // not notified.
        if (UserDialogs::Current().AskYesNoCancel(this, tr("Import implant to library"),
                tr("Implant with that name already exists. Overwrite ?"))
            != UserDialogs::Answer::Yes)
            return;
        // The name is set on a copy, so the definition used by the implant in the scene is not
        // renamed.
        Implants::ImplantDefinition copy(*definition);
        copy.name = implant->GetImplantParameters().name;
        library.ReplaceDefinition(library.FindDefinition(definition->producer, definition->line, definition->name), copy);
    } else {
        library.AddDefinition(*definition);
    }
    if (GetStudy())
        GetStudy()->ComponentsChanged();
}

void ImplantsTabWidget::AddScanBody()
{
    if (!m_scanBodiesDialog) {
        m_scanBodiesDialog = new ScanBodiesLibraryDialog(GetMainWindow() ? GetMainWindow() : this);
        m_scanBodiesDialog->setModal(false);
        connect(m_scanBodiesDialog, &QDialog::accepted, this, &ImplantsTabWidget::ScanBodiesLibraryDialogAccepted);
    }
    UserDialogs::Current().ShowDialog(m_scanBodiesDialog);
}

// Puts the mesh file of the chosen scan body into the selected implant's scan-body layer, number
// 11. Whatever can fail, from the selection to reading the file, is checked before the definition
// is recorded or changed.
void ImplantsTabWidget::ScanBodiesLibraryDialogAccepted()
{
    if (!Scene() || !SelectedImplant() || !m_scanBodiesDialog)
        return;
    const std::vector<Implants::ScanBody> records = Implants::ScanBodiesLibrary::Instance()->GetScanBodies();
    const int index = m_scanBodiesDialog->GetSelectedScanBodyIndex();
    // The list is fetched again at acceptance, so the dialog's index is checked against its
    // present size; with 3 records, 0 to 2 pass.
    if (index < 0 || index >= int(records.size()))
        return;
    std::string bytes;
    if (!Implants::ScanBodiesLibrary::Instance()->GetFileBuffer(records[std::size_t(index)].FileName, bytes) || bytes.empty())
        return;
    // Called before the layer is touched. The implant and its layer are looked up after this call,
    // so no pointer taken earlier is used for the change.
    RecordSelectedImplantDefinition();
    Implants::Implant* implant = SelectedImplant();
    if (Implants::ImplantLayer* scanBody = implant->GetDefinition()->GetLayer(11))
        scanBody->SetMeshData(std::move(bytes));
    NotifyChanged();
}

void ImplantsTabWidget::RemoveScanBody()
{
    if (!Scene() || !SelectedImplant())
        return;
    // The same order as in ScanBodiesLibraryDialogAccepted: record first, then fetch the layer and
    // change it.
    RecordSelectedImplantDefinition();
    // The layer itself stays in the definition and only its mesh data is cleared, so a scan body
    // can be put into it again later.
    if (Implants::ImplantLayer* scanBody = SelectedImplant()->GetDefinition()->GetLayer(11))
        scanBody->SetMeshData(std::string());
    NotifyChanged();
}

// Asks for two files in turn, first for the merged inserts and then for the merged sleeves. The
// choices are independent: cancelling the first still brings up the second.
void ImplantsTabWidget::ExportVisibleInsertToSTLActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const QString filter = tr("STLX files (*.stlx)");
    // The texts are only marked for translation in the table; tr() looks them up in the loop, in
    // the language in use at that moment.
    const struct {
        const char* caption;
        const char* file;
        bool inserts;
    } parts[] = { { QT_TR_NOOP("Save insert as"), QT_TR_NOOP("insert.stlx"), true },
        { QT_TR_NOOP("Save sleeve as"), QT_TR_NOOP("sleeve.stlx"), false } };
    for (const auto& part : parts) {
        const QString path = UserDialogs::Current().GetSaveFileName(this, tr(part.caption),
            QString::fromStdWString(settings.GetOpenPath()) + tr(part.file), filter);
        // A cancelled choice keeps the folder the user worked in.
        if (path.isEmpty())
            continue;
        settings.SetWorkingDirectory(Utils::FileUtils::GetDirectory(path.toStdWString()));
        if (part.inserts)
            Geometry::AppliancesOf(*scene).MergeInsertsAndExport(path.toStdWString());
        else
            Geometry::AppliancesOf(*scene).MergeSleevesAndExport(path.toStdWString());
    }
}

// Joins the upload directory, installation identifier, time, implant name and extension. No
// separator is added after the directory, so it must already end with one. The time runs to the
// second, so uploads of one implant at different seconds get different names.
std::wstring ImplantsTabWidget::GetUploadFileName(const Implants::Implant& implant, const QDateTime& when)
{
    return ApplicationSettings::Instance().GetUploadDirectory()
        + QString::fromStdString(Zelk::ApplicationSettings::GetInstallationIdentifier()).toStdWString()
        + when.toString(QStringLiteral("_yyyyMMdd_HHmmss_")).toStdWString()
        + Utils::FileUtils::MakeSafeFileName(implant.GetImplantParameters().name) + L".stl";
}

void ImplantsTabWidget::UploadSleeveActionTriggered() { UploadImplantPart(kSleeveKind); }

void ImplantsTabWidget::UploadInsertActionTriggered() { UploadImplantPart(kInsertKind); }

// Exports one layer of the selected implant to the upload directory. A missing layer and a layer
// without faces are told apart, because the second means that the implant simply has no such part.
void ImplantsTabWidget::UploadImplantPart(unsigned layerKind)
{
    Geometry::Geometry* scene = Scene();
    Implants::Implant* implant = SelectedImplant();
    if (!scene || !implant)
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    const std::wstring name = GetUploadFileName(*implant, QDateTime::currentDateTime());
    Implants::ImplantLayer* part = implant->GetDefinition() ? implant->GetDefinition()->GetLayer(layerKind) : nullptr;
    if (!part)
        return dialogs.ShowCritical(this, tr("Export error"), tr("Can't export implant"));
    if (part->GetFaceCount() == 0)
        return dialogs.ShowCritical(
            this, tr("Export error"), tr("There is no %1 in implant").arg(layerKind == kInsertKind ? tr("insert") : tr("sleeve")));
    // The layer takes the implant's world matrix before the export, so that it carries the
    // implant's present position in the scene. Both fields stay set on the layer afterwards.
    part->placement = Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant);
    part->fileName = name;
    if (!part->ExportTo(name))
        return dialogs.ShowCritical(this, tr("Export error"), tr("Error during file export"));
    dialogs.ShowInformation(this, tr("File upload"),
        tr("Object exported. Do not turn off computer before next message will appear.\nPlease check you mailbox in next "
           "1 hour"));
}

// Imports the scan-body files found in the application data directory. The user may stop at the
// disclaimer or at the options, and nothing is imported before both are accepted.
void ImplantsTabWidget::ImportScanBodies()
{
    const std::wstring directory = ApplicationSettings::Instance().GetApplicationDataDirectory();
    std::vector<std::wstring> files;
    Utils::FileUtils::GetFileList(files, directory, L"*.sbl", 1, false);
    if (files.empty())
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    dialogs.ShowInformation(this, tr("Scan bodies import"), tr("Found %1 scan bodies ready to import").arg(files.size()));
    if (!dialogs.AskOkCancel(this, tr("Warning"), m_disclaimer))
        return;
    ImportScanBodiesDialog options(this);
    if (!dialogs.ExecDialog(&options))
        return;
    ImportScanBodyFiles(this, directory, files, options.GetImportMode(), tr("Error during importing scan bodies"),
        tr("Imported %1 scan bodies.\nSkipped %2 scan bodies.\nOverwritten %3 scan bodies."));
    // The library dialog exists only once AddScanBody has been used; its list is refreshed so that
    // it doesn't show the state before the import.
    if (m_scanBodiesDialog)
        m_scanBodiesDialog->RefreshScanBodiesList();
}

} // namespace Zelk::Components
