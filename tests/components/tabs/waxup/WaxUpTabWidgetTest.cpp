// The wax-up tab's tooth grid and what a click on a tooth adds to the current model, offscreen,
// with stand-in tooth shapes in a folder of the test's own.
#include "support/ActiveWindow.h"
#include "support/Admesh.h"
#include "support/StlFiles.h"
#include "support/TempDir.h"

#include "zelk/components/tabs/waxup/ToothSelectionWidget.h"
#include "zelk/components/tabs/waxup/WaxUpTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Zelk::Components::WaxUpTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Studies::Study;

TEST(ToothSelectionWidgetTest, ButtonsStandAsTheArches)
{
    Zelk::Components::ToothSelectionWidget grid(nullptr, 32, 27);
    EXPECT_EQ(grid.size(), QSize(256, 411));
    const struct {
        const char* tooth;
        QPoint at;
    } rows[] = {
        { "11", { 96, 0 } }, { "21", { 128, 0 } }, { "18", { 4, 175 } }, { "28", { 220, 175 } },
        { "31", { 128, 384 } }, { "41", { 96, 384 } }, { "38", { 220, 209 } }, { "48", { 4, 209 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tooth);
        QPushButton* button = grid.GetButton(QLatin1String(row.tooth));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(row.at, QSize(32, 27)));
    }
    ASSERT_TRUE(ZelkTest::ShowActive(&grid));
    QSignalSpy clicked(&grid, SIGNAL(ToothButtonClicked(QString)));
    QTest::mouseClick(grid.GetButton(QStringLiteral("36")), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("36"));
}

class WaxUpTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        for (const char* tooth : { "11", "31" })
            m_dir.WriteFile(QLatin1String(tooth) + QStringLiteral(".stl"), ZelkTest::TetrahedronStl());
        Study::SetWaxUpMeshFolder((m_dir.Path() + QStringLiteral("/")).toStdWString());
        m_study = std::make_unique<Study>(true);
        m_tab = std::make_unique<WaxUpTabWidget>(QStringLiteral("Wax-up"), nullptr, Qt::WindowFlags());
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
    }
    void TearDown() override
    {
        m_tab.reset();
        m_study.reset();
        Study::SetWaxUpMeshFolder(L":/resources/waxup/");
        HistoryManager::Instance().Clear();
    }
    Zelk::Layers::PanoramicCurves& Curves() { return m_study->GetLayerContainer().GetViewState().panoramicCurves; }
    // The upper curve with tooth 11 at (10, 20, 30) facing along x, seen in the x-y plane.
    void GiveTooth11APlace(const Zelk::Math::Vector& direction)
    {
        Zelk::Layers::PanoramicCurves::Curve& curve = Curves().GetCurve(0);
        curve.controlPoints = { Point(0, 0, 0), Point(10, 10, 0), Point(20, 0, 0) };
        Zelk::Layers::PanoramicCurves::ToothPositionOnCurve tooth;
        tooth.toothNumber = 11;
        tooth.position = Point(10, 20, 30);
        tooth.direction = direction;
        curve.toothPositions = { tooth };
        curve.planeVectorA = Zelk::Math::Vector(1, 0, 0);
        curve.planeVectorB = Zelk::Math::Vector(0, 1, 0);
    }
    // Where the tooth shape puts its model point (1, 2, 3); the study lifts every shape by 8 and
    // turns a lower one about z before the tab's placement.
    Point Placed(int type) const
    {
        const Zelk::Geometry::GeometryObject* object = ItemsOf(*m_study->GetCurrentGeometry()).GetGeometryObjectOfType(type);
        EXPECT_NE(object, nullptr);
        return object ? Point(1, 2, 3) * object->GetMoveableParameters().transformation : Point();
    }
    void Click(const char* tooth)
    {
        QPushButton* button = m_tab->GetToothGrid()->GetButton(QLatin1String(tooth));
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    ZelkTest::TempDir m_dir;
    std::unique_ptr<Study> m_study;
    std::unique_ptr<WaxUpTabWidget> m_tab;
};

