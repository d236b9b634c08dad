#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <string>
#include <vector>

namespace Zelk::Studies {
class Study;
}

namespace Vexa {

class MainWindow;

// Fills the image folder of a case (the program's files, the study's DICOM files, autorun.inf) and
// turns it into an ISO 9660 image with Joliet and Rock Ridge names by an outside tool, started by
// absolute path with an argument list. The study folder is filled by the caller beforehand. Neither
// the window nor the study is owned; without a window no progress is shown.
class MainWindowThreadCreateCDContainer : public QThread {
public:
    MainWindowThreadCreateCDContainer(MainWindow* window, Zelk::Studies::Study* study);

    // Each folder ends with a separator; the image is written to a temporary name beside isoFile and
    // takes its name only when complete, so a failure leaves an earlier image as it was.
    void SetPaths(const std::wstring& root, const std::wstring& software, const std::wstring& dicoms,
        const std::wstring& isoFile);
    // The program file whose folder is copied; the running program unless set.
    void SetProgramFile(const QString& path) { m_programFile = path; }
    // The image tool's absolute path; FindImageTool unless set.
    void SetImageTool(const QString& path) { m_imageTool = path; }
    // The tool is killed past this time; 0 waits without limit.
    void SetTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    // Stops the tool at its next check; the image is then not written.
    void RequestCancel() { m_cancelled.store(true); }

    // Valid once the thread has finished: whether the image was written, and why not.
    bool HasSucceeded() const { return m_succeeded.load(); }
    QString GetError() const { return m_error; }

    // xorriso, else genisoimage, among Debian's folders; empty when neither is installed.
    static QString FindImageTool();
    // The arguments for the tool: xorriso runs in its mkisofs mode.
    static QStringList GetImageToolArguments(const QString& tool, const QString& isoFile, const QString& root);
    // The files' own names; a name met before gets "_2", "_3", ... before its suffix.
    static std::vector<QString> MakeUniqueNames(const std::vector<std::wstring>& files);
    // What the command's workers use when a test has set them (empty: the defaults above).
    static void SetDefaultProgramFile(const QString& path);
    static void SetDefaultImageTool(const QString& path);

protected:
    void run() override;

private:
    void SetProgressRange(int maximum);
    void SetProgress(int value);
    bool RunImageTool();
    void Fail(const QString& error);

    MainWindow* m_window;
    Zelk::Studies::Study* m_study;
    QString m_root;
    QString m_software;
    QString m_dicoms;
    QString m_isoFile;
    QString m_programFile;
    QString m_imageTool;
    int m_timeLimit = 30 * 60 * 1000;
    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_succeeded { false };
    QString m_error;
};

} // namespace Vexa
