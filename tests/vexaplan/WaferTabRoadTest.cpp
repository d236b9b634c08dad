// The wafer tab as the program reaches it: its Show button laying the wafer between the jaws.
#include "TabRoadFixture.h"

#include "geometry/SceneFixtures.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabs/wafer/WaferTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <QPushButton>

using Vexa::MainWindow;

namespace {

class WaferTabRoadTest : public TabRoadFixture { };

TEST_F(WaferTabRoadTest, TheTabButtonShowsTheTabOfTheOpenStudy)
{
    auto* tab = OpenStudyAndShowTab<Zelk::Components::WaferTabWidget>("Wafer", MainWindow::WaferTab, "wafer.vexa");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetMaxillaHeightBox()->value(), 4.0);
    ASSERT_TRUE(tab->GetShowButton()->isEnabled());
    EXPECT_FALSE(tab->GetCreateButton()->isEnabled());
    // The study's model is the upper jaw; a lower one below it gives the wafer its second side.
    SceneFixtures::FillCube(*SceneFixtures::AddObject(Model(), 0x10000), 1.0f, SceneFixtures::Point(0, 0, -20));
    QTest::mouseClick(tab->GetShowButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ParametersOf(Model()).GetParameters().planePoints.size(), 7u);
    // The main window's refresh brings the tab into its wafer state.
    EXPECT_FALSE(tab->GetShowButton()->isEnabled());
    EXPECT_TRUE(tab->GetCancelButton()->isEnabled());
    EXPECT_TRUE(tab->GetMaxillaHeightBox()->isEnabled());
}

} // namespace
