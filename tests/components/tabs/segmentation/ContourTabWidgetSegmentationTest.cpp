// The segmentation tab's way from the cone steps to separate teeth: the step's next button clips
// the teeth and closes them with cones, and a box names the teeth the user has to look at.
#include "geometry/SegmentationJawFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PointerDrag.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/tabs/segmentation/CutPreviewWindow.h"
#include "zelk/components/tabs/segmentation/CutTeethFloatingWindow.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QtTest/QTest>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Zelk::Components::ContourTabWidget;
using Zelk::History::HistoryManager;

namespace {

// What the boxes showed while the tab's step ran; each box is closed as a user would.
struct ShownBoxes {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The button Return presses.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    int modeDialogs = 0;
};

// How a box is answered: its button clicked, or with NoButton Return pressed on it.
struct Answer {
    QMessageBox::StandardButton button = QMessageBox::NoButton;
};

// Looks for a modal box every few milliseconds while watching is set, closing each one it finds:
// accepted, or answered as given.
void AnswerBoxes(ShownBoxes* shown, std::shared_ptr<bool> watching, const Answer* answer = nullptr)
{
    QTimer::singleShot(5, [shown, watching, answer] {
        if (!*watching)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++shown->count;
            shown->title = box->windowTitle();
            shown->text = box->text();
            shown->icon = box->icon();
            shown->defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
            if (!answer)
                box->accept();
            else if (answer->button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Return);
            else if (QAbstractButton* button = box->button(answer->button))
                button->click();
            else
                box->reject();
        } else if (auto* mode = qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(QApplication::activeModalWidget())) {
            // The mode dialog is put off, as a user who only looks.
            ++shown->modeDialogs;
            mode->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        }
        AnswerBoxes(shown, watching, answer);
    });
}

class ContourTabSegmentation : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        m_tab.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study->GetCurrentGeometry(); }

    // A new study whose set-up model holds the traced lower jaw, the contours accepted and the
    // wizard at the lower cone step, and the tab on it. Only the teeth listed get a bracket record,
    // which the clipping needs.
    void OpenAtLowerConeStep(float papilla, const std::vector<int>& withBracket)
    {
        OpenAt(6, 3, papilla, withBracket);
    }
    // The same at any step and model state; no teeth listed: no contours either.
    void OpenAt(int step, int modelState, float papilla, const std::vector<int>& withBracket)
    {
        m_tab.reset();
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        Scene().SetSetupCopy(true);
        Zelk::Geometry::GeometryObject* jaw = SceneFixtures::AddObject(Scene(), SegmentationJaw::kLowerJaw);
        SegmentationJaw::FillJaw(*jaw, papilla);
        for (int c = 0; c < 3 && !withBracket.empty(); ++c) {
            const int tooth = SegmentationJaw::kTeeth[c];
            const bool bracket
                = std::find(withBracket.begin(), withBracket.end(), tooth) != withBracket.end();
            SegmentationJaw::AddTooth(Scene(), *jaw, tooth, SegmentationJaw::kCrowns[c], bracket);
        }
        Scene().SetModelState(modelState, nullptr);
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.contourStep = step; });
        m_tab = std::make_unique<ContourTabWidget>(
            QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
        m_tab->SetStudy(m_study.get());
    }
    QPushButton* NextButton(int number) const
    {
        return m_tab->findChild<QPushButton*>(QStringLiteral("NextStepButton%1").arg(number));
    }
    QPushButton* Button(const char* name) const { return m_tab->findChild<QPushButton*>(QLatin1String(name)); }
    // Refreshes as the main window does, then clicks the button when the user can; boxes accepted,
    // or answered as given.
    ShownBoxes Click(QPushButton* button, const Answer* answer = nullptr)
    {
        m_tab->SetStudy(m_study.get());
        ShownBoxes shown;
        EXPECT_TRUE(button->isVisibleTo(m_tab.get()) && button->isEnabled()) << button->objectName().toStdString();
        const auto watching = std::make_shared<bool>(true);
        AnswerBoxes(&shown, watching, answer);
        button->click();
        *watching = false;
        return shown;
    }
    // Refreshes the tab as the main window does after every change, then clicks the step's button
    // with the boxes answered; the watch ends when the click returns.
    ShownBoxes ClickNext(int number)
    {
        m_tab->SetStudy(m_study.get());
        ShownBoxes shown;
        const auto watching = std::make_shared<bool>(true);
        AnswerBoxes(&shown, watching);
        NextButton(number)->click();
        *watching = false;
        return shown;
    }

    // The lower checking step with 41's contour open for picking again, its first points left.
    Zelk::Contours::ToothContour* OpenPicking41(std::size_t points)
    {
        constexpr int k41 = 24;
        OpenAt(4, 2, 0.0f, { 25, k41, 16 });
        Zelk::Contours::ToothContour* contour = Scene().GetToothContourOfIndex(k41);
        if (!contour)
            return nullptr;
        contour->GetPoints().resize(points);
        contour->SetFinished(false);
        SceneTest::EditParameters(Scene(), [&](auto& p) {
            p.currentContourTooth = k41;
            p.contourTooth = k41;
        });
        return contour;
    }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<ContourTabWidget> m_tab;
};

