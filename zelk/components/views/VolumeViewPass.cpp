/*
 * Draws a study's volume with the current OpenGL modelview, and does nothing for a volume without
 * layers.
 */
#include "zelk/components/views/VolumeViewPass.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumeDrawing.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <GL/gl.h>

#include <vector>

namespace Zelk::Components {

void PaintVolumeInView(Studies::Study& study, bool drawSectionOutlines)
{
    Layers::LayerContainer& volume = study.GetLayerContainer();
    if (volume.GetLayerCount() == 0)
        return;
    glPushMatrix();
    // Volume points are scene points with x and z mirrored.
    glScalef(-1.0f, 1.0f, -1.0f);
    Math::Matrix view;
    glGetDoublev(GL_MODELVIEW_MATRIX, view.m);
    // Only the rotation and scale are kept, so where the scene stands does not influence the
    // choice of slice direction. That direction then tells UpdateTextures what to prepare before
    // DrawVolume runs.
    view[12] = view[13] = view[14] = 0.0;
    std::vector<Layers::VolumeSliceQuad> stack;
    const int direction = volume.GetVolumeSliceStack(view, stack);
    volume.UpdateTextures(direction, false);
    volume.DrawVolume(view);
    // The outlines are drawn after the pop, under the caller's own modelview without the
    // mirroring.
    glPopMatrix();
    if (drawSectionOutlines)
        volume.DrawSectionOutlines(false);
}

} // namespace Zelk::Components
