/*
 * Loads and saves the options as text values in one section of an ini file. Load reads each key
 * with a default and converts it leniently, so odd text becomes a usable value instead of an
 * error; Save writes forms that Load can read back. The beta setting stays as raw text and is
 * interpreted by IsBetaTester.
 */
#include "programs/Qerdan/QerdanOptions.h"

#include "programs/older/IniFile.h"

namespace Qerdan {

namespace {

const QString kSection = QStringLiteral("Opzioni");

// The old numeric conversion: the leading number of the text, 0 for a text that is no number.
double LeadingValue(const QString& text)
{
    double value = 0.0;
    if (Older::IniFile::ParseNumber(text.trimmed(), value))
        return value;
    // Falls back to an optional sign and the digits after it: "12px" gives 12, "-3x" gives -3, and
    // "abc" leaves an empty text, which converts to 0.
    int end = 0;
    const QString trimmed = text.trimmed();
    while (end < trimmed.size()
        && (trimmed[end].isDigit() || (end == 0 && (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+')))))
        ++end;
    return trimmed.left(end).toDouble();
}

// Out-of-range values become 0 rather than the nearest limit: 40000 gives 0, while 5.9 is cut to
// 5.
int16_t ToInt16(double value)
{
    if (value > 32767.0 || value < -32768.0)
        return 0;
    return static_cast<int16_t>(value);
}

// Accepts "true" in any case or any non-zero number, so "-1" is true; "0", empty or other text is
// false.
bool ReadBoolean(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && value != 0.0;
}

} // namespace

bool QerdanOptions::IsBetaTester() const { return LeadingValue(sonoUnBetaTester) == 1.0; }

QerdanOptions QerdanOptions::Load(const QString& iniPath)
{
    const auto read = [&](const char* key, const char* defaultValue) {
        return Older::IniFile::Read(iniPath, kSection, QString::fromLatin1(key), QString::fromLatin1(defaultValue));
    };
    QerdanOptions options;
    options.curante = read("Curante", "Name and Surname");
    options.spessoreLinea = ToInt16(LeadingValue(read("SpessoreLinea", "1")));
    options.spessorePunto = ToInt16(LeadingValue(read("SpessorePunto", "5")));
    options.messaggiAperturaFilePrecedentiVersioni
        = ToInt16(LeadingValue(read("MessaggiAperturaFilePrecedentiVersioni", "0")));
    options.defaultCalculator = static_cast<int32_t>(LeadingValue(read("DefaultCalculator", "1")));
    options.lineeDiCostruzione = ReadBoolean(read("linee_di_costruzione", "0"));
    options.sonoUnBetaTester = read("SonoUnBetaTester", "0");
    return options;
}

bool QerdanOptions::Save(const QerdanOptions& options, const QString& iniPath)
{
    const auto write = [&](const char* key, const QString& value) {
        return Older::IniFile::Write(iniPath, kSection, QString::fromLatin1(key), value);
    };
    bool ok = write("Curante", options.curante);
    // The write stands before && ok so that it still runs after an earlier key has failed.
    ok = write("SpessoreLinea", QString::number(options.spessoreLinea)) && ok;
    ok = write("SpessorePunto", QString::number(options.spessorePunto)) && ok;
    ok = write("MessaggiAperturaFilePrecedentiVersioni", QString::number(options.messaggiAperturaFilePrecedentiVersioni))
        && ok;
    ok = write("DefaultCalculator", QString::number(options.defaultCalculator)) && ok;
    // True is stored as -1, which ReadBoolean takes as non-zero.
    ok = write("linee_di_costruzione", options.lineeDiCostruzione ? QStringLiteral("-1") : QStringLiteral("0")) && ok;
    ok = write("SonoUnBetaTester", options.sonoUnBetaTester) && ok;
    return ok;
}

} // namespace Qerdan
