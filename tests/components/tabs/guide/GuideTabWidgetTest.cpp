// The guide tab in a window that hosts it, offscreen: choosing a step's page prepares the step
// through the window's commands (found by object name, whatever their texts read) and tabs.
#include "support/ActiveWindow.h"
#include "support/NullStudyObserver.h"

#include "zelk/components/tabs/guide/GuideTabWidget.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::GuideTabWidget;

namespace {

// A window with the commands the guide uses, under translated texts, and the tabs it raised.
class HostWindow : public QMainWindow, public Zelk::Components::GuideTabHost {
public:
    // Each command keeps the plain name as its object name but shows a different text, so a lookup
    // by text would fail here. The window is the parent, which lets the guide find the actions
    // among its children and deletes them with it. The slot may keep the name pointer after the
    // loop because it points to a string literal.
    HostWindow()
    {
        for (const char* name : { "DICOM view", "One view", "Front view", "Four views", "Superimposition view",
                 "Show occlusion", "Open model file" }) {
            auto* action = new QAction(QStringLiteral("Traduit: %1").arg(QLatin1String(name)), this);
            action->setObjectName(QLatin1String(name));
            connect(action, &QAction::triggered, this, [this, name] { triggered << QLatin1String(name); });
        }
    }
    // These tests run the guide with a host that has no layout to give.
    Zelk::Components::BaseViewWidget* GetGuideLayout() const override { return nullptr; }
    void RaiseGuideTab(int tabType) override { raised.push_back(tabType); }

    QStringList triggered;
    std::vector<int> raised;
};

// Counts the notifications, so a test can tell one from none or several.
struct CountingObserver : NullStudyObserver {
    void ComponentsChanged() override { ++components; }
    int components = 0;
};

class GuideTab : public ::testing::Test {
protected:
    // May be called more than once in a test: the window owns its central widget and disposes of
    // the earlier tab when a new one is set, so tab must point to the newest. A failed assertion
    // leaves only this helper, not the test.
    void Show(Zelk::Studies::Study* study)
    {
        tab = new GuideTabWidget(QStringLiteral("Guide"), &window, {});
        tab->UpdateComponents(study);
        window.setCentralWidget(tab);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
    }
    // A click on the page's tab, as the user chooses a step.
    void Choose(int page)
    {
        // The rectangle is in the tab bar's own coordinates, as the click needs. Pages count from
        // zero.
        QTabBar* bar = tab->GetPages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
    }

    HostWindow window;
    GuideTabWidget* tab = nullptr;
};

} // namespace

TEST_F(GuideTab, BoneFiltersRaiseALowVolumeRangeOnly)
{
    // The two values lie on either side of the limit. 499 is below 500, so the range becomes 1500
    // to 4095; 500 is not, so 500 to 3000 stays.
    for (std::uint16_t start : { std::uint16_t(499), std::uint16_t(500) }) {
        SCOPED_TRACE(start);
        Zelk::Studies::Study study(true);
        study.GetLayerContainer().GetViewState().volumeRange[0] = start;
        study.GetLayerContainer().GetViewState().volumeRange[1] = 3000;
        Show(&study);
        // Drops what showing the tab and the previous round recorded.
        window.triggered.clear();
        window.raised.clear();
        Choose(1);
        EXPECT_EQ(window.triggered, QStringList { "DICOM view" });
        EXPECT_EQ(window.raised, std::vector<int> { 7 }) << "the filter tab";
        const auto& range = study.GetLayerContainer().GetViewState().volumeRange;
        EXPECT_EQ(range[0], start < 500 ? 1500 : start);
        EXPECT_EQ(range[1], start < 500 ? 4095 : 3000);
    }
}

TEST_F(GuideTab, CoordinateSystemStepWithoutAModelOnlyNotifies)
{
    Zelk::Studies::Study study(false);
    CountingObserver observer;
    study.AddObserver(&observer);
    Show(&study);
    window.triggered.clear();
    Choose(2);
    EXPECT_EQ(window.triggered, (QStringList { "One view", "Front view" }));
    // Nothing cleared this list after Show, so the single entry also proves that merely showing
    // the guide raises no tab.
    EXPECT_EQ(window.raised, std::vector<int> { 8 }) << "the orientation tab";
    // The observer was added before the tab was shown, so the one notification covers both showing
    // and the step.
    EXPECT_EQ(observer.components, 1);
}

TEST_F(GuideTab, ButtonsReachTheWindowsCommandsByName)
{
    Zelk::Studies::Study study(true);
    Show(&study);
    Choose(3);
    EXPECT_EQ(window.triggered, (QStringList { "One view", "Front view" }));
    EXPECT_EQ(window.raised, std::vector<int> { 14 }) << "the objects tab";
    window.triggered.clear();
    QTest::mouseClick(tab->GetButton(GuideTabWidget::OpenModel), Qt::LeftButton);
    EXPECT_EQ(window.triggered, QStringList { "Open model file" });
    Choose(7);
    // Choosing the page may run commands of its own; they are dropped so that only the button's
    // command is left.
    window.triggered.clear();
    QTest::mouseClick(tab->GetButton(GuideTabWidget::Occlusion), Qt::LeftButton);
    EXPECT_EQ(window.triggered, QStringList { "Show occlusion" });
    EXPECT_EQ(tab->GetPages()->tabText(7), QStringLiteral("8. Movements"));
}

// Outside a hosting window the guide does nothing.
TEST(GuideTabAlone, DoesNothingWithoutAHost)
{
    QMainWindow window;
    // The action carries the very object name the guide looks for, so if nothing is triggered the
    // cause is the window not being a GuideTabHost, not a missing command.
    auto* action = new QAction(QStringLiteral("Show occlusion"), &window);
    action->setObjectName(QStringLiteral("Show occlusion"));
    int triggered = 0;
    QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
    Zelk::Studies::Study study(true);
    auto* tab = new GuideTabWidget(QStringLiteral("Guide"), &window, {});
    tab->UpdateComponents(&study);
    window.setCentralWidget(tab);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    // Brings up the page with the Occlusion button, so that the click lands on a shown button.
    tab->GetPages()->setCurrentIndex(7);
    QTest::mouseClick(tab->GetButton(GuideTabWidget::Occlusion), Qt::LeftButton);
    EXPECT_EQ(triggered, 0);
}
