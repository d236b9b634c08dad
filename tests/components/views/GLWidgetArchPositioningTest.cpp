#include "components/views/ViewFixtures.h"
#include "support/GeneratedJaws.h"
#include "support/PointerDrag.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/ArchPositioningPoint.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

constexpr int kWidth = 780, kHeight = 624;

// A generated lower jaw cut as the segmentation leaves it: the gum with its base as the jaw, each
// crown an object of its own, the faces across two crowns' contact gone, so the view shows through
// between neighbours.
void AddCutLowerJaw(Zelk::Geometry::Geometry& scene)
{
    GeneratedJaws::Settings plain;
    const GeneratedJaws::Jaw jaw(plain, false);
    const GeneratedJaws::Body body = GeneratedJaws::MakeBody(jaw);
    std::map<int, std::vector<std::uint32_t>> faces; // by crown, 0 the jaw
    for (std::size_t f = 0; f + 2 < body.triangles.size(); f += 3) {
        int crown = 0;
        bool across = false;
        for (int k = 0; k < 3; ++k) {
            const int c = body.crownOf[body.triangles[f + std::size_t(k)]];
            if (c > 0 && crown > 0 && c != crown)
                across = true;
            if (c > 0)
                crown = c;
        }
        for (int k = 0; k < 3 && crown > 0; ++k)
            if (body.crownOf[body.triangles[f + std::size_t(k)]] <= 0)
                crown = 0; // the foot stays with the gum
        if (!across)
            faces[crown].insert(
                faces[crown].end(), body.triangles.begin() + long(f), body.triangles.begin() + long(f) + 3);
    }
    for (const auto& [crown, corners] : faces) {
        auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
        ItemsOf(scene).AdoptObject(object);
        const unsigned index = unsigned((crown / 10 - 1) * 8 + crown % 10 - 1);
        object->SetType(crown == 0 ? 0x10000u : unsigned(Zelk::Geometry::GetTypeOfToothIndex(index)));
        object->GetObjectParameters().lowerJaw = true;
        std::map<std::uint32_t, unsigned> local;
        for (std::uint32_t v : corners)
            local.emplace(v, unsigned(local.size()));
        object->CreateVertices(unsigned(local.size()));
        object->CreateFaces(unsigned(corners.size() / 3));
        for (const auto& [v, i] : local)
            object->GetVertices()[i].position = body.points[v];
        for (std::size_t i = 0; i < corners.size(); ++i)
            object->GetFaces()[i / 3].indices[i % 3] = local.at(corners[i]);
        object->CalculateNormals();
        object->CalculateBoundBoxLimits();
    }
}

// The arches tab positioning the lower arch in a view of the program's size: the view turned to the
// front, as the tab's button turns it, and no point picked yet.
class GLWidgetArchPositioningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene = m_study.GetGeometry(0);
        AddCutLowerJaw(*m_scene);
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, kWidth, kHeight);
        DisplayOf(*m_scene).StartTools(Zelk::Studies::TabTools::kArches);
        DisplayOf(*m_scene).SetCamera(
            Zelk::Math::Vector(0, 0, 0), Zelk::Math::Vector(90, 0, 180), 1.0f, nullptr);
        ArchesOf(*m_scene).SetArchPositioningMode(1, true);
        QApplication::processEvents();
    }
    void TearDown() override { ArchesOf(*m_scene).SetArchPositioningMode(1, false); }

    Zelk::Components::GLWidget& View() { return *m_shown->view; }
    const Point& LowerPoint(int i) const
    {
        return ParametersOf(*m_scene).GetParameters().archPositioningPoints[4 + i];
    }
    bool SurfaceAt(int x, int y, Zelk::Math::GeometryObjectPoint& hit)
    {
        float nx = 0.0f, ny = 0.0f;
        View().ToNormalized(x, y, nx, ny);
        Zelk::Math::Matrix view;
        View().GetViewMatrix(view, true, true, true);
        return View().PickGeometryObjectPoint(nx, ny, view, hit);
    }
    void RightClick(int x, int y)
    {
        QTest::mousePress(&View(), Qt::RightButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(&View(), Qt::RightButton, Qt::NoModifier, QPoint(x, y));
        QApplication::processEvents();
    }
    // The first row down the midline of the view where the pointer meets no surface, with a crown a
    // few pixels to its left and right: the contact of the two central incisors.
    std::optional<int> GapRowOnTheMidline()
    {
        const int x = kWidth / 2;
        for (int y = 0; y < kHeight; ++y) {
            Zelk::Math::GeometryObjectPoint hit, left, right;
            if (!SurfaceAt(x, y, hit) && SurfaceAt(x - 3, y, left) && SurfaceAt(x + 3, y, right)
                && left.objectType != 0x10000 && right.objectType != 0x10000
                && left.objectType != right.objectType)
                return y;
        }
        return std::nullopt;
    }

    Zelk::Studies::Study m_study { true };
    Zelk::Geometry::Geometry* m_scene = nullptr;
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
};

} // namespace

