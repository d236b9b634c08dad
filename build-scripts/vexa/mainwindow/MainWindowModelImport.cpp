// The model imports of the File menu: the current study reads a mesh file as one more object or as
// the upper or lower jaw, on the load thread behind the progress dialog.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FileProblems.h"
#include "mainwindow/MainWindowThreadLoadStudy.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/VertexBoxMemo.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QStringList>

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

bool HasJaw(const Zelk::Studies::Study* study, int type)
{
    const Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    return scene && Zelk::Geometry::ItemsOf(*scene).GetGeometryObjectOfType(type);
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
    // A file that cannot be read, or is not what its suffix says, is named before any option is
    // asked for.
    QString problem = GetFileAccessProblem(state.path);
    if (problem.isEmpty())
        problem = Zelk::Geometry::Importers::GetImportProblem(state.path.toStdWString(), false);
    if (!problem.isEmpty()) {
        ShowFileError(this, tr("Loading error"), tr("Error during importing STL file"), state.path, problem);
        return;
    }
    // Each command keeps its own dialog, so its last choices come back next time.
    if (!state.optionsDialog)
        state.optionsDialog = new Zelk::Components::STLImportDialog(this);
    if (!UserDialogs::Current().ExecDialog(state.optionsDialog))
        return;
    // The views stop drawing while the import runs: what the dialog covered is drawn again first.
    state.optionsDialog->hide();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (kind == ModelImport)
        ImportSTLFileActionTriggeredStep3();
    else if (kind == MaxillaImport)
        ImportMaxillaSTLFileActionTriggeredStep3();
    else
        ImportMandibleSTLFileActionTriggeredStep3();
}

void MainWindow::FitViewsToScene()
{
    // Every view measures the same meshes: each once per view direction.
    const Zelk::Geometry::VertexBoxMemo boxes;
    for (Zelk::Components::BaseViewWidget* layout : LayoutsInDetachOrder())
        for (Zelk::Components::GLWidget* view : layout->GetViews())
            view->FitZoom();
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
    // With no case open the model starts a new one, as "New file" would; its views are shown and
    // ready before the import stops them drawing.
    if (!m_study) {
        NewModelFileActionTrigered();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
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
        ShowFileError(this, tr("Loading error"), tr("Error during importing STL file"), state.path,
            tr("no model is open to take it"));
        return;
    }
    if (kind == MaxillaImport)
        study->SetSourceMeshFile(path, options, this);
    else if (kind == MandibleImport)
        study->SetSourceMeshFileAsModel(path, options, this);
    else
        study->SetSourceMeshImport(path, options, std::wstring(), this);

    delete m_loadThread;
    m_loadThread = new (std::nothrow) MainWindowThreadLoadStudy(this, study, 0);
    if (!m_loadThread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    // The views do not draw the scene while the thread changes it.
    if (!RunWorker(m_loadThread, tr("Importing STL file"), WorkerGL::SuspendRendering))
        return;
    if (study->IsMeshImported()) {
        Zelk::Utils::Log("Model imported from '%ls'", path.c_str());
        AddToRecentFiles(state.path);
        // A new case holds a model now: the tabs that work on models are offered at once.
        study->SetEmptyStudy(false);
        Zelk::Geometry::NotificationsOf(*scene).NotifyModified();
        ComponentsChanged();
        FitViewsToScene();
        RepaintViews();
        return;
    }
    // The reader's own reason where it has one; a file may also have changed since it was chosen.
    QString reason = GetFileAccessProblem(state.path);
    if (reason.isEmpty())
        reason = Zelk::Geometry::Importers::GetImportProblem(path, true);
    if (reason.isEmpty())
        reason = tr("the file holds no object with faces");
    ShowFileError(this, tr("Loading error"), tr("Error during importing STL file"), state.path, reason);
}

} // namespace Vexa
