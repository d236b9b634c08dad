// The set-up page's refresh: the aligner estimates from the movement of the teeth, the selection
// label, the brackets-on-wires state and the set-up picture list by list position.
#include "zelk/geometry/Geometry.h"
#include "geometry/SceneFixtures.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::ContourTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Each test starts with a set-up scene of one tooth that is moved and turned in its final matrix,
// and with a tab that has no study yet. A test changes the scene first and then calls Show(), so
// the first refresh already sees its changes.
class SetupRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Scene().SetSetupCopy(true);
        m_tooth = SceneFixtures::AddBracketMeasuredTooth(Scene(), 3);
        Scene().InitializeNamedMatrices(nullptr);
        // 0.9 mm along x and 5 degrees about the long axis: the farthest point moves 0.987 mm.
        Matrix final;
        final.Translate(0.9f, 0.0f, 0.0f);
        final.RotateZ(5.0f);
        m_tooth->SetMatrix(final);
        // The scene starts at step 1000 without an entry in the history. The tests expect this
        // value on the step slider and again after Undo.
        Zelk::Geometry::SetSetupStepUnrecorded(Scene(), 1000);
        m_tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    }
    void TearDown() override
    {
        // The tab was handed a pointer to m_study, so it goes first. m_tab is also declared after
        // m_study, which gives the same order when the members are destroyed.
        m_tab.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    template <class T> T* Find(const char* name) { return m_tab->findChild<T*>(QLatin1String(name)); }
    void Show()
    {
        m_tab->SetStudy(&m_study);
        m_tab->UpdateComponents(&m_study);
    }
    QStringList ChoiceTexts()
    {
        return { Find<QRadioButton>("AlignerBothJawsRadioButton")->text(),
            Find<QRadioButton>("AlignerUpperJawRadioButton")->text(),
            Find<QRadioButton>("AlignerLowerJawRadioButton")->text() };
    }

    Zelk::Studies::Study m_study { true };
    Zelk::Geometry::GeometryObject* m_tooth = nullptr;
    std::unique_ptr<ContourTabWidget> m_tab;
};

} // namespace