// Tooth indices of 42, 41 and 31.
constexpr int k42 = 25;
constexpr int k41 = 24;
constexpr int k31 = 16;

TEST_F(ContourTabSegmentation, OnlyTheStepsNextButtonShows)
{
    OpenAtLowerConeStep(0.0f, { k42, k41, k31 });
    for (int number = 1; number <= ContourTabWidget::kNextButtons; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NE(NextButton(number), nullptr);
        EXPECT_EQ(NextButton(number)->isVisibleTo(m_tab.get()), number == 6);
    }
    EXPECT_EQ(NextButton(7)->text(), QStringLiteral("Finish"));
}

// The cone step's next button segments the jaw and names the teeth the user has to look at; the
// wizard goes on when the teeth could be cut, and stays at its cone step when not.
TEST_F(ContourTabSegmentation, TheConeStepNamesTheTeethToLookAt)
{
    struct Row {
        const char* name;
        float papilla;
        std::vector<int> withBracket;
        const char* text; // null: no box
        bool failed; // a failure, else a warning that the teeth were cut all the same
        int stepAfter;
        int stateAfter;
        int undoSteps;
    };
    const Row rows[] = {
        { "a flat jaw closes every tooth", 0.0f, { k42, k41, k31 }, nullptr, false, 7, 5, 1 },
        // 41 stays in the gingiva, so there is no plane where 31 meets it: 31's side toward it is
        // rebuilt toward the plane of its own side, closed whole, and nothing is left to the user.
        { "a side toward an uncut neighbour is rebuilt on its own", 3.0f, { k42, k31 }, nullptr, false, 7, 5, 1 },
        // Without bracket records there is no tooth to cut.
        { "nothing can be cut", 0.0f, {}, "Please check contours on: ", true, 6, 3, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenAtLowerConeStep(row.papilla, row.withBracket);
        const ShownBoxes shown = ClickNext(6);
        EXPECT_EQ(shown.count, row.text ? 1 : 0);
        if (row.text && shown.count > 0) {
            EXPECT_EQ(shown.title, row.failed ? QStringLiteral("Teeth segmentation failed!") : QStringLiteral("Teeth segmentation"));
            EXPECT_EQ(shown.text, QString::fromLatin1(row.text));
            EXPECT_EQ(shown.icon, row.failed ? QMessageBox::Critical : QMessageBox::Warning);
        }
        EXPECT_EQ(Scene().GetContourStep(), row.stepAfter);
        EXPECT_EQ(Scene().GetModelState(), row.stateAfter);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.undoSteps);
    }
}

// Contours only on the lower teeth: the wizard skips the upper steps on its way to separate teeth,
// one undo step each.
TEST_F(ContourTabSegmentation, LowerContoursOnlyWalkTheLowerSteps)
{
    OpenAt(2, 2, 0.0f, { k42, k41, k31 });
    const int steps[] = { 4, 6, 7 };
    int undoSteps = 0;
    for (int expected : steps) {
        const int from = Scene().GetContourStep();
        SCOPED_TRACE(from);
        EXPECT_EQ(ClickNext(from).count, 0);
        EXPECT_EQ(Scene().GetContourStep(), expected);
        EXPECT_GT(HistoryManager::Instance().GetUndoCount(), undoSteps);
        undoSteps = HistoryManager::Instance().GetUndoCount();
    }
    EXPECT_EQ(Scene().GetModelState(), 5);
    EXPECT_NE(Scene().GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(k31)), nullptr);
}

