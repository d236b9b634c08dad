/*
 * Drives attachment drags through the real mouse path of a view and checks them by three results:
 * the attachment's matrix, its placement record and the undo count. SetUp builds tooth, bracket,
 * gingiva and attachment, shows them, then selects the move mode and empties the history, so a
 * test counts its own steps alone. HandlePixel finds where an arrow can be pressed and Drag sends
 * the press, moves and release there. If the release may raise the modal aligner warning,
 * AnswerWarning has to be called before Drag, because the box blocks inside the event that opens
 * it.
 */
#include "zelk/geometry/Geometry.h"
#include "components/views/ViewFixtures.h"

#include "brackets/WedgeCrown.h"
#include "geometry/SceneFixtures.h"
#include "support/BoxAttachmentShape.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/attachments/AttachmentDialogCommands.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using Zelk::Brackets::ToothBracket;
using Zelk::Components::GLWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
namespace Attach = Zelk::Geometry::AttachmentsOnTeeth;
namespace Dialogs = Zelk::Components::AttachmentDialogCommands;

namespace {

// The wedge crown as tooth 3 (an upper one) with its bracket and the upper gingiva beside it, seen
// from the front in a 201 x 201 view; a classic box attachment added to it through the study,
// seated on the crown and selected; the teeth-segmentation tab shown.
class GLWidgetAttachmentDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window's answer to a double click and a moved attachment.
        Dialogs::RegisterViewHandler();
        // The provider is set outside the fixture's own members and would outlive the test, so
        // TearDown sets it back to null. It has to be in place before AddChosenAttachment below
        // asks for a shape.
        Zelk::Brackets::AttachmentShapeSource::SetProvider(&ZelkTest::SeatedBoxAttachmentPack);
        scene = m_study.GetGeometry(0);
        tooth = new GeometryObject(scene, false, scene);
        scene->AdoptObject(tooth);
        tooth->SetType(static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(kToothIndex)));
        SceneFixtures::FillSurface(*tooth, WedgeCrown::Crown());
        tooth->GetObjectParameters().color = Zelk::Geometry::Color(1, 0, 0, 1);
        scene->SetToothBracket(kToothIndex, std::make_unique<ToothBracket>(WedgeCrown::MakeBracket(1.5f)));
        // The gingiva beside it widens the view to show the attachment's handles whole.
        ViewFixtures::AddBox(*scene, 0x700, Point(30, 10, 0), 2.0f, Zelk::Geometry::Color(0, 1, 0, 1));

        // The layout is made once tooth and gingiva are in the scene, so the view is framed around
        // both. A fatal assertion here ends SetUp and skips the test body, but TearDown still
        // runs.
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, 201, 201);
        ASSERT_TRUE(m_shown->exposed);
        view = m_shown->view;
        view->SetViewDirection(GLWidget::Front, false);
        scene->StartTools(Zelk::Studies::TabTools::kContour);
        scene->SetManipulatorSwitch(1, true);

        Attach::AttachmentChoice choice;
        choice.kind = 1;
        choice.library = 1000;
        choice.size = 1;
        ASSERT_TRUE(Dialogs::AddChosenAttachment(*scene, tooth, choice));
        ASSERT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
        attachment = tooth->GetObjectParameters().attachments.front();
        // The record can be looked up only now, because it is found by the type the new attachment
        // was given. Tests compare it with the attachment's matrix to tell a slide along the crown
        // from a free move.
        placement = Dialogs::GetPlacement(*scene, attachment->GetType(), false);
        ASSERT_NE(placement, nullptr);
        // Setting the mode unrecorded and then clearing the history drops the step of adding the
        // attachment, so Steps() starts at 0 in each test.
        view->SetObjectMouseModeUnrecorded(2);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The history is one instance shared by the whole process, so what this test recorded must
        // go before another fixture counts its steps.
        Zelk::Brackets::AttachmentShapeSource::SetProvider(nullptr);
        m_shown.reset();
        HistoryManager::Instance().Clear();
    }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    Matrix Placed() const { return attachment->GetModelMatrix(); }
    // A pixel on the selection's handle, as the view has drawn it; (-1, -1) when none.
    QPoint HandlePixel(int handle)
    {
        // A repaint draws at once, unlike update(), so the handles have their drawn size and place
        // before the scan asks about them.
        view->repaint();
        Matrix m;
        view->GetViewMatrix(m, true, true, true);
        // Rows are scanned from the top and each from the left, and the first hit is returned.
        // That pixel lies on the rim of the handle, not in its middle, which is enough for a
        // press.
        for (int y = 0; y < view->height(); ++y)
            for (int x = 0; x < view->width(); ++x) {
                float nx = 0, ny = 0;
                view->ToNormalized(x, y, nx, ny);
                if (scene->CheckMoveSelectionAxis(m, nx, ny, false, false) == handle)
                    return QPoint(x, y);
            }
        return QPoint(-1, -1);
    }
    // Sends one whole left-button gesture straight to the view. Equal points give a press and a
    // release with no move between them, which is how a plain click is tested.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        if (to != from) {
            // In small steps, as a hand moves the mouse.
            const QPoint step = (to - from) / 4;
            for (int i = 1; i <= 4; ++i) {
                // The last move goes to the target itself because dividing a QPoint rounds. A drag
                // of 12 pixels visits 3, 6, 9 and 12; one of 10 has a step of 3 and visits 3, 6, 9
                // and then 10.
                QMouseEvent move(QEvent::MouseMove, i == 4 ? to : from + step * i, Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
                QApplication::sendEvent(view, &move);
            }
        }
        // Qt reports the buttons still held after the event, so the release names the left button
        // as its cause and no button as held.
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    }
    // Answers the aligner warning once it is up; counts the boxes shown.
    void AnswerWarning(bool confirm)
    {
        // The closure is kept in a member because it queues itself again, and a local one would be
        // gone by then. Until a message box is active it tries again on each pass of the event
        // loop, so it should be armed only when a warning is expected.
        m_answer = [this, confirm] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, m_answer);
                return;
            }
            ++warnings;
            EXPECT_EQ(box->text(), QStringLiteral("Modifying attachment may influence existing aligners treatment"));
            box->button(confirm ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        };
        QTimer::singleShot(0, m_answer);
    }

    static constexpr unsigned kToothIndex = 3;
    // The study is declared before the layout that points to it. Members are destroyed in reverse
    // order, so the layout would go first even without the reset in TearDown.
    Zelk::Studies::Study m_study { true };
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
    Zelk::Geometry::Geometry* scene = nullptr;
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    ToothBracket* placement = nullptr;
    GLWidget* view = nullptr;
    int warnings = 0;
    std::function<void()> m_answer;
};

