// The one-time check of what the OpenGL implementation offers for volume drawing, and the
// process-wide volume quality flags.
#include "zelk/layers/LayerContainer.h"

#include "zelk/math/Plane.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Log.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#ifndef GL_MAX_3D_TEXTURE_SIZE
// Some platforms' gl.h stops at OpenGL 1.1, which has no 3D textures and so lacks this name.
#define GL_MAX_3D_TEXTURE_SIZE 0x8073
#endif

namespace Zelk::Layers {

// Set by the first OGLInit call that finds a current context. The limits below describe that
// context's implementation and are not asked for again.
bool LayerContainer::s_oglInitDone = false;
bool LayerContainer::s_texture3DAvailable = false;
// Both sizes are 0 until OGLInit has run, and the 3D one stays 0 where 3D textures are missing.
int LayerContainer::s_maxTexture3DSize = 0;
int LayerContainer::s_maxTextureSize = 0;
bool LayerContainer::s_goodVolumeQuality = false;
bool LayerContainer::s_mipVolumeQuality = false;

void LayerContainer::OGLInit()
{
    // Without a context there is nothing to ask; the first view's initialisation asks again.
    if (s_oglInitDone || !QOpenGLContext::currentContext())
        return;
    s_oglInitDone = true;
    OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    extensions->CheckError("LayerContainer::OGLInit After creation of instance");
    extensions->Reload();
    unsigned major = 1, minor = 0;
    extensions->GetVersion(major, minor);
    Utils::Log("OpenGL version %d.%d", int(major), int(minor));
    Utils::Log("OpenGL renderer %s", extensions->GetRendererString().c_str());
    Utils::Log("OpenGL vendor %s", extensions->GetVendorString().c_str());
    extensions->CheckError("LayerContainer::OGLInit After checking extensions");
    extensions->LogGPUMemory();
    if (extensions->Has3DTextures()) {
        Utils::Log("Texture 3D is available on this hardware");
        s_texture3DAvailable = true;
        // Asked only when 3D textures exist: an implementation that does not know the name raises
        // a GL error and leaves size untouched.
        GLint size = 0;
        glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &size);
        s_maxTexture3DSize = size;
        Utils::Log("Max texture 3D size: %dx%dx%d", size, size, size);
    } else {
        Utils::Log("Texture 3D is NOT available on this hardware");
    }
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    s_maxTextureSize = size;
    Utils::Log("Max texture size: %dx%d", size, size);
    Utils::Log(extensions->HasActiveTexture() ? "Multitexturing available" : "Multitexturing NOT available");
    extensions->CheckError("LayerContainer::OGLInit After checking multitexturing");
    s_goodVolumeQuality = false;
}

// Uses the fixed-function clip plane 0. OpenGL transforms the equation with the modelview matrix
// current at the call, so origin and normal must be in the coordinates that matrix expects, and
// later matrix changes do not move the plane.
void LayerContainer::EnableOpenGLClipPlane(bool enable, const Math::Point& origin, const Math::Vector& normal)
{
    // Switching off ignores origin and normal, so their values do not matter then.
    if (!enable) {
        glDisable(GL_CLIP_PLANE0);
        return;
    }
    Math::Plane plane;
    plane.SetByPointAndNormal(origin, normal);
    const GLdouble equation[4] = { plane.a, plane.b, plane.c, plane.d };
    // The equation is set before the plane is enabled, so clipping does not start with one left
    // from an earlier call.
    glClipPlane(GL_CLIP_PLANE0, equation);
    glEnable(GL_CLIP_PLANE0);
}

} // namespace Zelk::Layers
