// The model imports of the File menu: a mesh file into the current study, as one more object or as
// the upper or lower jaw, on the load thread behind the progress dialog.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/STLImportDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

#include <new>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Every suffix the importers read, in one filter.
QString GetImportFilter()
{
    QStringList patterns;
    for (const std::wstring& suffix : Zelk::Geometry::Importers::GetImportSuffixes())
        patterns << QStringLiteral("*.") + QString::fromStdWString(suffix);
    return QCoreApplication::translate("MainWindow", "Model files (%1)").arg(patterns.join(QLatin1Char(' ')));
}

// Reads the file into the scene on its own thread while the window waits behind the progress dialog.
class ModelImportThread : public QThread {
public:
    ModelImportThread(MainWindow::ModelImportKind kind, Zelk::Geometry::Geometry* scene, std::wstring path,
        const Zelk::Geometry::Importers::ImportOptions& options, Zelk::Utils::Progress* progress)
        : m_kind(kind), m_scene(scene), m_path(std::move(path)), m_options(options), m_progress(progress)
    {
    }
    // Valid once the thread has finished.
    bool HasImported() const { return m_imported.load(); }

protected:
    void run() override
    {
        bool imported = false;
        if (m_kind == MainWindow::MaxillaImport)
            imported = Zelk::Geometry::ImportMaxillaMesh(*m_scene, m_path, m_options, m_progress);
        else if (m_kind == MainWindow::MandibleImport)
            imported = Zelk::Geometry::ImportMandibleMesh(*m_scene, m_path, m_options, m_progress);
        else
            imported = Zelk::Geometry::ImportMeshFile(
                *m_scene, m_path, m_options, m_progress, -1, std::wstring(), nullptr, false);
        m_imported.store(imported);
    }

private:
    MainWindow::ModelImportKind m_kind;
    Zelk::Geometry::Geometry* m_scene;
    std::wstring m_path;
    Zelk::Geometry::Importers::ImportOptions m_options;
    Zelk::Utils::Progress* m_progress;
    std::atomic<bool> m_imported { false };
};

bool HasJaw(const Zelk::Studies::Study* study, int type)
{
    const Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    return scene && scene->GetGeometryObjectOfType(type);
}

} // namespace

void MainWindow::CreateModelImportActions(QMenu* menu)
{
    const struct {
        ModelImportKind kind;
        const char* text;
        const char* name;
        void (MainWindow::*slot)();
    } entries[] = {
        { ModelImport, QT_TR_NOOP("Import STL file"), "ImportSTLFileAction", &MainWindow::ImportSTLFileActionTriggered },
        { MaxillaImport, QT_TR_NOOP("Import maxilla STL file"), "ImportMaxillaSTLFileAction",
            &MainWindow::ImportMaxillaSTLFileActionTriggered },
        { MandibleImport, QT_TR_NOOP("Import mandible STL file"), "ImportMandibleSTLFileAction",
            &MainWindow::ImportMandibleSTLFileActionTriggered },
    };
    for (const auto& entry : entries) {
        if (!m_modelImports[entry.kind].action) {
            auto* action = new QAction(tr(entry.text), this);
            action->setObjectName(QLatin1String(entry.name));
            connect(action, &QAction::triggered, this, entry.slot);
            m_modelImports[entry.kind].action = action;
        }
        menu->addAction(m_modelImports[entry.kind].action);
    }
    menu->addSeparator();
}

void MainWindow::ImportSTLFileActionTriggered() { ChooseModelImportFile(ModelImport); }
void MainWindow::ImportSTLFileActionTriggeredStep2() { ChooseModelImportOptions(ModelImport); }
void MainWindow::ImportSTLFileActionTriggeredStep3() { RunModelImport(ModelImport); }
void MainWindow::ImportMaxillaSTLFileActionTriggered() { ChooseModelImportFile(MaxillaImport); }
void MainWindow::ImportMaxillaSTLFileActionTriggeredStep2() { ChooseModelImportOptions(MaxillaImport); }
void MainWindow::ImportMaxillaSTLFileActionTriggeredStep3() { RunModelImport(MaxillaImport); }
void MainWindow::ImportMandibleSTLFileActionTriggered() { ChooseModelImportFile(MandibleImport); }
void MainWindow::ImportMandibleSTLFileActionTriggeredStep2() { ChooseModelImportOptions(MandibleImport); }
void MainWindow::ImportMandibleSTLFileActionTriggeredStep3() { RunModelImport(MandibleImport); }

