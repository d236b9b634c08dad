#include "zelk/measurements/LundstromAnalyse.h"

namespace Zelk::Measurements {

std::wstring LundstromAnalyse::GetName() const
{
    // Shown untranslated in every language.
    return L"Lundstrom";
}

bool LundstromAnalyse::UsesToothMeasurement(unsigned id) const
{
    return (id <= 5) || (id >= 8 && id <= 13) || (id >= 16 && id <= 21) || (id >= 24 && id <= 29)
        || (id >= 136 && id <= 147);
}

} // namespace Zelk::Measurements
