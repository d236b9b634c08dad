/*
 * Builds the content of a disc folder on a worker thread and has an outside tool pack it into an
 * ISO file. The caller sets the paths before starting the thread; run then writes autorun.inf,
 * copies the program's files and the study's layer files, and hands the folder to RunImageTool.
 * Progress goes to the window along the way. Cancellation and success are atomic flags shared
 * between threads, while the error text is a plain string to be read only after the thread has
 * finished.
 */
#include "mainwindow/MainWindowThreadCreateCDContainer.h"

#include "mainwindow/MainWindow.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace Vexa {

namespace {

// Copied into each object by its constructor, so a change reaches only objects made afterwards.
// Empty values make run use the running program and RunImageTool call FindImageTool.
QString g_defaultProgramFile;
QString g_defaultImageTool;

// The class has no Q_OBJECT, so its own tr would look texts up under QThread; the MainWindow
// context is named instead.
QString Translate(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// Every file of the folder matching one of the patterns, copied beside the others; with replace an
// existing copy is removed first, otherwise it stays.
void CopyMatching(const QString& from, const QString& to, const QStringList& patterns, bool replace)
{
    const QDir source(from);
    for (const QString& name : source.entryList(patterns, QDir::Files)) {
        const QString target = QDir(to).filePath(name);
        if (replace)
            QFile::remove(target);
        // QFile::copy never overwrites, so replacing depends on the removal above. A failed copy
        // is logged and the remaining files are still tried.
        if (!QFileInfo::exists(target) && !QFile::copy(source.filePath(name), target))
            Zelk::Utils::Log("Not copied to the image: %s", source.filePath(name).toLocal8Bit().constData());
    }
}

} // namespace

// The window becomes the thread's parent and deletes it on destruction, so the thread must have
// finished by then.
MainWindowThreadCreateCDContainer::MainWindowThreadCreateCDContainer(MainWindow* window, Zelk::Studies::Study* study)
    : QThread(window)
    , m_window(window)
    , m_study(study)
    , m_programFile(g_defaultProgramFile)
    , m_imageTool(g_defaultImageTool)
{
}

void MainWindowThreadCreateCDContainer::SetPaths(const std::wstring& root, const std::wstring& software,
    const std::wstring& dicoms, const std::wstring& isoFile)
{
    m_root = QString::fromStdWString(root);
    m_software = QString::fromStdWString(software);
    m_dicoms = QString::fromStdWString(dicoms);
    m_isoFile = QString::fromStdWString(isoFile);
}

void MainWindowThreadCreateCDContainer::SetDefaultProgramFile(const QString& path) { g_defaultProgramFile = path; }

void MainWindowThreadCreateCDContainer::SetDefaultImageTool(const QString& path) { g_defaultImageTool = path; }

QString MainWindowThreadCreateCDContainer::FindImageTool()
{
    for (const char* candidate : { "/usr/bin/xorriso", "/usr/bin/genisoimage" })
        if (QFileInfo(QLatin1String(candidate)).isExecutable())
            return QLatin1String(candidate);
    return QString();
}

QStringList MainWindowThreadCreateCDContainer::GetImageToolArguments(
    const QString& tool, const QString& isoFile, const QString& root)
{
    QStringList arguments;
    if (QFileInfo(tool).fileName() == QLatin1String("xorriso"))
        arguments << QStringLiteral("-as") << QStringLiteral("mkisofs");
    // Absolute paths: no file name can be taken for an option.
    arguments << QStringLiteral("-J") << QStringLiteral("-R") << QStringLiteral("-o")
              << QFileInfo(isoFile).absoluteFilePath() << QFileInfo(root).absoluteFilePath();
    return arguments;
}

// The result has one name per input, in the same order, because run pairs both lists by index.
std::vector<QString> MainWindowThreadCreateCDContainer::MakeUniqueNames(const std::vector<std::wstring>& files)
{
    std::vector<QString> names;
    names.reserve(files.size());
    QSet<QString> taken;
    taken.reserve(int(files.size()));
    for (const std::wstring& file : files) {
        const QFileInfo info(QString::fromStdWString(file));
        QString name = info.fileName();
        const QString base = info.completeBaseName();
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        // Each candidate is tested as well: scan.dcm, scan_2.dcm, scan.dcm give scan.dcm,
        // scan_2.dcm, scan_3.dcm, since _2 is already taken.
        for (int copy = 2; taken.contains(name.toLower()); ++copy)
            name = QStringLiteral("%1_%2%3").arg(base).arg(copy).arg(suffix);
        // Joliet and the disc's readers may not tell letter case apart.
        taken.insert(name.toLower());
        names.push_back(name);
    }
    return names;
}

void MainWindowThreadCreateCDContainer::SetProgressRange(int maximum)
{
    if (m_window)
        m_window->SetRange(1, maximum);
}

void MainWindowThreadCreateCDContainer::SetProgress(int value)
{
    if (m_window)
        m_window->SetValue(value);
}

void MainWindowThreadCreateCDContainer::Fail(const QString& error)
{
    m_error = error;
    Zelk::Utils::Log("ISO image not written: %s", error.toLocal8Bit().constData());
}

void MainWindowThreadCreateCDContainer::run()
{
    m_succeeded.store(false);
    m_error.clear();
    const std::vector<std::wstring> noFiles;
    // Without a study the list is empty and the image gets no DICOM files. noFiles must outlive
    // this reference.
    const std::vector<std::wstring>& dicomFiles = m_study ? m_study->GetLayerContainer().GetFileNames() : noFiles;
    const int count = static_cast<int>(dicomFiles.size());
    // With 3 files the range ends at 14: the fixed steps report 1 to 7, the files 11 to 13, and
    // the end 14.
    SetProgressRange(count + 11);
    SetProgress(1);
    if (m_root.isEmpty() || m_software.isEmpty() || m_dicoms.isEmpty() || m_isoFile.isEmpty()) {
        Fail(Translate("The image folders are not set."));
        // The early exit also moves progress to its maximum, as the normal end does.
        SetProgress(count + 11);
        return;
    }
    // QFile::copy creates no folders, so these must exist before the copying starts.
    QDir().mkpath(m_software + QStringLiteral("imageformats"));
    QDir().mkpath(m_software + QStringLiteral("platforms"));
    QDir().mkpath(m_dicoms);

    const QFileInfo program(m_programFile.isEmpty() ? QCoreApplication::applicationFilePath() : m_programFile);
    const QString programFolder = program.absolutePath();
    const QString name = program.fileName();
    // The disc's autorun file is a Windows text file.
    QFile autorun(m_root + QStringLiteral("autorun.inf"));
    if (autorun.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // These entries hold only if m_software is the folder named software directly under
        // m_root.
        autorun.write(QStringLiteral("[AutoRun]\r\nopen=software\\%1\r\nicon=software\\%1\r\n").arg(name).toUtf8());
        autorun.close();
    } else {
        Zelk::Utils::Log("autorun.inf not written");
    }

    CopyMatching(programFolder, m_software, { QStringLiteral("*.so"), QStringLiteral("*.so.*") }, true);
    SetProgress(2);
    // The pattern takes every file starting with the program's base name: viewer.bin also brings
    // viewer.conf.
    CopyMatching(programFolder, m_software, { program.completeBaseName() + QLatin1Char('*') }, true);
    SetProgress(3);
    CopyMatching(programFolder, m_software, { QStringLiteral("*.chm"), QStringLiteral("*.pdf") }, false);
    SetProgress(4);
    CopyMatching(programFolder, m_software, { QStringLiteral("*.txt") }, false);
    SetProgress(5);
    for (const char* plugins : { "imageformats", "platforms" }) {
        CopyMatching(QDir(programFolder).filePath(QLatin1String(plugins)), m_software + QLatin1String(plugins),
            { QStringLiteral("*.so") }, false);
        SetProgress(plugins[0] == 'i' ? 6 : 7);
    }

    // Files of the same name from different folders all reach the disc.
    const std::vector<QString> names = MakeUniqueNames(dicomFiles);
    for (int i = 0; i < count; ++i) {
        // Cancelling is noticed between files; a copy already under way is completed first.
        if (m_cancelled.load())
            break;
        const QString source = QString::fromStdWString(dicomFiles[i]);
        const QString target = QDir(m_dicoms).filePath(names[i]);
        if (!QFileInfo::exists(target) && !QFile::copy(source, target))
            Zelk::Utils::Log("DICOM file not copied to the image: %s", source.toLocal8Bit().constData());
        SetProgress(11 + i);
    }
    // A cancelled run never starts the tool.
    m_succeeded.store(!m_cancelled.load() && RunImageTool());
    // An error already set by RunImageTool is kept; this text covers a cancel during copying.
    if (m_cancelled.load() && m_error.isEmpty())
        Fail(Translate("Creating the ISO file was cancelled."));
    SetProgress(count + 11);
}

bool MainWindowThreadCreateCDContainer::RunImageTool()
{
    const QString tool = m_imageTool.isEmpty() ? FindImageTool() : m_imageTool;
    if (tool.isEmpty() || !QFileInfo(tool).isAbsolute() || !QFileInfo(tool).isExecutable()) {
        Fail(Translate("The program that writes ISO files (xorriso or genisoimage) is not installed."));
        return false;
    }
    const QString partial = m_isoFile + QStringLiteral(".part");
    // A leftover from an earlier run must go, or the size test below could accept it as this run's
    // output.
    QFile::remove(partial);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, GetImageToolArguments(tool, partial, m_root));
    if (!process.waitForStarted(5000)) {
        Fail(Translate("The program that writes ISO files could not be started."));
        return false;
    }
    // -1 makes a deadline that never expires.
    QDeadlineTimer deadline(m_timeLimit > 0 ? qint64(m_timeLimit) : -1);
    // Waiting in steps of 100 ms lets a cancel or the time limit take effect while the tool works.
    while (!process.waitForFinished(100)) {
        // waitForFinished also returns false for a process that has already ended; without this
        // test the loop would go on.
        if (process.state() == QProcess::NotRunning)
            break;
        if (m_cancelled.load() || deadline.hasExpired()) {
            process.kill();
            // The killed tool is given up to five seconds to end before its partial file is
            // removed.
            process.waitForFinished(5000);
            QFile::remove(partial);
            Fail(m_cancelled.load() ? Translate("Creating the ISO file was cancelled.")
                                    : Translate("The program that writes ISO files did not finish in time."));
            return false;
        }
    }
    const QByteArray output = process.readAll();
    // An exit code means something only after a normal exit, and a missing file has size 0, so a
    // tool that reports success without output still fails.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || QFileInfo(partial).size() <= 0) {
        Zelk::Utils::Log("%s exited with %d: %s", tool.toLocal8Bit().constData(), process.exitCode(),
            output.right(1000).constData());
        QFile::remove(partial);
        Fail(Translate("The program that writes ISO files failed (exit code %1).").arg(process.exitCode()));
        return false;
    }
    // QFile::rename refuses an existing target, so the earlier image is removed first, and only
    // once the new one is complete.
    QFile::remove(m_isoFile);
    if (!QFile::rename(partial, m_isoFile)) {
        QFile::remove(partial);
        Fail(Translate("The ISO file could not be written."));
        return false;
    }
    Zelk::Utils::Log("ISO image written: %s", m_isoFile.toLocal8Bit().constData());
    return true;
}

} // namespace Vexa
