#pragma once

#include <QChar>
#include <QString>

namespace Zelk::Studies {

// The letter a model of the study goes by: the first model (index 0) is "A", the next "B", ...
inline QString ModelLetter(int index) { return QString(QChar(static_cast<ushort>('A' + index))); }

} // namespace Zelk::Studies
