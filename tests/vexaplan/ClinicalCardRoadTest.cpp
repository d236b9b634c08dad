// The clinical card as the program reaches it: the "RUS" button of the tab selector, then the tab's
// "Открыть медицинскую карту".
#include "MainWindowFixture.h"

#include "zelk/components/RusianPluginTabWidget.h"
#include "zelk/components/rusiancardwizard/RusianCardWizard.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

using Zelk::Components::RusianPluginTabWidget;

class ClinicalCardRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy();
        ASSERT_TRUE(ShowWindow());
    }
};

} // namespace

TEST_F(ClinicalCardRoadTest, TheRusButtonShowsTheTabThatOpensTheCardWizard)
{
    QToolButton* button = nullptr;
    for (QAction* action : m_window->GetTabSelector()->actions())
        if (action->objectName() == QLatin1String("RUS"))
            button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
    ASSERT_NE(button, nullptr) << "the selector offers the card";
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* tab = qobject_cast<RusianPluginTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(button->isChecked());
    QPushButton* open = tab->GetOpenCardButton();
    ASSERT_TRUE(open->isEnabled());
    EXPECT_EQ(open->text(), QStringLiteral("Открыть медицинскую карту"));

    Zelk::Studies::Study* study = m_window->GetStudy();
    ASSERT_EQ(study->GetClinicalCard(), nullptr);
    Zelk::Studies::RusianData* edited = nullptr;
    m_dialogs.beforeAccept = [&edited](QDialog* dialog) {
        auto* wizard = qobject_cast<Zelk::Components::RusianCardWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        edited = wizard->record;
    };
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(study->GetGeometry(0)->GetClinicalCard(), edited);
    EXPECT_EQ(study->GetClinicalCard(), edited);
}
