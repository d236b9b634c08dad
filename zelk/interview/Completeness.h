#pragma once

#include <QColor>

namespace Zelk::Interview {

// How far a topic of a clinical study or treatment schedule is answered; each state has its colour
// in the settings (green, red and orange by default).
enum class Completeness { Complete = 0, Empty = 1, Partial = 2 };

QColor GetCompletenessColor(Completeness completeness);

} // namespace Zelk::Interview
