#pragma once

#include "zelk/studies/CustomViewWidgetLayout.h"

class QImage;
class QPainter;
class QRect;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class CustomPictureWidget;
class GLWidget;
class ScrollTextWidget;

// What one pane of a layout that follows the study's custom-view record shows: the picture pane
// gets the picture the record names, the note strip the note, the 3D view the model. Answers what
// the pane is to show, which is the 3D view when the picture or the note is not there.
CustomViewWidgetLayout::ContentKind ShowPaneFromRecord(
    Studies::Study& study, int pane, CustomPictureWidget& picture, ScrollTextWidget& note, GLWidget* view);

// The study picture with the number fitted into the target on black, for a layout's screenshot;
// nothing when the study has no such picture or cannot decode it.
void PaintPanePicture(QPainter& painter, Studies::Study& study, int pictureNumber, const QRect& target);
// A picture fitted into the target on black; nothing for a null picture.
void PaintFittedPicture(QPainter& painter, const QImage& picture, const QRect& target);

} // namespace Zelk::Components
