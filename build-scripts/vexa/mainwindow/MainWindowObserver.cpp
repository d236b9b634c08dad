// The shared progress dialog, the main window's progress and its study notifications.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/GLWidget.h"
#include "zelk/components/ProgressDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QFutureWatcher>
#include <QPointer>
#include <QStackedLayout>
#include <QThread>

namespace Vexa {

namespace {

// One dialog for the whole program; it goes with the window that made it.
QPointer<Zelk::Components::ProgressDialog> g_progressDialog;

} // namespace

QProgressDialog* MainWindow::GetProgressDialog()
{
    if (g_progressDialog)
        return g_progressDialog;
    auto* dialog = new Zelk::Components::ProgressDialog(this, Qt::CustomizeWindowHint);
    g_progressDialog = dialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setMinimumDuration(0);
    dialog->setFixedHeight(dialog->height());
    dialog->setFixedWidth(dialog->width());
    dialog->hide();
    connect(m_futureWatcher, &QFutureWatcher<void>::finished, dialog, &QProgressDialog::reset);
    connect(this, &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue,
        Qt::BlockingQueuedConnection);
    connect(this, &MainWindow::SetProgressDialogRange, dialog, &QProgressDialog::setRange,
        Qt::BlockingQueuedConnection);
    connect(m_batchFutureWatcher, &QFutureWatcher<void>::finished, dialog, &QProgressDialog::reset);
    connect(m_batchFutureWatcher, &QFutureWatcher<void>::progressValueChanged, dialog, &QProgressDialog::setValue);
    connect(m_batchFutureWatcher, &QFutureWatcher<void>::progressRangeChanged, dialog, &QProgressDialog::setRange);
    return dialog;
}

void MainWindow::SetRange(int minimum, int maximum)
{
    Progress::SetRange(minimum, maximum);
    // A blocking connection from the GUI thread to itself would never return.
    if (QThread::currentThread() == thread())
        GetProgressDialog()->setRange(minimum, maximum);
    else
        emit SetProgressDialogRange(minimum, maximum);
}

void MainWindow::SetValue(int value)
{
    const int before = GetValue();
    Progress::SetValue(value);
    if (GetValue() == before && value != before)
        return;
    if (QThread::currentThread() == thread())
        GetProgressDialog()->setValue(GetValue());
    else
        emit SetProgressDialogValue(GetValue());
}

Zelk::Components::GLWidget* MainWindow::GetActiveGLWidget() const
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    return layout ? layout->GetViewState().activeGLWidget : nullptr;
}

int MainWindow::GetCurrentViewWidth() const
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    return layout ? layout->GetWidth() : 800;
}

int MainWindow::GetCurrentViewHeight() const
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    return layout ? layout->GetHeight() : 600;
}

Zelk::Measurements::ReferencePointMeasurement* MainWindow::FindReferencePointMeasurement(
    const std::wstring& name) const
{
    const Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return nullptr;
    for (const auto& measurement : scene->GetMeasurements()) {
        auto* point = dynamic_cast<Zelk::Measurements::ReferencePointMeasurement*>(measurement.get());
        if (point && point->GetName() == name)
            return point;
    }
    return nullptr;
}

void MainWindow::ComponentsChanged()
{
    SetApplicationTitle();
    m_updatingActions = true;
    // The recent-model entries show their paths; unused ones are hidden.
    const Action recent[] = { Action::LastOpenedModel0, Action::LastOpenedModel1, Action::LastOpenedModel2,
        Action::LastOpenedModel3 };
    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    for (unsigned position = 0; position < 4; ++position) {
        if (QAction* action = GetAction(recent[position])) {
            const QString path = QString::fromStdWString(settings.GetLastOpenedModel(position));
            action->setText(path);
            action->setVisible(!path.isEmpty());
        }
    }
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    if (QAction* perspective = GetAction(Action::PerspectiveOrIsometricView)) {
        perspective->setEnabled(m_study != nullptr);
        perspective->setChecked(layout && layout->GetViewState().perspective);
    }
    for (const Action needsStudy : { Action::SaveStudy, Action::SaveStudyAs, Action::CloseStudy })
        if (QAction* action = GetAction(needsStudy))
            action->setEnabled(m_study != nullptr);
    m_updatingActions = false;
}

void MainWindow::ViewsChanged() { RepaintViews(); }

void MainWindow::ViewsHook2() {}

void MainWindow::VolumeChanged() { RepaintViews(); }

void MainWindow::GeometryChanged() { RepaintViews(); }

void MainWindow::RepaintViews()
{
    if (Zelk::Components::BaseViewWidget* layout = GetCurrentLayout())
        layout->RepaintViews();
}

void MainWindow::ViewsHook6() {}

void MainWindow::ViewsHook7(int /*pane*/) {}

void MainWindow::PicturesChanged() {}

void MainWindow::SetCameraXYZ(const Zelk::Math::Vector& /*translation*/, const Zelk::Math::Vector& /*rotation*/,
    float /*zoom*/, Zelk::History::HistorySet* /*set*/)
{
}

void MainWindow::SetCamera(const Zelk::Math::Vector& /*translation*/, const Zelk::Math::Vector& /*rotation*/,
    float /*zoom*/, Zelk::History::HistorySet* /*set*/)
{
}

void MainWindow::SetCameraOfView(const Zelk::Math::Vector& /*translation*/, const Zelk::Math::Vector& /*rotation*/,
    float /*zoom*/, int /*view*/, Zelk::History::HistorySet* /*set*/)
{
}

void MainWindow::SetJawsVisibilityOfView(bool /*upper*/, bool /*lower*/, int /*view*/,
    Zelk::History::HistorySet* /*set*/)
{
}

void MainWindow::SetJawsVisibility(bool /*upper*/, bool /*lower*/, Zelk::History::HistorySet* /*set*/) {}

void MainWindow::GetCamera(Zelk::Math::Vector& translation, Zelk::Math::Vector& rotation, float& zoom)
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    if (!layout)
        return;
    // The caller's zoom is taken as an orthographic one.
    if (layout->GetViewState().perspective)
        zoom *= 1.5f;
    Zelk::Math::Point pan(translation.x, translation.y, translation.z);
    Zelk::Math::Point angles(rotation.x, rotation.y, rotation.z);
    layout->GetCamera(pan, angles, zoom);
    translation = Zelk::Math::Vector(pan.x, pan.y, pan.z);
    rotation = Zelk::Math::Vector(angles.x, angles.y, angles.z);
}

void MainWindow::DrawOverlay(const QPointF& /*anchor*/, const QPointF& /*textPoint*/, const std::wstring& /*text*/,
    int /*colour*/, int /*fontSize*/, int /*flag*/)
{
}

void MainWindow::DrawText(float /*x*/, float /*y*/, const std::wstring& /*text*/, int /*colour*/, float /*pointSize*/)
{
}

void MainWindow::DrawTextAtPixel(int /*x*/, int /*y*/, const std::wstring& /*text*/, int /*colour*/,
    float /*pointSize*/)
{
}

int MainWindow::GetTextWidth(const std::wstring& /*text*/) { return 0; }

void MainWindow::TabsChanged() {}

void MainWindow::UpdateCephalometryHelp(bool /*value*/) {}

void MainWindow::UpdateCephalometryLiveTable(bool /*value*/) {}

void MainWindow::SelectedImplantChanged(int /*index*/) {}

} // namespace Vexa