// The one tooth counts for the upper jaw, so the lower jaw shows 0 steps and the line for both
// jaws shows the same 4 as the upper.
TEST_F(SetupRefresh, AlignerChoicesShowTheStepsTheLargerMeasureNeedsAndPlainTextsWithoutAStepLimit)
{
    Show();
    // ceil(0.987 / 0.25) = 4 against ceil(5 / 2) = 3.
    EXPECT_EQ(ChoiceTexts(), QStringList({ "Both : 4 steps", "Only upper jaw : 4 steps", "Only lower jaw : 0 steps" }));
    EXPECT_EQ(Find<QLineEdit>("MaxDeviationTeethEdit")->text(), QStringLiteral("0.99"));
    EXPECT_EQ(Find<QLineEdit>("RotationTeethEdit")->text(), QStringLiteral("5.00"));
    // The user clears the step limit: the page refreshes at once.
    auto* maxMove = Find<Zelk::Components::DoubleSpinBox>("MaxMovePerStepSpinBox");
    // Ctrl+A selects the old limit, so the typed 0 replaces it instead of being added to it. After
    // Enter the test calls no refresh itself, which leaves the new texts to the page's own
    // reaction to the edit.
    QTest::keyClick(maxMove, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(maxMove, QStringLiteral("0"));
    QTest::keyClick(maxMove, Qt::Key_Enter);
    EXPECT_EQ(maxMove->value(), 0.0);
    EXPECT_EQ(ChoiceTexts(), QStringList({ "Both", "Only upper jaw", "Only lower jaw" }));
}

// The figures are written in the user's own way: with a comma in Polish, as the readouts in the
// views and the aligner report write them.
TEST_F(SetupRefresh, TheDeviationsAndTurnsReadInTheUsersNumberFormat)
{
    // The next test starts from the locale this one found, whatever stops it.
    struct Restore {
        // A default-constructed QLocale takes the default locale of that moment, so this object
        // has to exist before setDefault is called below.
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    Show();
    EXPECT_EQ(Find<QLineEdit>("MaxDeviationTeethEdit")->text(), QStringLiteral("0,99"));
    EXPECT_EQ(Find<QLineEdit>("RotationTeethEdit")->text(), QStringLiteral("5,00"));
}

TEST_F(SetupRefresh, ANonToothSelectionReadsNoneAndBracketsOnWiresLockTheStepSlider)
{
    // An object of type 0 that is then selected through the scene parameters: there is a
    // selection, yet both labels must read NONE because it is not a tooth.
    auto* jaw = SceneFixtures::AddObject(Scene(), 0);
    SceneFixtures::FillCube(*jaw, 5.0f, SceneFixtures::Point(0, 0, -20));
    const int jawType = jaw->GetType();
    SceneTest::EditParameters(Scene(), [jawType](auto& p) {
        p.selectionIsObject = true;
        p.selectedObjectType = jawType;
    });
    SceneTest::EditParameters(Scene(), [](auto& p) { p.bracketsOnWires = true; });
    Show();
    EXPECT_EQ(Find<QLabel>("SelectedObjectLabel")->text(), QStringLiteral("Selected : NONE"));
    EXPECT_EQ(Find<QLabel>("SetupSelectedLabel")->text(), QStringLiteral("Selected : NONE"));
    EXPECT_FALSE(Find<QSlider>("SetupStepSlider")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("MinDeviationToothEdit")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("CopyFromBracketsButton")->isEnabled());
    EXPECT_EQ(Find<QSlider>("SetupStepSlider")->value(), 1000);

    SceneTest::EditParameters(Scene(), [](auto& p) { p.bracketsOnWires = false; });
    // The refresh is called by hand after the edit. Off the wires the two controls trade places:
    // the slider works again and the copy button is off.
    m_tab->UpdateComponents(&m_study);
    EXPECT_TRUE(Find<QSlider>("SetupStepSlider")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("CopyFromBracketsButton")->isEnabled());
}

TEST_F(SetupRefresh, ThePictureListStartsWithNoneAndAnIndexWithoutAPictureLeavesItCurrent)
{
    SceneTest::EditParameters(Scene(), [](auto& p) { p.setupPictureIndex = 7; });
    Show();
    auto* pictures = Find<QComboBox>("SetupPictureComboBox");
    // The first entry must exist before its index and data mean anything. It carries -1 as its
    // data, and the stored index 7, which matches no picture here, falls back to it.
    ASSERT_GE(pictures->count(), 1);
    EXPECT_EQ(pictures->currentIndex(), 0);
    EXPECT_EQ(pictures->currentData().toInt(), -1);
}

TEST_F(SetupRefresh, OneKeyboardRunOnTheStepSliderIsOneUndoStepAndThePlaneBoxSetsBothFlags)
{
    Show();
    auto* slider = Find<QSlider>("SetupStepSlider");
    ASSERT_TRUE(slider->isEnabled());
    const int undo = HistoryManager::Instance().GetUndoCount();
    slider->setFocus();
    // The tab is not shown, so setFocus alone delivers no FocusIn event; it is sent by hand to let
    // the slider see a keyboard run begin.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(slider, &focus);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_LT(Scene().GetSetupStep(), 1000);
    EXPECT_EQ(Scene().GetSetupStep(), slider->value());
    EXPECT_EQ(Find<QSlider>("SetupToothSlider")->value(), slider->value());
    // Three key presses share one history step, so a single Undo goes straight back to 1000 and
    // not to the value before the last key.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetSetupStep(), 1000);

    // The settings are one instance shared by the whole process. The second click below leaves
    // both flags off again for later tests.
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The landed page keeps the box hidden; it is enabled with a study.
    auto* plane = Find<QCheckBox>("BiomechnicPlaneCheckBox");
    ASSERT_TRUE(plane->isEnabled());
    plane->click();
    EXPECT_TRUE(settings.GetScrewMovement());
    EXPECT_TRUE(settings.GetBiomechanicsPlane());
    plane->click();
    EXPECT_FALSE(settings.GetScrewMovement());
    EXPECT_FALSE(settings.GetBiomechanicsPlane());
}
