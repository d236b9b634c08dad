#pragma once

#include <QPixmap>
#include <QString>

namespace Byx {

// A tool button's stand-in picture while the program has none of its own: the letters in a rounded
// box, 24 pixels square.
QPixmap StandInIcon(const QString& letters);

} // namespace Byx
