// The road of a user who reads the model analyses: open a study, bring the analysis tab to the front
// from the tab buttons and choose an analysis in its chooser; and the
// analysis tab's tip while the window moves tabs.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "zelk/components/AnalisysTabWidget.h"
#include "zelk/components/LabelWidget.h"
#include "zelk/components/PARIndexBuccalOcclusionWidget.h"
#include "zelk/components/MeasurementEdit.h"
#include "zelk/components/TipDialog.h"
#include "zelk/geometry/SceneModes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using Vexa::MainWindow;
using Zelk::Components::AnalisysTabWidget;

namespace {

class AnalysisTabRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings::Instance().SetDefaults();
        OpenWindow(1100, 900);
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("analysis.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
        m_dialogs.nextFile = path;
        m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    // Clicks the selector's button of the text as the user's pointer does.
    void ClickTabButton(const QString& text)
    {
        QAction* action = TabSelectorAction(text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
        ASSERT_NE(button, nullptr) << text.toStdString();
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << text.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The user picks the entry in the chooser's list; under load the list may open late or close
    // before the window system shows it, and the user then opens it again.
    static void Choose(QComboBox* chooser, const QString& text)
    {
        for (int attempt = 0; attempt < 3 && chooser->currentText() != text; ++attempt) {
            chooser->showPopup();
            QAbstractItemView* list = chooser->view();
            if (!QTest::qWaitForWindowExposed(list->window(), ZelkTest::kEffectWaitMs) || !list->isVisible()) {
                chooser->hidePopup();
                continue;
            }
            const QRect item = list->visualRect(list->model()->index(chooser->findText(text), 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
            QApplication::processEvents();
            if (list->isVisible())
                chooser->hidePopup();
        }
    }
};

} // namespace

TEST_F(AnalysisTabRoadTest, TheTabButtonShowsTheChooserTheGridAndTheBoltonPage)
{
    QAction* button = TabSelectorAction(QStringLiteral("Analysis"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->trigger();
    QApplication::processEvents();

    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    EXPECT_TRUE(Model().IsAnalysisTabShown());
    QComboBox* chooser = tab->GetAnalysisChooser();
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->count(), 10);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Bolton"));
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    EXPECT_TRUE(tab->FindGridField(0)->isVisible());
    EXPECT_TRUE(tab->GetBoltonPage()->isVisible());

    // The user picks "PAR Index" in the chooser's list.
    Choose(chooser, QStringLiteral("PAR Index"));
    EXPECT_EQ(Model().GetPickTool(), Zelk::Geometry::PickTool::ToothMeasurement);
    EXPECT_EQ(Model().GetParameters().toothMeasurementId, 54);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("PAR Index"));
    EXPECT_TRUE(tab->FindGridField(54)->isVisible());
    EXPECT_FALSE(tab->FindGridField(0)->isVisible());
    EXPECT_EQ(tab->FindGridField(54)->styleSheet(), QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);"));
}

TEST_F(AnalysisTabRoadTest, MovingATabKeepsThePagesAndTheTipAsTheyWere)
{
    Settings::Instance().SetShowTips(true);
    ClickTabButton(QStringLiteral("Analysis"));
    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->GetTipDialog()->isVisible());
    std::vector<QWidget*> pages;
    for (int index = 0; index < m_window->GetTabStack()->count(); ++index)
        pages.push_back(m_window->GetTabStack()->widget(index));

    // No gesture of this window opens a tab's own menu; it is asked for at a point of the tab, and
    // the user clicks its entries.
    for (const QString& entry : { QStringLiteral("Move tab up"), QStringLiteral("Move tab down") }) {
        SCOPED_TRACE(entry.toStdString());
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                    chosen = true;
                }
            if (!chosen)
                menu->close();
        });
        tab->ContextTabMenuRequestedSlot(QPoint(20, 20));
        ASSERT_TRUE(chosen);
        std::vector<QWidget*> now;
        for (int index = 0; index < m_window->GetTabStack()->count(); ++index)
            now.push_back(m_window->GetTabStack()->widget(index));
        EXPECT_EQ(now, pages);
        EXPECT_EQ(m_window->GetTabStack()->currentWidget(), tab);
        EXPECT_TRUE(tab->GetTipDialog()->isVisible());
    }

    // After the moves the tab shows and hides its tip again.
    ClickTabButton(QStringLiteral("Notes"));
    EXPECT_FALSE(tab->GetTipDialog()->isVisible());
    ClickTabButton(QStringLiteral("Analysis"));
    EXPECT_TRUE(tab->GetTipDialog()->isVisible());
    Settings::Instance().SetShowTips(false);
}

TEST_F(AnalysisTabRoadTest, ThePARIndexPageOpensTheBuccalOcclusionFormOverTheWindow)
{
    ClickTabButton(QStringLiteral("Analysis"));
    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    Choose(tab->GetAnalysisChooser(), QStringLiteral("PAR Index"));
    ASSERT_TRUE(tab->GetPARIndexPage()->isVisible());
    EXPECT_EQ(tab->GetPARIndexLabel(7, false)->GetText(), QStringLiteral("Right buccal occlusion"));
    EXPECT_EQ(tab->GetPARIndexLabel(7, true)->GetText(), QStringLiteral("-"));

    // The pointer comes onto the row's text, and the user clicks it.
    Zelk::Components::LabelWidget* row = tab->GetPARIndexLabel(7, false);
    QApplication::processEvents();
    const QPoint at(2, row->GetTextRect().height() / 2);
    QTest::mouseMove(tab, QPoint(1, 1));
    QTest::mouseMove(row, at);
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->IsHovered(); }, ZelkTest::kEffectWaitMs));
    const int steps = Zelk::History::HistoryManager::Instance().GetUndoCount();
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    auto* form = tab->GetPARIndexBuccalWindow();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("PAR Index buccal occlusion"));
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), steps + 1) << "the view turns";
    // Near the top right of the program's window.
    const QRect frame = m_window->frameGeometry();
    EXPECT_EQ(form->x(), frame.x() + frame.width() - form->frameGeometry().width() - 20);
    EXPECT_EQ(form->y(), frame.y() + 50);
}

TEST_F(AnalysisTabRoadTest, TheChooserShowsTheLundstromAndSymmetryPages)
{
    ClickTabButton(QStringLiteral("Analysis"));
    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    Choose(tab->GetAnalysisChooser(), QStringLiteral("Lundstrom"));
    EXPECT_TRUE(tab->GetLundstromPage()->isVisible());
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    ASSERT_NE(tab->FindGridField(136), nullptr);
    EXPECT_TRUE(tab->FindGridField(136)->isVisible());
    Choose(tab->GetAnalysisChooser(), QStringLiteral("Symetry"));
    EXPECT_TRUE(tab->GetSymetryPage()->isVisible());
    EXPECT_EQ(Model().GetPickTool(), Zelk::Geometry::PickTool::SymmetryPoints);
    EXPECT_NE(tab->FindGridField(32), nullptr) << "the general segments are back";
}