void MainWindow::ChooseModelImportFile(ModelImportKind kind)
{
    static const char* const titles[ModelImportKindCount]
        = { QT_TR_NOOP("Import STL file"), QT_TR_NOOP("Import maxilla STL file"), QT_TR_NOOP("Import mandible STL file") };
    const Settings& settings = Settings::Instance();
    const QString path = UserDialogs::Current().GetOpenFileName(
        this, tr(titles[kind]), QString::fromStdWString(settings.GetOpenPath()), GetImportFilter());
    m_modelImports[kind].path = path;
    if (path.isEmpty())
        return;
    if (kind == ModelImport)
        ImportSTLFileActionTriggeredStep2();
    else if (kind == MaxillaImport)
        ImportMaxillaSTLFileActionTriggeredStep2();
    else
        ImportMandibleSTLFileActionTriggeredStep2();
}

void MainWindow::ChooseModelImportOptions(ModelImportKind kind)
{
    ModelImportState& state = m_modelImports[kind];
    if (state.path.isEmpty())
        return;
    // Each command keeps its own dialog, so its last choices come back next time.
    if (!state.optionsDialog)
        state.optionsDialog = new Zelk::Components::STLImportDialog(this);
    if (!UserDialogs::Current().ExecDialog(state.optionsDialog))
        return;
    if (kind == ModelImport)
        ImportSTLFileActionTriggeredStep3();
    else if (kind == MaxillaImport)
        ImportMaxillaSTLFileActionTriggeredStep3();
    else
        ImportMandibleSTLFileActionTriggeredStep3();
}

void MainWindow::RunModelImport(ModelImportKind kind)
{
    ModelImportState& state = m_modelImports[kind];
    if (state.path.isEmpty() || !state.optionsDialog)
        return;
    Settings& settings = Settings::Instance();
    const Zelk::Geometry::Importers::ImportOptions options = state.optionsDialog->GetOptions();
    const std::wstring path = state.path.toStdWString();
    settings.SetWorkingDirectory(Zelk::Utils::FileUtils::GetDirectory(path));
    Zelk::Studies::Study* study = m_study.get();

    const int jawType = kind == MaxillaImport ? Zelk::Geometry::GeometryObjectTypes::GetMaxillaType()
                                              : Zelk::Geometry::GeometryObjectTypes::GetMandibleType();
    if (kind != ModelImport && HasJaw(study, jawType)) {
        const QString question = kind == MaxillaImport ? tr("The model has an upper jaw already. Replace it?")
                                                       : tr("The model has a lower jaw already. Replace it?");
        if (UserDialogs::Current().AskYesNoCancel(this, tr("Import"), question) != UserDialogs::Answer::Yes)
            return;
    }
    Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during importing STL file"));
        return;
    }

    std::unique_ptr<ModelImportThread> thread(
        new (std::nothrow) ModelImportThread(kind, scene, path, options, this));
    if (!thread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    // The views do not draw the scene while the thread changes it.
    if (!RunWorker(thread.get(), tr("Importing STL file"), WorkerGL::SuspendRendering))
        return;
    if (thread->HasImported()) {
        Zelk::Utils::Log("Model imported from '%ls'", path.c_str());
        scene->NotifyModified();
        ComponentsChanged();
        RepaintViews();
        return;
    }
    Zelk::Utils::Log("Error during importing '%ls'", path.c_str());
    UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during importing STL file"));
}

} // namespace Vexa
