#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace ZelkTest {

// A fresh folder that is removed with everything in it when the helper goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool IsValid() const;
    QString Path() const;
    QString FilePath(const QString& name) const;
    // Writes the bytes to a file in the folder and returns its full path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The tests/data folder of the source tree, and the full path of a fixture in it.
QString DataDir();
// The build's program folder, where the programs stand with the files shipped beside them.
QString ProgramDir();
// The compiled translation of the planning program the build puts beside it, by its file code ("pl").
inline QString ProgramLanguageFile(const char* code)
{
    return ProgramDir() + QStringLiteral("/language/surgery_%1.qm").arg(QLatin1String(code));
}
// The tests' own scanner devices (see SaneTestDevice.h).
QString ScannerDeviceDir();
QString DataFile(const QString& name);
QByteArray ReadDataFile(const QString& name);

} // namespace ZelkTest
