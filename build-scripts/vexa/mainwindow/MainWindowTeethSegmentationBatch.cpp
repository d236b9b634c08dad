// The teeth segmentation batch: laboratory model files are loaded, their teeth contoured and each
// result saved as a new study file beside its source.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FileProblems.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/segmentation/TeethSegmentationBatchDialog.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

#include <memory>
#include <new>

namespace Vexa {

namespace {

// Model states of a scene whose teeth cannot be found automatically, and of segmented teeth.
constexpr int kNotAnalysedState = 0;
// CheckModelForBatchSegmentation turns away states 0, 4 and 5 and accepts any other, so a model in
// state 3 passes.
constexpr int kSegmentedStates[] = { 4, 5 };

// Brings different spellings of one file, through a link or "..", to the same text, so that
// SegmentModelFiles can compare paths as strings.
QString Canonical(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a file that does not exist, as with a result not written yet;
    // the absolute path then stands in.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QString MainWindow::GetSemiProPath(const QString& source)
{
    // From the file's own name only: a folder whose name holds the extension must not change.
    const QFileInfo info(source);
    const QString extension = Zelk::ApplicationSettings::ApplicationSettings::Instance().GetStudyFileExtension();
    // completeBaseName drops the last suffix only: /cases/jaw.v2.stl gives /cases/jaw.v2_semi_pro.
    // followed by the study extension.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_semi_pro.") + extension);
}

// Takes one file through load, contouring and save with a study that lives only for this call. It
// runs on the batch's worker thread, so it opens no dialog and reports failure by its result and
// the log.
bool MainWindow::SegmentModelFile(const QString& source)
{
    std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
    if (!study)
        return false;
    // Opened as a case of its own that the shared list of last opened files never names.
    study->SetSourceModelFile(source.toStdWString(), nullptr);
    study->ViewOnlyFlag() = true;
    if (!study->Load(nullptr, 0)) {
        Zelk::Utils::Log("Teeth segmentation batch: %ls does not load", source.toStdWString().c_str());
        return false;
    }
    Zelk::Geometry::Geometry* scene = study->GetCurrentGeometry();
    if (!scene)
        return false;
    // The batch's steps never join the shared undo history.
    Zelk::History::HistorySet steps;
    // When contouring fails nothing is saved, so no result is written from a scene without
    // contours.
    if (!Zelk::Geometry::GeometrySegmentationSteps::ContourAllTeeth(*scene, &steps)) {
        Zelk::Utils::Log("Teeth segmentation batch: the teeth of %ls cannot be contoured", source.toStdWString().c_str());
        return false;
    }
    // The save path has to be set before SaveStudy, so that the result goes to the new name beside
    // the source.
    study->SetSavePath(GetSemiProPath(source).toStdWString(), nullptr, false);
    if (!study->SaveStudy()) {
        Zelk::Utils::Log("Teeth segmentation batch: the result of %ls was not saved", source.toStdWString().c_str());
        return false;
    }
    return true;
}

// Returns the sources that gave no result, in their listed order and spelling. One failure does
// not stop the files after it.
QStringList MainWindow::SegmentModelFiles(const QStringList& sources, const std::function<void(int)>& progress)
{
    QStringList canonicalSources;
    for (const QString& source : sources)
        canonicalSources << Canonical(source);
    QStringList failed;
    int done = 0;
    // One file after another: loading and contouring share process-wide state that is not locked.
    for (const QString& source : sources) {
        const QString target = Canonical(GetSemiProPath(source));
        // With jaw.stl and its own result file both listed, jaw.stl is refused, because saving it
        // would replace an input of the same batch.
        if (canonicalSources.contains(target)) {
            Zelk::Utils::Log("Teeth segmentation batch: the result of %ls would overwrite a listed file",
                source.toStdWString().c_str());
            failed << source;
        } else if (!SegmentModelFile(source)) {
            failed << source;
        }
        // Failed files count too, so three files report 1, 2 and 3 whatever their outcome. An
        // empty function is allowed.
        if (progress)
            progress(++done);
    }
    return failed;
}

// The batch dialog calls this for a path to learn whether the model can be segmented. It loads the
// model into a temporary study and tells the user why a file is refused; only an empty path is
// refused silently.
bool MainWindow::CheckModelForBatchSegmentation(const std::wstring& path)
{
    if (path.empty())
        return false;
    std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return false;
    }
    study->SetSourceModelFile(path, this);
    study->ViewOnlyFlag() = true;
    // The tests run left to right, so the geometry is asked for only after a successful load. The
    // geometry test also guards the dereference below.
    if (!RunStudyLoad(study.get(), tr("Loading model file"), 0, WorkerGL::HandOverContext) || !study->IsLoaded()
        || !study->GetCurrentGeometry()) {
        const QString file = QString::fromStdWString(path);
        ShowFileError(this, tr("Loading error"), tr("Error during loading model file"), file,
            GetLoadProblem(file, study->GetLoadFailure()));
        return false;
    }
    const int state = Zelk::Geometry::SegmentationOf(*study->GetCurrentGeometry()).GetModelState();
    const QString name = QString::fromStdWString(Zelk::Utils::FileUtils::GetFileName(path));
    if (state == kNotAnalysedState) {
        UserDialogs::Current().ShowWarning(this, tr("Warning"),
            tr("%1: automatic segmentation is not possible.\nTry manually define teeth contours.").arg(name));
        return false;
    }
    for (int segmented : kSegmentedStates)
        if (state == segmented) {
            UserDialogs::Current().ShowWarning(this, tr("Warning"), tr("%1: teeth segmentation is finished!").arg(name));
            return false;
        }
    return true;
}

void MainWindow::TeethSegmentationBatchActionTriggered()
{
    // The open study is closed before the dialog appears, so cancelling the dialog does not bring
    // it back. Refusing to close leaves everything as it was.
    if (!CanCloseStudy())
        return;
    CloseStudy();
    Zelk::Components::TeethSegmentationBatchDialog dialog(
        this, [this](const std::wstring& path) { return CheckModelForBatchSegmentation(path); });
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    const QStringList files = dialog.GetCheckedFiles();
    QStringList failed;
    if (!files.isEmpty()) {
        QProgressDialog* progress = GetProgressDialog();
        const int count = files.size();
        // files and failed are captured by reference, so RunWorker must not return before the
        // thread has ended; failed is read right after it.
        std::unique_ptr<QThread> worker(QThread::create([&files, &failed, progress, count] {
            // The dialog belongs to the GUI thread, so the worker only queues calls to it. Those
            // calls run later, which is why count and done are captured by value.
            QMetaObject::invokeMethod(progress, [progress, count] { progress->setRange(0, count); }, Qt::QueuedConnection);
            failed = SegmentModelFiles(files, [progress](int done) {
                QMetaObject::invokeMethod(progress, [progress, done] { progress->setValue(done); }, Qt::QueuedConnection);
            });
        }));
        RunWorker(worker.get(), tr("Preparing semi-pro models..."), WorkerGL::Untouched);
    }
    // Reached even when no file was checked. The history is emptied first so that
    // ComponentsChanged works from the cleared state.
    Zelk::History::HistoryManager::Instance().Clear();
    ComponentsChanged();
    if (!failed.isEmpty()) {
        QStringList names;
        for (const QString& file : failed)
            names << QDir::toNativeSeparators(file);
        UserDialogs::Current().ShowWarning(
            this, tr("Teeth segmentation batch"), tr("No result was made of these model files:\n%1").arg(names.join(QLatin1Char('\n'))));
    }
}

} // namespace Vexa
