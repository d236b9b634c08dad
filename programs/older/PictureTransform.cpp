/*
 * Rotates by computing where three corners of the source land in the target and drawing through
 * the affine transform they define; quarter turns and mirrors go through QImage directly instead.
 * Both rotating methods share Rotate and differ in the centre and the offsets.
 */
#include "programs/older/PictureTransform.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <cmath>

namespace Older {

namespace {

// With y downward a positive angle turns clockwise: (10, 0) about the origin by a quarter turn
// gives (0, 10). Results are rounded to whole pixels.
QPointF Turned(QPointF p, QPointF centre, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = p.x() - centre.x(), y = p.y() - centre.y();
    return QPointF(std::round(x * c - y * s + centre.x()), std::round(x * s + y * c + centre.y()));
}

// The source drawn into the parallelogram of its upper-left, upper-right and lower-left corners.
void DrawByThreePoints(const QImage& source, QImage& target, QPointF upperLeft, QPointF upperRight, QPointF lowerLeft)
{
    if (source.isNull() || target.isNull() || source.width() < 1 || source.height() < 1)
        return;
    const double w = source.width(), h = source.height();
    // Maps (0, 0), (w, 0) and (0, h) to the three corners; the fourth follows from them. The guard
    // above keeps the divisors from being zero.
    const QTransform transform((upperRight.x() - upperLeft.x()) / w, (upperRight.y() - upperLeft.y()) / w,
        (lowerLeft.x() - upperLeft.x()) / h, (lowerLeft.y() - upperLeft.y()) / h, upperLeft.x(), upperLeft.y());
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.drawImage(QPointF(0, 0), source);
}

void Rotate(const QImage& source, QImage& target, double angle, QPointF centre, double offsetX, double offsetY)
{
    const double w = source.width(), h = source.height();
    const QPointF upperLeft(std::round((target.width() - w) / 2.0) + offsetX / 2.0,
        std::round((target.height() - h) / 2.0) + offsetY / 2.0);
    // For a 40 by 20 source in a 100 by 100 target the base is (30, 40); an offsetX of 10 puts the
    // corners at x 35, 80 and 40 before turning, so offsets also stretch and slant the picture.
    const QPointF base(std::round((target.width() - w) / 2.0), std::round((target.height() - h) / 2.0));
    const QPointF upperRight(std::round(w + base.x()) + offsetX, base.y() + offsetY);
    const QPointF lowerLeft(base.x() + offsetX, std::round(h + base.y()) + offsetY);
    DrawByThreePoints(source, target, Turned(upperLeft, centre, angle), Turned(upperRight, centre, angle),
        Turned(lowerLeft, centre, angle));
}

} // namespace

void PictureTransform::RotateImage(const QImage& source, QImage& target, double angle, double offsetX, double offsetY)
{
    Rotate(source, target, angle, QPointF(target.width() / 2.0, target.height() / 2.0), offsetX, offsetY);
}

void PictureTransform::RotateImage2(const QImage& source, QImage& target, double angle, double centreX, double centreY)
{
    Rotate(source, target, angle, QPointF(centreX, centreY), 0.0, 0.0);
}

QImage PictureTransform::QuarterTurn(const QImage& source, bool clockwise)
{
    // A quarter turn swaps width and height in the returned image.
    return source.transformed(QTransform().rotate(clockwise ? 90 : -90), Qt::FastTransformation);
}

QImage PictureTransform::Mirror(const QImage& source, bool horizontal)
{
    return source.mirrored(horizontal, !horizontal);
}

} // namespace Older