TEST_F(ContourTabSegmentation, PickingStepsWithoutContours)
{
    // The upper points lead to the lower ones.
    OpenAt(1, 2, 0.0f, {});
    EXPECT_EQ(ClickNext(1).count, 0);
    EXPECT_EQ(Scene().GetContourStep(), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // No contour at all: said, and nothing changes.
    const ShownBoxes shown = ClickNext(2);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.title, QStringLiteral("No contours"));
    EXPECT_EQ(shown.text, QStringLiteral("Please define at least one contour"));
    EXPECT_EQ(Scene().GetContourStep(), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// The page follows the step: its buttons, the step list and the colours of the tooth chart.
TEST_F(ContourTabSegmentation, RefreshShowsTheStep)
{
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        OpenAt(step, step >= 5 ? 3 : 2, 0.0f, { k42, k41, k31 });
        m_tab->SetStudy(m_study.get());
        for (int number = 1; number <= ContourTabWidget::kNextButtons; ++number)
            EXPECT_EQ(NextButton(number)->isVisibleTo(m_tab.get()), number == step);
        EXPECT_TRUE(Button("PreviousButton")->isVisibleTo(m_tab.get()));
        EXPECT_EQ(Button("PreviousButton")->isEnabled(), step >= 2);
        EXPECT_TRUE(Button("CancelButton")->isEnabled());
        // The steps done green, the current one red, the rest black, each in the shade that reads on
        // the list's ground.
        const QWidget* list = m_tab->findChild<QWidget*>(QStringLiteral("StepListWidget"));
        ASSERT_NE(list, nullptr);
        const QColor ground = list->palette().color(list->backgroundRole());
        for (int label = 1; label <= 7; ++label) {
            const QString style = m_tab->findChild<QLabel*>(QStringLiteral("StepListLabel%1").arg(label))->styleSheet();
            ASSERT_TRUE(style.startsWith(QStringLiteral("color: "))) << style.toStdString();
            const QColor shown(style.mid(7).remove(QLatin1Char(';')).trimmed());
            ASSERT_TRUE(shown.isValid()) << style.toStdString();
            EXPECT_GE(Zelk::Components::ContrastRatio(shown, ground), 4.5) << style.toStdString();
            if (label < step)
                EXPECT_TRUE(shown.green() > shown.red() && shown.green() > shown.blue()) << style.toStdString();
            else if (label == step)
                EXPECT_TRUE(shown.red() > shown.green() && shown.red() > shown.blue()) << style.toStdString();
            else
                EXPECT_TRUE(shown.red() == shown.green() && shown.green() == shown.blue()) << style.toStdString();
        }
        EXPECT_EQ(m_tab->findChild<QWidget*>(QStringLiteral("ConeSizeSpinBox"))->isVisibleTo(m_tab.get()),
            step == 5 || step == 6);
        EXPECT_EQ(m_tab->findChild<QWidget*>(QStringLiteral("ChangeContoursGroupBox"))->isVisibleTo(m_tab.get()),
            step <= 4);
        EXPECT_EQ(m_tab->windowTitle(), QStringLiteral("Teeth Segmentation"));
        EXPECT_TRUE(m_tab->findChild<QLabel*>(QStringLiteral("StepLabel"))->text().trimmed().startsWith(
            QStringLiteral("Step %1: ").arg(step)));
    }
}

TEST_F(ContourTabSegmentation, PickingStepColoursTheLowerTeethByTheirPoints)
{
    OpenAt(2, 2, 0.0f, { k42, k41, k31 });
    Scene().GetToothContourOfIndex(k41)->GetPoints().resize(3);
    Scene().GetToothContourOfIndex(k42)->GetPoints().resize(4);
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.currentContourTooth = k31; });
    m_tab->SetStudy(m_study.get());
    const auto& edits = m_tab->GetToothEdits();
    EXPECT_TRUE(edits[k41]->styleSheet().contains("rgb(255, 0, 0)")) << "3 points are too few";
    EXPECT_TRUE(edits[k42]->styleSheet().contains("rgb(0, 255, 0)"));
    EXPECT_TRUE(edits[k31]->styleSheet().contains("rgb(64, 64, 255)")) << "the current tooth";
    EXPECT_TRUE(edits[27]->styleSheet().contains("rgb(255, 0, 0)")) << "no contour";
    EXPECT_FALSE(edits[0]->isEnabled()) << "upper teeth wait for their own step";
    EXPECT_TRUE(edits[0]->styleSheet().isEmpty());
}

