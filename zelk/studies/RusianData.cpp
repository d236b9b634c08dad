#include "zelk/studies/RusianData.h"

namespace Zelk::Studies {

RusianData::RusianData()
    : fillDate(QDate::currentDate())
{
}

} // namespace Zelk::Studies
