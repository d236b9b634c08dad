/*
 * Writes a zoom as percent text and keeps the one value CurrentZoom and SetCurrentZoom share, 100%
 * at the start.
 */
#include "programs/Byx_old/model/Zoom.h"

namespace ByxOld {

namespace {
Zoom g_zoom;
}

QString Zoom::Percent() const
{
    // Percent has two decimal places left of the four.
    const int64_t hundredths = m_value;
    // A value of 11005 gives 110 and the remainder 5, padded to "05", so the text is "110.05%".
    QString text = QString::number(hundredths / 100);
    int64_t fraction = (hundredths < 0 ? -hundredths : hundredths) % 100;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(2, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text + QLatin1Char('%');
}

Zoom CurrentZoom()
{
    return g_zoom;
}

void SetCurrentZoom(Zoom zoom)
{
    g_zoom = zoom;
}

} // namespace ByxOld
