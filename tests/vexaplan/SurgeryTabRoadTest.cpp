// The surgery tab as the program reaches it: its start button opening the cutting polygon.
#include "TabRoadFixture.h"

#include "zelk/components/tabs/surgery/SurgeryTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <QPushButton>

using Vexa::MainWindow;

namespace {

class SurgeryTabRoadTest : public TabRoadFixture { };

TEST_F(SurgeryTabRoadTest, TheTabButtonShowsTheTabOfTheOpenStudy)
{
    auto* tab = OpenStudyAndShowTab<Zelk::Components::SurgeryTabWidget>("Surgery", MainWindow::SurgeryTab, "surgery.vexa");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->GetStartButton()->isEnabled());
    EXPECT_FALSE(tab->GetCancelButton()->isEnabled());
    QTest::mouseClick(tab->GetStartButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(PickingOf(Model()).IsCuttingPolygonTool());
    // The main window's refresh brings the tab into its picking state.
    EXPECT_FALSE(tab->GetStartButton()->isEnabled());
    EXPECT_TRUE(tab->GetCancelButton()->isEnabled());
}

} // namespace
