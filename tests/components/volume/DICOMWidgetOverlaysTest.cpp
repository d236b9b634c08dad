#include "support/SceneParameters.h"
#include "zelk/measurements/MeasurementScene.h"
#include "components/volume/PanoramicSlicesFixture.h"
#include "components/views/ViewFixtures.h"

#include "support/ImplantLayerMesh.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/implantlibrary/ImplantInserter.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::WorkMode;

using Zelk::Components::DICOMWidget;
using Zelk::Components::ImplantHandle;
using Zelk::History::HistoryManager;
using Zelk::Layers::LayerContainer;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

Point Mirrored(const Point& p) { return LayerContainer::SceneToVolume(p); }

Zelk::ApplicationSettings::ApplicationSettings& Settings() { return Zelk::ApplicationSettings::ApplicationSettings::Instance(); }

// The twelve triangles of a closed box around (x, y) in the implant's own frame, from z0 to z1.
std::vector<Point> Box(float x, float y, float half, float z0, float z1)
{
    const Point c[8] = { { x - half, y - half, z0 }, { x + half, y - half, z0 }, { x + half, y + half, z0 },
        { x - half, y + half, z0 }, { x - half, y - half, z1 }, { x + half, y - half, z1 }, { x + half, y + half, z1 },
        { x - half, y + half, z1 } };
    static const int faces[6][4] = { { 0, 1, 2, 3 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 },
        { 3, 0, 4, 7 } };
    std::vector<Point> out;
    for (const auto& f : faces)
        for (int t : { 0, 2 }) {
            out.push_back(c[f[0]]);
            out.push_back(c[f[1 + t / 2]]);
            out.push_back(c[f[2 + t / 2]]);
        }
    return out;
}

// Axial slice view, 200 x 200 at 0.25 mm a pixel, over the phantom; the section passes through the
// volume's centre, so scene point (x, y, 0) shows at pixel (100 - 4x, 100 + 4y).
class SliceOverlays : public ::testing::Test {
protected:
    // The window's inserters for the views' "Add implant", before the fixture's views are made.
    static void SetUpTestSuite() { Zelk::Implants::ImplantInserter::RegisterForViews(); }
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        PanoramicSlicesFixture::FillStudy(study);
        Volume().viewState.imageRange[0] = 0;
        Volume().viewState.imageRange[1] = 65535; // a dark, almost black picture
        view.resize(200, 200);
        view.SetStudy(&study);
        view.GetViewState().scale = 0.25f;
        view.UpdateImage();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        Settings().ChangeGeneral().showImplantsOutlineOnly = false;
        view.SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    LayerContainer& Volume() { return study.GetLayerContainer(); }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    static QPoint Pixel(float sceneX, float sceneY) { return QPoint(int(100 - 4 * sceneX), int(100 + 4 * sceneY)); }
    QRgb At(const QPoint& p) const { return view.GetImage()->pixel(p); }
    // A blue implant at scene (x, y, 0), only its body (a box of half size 1.5 mm) unless parts are added.
    Zelk::Implants::Implant* AddImplant(float x, float y)
    {
        Matrix placement;
        placement.Translate(x, y, 0.0f);
        Zelk::Implants::Implant* implant = PanoramicSlicesFixture::AddImplant(Scene(), placement);
        implant->GetImplantParameters().color = Zelk::Geometry::Color { 0.0f, 0.0f, 1.0f, 1.0f };
        ZelkTest::SetLayerMesh(*implant->GetDefinition()->GetLayer(0), Box(0, 0, 1.5f, -5, 5));
        for (unsigned type : { 1u, 3u, 6u, 8u })
            if (Zelk::Implants::ImplantLayer* layer = implant->GetDefinition()->GetLayer(type))
                ZelkTest::SetLayerMesh(*layer, {});
        return implant;
    }
    void Click(const QPoint& at, QEvent::Type type = QEvent::MouseButtonPress)
    {
        QMouseEvent press(type, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    Zelk::Studies::Study study { true };
    Zelk::Components::BaseViewWidget layout;
    DICOMWidget view { Vector(1, 0, 0), Vector(0, 1, 0), 1.0f, &layout, true, true, 0 };
};

bool IsBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 60 && qGreen(c) < 60; }

// Whether a pixel of the column or one of its two neighbours passes: lines on a pixel border may
// fall on either side.
template <class Test>
bool NearColumn(const QImage& image, int x, int y, Test test)
{
    return test(image.pixel(x - 1, y)) || test(image.pixel(x, y)) || test(image.pixel(x + 1, y));
}

} // namespace

