/*
 * Turns nm's output and hand-written lists into sets of names, so that a test can compare a
 * library's exports without regard to order or repeats.
 */
#include "support/DynamicExports.h"

#include <QProcess>
#include <QStringList>

namespace ZelkTest {

QSet<QString> DefinedExports(const QString& file)
{
    QProcess nm;
    nm.start("nm", { "-D", "--defined-only", file });
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
        return { QStringLiteral("<nm failed on %1>").arg(file) };
    QSet<QString> names;
    // The name is the last field of a line: "0000000000001139 T run" gives "run".
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        names.insert(line.split(' ', Qt::SkipEmptyParts).last());
    return names;
}

QSet<QString> NameSet(const char* text)
{
    const QStringList list = QString(text).split(' ', Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

} // namespace ZelkTest
