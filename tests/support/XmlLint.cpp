/*
 * Runs the xmllint found on the PATH, once per call, and turns its exit code and output into a
 * string. Both functions block the caller until the process ends or 30 seconds pass.
 */
#include "support/XmlLint.h"

#include <QProcess>
#include <QStandardPaths>

namespace ZelkTest {

QString XmlLintErrors(const QString& path)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint missing: it is installed by scripts/install-deps.sh");
    QProcess process;
    process.start(xmllint, { QStringLiteral("--noout"), path });
    // This is also false when the process could not start, so that case gives the same message.
    if (!process.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Messages count even with exit code 0, since xmllint can warn about a file it accepts.
    if (process.exitCode() == 0 && errors.isEmpty())
        return QString();
    return errors + QStringLiteral(" (exit code ") + QString::number(process.exitCode()) + QLatin1Char(')');
}

QString XmlLintXPath(const QString& path, const QString& expression)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QString();
    QProcess process;
    process.start(xmllint, { QStringLiteral("--xpath"), expression, path });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    // xmllint ends its answer with a line feed of its own.
    QString answer = QString::fromUtf8(process.readAllStandardOutput());
    // Only one line feed goes, so those that end the string itself stay.
    if (answer.endsWith(QLatin1Char('\n')))
        answer.chop(1);
    return answer;
}

} // namespace ZelkTest
