#include "programs/older/NumberText.h"

namespace Older {

QLocale NumberText::Locale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString NumberText::Single(float value) { return Locale().toString(double(value) + 0.0, 'g', 7); }

QString NumberText::Shortest(double value) { return Locale().toString(value + 0.0, 'g', 15); }

QString NumberText::Fixed(double value, int decimals)
{
    const QString text = Locale().toString(value, 'f', decimals);
    // "-0,0": a value that rounds to zero is shown as zero.
    return Locale().toDouble(text) == 0.0 ? Locale().toString(0.0, 'f', decimals) : text;
}

} // namespace Older
