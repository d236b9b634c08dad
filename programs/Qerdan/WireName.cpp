#include "programs/Qerdan/WireName.h"

#include "programs/older/NumberText.h"

#include <QLocale>

#include <cmath>

namespace Qerdan {

namespace {

// Strict: "1,234" is no number in English, nor "1.234" in German.
bool Read(QLocale locale, const QString& text, double& value)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

} // namespace

bool WireName::AsNumber(const QString& stored, double& value)
{
    const QString text = stored.trimmed();
    // The stored form first: a table written elsewhere says "16.5" whatever the user's language.
    return Read(QLocale::c(), text, value) || Read(Older::NumberText::Locale(), text, value);
}

QString WireName::Shown(const QString& stored)
{
    double value = 0.0;
    if (!AsNumber(stored, value))
        return stored;
    const QString text = stored.trimmed();
    int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = text.indexOf(Older::NumberText::Locale().decimalPoint());
    int decimals = 0;
    if (point >= 0)
        while (point + 1 + decimals < text.size() && text.at(point + 1 + decimals).isDigit())
            ++decimals;
    return Older::NumberText::Fixed(value, decimals);
}

} // namespace Qerdan
