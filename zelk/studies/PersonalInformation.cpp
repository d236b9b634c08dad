/*
 * Fills in a new record's default treatment dates.
 */
#include "zelk/studies/PersonalInformation.h"

namespace Zelk::Studies {

// A 29 February start ends on 28 February.
PersonalInformation::PersonalInformation()
    : treatmentStart(QDate::currentDate())
    , treatmentEnd(QDate::currentDate().addYears(2))
{
}

} // namespace Zelk::Studies
