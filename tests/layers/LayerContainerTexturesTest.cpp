/*
 * Builds small phantom volumes in a live OpenGL context, lets LayerContainer upload them, and
 * reads the texels back to compare with values worked out on the CPU. The size limit and the 3D
 * upload call are static state of LayerContainer, shared by the volumes in the process, so the
 * fixture resets both before and after a test. Two replacement upload functions make the driver
 * reject widths on demand and record them, which shows the retry sequence. The remaining tests
 * cover the three slice images, when they are uploaded again, and the pixel store state left
 * behind.
 */
#include "DicomTestSupport.h"

#include "support/GLContext.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/opengl/Extensions.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <vector>

#ifndef GL_TEXTURE_3D
// 3D textures entered OpenGL in version 1.2, and the gl.h of some platforms stops at 1.1, so the
// token may be absent.
#define GL_TEXTURE_3D 0x806F
#endif

using Zelk::Layers::LayerContainer;
using ZelkTest::LogCapture;

namespace {

// A phantom whose sample is a function of (column, row, layer), with a window that keeps part of it.
std::uint16_t Phantom(unsigned c, unsigned r, unsigned l) { return std::uint16_t(30000 + 13 * c + 29 * r + 41 * l); }

// The context is a member, so it is created before SetUp and destroyed after TearDown. A volume
// local to a test body is destroyed earlier still, while the context exists.
class VolumeTextures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no GL call of a test is
        // made without a valid context.
        ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString();
        LayerContainer::OGLInit();
        // A limit lowered by an earlier test would otherwise carry over:
        // RefusedUploadHalvesTheLimit leaves 64 after its first half.
        LayerContainer::ResetTextureSizeLimit();
        LayerContainer::SetTexImage3DCall(nullptr);
    }
    void TearDown() override
    {
        LayerContainer::SetTexImage3DCall(nullptr);
        LayerContainer::ResetTextureSizeLimit();
    }
    // Adds d layers of w by h 16-bit samples to the volume and sets a window of 31000 to 34000.
    // For a 64^3 phantom the samples run from 30000 to 30000 + 83 * 63 = 35229, so the window cuts
    // off both ends.
    void Fill(LayerContainer& volume, unsigned w, unsigned h, unsigned d)
    {
        for (unsigned l = 0; l < d; ++l) {
            auto* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(w, h, 16));
            for (unsigned r = 0; r < h; ++r)
                for (unsigned c = 0; c < w; ++c)
                    layer->GetSamples()[r * w + c] = Phantom(c, r, l);
        }
        // The samples were written straight into the layer buffers, so the extremes have to be
        // computed afterwards. AxisSliceImages scales its greys by them.
        volume.RecalculateMinMax();
        volume.viewState.volumeRange[0] = 31000;
        volume.viewState.volumeRange[1] = 34000;
    }

    ZelkTest::GLContext m_context;
};

// Widths turned down by the two functions below, in call order. They are free functions without
// state of their own, so the record lives here and a test clears it before use.
std::vector<int> s_refusedWidths;

// A driver that refuses every 3D texture wider than 64: the real call with a width it must reject.
void RefuseWide(unsigned target, int level, int internalFormat, int width, int height, int depth, int border,
    unsigned format, unsigned type, const void* pixels)
{
    // A negative width makes glTexImage3D raise GL_INVALID_VALUE and leave the texture undefined,
    // so the caller meets a genuine GL error and not a simulated one.
    if (width > 64) {
        s_refusedWidths.push_back(width);
        width = -1;
    }
    Zelk::OpenGL::Extensions::GetInstance()->glTexImage3D(
        target, level, internalFormat, width, height, depth, border, format, type, pixels);
}

// Rejects whatever width it is given, so the halving runs until LayerContainer gives up.
void RefuseAll(unsigned target, int level, int internalFormat, int width, int height, int depth, int border,
    unsigned format, unsigned type, const void* pixels)
{
    s_refusedWidths.push_back(width);
    Zelk::OpenGL::Extensions::GetInstance()->glTexImage3D(
        target, level, internalFormat, -1, height, depth, border, format, type, pixels);
}

} // namespace

