// Model file commands: a laboratory model file replacing the current model, a further model added
// to the case, and a jaw-motion recording loaded into the study.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainWindowThreadLoadStudy.h"
#include "mainwindow/FileProblems.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/HowAddNewModelDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QFileInfo>

#include <memory>
#include <new>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// A case holds at most this many models.
constexpr std::size_t kMaxModels = 10;

void SetWorkingDirectoryOf(const QString& path)
{
    Settings::Instance().SetWorkingDirectory(QFileInfo(path).absolutePath().toStdWString() + L"/");
}

} // namespace

bool MainWindow::RunStudyLoad(Zelk::Studies::Study* study, const QString& label, int mode, WorkerGL gl)
{
    std::unique_ptr<MainWindowThreadLoadStudy> thread(new (std::nothrow) MainWindowThreadLoadStudy(this, study, mode));
    if (!thread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return false;
    }
    if (!RunWorker(thread.get(), label, gl))
        return false;
    return thread->HasLoaded();
}

void MainWindow::ReplaceZELKFileActionTriggered()
{
    // The current study stays: no save question.
    if (!m_study)
        return;
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Open model file"),
        QString::fromStdWString(Settings::Instance().GetOpenPath()), tr("Model files (*.qvr)"));
    if (path.isEmpty() || !m_study)
        return;
    SetWorkingDirectoryOf(path);
    m_study->SetSourceLabModelFile(path.toStdWString(), this);
    RunStudyLoad(m_study.get(), tr("Loading model file"), 0, WorkerGL::SuspendRendering);
    if (!m_study->IsLabModelLoaded()) {
        ShowFileError(this, tr("Loading error"), tr("Error during loading model file"), path,
            GetLoadProblem(path, m_study->GetLoadFailure()));
        return;
    }
    ComponentsChanged();
    GeometryChanged();
}

void MainWindow::OpenNextModelActionTriggered()
{
    if (!m_study) {
        LoadZELKFileActionTriggered();
        return;
    }
    if (m_study->GetGeometryCount() >= kMaxModels) {
        UserDialogs::Current().ShowCritical(nullptr, tr("Error!"), tr("You can not add more models to this case"));
        return;
    }
    Zelk::Components::HowAddNewModelDialog question(this);
    UserDialogs::Current().ExecDialog(&question);
    const int answer = question.result();
    if (answer != Zelk::Components::HowAddNewModelDialog::AddOnlyModel
        && answer != Zelk::Components::HowAddNewModelDialog::MergeModel)
        return;
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Load model file"),
        QString::fromStdWString(Settings::Instance().GetOpenPath()), tr("Model files (*.vexa;*.qvr)"));
    if (path.isEmpty())
        return;
    AddModelFile(path, answer == Zelk::Components::HowAddNewModelDialog::AddOnlyModel);
}

void MainWindow::AddModelFile(const QString& path, bool addOnlyModel)
{
    if (!m_study)
        return;
    SetWorkingDirectoryOf(path);
    if (m_study->IsEmptyStudy()) {
        // The empty model makes way for the file: the file opens as the case.
        std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
        if (!study) {
            UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
            return;
        }
        // The case keeps its file: the new study is saved where the empty one was.
        if (!m_study->GetStudyPath().empty())
            study->SetSourceStudyFile(m_study->GetStudyPath(), this);
        study->SetSourceModelFile(path.toStdWString(), this);
        if (!RunStudyLoad(study.get(), tr("Loading study file"), 0, WorkerGL::SuspendRendering)) {
            ShowFileError(this, tr("Loading error"), tr("Error during loading study file"), path,
                GetLoadProblem(path, study->GetLoadFailure()));
            return;
        }
        CheckSetupStripping(study.get());
        // What the empty case already holds (pictures, notes, patient data) stays with it.
        study->TakeOverRecordsFrom(m_study.get(), addOnlyModel);
        study->SetEmptyStudy(false);
        const Zelk::Geometry::Geometry* emptyModel = m_study->GetCurrentGeometry();
        if (Zelk::Geometry::Geometry* model = study->GetCurrentGeometry(); model && emptyModel)
            RecordsOf(*model).SetName(RecordsOf(*emptyModel).GetName());
        SetCurrentStudy(study.release(), 0);
    } else {
        const std::size_t before = m_study->GetGeometryCount();
        m_study->SetSourceModelFile(path.toStdWString(), this);
        const bool loaded
            = RunStudyLoad(m_study.get(), tr("Loading study file"), addOnlyModel ? 1 : 0, WorkerGL::SuspendRendering);
        if (!loaded || m_study->GetGeometryCount() <= before) {
            ShowFileError(this, tr("Loading error"), tr("Error during loading study file"), path,
                GetLoadProblem(path, m_study->GetLoadFailure()));
            return;
        }
        CheckSetupStripping(m_study.get());
        const unsigned last = static_cast<unsigned>(m_study->GetGeometryCount() - 1);
        if (Zelk::Geometry::Geometry* model = m_study->GetGeometry(last))
            RecordsOf(*model).SetName(QFileInfo(path).fileName().toStdWString());
        // The loader takes the case as just read; the added model is unsaved work.
        m_study->Modified();
    }
    RebuildModelsMenu();
    ComponentsChanged();
    PicturesChanged();
}

void MainWindow::LoadArticulatorFileActionTriggered()
{
    if (!m_study)
        return;
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Open articulator file"),
        QString::fromStdWString(Settings::Instance().GetOpenPath()), tr("Articulator files (*.txt)"));
    if (path.isEmpty())
        return;
    SetWorkingDirectoryOf(path);
    m_study->SetSourceJawMotion(path.toStdWString(), this);
    RunStudyLoad(m_study.get(), tr("Loading articulator file"), 0, WorkerGL::HandOverContext);
    if (!m_study->IsJawMotionLoaded()) {
        ShowFileError(this, tr("Loading error"), tr("Error during loading articulator file"), path,
            GetLoadProblem(path, m_study->GetLoadFailure()));
        return;
    }
    ComponentsChanged();
    RepaintViews();
}

} // namespace Vexa
