// Opening, saving, closing and replacing the current study, and the models of the study.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FileProblems.h"
#include "mainwindow/MainWindowThreadLoadStudy.h"
#include "mainwindow/MainWindowThreadSaveStudy.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/geometry/VertexBoxMemo.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudySetupDistances.h"
#include "zelk/studies/StudyTabTools.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/RecentFiles.h"
#include "zelk/utils/SharedMemoryValue.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QStorageInfo>

#include <new>

namespace Vexa {

namespace {

namespace TabTools = Zelk::Studies::TabTools;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

std::string LocalPath(const std::wstring& path) { return QString::fromStdWString(path).toLocal8Bit().toStdString(); }

} // namespace

void MainWindow::LoadZELKFileActionTriggered()
{
    if (!CanCloseStudy())
        return;
    Settings& settings = Settings::Instance();
    settings.SaveSettings();
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Open model file"),
        QString::fromStdWString(settings.GetOpenPath()), tr("Model files (*.vexa *.qvs *.qvr)"));
    if (path.isEmpty())
        return;
    m_lastModelFileChoice = path;
    settings.SetWorkingDirectory(QFileInfo(path).absolutePath().toStdWString() + L"/");
    OpenStudyFile(path.toStdWString());
}

void MainWindow::OpenStudyFile(std::wstring path)
{
    if (path.empty())
        return;
    Settings& settings = Settings::Instance();
    if (settings.StartedWithHandOverFile)
        settings.HandOverPath = path;

    std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // A study file and a laboratory model file both open as a case.
    study->SetSourceModelFile(path, this);
    const std::string localPath = LocalPath(path);
    const QString file = QString::fromStdWString(path);
    // A file that cannot be read at all is not handed to the readers.
    QString reason = GetFileAccessProblem(file);
    if (reason.isEmpty()) {
        Zelk::Utils::Log("Loading model file %s", localPath.c_str());
        delete m_loadThread;
        m_loadThread = new (std::nothrow) MainWindowThreadLoadStudy(this, study.get(), 0);
        if (!m_loadThread) {
            UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
            return;
        }
        RunWorker(m_loadThread, tr("Loading model file"), WorkerGL::SuspendRendering,
            [this] { PrepareOpeningLayout(); });

        if (m_loadThread->HasLoaded()) {
            Zelk::Utils::Log("Model file loaded: %s", localPath.c_str());
            CheckSetupStripping(study.get());
            SetCurrentStudy(study.release(), 0);
            ShowSlicesOfAVolumeAlone();
            AddToRecentFiles(file);
            return;
        }
        reason = study->GetLoadFailure().empty() ? tr("the file could not be read")
                                                 : QString::fromStdWString(study->GetLoadFailure());
    }
    Zelk::Utils::Log("Error during loading model file %s: %s", localPath.c_str(), reason.toLocal8Bit().constData());
    if (settings.StartedWithHandOverFile) {
        study.reset();
        NewModelFileActionTrigered();
        return;
    }
    ShowFileError(this, tr("Loading error"), tr("Error during loading model file"), file, reason);
}

bool MainWindow::OpenModelFileByPath(const std::wstring& path, bool temporary, bool fromLabServer)
{
    if (!CanCloseStudy())
        return false;
    const Zelk::Studies::Study* before = m_study.get();
    OpenStudyFile(path);
    if (m_study.get() == before || !m_study)
        return false;
    m_study->ViewOnlyFlag() = temporary;
    m_study->FromLabServerFlag() = fromLabServer;
    ComponentsChanged();
    return true;
}

void MainWindow::OpenStudyActionTriggered()
{
    Settings& settings = Settings::Instance();
    settings.SaveSettings();
    if (!CanCloseStudy())
        return;
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Load study file"),
        QString::fromStdWString(settings.GetModelsDirectory()), tr("Study files (*.qvs)"));
    if (path.isEmpty())
        return;
    OpenStudyFileAsCurrent(path);
}

namespace {

// The folder of a chosen file with its closing separator, as the working directory is kept.
std::wstring FolderOf(const QString& path) { return QFileInfo(path).absolutePath().toStdWString() + L"/"; }

} // namespace