// Back from the separated teeth to the lower cone step, and the undo history walks both ways.
TEST_F(ContourTabSegmentation, PreviousFromTheLastStepGoesBackToTheCones)
{
    OpenAt(4, 2, 0.0f, { k42, k41, k31 });
    ASSERT_EQ(ClickNext(4).count, 0);
    ASSERT_EQ(Scene().GetContourStep(), 6) << "no upper contours: straight to the lower cones";
    ASSERT_EQ(ClickNext(6).count, 0);
    ASSERT_EQ(Scene().GetContourStep(), 7);
    const int steps = HistoryManager::Instance().GetUndoCount();
    EXPECT_EQ(Click(Button("PreviousButton")).count, 0);
    EXPECT_EQ(Scene().GetContourStep(), 6);
    EXPECT_EQ(Scene().GetModelState(), 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_EQ(Scene().GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(k31)), nullptr)
        << "the jaw is whole again";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetContourStep(), 7);
    EXPECT_EQ(Scene().GetModelState(), 5);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Scene().GetContourStep(), 6);
}

// Cancel ends the run: the jaws whole and both in sight, no contour, the model as before the run,
// one undo step, and the mode choice comes back; in step 0 there is no run and no Cancel. It asks
// first, No the default: Return keeps the contours and the step.
TEST_F(ContourTabSegmentation, CancelEndsTheRunAndLeavesTheCaseAsItWas)
{
    const Answer pressReturn;
    const Answer yes { QMessageBox::Yes };
    for (int step : { 1, 2, 4, 6, 7 }) {
        SCOPED_TRACE(step);
        if (step < 7) {
            OpenAt(step, step >= 5 ? 3 : 2, 0.0f, { k42, k41, k31 });
        } else {
            // The teeth clipped out of the jaw.
            OpenAtLowerConeStep(0.0f, { k42, k41, k31 });
            ASSERT_EQ(ClickNext(6).count, 0);
            ASSERT_EQ(Scene().GetContourStep(), 7);
            HistoryManager::Instance().Clear();
        }
        const int objects = static_cast<int>(Scene().GetObjects().size());
        const int undoSteps = HistoryManager::Instance().GetUndoCount();
        const ShownBoxes kept = Click(Button("CancelButton"), &pressReturn);
        EXPECT_EQ(kept.count, 1);
        EXPECT_EQ(kept.title, QStringLiteral("Cancel segmentation"));
        EXPECT_EQ(kept.text, QStringLiteral("Cancel the segmentation? The contours of all teeth will be discarded."));
        EXPECT_EQ(kept.defaultButton, QMessageBox::No);
        EXPECT_EQ(kept.modeDialogs, 0);
        EXPECT_EQ(Scene().GetContourStep(), step);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoSteps);
        if (step < 7) {
            EXPECT_NE(Scene().GetToothContourOfIndex(k31), nullptr);
        }

        const ShownBoxes shown = Click(Button("CancelButton"), &yes);
        EXPECT_EQ(shown.modeDialogs, 1);
        EXPECT_EQ(shown.count, 1) << "only the question";
        EXPECT_EQ(Scene().GetContourStep(), 0);
        EXPECT_EQ(Scene().GetModelState(), 0);
        EXPECT_EQ(Scene().GetToothContourOfIndex(k31), nullptr);
        EXPECT_EQ(Scene().GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(k31)), nullptr)
            << "the jaw is whole again";
        if (step != 7) {
            EXPECT_EQ(static_cast<int>(Scene().GetObjects().size()), objects);
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        m_tab->SetStudy(m_study.get());
        EXPECT_FALSE(Button("CancelButton")->isVisibleTo(m_tab.get()));
        EXPECT_TRUE(NextButton(1)->isVisibleTo(m_tab.get()));
        // The diagram shows what is left: no tooth keeps a contour's colour.
        for (const auto* edit : m_tab->GetToothEdits())
            EXPECT_TRUE(edit->styleSheet().isEmpty()) << edit->text().toStdString() << ": " << edit->styleSheet().toStdString();
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Scene().GetContourStep(), step);
        if (step < 7) {
            EXPECT_NE(Scene().GetToothContourOfIndex(k31), nullptr);
        } else {
            EXPECT_NE(Scene().GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(k31)), nullptr);
        }
    }
}

