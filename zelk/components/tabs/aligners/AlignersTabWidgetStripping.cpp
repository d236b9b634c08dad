// "Calculate stripping": the aligner tooth distances of the staged steps, run on the GUI thread
// behind the progress dialog the tab shares with its report.
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"

#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/studies/Study.h"

#include <QPointer>

namespace Zelk::Components {

namespace {

// One for the process. Guarded: the tab that made it owns it, and a closed tab takes it along.
QPointer<ProgressDialog>& SharedAlignersProgress()
{
    // Null until the first request, and null again once the dialog is deleted, which is the sign
    // for GetAlignersProgressDialog to make a new one.
    static QPointer<ProgressDialog> dialog;
    return dialog;
}

} // namespace

// Whichever tab asks first becomes the parent; later calls get the same dialog until that tab is
// destroyed. Label and value are left from the previous use, so a caller sets what it needs.
ProgressDialog* AlignersTabWidget::GetAlignersProgressDialog()
{
    QPointer<ProgressDialog>& dialog = SharedAlignersProgress();
    if (!dialog) {
        dialog = new ProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        dialog->setObjectName(QStringLiteral("AlignersProgressDialog"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setCancelButton(nullptr);
        dialog->setFixedSize(dialog->size());
    }
    return dialog;
}

// The calculation runs inside the call at the end, so the connections have to stand before it.
// Progress, error and end come back as signals during that call.
void AlignersTabWidget::CalculateToothDistances()
{
    Geometry::Geometry* scene = Scene();
    if (!GetStudy() || !scene)
        return;
    ProgressDialog* progress = GetAlignersProgressDialog();
    progress->setLabelText(tr("Calculating aligners distances"));
    progress->open();
    progress->setRange(0, 100);

    // The worker has no parent and is released through its own signals. deleteLater waits for the
    // event loop, since the worker is still running its method when it emits them.
    auto* worker = new AlignersToothDistancesObject(scene);
    connect(worker, &AlignersToothDistancesObject::setProgress, progress, &QProgressDialog::setValue);
    connect(worker, &AlignersToothDistancesObject::setWindowTitle, progress, &QProgressDialog::setLabelText);
    connect(worker, &AlignersToothDistancesObject::returnError, this, &AlignersTabWidget::ThreadError);
    connect(worker, &AlignersToothDistancesObject::returnError, worker, &QObject::deleteLater);
    connect(worker, &AlignersToothDistancesObject::finished, this, &AlignersTabWidget::ThreadFinished);
    connect(worker, &AlignersToothDistancesObject::finished, worker, &QObject::deleteLater);
    const bool upper = !Geometry::ParametersOf(*scene).GetParameters().alignerMapA.empty();
    const bool lower = !Geometry::ParametersOf(*scene).GetParameters().alignerMapB.empty();
    if (upper && lower) {
        worker->calculateAlignersDistances();
    } else if (upper || lower) {
        // Exactly one of the two maps is filled here, so upper alone tells which: true for
        // alignerMapA, false for alignerMapB.
        worker->calculateOnePart(upper);
    } else {
        // With both maps empty no calculation starts and no signal would arrive, so the dialog is
        // closed and the worker released by hand.
        progress->reset();
        worker->deleteLater();
    }
}

void AlignersTabWidget::ThreadError(const QString& error)
{
    // The application-modal progress dialog goes first; it would otherwise block the error box.
    GetAlignersProgressDialog()->reset();
    UserDialogs::Current().ShowCritical(this, tr("Error"), error);
}

// Tells the study that its components and geometry changed, so that its views take up the new
// distances. Without a study there is nobody to tell.
void AlignersTabWidget::ThreadFinished()
{
    if (Studies::Study* study = GetStudy()) {
        study->ComponentsChanged();
        study->GeometryChanged();
    }
}

} // namespace Zelk::Components
