/*
 * Shows a project's 3D model in a maximized dialog filled by a viewer panel. Display3dModel finds
 * the model file, counts the models in it, loads the last one into the panel, enables the panel
 * and runs the dialog. Both closeEvent and done disable the panel again. The panel is driven
 * through Invoke with command codes and an argument list.
 */
#include "programs/Byx/ModelViewerWindow.h"

#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ViewerPanel.h"
#include "programs/older/ErrorReport.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QResizeEvent>

namespace Byx {

namespace {

void Report(const Older::RunError& error, const QString& location)
{
    if (Older::ErrorReport::IsHandlingOn())
        Older::ErrorReport::Display(error, location);
    else
        Zelk::Utils::Log("%s: %s", qPrintable(location), qPrintable(error.description));
}

} // namespace

ModelViewerWindow::ModelViewerWindow(const ProjectRecord& record, const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_record(record)
{
    setObjectName(QStringLiteral("frmModel3DViewer"));
    setWindowTitle(QStringLiteral("Model 3D"));
    m_viewer = new ViewerPanel(programFolder, this);
    // The window sets the control's size itself, down to nothing.
    m_viewer->setMinimumSize(0, 0);
    m_viewer->setGeometry(rect());
}

bool ModelViewerWindow::Display3dModel()
{
    const QString location = QStringLiteral("Form frmModel3DWiever.Sub.Display3dModel");
    const QString path = GeneralHelpers::FindModelFile(m_record.caso.path);
    int count = 0;
    Older::RunError error;
    // An empty path skips the count and leaves it at 0, so a project without a model file gets the
    // message below, while a failed count is reported as an error.
    if (!path.isEmpty() && !ProjectHelpers::ContaModelli(path, count, error)) {
        Report(error, location);
        return false;
    }
    if (count <= 0) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, windowTitle(), Messages::ObsoleteModelShort());
        return false;
    }
    // Model indices start at 0, so a file with 3 models loads index 2, the last.
    m_loadedModel = count - 1;
    // The control answers whether it read the file; the window is shown either way.
    m_viewer->Invoke(Plexa::kPlxLoadObject, { path.toStdWString(), m_loadedModel });
    m_viewer->Invoke(Plexa::kPlxEnable, {});
    setWindowState(windowState() | Qt::WindowMaximized);
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    // True means that the dialog was shown, not that the model could be read.
    return true;
}

void ModelViewerWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The panel is placed by hand, not by a layout, so it has to follow each size change,
    // including the maximizing.
    m_viewer->setGeometry(0, 0, width(), height());
}

void ModelViewerWindow::closeEvent(QCloseEvent* event)
{
    DisableControl();
    QDialog::closeEvent(event);
}

void ModelViewerWindow::done(int result)
{
    // Escape ends a dialog through reject and done without a close event, so disabling in
    // closeEvent alone would miss it. Closing from the title bar runs closeEvent, which itself
    // calls reject, so the panel can receive the disable command twice.
    DisableControl();
    QDialog::done(result);
}

void ModelViewerWindow::DisableControl() { m_viewer->Invoke(Plexa::kPlxDisable, {}); }

} // namespace Byx
