#pragma once

#include <QByteArray>
#include <QString>

namespace ZelkTest {

// Keeps a folder from taking new files while the helper lives, also for the superuser (through the
// immutable flag); IsLocked is false where neither is possible, and the test should skip.
class LockedFolder {
public:
    explicit LockedFolder(const QString& path);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool IsLocked() const { return m_locked; }

private:
    bool SetImmutable(bool on);

    QByteArray m_path;
    bool m_locked = false;
};

} // namespace ZelkTest
