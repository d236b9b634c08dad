/*
 * Fills a pane's widgets from the study's custom-view record and paints pictures into a layout's
 * screenshot. ShowPaneFromRecord only prepares the content; the caller switches to the page that
 * its answer names. The two paint functions share one way of fitting, PaintFittedPicture, with
 * PaintPanePicture looking up the picture first.
 */
#include "zelk/components/views/CustomViewPaneShow.h"

#include "zelk/components/views/CustomPictureWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/ScrollTextWidget.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace Zelk::Components {

CustomViewWidgetLayout::ContentKind ShowPaneFromRecord(
    Studies::Study& study, int pane, CustomPictureWidget& picture, ScrollTextWidget& note, GLWidget* view)
{
    const CustomViewWidgetLayout& record = study.GetCustomViewLayout();
    switch (CustomViewPanes::GetPaneKind(record, pane)) {
    case CustomViewWidgetLayout::Picture: {
        const Images::InternalImage* shown
            = study.GetInternalImageByNumber(CustomViewPanes::GetPanePicture(record, pane));
        // Returns before anything is written, so the picture pane and the 3D view keep their
        // content.
        if (!shown)
            return CustomViewWidgetLayout::ModelView;
        picture.SetPictureNumber(shown->GetNumber());
        // The caption follows the number, because setting a number can clear the caption.
        picture.SetCaption(QString::fromStdWString(shown->GetName()));
        return CustomViewWidgetLayout::Picture;
    }
    case CustomViewWidgetLayout::Note: {
        const QString text = study.GetNoteText(
            CustomViewPanes::GetPaneNoteKey(record, pane), CustomViewPanes::GetPaneModel(record, pane));
        // An empty text counts as no note, and the strip keeps its old text.
        if (text.isEmpty())
            return CustomViewWidgetLayout::ModelView;
        note.SetText(text);
        return CustomViewWidgetLayout::Note;
    }
    default: {
        // A record from another study may name a model this one does not have.
        const int lastModel = std::max(0, static_cast<int>(study.GetGeometryCount()) - 1);
        // With three models an index of 5 becomes 2. With none, the max above keeps lastModel at
        // 0, since std::clamp needs its upper bound not to be below the lower. The view may be
        // null, and the answer is the same then.
        if (view)
            view->SetGeometryIndex(std::clamp(CustomViewPanes::GetPaneModel(record, pane), 0, lastModel));
        return CustomViewWidgetLayout::ModelView;
    }
    }
}

void PaintPanePicture(QPainter& painter, Studies::Study& study, int pictureNumber, const QRect& target)
{
    if (!study.GetCurrentGeometry())
        return;
    const Images::InternalImage* picture = study.GetInternalImageByNumber(pictureNumber);
    // Decoded within the size limits and cached by the picture.
    const QImage* decoded = picture ? picture->GetImage() : nullptr;
    if (decoded)
        PaintFittedPicture(painter, *decoded, target);
}

void PaintFittedPicture(QPainter& painter, const QImage& picture, const QRect& target)
{
    // Leaves before the black fill, so the target keeps what was painted there.
    if (picture.isNull())
        return;
    const QImage scaled = picture.scaled(target.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    painter.fillRect(target, Qt::black);
    // Centres the picture: 200 x 100 in a target of 400 x 400 is scaled to 400 x 200 and drawn 100
    // below the top, with black bands of 100 above and below.
    painter.drawImage(target.x() + (target.width() - scaled.width()) / 2,
        target.y() + (target.height() - scaled.height()) / 2, scaled);
}

} // namespace Zelk::Components
