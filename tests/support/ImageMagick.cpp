/*
 * Drives ImageMagick's command-line tools as child processes; both public functions go through one
 * runner, whose empty string means success and any other text says what failed.
 */
#include "support/ImageMagick.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ZelkTest {

namespace {

QString Run(const QString& tool, const QStringList& arguments, QByteArray& output)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return tool + QStringLiteral(" missing: ImageMagick is installed by scripts/install-deps.sh");
    QProcess process;
    process.start(program, arguments);
    // Blocks for up to two minutes; a program that fails to start also ends up here.
    if (!process.waitForFinished(120000))
        return tool + QStringLiteral(" did not finish");
    output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace

QString MakePictureFile(const QStringList& arguments, const QString& target, const QString& format)
{
    QByteArray output;
    // With format "PNG8" and target "a.png" this gives "PNG8:a.png", and the prefix overrides the
    // extension.
    const QString written = format.isEmpty() ? target : format + QLatin1Char(':') + target;
    const QString error = Run(QStringLiteral("convert"), arguments + QStringList { written }, output);
    if (!error.isEmpty())
        return error;
    // A zero exit code is not enough: several resulting images can go to numbered files instead of
    // the target.
    return QFileInfo(target).isFile() ? QString() : QStringLiteral("convert wrote no ") + target;
}

PictureIdentity IdentifyPicture(const QString& path)
{
    PictureIdentity identity;
    QByteArray output;
    if (!Run(QStringLiteral("identify"), { QStringLiteral("-format"), QStringLiteral("%w %h %m\n"), path }, output)
             .isEmpty())
        return identity;
    // A picture with several frames prints one line each, so only the first counts: "640 480 PNG"
    // gives 640 by 480 and "PNG".
    const QStringList parts = QString::fromLatin1(output).split('\n').value(0).split(' ');
    if (parts.size() == 3) {
        identity.size = QSize(parts[0].toInt(), parts[1].toInt());
        identity.format = parts[2];
    }
    return identity;
}

} // namespace ZelkTest
