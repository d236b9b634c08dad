#pragma once

#include <QChar>
#include <QString>

namespace Zelk::Components {

// The letter that names a model of a study in lists and reports: "A" for the first, "B" for the
// second and so on.
inline QString ModelLetter(int index) { return QString(QChar(QLatin1Char('A').unicode() + index)); }

} // namespace Zelk::Components
