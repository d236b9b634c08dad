#include "programs/Byx/ArchPictures.h"

#include "programs/Byx/Elementi.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/PictureTransform.h"

#include <QPainter>

#include <cmath>

namespace Byx {

namespace {

constexpr double kBoxScale = 1.3;

QImage EmptyPicture(int width, int height)
{
    QImage picture(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage EnlargedBox(const QImage& picture)
{
    return EmptyPicture(int(std::lround(picture.width() * kBoxScale)), int(std::lround(picture.height() * kBoxScale)));
}

// The view's picture, with its drawn objects when asked; the view's own picture is not touched.
QImage WithObjects(const QImage& picture, bool drawObjects, int32_t view)
{
    if (!drawObjects || picture.isNull())
        return picture;
    QImage overlay(picture.size(), QImage::Format_ARGB32_Premultiplied);
    Elementi::Instance().Draw(overlay, 1.f, view);
    QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&drawn);
    painter.drawImage(0, 0, overlay);
    return drawn;
}

// The y of a point of the view picture once the picture is centred in its enlarged box and turned
// about the box's centre.
float TurnedY(const PointXYZ& a, const PointXYZ& b, const QImage& picture, const QImage& box, double angle)
{
    const float x = (a.x + b.x) / 2.f + float(0.15 * picture.width());
    const float y = (a.y + b.y) / 2.f + float(0.15 * picture.height());
    return PlaneGeometry::RuotaY(x, y, box.width() / 2.f, box.height() / 2.f, float(angle));
}

} // namespace

void ArchPictures::RotateAllImage(ProjectRecord& record, bool drawObjects)
{
    const ProjectRecord::Alignment& a = record.allinea;
    ProjectRecord::Diagram& occ = record.occ;
    Elementi::Instance().DeSeleziona();

    // A picture the case lacks is taken as the not-found one its constructions were placed on in
    // the alignment step (a model case has no X-ray).

    // The upper arch.
    const QImage& upper = ImageCanvas::OrNotFound(record.sup.picture);
    QImage sup2 = EnlargedBox(upper);
    Older::PictureTransform::RotateImage(WithObjects(upper, drawObjects, 1), sup2, a.asAlfa, 0.0, 0.0);
    occ.immagineLavoroSup = sup2;
    if (occ.allSup.x == 0.f)
        occ.allSup.x = float(0.9 * sup2.width());
    occ.allSup.y = TurnedY(a.as1, a.as2, upper, sup2, a.asAlfa);

    // The lower arch: moved and turned onto the upper one, cut to the upper picture's size, then
    // turned with the upper arch.
    const QImage& lower = ImageCanvas::OrNotFound(record.inf.picture);
    QImage moved = EmptyPicture(lower.width(), lower.height());
    {
        QPainter painter(&moved);
        painter.drawImage(QPointF(a.all.x, a.all.y), WithObjects(lower, drawObjects, 3));
    }
    QImage turned = EmptyPicture(lower.width(), lower.height());
    const float cx = (a.allPSup[1].x + a.allPSup[2].x + a.allPSup[3].x) / 3.f;
    const float cy = (a.allPSup[1].y + a.allPSup[2].y + a.allPSup[3].y) / 3.f;
    Older::PictureTransform::RotateImage2(moved, turned, a.allAlfa, cx, cy);
    QImage cut = EmptyPicture(upper.width(), upper.height());
    {
        QPainter painter(&cut);
        painter.drawImage(0, 0, turned);
    }
    QImage inf2 = EnlargedBox(upper);
    Older::PictureTransform::RotateImage(cut, inf2, a.asAlfa, 0.0, 0.0);
    occ.immagineLavoroInf = inf2;
    occ.allInf.y = occ.allSup.y;

    // The X-ray; its reference line is the occlusal plane.
    const QImage& xray = ImageCanvas::OrNotFound(record.rad.picture);
    QImage rad2 = EnlargedBox(xray);
    Older::PictureTransform::RotateImage(WithObjects(xray, drawObjects, 2), rad2, a.poAlfa, 0.0, 0.0);
    occ.immagineLavoroRad = rad2;
    occ.pianoOcclusale = TurnedY(a.po1, a.po2, xray, rad2, a.poAlfa);
}

} // namespace Byx