// Body, abutment, sleeve, safety zone and insert, side by side in one implant: each is cut by the
// section and drawn in its own way.
TEST_F(SliceOverlays, EveryImplantPartIsDrawn)
{
    Zelk::Implants::Implant* implant = AddImplant(0, 0);
    Zelk::Implants::ImplantDefinition& definition = *implant->GetDefinition();
    struct Part {
        unsigned type;
        float x; // implant frame; the pixel lies at 100 + 4x
    };
    const Part parts[] = { { 0u, -8 }, { 1u, -4 }, { 3u, 0 }, { 6u, 4 }, { 8u, 8 } };
    for (const Part& part : parts) {
        Zelk::Implants::ImplantLayer* layer = definition.GetLayer(part.type);
        ASSERT_NE(layer, nullptr) << part.type;
        layer->meshFile.clear();
        ZelkTest::SetLayerMesh(*layer, Box(part.x, 0, 1.5f, -5, 5));
    }
    for (int layer = 0; layer < 6; ++layer)
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.implantLayers[layer] = true; });
    ParametersOf(Scene()).SetSafetyZonesShown(true);
    view.UpdateImage();
    ASSERT_EQ(view.GetImplantOutlines().size(), 1u);
    EXPECT_EQ(view.GetImplantOutlines()[0].areas.size(), 4u); // the safety zone is lines only
    auto inside = [&](float x) { return At(QPoint(int(100 - 4 * x), 100)); };
    EXPECT_TRUE(IsBlue(inside(-8))) << "body";
    const QRgb abutment = inside(-4);
    EXPECT_GT(qRed(abutment), 150);
    EXPECT_GT(qRed(abutment), qGreen(abutment));
    EXPECT_GT(qGreen(abutment), qBlue(abutment));
    EXPECT_TRUE(IsBlue(inside(0))) << "sleeve";
    EXPECT_TRUE(IsBlue(inside(8))) << "insert";
    // The safety zone: its edge in the settings colour, its inside left as the picture.
    const Zelk::Geometry::Color c = Settings().GetColor(28);
    const auto isSafety = [&c](QRgb p) {
        return std::abs(qRed(p) - int(c.r * 255)) < 3 && std::abs(qGreen(p) - int(c.g * 255)) < 3
            && std::abs(qBlue(p) - int(c.b * 255)) < 3;
    };
    EXPECT_TRUE(NearColumn(*view.GetImage(), 100 - 4 * 4 - 6, 100, isSafety));
    EXPECT_FALSE(IsBlue(inside(4)));

    // With the setting "ShowImplantsOutlineOnly" nothing is filled.
    Settings().ChangeGeneral().showImplantsOutlineOnly = true;
    view.UpdateImage();
    EXPECT_FALSE(IsBlue(inside(-8)));
    EXPECT_TRUE(NearColumn(*view.GetImage(), 100 + 4 * 8 - 6, 100, IsBlue)) << "body outline";
}

// A definition without a layer type still draws its other layers, and the implants after it.
TEST_F(SliceOverlays, MissingLayerTypesAreSkipped)
{
    Zelk::Implants::Implant* first = AddImplant(5, 0);
    AddImplant(-5, 0);
    first->GetDefinition()->layers.erase(0u);
    ZelkTest::SetLayerMesh(*first->GetDefinition()->GetLayer(8), Box(0, 0, 1.5f, -5, 5));
    for (int layer = 0; layer < 6; ++layer)
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.implantLayers[layer] = true; });
    view.UpdateImage();
    EXPECT_TRUE(IsBlue(At(Pixel(5, 0)))) << "the insert of the first";
    EXPECT_TRUE(IsBlue(At(Pixel(-5, 0)))) << "the second";
    // Without a body the first offers no handle; the second does.
    ASSERT_EQ(view.GetImplantOutlines().size(), 1u);
}