// A run without a contour has nothing to lose: Cancel asks nothing.
TEST_F(ContourTabSegmentation, CancelWithoutContoursAsksNothing)
{
    OpenAt(1, 2, 0.0f, {});
    const ShownBoxes shown = Click(Button("CancelButton"));
    EXPECT_EQ(shown.count, 0) << shown.text.toStdString();
    EXPECT_EQ(shown.modeDialogs, 1);
    EXPECT_EQ(Scene().GetContourStep(), 0);
}

// "Finish" ends the wizard: the set-up page follows.
TEST_F(ContourTabSegmentation, FinishReachesTheSetup)
{
    OpenAtLowerConeStep(0.0f, { k42, k41, k31 });
    ASSERT_EQ(ClickNext(6).count, 0);
    ASSERT_EQ(Scene().GetContourStep(), 7);
    const ShownBoxes shown = Click(NextButton(7));
    EXPECT_EQ(shown.count, 0) << shown.text.toStdString();
    EXPECT_EQ(Scene().GetContourStep(), 8);
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(m_tab->windowTitle(), QStringLiteral("Setup"));
    EXPECT_FALSE(m_tab->findChild<QWidget*>(QStringLiteral("StepNavigationWidget"))->isVisibleTo(m_tab.get()));
    EXPECT_TRUE(m_tab->findChild<QWidget*>(QStringLiteral("SetupGroupBox"))->isVisibleTo(m_tab.get()));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetContourStep(), 7);
}

// "Create contour" of a checking step on a tooth with too few points warns and traces nothing.
TEST_F(ContourTabSegmentation, CreateContourWantsFourPoints)
{
    Zelk::Contours::ToothContour* contour = OpenPicking41(3);
    ASSERT_NE(contour, nullptr);
    const ShownBoxes shown = Click(Button("ChangeCreateContourButton"));
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.title, QStringLiteral("Warning"));
    EXPECT_EQ(shown.text, QStringLiteral("Pick at least 4 points"));
    EXPECT_EQ(contour->GetPoints().size(), 3u);
    EXPECT_FALSE(contour->IsFinished());
}

// Points that make no contour: "Create contour" names the tooth and why, the points stay, and the
// Finish of the cut stops on that tooth, its box counting the crowns clicked and the crowns cut.
TEST_F(ContourTabSegmentation, AContourThatCannotBeMadeIsNamedAndStopsTheCutWithTheCounts)
{
    Zelk::Contours::ToothContour* contour = OpenPicking41(4);
    ASSERT_NE(contour, nullptr);
    // Picked on an object of the upper jaw the scene does not hold: on no face of this jaw.
    for (Zelk::Math::GeometryObjectPoint& p : contour->GetPoints())
        p.objectType = 0;
    const ShownBoxes failed = Click(Button("ChangeCreateContourButton"));
    ASSERT_EQ(failed.count, 1);
    EXPECT_EQ(failed.title, QStringLiteral("Error"));
    EXPECT_EQ(failed.text,
        QStringLiteral("The contour of tooth 41 could not be made: the points picked do not lie round the tooth on the jaw; "
                       "pick at least 4 points round its foot."));
    EXPECT_EQ(contour->GetPoints().size(), 4u) << "the points stay for the user to mend";
    EXPECT_FALSE(contour->IsFinished());

    ASSERT_EQ(ClickNext(4).count, 0);
    ASSERT_EQ(Scene().GetContourStep(), 6);
    const ShownBoxes finish = ClickNext(6);
    ASSERT_EQ(finish.count, 1);
    EXPECT_EQ(finish.title, QStringLiteral("Teeth segmentation failed!"));
    EXPECT_EQ(finish.icon, QMessageBox::Critical);
    EXPECT_EQ(finish.text,
        QStringLiteral("Please check contours on:\nTooth: 41: no contour was made from the points picked round it: the "
                       "points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot\n"
                       "Crowns clicked: 3, crowns cut: 0."));
    // Nothing is cut; 41 is opened again in the lower contour step, its points as picked.
    EXPECT_EQ(Scene().GetContourStep(), 4);
    EXPECT_EQ(Scene().GetParameters().currentContourTooth, k41);
    EXPECT_EQ(Scene().GetToothContourOfIndex(k41)->GetPoints().size(), 4u);
}