// The arch's first centre is picked on the midline between the lower central incisors: a click
// into the narrow gap the cut left between them takes the point between the two crowns.
TEST_F(GLWidgetArchPositioningTest, RightClickBetweenTheCentralIncisorsStoresTheFirstCentre)
{
    ASSERT_TRUE(m_shown->exposed);
    const std::optional<int> row = GapRowOnTheMidline();
    ASSERT_TRUE(row) << "no gap between the central incisors on the view's midline";
    // The crowns' surface nearest to the pointer on either side along the row.
    const auto nearest = [&](int step) {
        Zelk::Math::GeometryObjectPoint hit;
        for (int x = kWidth / 2 + step; !SurfaceAt(x, *row, hit); x += step) { }
        return hit.position;
    };
    const Point left = nearest(-1), right = nearest(1);

    RightClick(kWidth / 2, *row);
    const Point first = LowerPoint(0);
    ASSERT_TRUE(Zelk::Geometry::IsArchPositioningPointPicked(first));
    // Under the pointer on the midline, between the crowns and as deep as they are there (the
    // front view looks along y; the jaw's left is on the view's right).
    EXPECT_LT(right.x, first.x);
    EXPECT_LT(first.x, left.x);
    EXPECT_NEAR(first.x, 0.0f, 0.2f);
    EXPECT_NEAR(first.z, 0.5f * (left.z + right.z), 0.2f);
    EXPECT_GT(first.y, std::min(left.y, right.y) - 0.1f) << "depth";
    EXPECT_LT(first.y, std::max(left.y, right.y) + 0.1f) << "depth";
    EXPECT_FALSE(Zelk::Geometry::IsArchPositioningPointPicked(LowerPoint(1))) << "one click, one point";

    // A click beside the jaw, with nothing on either side, picks nothing.
    RightClick(20, 20);
    EXPECT_FALSE(Zelk::Geometry::IsArchPositioningPointPicked(LowerPoint(1)));
    // A click on a crown takes its surface.
    Zelk::Math::GeometryObjectPoint crown;
    ASSERT_TRUE(SurfaceAt(kWidth / 2 - 20, *row + 6, crown));
    RightClick(kWidth / 2 - 20, *row + 6);
    EXPECT_EQ(LowerPoint(1), crown.position);
}

// Points not picked yet lie at (0, 0, 0), the middle of the front view: they show no mark there
// and a left press there turns the view instead of dragging one of them out.
TEST_F(GLWidgetArchPositioningTest, PointsNotPickedYetAreNeitherDrawnNorDragged)
{
    ASSERT_TRUE(m_shown->exposed);
    Zelk::Math::Matrix view;
    View().GetViewMatrix(view, true, true, true);
    Point origin(0, 0, 0);
    origin.Transform(view);
    const int x = static_cast<int>(kWidth / 2 + kWidth / 2 * origin.x);
    const int y = static_cast<int>(kHeight / 2 - kHeight / 2 * origin.y);
    const QImage shot = View().ScreenShot();
    int marked = 0;
    for (int j = y - 9; j <= y + 9; ++j)
        for (int i = x - 9; i <= x + 9; ++i)
            marked += ViewFixtures::HueOf(shot.pixel(i, j)) == ViewFixtures::Hue::Blue ? 1 : 0;
    EXPECT_EQ(marked, 0) << "no blue mark of the fourth point at the origin";

    // The X arm of a tripod at the origin runs 1 mm to the left of it.
    Point arm(-0.5f, 0, 0);
    arm.Transform(view);
    const QPoint press(static_cast<int>(kWidth / 2 + kWidth / 2 * arm.x),
        static_cast<int>(kHeight / 2 - kHeight / 2 * arm.y));
    ZelkTest::DragWithLeftButton(&View(), press, press + QPoint(30, 0));
    QApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Zelk::Geometry::IsArchPositioningPointPicked(LowerPoint(i))) << i;
}

// In a translated program every prompt of the positioning reads in the user's language: the ink of
// the prompt at the bottom is as wide as the Polish text, not the English one.
TEST_F(GLWidgetArchPositioningTest, EveryPromptReadsInPolish)
{
    ASSERT_TRUE(m_shown->exposed);
    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    struct Prompt {
        const char* english;
        const char* polish;
    };
    const Prompt prompts[4]
        = { { "Pick first arch center on incisors", "Wskaż pierwszy środek łuku na siekaczach" },
              { "Pick second arch center on incisors", "Wskaż drugi środek łuku na siekaczach" },
              { "Pick first side arch point", "Wskaż pierwszy boczny punkt łuku" },
              { "Pick second side arch point", "Wskaż drugi boczny punkt łuku" } };
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 24, 75));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(prompts[i].english);
        // The points before this one picked, in front of the incisors.
        for (int k = 0; k < 4; ++k)
            SceneTest::EditParameters(*m_scene, [&](auto& p) {
                p.archPositioningPoints[4 + k] = k < i ? Point(float(k) - 1.5f, 30, 8) : Point();
            });
        const QImage shot = View().ScreenShot();
        int left = kWidth, right = -1;
        for (int y = kHeight - 90; y < kHeight - 45; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(right, left) << "no prompt";
        const int ink = right - left + 1;
        const int polishWidth = metrics.horizontalAdvance(QString::fromUtf8(prompts[i].polish));
        const int englishWidth = metrics.horizontalAdvance(QString::fromLatin1(prompts[i].english));
        ASSERT_GT(std::abs(polishWidth - englishWidth), 30) << "the two readings tell apart";
        EXPECT_NEAR(ink, polishWidth, 10) << "English is " << englishWidth << " wide";
    }
    QCoreApplication::removeTranslator(&polish);
    for (int k = 0; k < 4; ++k)
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.archPositioningPoints[4 + k] = Point(); });
}
