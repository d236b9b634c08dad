#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ZelkTest {

// The whole file; empty when it cannot be opened.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole file as UTF-8 text; empty when it cannot be opened.
inline QString ReadText(const QString& path)
{
    return QString::fromUtf8(ReadAll(path));
}

} // namespace ZelkTest