TEST_F(VolumeTextures, SizeLimitChosenOnce)
{
    LayerContainer::ChooseTextureSizeLimit(1);
    ASSERT_TRUE(LayerContainer::IsTexture3DAvailable());
    EXPECT_TRUE(LayerContainer::GetUse3DTextures());
    EXPECT_EQ(LayerContainer::GetTextureSizeLimit(), std::min(LayerContainer::GetMaxTexture3DSize(), 256));
    // The limit is already chosen, so the argument 2 has no effect until ResetTextureSizeLimit is
    // called.
    LayerContainer::ChooseTextureSizeLimit(2);
    EXPECT_EQ(LayerContainer::GetTextureSizeLimit(), std::min(LayerContainer::GetMaxTexture3DSize(), 256));
    LayerContainer::ResetTextureSizeLimit();
    LayerContainer::ChooseTextureSizeLimit(0);
    // After the reset the choice is made afresh: 0 asks for 128 where 1 asked for 256, both capped
    // by what the driver supports.
    EXPECT_EQ(LayerContainer::GetTextureSizeLimit(), std::min(LayerContainer::GetMaxTexture3DSize(), 128));
}

// The 3D texture of a 64^3 phantom, read back, holds every slice as the CPU windows it: white from
// the empty transfer table, the window giving the opacity, samples outside it clear.
TEST_F(VolumeTextures, PhantomReadBackEqualsTheWindowedSlices)
{
    // A model's texture made first keeps its texels and its name stays its own.
    GLuint model = 0;
    glGenTextures(1, &model);
    glBindTexture(GL_TEXTURE_2D, model);
    const std::uint8_t texels[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glBindTexture(GL_TEXTURE_2D, 0);

    constexpr unsigned kN = 64;
    LayerContainer volume;
    Fill(volume, kN, kN, kN);
    LogCapture log;
    volume.UpdateTextures(0, false);
    ASSERT_TRUE(volume.AreTexturesBuilt());
    EXPECT_TRUE(log.Contains("Textures creates 0 in ")) << log.Read();
    const GLuint name = volume.GetVolumeTextureName();
    ASSERT_NE(name, 0u);
    EXPECT_NE(name, model);
    int size[3] = { 0, 0, 0 };
    volume.GetTextureSize(size);
    EXPECT_EQ(size[0], int(kN));
    EXPECT_EQ(size[1], int(kN));
    EXPECT_EQ(size[2], int(kN));

    std::vector<std::uint8_t> texture(std::size_t(kN) * kN * kN * 4);
    glBindTexture(GL_TEXTURE_3D, name);
    // Rows are packed without padding, as the index computation below assumes. An RGBA row here is
    // 64 * 4 = 256 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_3D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.data());
    glBindTexture(GL_TEXTURE_3D, 0);
    const int low = 31000, high = 34000;
    int mismatches = 0, inside = 0;
    for (unsigned l = 0; l < kN; ++l)
        for (unsigned r = 0; r < kN; ++r)
            for (unsigned c = 0; c < kN; ++c) {
                const int s = Phantom(c, r, l);
                // Columns vary fastest, then rows, then layers. Column 3, row 2, layer 1 starts at
                // byte ((1 * 64 + 2) * 64 + 3) * 4 = 16908.
                const std::uint8_t* texel = texture.data() + ((std::size_t(l) * kN + r) * kN + c) * 4;
                // Both bounds are exclusive: samples of exactly 31000 or 34000 are expected to be
                // fully clear.
                const bool in = s > low && s < high;
                inside += in;
                const std::uint8_t colour = in ? 255 : 0;
                // Integer division truncates, and the same rounding is expected of the texture. A
                // sample of 32500 gives 1500 * 255 / 3000 = 127. One of 31011 gives 0 while its
                // colour is still 255, and the highest inside value, 33999, gives 254.
                const std::uint8_t alpha = in ? std::uint8_t((s - low) * 255 / (high - low)) : 0;
                mismatches += texel[0] != colour || texel[1] != colour || texel[2] != colour || texel[3] != alpha;
            }
    EXPECT_EQ(mismatches, 0);
    // Guards against a comparison that passes because nearly all texels are clear.
    EXPECT_GT(inside, 1000);

    // The model's texels must have survived the volume upload, which shows that the build wrote to
    // a name of its own.
    std::uint8_t back[16] = {};
    glBindTexture(GL_TEXTURE_2D, model);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_TRUE(std::equal(texels, texels + 16, back));

    // Unchanged window: nothing happens unless forced; a new window rebuilds.
    const std::string before = log.Read();
    volume.UpdateTextures(0, false);
    EXPECT_EQ(log.Read(), before);
    volume.viewState.volumeRange[0] = 32000;
    volume.UpdateTextures(0, false);
    EXPECT_NE(log.Read(), before);
    // A new series drops the names.
    const GLuint rebuilt = volume.GetVolumeTextureName();
    ASSERT_NE(rebuilt, 0u);
    volume.Clear();
    EXPECT_FALSE(volume.AreTexturesBuilt());
    EXPECT_EQ(volume.GetVolumeTextureName(), 0u);
    // Clear must delete the GL object as well as forget its name. The model's texture, which the
    // volume does not own, has to remain.
    EXPECT_FALSE(glIsTexture(rebuilt));
    EXPECT_TRUE(glIsTexture(model));
    glDeleteTextures(1, &model);
}

// A driver refusing big 3D textures: the limit halves until the build fits, or gives up at 32.
TEST_F(VolumeTextures, RefusedUploadHalvesTheLimit)
{
    LayerContainer volume;
    // 300 columns exceed the 256 tried first, so the width is bound by the limit and shrinks with
    // it.
    Fill(volume, 300, 20, 10);
    s_refusedWidths.clear();
    LayerContainer::SetTexImage3DCall(&RefuseWide);
    volume.UpdateTextures(0, false);
    // 256 and 128 are refused and 64 passes, since RefuseWide rejects only widths above 64. The
    // limit stays at the width that worked.
    EXPECT_EQ(s_refusedWidths, (std::vector<int> { 256, 128 }));
    EXPECT_EQ(LayerContainer::GetTextureSizeLimit(), 64);
    EXPECT_NE(volume.GetVolumeTextureName(), 0u);

    // Without the reset the second pass would start at the 64 left by the first, and the list of
    // refused widths would be shorter.
    LayerContainer::ResetTextureSizeLimit();
    s_refusedWidths.clear();
    LayerContainer::SetTexImage3DCall(&RefuseAll);
    LogCapture log;
    // Volume and window are unchanged since the successful build, so the update has to be forced.
    volume.UpdateTextures(0, true);
    EXPECT_EQ(s_refusedWidths, (std::vector<int> { 256, 128, 64 }));
    EXPECT_TRUE(log.Contains("OpenGL error glTexImage3D(GL_TEXTURE_3D, ...): 0x")) << log.Read();
    EXPECT_TRUE(log.Contains("Error during creation of textures"));
    // A failed build still counts as built, with 0 as its name. That is why the unforced update
    // below makes no new attempt, and a driver that refuses is not asked again on each call.
    EXPECT_TRUE(volume.AreTexturesBuilt());
    EXPECT_EQ(volume.GetVolumeTextureName(), 0u);
    s_refusedWidths.clear();
    volume.UpdateTextures(0, false);
    EXPECT_TRUE(s_refusedWidths.empty());
}

// The three axis slice images: grey of the volume's extremes, opaque, uploaded again only when an
// index, the window or the volume changed.
TEST_F(VolumeTextures, AxisSliceImages)
{
    constexpr unsigned kW = 32, kH = 16, kD = 8;
    LayerContainer volume;
    Fill(volume, kW, kH, kD);
    // The arguments are the layer, column and row to cut at: image 1 shows layer 3, image 3 column
    // 5 and image 2 row 2.
    volume.UpdateSliceImages(3, 5, 2);
    const int m = volume.GetMinValue(), M = volume.GetMaxValue();
    // Maps the volume's minimum to 0 and its maximum to 255, truncating. Here the extremes are
    // 30000 and 30000 + 13 * 31 + 29 * 15 + 41 * 7 = 31125, so a sample of 30123 becomes 123 * 255
    // / 1125 = 27.
    const auto grey = [&](int s) { return std::uint8_t((s - m) * 255 / (M - m)); };
    struct Expected {
        // The image number handed to GetSliceImageName, counted from 1.
        int k;
        unsigned width, height;
        // Gives the phantom sample expected at pixel (x, y). Images 2 and 3 have layers as their
        // rows.
        std::function<int(unsigned, unsigned)> sample;
    };
    const Expected images[3] = {
        { 1, kW, kH, [](unsigned x, unsigned y) { return Phantom(x, y, 3); } },
        { 2, kW, kD, [](unsigned x, unsigned y) { return Phantom(x, 2, y); } },
        { 3, kH, kD, [](unsigned x, unsigned y) { return Phantom(5, x, y); } },
    };
    std::vector<GLuint> names;
    for (const Expected& e : images) {
        SCOPED_TRACE(e.k);
        const GLuint name = volume.GetSliceImageName(e.k);
        ASSERT_NE(name, 0u);
        names.push_back(name);
        glBindTexture(GL_TEXTURE_2D, name);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        ASSERT_EQ(unsigned(w), e.width);
        ASSERT_EQ(unsigned(h), e.height);
        // Two bytes per pixel, luminance and then alpha.
        std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 2);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, pixels.data());
        int mismatches = 0;
        for (unsigned y = 0; y < e.height; ++y)
            for (unsigned x = 0; x < e.width; ++x) {
                const std::uint8_t* p = pixels.data() + (y * e.width + x) * 2;
                mismatches += p[0] != grey(e.sample(x, y)) || p[1] != 255;
            }
        EXPECT_EQ(mismatches, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // The same call again re-uploads nothing; a mirrored volume does.
    volume.GetLayer(3)->GetSamples()[0] = std::uint16_t(M);
    volume.UpdateSliceImages(3, 5, 2);
    std::uint8_t corner[2] = {};
    std::vector<std::uint8_t> all(kW * kH * 2);
    glBindTexture(GL_TEXTURE_2D, names[0]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, all.data());
    std::copy(all.begin(), all.begin() + 2, corner);
    EXPECT_EQ(corner[0], grey(Phantom(0, 0, 3)));
    // Mirroring counts as a change of the volume, so the same indices now upload again. The sample
    // raised to the maximum moves from column 0 to column 31, where the first row must end in 255.
    volume.MirrorColumns();
    volume.UpdateSliceImages(3, 5, 2);
    // The name collected before the mirroring is read again, so the test also relies on the image
    // being uploaded into the same texture.
    glBindTexture(GL_TEXTURE_2D, names[0]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, all.data());
    EXPECT_EQ(all[(kW - 1) * 2], 255);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The text of the views uploads its glyphs after the volume's textures, with the rows aligned as
// it left them: every upload puts the pixel store back.
TEST_F(VolumeTextures, UploadsLeaveThePixelStoreAsTheyFoundIt)
{
    LayerContainer volume;
    Fill(volume, 24, 20, 12);
    // The two alignments differ from each other, so a value restored to the wrong one of the pair
    // would show.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    // Both kinds of upload run before the state is read, so a change left by either the 3D texture
    // or the slice images is caught.
    volume.UpdateTextures(0, true);
    ASSERT_TRUE(volume.AreTexturesBuilt());
    volume.UpdateSliceImages(3, 5, 2);
    ASSERT_NE(volume.GetSliceImageName(1), 0u);
    GLint unpack = 0, pack = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
    EXPECT_EQ(unpack, 4);
    EXPECT_EQ(pack, 8);
}
