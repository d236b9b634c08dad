// Correcting a traced contour by hand while the contours are checked, and Finish cutting along it.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/MeshChecksSupport.h"
#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/PointerDrag.h"
#include "support/ScannedJaws.h"
#include "support/SceneParameters.h"
#include "support/StlFiles.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"

#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <cmath>
#include <cstdio>

namespace {

using Vexa::MainWindow;

} // namespace

namespace {

// Correcting a traced contour by hand while the contours are checked: a left press on a drawn point
// grabs it, the drag puts it where the mouse goes on the surface, Ctrl+Z and Ctrl+Y take the drag
// back and forth, the add- and remove-point buttons then a press on a point change the count, and
// Finish cuts the crown along the edited contour.
class MainWindowContourEditTest : public MainWindowSegmentationTabTest {
protected:
    static constexpr int kIncisor = 0; // tooth 11
    // The crowns picked round, the road at the check of the upper contours.
    void ReachTheUpperCheck()
    {
        ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(m_boxes.texts, nullptr, "Step 3: Check contours on upper teeth"));
        ASSERT_NE(Incisor(), nullptr);
        ASSERT_GT(Incisor()->GetPoints().size(), 8u);
        KeepShot(QStringLiteral("contour-check"));
    }
    Zelk::Contours::ToothContour* Incisor() const { return SegmentationOf(Model()).GetToothContourOfIndex(kIncisor); }
    std::vector<Zelk::Math::Point> IncisorPoints() const
    {
        std::vector<Zelk::Math::Point> points;
        for (const auto& p : Incisor()->GetPoints())
            points.push_back(p.position);
        return points;
    }
    QPoint PointOnView(int index) const { return OnView(Incisor()->GetPoints()[static_cast<std::size_t>(index)].position); }
    // A left press a pixel off the point's place, moves in steps to the target, the release there.
    void DragPoint(int index, const QPoint& to)
    {
        QWidget* view = ActiveView();
        const QPoint from = PointOnView(index) + QPoint(1, -1);
        ZelkTest::SendMouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 6; ++k)
            ZelkTest::SendMouse(view, QEvent::MouseMove, QPointF(from) + QPointF(to - from) * (k / 6.0), Qt::NoButton, Qt::LeftButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    void PressPoint(int index)
    {
        QWidget* view = ActiveView();
        const QPoint at = PointOnView(index) + QPoint(-1, 1);
        ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    // The key the user types over the view, the window active.
    void Type(const QKeySequence& keys)
    {
        ASSERT_TRUE(ShowWindow());
        ActiveView()->setFocus();
        QTest::keySequence(ActiveView(), keys);
        QApplication::processEvents();
    }
    // Whether a point lies on the face of the upper jaw it names.
    bool OnTheJaw(const Zelk::Math::GeometryObjectPoint& p) const
    {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(0);
        if (!jaw || p.objectType != 0 || p.elementIndex < 0 || unsigned(p.elementIndex) >= jaw->GetFaceCount())
            return false;
        const auto& face = jaw->GetFaces()[p.elementIndex];
        const Zelk::Math::Point a = jaw->GetVertices()[face.indices[0]].position;
        const Zelk::Math::Point n = Zelk::Math::Point(face.normal.x, face.normal.y, face.normal.z);
        const Zelk::Math::Point d = p.position - a;
        return std::abs(d.x * n.x + d.y * n.y + d.z * n.z) < 0.01f && p.position.Distance(a) < 2.0f;
    }
    // A traced point the view shows (where the crown bulges over its foot, or its side stands
    // steep, the line runs under it: a press there meets the crown) and a place on the gum beside
    // it, out from the crown, about as high as the foot (past it the gum falls away to the cast's
    // side), over 0.8 mm from it.
    std::pair<int, QPoint> GumLevelWithTheFoot() const
    {
        const auto& points = Incisor()->GetPoints();
        const QPointF middle = OnView(CrownedJaw::CrownTop(true, 11, m_cast));
        for (std::size_t i = 0; i < points.size(); ++i) {
            Zelk::Math::GeometryObjectPoint seen;
            if (!PickAt(PointOnView(int(i)), seen) || seen.position.Distance(points[i].position) > 0.3f)
                continue;
            // Off the contacts: every place a drag out reaches lies on this crown's gum.
            const QPointF from = PointOnView(int(i)), away = from - middle;
            const auto along = [&](double pixels) { return (from + away * (pixels / std::hypot(away.x(), away.y()))).toPoint(); };
            bool besideOwn = true;
            for (double pixels = 1.0; pixels <= 12.0 && besideOwn; pixels += 1.0) {
                Zelk::Math::GeometryObjectPoint hit;
                besideOwn = PickAt(along(pixels), hit) && !CrownedJaw::OverAnotherCrown(true, 11, hit.position);
            }
            for (double pixels = 4.0; besideOwn && pixels <= 9.0; pixels += 1.0) {
                Zelk::Math::GeometryObjectPoint hit;
                if (PickAt(along(pixels), hit) && std::abs(hit.position.z - points[i].position.z) < 0.5f
                    && hit.position.Distance(points[i].position) > 0.8f)
                    return { int(i), along(pixels) };
            }
        }
        ADD_FAILURE() << "no gum level with the foot beside the line";
        return { 0, PointOnView(0) };
    }
    BoxReader m_boxes;
};

TEST_F(MainWindowContourEditTest, ADraggedPointGoesWhereTheMouseWentOnTheSurfaceAndCtrlZBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheUpperCheck());
    const std::vector<Zelk::Math::Point> traced = IncisorPoints();
    EXPECT_FALSE(Incisor()->IsEditedByHand());
    const auto [index, to] = GumLevelWithTheFoot();
    const QImage before = OnScreen(ActiveView());
    DragPoint(index, to);
    EXPECT_LE((PointOnView(index) - to).manhattanLength(), 2) << "the point lies under the mouse";
    EXPECT_TRUE(OnTheJaw(Incisor()->GetPoints()[static_cast<std::size_t>(index)])) << "on the surface of the upper jaw";
    EXPECT_TRUE(Incisor()->IsEditedByHand());
    EXPECT_EQ(ParametersOf(Model()).GetParameters().currentContourTooth, kIncisor);
    EXPECT_EQ(ShownJaws(), (std::vector<std::pair<bool, bool>> { { true, false } })) << "the upper jaw stays in sight";
    const auto afterDrag = IncisorPoints();
    EXPECT_EQ(afterDrag.size(), traced.size());
    int neighboursMoved = 0;
    for (std::size_t i = 0; i < traced.size(); ++i)
        neighboursMoved += int(i) != index && afterDrag[i].Distance(traced[i]) > 1e-4f ? 1 : 0;
    EXPECT_GE(neighboursMoved, 2) << "its neighbours follow it";
    // The screen shows the change where the point went.
    ZelkTest::WaitForEffect([&] { return OnScreen(ActiveView()).pixel(to) != before.pixel(to); });
    EXPECT_NE(OnScreen(ActiveView()).pixel(to), before.pixel(to)) << "the point is drawn where it went";
    KeepShot(QStringLiteral("contour-point-dragged"));

    ASSERT_EQ(m_window->GetAction(MainWindow::Action::Undo)->shortcut(), QKeySequence(QKeySequence::Undo));
    ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
    EXPECT_EQ(IncisorPoints(), traced) << "one Ctrl+Z gives back the whole drag";
    EXPECT_FALSE(Incisor()->IsEditedByHand()) << "the crown is held against its clicks again";
    ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Redo)));
    EXPECT_EQ(IncisorPoints(), afterDrag);
    EXPECT_TRUE(Incisor()->IsEditedByHand());
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
}

