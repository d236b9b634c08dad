// The Cracow tab in a real window: its measurement fields are tall enough to read and click, and
// clicking one gives it the focus, which starts that measurement in the scene and marks the field.
#include "support/ActiveWindow.h"
#include "components/tabs/cracow/CracowTabFixture.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using CracowTabTest::CracowTabWidget;
using CracowTabWidgetFocusTest = CracowTabTest::CracowTabFixture;

TEST_F(CracowTabWidgetFocusTest, AFocusedFieldStartsItsMeasurement)
{
    PlaceUpperJaw();
    m_tab->SetStudy(m_study.get());
    // About the room the right panel gives a tab.
    m_tab->resize(300, 800);
    m_tab->show();
    m_tab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_tab.get(), ZelkTest::kEffectWaitMs));
    for (int row = 0; row < 8; ++row) {
        const Zelk::Components::MeasurementEdit* field = m_tab->GetMeasurementField(row);
        EXPECT_GE(field->height(), field->fontMetrics().height()) << row;
    }
    QTest::mouseClick(m_tab->GetMeasurementField(2), Qt::LeftButton);
    EXPECT_EQ(PickingOf(Scene()).GetPickTool(), Zelk::Geometry::PickTool::ToothMeasurement);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().toothMeasurementId, 122);
    EXPECT_EQ(m_tab->GetMeasurementField(2)->styleSheet(), QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);"));
    EXPECT_EQ(m_tab->GetMeasurementField(1)->styleSheet(), QString());
    // A picture of the tab for the eye, in the build folder.
    EXPECT_TRUE(m_tab->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cracow-tab.png"))));
}

} // namespace
