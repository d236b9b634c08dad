/*
 * Gives access by key to the options in the "Opzioni" section of the hand-over file. Number and
 * Text both go through Stored, which asks the file at each call and falls back on the default in
 * Vocabulary; nothing is kept in between, so a written value is seen by the next read. SetNumber
 * ends in SetText, the one place that writes.
 */
#include "programs/Byx_old/case/Options.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/model/Rounding.h"

#include <climits>
#include <cstring>

namespace ByxOld {

namespace {

const QString kOptionsSection = QStringLiteral("Opzioni");

// Compares the key exactly, upper and lower case included, and gives null for an unknown one. The
// pointer stays good because the vocabulary is a static that is never changed.
const Options::Option* Find(const char* key)
{
    for (const Options::Option& option : Options::Vocabulary())
        if (std::strcmp(option.key, key) == 0)
            return &option;
    return nullptr;
}

} // namespace

Options::Options(const QString& handOver)
    : m_file(handOver)
{
}

const std::vector<Options::Option>& Options::Vocabulary()
{
    using K = Kind;
    // Built at the first call. The defaults are kept as text, so they take the same way through
    // Number as a stored value.
    static const std::vector<Option> options = { { "ZioFesterSiNo", K::Number, "1" }, { "Generali_PazienteCorrente", K::Number, "0" },
        { "Proxy", K::Text, "" }, { "AccessType", K::Short, "0" }, { "ServerWeb", K::Short, "0" }, { "LogFile", K::Text, "FTP.LOG" },
        { "PathPlexa", K::Text, "" }, { "Col_MenuSfondoNormale", K::Colour, "13160660" }, { "Col_MenuSfondoAttivo", K::Colour, "14213348" },
        { "Col_MenuSfondoSelezione", K::Colour, "12107972" }, { "Col_MenuTesto", K::Colour, "0" }, { "Col_FinestraSfondo", K::Colour, "16777215" },
        { "Col_FinestraTitolo", K::Colour, "8421504" }, { "Col_LineeDivisione", K::Colour, "0" }, { "Col_GruppoSfondo", K::Colour, "13160660" },
        { "Col_GruppoTitoliSfondo", K::Colour, "8421504" }, { "Col_GruppoTitoliTesto", K::Colour, "16777215" },
        { "Col_NoteSfondo", K::Colour, "14737632" }, { "Col_NoteTesto", K::Colour, "0" }, { "Col_GridForeColor", K::Colour, "0" },
        { "Col_GridBackColor", K::Colour, "16777215" }, { "Col_GridForeColorSel", K::Colour, "16777215" },
        { "Col_GridBackColorSel", K::Colour, "8388608" }, { "Col_GridForeColorFixed", K::Colour, "16777215" },
        { "Col_GridBackColorFixed", K::Colour, "13421772" }, { "Col_GridGridColor", K::Colour, "2236962" },
        { "Col_GridGridColorFixed", K::Colour, "2236962" }, { "Col_GridBackColorBkg", K::Colour, "2236962" },
        { "Col_GridGridLines", K::Number, "0" } };
    return options;
}

QString Options::Stored(const char* key) const
{
    const Option* option = Find(key);
    const QString defaultValue = option ? QString::fromLatin1(option->defaultValue) : QString();
    if (m_file.isEmpty())
        return defaultValue;
    const QString text = CaseIni::Leggi_Ini(kOptionsSection, QString::fromLatin1(key), m_file, false);
    // A key stored with an empty text counts as missing. An option with a default can therefore
    // not be set to empty: the default comes back at the next read.
    return text.isEmpty() ? defaultValue : text;
}

int Options::Number(const char* key) const
{
    const double value = RoundEven(LeadingNumber(Stored(key)));
    // The limits are tested on the double, since casting one outside the range of int is
    // undefined. A stored 3000000000 gives INT_MAX.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

QString Options::Text(const char* key) const
{
    return Stored(key);
}

// For a Short option the value is cut to 16 bits before it is written, so 40000 is stored as
// -25536. Other kinds and unknown keys are written as given.
bool Options::SetNumber(const char* key, int value) const
{
    const Option* option = Find(key);
    // The access type and the web server are 16-bit values.
    if (option && option->kind == Kind::Short)
        value = static_cast<int16_t>(value);
    return SetText(key, QString::number(value));
}

bool Options::SetText(const char* key, const QString& value) const
{
    // Without a file the reads still give the defaults, but a write has nowhere to go and reports
    // false.
    if (m_file.isEmpty())
        return false;
    return CaseIni::Scrivi_Ini(kOptionsSection, QString::fromLatin1(key), value, m_file);
}

} // namespace ByxOld
