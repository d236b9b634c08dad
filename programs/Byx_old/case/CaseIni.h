#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace ByxOld {

// The INI reads and writes of the case files, key by key, and the one form numbers are written in.
namespace CaseIni {

// " 12.5", "-.25", " 1E+20", " 3": a blank before a number that is not negative, a point, no
// leading zero, up to 15 significant digits, integers without a point.
QString NumberText(double value);

// The number at the start of the stored text (at most 31 characters); the default when missing.
double Leggi_Numero_Ini(const QString& section, const QString& key, double defaultValue, const QString& file);
// The stored text, at most 31 characters, trimmed.
QString Leggi_Testo_Ini(const QString& section, const QString& key, const QString& defaultValue, const QString& file);
// The stored text, at most 510 characters, trimmed.
QString Leggi_Stringa_Ini(const QString& section, const QString& key, const QString& defaultValue, const QString& file);
// The stored text, at most 254 characters; with cutComment everything from the first ";" is dropped.
QString Leggi_Ini(const QString& section, const QString& key, const QString& file, bool cutComment);
// Writes the text; the file is replaced as a whole, so an earlier key is never lost half written.
bool Scrivi_Ini(const QString& section, const QString& key, const QString& value, const QString& file);
bool Scrivi_Numero_Ini(const QString& section, const QString& key, double value, const QString& file);
// Makes the completion flags "0" where they are set; a missing flag already reads as 0.
bool Azzera_Flag(const QString& section, const std::vector<QString>& keys, const QString& file);
// Writes the keys in their order in one replacement of the file; a stage puts its flag last.
bool Scrivi_Sezione(const QString& section, const std::vector<std::pair<QString, QString>>& keys, const QString& file);

} // namespace CaseIni

} // namespace ByxOld