// The cone size of a cone step: one undo step per use of the box, the stored setting untouched.
TEST_F(ContourTabSegmentation, ConeSizeIsTheScenesOneUndoStepPerUse)
{
    OpenAtLowerConeStep(0.0f, { k42, k41, k31 });
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    const int setting = settings.GetConeSize();
    m_tab->SetStudy(m_study.get());
    auto* box = m_tab->findChild<Zelk::Components::SpinBox*>(QStringLiteral("ConeSizeSpinBox"));
    ASSERT_TRUE(box->isVisibleTo(m_tab.get()) && box->isEnabled());
    const int before = Scene().GetParameters().coneSize;
    ASSERT_LT(before, 9);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(box, &focus);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(Scene().GetParameters().coneSize, before + 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetParameters().coneSize, before);
    // A size beyond the box's end reaching the tab is kept at the end.
    m_tab->valueChangedConeSpinBoxSlot(25);
    EXPECT_EQ(Scene().GetParameters().coneSize, 10);
    EXPECT_EQ(settings.GetConeSize(), setting);
}

// On the set-up page "Cut teeth" opens the window; closing the window unticks the action again.
TEST_F(ContourTabSegmentation, ClosingTheCutTeethWindowUnticksTheAction)
{
    OpenAtLowerConeStep(0.0f, { k42, k41, k31 });
    ASSERT_EQ(ClickNext(6).count, 0);
    ASSERT_EQ(Click(NextButton(7)).count, 0);
    m_tab->SetStudy(m_study.get());
    auto* action = m_tab->findChild<QAction*>(QStringLiteral("CutTeethAction"));
    ASSERT_TRUE(action->isVisible() && action->isEnabled());
    action->trigger();
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(m_tab->GetCutTeethWindow()->isVisible());
    EXPECT_TRUE(Scene().IsCutWindowMode());
    m_tab->GetCutTeethWindow()->close();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(Scene().IsCutWindowMode());
}

// The point tools arm one click in the views; their Cancel disarms them as a step of its own and
// does nothing while none is armed.
TEST_F(ContourTabSegmentation, PointToolsArmAndCancelAsTheirOwnSteps)
{
    using Zelk::Geometry::PickTool;
    struct Row {
        const char* tool;
        PickTool armed;
    };
    for (const Row& row : { Row { "AddPointToContourButton", PickTool::AddContourPoint },
             Row { "RemovePointFromContourButton", PickTool::RemoveContourPoint } }) {
        SCOPED_TRACE(row.tool);
        OpenAt(4, 3, 0.0f, { k42, k41, k31 });
        EXPECT_EQ(Click(Button(row.tool)).count, 0);
        EXPECT_EQ(Scene().GetPickTool(), row.armed);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        Click(Button("CancelLastActionButton"));
        EXPECT_EQ(Scene().GetPickTool(), PickTool::None);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
        Click(Button("CancelLastActionButton"));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "nothing armed: nothing recorded";
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Scene().GetPickTool(), row.armed);
    }
}

