#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace ZelkTest {

// The desktop a test reaches, in folders of the test's own: the file types and menu entries
// (XDG_DATA_HOME, XDG_DATA_DIRS) and the commands (the folders the test puts first on PATH), so that
// a copy of the suite installed on the machine changes nothing the test sees. The system's own file
// types (shared-mime-info's) are there. With ZELK_TEST_INSTALLED_SUITE=1 in the environment (CI runs
// the tests that reach the desktop once so) the suite's menu entries and file types are registered
// there from the start, as an installed copy registers them, and their commands are the test's
// stand-ins on PATH. No desktop session is named, so xdg-open asks the file types as a plain X
// session does. The variables come back when it goes.
class PrivateDesktop {
public:
    PrivateDesktop();
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    // Puts the folder of the test's stand-in programs first on PATH.
    void PutOnPath(const QString& folder);
    // Writes there the stand-in command that records its file (WriteRecordingCommand) and puts the
    // folder first on PATH.
    void PutRecordingCommandOnPath(const TempDir& folder, const QString& name, const QString& record);
    // Registers the suite's menu entries and file types, as the package does.
    bool RegisterSuite() const;
    static bool SuiteRegisteredByEnvironment();
    // A stand-in command in the folder that writes the first argument it is given into the file
    // record; its path.
    static QString WriteRecordingCommand(const TempDir& folder, const QString& name, const QString& record);

private:
    void Set(const char* name, const QByteArray& value);
    void Unset(const char* name);
    void Save(const char* name);
    bool CopySuite() const;
    bool UpdateDatabases() const;

    TempDir m_dir;
    std::map<QByteArray, std::optional<QByteArray>> m_saved; // the variables as they were
};

} // namespace ZelkTest
