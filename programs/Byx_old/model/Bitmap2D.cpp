/*
 * Keeps two images of one picture: the original as loaded, and a working copy that is turned,
 * saved and drawn. Loading fills both; each turn starts again from the original and replaces the
 * copy. Turned does the pixel work without touching an object, so its result can be computed apart
 * and handed in through SetWorkingCopy. Loading and SetWorkingCopy also refresh the stored side
 * lengths, which the hit test reads.
 */
#include "programs/Byx_old/model/Bitmap2D.h"

#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/older/MetafilePicture.h"
#include "programs/older/PictureSurface.h"

#include "zelk/utils/Log.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace ByxOld {

Bitmap2D::Bitmap2D()
    : m_copy(1, 1, QImage::Format_RGB32)
{
    ClearCopy();
}

double Bitmap2D::dx() const
{
    return m_original.width() * TwipsPerPixel();
}

double Bitmap2D::dy() const
{
    return m_original.height() * TwipsPerPixel();
}

void Bitmap2D::ClearCopy()
{
    // Fills without resizing, so after a failed load the old dimensions and side lengths still
    // stand.
    m_copy.fill(Older::PictureSurface::Colour(coloreSfondo));
}

void Bitmap2D::SetNomeFile(const QString& path)
{
    ClearCopy();
    // Any picture format, metafiles included; cached copies carry no picture suffix.
    QString error;
    const QImage picture = Older::MetafilePicture::Load(path, error);
    if (picture.isNull()) {
        m_original = QImage();
        m_path.clear();
        return;
    }
    m_original = picture.convertToFormat(QImage::Format_RGB32);
    m_path = path;
    m_copy = m_original.copy();
    latoCopiaX = m_copy.width() * TwipsPerPixel();
    latoCopiaY = m_copy.height() * TwipsPerPixel();
}

QString Bitmap2D::NomeFile() const
{
    const int slash = std::max(m_path.lastIndexOf(QLatin1Char('\\')), m_path.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? m_path : m_path.mid(slash + 1);
}

QImage Bitmap2D::Turned(const QImage& picture, double degrees, int32_t background)
{
    const QImage source = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const double theta = Radians(degrees);
    const int w0 = source.width(), h0 = source.height();
    // Half the source size, the centre from which source coordinates are measured. With halves
    // rounded to even, a width of 7 gives a = 4 and limitX = 8, which is why the loop tests w0 as
    // well.
    const double a = RoundEven(w0 / 2.0), b = RoundEven(h0 / 2.0);
    const double s = std::sin(theta), k = std::cos(theta);
    // Bounding box of the turned picture: 100 by 50 turned by 90 degrees needs 50 by 100.
    const int width = static_cast<int>(RoundEven(std::fabs(w0 * k) + std::fabs(h0 * s)));
    const int height = static_cast<int>(RoundEven(std::fabs(w0 * s) + std::fabs(h0 * k)));
    QImage out(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    out.fill(Older::PictureSurface::Colour(background));
    if (source.isNull())
        return out;
    const int iFrom = static_cast<int>(RoundEven(-width / 2.0)), iTo = static_cast<int>(RoundEven(width / 2.0));
    const int jFrom = static_cast<int>(RoundEven(-height / 2.0)), jTo = static_cast<int>(RoundEven(height / 2.0));
    const int halfW = iTo, halfH = jTo;
    const int limitX = static_cast<int>(2 * a), limitY = static_cast<int>(2 * b);
    for (int j = jFrom; j <= jTo; ++j) {
        const int ty = j + halfH;
        // The last row and column fall outside the copy, as the rule reaches one past it.
        if (ty < 0 || ty >= out.height())
            continue;
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(ty));
        for (int i = iFrom; i <= iTo; ++i) {
            const int tx = i + halfW;
            if (tx < 0 || tx >= out.width())
                continue;
            // Works backwards from each target pixel to its source, so that the result has no
            // holes. At 90 degrees sx = j + a and sy = b - i: the source's top row lands on the
            // right, a clockwise turn on screen.
            const double sx = RoundEven(i * k + j * s + a);
            if (sx < 0 || sx >= limitX || sx >= w0)
                continue;
            const double sy = RoundEven(j * k - i * s + b);
            if (sy < 0 || sy >= limitY || sy >= h0)
                continue;
            // The casts rely on both images being 32-bit RGB, which the conversion at the top
            // ensures for the source.
            row[tx] = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(sy)))[static_cast<int>(sx)];
        }
    }
    return out;
}

void Bitmap2D::SetWorkingCopy(const QImage& copy)
{
    m_copy = copy;
    latoCopiaX = m_copy.width() * TwipsPerPixel();
    latoCopiaY = m_copy.height() * TwipsPerPixel();
}

void Bitmap2D::RotazioneImmagine(double degrees)
{
    // The angle is absolute: 10 degrees after 20 leaves the picture at 10, and repeated turns do
    // not add up resampling losses.
    SetWorkingCopy(Turned(m_original, degrees, coloreSfondo));
}

bool Bitmap2D::SalvaBitmapCopia(const QString& path) const
{
    QSaveFile file(path);
    // QSaveFile replaces the target only at commit, so a failed write leaves an earlier file
    // intact.
    if (!file.open(QIODevice::WriteOnly) || !m_copy.save(&file, "BMP") || !file.commit()) {
        Zelk::Utils::Log("Byx_old: cannot write the turned picture %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool Bitmap2D::PInBitmap(float xp, float yp) const
{
    const float left = static_cast<float>(X - latoCopiaX / 2), right = static_cast<float>(X + latoCopiaX / 2);
    const float top = static_cast<float>(Y - latoCopiaY / 2), bottom = static_cast<float>(Y + latoCopiaY / 2);
    return left <= xp && xp <= right && top <= yp && yp <= bottom;
}

void Bitmap2D::Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t, int32_t)
{
    if (!visibile || !dest)
        return;
    const PlanePair p = PlaneCoordinates(piano, X, Y, Z);
    const double tpp = TwipsPerPixel();
    // fS scales the position only; the picture keeps its own size apart from the zoom, and x0 and
    // y0 are added after the scaling.
    const double ch = RoundEven(p.h * fS), cv = RoundEven(p.v * fS);
    const double left = RoundEven(ch - m_copy.width() * tpp / 2 + x0);
    const double top = RoundEven(cv - m_copy.height() * tpp / 2 + y0);
    const Zoom z = CurrentZoom();
    dest->PaintPicture(m_copy, z.Times(left), z.Times(top), z.Times(m_copy.width() * tpp), z.Times(m_copy.height() * tpp));
}

void Bitmap2D::Rot(const AsseRot3D& axis, double degrees)
{
    RotatePoint(axis, degrees, X, Y, Z);
}

std::shared_ptr<Bitmap2D> Bitmap2D::Copia() const
{
    auto copy = std::make_shared<Bitmap2D>();
    copy->coloreSfondo = coloreSfondo;
    copy->SetNomeFile(NomeFile());
    copy->SetX_0(m_start[0]);
    copy->SetY_0(m_start[1]);
    copy->SetZ_0(m_start[2]);
    // SetX_0 and its siblings also overwrite X, Y and Z, so the current position has to follow
    // them.
    copy->X = X;
    copy->Y = Y;
    copy->Z = Z;
    copy->latoCopiaX = latoCopiaX;
    copy->latoCopiaY = latoCopiaY;
    copy->visibile = visibile;
    return copy;
}

} // namespace ByxOld