TEST_F(MainWindowContourEditTest, TheAddAndRemoveButtonsThenAPressOnAPointChangeTheCount)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheUpperCheck());
    const std::vector<Zelk::Math::Point> traced = IncisorPoints();
    const int index = GumLevelWithTheFoot().first;
    const struct {
        const char* button;
        std::size_t count;
    } rows[] = { { "AddPointToContourButton", traced.size() + 1 }, { "RemovePointFromContourButton", traced.size() - 1 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_NE(ClickOnTab<QPushButton>(row.button), nullptr);
        PressPoint(index);
        EXPECT_EQ(Incisor()->GetPoints().size(), row.count);
        EXPECT_TRUE(Incisor()->IsEditedByHand());
        EXPECT_EQ(PickingOf(Model()).GetPickTool(), Zelk::Geometry::PickTool::None) << "one edit a click";
        // The next press grabs and starts no other edit.
        PressPoint(index);
        EXPECT_EQ(Incisor()->GetPoints().size(), row.count);
        ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
        ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
        EXPECT_EQ(IncisorPoints(), traced);
        EXPECT_FALSE(Incisor()->IsEditedByHand());
    }
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
}

// A drag out onto the gum or in up the crown, the point alone or with neighbours following (their
// number stepped in its box with the arrow keys): Finish cuts the crown along the line as the user
// left it (with few neighbours the drag made a spike the border smoothing and the clean-up cut back
// towards the foot, 0.3 to 0.4 mm short).
struct ContourDrag {
    int neighbours;
    int pixels; // out from the crown's middle on the view; negative: in, up the crown
};
void PrintTo(const ContourDrag& d, std::ostream* out) { *out << d.neighbours << " neighbours, " << d.pixels << " pixels out"; }