// A hollow body (two nested walls) is filled as a ring; a double click selects only on the ring.
TEST_F(SliceOverlays, HollowBodyIsARingAndDoubleClickSelects)
{
    Zelk::Implants::Implant* implant = AddImplant(0, 0);
    std::vector<Point> walls = Box(0, 0, 2.5f, -5, 5);
    const std::vector<Point> inner = Box(0, 0, 1.0f, -5, 5);
    walls.insert(walls.end(), inner.begin(), inner.end());
    ZelkTest::SetLayerMesh(*implant->GetDefinition()->GetLayer(0), walls);
    view.UpdateImage();
    ASSERT_EQ(view.GetImplantOutlines().size(), 1u);
    const ImplantHandle& outline = view.GetImplantOutlines()[0];
    EXPECT_TRUE(IsBlue(At(Pixel(1.8f, 0))));
    EXPECT_FALSE(IsBlue(At(Pixel(0, 0))));
    EXPECT_TRUE(outline.Contains(QPointF(Pixel(1.8f, 0))));
    EXPECT_FALSE(outline.Contains(QPointF(Pixel(0, 0))));

    std::vector<Zelk::Implants::Implant*> selected;
    QObject::connect(&view, &DICOMWidget::ImplantSelected, &view,
        [&selected](Zelk::Implants::Implant* picked) { selected.push_back(picked); });
    Click(Pixel(0, 0), QEvent::MouseButtonDblClick);
    EXPECT_TRUE(selected.empty());
    Click(Pixel(-1.8f, 1.8f), QEvent::MouseButtonDblClick);
    EXPECT_EQ(selected, std::vector<Zelk::Implants::Implant*>({ implant }));
}

// A point-to-point measurement is drawn only while both points lie within 0.1 mm of the section.
TEST_F(SliceOverlays, PointToPointMeasurementNeedsItsPointsOnTheSection)
{
    DisplayOf(Scene()).StartTools(TabTools::kMeasurementsPage);
    auto measurement = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    auto place = [&](int index, const Point& scenePoint) {
        Zelk::Measurements::MeasurementPoint& p = measurement->GetPoints()[std::size_t(index)];
        p.point.position = scenePoint;
        p.point.objectType = Zelk::Geometry::GeometryObjectTypes::GetNoneType();
        p.defined = true;
    };
    MeasuringOf(Scene()).GetMeasurements().push_back(measurement);
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedMeasurement = 0; });
    const struct {
        float offset;
        bool drawn;
    } cases[] = { { 0.0f, true }, { 0.05f, true }, { 0.2f, false }, { -0.2f, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        place(0, Point(5, 5, 0));
        place(1, Point(-5, -5, c.offset));
        view.UpdateImage();
        EXPECT_EQ(At(Pixel(5, 5)) == qRgb(255, 0, 0), c.drawn);
    }
}

// The selected nerve canal's points near the section are discs that shrink with their distance.
TEST_F(SliceOverlays, NervePointsAreDiscs)
{
    Zelk::Geometry::GeometryObject* nerve = Zelk::Geometry::AddNerve(Scene(), L"Canal");
    ASSERT_NE(nerve, nullptr);
    ASSERT_TRUE(Zelk::Components::SectionPainter::IsNervePointToolActive(Scene()));
    nerve->GetObjectParameters().nerveDiameter = 2.0f;
    nerve->GetNervePoints() = { Point(2, 0, 0), Point(-2, 0, 0.5f), Point(0, 3, 1.5f) };
    view.UpdateImage();
    const auto& circles = view.GetNerveCircles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].radius, 1.0f / 0.25f, 1e-3);
    EXPECT_NEAR(circles[0].centre.x, Pixel(2, 0).x(), 1e-3);
    EXPECT_NEAR(circles[1].radius, 0.5f / 0.25f, 1e-3);
    nerve->GetObjectParameters().nerveDiameter = 0.0f;
    view.UpdateImage();
    EXPECT_TRUE(view.GetNerveCircles().empty());
}

// On the shown view, the nerve tool draws the selected canal's points near the section in the
// canal's colour; with another tool the view shows none.
TEST_F(SliceOverlays, TheNerveToolDrawsItsPointsOnTheShownSection)
{
    Zelk::Geometry::GeometryObject* nerve = Zelk::Geometry::AddNerve(Scene(), L"Canal");
    ASSERT_NE(nerve, nullptr);
    ASSERT_EQ(PickingOf(Scene()).GetPickTool(), PickTool::NerveObjectPoints);
    nerve->GetObjectParameters().nerveDiameter = 4.0f;
    nerve->GetObjectParameters().color = Zelk::Geometry::Color { 0.0f, 1.0f, 0.0f, 1.0f };
    nerve->GetNervePoints() = { Point(5, 5, 0) };
    view.SetShowCrossLines(false);
    ASSERT_TRUE(ZelkTest::ShowActive(&view));
    const auto green = [](QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; };
    view.UpdateImage();
    EXPECT_TRUE(green(view.grab().toImage().pixel(Pixel(5, 5)))) << "the disc at the point";
    EXPECT_FALSE(green(view.grab().toImage().pixel(Pixel(-5, -5)))) << "nothing where no point lies";
    SceneTest::ArrangePickTool(Scene(), PickTool::None);
    view.UpdateImage();
    EXPECT_FALSE(green(view.grab().toImage().pixel(Pixel(5, 5)))) << "no disc without the tool";
    EXPECT_TRUE(view.GetNerveCircles().empty());
    view.hide();
}

