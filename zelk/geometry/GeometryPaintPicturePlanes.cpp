#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/PictureTextureNames.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/images/InternalImage.h"
#include "zelk/utils/Log.h"

#include <QImage>
#include <QOpenGLContext>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <cstdint>

namespace Zelk::Geometry {

namespace {

// The planes' texture ranges are shared by every scene (the views share one context). A range
// keeps what it holds until another plane needs it, so an undone reset or a second view draws
// without uploading again.
using PictureTextureNames::kPlaneTexturesFirst;
using PictureTextureNames::kPlaneTextureSlots;
using PictureTextureNames::kPlaneTexturesPerSlot;

struct PlaneTextureSlot {
    const OpenGL::BigImage* plane = nullptr;
    long long pictureKey = 0;
    std::uint64_t lastUse = 0;
};

PlaneTextureSlot g_planeSlots[kPlaneTextureSlots];
std::uint64_t g_planeSlotClock = 0;
const void* g_planeSlotsGroup = nullptr;

// The slots hold textures of one share group: once the views' contexts are all gone, the next
// ones start without them.
void ForgetPlaneSlotsOfOtherGroups()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    const void* group = context ? context->shareGroup() : nullptr;
    if (group == g_planeSlotsGroup)
        return;
    for (PlaneTextureSlot& slot : g_planeSlots)
        slot = PlaneTextureSlot();
    g_planeSlotsGroup = group;
}

int PlaneSlotFirstName(int slot)
{
    return kPlaneTexturesFirst + slot * kPlaneTexturesPerSlot;
}

int PlaneTilesAcross(int pixels)
{
    return (pixels + OpenGL::BigImage::kTileSize - 1) / OpenGL::BigImage::kTileSize;
}

// The slot whose tiles show this picture on this plane, loaded now when none does; -1 when the
// picture cannot be loaded.
int PlaneSlotFor(OpenGL::BigImage& plane, const QImage& picture)
{
    const long long key = picture.cacheKey();
    for (int i = 0; i < kPlaneTextureSlots; ++i) {
        PlaneTextureSlot& slot = g_planeSlots[i];
        if (slot.plane == &plane && slot.pictureKey == key && plane.IsLoaded()
            && plane.GetFirstTextureName() == PlaneSlotFirstName(i))
            return i;
    }
    int chosen = 0;
    for (int i = 1; i < kPlaneTextureSlots; ++i)
        if (g_planeSlots[i].lastUse < g_planeSlots[chosen].lastUse)
            chosen = i;
    PlaneTextureSlot& slot = g_planeSlots[chosen];
    PictureTextureNames::Claim();
    // Load takes a picture it may convert in place: a copy keeps the decoded one as it is.
    QImage tiles = picture;
    const int side = 32 * OpenGL::BigImage::kTileSize;
    if (PlaneTilesAcross(tiles.width()) * PlaneTilesAcross(tiles.height()) > kPlaneTexturesPerSlot)
        tiles = tiles.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    slot = PlaneTextureSlot();
    if (!plane.Load(&tiles, PlaneSlotFirstName(chosen))) {
        Utils::Log("PaintPicturePlanes: the picture of %d x %d pixels was not loaded", picture.width(),
            picture.height());
        return -1;
    }
    slot.plane = &plane;
    slot.pictureKey = key;
    return chosen;
}

} // namespace

void PaintPicturePlanes(Geometry& scene)
{
    const std::vector<Images::InternalImage*>& pictures = scene.GetInternalImages();
    const int* indices = scene.GetParameters().picturePlaneIndices;
    bool stateSaved = false;
    for (int planeIndex = 0; planeIndex < 4; ++planeIndex) {
        const int index = indices[planeIndex];
        if (index < 0 || index >= static_cast<int>(pictures.size()) || !pictures[std::size_t(index)])
            continue;
        const QImage* picture = pictures[std::size_t(index)]->GetImage();
        if (!picture || picture->isNull())
            continue;
        if (!stateSaved) {
            // See-through: what is drawn later behind a plane still shows through it.
            glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT);
            glDepthMask(GL_FALSE);
            stateSaved = true;
            ForgetPlaneSlotsOfOtherGroups();
        }
        OpenGL::BigImageWithMatrix& plane = scene.GetSliceFrame(planeIndex);
        const int slot = PlaneSlotFor(plane, *picture);
        if (slot < 0)
            continue;
        g_planeSlots[slot].lastUse = ++g_planeSlotClock;
        plane.Draw(0.0f, 0.0f, 0.0f, 0.0f, true);
    }
    if (stateSaved)
        glPopAttrib();
}

} // namespace Zelk::Geometry
