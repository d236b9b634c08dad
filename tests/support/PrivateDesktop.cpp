/*
 * Builds a small data tree under m_dir, a writable "data" folder and a "system" folder with file
 * types and menu entries, and points the process environment at it. Changes to the environment go
 * through Set and Unset, which call Save first, so the destructor can put back what was there.
 * RegisterSuite fills the same tree later by the steps the constructor may already have taken:
 * copy the files, then rebuild the databases that index them.
 */
#include "support/PrivateDesktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace ZelkTest {

namespace {

QString PackagingDir() { return DataDir() + QStringLiteral("/../../packaging"); }

// A tool of shared-mime-info or desktop-file-utils on one folder of this desktop, without the
// fsyncs meant for the system's folders and the note that the folder is not searched.
bool RunTool(const QString& tool, const QStringList& arguments, const QString& dataDirs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PKGSYSTEM_ENABLE_FSYNC"), QStringLiteral("0"));
    // Passed in by the caller because the constructor runs the tools before it sets XDG_DATA_DIRS
    // for the process itself.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool, arguments);
    // A tool that cannot start, crashes, exits with another code or takes over a minute counts as
    // failed.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

PrivateDesktop::PrivateDesktop()
{
    QDir root(m_dir.Path());
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("system/mime/packages"));
    root.mkpath(QStringLiteral("system/applications"));
    QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
        m_dir.FilePath(QStringLiteral("system/mime/packages/freedesktop.org.xml")));
    if (SuiteRegisteredByEnvironment())
        CopySuite();
    UpdateDatabases();
    Set("XDG_DATA_HOME", m_dir.FilePath(QStringLiteral("data")).toLocal8Bit());
    Set("XDG_DATA_DIRS", m_dir.FilePath(QStringLiteral("system")).toLocal8Bit());
    for (const char* session : { "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID" })
        Unset(session);
    // xdg-open asks the file types only with a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        Set("DISPLAY", ":0");
}

// Runs before m_dir is destroyed, so the variables no longer name its folders by then.
PrivateDesktop::~PrivateDesktop()
{
    for (const auto& [name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void PrivateDesktop::Save(const char* name)
{
    // Only the first change of a name is recorded: with PATH "/bin", putting "/a" and then "/b" on
    // it gives "/b:/a:/bin", and "/bin" comes back. A variable that was not set is kept as
    // nullopt, apart from one set to empty, so that it is unset again.
    if (!m_saved.count(name))
        m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
}

void PrivateDesktop::Set(const char* name, const QByteArray& value)
{
    Save(name);
    qputenv(name, value);
}

void PrivateDesktop::Unset(const char* name)
{
    Save(name);
    qunsetenv(name);
}

void PrivateDesktop::PutOnPath(const QString& folder) { Set("PATH", QFile::encodeName(folder) + ':' + qgetenv("PATH")); }

void PrivateDesktop::PutRecordingCommandOnPath(const TempDir& folder, const QString& name, const QString& record)
{
    WriteRecordingCommand(folder, name, record);
    PutOnPath(folder.Path());
}

bool PrivateDesktop::RegisterSuite() const { return CopySuite() && UpdateDatabases(); }

bool PrivateDesktop::CopySuite() const
{
    // Registered again, the files are the same.
    const auto copy = [](const QString& from, const QString& to) { return (!QFile::exists(to) || QFile::remove(to)) && QFile::copy(from, to); };
    bool copied = copy(PackagingDir() + QStringLiteral("/mime/vexa-suite.xml"),
        m_dir.FilePath(QStringLiteral("system/mime/packages/vexa-suite.xml")));
    const QDir entries(PackagingDir() + QStringLiteral("/desktop"));
    // The copy stands before "&& copied", so one failed entry does not keep the later ones from
    // being tried.
    for (const QString& entry : entries.entryList({ QStringLiteral("*.desktop") }, QDir::Files))
        copied = copy(entries.filePath(entry), m_dir.FilePath(QStringLiteral("system/applications/") + entry)) && copied;
    return copied;
}

QString PrivateDesktop::WriteRecordingCommand(const TempDir& folder, const QString& name, const QString& record)
{
    // arg replaces only %1 and leaves printf's %s alone. The record path stands in single quotes
    // in the script, so it must not contain one.
    const QString command
        = folder.WriteFile(name, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(record).toUtf8());
    QFile::setPermissions(command, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return command;
}

bool PrivateDesktop::SuiteRegisteredByEnvironment() { return qgetenv("ZELK_TEST_INSTALLED_SUITE") == "1"; }

bool PrivateDesktop::UpdateDatabases() const
{
    const QString system = m_dir.FilePath(QStringLiteral("system"));
    // The menu database is not updated when the file type database fails.
    return RunTool(QStringLiteral("update-mime-database"), { system + QStringLiteral("/mime") }, system)
        && RunTool(QStringLiteral("update-desktop-database"), { QStringLiteral("-q"), system + QStringLiteral("/applications") }, system);
}

} // namespace ZelkTest
