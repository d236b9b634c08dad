/*
 * Runs the external admesh program on a mesh file and picks the figures out of its printed text by
 * pattern.
 */
#include "support/Admesh.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ZelkTest {

AdmeshReport RunAdmesh(const QString& path, const QStringList& options)
{
    AdmeshReport report;
    QProcess process;
    process.start(QStandardPaths::findExecutable("admesh"), QStringList(options) << path);
    // Waits up to 60 s; a program that never started fails here too, and the caller gets the
    // defaults, with ok false.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return report;
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    const auto parts = QRegularExpression("Number of parts\\s*:\\s*(\\d+)").match(text);
    const auto volume = QRegularExpression("Volume\\s*:\\s*([-0-9.eE+]+)").match(text);
    const auto disconnected = QRegularExpression("Facets with\\s+1 disconnected edge\\s*:\\s*(\\d+)").match(text);
    const auto total = QRegularExpression("Total disconnected facets\\s*:\\s*(\\d+)").match(text);
    // Only the first number after the colon is captured: "Number of facets : 12 14" gives 12.
    const auto facets = QRegularExpression("Number of facets\\s*:\\s*(\\d+)").match(text);
    report.ok = parts.hasMatch() && volume.hasMatch();
    report.facets = facets.hasMatch() ? facets.captured(1).toInt() : -1;
    // Without a match the captured text is empty and converts to 0, so a zero here counts only
    // when ok is true.
    report.parts = parts.captured(1).toInt();
    report.volume = volume.captured(1).toDouble();
    report.disconnected = disconnected.hasMatch() ? disconnected.captured(1).toInt() : -1;
    report.totalDisconnected = total.hasMatch() ? total.captured(1).toInt() : -1;
    return report;
}

} // namespace ZelkTest
