#pragma once

#include "programs/Byx/PatientTransfer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTemporaryDir;

namespace Older {
class DesktopDatabase;
}

namespace Byx {

class PatientArchive;

// The export and import window: the open patient packed into one archive named by a fresh code,
// written to a folder or uploaded to the sharing server; an archive fetched from the server by its
// code, or chosen as a file, becomes a new patient of this archive. Each transfer closes the window.
class PatientTransferWindow : public QDialog {
    Q_OBJECT
public:
    // The buttons by their number in the window.
    enum Button {
        ButtonClose = 0,
        ButtonExportToServer = 1,
        ButtonImportFromServer = 2,
        ButtonCopy = 3,
        ButtonExportToFile = 4,
        ButtonImportFromFile = 5,
    };

    // patientFolder empty: no patient is open and nothing can be exported.
    PatientTransferWindow(const PatientArchive& archive, Older::DesktopDatabase& db, const QString& patientFolder,
        const SharedPatient& patient, const SharingServer& server, QWidget* parent = nullptr);
    ~PatientTransferWindow() override;

    void ChangeLang();
    QString Code() const { return m_code; }
    // The work folder, gone when the window is.
    QString WorkFolder() const;
    // The id of the patient an import created; 0 before.
    long ImportedPatient() const { return m_importedId; }
    // The most bytes a packed patient fetched from the server may have; the room left in the work
    // folder bounds it too.
    static constexpr qint64 kDownloadLimit = qint64(16) << 30;
    void SetDownloadLimit(qint64 bytes) { m_downloadLimit = bytes; }

    QPushButton* ActionButton(int index) const;
    QTabWidget* Tabs() const { return m_tabs; }
    QLineEdit* ImportCode() const { return m_importCode; }
    QLabel* CodeLabel() const { return m_codeLabel; }
    QLabel* ExportStatus() const { return m_exportStatus; }
    QLabel* ImportStatus() const { return m_importStatus; }
    QLabel* TransferLog() const { return m_log; }

    // "#,###": thousands grouped in the user's locale, zero as an empty text.
    static QString Grouped(qint64 value);
    // The export status while uploading: "Upoading: bytes 4,096 / 8,192 - seconds 3".
    static QString UploadStatus(qint64 sent, qint64 size, qint64 elapsedMs);
    // The import status while downloading; without a total only the received bytes.
    static QString DownloadStatus(qint64 received, qint64 total, qint64 elapsedMs);

private:
    void Action(int index);
    void ExportToServer();
    void ExportToFile();
    // False when the import failed: the window stays open for another try.
    bool ImportFromServer();
    bool ImportFromFile();
    bool ZipPatient();
    bool UploadFile();
    bool DownloadFile(const QString& code);
    bool ImportArchive(const QString& path);
    // A log line of a failure, with no share code in it.
    void LogFailure(const QString& text) const;
    void ShowZipProgress(const Older::ZipProgress& progress);
    // Runs one transfer with the window disabled, then closes the window unless it answers false.
    template <typename F> void Transfer(F&& run);

    const PatientArchive& m_archive;
    Older::DesktopDatabase& m_db;
    QString m_patientFolder;
    SharedPatient m_patient;
    SharingServer m_server;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_code;
    QString m_archivePath;
    QString m_chosenArchive; // the file "Import from file" read last
    qint64 m_downloadLimit = kDownloadLimit;
    bool m_importMode = false;
    long m_importedId = 0;
    QElapsedTimer m_clock;
    QTabWidget* m_tabs = nullptr;
    std::array<QPushButton*, 6> m_buttons {};
    std::array<QLabel*, 2> m_notes {};
    QLabel* m_codeLabel = nullptr;
    QLineEdit* m_importCode = nullptr;
    QLabel* m_exportStatus = nullptr;
    QProgressBar* m_exportProgress = nullptr;
    QLabel* m_importStatus = nullptr;
    QProgressBar* m_importProgress = nullptr;
    QLabel* m_log = nullptr;
};

} // namespace Byx
