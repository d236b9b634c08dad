#include "programs/Byx/OldProgramHandOver.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileReason.h"
#include "programs/older/IniFile.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace Byx {

bool OldProgramHandOver::WriteBootIni(const ProjectRecord& record, const QString& languageCode, const QString& path,
    QString& error)
{
    const QLocale locale;
    const std::pair<const char*, QString> keys[] = {
        {"Nome", record.paziente.nome},
        {"Cognome", record.paziente.cognome},
        {"DataNascita", locale.toString(record.paziente.nascita, QLocale::ShortFormat)},
        {"DataRadiografia", locale.toString(record.radio.data, QLocale::ShortFormat)},
        {"EtaRadiografia", locale.toString(double(record.radio.eta))},
        {"Sesso", record.paziente.sesso},
        {"Codice", QString::number(record.paziente.id)},
        {"DefLang", languageCode.compare(QLatin1String("IT"), Qt::CaseInsensitive) == 0 ? QStringLiteral("0")
                                                                                         : QStringLiteral("10000")},
        {"NomeCaso", record.caso.caption},
        {"Directory", record.caso.path},
    };
    // Written under a fresh name so the keys stand in their order and a failure leaves the old file.
    const QString fresh = path + QStringLiteral(".new");
    QFile::remove(fresh);
    for (const auto& key : keys)
        if (!Older::IniFile::Write(fresh, QStringLiteral("Boot"), QString::fromLatin1(key.first), key.second)) {
            QFile::remove(fresh);
            error = Messages::Get(Msg::FileNotWritten).arg(QDir::toNativeSeparators(path));
            return false;
        }
    // rename() replaces the name itself: a link there is not followed.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        error = Messages::Get(Msg::FileNotReplaced).arg(QDir::toNativeSeparators(path)) + QStringLiteral(": ")
            + Older::FileReason::OfSystem(errno);
        QFile::remove(fresh);
        return false;
    }
    return true;
}

bool OldProgramHandOver::Start(const ProjectRecord& record, const QString& languageCode, const QString& settingsFolder,
    const QString& programFolder, QString& error)
{
    const QString boot = QDir(settingsFolder).absoluteFilePath(QStringLiteral("Boot.ini"));
    if (!WriteBootIni(record, languageCode, boot, error))
        return false;
    const QString program = QDir(programFolder).filePath(QStringLiteral("Byx_old"));
    int processId = 0;
    if (!Zelk::Utils::StartProcess(QFile::encodeName(program).toStdString(), &processId,
            {QFile::encodeName(boot).toStdString()}, false)) {
        error = Messages::Get(Msg::ProgramNotStarted).arg(QDir::toNativeSeparators(program));
        Zelk::Utils::Log("OldProgramHandOver: %s", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace Byx
