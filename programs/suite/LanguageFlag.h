#pragma once

#include <QPixmap>
#include <QSize>

namespace Suite {

// The flag that stands for a language of the line, drawn by the program: 0 the Italian tricolour,
// 1 the Union flag for English; any other number an empty picture.
QPixmap LanguageFlag(int language, const QSize& size);

} // namespace Suite
