#pragma once

#include <QPoint>

#include <string>

class QImage;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Images {
class InternalImage;
}

// The edits of a stored picture with their undo steps (HistoryCommandInternalImage, with no scene:
// the picture tells its own observers). Each decodes the picture, changes it and stores it again as
// JPEG at the encoder's default quality; a picture that does not decode is left alone.
namespace Zelk::Geometry::PictureEdits {

// Stores the picture as the new bytes; the old bytes go into set, or into an undo step of their own
// when set is null. False, with a log line, when the picture does not encode; the old bytes stay
// then. The Unrecorded edits keep no undo step (a picture being prepared in a dialog).
bool ReplaceImage(Images::InternalImage& picture, const QImage& replacement, History::HistorySet* set);
bool ReplaceImageUnrecorded(Images::InternalImage& picture, const QImage& replacement);

void Crop(Images::InternalImage& picture, QPoint a, QPoint b);
void MirrorHorizontally(Images::InternalImage& picture);
void MirrorVertically(Images::InternalImage& picture);
void MirrorVerticallyUnrecorded(Images::InternalImage& picture);
// Mirrors by the flags first, then turns by angle degrees.
void RotateAndMirror(Images::InternalImage& picture, int angle, bool mirrorHorizontally, bool mirrorVertically);
void RotateAndMirrorUnrecorded(Images::InternalImage& picture, int angle, bool mirrorHorizontally, bool mirrorVertically);
void RotateLeft(Images::InternalImage& picture);
void RotateRight(Images::InternalImage& picture);
// Brightness (neutral 0), contrast and gamma (neutral 100); neutral steps are skipped.
void Adjust(Images::InternalImage& picture, int brightness, int contrast, int gamma);
void AdjustUnrecorded(Images::InternalImage& picture, int brightness, int contrast, int gamma);
void AdjustBrightness(Images::InternalImage& picture, int brightness);
void AdjustContrast(Images::InternalImage& picture, int contrast);
void AdjustGamma(Images::InternalImage& picture, int gamma);

// One undo step when either text differs; false, recording nothing, when both are as they were.
bool SetNameAndDescription(Images::InternalImage& picture, const std::wstring& name, const std::wstring& description);

} // namespace Zelk::Geometry::PictureEdits
