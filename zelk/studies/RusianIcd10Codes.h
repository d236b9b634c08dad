#pragma once

#include <QString>

namespace Zelk::Studies {

// The clinical card's short list of ICD-10 codes of dental and jaw anomalies, as its pickers offer
// them and the card prints them; entry 0 is the prompt "Выбрать".
constexpr int kIcd10CodeCount = 22;
// Empty for an index outside the list (a damaged or foreign file).
QString Icd10Code(int index);

} // namespace Zelk::Studies