// With the pick-point tool a click adds a measurement point at the scene position of the voxel
// under it.
TEST_F(SliceOverlays, PickPointAddsTheMeasurementPointUnderTheClick)
{
    DisplayOf(Scene()).StartTools(TabTools::kMeasurementsPage);
    SceneTest::ArrangePickTool(Scene(), PickTool::PointToPointMeasurement);
    // Without a layout the view counts as active at once.
    DICOMWidget alone(Vector(1, 0, 0), Vector(0, 1, 0), 1.0f, nullptr, false, false, 0);
    alone.resize(200, 200);
    alone.SetStudy(&study);
    alone.GetViewState().scale = 0.25f;
    alone.UpdateImage();
    alone.SetViewTool(DICOMWidget::PickPoint);
    const QPoint at = Pixel(3, -2);
    QMouseEvent press(QEvent::MouseButtonPress, at, alone.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&alone, &press);
    ASSERT_EQ(MeasuringOf(Scene()).GetMeasurements().size(), 1u);
    Point p;
    ASSERT_TRUE(MeasurementsOf(&Scene())->GetMeasurementPointPosition(*MeasuringOf(Scene()).GetMeasurements()[0], 0, p));
    const Point expected = Mirrored(alone.GetVolumePointAt(at.x(), at.y()));
    EXPECT_NEAR(p.x, expected.x, 1e-4);
    EXPECT_NEAR(p.y, expected.y, 1e-4);
    EXPECT_NEAR(p.z, expected.z, 1e-4);
    EXPECT_NEAR(p.x, 3.0f, 0.25f);
    EXPECT_NEAR(p.y, -2.0f, 0.25f);
    alone.SetStudy(nullptr);
}

