#include "components/views/ViewFixtures.h"

#include "support/ActiveWindow.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLFramebufferObject.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLFramebufferObject;
using Zelk::Components::GLWidget;
using Zelk::Geometry::Color;
using Zelk::Math::Point;
using ViewFixtures::Hue;

namespace {

// Sets a process-wide flag for the scope of a test.
class FlagScope {
public:
    FlagScope(bool& flag, bool value)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = value;
    }
    ~FlagScope() { m_flag = m_old; }

private:
    bool& m_flag;
    bool m_old;
};

// A red box left of the origin and a blue one right of it, seen by a view without owner.
class ScreenShotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
        ViewFixtures::AddBox(*scene, 1, Point(-6, 0, 0), 3.0f, Color(1, 0, 0, 1));
        ViewFixtures::AddBox(*scene, 2, Point(6, 0, 0), 3.0f, Color(0, 0, 1, 1));
        m_view = std::make_unique<GLWidget>(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
        m_view->resize(kWidth, kHeight);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get(), ZelkTest::kEffectWaitMs));
        m_view->SetStudy(&m_study, GLWidget::Front);
        m_view->SetViewMouseModeUnrecorded(0);
    }

    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;
    Zelk::Studies::Study m_study { true };
    std::unique_ptr<GLWidget> m_view;
};

int Difference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

} // namespace

// The picture twice the view's size is made of four tiles and shows what the offscreen buffer
// draws at that size from the same camera; the scale reported is the window's.
TEST_F(ScreenShotTest, TiledScreenShotMatchesTheFramebufferRender)
{
    const FlagScope ortho(GLWidget::OrthographicForPrint, true);
    m_view->makeCurrent();
    GLFramebufferObject buffer(kWidth, kHeight, GLWidget::Front, 1.0f);
    ASSERT_TRUE(buffer.isValid());
    buffer.SetStudy(&m_study);
    buffer.SetViewDirection(GLWidget::Front);
    const GLWidget::CameraState camera = buffer.GetCameraState();
    GLWidget::CameraState given = camera;
    given.viewMouseMode = 0;
    m_view->SwapCameraState(given);

    float viewScale = 0.0f;
    float windowScale = 0.0f;
    std::unique_ptr<QImage>(m_view->ScreenShot(kWidth, kHeight, windowScale));
    std::unique_ptr<QImage> shot(m_view->ScreenShot(2 * kWidth, 2 * kHeight, viewScale));
    m_view->makeCurrent();
    float bufferScale = 0.0f;
    std::unique_ptr<QImage> render(buffer.RenderToImage(2 * kWidth, 2 * kHeight, bufferScale));
    ASSERT_TRUE(shot);
    ASSERT_TRUE(render);
    ASSERT_EQ(shot->size(), QSize(2 * kWidth, 2 * kHeight));
    ASSERT_EQ(render->size(), shot->size());

    // The scale is the window's, whatever the picture's size. The buffer projects orthographically:
    // one unit spans height x 0.025 x zoom of its pixels.
    EXPECT_GT(viewScale, 0.0f);
    EXPECT_EQ(viewScale, windowScale);
    EXPECT_NEAR(bufferScale, kHeight * 0.025f * camera.zoom, 1e-3f);

    int differing = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x)
            differing += Difference(shot->pixel(x, y), render->pixel(x, y)) > 24 ? 1 : 0;
    EXPECT_LT(differing, shot->width() * shot->height() / 200) << "within a small tolerance";

    // Both boxes whole, each in its own half: the tiles sit at their offsets.
    double rx = 0, ry = 0, bx = 0, by = 0;
    ASSERT_TRUE(ViewFixtures::CentreOf(*shot, Hue::Red, rx, ry));
    ASSERT_TRUE(ViewFixtures::CentreOf(*shot, Hue::Blue, bx, by));
    EXPECT_NEAR(ry, kHeight, 4);
    EXPECT_NEAR(by, kHeight, 4);
    EXPECT_NEAR(rx + bx, 2 * kWidth, 6) << "symmetric about the picture's centre";
}

