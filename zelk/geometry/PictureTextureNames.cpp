#include "zelk/geometry/PictureTextureNames.h"

#include <QtGui/qopengl.h>

namespace Zelk::Geometry::PictureTextureNames {

void Claim()
{
    // The names are bound lowest first, so the highest one is a texture only once all are; a new
    // share group (the views' contexts made again) does not have it yet.
    if (glIsTexture(static_cast<GLuint>(kEnd - 1)))
        return;
    for (int name = kSideXRay; name < kEnd; ++name)
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace Zelk::Geometry::PictureTextureNames