// Focusing a tooth of the chart makes it the contour tooth of the checking step, one undo step.
TEST_F(ContourTabSegmentation, FocusingAToothEditMakesItTheCurrentTooth)
{
    OpenAt(4, 3, 0.0f, { k42, k41, k31 });
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.currentContourTooth = k42; });
    m_tab->SetStudy(m_study.get());
    Zelk::Components::MeasurementEdit* edit = m_tab->GetToothEdits()[k41];
    ASSERT_TRUE(edit->isVisibleTo(m_tab.get()) && edit->isEnabled());
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focus);
    EXPECT_EQ(Scene().GetParameters().currentContourTooth, k41);
    EXPECT_EQ(Scene().GetWorkMode(), Zelk::Geometry::WorkMode::Segmentation);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetParameters().currentContourTooth, k42);
}

// Once the contours are accepted, "Create contour" refuses and changes nothing.
TEST_F(ContourTabSegmentation, CreateContourRefusesAfterAcceptance)
{
    OpenAt(4, 3, 0.0f, { k42, k41, k31 });
    Scene().GetToothContourOfIndex(k42)->SetFinished(false);
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.currentContourTooth = k42; });
    m_tab->SetStudy(m_study.get());
    FakeUserDialogs dialogs;
    QPushButton* create = Button("ChangeCreateContourButton");
    ASSERT_TRUE(create->isVisibleTo(m_tab.get()) && create->isEnabled());
    create->click();
    EXPECT_EQ(dialogs.warnings, QStringList { QStringLiteral("Warning / All contours are accepted!") });
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_FALSE(Scene().GetToothContourOfIndex(k42)->IsFinished());
}

// Both floating windows turn nearly opaque under the pointer and say when they close; the preview
// turns half transparent again beside it, the cut-teeth window stays as it is.
TEST(CutWindows, OpacityFollowsThePointerAndClosingIsReported)
{
    Zelk::Components::CutTeethFloatingWindow teeth;
    Zelk::Components::CutPreviewWindow preview;
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Cut preview"));
    EXPECT_EQ(preview.size(), QSize(900, 450));
    EXPECT_EQ(teeth.windowTitle(), QStringLiteral("Cut teeth"));
    EXPECT_EQ(teeth.size(), QSize(500, 500));
    EXPECT_TRUE(teeth.hasMouseTracking());
    EXPECT_NEAR(teeth.windowOpacity(), 0.9, 0.01);
    const struct {
        QWidget* window;
        double afterLeave;
    } rows[] = { { &teeth, 0.9 }, { &preview, 0.5 } };
    for (const auto& row : rows) {
        QWidget* window = row.window;
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        window->show();
        QSignalSpy enter(window, SIGNAL(OnEnter()));
        QSignalSpy leave(window, SIGNAL(OnLeave()));
        QSignalSpy close(window, SIGNAL(OnClose()));
        QEvent in(QEvent::Enter);
        QApplication::sendEvent(window, &in);
        EXPECT_NEAR(window->windowOpacity(), 0.9, 0.01);
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(window, &out);
        EXPECT_NEAR(window->windowOpacity(), row.afterLeave, 0.01);
        EXPECT_EQ(enter.count(), 1);
        EXPECT_EQ(leave.count(), 1);
        EXPECT_TRUE(window->close());
        EXPECT_EQ(close.count(), 1);
        EXPECT_FALSE(window->isVisible());
    }
    QSignalSpy change(&preview, SIGNAL(OnChange(int)));
    preview.ValueChangedSlot(7);
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change.at(0).at(0).toInt(), 7);
}

// Dragging the cut-teeth slider's handle reports every value it passes and one release at the
// end; a click on the groove moves the value without a release.
TEST(CutWindows, CutTeethSliderReportsEveryValueAndOneRelease)
{
    Zelk::Components::CutTeethFloatingWindow teeth;
    ASSERT_TRUE(ZelkTest::ShowActive(&teeth));
    QSlider* slider = teeth.GetSlider();
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 999);
    QSignalSpy change(&teeth, SIGNAL(OnChange(int)));
    QSignalSpy released(&teeth, SIGNAL(OnReleased()));
    const QRect handle = ZelkTest::SliderHandle(slider);
    QPoint at = handle.center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 5; ++step) {
        at.rx() += 20;
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_GT(slider->value(), 0);
    ASSERT_GE(change.count(), 2);
    for (int i = 0; i < change.count(); ++i)
        EXPECT_GT(change.at(i).at(0).toInt(), i == 0 ? 0 : change.at(i - 1).at(0).toInt());
    EXPECT_EQ(change.last().at(0).toInt(), slider->value());
    EXPECT_EQ(released.count(), 1);

    const int before = slider->value();
    change.clear();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 3, slider->height() / 2));
    EXPECT_GT(slider->value(), before);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

