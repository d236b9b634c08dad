#include "zelk/contours/ToothContour.h"

#include <QCoreApplication>
#include <QString>

namespace Zelk::Contours {

ToothContour::ToothContour(Geometry::Geometry* owner)
    : m_owner(owner)
{
}

int ToothContour::GetFdiNumber(unsigned toothIndex)
{
    if (toothIndex > 31)
        return 0;
    return int(toothIndex / 8 + 1) * 10 + int(toothIndex % 8) + 1;
}

void ToothContour::SetToothName(unsigned toothIndex)
{
    if (toothIndex > 31) {
        m_name = L"Object";
        return;
    }
    const QString word = QCoreApplication::translate("QLabel", "Tooth:");
    m_name = (word + QLatin1Char(' ') + QString::number(GetFdiNumber(toothIndex))).toStdWString();
}

} // namespace Zelk::Contours
