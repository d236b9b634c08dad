/*
 * Calculates space and tooth-width balances for both jaws from the scene's measurements. Nothing
 * is computed until every required id is measured; then widths and spaces are summed per segment,
 * compared, and the two jaws related to each other.
 */
#include "zelk/measurements/AnterioAnalyse.h"

#include <cmath>

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring AnterioAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Anterio").toStdWString();
}

bool AnterioAnalyse::UsesToothMeasurement(unsigned id) const
{
    // These ranges cover the same 28 ids that Calculate requires, so the two lists must change
    // together.
    return (id <= 4) || (id >= 8 && id <= 12) || (id >= 16 && id <= 20) || (id >= 24 && id <= 28)
        || (id >= 34 && id <= 35) || (id >= 40 && id <= 41) || (id >= 44 && id <= 47);
}


void AnterioAnalyse::Calculate()
{
    // Clearing first means an early return leaves zeros instead of results from a previous run.
    maxilla = Jaw();
    mandible = Jaw();
    anteriorRatio = 0.0f;
    measured = AreToothMeasured({ 0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 24, 25, 26, 27, 28, 44, 45, 46,
        47, 34, 35, 40, 41 });
    if (!measured)
        return;
    // A lower sum of 36 against an upper sum of 48 gives a ratio of 75.
    const float upperAnterior = SumToothMeasurementValues({ 0, 1, 2, 8, 9, 10 });
    // Left open when every upper anterior tooth is absent: nothing to relate to.
    if (std::fabs(upperAnterior) > 0.000001f)
        anteriorRatio = SumToothMeasurementValues({ 16, 17, 18, 24, 25, 26 }) * 100.0f / upperAnterior;

    maxilla.spacePC = GetToothMeasurementValue(44);
    maxilla.spaceI = SumToothMeasurementValues({ 34, 35 });
    maxilla.spaceCP = GetToothMeasurementValue(45);
    maxilla.widthPC = SumToothMeasurementValues({ 2, 3, 4 });
    maxilla.widthI = SumToothMeasurementValues({ 0, 1, 8, 9 });
    maxilla.widthCP = SumToothMeasurementValues({ 10, 11, 12 });
    // The lower jaw takes 47 for PC and 46 for CP, so its ids run opposite to the upper jaw's 44
    // and 45.
    mandible.spacePC = GetToothMeasurementValue(47);
    mandible.spaceI = SumToothMeasurementValues({ 40, 41 });
    mandible.spaceCP = GetToothMeasurementValue(46);
    mandible.widthPC = SumToothMeasurementValues({ 26, 27, 28 });
    mandible.widthI = SumToothMeasurementValues({ 16, 17, 24, 25 });
    mandible.widthCP = SumToothMeasurementValues({ 18, 19, 20 });
    for (Jaw* jaw : { &maxilla, &mandible }) {
        jaw->spaceTotal = jaw->spacePC + jaw->spaceI + jaw->spaceCP;
        // Negative means the teeth need more than the segment offers: space 21 and width 22.5 give
        // -1.5.
        jaw->differencePC = jaw->spacePC - jaw->widthPC;
        jaw->differenceI = jaw->spaceI - jaw->widthI;
        jaw->differenceCP = jaw->spaceCP - jaw->widthCP;
        jaw->differenceTotal = jaw->differencePC + jaw->differenceI + jaw->differenceCP;
        jaw->caninePremolarSum = jaw->widthPC + jaw->widthCP;
    }
    constexpr double kCaninePremolarRatio = 0.772;
    // Both sums must be ready, hence after the loop. Upper 45 and lower 36 give 45 * 0.772 - 36 =
    // -1.26 here.
    maxilla.caninePremolarCorrection = static_cast<float>(
        static_cast<double>(maxilla.caninePremolarSum) * kCaninePremolarRatio - mandible.caninePremolarSum);
    // The same sums seen from the lower jaw: 36 / 0.772 - 45 is about 1.63, so the two corrections
    // have opposite signs.
    mandible.caninePremolarCorrection = static_cast<float>(
        static_cast<double>(mandible.caninePremolarSum) / kCaninePremolarRatio - maxilla.caninePremolarSum);
}

} // namespace Zelk::Measurements
