/*
 * Draws the X-ray pictures, the set-up picture with its mask cut out, and the cephalometry
 * tracings. The picture painters rebuild a texture from an adjusted image only when a flag asks
 * for it, and otherwise draw what was loaded before; an early return leaves the flag as it was.
 * SetSecondTracing stores, without owning it, the tracing that PaintCephalometry later draws
 * beside the current one.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/PictureTextureNames.h"
#include "zelk/images/InternalImage.h"
#include "zelk/opengl/BigImage.h"
#include "zelk/opengl/Extensions.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtGui/qopengl.h>

#include <memory>

namespace Zelk::Geometry {

namespace {

void SetColour(float r, float g, float b, float a)
{
    if (const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(r, g, b, a);
    else
        glColor4f(r, g, b, a);
}

// Null for an index outside the list, which covers the -1 that stands for no picture.
Images::InternalImage* PictureAt(const std::vector<Images::InternalImage*>& pictures, int index)
{
    return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[std::size_t(index)] : nullptr;
}

} // namespace

// Needs the articulator pose, cephalometry mode or the everywhere switch, and fewer than three
// plane points: the third point hides the pictures.
void Geometry::PaintXRayPictures()
{
    const GeometryParameters& p = m_parameters;
    if (!(m_articulatorPoseActive || m_cephalometryMode || p.xrayShownEverywhere)
        || p.planePoints.size() >= 3)
        return;
    const std::vector<Images::InternalImage*> pictures = GetStudyPictureList();
    if (!pictures.empty())
        SetColour(1.0f, 1.0f, 1.0f, 0.9f);
    if (m_xrayReload) {
        // The unique_ptr deletes the adjusted image once Load has returned. Without a picture or
        // an image the target keeps what it held.
        const auto load = [&](int index, OpenGL::BigImage& target, int textures) {
            if (Images::InternalImage* picture = PictureAt(pictures, index)) {
                std::unique_ptr<QImage> image(
                    picture->GetAdjustedImage(p.xrayBrightness, p.xrayContrast, p.xrayGamma));
                if (image) {
                    PictureTextureNames::Claim();
                    target.Load(image.get(), textures);
                }
            }
        };
        load(p.xrayIndex, GetXRayImage(0), PictureTextureNames::kSideXRay);
        load(p.frontXrayIndex, GetXRayImage(1), PictureTextureNames::kFrontXRay);
        // Cleared even when nothing could be loaded, so a failing picture is not tried again on
        // each paint.
        m_xrayReload = false;
    }
    if (p.xrayIndex != -1) {
        // The tracing is drawn on the picture in its own frame, so cephalometry shows it unplaced.
        if (m_cephalometryMode)
            GetXRayImage(0).DrawInPlaneXZ(0.0f, 0.0f, 0.0f, true);
        else
            GetXRayImage(0).DrawInPlaneXZ(p.xrayPlacement[0], p.xrayPlacement[1], p.xrayPlacement[2], true);
    }
    // The placement is stored as y, x, z, rotation, so [1] goes in before [0]. A stored z of 0 is
    // drawn at -50.
    if (p.frontXrayIndex != -1 && !m_cephalometryMode)
        GetXRayImage(1).DrawInPlaneYZ(p.frontXrayPlacement[1], p.frontXrayPlacement[0],
            p.frontXrayPlacement[2] - 50.0f, p.frontXrayPlacement[3], true);
}

void Geometry::PaintSetupPicture()
{
    const GeometryParameters& p = m_parameters;
    const std::vector<Images::InternalImage*> pictures = GetStudyPictureList();
    if (!IsToolOn(SceneTool::ContourEditing) || pictures.empty())
        return;
    SetColour(1.0f, 1.0f, 1.0f, 0.9f);
    if (m_setupPictureRebuild) {
        Images::InternalImage* picture = PictureAt(pictures, p.setupPictureIndex);
        std::unique_ptr<QImage> adjusted(
            picture ? picture->GetAdjustedImage(p.xrayBrightness, p.xrayContrast, p.xrayGamma) : nullptr);
        if (adjusted) {
            // The fading and the cut-out below both need an alpha channel.
            const QImage source = adjusted->convertToFormat(QImage::Format_ARGB32);
            const int width = static_cast<int>(source.width() * p.setupPictureScale);
            const int height = static_cast<int>(source.height() * p.setupPictureScale);
            QImage scaled = source.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&scaled);
            // Fades the picture by redrawing a copy at partial opacity on the cleared image; the
            // copy has to be taken before the fill.
            if (p.setupPictureOpacity < 100) {
                const QImage copy = scaled.copy();
                scaled.fill(Qt::transparent);
                painter.setOpacity(p.setupPictureOpacity / 100.0);
                painter.drawImage(0, 0, copy);
                painter.setOpacity(1.0);
            }
            const QVector<QPointF>& mask = picture->GetMaskPoints();
            // Mask points are in source pixels. The factor uses the width really reached, since
            // the casts drop fractions: a square of 1001 pixels at scale 0.5 becomes 500 wide, a
            // factor of about 0.4995.
            const double factor = source.width() > 0 ? double(scaled.width()) / source.width() : 1.0;
            QPolygonF polygon;
            for (const QPointF& point : mask)
                polygon << point * factor;
            // Source mode overwrites colour and alpha together. In the default mode a transparent
            // brush would leave the picture showing inside the mask.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setPen(Qt::NoPen);
            if (!mask.isEmpty()) {
                // Transparent in the middle, darker towards the rim of the mask.
                const QRectF box = QPolygonF(mask).boundingRect();
                QRadialGradient gradient(
                    box.center() * p.setupPictureScale, box.width() / 2.0 * p.setupPictureScale);
                gradient.setColorAt(0.0, Qt::transparent);
                // An opacity of 50 gives alpha 127. Beyond the radius, half the mask's width, the
                // gradient keeps this rim colour.
                gradient.setColorAt(1.0, QColor(0, 0, 0, p.setupPictureOpacity * 255 / 100));
                painter.setBrush(gradient);
            } else {
                painter.setBrush(Qt::transparent);
            }
            painter.drawPolygon(polygon);
            // The painter has to finish with the image before Load takes it.
            painter.end();
            PictureTextureNames::Claim();
            GetSetupPictureImage().Load(&scaled, PictureTextureNames::kSetupPicture);
        }
        m_setupPictureRebuild = false;
        m_xrayReload = false;
    }
    if (p.setupPictureIndex == -1)
        return;
    // The picture is drawn uncut by these two clip planes, and each is switched on again only if
    // it was on at entry.
    const GLboolean clip0 = glIsEnabled(GL_CLIP_PLANE0);
    const GLboolean clip1 = glIsEnabled(GL_CLIP_PLANE1);
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    // The opacity percentage goes in unscaled: anything above 1 is opaque.
    SetColour(1.0f, 1.0f, 1.0f, static_cast<float>(p.setupPictureOpacity));
    // z is raised by 30. xrayPlacement[2] is the X-ray's rotation and joins in only while
    // setupPictureControl is set.
    GetSetupPictureImage().DrawInPlaneYZRotated(p.setupPicturePosition[0], p.setupPicturePosition[1],
        p.setupPicturePosition[2] + 30.0f, p.setupPictureRotation,
        p.setupPictureControl ? p.xrayPlacement[2] : 0.0f, 0.0f, true);
    if (clip0)
        glEnable(GL_CLIP_PLANE0);
    if (clip1)
        glEnable(GL_CLIP_PLANE1);
}

void Geometry::SetSecondTracing(
    Cephalometry::Cephalometry* tracing, bool shown, bool lines, bool points, bool contours)
{
    // The raw pointer is paired with a weak one, which PaintCephalometry tests before it uses the
    // tracing. A null tracing gets an empty weak pointer, and that counts as expired.
    m_secondTracing = tracing;
    m_secondTracingLife = tracing ? tracing->WatchLife() : std::weak_ptr<const void>();
    m_secondTracingShown = shown;
    m_secondTracingFlags = { lines, points, contours };
}

void Geometry::PaintCephalometry(Studies::Study*, bool first, bool second)
{
    if (!m_cephalometryMode)
        return;
    if (const Cephalometry::Cephalometry* tracing = GetCurrentCephalometry())
        tracing->Paint(m_parameters.globalMatrix, false, true, true, true, first, second);
    // The second tracing also needs an X-ray index and its own shown switch; the current tracing
    // above needs neither.
    if (m_parameters.xrayIndex != -1 && m_secondTracingShown && m_secondTracing && !m_secondTracingLife.expired())
        m_secondTracing->Paint(m_parameters.globalMatrix, true, m_secondTracingFlags[0],
            m_secondTracingFlags[1], m_secondTracingFlags[2], false, false);
}

} // namespace Zelk::Geometry
