#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "components/views/ViewFixtures.h"

#include "support/FakeUserDialogs.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GavartVectors.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Zelk::Components::GLWidget;
using Zelk::Geometry::ForceCalculations;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::WorkMode;
using Zelk::History::HistoryManager;
using Zelk::Math::GavartVectors;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Types = Zelk::Geometry::GeometryObjectTypes;

namespace {

// A red box of edge 10 at the origin seen from the front.
class VectorsDoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = m_study.GetGeometry(0);
        ViewFixtures::AddBox(*scene, 0, Point(), 5.0f, Zelk::Geometry::Color(1, 0, 0, 1));
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, 201, 201);
        ASSERT_TRUE(m_shown->exposed);
        view = m_shown->view;
        view->SetViewDirection(GLWidget::Front, false);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        m_shown.reset();
        HistoryManager::Instance().Clear();
    }
    ForceCalculations& Calculations() { return Zelk::Geometry::GetForceCalculations(*scene); }

    FakeUserDialogs m_dialogs;
    Zelk::Studies::Study m_study { true };
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
    Zelk::Geometry::Geometry* scene = nullptr;
    GLWidget* view = nullptr;
};

} // namespace

// What a double click on the box adds to the current calculation: a vector at the picked point, a
// point of application when a couple needs one, nothing (with a message) when a couple is full,
// and nothing at all with the left button or in another mode.
TEST_F(VectorsDoubleClickTest, RightDoubleClickAddsWhatTheCurrentCalculationNeeds)
{
    enum class Added { Vector, Point, Nothing };
    struct Row {
        const char* name;
        WorkMode mode;
        Qt::MouseButton button;
        int operation;
        int inputsBefore; // vector, then points
        Added added;
        bool message;
    };
    const Row rows[] = {
        { "sum", WorkMode::Vectors, Qt::RightButton, GavartVectors::Sum, 0, Added::Vector, false },
        { "sum with one", WorkMode::Vectors, Qt::RightButton, GavartVectors::Sum, 1, Added::Vector, false },
        { "couple with its force", WorkMode::Vectors, Qt::RightButton, GavartVectors::CoupleReplacement, 1,
            Added::Point, false },
        { "couple with two points", WorkMode::Vectors, Qt::RightButton, GavartVectors::CoupleReplacement, 3,
            Added::Vector, false },
        { "full couple", WorkMode::Vectors, Qt::RightButton, GavartVectors::CoupleReplacement, 4, Added::Nothing, true },
        { "left button", WorkMode::Vectors, Qt::LeftButton, GavartVectors::Sum, 0, Added::Nothing, false },
        { "objects tab shown", WorkMode::Objects3D, Qt::RightButton, GavartVectors::Sum, 0, Added::Nothing, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the box stays for the next row's click.
        std::vector<int> made;
        for (const Zelk::Geometry::Moveable* item : ItemsOf(*scene).GetObjects())
            if (const auto* object = dynamic_cast<const GeometryObject*>(item); object && object->GetType() != 0)
                made.push_back(object->GetType());
        for (int code : made)
            if (ItemsOf(*scene).GetGeometryObjectOfType(code))
                ItemsOf(*scene).RemoveGeometryObjectOfType(static_cast<unsigned>(code), nullptr, true);
        Calculations().Clear();
        m_dialogs.criticals.clear();
        // An earlier calculation keeps the current one apart from the first.
        Calculations().Add(QStringLiteral("other"), GavartVectors::Sum);
        GavartVectors& c = Calculations().Add(QStringLiteral("chosen"), row.operation);
        c.cutEnabled = false;
        Calculations().SetCurrentIndex(1);
        for (int k = 0; k < row.inputsBefore; ++k) {
            const bool point = row.operation == GavartVectors::CoupleReplacement && (k == 1 || k == 2);
            Matrix beside;
            beside.Translate(20.0f + float(k), 0, 0);
            if (point)
                ASSERT_NE(Calculations().AddApplicationPoint(c, Point(20.0f + float(k), 3, 0)), nullptr);
            else
                ASSERT_NE(Calculations().AddVector(c, beside, 50.0f), nullptr);
        }
        DisplayOf(*scene).SetWorkMode(row.mode);
        const std::size_t before = c.inputs.size();
        QTest::mouseDClick(view, row.button, Qt::NoModifier, ZelkTest::PixelOf(*view, Point()));

        EXPECT_TRUE(Calculations().Get(0)->inputs.empty()) << "only the current calculation gains";
        EXPECT_EQ(m_dialogs.criticals.size(), row.message ? 1 : 0);
        if (row.added == Added::Nothing) {
            EXPECT_EQ(c.inputs.size(), before);
            continue;
        }
        ASSERT_EQ(c.inputs.size(), before + 1);
        const GeometryObject* added = ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(c.inputs.back()));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(row.added == Added::Vector, Types::IsVectorType(added->GetType()));
        EXPECT_EQ(row.added == Added::Point, Types::IsForceApplicationType(added->GetType()));
        EXPECT_EQ(added->GetObjectParameters().gavartIndex, 1);
        // At the picked point: on the box's face, where the view shows the box's centre.
        const Point at = Point(0, 0, 0) * added->GetModelMatrix();
        EXPECT_NEAR(std::max({ std::fabs(at.x), std::fabs(at.y), std::fabs(at.z) }), 5.0f, 0.05f);
        Matrix m;
        view->GetViewMatrix(m, true, true, true);
        const Point seen = at * m;
        const Point centre = Point() * m;
        EXPECT_LT(std::hypot(seen.x - centre.x, seen.y - centre.y), 0.05f);
        bool isObject = false;
        int selected = -1;
        ObjectSceneOf(scene)->GetSelection(isObject, selected);
        EXPECT_TRUE(isObject);
        EXPECT_EQ(selected, added->GetType());
    }
}

