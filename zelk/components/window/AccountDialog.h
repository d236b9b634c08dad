#pragma once

#include "zelk/ftp/AlignerModelInfo.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace Zelk::FTP {
class FtpHandler;
}

namespace Zelk::Utils {
class APIUtils;
}

namespace Zelk::Components {

// "User Account" of the laboratory's order service: the log-in page, then the account page with the
// orders of the user's 3D models and the user's aligner models on the order server. The log-in lasts
// for the program run (the settings' LoggedIn, Token and UserId); the password is never kept.
// In log-in-only mode the dialog is accepted once the log-in has brought a user id.
class AccountDialog : public QDialog {
    Q_OBJECT
public:
    AccountDialog(QWidget* parent, bool loginOnly);
    ~AccountDialog() override;

    // The proposed local name of a model named by the service or the server: its last component
    // after either separator, or "model.vexa" when that is empty, "." or "..".
    static QString ProposedFileName(const QString& remoteName);
    bool IsLoginOnly() const { return m_loginOnly; }

signals:
    // A downloaded model file that the main window is to open.
    void OpenModel(QString path);
    void OpenReadyOnlyModel(QString path);

public slots:
    void OnServiceAvailable();
    void OnServiceUnavailable();
    void OnLoginButtonClicked();
    void OnLoginSuccess();
    void OnLoginFailure(QString message);
    void OnLogOutButtonClicked();
    void OnModelListAvaiable();
    void OnModelListUnavailable(QString message);
    void OnStatusSortComboBoxIndexChanged(int index);
    void OnDownloadSelectedOrderButtonClicked();
    void OnOrderListItemDoubleClicked(QTableWidgetItem* item);
    void OnModelFileAvailable(QString path);
    void OnModelFileReadyOnlyAvaiable(QString path);
    void OnModelFileUnavailable(QString message);
    void OnUserInfoAvailable();
    void OnUserInfoUnavailable();
    void OnAlignerModelsAvailable(QVector<Zelk::FTP::AlignerModelInfo> models);
    void OnDownloadSelectedAlignerModelPushButtonClicked();
    void OnAlignerModelListItemDoubleClicked(QTableWidgetItem* item);
    // No control of the dialog triggers it.
    void OnAcceptSelectedAlignerModelPushButtonClicked();
    void OnAcceptedSelectedAlignerModel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowInitialPage();
    void ShowLoginPage();
    void ShowAccountPage();
    void BuildAlignerPage();
    void SetServerLight(const QColor& color);
    void RefreshModelList();
    void DownloadOrderOfRow(int row);
    // Hands a downloaded file over when it exists; false (with the box shown) when not.
    bool HandOver(const QString& path);
    void UpdateAlignerTabState();
    void RefreshAlignerModelList();
    void DownloadAlignerOfRow(int row);
    void StartAlignerModelDownload(const Zelk::FTP::AlignerModelInfo& model, const QString& path, bool readOnly);
    void StartOrderAcceptance(const Zelk::FTP::AlignerModelInfo& model);
    // Moves the handler to a thread of its own, ends both on every end of the job and starts it;
    // failureOnTab: a failure is shown on the "Aligners" tab.
    void StartFtpJob(Zelk::FTP::FtpHandler* handler, void (Zelk::FTP::FtpHandler::*job)(), bool failureOnTab);
    void ShowAlignerFailure(const QString& text);

    bool m_loginOnly;
    Zelk::Utils::APIUtils* m_api;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_loginPage = nullptr;
    QLineEdit* m_loginEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QCheckBox* m_rememberBox = nullptr;
    QLabel* m_serverLight = nullptr;
    QLabel* m_serverText = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_accountPage = nullptr;
    QWidget* m_modelsPage = nullptr;
    QComboBox* m_statusFilter = nullptr;
    QTableWidget* m_orderTable = nullptr;
    QLabel* m_orderListState = nullptr;
    QWidget* m_alignerPage = nullptr;
    QTableWidget* m_alignerTable = nullptr;
    QLabel* m_alignerState = nullptr;
};

} // namespace Zelk::Components
