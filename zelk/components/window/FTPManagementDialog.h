#pragma once

#include "zelk/ftp/UrlInfo.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>

#include <deque>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPoint;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

namespace Zelk::FTP {
class FtpHandler;
}

namespace Zelk::Components {

// The laboratory staff's browser of the order server's FTP exchange: client directories, their order
// directories and the files in them, each model file with its exchange status. Every server request
// is one FtpHandler on a worker thread of its own; at most four run at once and the rest wait their
// turn. A listing comes back keyed by its directory's server path and request number, never by a
// tree-item pointer, so a listing whose directory has left the tree is dropped.
class FTPManagementDialog : public QDialog {
    Q_OBJECT
public:
    enum Role { IsDirectoryRole = Qt::UserRole, ItemKindRole = Qt::UserRole + 1 };
    enum Kind { ClientDirectory = 1, BarcodeDirectory = 2, ModelFile = 4, XmlFile = 5 };
    static constexpr int kMaxSessions = 4;
    // How long closing the window waits for its sessions to end.
    static constexpr int kCloseWaitMilliseconds = 5000;

    // The main window places the dialog and ends it (CloseClicked); it is not its parent.
    explicit FTPManagementDialog(QWidget* mainWindow);
    ~FTPManagementDialog() override;

    // The column-0 texts of the item and its ancestors, top level first, joined with "/".
    static QString GetItemPath(const QTreeWidgetItem* item);
    // The exchange status of a file name: 0 "BLOCKED for client" (zelk), 1 "Sent to client for
    // checking" (test), 2 "Sent by client" (locked), 3 "Accepted by client" (ok); -1 without marker.
    static int GetFileStatus(const QString& name);
    static QString GetFileStatusText(int status);

    QTreeWidget* GetTree() const { return m_tree; }
    // Shows a listing of the directory at path ("" the main directory) as the newest answer for it.
    void ShowListing(const QString& path, const QVector<Zelk::FTP::UrlInfo>& listing);
    int GetRunningRequests() const { return m_running; }

signals:
    void OpenModel(QString path);

public slots:
    void OnMainWindowClosed();
    void OnFileTreeWidgetCustomContextMenuRequested(const QPoint& pos);
    void OnFilterLineEditsReturnPressed();
    void OnFilesTreeWidgetItemExpanded(QTreeWidgetItem* item);
    void OnFileDownloaded(QString path);
    void OnRefreshDirectory();
    void OnCreateDirectory();
    void OnDownloadSelectedFile();
    void OnBlockSelectedFile();
    void OnBlockAndDownloadSelectedFile();
    void OnUnblockSelectedFile();
    void OnDeleteSelectedFile();
    void RefreshMainDirectory();

private:
    using Job = std::function<void(Zelk::FTP::FtpHandler*)>;

    // The menu item of the action that sent a menu slot; null when the sender is no such action.
    QTreeWidgetItem* MenuItem() const;
    QTreeWidgetItem* FindItem(const QString& path) const;
    void StartListDirectory(const QString& dir);
    // A request whose handler reports a listing of dir; download: it also hands over a file.
    void StartRequest(const QString& dir, bool download, const QString& localPath, const Job& job);
    void LaunchQueued();
    void OnRequestEnded();
    void ShowFailure(const QString& text);
    void ApplyListing(const QString& dir, quint64 number, const QVector<Zelk::FTP::UrlInfo>& listing);
    void FillMainDirectory(const QVector<Zelk::FTP::UrlInfo>& listing);
    void FillDirectory(QTreeWidgetItem* item, const QVector<Zelk::FTP::UrlInfo>& listing);
    void StartDownload(QTreeWidgetItem* item, bool block);
    void StartRename(QTreeWidgetItem* item, bool block);

    QLineEdit* m_clientEdit = nullptr;
    QLineEdit* m_barcodeEdit = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_state = nullptr;
    int m_running = 0;
    std::deque<std::function<void()>> m_queue;
    // The sessions still running: the window waits for them when it closes.
    std::vector<QPointer<QThread>> m_threads;
    quint64 m_requestNumber = 0;
    // The newest request whose listing has been applied, per directory path.
    QHash<QString, quint64> m_appliedListing;
};

} // namespace Zelk::Components