// Centring on an implant fits its body and 40 mm over the height and brings its body's centre to
// the middle, as one undo step; in panoramic-section mode nothing changes.
TEST_F(SliceOverlays, CenterOnImplantFitsAndCentresTheBody)
{
    Zelk::Implants::Implant* implant = AddImplant(4, -3);
    const QByteArray before(reinterpret_cast<const char*>(&view.GetViewState()), int(sizeof(view.GetViewState())));
    view.CenterOnImplant(implant);
    const float expected = float(Zelk::Implants::GetBodyLength(*implant, true) + 40.0) / 200.0f;
    EXPECT_FLOAT_EQ(view.GetViewState().scale, expected);
    const Point centre = view.GetSectionMapping().ToPixel(Mirrored(Point(4, -3, 0)));
    EXPECT_NEAR(centre.x, 100.0f, 1e-3);
    EXPECT_NEAR(centre.y, 100.0f, 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(view.GetViewState().scale, 0.25f);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&view.GetViewState()), int(sizeof(view.GetViewState()))), before);

    HistoryManager::Instance().Clear();
    view.GetViewState().usePanoramicSection = true;
    view.CenterOnImplant(implant);
    EXPECT_FLOAT_EQ(view.GetViewState().scale, 0.25f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// In implants mode the arrow keys move the selected implant a pixel and, with Shift, turn it about
// the view normal through its handle; a run of keys is one undo step.
TEST_F(SliceOverlays, ArrowKeysMoveAndTurnTheSelectedImplant)
{
    DICOMWidget coronal(Vector(1, 0, 0), Vector(0, 0, 1), -1.0f, &layout, true, true, 0);
    coronal.resize(200, 200);
    coronal.SetStudy(&study);
    coronal.GetViewState().scale = 0.25f;
    Zelk::Implants::Implant* implant = AddImplant(0, 0);
    DisplayOf(Scene()).SetWorkMode(WorkMode::Implants);
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    coronal.UpdateImage();
    ASSERT_EQ(coronal.GetImplantOutlines().size(), 1u);
    HistoryManager::Instance().Clear();
    const Matrix start = implant->GetMatrix();
    auto key = [&](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(&coronal, &event);
    };
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    // Three pixels to the right are 0.75 mm along the volume's x, the scene's -x.
    EXPECT_NEAR(implant->GetMatrix()[12], start[12] - 0.75, 1e-4);
    EXPECT_NEAR(implant->GetMatrix()[13], start[13], 1e-4);
    EXPECT_NEAR(implant->GetMatrix()[14], start[14], 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(implant->GetMatrix()[i], start[i]) << i;

    HistoryManager::Instance().Clear();
    coronal.UpdateImage();
    const Point pivot = coronal.GetImplantOutlines()[0].centre;
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const Matrix& turned = implant->GetMatrix();
    // The implant's axis turned by 10 degrees in the section plane; the handle's point stayed.
    const double cosine = turned[10] / std::sqrt(turned[8] * turned[8] + turned[9] * turned[9] + turned[10] * turned[10]);
    EXPECT_NEAR(cosine, std::cos(10.0 * 3.14159265 / 180.0), 1e-4);
    EXPECT_NEAR(turned[9], 0.0, 1e-6);
    Point local = pivot;
    local.Transform(Zelk::Math::Inverse(start));
    local.Transform(turned);
    EXPECT_NEAR(local.x, pivot.x, 1e-3);
    EXPECT_NEAR(local.y, pivot.y, 1e-3);
    EXPECT_NEAR(local.z, pivot.z, 1e-3);

    // Without an outline for the selected implant (a locked one has no handle) nothing moves.
    implant->SetMovementLocked(true);
    coronal.UpdateImage();
    HistoryManager::Instance().Clear();
    const Matrix locked = implant->GetMatrix();
    key(Qt::Key_Left);
    EXPECT_DOUBLE_EQ(implant->GetMatrix()[12], locked[12]);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    coronal.SetStudy(nullptr);
}

// The hover cursor mirrors the press hit tests: reference lines, texts and implant axes.
TEST_F(SliceOverlays, HoverCursorFollowsWhatAPressWouldGrab)
{
    view.grab(); // paints the texts, which records their rectangles
    struct Case {
        QPoint at;
        int cursor;
    };
    const Case cases[] = {
        { { 100, 60 }, 6 }, // reference line 1 alone
        { { 150, 100 }, 7 }, // line 2 alone
        { { 100, 100 }, 3 }, // both
        { { 100, 190 }, 4 }, // the thin slab's handle at the end of line 1
        { { 100, 170 }, 2 }, // near an end: turning
        { { 160, 160 }, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.GetHoverCursorClass(c.at), c.cursor) << c.at.x() << "," << c.at.y();
    const QRect text = view.GetThicknessTextRect();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(view.GetHoverCursorClass(text.center()), 1);

    QMouseEvent move(QEvent::MouseMove, QPoint(100, 60), view.mapToGlobal(QPoint(100, 60)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(view.cursor().shape(), Qt::SizeHorCursor);

    // An implant seen from the side: on its axis within the body moves, beyond the body turns.
    DICOMWidget coronal(Vector(1, 0, 0), Vector(0, 0, 1), -1.0f, &layout, true, true, 0);
    coronal.resize(200, 200);
    coronal.SetStudy(&study);
    coronal.GetViewState().scale = 0.25f;
    coronal.SetShowCrossLines(false);
    AddImplant(-10, 0);
    coronal.UpdateImage();
    ASSERT_EQ(coronal.GetImplantOutlines().size(), 1u);
    const ImplantHandle& handle = coronal.GetImplantOutlines()[0];
    const Point middle = (handle.bodyFirst + handle.bodySecond) * 0.5f;
    const Point beyond = handle.bodyFirst + (handle.firstEnd - handle.bodyFirst) * 0.5f;
    EXPECT_EQ(coronal.GetHoverCursorClass(QPoint(int(middle.x), int(middle.y))), 3);
    EXPECT_EQ(coronal.GetHoverCursorClass(QPoint(int(std::lround(beyond.x)), int(std::lround(beyond.y)))), 2);
    EXPECT_EQ(coronal.GetHoverCursorClass(QPoint(int(middle.x) + 20, int(middle.y))), 0);
    coronal.SetStudy(nullptr);
}

// The context menu's groups in order: implants, the special point under the click, the end of
// nerve picking, and in panoramic-section mode the curve's points; "Add implant" hands the
// scene point under the click to the inserter.
TEST_F(SliceOverlays, ContextMenuGroupsAndTheImplantPoint)
{
    auto texts = [](QMenu* menu) {
        QStringList out;
        for (QAction* action : menu->actions())
            out << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (disabled)"));
        return out;
    };
    EXPECT_EQ(view.CreateContextMenu(QPoint(150, 150)), nullptr) << "nothing applies";
    DisplayOf(Scene()).StartTools(TabTools::kImplants);
    Zelk::Geometry::GeometryObject* nerve = Zelk::Geometry::AddNerve(Scene(), L"Canal");
    ASSERT_NE(nerve, nullptr);
    nerve->GetObjectParameters().nerveDiameter = 2.0f;
    nerve->GetNervePoints() = { Point(2, 0, 0), Point(-2, 0, 0) };
    view.UpdateImage();
    ASSERT_EQ(view.GetNerveCircles().size(), 2u);
    const QPoint onSecond = Pixel(-2, 0);
    std::unique_ptr<QMenu> menu(view.CreateContextMenu(onSecond));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu.get()),
        QStringList({ "Add maxilla implant", "Add mandible implant", "-", "Remove point", "-", "Add point before",
            "Add point after", "-", "Finish nerve points" }));
    EXPECT_EQ(view.GetPickedSpecialPoint().index, 1);
    // "Add point after" on the last point appends a copy of it.
    view.AddPointAfterSpecialPointActionTriggered();
    ASSERT_EQ(nerve->GetNervePoints().size(), 3u);
    EXPECT_NEAR(nerve->GetNervePoints()[2].x, -2.0f, 1e-5);

    // A selected tooth position: "Add implant" alone; the implants lock disables the entries.
    auto& curve = Volume().viewState.panoramicCurves.GetCurrentCurve();
    curve.toothPositions.resize(1);
    curve.toothPositions[0].toothNumber = 11;
    curve.toothPositions[0].selected = true;
    const Zelk::Geometry::OwnedScene lockingOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& locking = *lockingOwner;
    LocksOf(locking).SetImplantsMovementLock("secret", "owner");
    LocksOf(Scene()).SetStoredLockDigests(LocksOf(locking).GetStoredLockDigests());
    menu.reset(view.CreateContextMenu(QPoint(150, 150)));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu.get()), QStringList({ "Add implant (disabled)", "-", "Finish nerve points" }));

    // The implant goes to the scene point under the press, for the jaw of the curve.
    struct Request {
        bool maxillary;
        Matrix placement;
    };
    std::vector<Request> requests;
    QObject::connect(view.GetImplantInserter(), &Zelk::Implants::ImplantInserter::LibraryRequested, &view,
        [&](bool maxillary, const Matrix& placement) {
            requests.push_back({ maxillary, placement });
            // The library is refused, so nothing is placed.
            QTimer::singleShot(0, view.GetImplantInserter()->GetChooser(), &QDialog::reject);
        });
    std::vector<int> asked;
    QObject::connect(&view, &DICOMWidget::AddImplantFromLibrary, &view, [&asked] { asked.push_back(1); });
    const QPoint at = Pixel(4, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    menu->actions()[0]->setEnabled(true);
    menu->actions()[0]->trigger();
    EXPECT_EQ(asked.size(), 1u) << "the layout is asked first";
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].maxillary);
    EXPECT_NEAR(float(requests[0].placement[12]), 4.0f, 0.25f);
    EXPECT_NEAR(float(requests[0].placement[13]), 3.0f, 0.25f);
}

