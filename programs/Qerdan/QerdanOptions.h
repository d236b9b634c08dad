#pragma once

#include <QString>

#include <cstdint>

namespace Qerdan {

// The calculation program's options, section [Opzioni] of the "Byx.ini" it shares with the
// arch-diagram program. The language is not among them: the program always speaks English, and the
// shared key "Lingua" is the arch-diagram program's to write.
struct QerdanOptions {
    QString curante = QStringLiteral("Name and Surname");
    int16_t spessoreLinea = 1; // pixels
    int16_t spessorePunto = 5; // pixels
    int16_t messaggiAperturaFilePrecedentiVersioni = 0;
    int32_t defaultCalculator = 1; // 1 movement, 2 vector, 3 wire calculator
    bool lineeDiCostruzione = false;
    QString sonoUnBetaTester = QStringLiteral("0");

    bool IsBetaTester() const;

    static QerdanOptions Load(const QString& iniPath);
    // Writes the seven keys of the program; false and a log line when the file cannot be written.
    static bool Save(const QerdanOptions& options, const QString& iniPath);
};

} // namespace Qerdan