bool MainWindow::OpenStudyFileAsCurrent(const QString& path)
{
    if (path.isEmpty())
        return false;
    Settings::Instance().SetWorkingDirectory(FolderOf(path));
    std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return false;
    }
    study->SetSourceStudyFile(path.toStdWString(), this);
    MainWindowThreadLoadStudy thread(this, study.get(), 0);
    RunWorker(&thread, tr("Loading study file"), WorkerGL::HandOverContext, [this] { PrepareOpeningLayout(); });
    if (!thread.HasLoaded()) {
        ShowFileError(this, tr("Loading error"), tr("Error during loading study file"), path,
            GetLoadProblem(path, study->GetLoadFailure()));
        return false;
    }
    CheckSetupStripping(study.get());
    SetCurrentStudy(study.release(), 0);
    ShowSlicesOfAVolumeAlone();
    AddToRecentFiles(path);
    return true;
}

void MainWindow::ShowSlicesOfAVolumeAlone()
{
    // A case of a volume alone opens on its slices, as its import showed it: the 3D views draw no
    // volume and would stand empty.
    const Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (HasVolume() && (!scene || ItemsOf(*scene).GetObjects().empty()))
        ShowVolumeLayout();
}

void MainWindow::AddToRecentFiles(const QString& path)
{
    // The desktop's file choosers and file managers list it with what the user opened elsewhere; a
    // downloaded copy is none of the user's files.
    if (Settings::Instance().IsSkippingLastOpenedModels())
        return;
    Zelk::Utils::RecentFiles::Add(path, { QStringLiteral("Vexa Plan"), QStringLiteral("vexaplan %f") });
}

void MainWindow::CheckSetupStripping(Zelk::Studies::Study* study)
{
    // Loaded cases are looked at in perspective, without an undo step.
    for (Zelk::Components::BaseViewWidget* layout : m_layouts) {
        layout->SetPerspective(true);
        Zelk::History::HistorySet discarded;
        layout->ResetViews(&discarded);
    }
    if (!study || !Zelk::Geometry::GetSetupDistancesCalculator())
        return;
    // The set-up stages that still lack their stripping get it now, behind a dialog of its own.
    auto* dialog = new Zelk::Components::ProgressDialog(this, Qt::CustomizeWindowHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setLabelText(tr("Calculating stripping"));
    dialog->setRange(0, 100);
    dialog->setFixedHeight(dialog->sizeHint().height() * 3 / 2);
    dialog->setFixedWidth(dialog->sizeHint().width());
    dialog->show();
    QCoreApplication::processEvents();
    Zelk::Studies::CalculateSetupDistances(*study, dialog);
    dialog->hide();
    dialog->deleteLater();
}

std::unique_ptr<Zelk::Studies::Study> MainWindow::LoadStudyForComparison(const QString& path, bool modelFile)
{
    Settings::Instance().SetWorkingDirectory(FolderOf(path));
    std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return nullptr;
    }
    if (modelFile) {
        study->SetSourceModelFile(path.toStdWString(), this);
    } else {
        // Only the jaws are compared: the volume and the object preparation are not needed.
        study->SetSkipVolumeBitmaps();
        study->SetSkipMeshPreparation();
        study->SetSourceStudyFile(path.toStdWString(), this);
    }
    MainWindowThreadLoadStudy thread(this, study.get(), 0);
    RunWorker(&thread, modelFile ? tr("Loading model file") : tr("Loading study file"),
        modelFile ? WorkerGL::Untouched : WorkerGL::HandOverContext);
    if (!thread.HasLoaded()) {
        ShowFileError(this, tr("Loading error"),
            modelFile ? tr("Error during loading model file") : tr("Error during loading study file"), path,
            GetLoadProblem(path, study->GetLoadFailure()));
        return nullptr;
    }
    return study;
}

void MainWindow::OpenStudyForComparisonActionTriggered() { OpenForComparison(false); }

void MainWindow::LoadZELKFileForComparisonActionTriggered() { OpenForComparison(true); }

