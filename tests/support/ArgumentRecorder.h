#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace ZelkTest {

// A stand-in program of that name in folder: a shell script that writes the count of its arguments
// and each argument on a line of its own to "arguments.txt" beside it (whole, by a rename), so a test
// can wait for the file and read what the program was started with. The path of that file, or empty
// when the script could not be written.
inline QString WriteArgumentRecorder(const QString& folder, const QString& program)
{
    QDir().mkpath(folder);
    QFile stub(QDir(folder).filePath(program));
    if (!stub.open(QIODevice::WriteOnly))
        return QString();
    stub.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/arguments.tmp\"\n"
               "mv \"$(dirname \"$0\")/arguments.tmp\" \"$(dirname \"$0\")/arguments.txt\"\n");
    stub.close();
    if (!stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner))
        return QString();
    return QDir(folder).filePath(QStringLiteral("arguments.txt"));
}

} // namespace ZelkTest
