#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace ModelFileFixtures {

// The program's settings store under config with a language chosen already (the settings' language
// number), so no language question waits for an answer at its start.
inline bool WriteLanguageChosen(const QString& config, int language)
{
    if (!QDir().mkpath(config + QStringLiteral("/Norvane")))
        return false;
    QFile store(config + QStringLiteral("/Norvane/Vexaplan.conf"));
    return store.open(QIODevice::WriteOnly)
        && store.write(QStringLiteral("[General]\nLanguage=%1\n").arg(language).toLatin1()) > 0;
}

inline bool WriteEnglishChosen(const QString& config) { return WriteLanguageChosen(config, 1); }

} // namespace ModelFileFixtures