void MainWindow::OpenForComparison(bool modelFiles)
{
    Settings& settings = Settings::Instance();
    if (!modelFiles)
        settings.SaveSettings();
    // A comparison needs two new files unless an ordinary study is open to compare with.
    const bool secondNeeded = !m_study || m_study->IsComparison();
    if (!CanCloseStudy())
        return;
    const QString caption = modelFiles ? tr("Open model file") : tr("Load study file");
    const QString filter = modelFiles ? tr("Model files (*.vexa;*.qvr)") : tr("Study files (*.qvs)");
    const QString firstPath = UserDialogs::Current().GetOpenFileName(
        this, caption, QString::fromStdWString(settings.GetOpenPath()), filter);
    if (firstPath.isEmpty())
        return;
    std::unique_ptr<Zelk::Studies::Study> first = LoadStudyForComparison(firstPath, modelFiles);
    if (!first)
        return;
    std::unique_ptr<Zelk::Studies::Study> second;
    if (secondNeeded) {
        const QString secondPath = UserDialogs::Current().GetOpenFileName(
            this, caption, QString::fromStdWString(settings.GetOpenPath()), filter);
        if (secondPath.isEmpty())
            return;
        second = LoadStudyForComparison(secondPath, modelFiles);
        if (!second)
            return;
        if (!modelFiles)
            CheckSetupStripping(second.get());
    }
    std::unique_ptr<Zelk::Studies::Study> comparison(new (std::nothrow) Zelk::Studies::Study(false));
    if (!comparison) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    Zelk::Studies::Study* older = secondNeeded ? first.get() : m_study.get();
    Zelk::Studies::Study* newer = secondNeeded ? second.get() : first.get();
    if (!comparison->CreateComparisonModel(older, newer)) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during loading study file"));
        return;
    }
    comparison->SetComparison(true);
    // The sources go before the previous current study does.
    first.reset();
    second.reset();
    SetCurrentStudy(comparison.release(), 0);
    RebuildModelsMenu();
}

void MainWindow::OpenCommandLineFile(const std::wstring& path)
{
    // A hand-over names a study the calling program waits on.
    if (Settings::Instance().StartedWithHandOverFile || !Zelk::Geometry::Importers::IsImportableFile(path)) {
        OpenStudyFile(path);
        return;
    }
    // A scanner's file started from its folder may be named relative to it.
    m_modelImports[ModelImport].path = QFileInfo(QString::fromStdWString(path)).absoluteFilePath();
    ImportSTLFileActionTriggeredStep2();
}

bool MainWindow::IsRunningFromCD()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QStorageInfo disk(folder);
    return disk.isValid() && IsCDProgramFolder(folder, disk.rootPath(), disk.isReadOnly(), disk.bytesAvailable());
}

std::wstring MainWindow::GetCDStudyPath()
{
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/../study/study.qvs")).toStdWString();
}

