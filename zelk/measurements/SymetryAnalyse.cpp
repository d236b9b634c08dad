/*
 * Gives the symmetry analysis its translated title and answers no to every tooth-measurement id.
 */
#include "zelk/measurements/SymetryAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring SymetryAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Symetry").toStdWString();
}

bool SymetryAnalyse::UsesToothMeasurement(unsigned) const
{
    return false;
}

} // namespace Zelk::Measurements
