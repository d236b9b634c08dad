// The volume's textures: the size limit, the build of the texture set (coloured by the job,
// uploaded on the GUI thread), the transfer table and the three axis slice images.
#include "zelk/layers/LayerContainer.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerFilterRange.h"
#include "zelk/layers/LayerPool.h"
#include "zelk/layers/VolumeSurface.h"
#include "zelk/layers/VolumeTextures.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"
#include "zelk/utils/ThreadJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QThread>

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#ifndef GL_TEXTURE_3D
// Some platform headers, such as the gl.h of Windows, stop at OpenGL 1.1 and lack the names for 3D
// textures.
#define GL_TEXTURE_3D 0x806F
#endif
#ifndef GL_TEXTURE_WRAP_R
#define GL_TEXTURE_WRAP_R 0x8072
#endif

namespace Zelk::Layers {

// Zero means not chosen yet. The limit is shared by all volumes, so when
// CreateTexturesWithFallback halves it for one, the others build smaller textures too until
// ResetTextureSizeLimit.
int LayerContainer::s_textureSizeLimit = 0;
// Chosen together with the limit. Colouring and upload both read it and must see the same value,
// because it decides how many slices are staged and how they are sent.
bool LayerContainer::s_use3DTextures = false;
// When set, this is called for the 3D allocation in place of the function from the extensions.
LayerContainer::TexImage3DCall LayerContainer::s_texImage3DCall = nullptr;

namespace {

// The GL errors left over from before, so that a check after a call sees only that call's.
void DrainErrors()
{
    // The bound ends the loop where glGetError goes on reporting an error, as it can without a
    // current context.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// True when the call before left an error, which is logged with the text.
bool LogError(const char* text)
{
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return false;
    // The text is a format string and needs exactly one conversion for the unsigned error code.
    Utils::Log(text, unsigned(error));
    return true;
}

// Qt's text drawing uploads its glyphs with the default row alignment: the uploads here put back
// the pixel store they found.
class PixelStoreGuard {
public:
    PixelStoreGuard()
    {
        // Saves the whole client pixel store on GL's own stack; the destructor pops it.
        // Construction and destruction therefore need the same context to be current.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        // Rows are packed without padding. With the default alignment of 4, a row of five two-byte
        // pixels would be read as 12 bytes instead of 10, and the image would come out slanted.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }
    ~PixelStoreGuard() { glPopClientAttrib(); }
    // A copy would pop the attribute stack a second time.
    PixelStoreGuard(const PixelStoreGuard&) = delete;
    PixelStoreGuard& operator=(const PixelStoreGuard&) = delete;
};

// Deletion needs a context of the group the names were made in, on its thread.
bool CanTouchGL()
{
    // Checks only that a context is current on this thread. Whether it belongs to the group that
    // made the names is for the caller to compare.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && context->thread() == QThread::currentThread();
}

// Works on the texture currently bound to the target. The minifying filter has to be set: GL's
// default expects mipmaps, and with only level 0 uploaded the texture would be incomplete and not
// be sampled.
void SetLinearClamped(GLenum target)
{
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP);
    if (target == GL_TEXTURE_3D)
        glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP);
}

// A job of the volume: runs one of its bodies wherever the runner chooses.
class VolumeJob : public Utils::ThreadJob {
public:
    explicit VolumeJob(std::function<void()> body) : m_body(std::move(body)) {}
    void DoThreadJob() override { m_body(); }

private:
    std::function<void()> m_body;
};

} // namespace

// The first call decides, and later ones return at once until ResetTextureSizeLimit, whatever
// quality they pass. If the maximum size is still 0, the limit stays 0 and the next call chooses
// again.
void LayerContainer::ChooseTextureSizeLimit(int quality)
{
    if (s_textureSizeLimit != 0)
        return;
    int base = 0;
    if (s_texture3DAvailable) {
        s_use3DTextures = true;
        base = s_maxTexture3DSize;
    } else {
        s_use3DTextures = false;
        base = s_maxTextureSize;
    }
    // A driver maximum of 2048 gives 512, 256 or 128 for quality 2, 1 or anything else; a smaller
    // maximum wins over the cap.
    const int cap = quality == 2 ? 512 : quality == 1 ? 256 : 128;
    s_textureSizeLimit = std::min(base, cap);
}

// Only the choice is forgotten. Textures already built stay until something invalidates them.
void LayerContainer::ResetTextureSizeLimit()
{
    s_textureSizeLimit = 0;
    s_use3DTextures = false;
}

// The colours are baked into the volume's texels, so a new table means colouring the whole set
// again, not just replacing the table texture.
void LayerContainer::SetTransferPoints(const std::vector<Images::ColorStop>& points)
{
    m_textures->transferPoints = points;
    InvalidateTextures();
}

// Sets flags only, so it needs no context. The next UpdateTextures uploads the table and rebuilds
// the set, and the next UpdateSliceImages redraws its images; until then the old names remain
// usable.
void LayerContainer::InvalidateTextures()
{
    m_textures->built = false;
    m_textures->sliceImagesStale = true;
}

// Moves every texture name onto the waiting list first and deletes the list only if the current
// context allows it. Otherwise the names wait there for a later call or for CreateTextures.
void LayerContainer::ReleaseTextures()
{
    VolumeTextures& t = *m_textures;
    std::vector<unsigned>& names = t.namesToDelete;
    names.insert(names.end(), t.volumeNames.begin(), t.volumeNames.end());
    t.volumeNames.clear();
    for (unsigned& name : t.sliceImageNames) {
        if (name)
            names.push_back(name);
        // A zero makes UpdateSliceImages generate a new name instead of drawing into one that is
        // about to be deleted.
        name = 0;
    }
    if (t.transferName)
        names.push_back(t.transferName);
    t.transferName = 0;
    InvalidateTextures();
    // Only in the context group that made them: the same numbers name other textures elsewhere.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // With no group recorded, any current context is accepted.
    if (!names.empty() && CanTouchGL() && (!t.group || context->shareGroup() == t.group)) {
        glDeleteTextures(GLsizei(names.size()), names.data());
        names.clear();
        t.group = nullptr;
    }
}

// Also true after CreateTexturesWithFallback has given up, so it does not prove that there is a
// texture to draw.
bool LayerContainer::AreTexturesBuilt() const { return m_textures->built; }

// The single 3D texture, or the first slice of a 2D stack; 0 when there is none.
unsigned LayerContainer::GetVolumeTextureName() const
{
    return m_textures->volumeNames.empty() ? 0u : m_textures->volumeNames.front();
}

unsigned LayerContainer::GetVolumeTextureCount() const { return unsigned(m_textures->volumeNames.size()); }

// The size of the last successful upload. ReleaseTextures does not reset it, so check the name or
// count as well.
void LayerContainer::GetTextureSize(int out[3]) const { std::copy(m_textures->textureSize, m_textures->textureSize + 3, out); }

int LayerContainer::GetTextureDirection() const { return m_textures->direction; }

// k counts from 1, and image k shows direction k - 1. Any other k gives 0, GL's name for no
// texture.
unsigned LayerContainer::GetSliceImageName(int k) const
{
    return k >= 1 && k <= 3 ? m_textures->sliceImageNames[k - 1] : 0u;
}

bool LayerContainer::Create3DObject(int quality, VolumeSurface& out)
{
    // Every sample at the best quality; the lower ones skip samples along each axis.
    static const int kSteps[5] = { 4, 3, 2, 1, 1 };
    // Quality is clamped to the table: 1 takes every third sample, and 7 counts as 4 and takes all
    // of them.
    m_surfaceStep = kSteps[std::clamp(quality, 0, 4)];
    // The job writes straight into the caller's object through this pointer, which is valid only
    // until RunJob returns and is cleared right after.
    m_surface = &out;
    // Cleared beforehand, so a job that never runs its body reports failure and not the result of
    // an earlier call.
    m_surfaceBuilt = false;
    RunJob(1, QCoreApplication::translate("LayerContainer", "Creating 3D object").toStdWString());
    m_surface = nullptr;
    return m_surfaceBuilt;
}

// Kind 0 colours the texture images and kind 1 extracts the surface; both leave their result in
// members, since a job returns nothing.
void LayerContainer::RunJob(int kind, const std::wstring& message)
{
    // The job lives on this stack frame and captures this, so the progress object's RunJob must
    // not return before the job has finished.
    VolumeJob job([this, kind] {
        if (kind == 0)
            m_textures->stagingReady = ColorTextureImages();
        else if (kind == 1 && m_surface)
            m_surfaceBuilt = ExtractVolumeSurface(
                *this, viewState.volumeRange[0], viewState.volumeRange[1], m_surfaceStep, *m_surface, m_progress);
    });
    job.SetMessage(message);
    // Without a progress object the body runs right here, on the calling thread.
    if (m_progress)
        m_progress->RunJob(&job);
    else
        job.DoThreadJob();
}

void LayerContainer::UpdateTextures(int direction, bool force)
{
    // Takes effect only when no limit has been chosen before; an earlier choice of quality stands.
    ChooseTextureSizeLimit(1);
    VolumeTextures& t = *m_textures;
    if (!t.built) {
        // The table goes first because the colouring that follows reads its image.
        UploadTransferTexture();
        force = true;
    }
    const bool rangeChanged = t.range[0] != viewState.volumeRange[0] || t.range[1] != viewState.volumeRange[1];
    bool rebuild = force;
    // One 3D texture serves every viewing direction, so only a new range matters. A stack of 2D
    // slices is cut along one direction and has to be rebuilt when that changes.
    if (s_use3DTextures) {
        if (rangeChanged) {
            t.range[0] = viewState.volumeRange[0];
            t.range[1] = viewState.volumeRange[1];
            rebuild = true;
        }
    } else if (direction != t.direction || rangeChanged) {
        t.direction = std::clamp(direction, 0, 2);
        t.range[0] = viewState.volumeRange[0];
        t.range[1] = viewState.volumeRange[1];
        rebuild = true;
    }
    if (rebuild)
        CreateTexturesWithFallback();
}

void LayerContainer::CreateTexturesWithFallback()
{
    while (!CreateTextures()) {
        // Starting from 256, the sizes 256, 128 and 64 are tried; the next halving reaches 32 and
        // ends the attempts. The limit is not raised again here, so later builds start from the
        // smaller size.
        s_textureSizeLimit /= 2;
        if (s_textureSizeLimit <= 32) {
            Utils::Log("Error during creation of textures");
            // No further attempt until the volume changes.
            m_textures->built = true;
            break;
        }
    }
}

// Returns false only when the upload itself failed, which is the one case where
// CreateTexturesWithFallback tries again with a smaller limit.
bool LayerContainer::CreateTextures()
{
    OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    extensions->LogGPUMemory();
    VolumeTextures& t = *m_textures;
    if (!t.namesToDelete.empty()) {
        // Names of another context group are that group's to free; here they would hit others.
        QOpenGLContext* context = QOpenGLContext::currentContext();
        // This runs before the new build, so the memory of released textures is free again when
        // the new set is allocated.
        if (context && (!t.group || context->shareGroup() == t.group))
            glDeleteTextures(GLsizei(t.namesToDelete.size()), t.namesToDelete.data());
        t.namesToDelete.clear();
    }
    QElapsedTimer timer;
    timer.start();
    // The job's progress dialog runs events, and another view may make its own context current
    // meanwhile: the upload goes back to the context that asked for the textures.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QSurface* surface = context ? context->surface() : nullptr;
    RunJob(0, QCoreApplication::translate("LayerContainer", "Updating textures").toStdWString());
    if (context && surface && QOpenGLContext::currentContext() != context && !context->makeCurrent(surface)) {
        Utils::Log("LayerContainer::CreateTextures the view's context is gone");
        t.staging.clear();
        // True ends the retries, as a smaller size would not bring the context back. The set is
        // not marked as built, so the next UpdateTextures starts over.
        return true;
    }
    // When colouring failed there is nothing to upload, and the set still counts as built: it is
    // not tried again until it is invalidated, forced or given another range.
    const bool uploaded = !t.stagingReady || UploadTextureImages();
    t.staging.clear();
    // clear alone keeps the memory, which for 256 x 256 x 256 texels of four bytes is 64 MiB.
    t.staging.shrink_to_fit();
    if (!uploaded)
        return false;
    Utils::Log("Textures creates %d in %d ms.", t.direction, int(timer.elapsed()));
    extensions->LogGPUMemory();
    t.built = true;
    return true;
}

// The job's body: every texture slice resampled, windowed by the volume range and coloured by the
// transfer table into the staging buffer. No GL here: it may run on a worker.
bool LayerContainer::ColorTextureImages()
{
    VolumeTextures& t = *m_textures;
    t.staging.clear();
    // Zeroed first and filled in last, so a size other than zero means that every slice was
    // staged.
    std::fill(t.stagingSize, t.stagingSize + 3, 0);
    LayerFilterRange filter;
    filter.AddRange(viewState.volumeRange[0], viewState.volumeRange[1]);
    const int direction = t.direction;
    unsigned w = 0, h = 0, depth = 0;
    int bits = 16;
    if (!GetCrossLayerSize(direction, w, h, bits, depth, true, unsigned(s_textureSizeLimit)) || depth == 0)
        return false;
    unsigned slices = depth;
    // The slice count is the depth rounded up to a power of two, but no more than the rounded
    // limit. With a limit of 256, both 200 and 300 cross sections give 256 slices, stretched in
    // one case and thinned in the other.
    if (s_use3DTextures) {
        unsigned n = depth, l = unsigned(std::max(s_textureSizeLimit, 1));
        RoundUpToPowerOfTwo(n);
        RoundUpToPowerOfTwo(l);
        slices = std::min(n, l);
    }
    if (m_progress)
        m_progress->SetRange(0, int(slices));
    Utils::ProgressValueGuard done(m_progress, int(slices));
    PooledLayer scratch(w, h, std::uint32_t(bits));
    if (!scratch) {
        Utils::Log("LayerContainer::CreateTextures Error during creation layer");
        return false;
    }
    // Four bytes per texel, computed in size_t so that large slices do not overflow 32 bits.
    const std::size_t sliceBytes = std::size_t(w) * h * 4;
    try {
        // The largest allocation of the build. Running out of memory is turned into a plain
        // failure here, so the exception does not leave the job.
        t.staging.resize(sliceBytes * slices);
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainer::CreateTextures memory error");
        return false;
    }
    Images::ImageBuffer sliceImage(0);
    const int limit = s_textureSizeLimit;
    for (unsigned i = 0; i < slices; ++i) {
        // The first and the last texture slice sample the first and the last cross section.
        double position = 0.0;
        if (s_use3DTextures && slices > 1)
            position = double(i) * double(depth - 1) / double(slices - 1);
        else if (!s_use3DTextures)
            position = double(i);
        // Keeps the index within the depth even if rounding carries the position past the last
        // cross section.
        const unsigned index = std::min(unsigned(position), depth - 1);
        if (!CreateCrossLayer(direction, index, scratch.get(), true, unsigned(limit), position - double(index)))
            return false;
        filter.Apply(*scratch.get(), *scratch.get());
        sliceImage.WindowLayer(scratch->GetSampleGrid(), true, limit, viewState.volumeRange[0], viewState.volumeRange[1],
            &t.transferImage);
        // The copy below takes exactly sliceBytes, so an image of another size would be read past
        // its end or shift the slices after it.
        if (unsigned(sliceImage.GetWidth()) != w || unsigned(sliceImage.GetHeight()) != h)
            return false;
        std::memcpy(t.staging.data() + sliceBytes * i, sliceImage.GetPixels(), sliceBytes);
        if (m_progress)
            m_progress->SetValue(int(i));
    }
    t.stagingSize[0] = int(w);
    t.stagingSize[1] = int(h);
    t.stagingSize[2] = int(slices);
    return true;
}

bool LayerContainer::UploadTextureImages()
{
    VolumeTextures& t = *m_textures;
    OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    // An error left by earlier drawing would otherwise pass for a failed allocation and halve the
    // size limit for nothing.
    DrainErrors();
    const PixelStoreGuard store;
    LogError("OpenGL error glPixelStorei(): 0x%x");
    // The set before this one goes first: its names are ours to drop.
    if (!t.volumeNames.empty()) {
        glDeleteTextures(GLsizei(t.volumeNames.size()), t.volumeNames.data());
        LogError("OpenGL error glDeleteTextures(): 0x%x");
        t.volumeNames.clear();
    }
    const int w = t.stagingSize[0], h = t.stagingSize[1], slices = t.stagingSize[2];
    // Nothing was staged: this is a success without textures, and the former set is already gone.
    if (w == 0 || h == 0 || slices == 0)
        return true;
    const std::size_t sliceBytes = std::size_t(w) * std::size_t(h) * 4;
    if (s_use3DTextures) {
        GLuint name = 0;
        glGenTextures(1, &name);
        // Remembers which context group owns the names, so that ReleaseTextures and CreateTextures
        // do not delete equal numbers in another group.
        t.group = QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->shareGroup() : nullptr;
        t.volumeNames.push_back(name);
        glBindTexture(GL_TEXTURE_3D, name);
        LogError("OpenGL error glBindTexture(GL_TEXTURE_3D, ...): 0x%x");
        // The null pointer reserves storage without sending texels, so a size the driver refuses
        // shows up before any slice is transferred.
        if (s_texImage3DCall)
            s_texImage3DCall(GL_TEXTURE_3D, 0, GL_RGBA, w, h, slices, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        else
            extensions->glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, w, h, slices, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (LogError("OpenGL error glTexImage3D(GL_TEXTURE_3D, ...): 0x%x")) {
            glBindTexture(GL_TEXTURE_3D, 0);
            glDeleteTextures(1, &name);
            // The name must leave the list along with the texture, or the retry at half the size
            // would delete it a second time.
            t.volumeNames.clear();
            return false;
        }
        std::copy(t.stagingSize, t.stagingSize + 3, t.textureSize);
        // The slices follow one another in the staging buffer, so slice i starts at i times
        // sliceBytes and fills depth layer i.
        for (int i = 0; i < slices; ++i)
            extensions->glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, i, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                t.staging.data() + sliceBytes * std::size_t(i));
        SetLinearClamped(GL_TEXTURE_3D);
        glBindTexture(GL_TEXTURE_3D, 0);
        return true;
    }
    t.volumeNames.resize(std::size_t(slices));
    glGenTextures(slices, t.volumeNames.data());
    t.group = QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->shareGroup() : nullptr;
    for (int i = 0; i < slices; ++i) {
        glBindTexture(GL_TEXTURE_2D, t.volumeNames[std::size_t(i)]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
            t.staging.data() + sliceBytes * std::size_t(i));
        // One slice that fails drops the entire stack, including names that have no image yet,
        // because the retry changes the size of all of them.
        if (LogError("OpenGL error glTexImage2D(GL_TEXTURE_2D, ...): 0x%x")) {
            glBindTexture(GL_TEXTURE_2D, 0);
            glDeleteTextures(GLsizei(t.volumeNames.size()), t.volumeNames.data());
            t.volumeNames.clear();
            return false;
        }
        SetLinearClamped(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // Set only after the last slice went through, so a failed attempt leaves the former size in
    // place.
    t.textureSize[0] = w;
    t.textureSize[1] = h;
    t.textureSize[2] = slices;
    return true;
}

void LayerContainer::UploadTransferTexture()
{
    VolumeTextures& t = *m_textures;
    if (!t.transferImage.Resize(std::max(s_maxTextureSize, 8), 1, false))
        return;
    std::vector<Images::ColorStop> points = t.transferPoints;
    if (points.size() < 2) {
        // Without a table the volume is drawn white, its window giving the opacity.
        Images::ColorStop white;
        white.red = white.green = white.blue = 1.0f;
        points.assign(2, white);
        points[1].position = 1;
    }
    t.transferImage.FillGradient(points);
    // The table image is complete at this point, which is all the colouring needs; without a
    // usable context only the 1D texture is left out.
    if (!CanTouchGL())
        return;
    const PixelStoreGuard store;
    // The name is made once and reused; later calls replace its image.
    if (!t.transferName) {
        glGenTextures(1, &t.transferName);
        t.group = QOpenGLContext::currentContext()->shareGroup();
    }
    glBindTexture(GL_TEXTURE_1D, t.transferName);
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, t.transferImage.GetWidth(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
        t.transferImage.GetPixels());
    SetLinearClamped(GL_TEXTURE_1D);
    glBindTexture(GL_TEXTURE_1D, 0);
}

void LayerContainer::UpdateSliceImages(int xIndex, int yIndex, int zIndex)
{
    VolumeTextures& t = *m_textures;
    const int indices[3] = { xIndex, yIndex, zIndex };
    // Nothing is redrawn while the three indices and the range are unchanged and nothing has
    // invalidated the images.
    if (!t.sliceImagesStale && std::equal(indices, indices + 3, t.sliceIndices) && t.sliceRange[0] == viewState.volumeRange[0]
        && t.sliceRange[1] == viewState.volumeRange[1])
        return;
    // Noted before the images are made, so one that fails is not tried again until an index, the
    // range or the stale flag changes.
    std::copy(indices, indices + 3, t.sliceIndices);
    t.sliceRange[0] = viewState.volumeRange[0];
    t.sliceRange[1] = viewState.volumeRange[1];
    t.sliceImagesStale = false;
    const PixelStoreGuard store;
    // A maximum of 4096 gives 512, and a maximum still at 0 gives 8.
    const unsigned maxSize = unsigned(std::clamp(s_maxTextureSize, 8, 512));
    // Slice image k shows direction k - 1 at its index: x for the slices, z for the rows, y for the columns.
    const int at[3] = { xIndex, zIndex, yIndex };
    for (int direction = 0; direction < 3; ++direction) {
        unsigned w = 0, h = 0, count = 0;
        int bits = 16;
        // An index below 0 or past the last cross section skips this direction only. Its texture
        // keeps the former image, or its name stays 0 if there never was one.
        if (at[direction] < 0 || !GetCrossLayerSize(direction, w, h, bits, count, true, maxSize)
            || unsigned(at[direction]) >= count)
            continue;
        PooledLayer layer(w, h, std::uint32_t(bits));
        if (!layer || !CreateCrossLayer(direction, unsigned(at[direction]), layer.get(), true, maxSize, 0.0))
            continue;
        t.axisSliceImage.WindowLayer(layer->GetSampleGrid(), true, int(maxSize), -1, 0, nullptr);
        t.axisSliceImage.SetAlpha(255);
        unsigned& name = t.sliceImageNames[direction];
        if (!name) {
            glGenTextures(1, &name);
            t.group = QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->shareGroup() : nullptr;
        }
        glBindTexture(GL_TEXTURE_2D, name);
        // Two bytes per pixel, luminance and alpha, so odd widths depend on the row alignment of 1
        // set by the guard above.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, t.axisSliceImage.GetWidth(), t.axisSliceImage.GetHeight(), 0,
            GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, t.axisSliceImage.GetPixels());
        SetLinearClamped(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace Zelk::Layers