void MainWindow::SetCurrentStudy(Zelk::Studies::Study* study, int /*unused*/)
{
    using Zelk::Components::BaseViewWidget;
    using Zelk::Components::TabVisibility;
    const QScopedValueRollback<bool> switching(m_switchingStudy, true);
    // A study opens at its final set-up position.
    if (Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr) {
        ParametersOf(*scene).StoreSetupStepState({ 1000, 1000, 1000 });
    }
    // Layouts and tabs let go of the old study before it is deleted; the aligner rows go with it.
    if (auto* aligners = qobject_cast<Zelk::Components::AlignersTabWidget*>(m_tabs[AlignersTab]))
        aligners->ClearAligners();
    for (BaseViewWidget* layout : LayoutsInDetachOrder())
        layout->SetStudy(nullptr);
    for (TabVisibility* tab : m_tabs)
        if (tab)
            tab->SetStudy(nullptr);
    // The study opens in one layout; the other is not built and dropped on the way.
    if (study)
        SetCurrentView(GetOpeningLayout());
    // No undo step may refer to the study that goes.
    Zelk::History::HistoryManager::Instance().Clear();
    m_study.reset(study);
    if (m_study) {
        // The volume colours its textures behind the window's progress dialog.
        m_study->GetLayerContainer().SetProgress(this);
        if (Zelk::Geometry::Geometry* scene = m_study->GetCurrentGeometry()) {
            RecordsOf(*scene).SetJobTextAndProgress(this, tr("Cutting objects...").toStdWString());
            const auto shown = [this](int index) { return m_tabs[index] && m_tabs[index]->IsTabVisible(); };
            if (m_tabs[CephalometryTab])
                CephalometryOf(*scene).SetCephalometryMode(shown(CephalometryTab), false, nullptr);
            if (m_tabs[ArticulatorTab])
                TabTools::Switch(*scene, TabTools::kArticulator, shown(ArticulatorTab));
            if (m_tabs[IPATab])
                TabTools::Switch(*scene, TabTools::kBrackets, shown(IPATab));
            if (m_tabs[MotionTab])
                TabTools::Switch(*scene, TabTools::kMotion, shown(MotionTab));
            if (m_tabs[MeasurementsTab] && m_tabs[AnalysisTab])
                TabTools::Switch(*scene, TabTools::kAnalysis, shown(AnalysisTab));
            if (m_tabs[SegmentationTab])
                TabTools::Switch(*scene, TabTools::kContour, shown(SegmentationTab));
            if (m_tabs[NotesTab])
                TabTools::Switch(*scene, TabTools::kNotes, shown(NotesTab));
            if (m_tabs[ArchesTab])
                TabTools::Switch(*scene, TabTools::kArches, shown(ArchesTab));
        }
        m_study->AddObserver(this);
    }
    // A new study gets its own segmentation mode question.
    if (auto* contour = dynamic_cast<Zelk::Components::ContourTabWidget*>(m_tabs[SegmentationTab]))
        contour->ResetSegmentationModeDialog();
    for (TabVisibility* tab : m_tabs)
        if (tab)
            tab->SetStudy(m_study.get());
    // The set-up tab asks the new study for its segmentation mode when the user goes to it: the
    // study comes up on the objects tab, and an opening or an import is no moment for that question.
    ViewsChanged();
    VolumeChanged();
    {
        // Every view fits itself to the same meshes: each once per view direction.
        const Zelk::Geometry::VertexBoxMemo boxes;
        for (BaseViewWidget* layout : LayoutsInDetachOrder())
            layout->SetStudy(m_study.get());
    }
    SetApplicationTitle();
    ComponentsChanged();
    PicturesChanged();
    RebuildModelsMenu();
    ShowTab(m_tabs[Objects3DTab]);
    RepaintViews();
}

Zelk::Components::BaseViewWidget* MainWindow::GetOpeningLayout() const
{
    return m_layouts[Settings::Instance().GetGeneral().startCustomWidget ? CustomView : SixView];
}

void MainWindow::PrepareOpeningLayout()
{
    // The custom layout's panes follow the study it shows, so it waits for it. Views made beside an
    // open study would take it and set its scene's jaw and grid flags, kept if the load fails.
    Zelk::Components::BaseViewWidget* layout = GetOpeningLayout();
    if (layout == m_layouts[SixView] && !m_study)
        layout->EnsureViews();
}

std::vector<Zelk::Components::BaseViewWidget*> MainWindow::LayoutsInDetachOrder() const
{
    std::vector<Zelk::Components::BaseViewWidget*> layouts;
    // The panoramic layout works on the volume's slices: it lets go first.
    if (m_panoramicLayout)
        layouts.push_back(m_panoramicLayout);
    if (m_implantLayout)
        layouts.push_back(m_implantLayout);
    for (int index : { DicomView, SixView, CustomView, SuperimpositionView, OneView, FourView, DoubleView, OcclusionView })
        if (m_layouts[index])
            layouts.push_back(m_layouts[index]);
    return layouts;
}

