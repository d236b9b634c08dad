/*
 * Gives tests a throwaway folder to write into and reads fixtures from the data folder; a file
 * that cannot be opened shows as an empty result.
 */
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ZelkTest {

TempDir::TempDir() : m_dir(std::make_unique<QTemporaryDir>()) {}

// Defined here, where QTemporaryDir is complete: unique_ptr must see the whole type to delete it.
TempDir::~TempDir() = default;

bool TempDir::IsValid() const { return m_dir->isValid(); }

QString TempDir::Path() const { return m_dir->path(); }

QString TempDir::FilePath(const QString& name) const { return m_dir->filePath(name); }

QString TempDir::WriteFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = FilePath(name);
    // Opening a file creates no folders, so a name like a/b.txt needs a made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

QString DataFile(const QString& name)
{
    return DataDir() + QLatin1Char('/') + name;
}

QByteArray ReadDataFile(const QString& name)
{
    QFile file(DataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace ZelkTest