class MainWindowContourDragCutTest : public MainWindowContourEditTest, public ::testing::WithParamInterface<ContourDrag> { };

TEST_P(MainWindowContourDragCutTest, FinishAfterADragCutsTheCrownAlongTheEditedContour)
{
    const ContourDrag drag = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachTheUpperCheck());
    const std::vector<Zelk::Math::Point> traced = IncisorPoints();
    auto* neighbours = Tab()->findChild<QSpinBox*>(QStringLiteral("NeighbourPointsSpinBox"));
    ASSERT_NE(neighbours, nullptr);
    ASSERT_TRUE(neighbours->isVisible() && neighbours->isEnabled());
    // Stepped there with the arrow keys.
    neighbours->setFocus();
    for (int k = 0; k < 12 && neighbours->value() != drag.neighbours; ++k)
        QTest::keyClick(neighbours, neighbours->value() > drag.neighbours ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(Tab()->GetNeighbourPoints(), drag.neighbours);
    const auto [index, gum] = GumLevelWithTheFoot();
    const QPointF from = PointOnView(index), out = QPointF(gum) - from;
    const QPoint to = (from + out * (double(drag.pixels) / std::hypot(out.x(), out.y()))).toPoint();
    DragPoint(index, to);
    ASSERT_LE((PointOnView(index) - to).manhattanLength(), 2);
    const Zelk::Math::Point target = Incisor()->GetPoints()[static_cast<std::size_t>(index)].position;
    ASSERT_GT(target.Distance(traced[static_cast<std::size_t>(index)]), drag.pixels > 0 ? 0.7f : 0.2f);
    const std::vector<Zelk::Math::Point> edited = IncisorPoints();
    for (const char* step : { "Step 4: Check contours on lower teeth", "Step 5: Check cones on upper teeth",
             "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << m_boxes.texts.join('\n').toStdString();
    }
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
    const Zelk::Geometry::GeometryObject* crown = ItemsOf(Model()).GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(crown, nullptr) << "tooth 11 is cut";
    EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*crown));
    // The crown reaches to where the point went, and so it does to each point that followed.
    const auto fromCrown = [crown](const Zelk::Math::Point& p) {
        float nearest = 1e30f;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            nearest = std::min(nearest, crown->GetVertices()[v].position.Distance(p));
        return nearest;
    };
    float worst = 0.0f;
    for (std::size_t k = 0; k < edited.size() && k < traced.size(); ++k)
        if (edited[k] != traced[k])
            worst = std::max(worst, fromCrown(edited[k]));
    KeepShot(QStringLiteral("contour-edited-cut-%1-%2").arg(drag.neighbours).arg(drag.pixels));
    EXPECT_LT(fromCrown(target), 0.15f) << "the cut follows the edited contour where the point went";
    EXPECT_LT(worst, 0.15f) << "and where its neighbours went";
}

INSTANTIATE_TEST_SUITE_P(Drags, MainWindowContourDragCutTest,
    ::testing::Values(ContourDrag { 0, 6 }, ContourDrag { 1, 6 }, ContourDrag { 2, 6 }, ContourDrag { 6, 6 }, ContourDrag { 0, 9 },
        ContourDrag { 1, 9 }, ContourDrag { 0, -2 }, ContourDrag { 1, -2 }, ContourDrag { 2, -2 }));

