#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace Zelk::FTP {

// One entry of a server directory listing.
class UrlInfo {
public:
    UrlInfo() = default;
    UrlInfo(const QString& name, bool isDir, qint64 size, const QDateTime& lastModified)
        : m_name(name), m_isDir(isDir), m_size(size), m_lastModified(lastModified), m_valid(true)
    {
    }

    QString name() const { return m_name; }
    bool isDir() const { return m_isDir; }
    bool isFile() const { return m_valid && !m_isDir; }
    bool isValid() const { return m_valid; }
    qint64 size() const { return m_size; }
    // Invalid when the server gave no time.
    QDateTime lastModified() const { return m_lastModified; }

    // Parses one line of an MLSD answer ("type=file;modify=20260131120000;size=5; name").
    // Returns an invalid entry for the directory itself, its parent and unreadable lines.
    static UrlInfo FromMlsdLine(const QString& line);
    // Parses one line of a Unix-style LIST answer.
    static UrlInfo FromListLine(const QString& line);

private:
    QString m_name;
    bool m_isDir = false;
    qint64 m_size = 0;
    QDateTime m_lastModified;
    bool m_valid = false;
};

} // namespace Zelk::FTP

Q_DECLARE_METATYPE(Zelk::FTP::UrlInfo)
Q_DECLARE_METATYPE(QVector<Zelk::FTP::UrlInfo>)
