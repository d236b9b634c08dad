#include "DicomTestSupport.h"

#include "support/GLContext.h"
#include "zelk/layers/LayerContainer.h"

#include <gtest/gtest.h>

using Zelk::Layers::LayerContainer;

// The first volume of the process, with a context current, finds and logs the implementation's
// offer once; a second check logs nothing.
TEST(LayerContainerOGLInit, ChecksOnce)
{
    {
        // A volume made before any context (a study loading) leaves the check for later.
        ZelkTest::LogCapture early;
        { LayerContainer volume; }
        EXPECT_EQ(early.Read().find("OpenGL version "), std::string::npos);
    }
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    ZelkTest::LogCapture log;
    LayerContainer::SetGoodVolumeQuality(true);
    { LayerContainer volume; }
    const std::string first = log.Read();
    EXPECT_NE(first.find("OpenGL version "), std::string::npos) << first;
    EXPECT_NE(first.find("OpenGL renderer "), std::string::npos);
    EXPECT_NE(first.find("Max texture size: "), std::string::npos);
    EXPECT_NE(first.find("Texture 3D is available on this hardware"), std::string::npos) << first;
    EXPECT_TRUE(LayerContainer::IsTexture3DAvailable());
    EXPECT_GT(LayerContainer::GetMaxTexture3DSize(), 0);
    EXPECT_GT(LayerContainer::GetMaxTextureSize(), 0);
    EXPECT_FALSE(LayerContainer::GetGoodVolumeQuality());
    LayerContainer::OGLInit();
    { LayerContainer volume; }
    EXPECT_EQ(log.Read(), first);
}
