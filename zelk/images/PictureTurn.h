#pragma once

#include <QImage>

namespace Zelk::Images {

// The one order of the picture edits that mirror and turn: mirrored by the flags first, then turned
// by angle degrees (clockwise on screen) with smooth transformation; the result grows to hold the
// turned corners.
QImage MirrorAndTurn(const QImage& picture, int angle, bool mirrorHorizontally = false, bool mirrorVertically = false);

} // namespace Zelk::Images
