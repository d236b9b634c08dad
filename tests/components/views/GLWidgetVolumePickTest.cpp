/*
 * Checks what mouse clicks on a GLWidget pick, a voxel of the volume or an implant. The fixture
 * fills a study's volume, leaving a single block inside the shown window, and then puts the study
 * in an exposed one-view layout. Each test works out the pixel of a known scene point, sends mouse
 * events there or beside it, and reads what the view's signals delivered.
 */
#include "support/SceneParameters.h"
#include "zelk/measurements/MeasurementScene.h"
#include "components/volume/PanoramicSlicesFixture.h"
#include "components/views/ViewFixtures.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Components::GLWidget;
using Zelk::History::HistoryManager;
using Zelk::Layers::LayerContainer;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

constexpr unsigned kSize = 20;
constexpr float kVoxel = 10.0f; // a voxel shows some pixels wide at the view's first zoom

// A 200 mm cube of dark voxels outside the volume window with one bright 2 x 2 x 2 block, seen
// from the front in a 201 x 201 one-view layout that shows the volume.
class GLWidgetVolumePick : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayerContainer& volume = m_study.GetLayerContainer();
        for (unsigned l = 0; l < kSize; ++l) {
            Zelk::Layers::Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(kSize, kSize, 16));
            for (unsigned i = 0; i < kSize * kSize; ++i)
                layer->GetSamples()[i] = 0x8000;
        }
        for (unsigned l : { 12u, 13u })
            for (unsigned r : { 6u, 7u })
                for (unsigned c : { 4u, 5u })
                    volume.GetLayer(l)->GetSamples()[r * kSize + c] = 0x8000 + 1000;
        volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
        volume.RecalculateMinMax();
        // Samples are stored with 0x8000 standing for 0, so the block's 1000 lies inside this
        // window, which starts at 500, and the dark 0 lies outside it.
        volume.viewState.volumeRange[0] = 0x8000 + 500;
        volume.viewState.volumeRange[1] = 0xFFFF;
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, 201, 201);
        ASSERT_TRUE(m_shown->exposed);
        m_shown->layout.SetShowVolume(true, nullptr);
        view = m_shown->view;
        view->SetViewDirection(GLWidget::Front, false);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The layout was given a pointer to the study, so it goes first, while m_study is still
        // alive.
        m_shown.reset();
        HistoryManager::Instance().Clear();
    }

    Zelk::Geometry::Geometry& Scene() { return *m_study.GetGeometry(0); }
    // Sends a press and a release straight to the view, with a move in between only when their
    // places differ; that makes it a drag. As in Qt, the move names no button of its own and the
    // release lists none as still held.
    void Click(Qt::MouseButton button, const QPoint& at, const QPoint& releaseAt)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        if (releaseAt != at) {
            QMouseEvent move(QEvent::MouseMove, releaseAt, Qt::NoButton, button, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, releaseAt, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    }

    Zelk::Studies::Study m_study { true };
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
    GLWidget* view = nullptr;
};

} // namespace

// A right click with a volume pick tool finds the bright voxel under the cursor, reports it once
// with its value, and the layout makes it the measurement point.
TEST_F(GLWidgetVolumePick, RightClickPicksTheVoxelUnderTheCursor)
{
    LayerContainer& volume = m_study.GetLayerContainer();
    // Voxel coordinate (5, 7, 13) is the corner where the block's eight voxels meet, since columns
    // 4 and 5 span 4 to 6. SceneToVolume serves both ways here: it takes this volume point into
    // the scene, and further down the picked scene point back.
    const Point blockCentre = LayerContainer::SceneToVolume(volume.VoxelToVolumePoint(Point(5, 7, 13)));
    const QPoint at = ZelkTest::PixelOf(*view, blockCentre);
    DisplayOf(Scene()).StartTools(Zelk::Studies::TabTools::kMeasurementsPage);
    SceneTest::ArrangePickTool(Scene(), PickTool::PointToPointMeasurement);
    std::vector<Zelk::Math::VolumePoint> picked;
    int finished = 0;
    QObject::connect(view, &GLWidget::VolumePointPicked, view,
        [&picked](GLWidget*, Zelk::Math::VolumePoint point) { picked.push_back(point); });
    QObject::connect(view, &GLWidget::FinishVolumePointPicked, view, [&finished](GLWidget*) { ++finished; });
    Click(Qt::RightButton, at, at);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(picked[0].value, 1000);
    const Point voxel = volume.VolumePointToVoxel(LayerContainer::SceneToVolume(picked[0].position));
    // The hit may lie on a face of the block, so its bounds, 4 to 6, 6 to 8 and 12 to 14, count as
    // inside, with a little slack for rounding.
    EXPECT_GE(voxel.x, 4.0f - 1e-3f);
    EXPECT_LE(voxel.x, 6.0f + 1e-3f);
    EXPECT_GE(voxel.y, 6.0f - 1e-3f);
    EXPECT_LE(voxel.y, 8.0f + 1e-3f);
    EXPECT_GE(voxel.z, 12.0f - 1e-3f);
    EXPECT_LE(voxel.z, 14.0f + 1e-3f);
    ASSERT_EQ(MeasuringOf(Scene()).GetMeasurements().size(), 1u);
    Point measured;
    ASSERT_TRUE(MeasurementsOf(&Scene())->GetMeasurementPointPosition(*MeasuringOf(Scene()).GetMeasurements()[0], 0, measured));
    EXPECT_NEAR(measured.x, picked[0].position.x, 1e-4);
    EXPECT_NEAR(measured.y, picked[0].position.y, 1e-4);
    EXPECT_NEAR(measured.z, picked[0].position.z, 1e-4);

    // Beside the block nothing is inside the window; with the volume hidden nothing is picked.
    picked.clear();
    Click(Qt::RightButton, QPoint(at.x() + 30, at.y()), QPoint(at.x() + 30, at.y()));
    EXPECT_TRUE(picked.empty());
    // The same pixel gave a hit above, so the empty result below comes from hiding the volume and
    // not from the aim.
    m_shown->layout.SetShowVolume(false, nullptr);
    Click(Qt::RightButton, at, at);
    EXPECT_TRUE(picked.empty());
}

// A left click on an implant reports it; a drag that starts on it only turns the view.
TEST_F(GLWidgetVolumePick, LeftClickOnAnImplantReportsIt)
{
    m_shown->layout.SetShowVolume(false, nullptr);
    Zelk::Implants::Implant* implant = PanoramicSlicesFixture::AddImplant(Scene(), Matrix());
    std::vector<Zelk::Implants::Implant*> selected;
    QObject::connect(view, &GLWidget::ImplantSelected, view,
        [&selected](Zelk::Implants::Implant* picked) { selected.push_back(picked); });
    // The implant was added with the identity matrix, so the test aims at the scene's origin.
    const QPoint centre = ZelkTest::PixelOf(*view, Point(0, 0, 0));
    Click(Qt::LeftButton, QPoint(centre.x() + 60, centre.y()), QPoint(centre.x() + 60, centre.y()));
    EXPECT_TRUE(selected.empty()) << "beside the implant";
    // The press is on the implant, but the release is 40 pixels away, so a view that reported on
    // the press alone would fail here.
    Click(Qt::LeftButton, centre, QPoint(centre.x() + 40, centre.y()));
    EXPECT_TRUE(selected.empty()) << "a drag";
    Click(Qt::LeftButton, centre, centre);
    // Comparing the whole list also shows that the click was reported exactly once.
    EXPECT_EQ(selected, std::vector<Zelk::Implants::Implant*>({ implant }));
}