bool MainWindow::CanCloseStudy()
{
    if (!m_study || !m_study->IsModified())
        return true;
    // Read-only and temporary studies are asked about too; their edits can only go to a new file.
    const UserDialogs::Answer answer
        = UserDialogs::Current().AskYesNoCancel(this, tr("Modified model file"), tr("Do you want to save model file ?"));
    if (answer == UserDialogs::Answer::No)
        return true;
    if (answer == UserDialogs::Answer::Cancel)
        return false;
    const std::wstring& path = m_study->GetStudyPath();
    const std::wstring temporary = Settings::Instance().GetTemporaryDirectory();
    const bool ownFile = m_study->HasFile() && !m_study->ViewOnlyFlag() && !path.empty()
        && path.compare(0, temporary.size(), temporary) != 0;
    if (ownFile)
        SaveStudyActionTriggered();
    else
        SaveStudyAsActionTriggered();
    return m_study && !m_study->IsModified();
}

void MainWindow::CloseStudyActionTriggered()
{
    if (CanCloseStudy())
        CloseStudy();
}

void MainWindow::CloseStudy()
{
    SetCurrentStudy(nullptr, 0);
    RebuildModelsMenu();
}

void MainWindow::NewModelFileActionTrigered()
{
    if (!CanCloseStudy())
        return;
    CloseStudy();
    auto* study = new Zelk::Studies::Study(true);
    if (Zelk::Geometry::Geometry* model = study->GetCurrentGeometry())
        RecordsOf(*model).SetName(tr("New model").toStdWString());
    study->SetEmptyStudy(true);
    study->MarkUnchanged();
    SetCurrentStudy(study, 0);
    RebuildModelsMenu();
}

void MainWindow::SaveStudyActionTriggered()
{
    if (!m_study)
        return;
    // Nowhere to write yet, or only a read-only copy: the user names the file.
    if (m_study->GetStudyPath().empty() || m_study->ViewOnlyFlag()) {
        SaveStudyAsActionTriggered();
        return;
    }
    if (m_study->FromLabServerFlag())
        UserDialogs::Current().ShowInformation(this, tr("Study saving"),
            tr("This file will be saved on your local machine. It will not change on Halvec's server."));
    if (QSharedMemory* block = Settings::Instance().SharedMemory)
        Zelk::Utils::WriteSharedMemoryValue(1, block, 1);
    SaveCurrentStudy();
}

void MainWindow::SaveStudyAsActionTriggered()
{
    if (!m_study)
        return;
    if (m_study->FromLabServerFlag())
        UserDialogs::Current().ShowInformation(this, tr("Study saving"),
            tr("This file will be saved on your local machine. It will not change on Halvec's server."));
    const Settings& settings = Settings::Instance();
    const QString folder
        = QString::fromStdWString(m_study->HasFile() ? settings.GetOpenPath() : settings.GetModelsDirectory());
    // A laboratory model file is offered under its own name without its extension.
    QString preselected = QString::fromStdWString(m_study->GetStudyPath());
    preselected.remove(QStringLiteral(".qvr"));
    const QString start = preselected.isEmpty() ? folder : preselected;
    const QString path
        = UserDialogs::Current().GetSaveFileName(this, tr("Save model file as"), start, tr("Model file (*.vexa)"));
    if (path.isEmpty())
        return;
    SaveStudyAs(path.toStdWString());
}

bool MainWindow::SaveCurrentStudy()
{
    if (!m_study)
        return false;
    return RunSave(m_study->GetStudyPath(), false);
}

bool MainWindow::SaveStudyAs(const std::wstring& path)
{
    if (!m_study || path.empty())
        return false;
    if (m_study->HasFile())
        Settings::Instance().SetWorkingDirectory(FolderOf(QString::fromStdWString(path)));
    return RunSave(path, true);
}