// Grabbed on its axis within the body an implant follows the cursor; beyond the body it turns about
// its handle's middle. Each drag is one undo step.
TEST_F(SliceOverlays, ImplantAxisDragsMoveAndTurn)
{
    DICOMWidget coronal(Vector(1, 0, 0), Vector(0, 0, 1), -1.0f, &layout, true, true, 0);
    coronal.resize(200, 200);
    coronal.SetStudy(&study);
    coronal.GetViewState().scale = 0.25f;
    coronal.SetShowCrossLines(false);
    Zelk::Implants::Implant* implant = AddImplant(-10, 0);
    coronal.UpdateImage();
    ASSERT_EQ(coronal.GetImplantOutlines().size(), 1u);
    HistoryManager::Instance().Clear();
    auto drag = [&](const QPoint& from, const QPoint& to) {
        const QPoint half((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        QMouseEvent press(QEvent::MouseButtonPress, from, coronal.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&coronal, &press);
        for (const QPoint& at : { half, to }) {
            QMouseEvent move(QEvent::MouseMove, at, coronal.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&coronal, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, coronal.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&coronal, &release);
    };
    const Matrix start = implant->GetMatrix();
    const ImplantHandle handle = coronal.GetImplantOutlines()[0];
    const Point body = (handle.bodyFirst + handle.bodySecond) * 0.5f;
    const QPoint grab(int(std::lround(body.x)), int(std::lround(body.y)));
    drag(grab, grab + QPoint(8, 0));
    EXPECT_EQ(coronal.GetDragMode(), 5);
    EXPECT_NEAR(implant->GetMatrix()[12], start[12] - 2.0, 1e-3) << "8 pixels along the volume's x";
    EXPECT_NEAR(implant->GetMatrix()[14], start[14], 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_DOUBLE_EQ(implant->GetMatrix()[12], start[12]);

    HistoryManager::Instance().Clear();
    coronal.UpdateImage();
    const ImplantHandle again = coronal.GetImplantOutlines()[0];
    const Point beyond = again.bodyFirst + (again.firstEnd - again.bodyFirst) * 0.5f;
    const QPoint ring(int(std::lround(beyond.x)), int(std::lround(beyond.y)));
    drag(ring, ring + QPoint(10, 0));
    EXPECT_EQ(coronal.GetDragMode(), 6);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const Matrix& turned = implant->GetMatrix();
    EXPECT_LT(turned[10], 0.999) << "the axis turned";
    EXPECT_NEAR(turned[9], 0.0, 1e-6) << "about the view normal";
    coronal.SetStudy(nullptr);
}

// A nerve point and a point of the current measurement follow the cursor.
TEST_F(SliceOverlays, NerveAndMeasurementPointsAreDragged)
{
    Zelk::Geometry::GeometryObject* nerve = Zelk::Geometry::AddNerve(Scene(), L"Canal");
    ASSERT_NE(nerve, nullptr);
    nerve->GetObjectParameters().nerveDiameter = 2.0f;
    nerve->GetNervePoints() = { Point(2, 0, 0) };
    view.SetShowCrossLines(false);
    view.UpdateImage();
    HistoryManager::Instance().Clear();
    auto drag = [&](const QPoint& from, const QPoint& to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, view.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, view.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    };
    drag(Pixel(2, 0), Pixel(2, 0) + QPoint(-4, 8));
    EXPECT_EQ(view.GetDragMode(), 1);
    EXPECT_NEAR(nerve->GetNervePoints()[0].x, 3.0f, 1e-4);
    EXPECT_NEAR(nerve->GetNervePoints()[0].y, 2.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    DisplayOf(Scene()).StartTools(TabTools::kMeasurementsPage);
    auto measurement = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    for (int i = 0; i < 2; ++i) {
        Zelk::Measurements::MeasurementPoint& p = measurement->GetPoints()[std::size_t(i)];
        p.point.position = Point(-5.0f + 10.0f * float(i), -5, 0);
        p.point.objectType = Zelk::Geometry::GeometryObjectTypes::GetNoneType();
        p.defined = true;
    }
    MeasuringOf(Scene()).GetMeasurements().push_back(measurement);
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedMeasurement = 0; });
    view.UpdateImage();
    HistoryManager::Instance().Clear();
    drag(Pixel(5, -5) + QPoint(1, 1), Pixel(5, -5) + QPoint(9, 1));
    EXPECT_EQ(view.GetDragMode(), 9);
    Point moved;
    ASSERT_TRUE(MeasurementsOf(&Scene())->GetMeasurementPointPosition(*measurement, 1, moved));
    EXPECT_NEAR(moved.x, 3.0f, 1e-4);
    EXPECT_NEAR(moved.y, -5.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// The selected object's handle, shown while the layout draws objects in its 2D views: the move
// handle's centre drags the object, an arm only along its axis, the pivot handle only the pivot,
// and the arrow keys step it a pixel; each gesture is one undo step.
TEST_F(SliceOverlays, ObjectHandleDragsAndArrowKeys)
{
    Zelk::Geometry::GeometryObject* box = ViewFixtures::AddBox(Scene(), 0, Point(4, -2, 0), 2.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedObjectType = box->GetType(); });
    view.SetShowCrossLines(false);
    view.UpdateImage();
    EXPECT_FALSE(view.IsHandleVisible()) << "the layout shows no objects in its 2D views";
    layout.SetShowOutline(true, nullptr);
    view.UpdateImage();
    ASSERT_TRUE(view.IsHandleVisible());
    HistoryManager::Instance().Clear();
    auto drag = [&](const QPoint& from, const QPoint& to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, view.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        const QPoint half((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        for (const QPoint& at : { half, to }) {
            QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, view.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    };
    const Point start = view.GetHandleScreenPosition();
    const QPoint h(int(std::lround(start.x)), int(std::lround(start.y)));
    drag(h, h + QPoint(8, 4));
    EXPECT_EQ(view.GetDragMode(), 15);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_NEAR(view.GetHandleScreenPosition().x, start.x + 8.0f, 0.01f);
    EXPECT_NEAR(view.GetHandleScreenPosition().y, start.y + 4.0f, 0.01f);

    // The vertical arm moves along the widget's x only.
    const Point second = view.GetHandleScreenPosition();
    const QPoint arm(int(std::lround(second.x)), int(std::lround(second.y)) + 12);
    drag(arm, arm + QPoint(-8, 6));
    EXPECT_EQ(view.GetDragMode(), 16);
    EXPECT_NEAR(view.GetHandleScreenPosition().x, second.x - 8.0f, 0.01f);
    EXPECT_NEAR(view.GetHandleScreenPosition().y, second.y, 0.01f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // Arrow keys step the object a pixel, one undo step for the run.
    const Point third = view.GetHandleScreenPosition();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
    }
    EXPECT_NEAR(view.GetHandleScreenPosition().y, third.y + 3.0f, 0.01f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
}

// The swept arc of a turn drag: radius 100 from the grabbed ring point's direction to the cursor's,
// in 5-degree steps, ending exactly at the cursor; drawn only while the ring drag lasts.
TEST(SliceViewSweptArc, AnglesAndEnds)
{
    const Point c(100, 100, 0);
    struct Row {
        const char* name;
        Point start, current;
        std::size_t points;
        QPointF first, last;
    };
    const std::vector<Row> rows = {
        // The angles use 3.1415, so a quarter turn comes out a little over 90 degrees: one more step.
        { "right to down: a quarter turn", Point(190, 100, 0), Point(100, 150, 0), 20, QPointF(200, 100), QPointF(100, 200) },
        { "down to left: past the seam", Point(100, 190, 0), Point(10, 100, 0), 20, QPointF(100, 200), QPointF(0, 100) },
        { "no turn: one point", Point(130, 100, 0), Point(160, 100, 0), 1, QPointF(200, 100), QPointF(200, 100) },
        { "not on a step: ends at the cursor", Point(190, 100, 0), Point(100 + 50 * std::cos(0.3f), 100 + 50 * std::sin(0.3f), 0), 5,
            QPointF(200, 100), QPointF(100 + 100 * std::cos(0.3f), 100 + 100 * std::sin(0.3f)) },
    };
    for (const Row& row : rows) {
        const std::vector<QPointF> arc = DICOMWidget::GetSweptArc(c, row.start, row.current);
        ASSERT_EQ(arc.size(), row.points) << row.name;
        EXPECT_NEAR(arc.front().x(), row.first.x(), 0.1) << row.name;
        EXPECT_NEAR(arc.front().y(), row.first.y(), 0.1) << row.name;
        EXPECT_NEAR(arc.back().x(), row.last.x(), 0.1) << row.name;
        EXPECT_NEAR(arc.back().y(), row.last.y(), 0.1) << row.name;
        for (const QPointF& p : arc)
            EXPECT_NEAR(std::hypot(p.x() - 100.0, p.y() - 100.0), 100.0, 0.05) << row.name;
    }
}

TEST_F(SliceOverlays, RingDragDrawsTheSweptArc)
{
    Zelk::Geometry::GeometryObject* box = ViewFixtures::AddBox(Scene(), 0, Point(4, -2, 0), 2.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedObjectType = box->GetType(); });
    view.SetShowCrossLines(false);
    layout.SetShowOutline(true, nullptr);
    view.GetViewState().objectTool = 1;
    view.UpdateImage();
    ASSERT_TRUE(view.IsHandleVisible());
    const Point h = view.GetHandleScreenPosition();
    const QPoint centre(int(std::lround(h.x)), int(std::lround(h.y)));
    // Lines of one pixel land within a pixel of where they are computed.
    const auto green = [&](const QPointF& at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb c = view.GetImage()->pixel(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
                if (qGreen(c) == 255 && qRed(c) == 0 && qBlue(c) == 0)
                    return true;
            }
        return false;
    };
    const QPointF onArc(centre.x() + 100 * std::sin(3.1415 / 4), centre.y() + 100 * std::cos(3.1415 / 4));
    EXPECT_FALSE(green(onArc)) << "no arc before the drag";

    const QPoint grab = centre + QPoint(90, 0);
    QMouseEvent press(QEvent::MouseButtonPress, grab, view.mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    ASSERT_EQ(view.GetDragMode(), 18);
    EXPECT_TRUE(view.IsRingGrabbed());
    const QPoint to = centre + QPoint(0, 60);
    QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    view.UpdateImage();
    EXPECT_TRUE(green(onArc)) << "the arc between right and down";
    EXPECT_TRUE(green(QPointF(centre.x() + 50, centre.y()))) << "the radius line to the grabbed point";
    EXPECT_FALSE(green(QPointF(centre.x() - 100 * std::sin(3.1415 / 4), centre.y() + 100 * std::cos(3.1415 / 4))))
        << "nothing on the side not swept";

    QMouseEvent release(QEvent::MouseButtonRelease, to, view.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    EXPECT_FALSE(view.IsRingGrabbed());
    EXPECT_FALSE(green(onArc)) << "the arc goes with the release";
}
