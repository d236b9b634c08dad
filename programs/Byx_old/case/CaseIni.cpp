/*
 * Reads and writes single values of the INI case files on top of Older::IniFile. The readers share
 * one helper that cuts the text at a NUL and trims it, and they differ in their length limit.
 * Numbers are written through NumberText and read back through LeadingNumber, and the writers
 * report failure by their result.
 */
#include "programs/Byx_old/case/CaseIni.h"

#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/older/IniFile.h"

#include <cmath>

namespace ByxOld::CaseIni {

namespace {

// A stored text ends at its first NUL, which reads as a blank.
QString Read(const QString& file, const QString& section, const QString& key, const QString& defaultValue, int length)
{
    QString text = Older::IniFile::Read(file, section, key, defaultValue, length);
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text = text.left(nul);
    return text.trimmed();
}

} // namespace

QString NumberText(double value)
{
    QString text;
    // Below 1e15 a whole number fits qint64 exactly, so 12.0 gives " 12". Larger ones take the
    // other branch: 1e20 becomes " 1E+20".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        text = QString::number(static_cast<qint64>(value));
    } else {
        text = QString::number(value, 'g', 15);
        const int e = text.indexOf(QLatin1Char('e'));
        if (e >= 0)
            text[e] = QLatin1Char('E');
        // 0.25 becomes ".25" and then " .25"; -0.5 becomes "-.5", with the sign in the place of
        // the blank.
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
    }
    return value < 0 ? text : QLatin1Char(' ') + text;
}

double Leggi_Numero_Ini(const QString& section, const QString& key, double defaultValue, const QString& file)
{
    // The default makes the same trip through text as a stored value, so it keeps at most 15
    // digits.
    return LeadingNumber(Read(file, section, key, NumberText(defaultValue), 31));
}

QString Leggi_Testo_Ini(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    return Read(file, section, key, defaultValue, 31);
}

QString Leggi_Stringa_Ini(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    return Read(file, section, key, defaultValue, 510);
}

QString Leggi_Ini(const QString& section, const QString& key, const QString& file, bool cutComment)
{
    QString text = Read(file, section, key, QString(), 254);
    if (cutComment) {
        const int semicolon = text.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            text = text.left(semicolon);
    }
    // Trimmed a second time for the blank left before a semicolon: "12 ; x" is cut to "12 " and
    // ends as "12".
    return text.trimmed();
}

bool Scrivi_Ini(const QString& section, const QString& key, const QString& value, const QString& file)
{
    return Older::IniFile::Write(file, section, key, value);
}

bool Scrivi_Numero_Ini(const QString& section, const QString& key, double value, const QString& file)
{
    return Scrivi_Ini(section, key, NumberText(value), file);
}

bool Azzera_Flag(const QString& section, const std::vector<QString>& keys, const QString& file)
{
    std::vector<std::pair<QString, QString>> set;
    for (const QString& key : keys)
        if (Leggi_Numero_Ini(section, key, 0, file) != 0)
            set.emplace_back(key, QStringLiteral("0"));
    // Left where they are: these flags stand for other stages' data, not for data written after them.
    bool ok = true;
    for (const auto& flag : set)
        ok = Scrivi_Ini(section, flag.first, flag.second, file) && ok;
    return ok;
}

bool Scrivi_Sezione(const QString& section, const std::vector<std::pair<QString, QString>>& keys, const QString& file)
{
    return Older::IniFile::Write(file, section, keys);
}

} // namespace ByxOld::CaseIni
