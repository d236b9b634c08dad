/*
 * Paints contact labels in a real GL context and checks what reaches the view and what can be
 * picked afterwards. PaintContactValues asks the observer for the camera turn, hands it the
 * overlays and leaves the label places in the scene, where PickContextItem looks them up. A paint
 * therefore has to come before a pick, and moving a model empties the places again.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::Geometry::ToothDistances;
using Zelk::Math::Vector;

namespace {

// A view whose camera has the given turn; keeps the overlays it is asked to draw.
class OverlayView : public SceneTest::NullGeometryObserver {
public:
    struct Overlay {
        QPointF anchor, textPoint;
        std::wstring text;
        int colour, fontSize, flag;
    };
    // Only the rotation is written; the other two output arguments keep the caller's values.
    void GetCamera(Vector&, Vector& rotation, float&) override { rotation = cameraTurn; }
    void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour,
        int fontSize, int flag) override
    {
        overlays.push_back({ anchor, textPoint, text, colour, fontSize, flag });
    }
    Vector cameraTurn;
    std::vector<Overlay> overlays;
};

TEST(GeometryContactLabelsGL, OverlaysOfTheOcclusalViewOnly)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    // With both matrices at identity, projected points equal scene points, so the anchors below
    // can be compared with scene coordinates.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    Geometry scene;
    for (auto [code, x] : { std::pair { 0x0B00, -0.3f }, std::pair { 0x0C00, -0.5f } })
        FillCube(*AddObject(scene, code), 0.1f, Point(x, 0.2f, 0.0f));
    // The row carries the id of the final matrix, which ties its values to the final stage. A
    // negative distance is an overlap.
    ToothDistances row(static_cast<int>(scene.GetFinalMatrixID()));
    row.values[{ 0x0B00, 0x0C00 }] = -0.3f;
    SceneTest::EditParameters(scene, [&](auto& p) { p.setupDistances.finalRows.push_back(row); });
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetStrippingForAllTeeth(true); });

    OverlayView view;
    // The scene must let go of the view before the view is destroyed, and the view, declared
    // later, goes first. Hence the RemoveObserver calls.
    scene.AddObserver(&view);
    const struct {
        const char* name;
        Vector turn;
        std::size_t overlays;
    } rows[] = {
        { "upper occlusal view", Vector(0, 0, -180), 1 },
        { "front view", Vector(0, 0, 0), 0 },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        view.overlays.clear();
        view.cameraTurn = r.turn;
        scene.PaintContactValues();
        ASSERT_EQ(view.overlays.size(), r.overlays);
    }
    // The last row was the front view, which draws nothing, so the upper view is painted again.
    view.cameraTurn = rows[0].turn;
    view.overlays.clear();
    scene.PaintContactValues();
    ASSERT_EQ(view.overlays.size(), 1u);
    // The anchor is midway between the centres at x = -0.3 and -0.5; the text stands 10 further
    // left.
    EXPECT_NEAR(view.overlays[0].anchor.x(), -0.4, 1e-5);
    EXPECT_NEAR(view.overlays[0].anchor.y(), 0.2, 1e-5);
    EXPECT_NEAR(view.overlays[0].textPoint.x(), -10.4, 1e-4);
    EXPECT_EQ(view.overlays[0].text, L"0.3 mm");
    EXPECT_EQ(view.overlays[0].colour, 0xFFFFFF);
    scene.RemoveObserver(&view);

    // The painted label is found again under the mouse, while the curves are shown.
    const Point at = scene.GetContactLabelPositions().at({ 0x0B00, 0x0C00 });
    const Zelk::Math::Matrix screen;
    EXPECT_EQ(scene.PickContextItem(at.x, at.y, screen).kind, 0);
    scene.SetShowCurves(true);
    scene.SetShowCurvesInGlobalScope(true);
    // An offset of 0.01 still hits the label and 0.03 misses it. The hit reports the first tooth
    // of the pair.
    const auto hit = scene.PickContextItem(at.x + 0.01f, at.y, screen);
    EXPECT_EQ(hit.kind, 1);
    EXPECT_EQ(hit.id, 0x0B00);
    EXPECT_EQ(scene.PickContextItem(at.x + 0.03f, at.y, screen).kind, 0);
    // Hiding one tooth of the pair is enough to make its label unpickable.
    scene.GetGeometryObjectOfType(0x0C00)->GetMoveableParameters().visible = false;
    EXPECT_EQ(scene.PickContextItem(at.x, at.y, screen).kind, 0);
    // Moving the models makes the kept places stale.
    scene.GetGeometryObjectOfType(0x0C00)->GetMoveableParameters().visible = true;
    scene.AddObserver(&view);
    scene.PaintContactValues();
    scene.RemoveObserver(&view);
    // Without places to begin with, the check for emptiness after the move would prove nothing.
    ASSERT_FALSE(scene.GetContactLabelPositions().empty());
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0x0B00; });
    Zelk::Math::Matrix shift;
    shift.Translate(0.1f, 0.0f, 0.0f);
    scene.MoveSelectedByMatrixUnrecorded(shift);
    EXPECT_TRUE(scene.GetContactLabelPositions().empty());
    EXPECT_EQ(scene.PickContextItem(at.x, at.y, screen).id, -1);
}

} // namespace