// On crowns that bulge 0.6 mm over their foot the traced line runs along the foot, under the bulge
// where the crown hangs over it. Seen from the occlusal side at the check, every contour point of
// tooth 11 the view draws (its red ball showing round its place) is grabbed by a press on it, and
// those the bulge hides are not drawn.
TEST_F(MainWindowContourEditTest, EveryPointDrawnOnABulgingCrownIsGrabbedByAPress)
{
    const GeneratedJaws::Settings* bulgingFound = GeneratedJaws::FindSetting("bulging 0.6");
    ASSERT_NE(bulgingFound, nullptr) << "bulging 0.6";
    const GeneratedJaws::Settings bulging = *bulgingFound;
    const GeneratedJaws::Jaw upperJaw(bulging, true), lowerJaw(bulging, false);
    ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(upperJaw, lowerJaw));
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    const GeneratedJaws::Clicking clicking { 12, 0.3, false, false, true };
    for (const auto& [jaw, fdi] : { std::pair { &upperJaw, 11 }, std::pair { &lowerJaw, 41 } }) {
        const bool upper = jaw == &upperJaw;
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
        const JawShape shape { [jaw = jaw](double x, double y) { return jaw->SurfaceZ(x, y); },
            [jaw = jaw](int tooth, double angle, double out) { return jaw->FootInPlane(tooth, angle, out); },
            [jaw = jaw](double x, double y) { return jaw->CrownAt(x, y); } };
        ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, fdi, GeneratedJaws::ClickPlaces(*jaw, fdi, clicking)));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
    }
    ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 3: Check contours on upper teeth"); });
    ASSERT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth")) << m_boxes.texts.join('\n').toStdString();
    ASSERT_NE(Incisor(), nullptr);
    // The crown brought near with the wheel over it, as the user does to look at its line.
    Zelk::Math::Point middle;
    for (const auto& p : Incisor()->GetPoints())
        middle = middle + p.position * (1.0f / float(Incisor()->GetPoints().size()));
    for (int step = 0; step < 14; ++step) {
        const QPoint crown = OnView(middle);
        QWheelEvent wheel(QPointF(crown), QPointF(ActiveView()->mapToGlobal(crown)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ActiveView(), &wheel);
        QApplication::processEvents();
    }
    ZelkTest::WaitForEffect([] { return false; }, 300);
    KeepShot(QStringLiteral("bulging-contour-check"));
    const QImage shown = OnScreen(ActiveView());
    if (const char* folder = std::getenv("ZELK_TEST_SHOTS"))
        shown.save(QString::fromLocal8Bit(folder) + QStringLiteral("/bulging-contour-view.png"));
    // A ball drawn round the point: red pixels at its place (the balls lie a few pixels apart).
    const auto drawn = [&shown](const QPoint& at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = shown.pixelColor(at + QPoint(dx, dy));
                if (c.red() > 120 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    };
    int seen = 0, grabbed = 0, hidden = 0;
    QStringList missed;
    const std::size_t count = Incisor()->GetPoints().size();
    for (std::size_t k = 0; k < count; ++k) {
        const QPoint at = PointOnView(int(k));
        ASSERT_TRUE(QRect(20, 120, ActiveView()->width() - 40, ActiveView()->height() - 220).contains(at)) << "point " << k << " in sight";
        // Where the line dives into the valley at a contact, the balls a pixel or two off lie
        // millimetres nearer the eye: the red there is theirs, and this point lies behind the
        // surface seen at its place.
        Zelk::Math::GeometryObjectPoint surface;
        if (!drawn(at) || !PickAt(at, surface) || surface.position.Distance(Incisor()->GetPoints()[k].position) > 1.0f) {
            ++hidden;
            continue;
        }
        ++seen;
        ASSERT_FALSE(Incisor()->IsEditedByHand());
        PressPoint(int(k));
        if (Incisor()->IsEditedByHand()) {
            ++grabbed;
            ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
        } else {
            missed << QStringLiteral("%1 at (%2, %3)").arg(k).arg(at.x()).arg(at.y());
        }
    }
    std::printf("[bulging points] %d drawn, %d grabbed, %d not drawn of %zu\n", seen, grabbed, hidden, count);
    EXPECT_GT(seen, int(count) / 2);
    EXPECT_EQ(grabbed, seen) << "drawn but not grabbed: " << missed.join(' ').toStdString();
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
}


} // namespace
