#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;

namespace Suite {

class UpdateOptions;
struct PackageObject;

// Brings the updater beside the launcher up to date before the launcher hands over to it, from the
// folder of redistributable files or from the update site, showing each step in a status line and a
// bar, and closes a pause after its last step.
class UpdaterDownloadWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kFromRedistributables = "file.ridistribuibili";
    static constexpr const char* kFromWeb = "AutomaticUpdate_2006_exe";
    static constexpr int kPauseMs = 2000;

    UpdaterDownloadWindow(const QString& programFolder, const UpdateOptions& options, QWidget* parent = nullptr);
    // Runs the refresh the source names (nothing for another name) and returns when the window closed.
    void Start(const QString& source);
    QString Status() const;
    // The pause after the last step (kPauseMs unless set), during which the window stays shown.
    void SetPause(int milliseconds) { m_pauseMs = milliseconds; }
    // Whether the installed updater is to be replaced by the entry's package: never over one whose
    // version cannot be read.
    static bool IsDue(const PackageObject& entry, const QString& installedFile, const QString& installedVersion);

private:
    void ShowStatus(const QString& text);
    void RefreshFromRedistributables();
    void RefreshFromWeb();
    // The list's updater entry; false (with the status line) when the list has none.
    bool ReadEntry(const QString& listPath, PackageObject& entry);
    bool Unpack(const QString& package, const PackageObject& entry);

    QString m_programFolder;
    const UpdateOptions& m_options;
    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
    int m_pauseMs = kPauseMs;
};

} // namespace Suite