// Compares all 16 elements with a tolerance, so rounding left by a move and its undo does not
// count as a change.
bool Differ(const Matrix& a, const Matrix& b)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > 1e-5)
            return true;
    return false;
}

} // namespace

TEST_F(GLWidgetAttachmentDragTest, ADragOnTheArrowSlidesTheAttachmentAlongTheToothAsOneStep)
{
    const QPoint arrow = HandlePixel(1);
    ASSERT_GE(arrow.x(), 0) << "the mesial arrow is drawn in the view";
    const Matrix before = Placed();
    const float centre = placement->GetSettings().mesialDistalCenter;
    // The drag arrives as four moves of 3 pixels, yet one undo step is expected below: the moves
    // of one gesture must be gathered into one.
    Drag(arrow, arrow + QPoint(12, 0));
    EXPECT_NE(placement->GetSettings().mesialDistalCenter, centre) << "the record slid along the crown";
    EXPECT_TRUE(Differ(Placed(), before)) << "the attachment followed it";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(warnings, 0) << "no aligner stages: no warning";

    // One undo must restore both the matrix and the record. If only one came back, the attachment
    // would no longer stand where its record says.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(Differ(Placed(), before));
    EXPECT_FLOAT_EQ(placement->GetSettings().mesialDistalCenter, centre);
}

TEST_F(GLWidgetAttachmentDragTest, TheAlignerWarningFollowsAChangeAndCancelTakesTheDragBack)
{
    // Aligner stages make the scene warn.
    tooth->GetMoveableParameters().alignerMatrices[1] = Matrix();
    const QPoint arrow = HandlePixel(1);
    ASSERT_GE(arrow.x(), 0);
    // Taken once for the whole table. This works because the first two rows must leave the
    // attachment in place and only the last one moves it, so the confirmed row has to stay last.
    const Matrix before = Placed();
    struct Row {
        const char* name;
        QPoint by;
        bool confirm;
        int warnings;
        bool moved;
        int steps;
    };
    // The click records a step although nothing moved, and raises no warning. The same 12 pixel
    // drag is then refused, leaving 0 steps and the old matrix, and accepted, leaving 1 step and a
    // new one.
    const Row rows[] = {
        { "a click on the arrow changes nothing", QPoint(0, 0), true, 0, false, 1 },
        { "cancelled", QPoint(12, 0), false, 1, false, 0 },
        { "confirmed", QPoint(12, 0), true, 1, true, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing for each row makes its step count its own; otherwise the step of the click
        // would still be counted in the cancelled row.
        HistoryManager::Instance().Clear();
        warnings = 0;
        if (row.warnings)
            AnswerWarning(row.confirm);
        Drag(arrow, arrow + row.by);
        QApplication::processEvents();
        EXPECT_EQ(warnings, row.warnings);
        EXPECT_EQ(Differ(Placed(), before), row.moved);
        EXPECT_EQ(Steps(), row.steps) << "a refused drag leaves no step";
    }
}

TEST_F(GLWidgetAttachmentDragTest, AFreeAttachmentTakesTheOrdinaryObjectDrag)
{
    // The permission is held twice, on the attachment's own bracket parameters and on the
    // placement record, and both are set so that they agree.
    attachment->GetObjectParameters().bracket.allowFreeMovement = true;
    placement->SetAllowFreeMovement(1);
    const QPoint arrow = HandlePixel(1);
    ASSERT_GE(arrow.x(), 0);
    const Matrix before = Placed();
    // A copy, not a reference, so a change the drag made to the record would show in the
    // comparison below.
    const Zelk::Brackets::BracketSettings record = placement->GetSettings();
    Drag(arrow, arrow + QPoint(12, 0));
    EXPECT_TRUE(Differ(Placed(), before)) << "moved along its arrow";
    EXPECT_EQ(placement->GetSettings().mesialDistalCenter, record.mesialDistalCenter) << "its record stays";
    EXPECT_EQ(Steps(), 1);
}
