#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace ModelFileFixtures {

// The program's settings store under config with English chosen already, so no language question
// waits for an answer at its start.
inline bool WriteEnglishChosen(const QString& config)
{
    if (!QDir().mkpath(config + QStringLiteral("/Norvane")))
        return false;
    QFile store(config + QStringLiteral("/Norvane/Vexaplan.conf"));
    return store.open(QIODevice::WriteOnly) && store.write("[General]\nLanguage=1\n") > 0;
}

} // namespace ModelFileFixtures
