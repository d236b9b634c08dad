#pragma once

#include "zelk/ftp/AlignerModelInfo.h"
#include "zelk/ftp/UrlInfo.h"

#include <QBuffer>
#include <QObject>
#include <QString>
#include <QVector>

class QIODevice;
class QTreeWidgetItem;

Q_DECLARE_OPAQUE_POINTER(QTreeWidgetItem*)
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace Zelk::FTP {

class FtpClient;

// Runs one operation against the laboratory's FTP order server. The creator fills the inputs,
// moves the handler to a worker thread and starts one operation slot there; the handler drives
// its FTP commands one by one and reports only through signals. Every operation ends with exactly
// one of finished, returnError or returnInfo, on which the creator ends the thread and deletes
// the handler. Every command is bounded by the command time-out.
class FtpHandler : public QObject {
    Q_OBJECT
public:
    // clientAndCode: first is the client directory and second the bar code; otherwise first is
    // the remote directory and second the remote file name.
    FtpHandler(const QString& localPath, const QString& localFileName, const QString& first,
               const QString& second, bool clientAndCode);
    explicit FtpHandler(const QString& clientDirectory);
    FtpHandler();
    ~FtpHandler() override;

    // Inputs, filled by the creator before the operation starts.
    AlignerModelInfo& GetSelectedModelInfo() { return m_selectedModel; }
    QString& GetLocalPath() { return m_localPath; }
    QString& GetPatientFullName() { return m_patientFullName; }
    // Limit of each FTP command without an answer or progress; 30 s unless set.
    void SetCommandTimeout(int milliseconds) { m_commandTimeout = milliseconds; }

signals:
    void finished();
    void modelFileAvailable(QString localPath);
    void modelListAvailable(QVector<Zelk::FTP::AlignerModelInfo> models);
    void returnError(QString text);
    void returnInfo(QString text);
    void askUserYesNoQuestion(QString text);
    void askUserTextQuestion(QString text);
    void sendMail(QString subject, QString body);
    void setProgressRange(qint64 minimum, qint64 maximum);
    void setProgress(qint64 value);
    void directoryListing(QTreeWidgetItem* item, QVector<Zelk::FTP::UrlInfo> listing);

public slots:
    void DownloadAlignerModel();
    void UploadAlignerModel();
    void UploadOrUpdateAlignerModel();
    void UploadStrippedModelAndAccept();
    void UploadAlignerModelForClientToCheck();
    void UploadIPAModel();
    void ListFileInClientDirectory();
    void AcceptThisOrder();
    void reportedProgressRange(qint64 done, qint64 total);
    void OnCommandFinished(int id, bool error);
    void OnListInfo(const Zelk::FTP::UrlInfo& info);
    void OnUserYesNoResponse(bool yes);
    void OnUserTextRespone(QString text);
    void ListDirectory(QString dir, QTreeWidgetItem* item);
    void CreateDirectoryOnFTP(QString dir, QTreeWidgetItem* item, QString dirName);
    void DownloadSelectedFile(QString dir, QString fileName);
    void BlockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void UnblockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void DeleteSelectedFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void BlockAndDownloadSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);

private:
    // Operation frame: a new connection, connect and log in. False has already reported.
    bool BeginOperation(bool withProgress);
    // Closes and emits finished.
    void EndOperation();
    // Closes the connection and emits returnError with the failed step and the reason.
    void FailOperation(const QString& step);
    // Closes without finished: the caller emits its own notice or error.
    void CloseQuietly();
    // Closes and emits returnError with the text as it is.
    void StopWithError(const QString& text);

    // Synchronous FTP steps; true on success, false with m_failure set.
    bool RunCommand(int id);
    bool ConnectToServer();
    bool LoginToServer();
    bool ChangeDirectory(const QString& dir);
    bool ListCurrentDirectory();
    bool MakeDirectory(const QString& dir);
    bool DownloadToBuffer(const QString& name);
    bool DownloadToFile(const QString& name);
    bool UploadDevice(QIODevice* device, const QString& name);
    bool RenameRemoteFile(const QString& oldName, const QString& newName);
    bool RemoveRemoteFile(const QString& name);
    bool CloseConnection();

    // Path and user helpers.
    bool EnterPath(const QString& dir);
    // Browsing steps; false has already reported.
    // Connects, enters the path and lists it.
    bool BeginInPath(const QString& dir, bool withProgress);
    // Lists the current directory again and sends it for the tree item.
    bool SendNewListing(const QString& dir, QTreeWidgetItem* item);
    bool EnterOrCreate(const QString& name);
    bool AskYesNo(const QString& text, bool* yes);
    bool AskText(const QString& text, QString* answer);
    bool CheckClientAndBarCode();
    // Checks the ids, connects and enters the selected model's existing order directory; false has
    // already reported.
    bool BeginInSelectedOrder(bool withProgress);
    // Upload steps; false has already reported.
    // Checks the ids, connects and enters (creating) the order directory and its subdirectory.
    bool BeginInOrderDirectory(bool listIt, const QString& subDirectory = QString());
    // Names the remote file in the order directory and copies the model to the temporary folder.
    bool StageOrderModel(const QString& remoteFileName, QString* stagingPath);
    bool StageModelFile(QString* stagingPath);
    bool UploadModelFile(const QString& path);
    bool RemoveStagedFile(const QString& stagingPath);
    // Uploads the staged model, mails the laboratory, removes the staged copy and ends.
    void FinishStagedUpload(const QString& stagingPath, const QString& mailSubject);
    bool UploadOrderRecord(bool fullForm);
    void RenameModel(const QString& dir, const QString& fileName, QTreeWidgetItem* item, bool block, bool download);
    QString TemporaryDirectory() const;
    QString MailBody() const;

    QString m_localPath;
    QString m_localFileName;
    QString m_remoteDirectory;
    QString m_remoteFileName;
    bool m_progressRangeSent = false;
    QString m_clientDirectory;
    QString m_barCode;
    QString m_patientFullName;
    QVector<UrlInfo> m_listing;
    QVector<AlignerModelInfo> m_modelList;
    AlignerModelInfo m_selectedModel;
    FtpClient* m_ftp = nullptr;
    int m_pendingCommand = 0;
    bool m_commandDone = false;
    bool m_commandFailed = false;
    QBuffer m_buffer;
    bool m_answerReceived = false;
    bool m_yesNoAnswer = false;
    QString m_textAnswer;
    QString m_failure;
    int m_commandTimeout = 30000;
};

} // namespace Zelk::FTP
