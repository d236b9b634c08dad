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

} // namespace ZelkTest
