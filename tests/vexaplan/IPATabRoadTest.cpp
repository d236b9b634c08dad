// The IPA tab reached as the user reaches it: a study is opened, the tab chosen from the tab
// selector, and "Send model to server!" asks the main window to upload the model.
#include "zelk/geometry/Geometry.h"
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/AccountDialog.h"
#include "zelk/components/BracketPositionHelper.h"
#include "zelk/components/BracketsTabWidget.h"
#include "zelk/components/ComboBox.h"
#include "zelk/components/GroupBox.h"
#include "zelk/components/MeasurementEdit.h"
#include "zelk/components/ToothChart.h"
#include "zelk/geometry/GeometryObject.h"

#include <QEnterEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using Vexa::MainWindow;
using Zelk::Brackets::BracketCatalogue;
using Zelk::Components::BracketsTabWidget;

namespace {

int Count() { return 1; }
int Id(int) { return 7; }
const char* Name(int) { return "Roth"; }
const char* Version(int) { return "2.1"; }
bool Available(int, int, int) { return true; }

class IPATabRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        BracketCatalogue::Provider provider;
        provider.libraryCount = &Count;
        provider.libraryId = &Id;
        provider.libraryName = &Name;
        provider.libraryVersion = &Version;
        provider.isBracketAvailable = &Available;
        BracketCatalogue::SetProvider(provider);
        OpenWindow(0);
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube {}));
        m_dialogs.nextFile = path;
        Trigger(MainWindow::Action::OpenStudy);
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        BracketCatalogue::SetProvider({});
        MainWindowFixture::TearDown();
    }

    // The user scrolls the tab until the group's title shows, the pointer comes over the collapsed
    // group (an enter event, as the window system sends it) and a click opens it.
    void OpenGroup(Zelk::Components::GroupBox* group) const
    {
        if (auto* scroll = Tab()->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(group, 0, 20);
        const QPoint title(20, 6);
        QEnterEvent enter(title, group->mapTo(group->window(), title), group->mapToGlobal(title));
        QApplication::sendEvent(group, &enter);
        ASSERT_TRUE(group->IsHovered());
        QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, title);
    }

    BracketsTabWidget* Tab() const { return qobject_cast<BracketsTabWidget*>(m_window->GetTab(MainWindow::IPATab)); }

    // A later model of the case with an accepted bracket on tooth 36, as a set-up model brings it.
    void AddSetupModelWithBracket()
    {
        Zelk::Studies::Study* study = m_window->GetStudy();
        auto model = std::make_shared<Zelk::Geometry::Geometry>(study);
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(model.get(), 21, 0);
        auto& s = bracket->GetSettings();
        for (int i = 0; i < 4; ++i) {
            s.referencePoints[i].position = Zelk::Math::Point(float(i), 0, 0);
            s.referencePointSet[i] = true;
        }
        s.use = true;
        s.library = 7;
        s.accept = 1;
        model->SetToothBracket(21, std::move(bracket));
        study->AddGeometry(model);
        study->SetCurrentGeometryIndex(1);
        study->ComponentsChanged();
    }
};

} // namespace

TEST_F(IPATabRoadTest, TabSelectorShowsTheChartListsAndGroups)
{
    Trigger("IPA");
    BracketsTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->GetToothChart()->isVisible());
    EXPECT_EQ(tab->GetToothChart()->GetNumberEdit(0)->text(), QStringLiteral("11"));
    // The three groups stand collapsed; a click on each opens it.
    for (auto* group : { tab->GetBracketGroup(), tab->GetApplyGroup(), tab->GetGeneralGroup() }) {
        ASSERT_TRUE(group->isVisible()) << group->title().toStdString();
        EXPECT_FALSE(group->IsExpanded()) << group->title().toStdString();
        OpenGroup(group);
        EXPECT_TRUE(group->IsExpanded()) << group->title().toStdString();
    }
    EXPECT_TRUE(tab->GetTypeCombo()->isVisible());
    EXPECT_EQ(tab->GetTypeCombo()->itemText(0), QStringLiteral("Roth 2.1"));
    EXPECT_TRUE(tab->GetSetCombo()->isVisible());
    EXPECT_EQ(tab->GetSetCombo()->itemText(0), QStringLiteral("Select library"));
    EXPECT_TRUE(tab->GetButton("Send model to server!")->isVisible());
    // The case's own model has no brackets to measure.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.front().contains(QStringLiteral("Teeth do not have a measurements")));
}

TEST_F(IPATabRoadTest, SendModelAsksForTheLogIn)
{
    AddSetupModelWithBracket();
    Trigger("IPA");
    BracketsTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    OpenGroup(tab->GetGeneralGroup());
    QPushButton* send = tab->GetButton("Send model to server!");
    ASSERT_TRUE(send->isVisible());
    ASSERT_TRUE(send->isEnabled());
    // Nobody is logged in: the order service's log-in comes first, and closing it sends nothing.
    bool loginOnly = false;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* account = qobject_cast<Zelk::Components::AccountDialog*>(dialog);
        loginOnly = account && account->IsLoginOnly();
    };
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_TRUE(loginOnly);
    m_dialogs.beforeAccept = nullptr;

    // Closing the window takes the position window down with it.
    tab->GetPositionHelper()->show();
    m_window->close();
    EXPECT_FALSE(tab->GetPositionHelper()->isVisible());
}