// On the set-up page, from the tool bar: "Hide gingivae" is one undo step per click that undo takes
// back while the switch stays; "Show brackets" lets go of "Show only selected tooth".
TEST_F(ContourTabSegmentation, SetupPageViewAids)
{
    OpenAtLowerConeStep(0.0f, { k42, k41, k31 });
    ASSERT_EQ(ClickNext(6).count, 0);
    ASSERT_EQ(Click(NextButton(7)).count, 0);
    HistoryManager::Instance().Clear();
    m_tab->SetStudy(m_study.get());
    // The separated teeth keep a gingiva of the lower jaw.
    constexpr int kLowerGingiva = 0x10700;
    Zelk::Geometry::GeometryObject* jaw = SceneFixtures::AddObject(Scene(), kLowerGingiva);
    const bool shown = jaw->GetObjectParameters().visible;
    auto* gingivae = m_tab->findChild<QAction*>(QStringLiteral("HideGingivaeAction"));
    ASSERT_TRUE(gingivae->isVisible() && gingivae->isEnabled());
    gingivae->trigger();
    EXPECT_TRUE(Zelk::Geometry::AreGingivaeHidden(Scene()));
    EXPECT_FALSE(jaw->GetObjectParameters().visible);
    m_tab->SetStudy(m_study.get());
    EXPECT_TRUE(gingivae->isChecked());
    gingivae->trigger();
    EXPECT_FALSE(Zelk::Geometry::AreGingivaeHidden(Scene()));
    EXPECT_TRUE(jaw->GetObjectParameters().visible);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(jaw->GetObjectParameters().visible);
    EXPECT_FALSE(Zelk::Geometry::AreGingivaeHidden(Scene())) << "the switch is not undone";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(jaw->GetObjectParameters().visible, shown);

    auto* onlySelected = m_tab->findChild<QAction*>(QStringLiteral("ShowOnlySelectedToothAction"));
    auto* brackets = m_tab->findChild<QAction*>(QStringLiteral("ShowBracketsAction"));
    onlySelected->setChecked(true);
    ASSERT_TRUE(brackets->isVisible() && brackets->isEnabled());
    brackets->trigger();
    EXPECT_FALSE(onlySelected->isChecked());
    // The switch is one undo step of its own and the action shows what the scene does.
    EXPECT_TRUE(Scene().GetParameters().bracketsShown);
    EXPECT_TRUE(brackets->isChecked());
    const int steps = HistoryManager::Instance().GetUndoCount();
    brackets->trigger();
    EXPECT_FALSE(Scene().GetParameters().bracketsShown);
    EXPECT_FALSE(brackets->isChecked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Scene().GetParameters().bracketsShown);
}

// The segmentation page's "Show tooth contours" hides every object and brings each back as it was.
TEST_F(ContourTabSegmentation, ToothContoursAloneAndBack)
{
    OpenAt(4, 3, 0.0f, { k42, k41, k31 });
    m_tab->SetStudy(m_study.get());
    auto* contours = m_tab->findChild<QAction*>(QStringLiteral("ShowToothContoursAction"));
    ASSERT_TRUE(contours->isVisible() && contours->isEnabled());
    Zelk::Geometry::GeometryObject* jaw = Scene().GetGeometryObjectOfType(SegmentationJaw::kLowerJaw);
    ASSERT_TRUE(jaw->GetObjectParameters().visible);
    contours->trigger();
    EXPECT_FALSE(jaw->GetObjectParameters().visible);
    contours->trigger();
    EXPECT_TRUE(jaw->GetObjectParameters().visible);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

} // namespace
