// The order service's account window and the laboratory's FTP management window.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/AccountDialog.h"
#include "zelk/components/window/FTPManagementDialog.h"

#include <QFile>
#include <QPointer>
#include <QProgressDialog>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

void MainWindow::OpenAccountWindowActionTriggered()
{
    auto* dialog = new Zelk::Components::AccountDialog(nullptr, false);
    m_accountDialog = dialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    // Queued: the study opens after the dialog has closed.
    connect(dialog, &Zelk::Components::AccountDialog::OpenModel, this,
            [this](QString path) { OpenModelFileByPath(path.toStdWString(), false, true); }, Qt::QueuedConnection);
    connect(dialog, &Zelk::Components::AccountDialog::OpenReadyOnlyModel, this,
            [this](QString path) {
                // The read-only copy is a temporary file of its own; the study no longer needs it once read.
                OpenModelFileByPath(path.toStdWString(), true, false);
                QFile::remove(path);
            },
            Qt::QueuedConnection);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // The main window's own end takes a dialog still open with it.
    connect(this, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    UserDialogs::Current().ShowDialog(dialog);
    GetProgressDialog()->reset();
}

bool MainWindow::IsOrderServerSetUp()
{
    const Settings& settings = Settings::Instance();
    return !settings.orderServerHost.isEmpty() && !settings.orderServerUser.isEmpty();
}

void MainWindow::OpenFTPManagementDialog()
{
    // One for the whole process; it deletes itself when the main window closes.
    static QPointer<Zelk::Components::FTPManagementDialog> dialog;
    if (!dialog) {
        dialog = new Zelk::Components::FTPManagementDialog(this);
        connect(dialog, &Zelk::Components::FTPManagementDialog::OpenModel, this,
                [this](QString path) { OpenModelFileByPath(path.toStdWString(), false, true); }, Qt::QueuedConnection);
        // A window that goes without closing (CloseClicked) still takes it along.
        Zelk::Components::FTPManagementDialog* made = dialog;
        connect(this, &QObject::destroyed, made, [made] { delete made; });
    }
    UserDialogs::Current().ShowDialog(dialog);
}

bool MainWindow::LogInForUpload()
{
    if (Settings::Instance().LoggedIn)
        return true;
    Zelk::Components::AccountDialog dialog(this, true);
    return UserDialogs::Current().ExecDialog(&dialog) && Settings::Instance().LoggedIn;
}

} // namespace Vexa