// A covered or hidden view still gives its picture: tiles are drawn offscreen, not read from the
// window.
TEST_F(ScreenShotTest, HiddenViewStillGivesItsPicture)
{
    const QImage shown = m_view->ScreenShot();
    m_view->hide();
    const QImage hidden = m_view->ScreenShot();
    int red = 0, redHidden = 0;
    double x = 0, y = 0;
    ASSERT_TRUE(ViewFixtures::CentreOf(shown, Hue::Red, x, y, &red));
    ASSERT_TRUE(ViewFixtures::CentreOf(hidden, Hue::Red, x, y, &redHidden));
    EXPECT_EQ(redHidden, red);
}

TEST_F(ScreenShotTest, PrintPictureOnTransparentBackgroundStaysTransparentWhite)
{
    const Zelk::Components::PrintRenderScope<GLWidget> print(*m_view, Zelk::Components::PrintRender { true, false });
    const FlagScope transparent(BaseViewWidget::TransparentBackground, true);
    float scale = 0.0f;
    std::unique_ptr<QImage> shot(m_view->ScreenShot(kWidth, kHeight, scale));
    ASSERT_TRUE(shot);
    EXPECT_EQ(qAlpha(shot->pixel(2, 2)), 0) << "the empty background is transparent";
    double x = 0, y = 0;
    EXPECT_TRUE(ViewFixtures::CentreOf(*shot, Hue::Red, x, y)) << "the model itself is drawn";

    // Opaque, the printed picture's background is white.
    const Zelk::Components::PrintRenderScope<GLWidget> grabbedOpaque(*m_view, Zelk::Components::PrintRender { true, true });
    const FlagScope solidBackground(BaseViewWidget::TransparentBackground, false);
    std::unique_ptr<QImage> solid(m_view->ScreenShot(kWidth, kHeight, scale));
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->pixel(2, 2), qRgba(255, 255, 255, 255));
}

TEST_F(ScreenShotTest, ImpossiblePictureSizeGivesNull)
{
    float scale = 0.0f;
    EXPECT_EQ(m_view->ScreenShot(0, 0, scale), nullptr);
    m_view->makeCurrent();
    GLFramebufferObject buffer(64, 64, GLWidget::Front, 1.0f);
    EXPECT_EQ(buffer.RenderToImage(-1, 10, scale), nullptr);
}

// The buffer's directions: 0 to 5 and 9 answer the fitted zoom less their margin, the others 0
// with the fitted zoom kept.
TEST_F(ScreenShotTest, FramebufferDirectionsAnswerTheirZoom)
{
    m_view->makeCurrent();
    GLFramebufferObject buffer(kWidth, kHeight, GLWidget::Front, 1.0f);
    ASSERT_TRUE(buffer.isValid());
    buffer.SetStudy(&m_study);
    struct Row {
        int direction;
        float margin; // < 0: answers 0
        bool upper;
        bool lower;
    };
    const Row rows[] = { { 0, 0.05f, true, true }, { 1, 0.05f, true, true }, { 2, 0.15f, true, true },
        { 3, 0.15f, true, true }, { 4, 0.05f, false, true }, { 5, 0.05f, true, false }, { 6, -1, true, true },
        { 7, -1, true, true }, { 8, -1, true, true }, { 9, 0.15f, true, true } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        const float answer = buffer.SetViewDirection(row.direction);
        const float kept = buffer.GetCameraState().zoom;
        EXPECT_EQ(buffer.GetCameraState().upperJawShown, row.upper);
        EXPECT_EQ(buffer.GetCameraState().lowerJawShown, row.lower);
        buffer.FitZoom();
        const float fitted = buffer.GetCameraState().zoom;
        EXPECT_GT(fitted, 0.1f);
        if (row.margin < 0) {
            EXPECT_EQ(answer, 0.0f);
            EXPECT_NEAR(kept, fitted, 1e-4f);
        } else {
            EXPECT_NEAR(answer, fitted - row.margin, 1e-4f);
            EXPECT_EQ(answer, kept);
        }
    }
}

// Saving answers whether the file was written.
TEST_F(ScreenShotTest, SavedScreenShotAnswersWhetherItWasWritten)
{
    ViewFixtures::ShownLayout shown(&m_study, 120, 90);
    ZelkTest::TempDir folder;
    const QString written = folder.FilePath("view.png");
    EXPECT_TRUE(shown.layout.SaveScreenShot(240, 180, 90, written));
    EXPECT_EQ(QImage(written).size(), QSize(240, 180));
    EXPECT_FALSE(shown.layout.SaveScreenShot(240, 180, 90, folder.FilePath("missing/view.png")));
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath("missing/view.png")));
}