TEST_F(WaxUpTabTest, AToothGoesToItsPlaceOnTheCurveInOneStep)
{
    EXPECT_FALSE(m_tab->GetToothGrid()->isEnabled()) << "closed without a study";
    m_tab->UpdateComponents(m_study.get());
    ASSERT_TRUE(m_tab->GetToothGrid()->isEnabled());
    GiveTooth11APlace(Zelk::Math::Vector(1, 0, 0));
    Click("11");
    const Zelk::Geometry::GeometryObject* shape = ItemsOf(*m_study->GetCurrentGeometry()).GetGeometryObjectOfType(11 << 8);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetDisplayName(), L"Tooth: 11");
    // Axes rows (0, 1, 0), (1, 0, 0), (0, 0, -1) from the direction and the mirrored view normal,
    // inverted, then moved to the tooth: (1, 2, 3 + 8) goes to (10 + 2, 20 + 1, 30 - 11).
    const Point placed = Placed(11 << 8);
    EXPECT_NEAR(placed.x, 12.0f, 1e-4f);
    EXPECT_NEAR(placed.y, 21.0f, 1e-4f);
    EXPECT_NEAR(placed.z, 19.0f, 1e-4f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*m_study->GetCurrentGeometry()).GetGeometryObjectOfType(11 << 8), nullptr);
}

TEST_F(WaxUpTabTest, AToothWithoutAPlaceOnACurveStaysAtTheOrigin)
{
    m_tab->UpdateComponents(m_study.get());
    const struct {
        const char* name;
        const char* tooth;
        int type;
        bool curve;
        Point expected;
    } rows[] = {
        { "upper, no curve", "11", 11 << 8, false, Point(1, 2, 11) },
        // Turned over about x by the tab and about z by the study: (x, y, z) -> (-x, y, -z).
        { "lower, no curve", "31", (31 + 256) << 8, false, Point(-1, 2, -11) },
        // A curve that has no place for the tooth gives a zero direction.
        { "upper, zero direction", "11", 11 << 8, true, Point(1, 2, 11) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ItemsOf(*m_study->GetCurrentGeometry()).Clear();
        if (row.curve)
            GiveTooth11APlace(Zelk::Math::Vector(0, 0, 0));
        Click(row.tooth);
        const Point placed = Placed(row.type);
        EXPECT_NEAR(placed.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(placed.y, row.expected.y, 1e-4f);
        EXPECT_NEAR(placed.z, row.expected.z, 1e-4f);
    }
}

} // namespace

// The stand-in crowns the program carries: one closed solid per permanent tooth, as wide as the
// tooth's crown, standing on z = 0; the tab reaches them without a folder of its own.
TEST(WaxUpStandInCrowns, EveryToothHasAClosedCrown)
{
    WaxUpTabWidget tab(QStringLiteral("Wax-up"), nullptr, Qt::WindowFlags());
    ZelkTest::TempDir dir;
    const struct {
        const char* tooth;
        double width;
    } widths[] = { { "11", 8.5 }, { "21", 8.5 }, { "13", 7.5 }, { "26", 10.0 }, { "31", 5.0 }, { "46", 11.0 }, { "48", 10.0 } };
    int found = 0;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int position = 1; position <= 8; ++position) {
            const QString tooth = QStringLiteral("%1%2").arg(quadrant).arg(position);
            SCOPED_TRACE(tooth.toStdString());
            const QString copy = dir.FilePath(tooth + QStringLiteral(".stl"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(":/resources/waxup/%1.stl").arg(tooth), copy));
            const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(copy);
            ASSERT_TRUE(report.ok);
            EXPECT_EQ(report.parts, 1);
            EXPECT_EQ(report.totalDisconnected, 0);
            EXPECT_GT(report.volume, 100.0);
            for (const auto& w : widths)
                if (tooth == QLatin1String(w.tooth)) {
                    ++found;
                    // The block's width along x, from its mesh.
                    const std::vector<Point> corners = ZelkTest::ReadStlCorners(copy);
                    float low = 1e9f, high = -1e9f, bottom = 1e9f;
                    for (const Point& p : corners) {
                        low = std::min(low, p.x);
                        high = std::max(high, p.x);
                        bottom = std::min(bottom, p.z);
                    }
                    EXPECT_NEAR(high - low, w.width, 0.05);
                    EXPECT_NEAR(bottom, 0.0f, 1e-5f);
                }
        }
    EXPECT_EQ(found, 7);
}

TEST_F(WaxUpTabTest, TheCarriedCrownIsAddedWithoutAFolder)
{
    Study::SetWaxUpMeshFolder(L":/resources/waxup/");
    m_tab->UpdateComponents(m_study.get());
    Click("36");
    const Zelk::Geometry::GeometryObject* shape
        = ItemsOf(*m_study->GetCurrentGeometry()).GetGeometryObjectOfType((36 + 256) << 8);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetDisplayName(), L"Tooth: 36");
    EXPECT_GT(shape->GetFaceCount(), 100u);
}