// Force-vector objects are drawn only while the run-time switch is on and their calculation is
// shown; an object of no calculation follows the switch alone.
TEST_F(VectorsDoubleClickTest, VectorsAreDrawnWithTheSwitchAndTheirCalculation)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    Zelk::History::HistorySet scratch;
    ItemsOf(*scene).GetGeometryObjectOfType(0)->SetVisible(false, &scratch);
    settings.SetScrewMovement(false);
    GavartVectors& c = Calculations().Add(QString(), GavartVectors::Sum);
    Matrix across;
    across.Translate(-4, 0, 0);
    across.RotateY(90);
    GeometryObject* vector = Calculations().AddVector(c, across, 80.0f);
    ASSERT_NE(vector, nullptr);
    // Not selected: the selection's handles are drawn apart from the object.
    ItemsOf(*scene).SelectGeometryItem(Zelk::Geometry::SceneObjects::kUnselectedId, false, &scratch);
    // Green arrows (the vector and its result) on black: their pixels are the only green ones.
    vector->SetColor(Zelk::Geometry::Color(0, 1, 0, 1));
    for (std::uint32_t code : c.results)
        ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(code))->SetColor(Zelk::Geometry::Color(0, 1, 0, 1));
    const auto drawn = [&]() {
        view->repaint();
        const QImage image = view->ScreenShot();
        int green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                green += ViewFixtures::HueOf(image.pixel(x, y)) == ViewFixtures::Hue::Green;
        return green;
    };
    struct Row {
        const char* name;
        bool switchOn;
        bool shown;
        int index;
        bool expected;
    };
    for (const Row row : { Row { "switch on", true, true, 0, true },
             Row { "calculation hidden", true, false, 0, false }, Row { "no calculation", true, false, -1, true },
             Row { "switch off", false, true, 0, false } }) {
        SCOPED_TRACE(row.name);
        settings.SetScrewMovement(row.switchOn);
        c.visible = row.shown;
        for (std::uint32_t code : c.inputs)
            ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(code))->GetObjectParameters().gavartIndex = row.index;
        for (std::uint32_t code : c.results)
            ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(code))->GetObjectParameters().gavartIndex = row.index;
        EXPECT_EQ(drawn() > 20, row.expected);
    }
    settings.SetScrewMovement(false);
}

// The lines switch takes away the resultant's line of action, which runs far past both arrows, and
// leaves the arrows; it has no hold on the vectors themselves.
TEST_F(VectorsDoubleClickTest, TheLineOfActionFollowsTheLinesSwitch)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    Zelk::History::HistorySet scratch;
    ItemsOf(*scene).GetGeometryObjectOfType(0)->SetVisible(false, &scratch);
    settings.SetScrewMovement(true);
    GavartVectors& c = Calculations().Add(QString(), GavartVectors::Sum);
    Matrix across;
    across.Translate(-2, 0, 0);
    across.RotateY(90);
    GeometryObject* vector = Calculations().AddVector(c, across, 40.0f);
    ASSERT_NE(vector, nullptr);
    ItemsOf(*scene).SelectGeometryItem(Zelk::Geometry::SceneObjects::kUnselectedId, false, &scratch);
    vector->SetColor(Zelk::Geometry::Color(0, 1, 0, 1));
    for (std::uint32_t code : c.results)
        ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(code))->SetColor(Zelk::Geometry::Color(0, 1, 0, 1));
    // Green pixels in the outer fifth of the view on either side, and in all of it.
    const auto green = [&](bool outerOnly) {
        view->repaint();
        const QImage image = view->ScreenShot();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!outerOnly || x < image.width() / 5 || x >= image.width() * 4 / 5)
                    count += ViewFixtures::HueOf(image.pixel(x, y)) == ViewFixtures::Hue::Green;
        return count;
    };
    ForceCalculations::SetLinesShown(true);
    const int outerWith = green(true);
    const int allWith = green(false);
    ForceCalculations::SetLinesShown(false);
    const int outerWithout = green(true);
    const int allWithout = green(false);
    ForceCalculations::SetLinesShown(true);
    settings.SetScrewMovement(false);
    EXPECT_GT(outerWith, 20);
    EXPECT_EQ(outerWithout, 0);
    EXPECT_GT(allWithout, 20) << "the arrows stay";
    EXPECT_GE(allWith - allWithout, outerWith);
}