bool MainWindow::RunSave(const std::wstring& path, bool saveAs)
{
    if (path.empty())
        return false;
    Settings& settings = Settings::Instance();
    // While set, the study writes to the chosen file even for a program that handed a file over.
    settings.SaveAsRunning = saveAs;
    m_study->SetSavePath(path, this, true);
    MainWindowThreadSaveStudy thread(this, m_study.get());
    RunWorker(&thread, tr("Saving model file"), WorkerGL::HandOverContext);
    settings.SaveAsRunning = false;
    const bool saved = thread.HasSaved();
    if (saved) {
        // Saved under a name of the user's own: no longer the read-only copy it came from.
        m_study->ViewOnlyFlag() = false;
        // A file saved under a new name is one the user will want back, as an opened one: the file
        // written, with the extension the study gave a name typed without one.
        if (saveAs)
            settings.AddLastOpenedModel(m_study->GetStudyPath());
    } else {
        Zelk::Utils::Log("Saving the study failed; the file on disk was left as it was");
        const QString target = QString::fromStdWString(path);
        ShowFileError(this, tr("Saving error"),
            saveAs ? tr("Error during saving model file") : tr("Error during saving model file(s)"), target,
            GetFileWriteProblem(target));
    }
    SetApplicationTitle();
    ComponentsChanged();
    // The export that the settings ask for after every save; its own failure is told on its own.
    const Zelk::ApplicationSettings::GeneralValues& general = settings.GetGeneral();
    if (saved && general.exportToXml)
        ExportStudyXml(general.exportOcclusionToXml);
    return saved;
}

void MainWindow::OpenLastOpenedModel(unsigned position)
{
    const Action recent[] = { Action::LastOpenedModel0, Action::LastOpenedModel1, Action::LastOpenedModel2,
        Action::LastOpenedModel3 };
    const QAction* action = position < 4 ? GetAction(recent[position]) : nullptr;
    if (!action || action->text().isEmpty())
        return;
    OpenModelFileByPath(action->text().toStdWString(), false, false);
}

void MainWindow::LastOpenedModel0ActionTriggered() { OpenLastOpenedModel(0); }
void MainWindow::LastOpenedModel1ActionTriggered() { OpenLastOpenedModel(1); }
void MainWindow::LastOpenedModel2ActionTriggered() { OpenLastOpenedModel(2); }
void MainWindow::LastOpenedModel3ActionTriggered() { OpenLastOpenedModel(3); }

void MainWindow::GeometryIndexChanged(QAction* action)
{
    if (m_updatingActions || !m_study || !action || !action->data().isValid())
        return;
    m_study->SetCurrentGeometryIndex(action->data().toInt());
    if (Zelk::Components::BaseViewWidget* layout = GetCurrentLayout())
        layout->ResetViews(nullptr);
    PicturesChanged();
    ComponentsChanged();
}

void MainWindow::RebuildModelsMenu()
{
    if (!m_modelsMenu)
        return;
    m_modelsMenu->clear();
    for (const Action fixed : { Action::OpenNextModel, Action::MenageModels, Action::SuperImposeModels,
             Action::CancelSuperImposeModels, Action::SemiautomaticSetup })
        if (QAction* action = GetAction(fixed))
            m_modelsMenu->addAction(action);
    m_modelsMenu->addSeparator();
    if (!m_study)
        return;
    for (std::size_t index = 0; index < m_study->GetGeometryCount(); ++index) {
        const Zelk::Geometry::Geometry* model = m_study->GetGeometry(static_cast<unsigned>(index));
        if (!model)
            continue;
        const QString name = QString::fromStdWString(RecordsOf(*model).GetName());
        QAction* entry = m_modelsMenu->addAction(QStringLiteral("%1 - %2").arg(QChar('A' + int(index)), name));
        entry->setData(static_cast<int>(index));
    }
}

void MainWindow::ClearHistoryActionTriggered()
{
    Zelk::History::HistoryManager::Instance().Clear();
    ComponentsChanged();
}

void MainWindow::UndoActionTriggered()
{
    FocusLayoutOnScreen();
    Zelk::History::HistoryManager::Instance().Undo();
    AfterUndoOrRedo();
}

void MainWindow::RedoActionTriggered()
{
    FocusLayoutOnScreen();
    Zelk::History::HistoryManager::Instance().Redo();
    AfterUndoOrRedo();
}

void MainWindow::ResetSoftwareGUIActionTriggered()
{
    if (!CanCloseStudy())
        return;
    Settings::Instance().SetResetSoftwareGUI(true);
    SetCurrentStudy(nullptr, 0);
    // The new copy is started once this one has let go of its single-copy lock (RunProgram).
    m_restartRequested = true;
    close();
}

} // namespace Vexa
