/*
 * Fills a fresh record with its date and name, and turns the verdict of the decision tree into the
 * stored conclusion text.
 */
#include "zelk/interview/DiagnosticData.h"

#include "zelk/interview/DiagnosisVerdict.h"

#include <QCoreApplication>

namespace Zelk::Interview {

DiagnosticData::DiagnosticData()
    : date(QDate::currentDate())
    , name(QCoreApplication::translate("DiagnosticData", "Diagnostic").toStdWString())
{
}

namespace {

// Translation happens at the call, so conclusion keeps the language active then and does not
// follow a later switch.
std::wstring Conclusion(const char* text)
{
    return QCoreApplication::translate("DiagnosticData", text).toStdWString();
}

} // namespace

void DiagnosticData::SetPositive() { conclusion = Conclusion("POSITIVE"); }

void DiagnosticData::SetNegative() { conclusion = Conclusion("NEGATIVE"); }

void DiagnosticData::SetTemporaryNegative() { conclusion = Conclusion("TEMPORARY NEGATIVE"); }

void DiagnosticData::SetNegativeByDevice() { conclusion = Conclusion("NEGATIVE BY DEVICE"); }

bool DiagnosticData::Evaluate()
{
    switch (FindDiagnosisVerdict(*this)) {
    case DiagnosisVerdict::Treat:
        SetPositive();
        return true;
    case DiagnosisVerdict::NoTreat:
        SetNegative();
        return true;
    case DiagnosisVerdict::NoTreatTemporary:
        SetTemporaryNegative();
        return true;
    case DiagnosisVerdict::NoTreatDevice:
        SetNegativeByDevice();
        return true;
    // None and the verdicts of the pages with their own text end here. A conclusion set by an
    // earlier call is still in place, so only the return value tells whether the text belongs to
    // the current answers.
    default:
        return false;
    }
}

} // namespace Zelk::Interview
