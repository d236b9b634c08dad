/*
 * Relates the summed tooth widths of the lower jaw to those of the upper, once for all twelve
 * teeth and once for the front six. Calculate stores the completeness flags and indices; the sum
 * getters read widths from the scene again on each call, gated by those flags. Run Calculate after
 * measurements change, or the stored indices and fresh sums can disagree.
 */
#include "zelk/measurements/BoltonAnalyse.h"

#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>

#include <cmath>
#include <initializer_list>

namespace Zelk::Measurements {

namespace {

// Widths by tooth-measurement id: 11, 12, 13, 21, 22, 23 and 14, 15, 16, 24, 25, 26 above; 31, 32,
// 33, 41, 42, 43 and 34, 35, 36, 44, 45, 46 below.
const std::initializer_list<unsigned> kUpperAnterior { 0, 1, 2, 8, 9, 10 };
const std::initializer_list<unsigned> kUpperPosterior { 3, 4, 5, 11, 12, 13 };
const std::initializer_list<unsigned> kLowerAnterior { 16, 17, 18, 24, 25, 26 };
const std::initializer_list<unsigned> kLowerPosterior { 19, 20, 21, 27, 28, 29 };

// An upper sum this close to zero, as when all its teeth are absent, is not used as a divisor.
constexpr double kNoSum = 0.000001;

// Completeness is passed separately because a complete index can still be 0, and that is shown as
// a number.
std::wstring IndexText(bool complete, float index)
{
    if (!complete)
        return QCoreApplication::translate("QLabel", "incomplete").toStdWString();
    return Utils::StringUtils::FloatToWString(index, 2);
}

} // namespace

std::wstring BoltonAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Bolton").toStdWString();
}

bool BoltonAnalyse::UsesToothMeasurement(unsigned id) const
{
    // Wider than the 24 ids Calculate sums: 6, 7, 14, 15, 22, 23, 30 and 31 also answer true.
    return id <= 31;
}

void BoltonAnalyse::Calculate()
{
    m_entireIndex = 0.0f;
    m_partialIndex = 0.0f;
    // The flags must be set before the sums are read, since the sum getters return 0 while their
    // flag is false. The entire index includes the front teeth, so it cannot be complete without
    // the partial one.
    m_partialComplete = AreToothMeasured(kUpperAnterior) && AreToothMeasured(kLowerAnterior);
    m_entireComplete = m_partialComplete && AreToothMeasured(kUpperPosterior)
        && AreToothMeasured(kLowerPosterior);
    if (m_entireComplete) {
        const float upper = GetEntireMaxillaSum();
        if (std::fabs(upper) > kNoSum)
            m_entireIndex = GetEntireMandibleSum() / upper * 100.0f;
    }
    if (m_partialComplete) {
        const float upper = GetPartialMaxillaSum();
        // Lower 36 over upper 48 gives 75.
        if (std::fabs(upper) > kNoSum)
            m_partialIndex = GetPartialMandibleSum() / upper * 100.0f;
    }
}

std::wstring BoltonAnalyse::GetEntireIndexText() const
{
    return IndexText(m_entireComplete, m_entireIndex);
}

std::wstring BoltonAnalyse::GetPartialIndexText() const
{
    return IndexText(m_partialComplete, m_partialIndex);
}

float BoltonAnalyse::GetEntireIndexDeviation() const
{
    // The norm is repeated here as a double literal, so a change to kEntireNorm must be made here
    // too. An index of 93 gives about 1.7.
    return m_entireComplete ? static_cast<float>(static_cast<double>(m_entireIndex) - 91.3) : 0.0f;
}

float BoltonAnalyse::GetEntireMaxillaSum() const
{
    return m_entireComplete ? SumToothMeasurementValues(kUpperAnterior) + SumToothMeasurementValues(kUpperPosterior) : 0.0f;
}

float BoltonAnalyse::GetEntireMandibleSum() const
{
    return m_entireComplete ? SumToothMeasurementValues(kLowerAnterior) + SumToothMeasurementValues(kLowerPosterior) : 0.0f;
}

float BoltonAnalyse::GetEntireMaxillaExpected() const
{
    // The upper sum that would put the present lower sum exactly on the norm: lower 91.3 calls for
    // upper 100.
    return GetEntireMandibleSum() / (kEntireNorm / 100.0f);
}

float BoltonAnalyse::GetEntireMandibleExpected() const
{
    return GetEntireMaxillaSum() * (kEntireNorm / 100.0f);
}

float BoltonAnalyse::GetEntireMaxillaExcess() const
{
    // Positive when the upper teeth are too wide for the lower ones. Upper 100 and lower 93 give
    // about -1.86 here and 1.7 for the lower jaw. While incomplete, both terms are 0.
    return GetEntireMaxillaSum() - GetEntireMaxillaExpected();
}

float BoltonAnalyse::GetEntireMandibleExcess() const
{
    return GetEntireMandibleSum() - GetEntireMandibleExpected();
}

float BoltonAnalyse::GetPartialIndexDeviation() const
{
    // Repeats kPartialNorm as a double; an index of 75 gives about -2.2.
    return m_partialComplete ? static_cast<float>(static_cast<double>(m_partialIndex) - 77.2) : 0.0f;
}

float BoltonAnalyse::GetPartialMaxillaSum() const
{
    return m_partialComplete ? SumToothMeasurementValues(kUpperAnterior) : 0.0f;
}

float BoltonAnalyse::GetPartialMandibleSum() const
{
    return m_partialComplete ? SumToothMeasurementValues(kLowerAnterior) : 0.0f;
}

float BoltonAnalyse::GetPartialMaxillaExpected() const
{
    // Lower 38.6 calls for upper 50.
    return GetPartialMandibleSum() / (kPartialNorm / 100.0f);
}

float BoltonAnalyse::GetPartialMandibleExpected() const
{
    return GetPartialMaxillaSum() * (kPartialNorm / 100.0f);
}

float BoltonAnalyse::GetPartialMaxillaExcess() const
{
    return GetPartialMaxillaSum() - GetPartialMaxillaExpected();
}

float BoltonAnalyse::GetPartialMandibleExcess() const
{
    // Upper 50 and lower 40 give 40 - 38.6 = 1.4.
    return GetPartialMandibleSum() - GetPartialMandibleExpected();
}

} // namespace Zelk::Measurements
