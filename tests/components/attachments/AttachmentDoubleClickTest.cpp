/*
 * Drives adding, editing and refusing attachments by a double click in a shown 3D view, with a
 * test catalogue of one library and its cube shapes behind the dialog. The modal windows open and
 * close within the double click, so a test has to queue its answer on a timer before it clicks.
 * Answers reach the dialog through its own buttons and lists. The outcome is then read from the
 * tooth's attachment list, the study's placements and the undo count, which starts from zero in
 * each test.
 */
#include "components/views/ViewFixtures.h"
#include "support/FakeUserDialogs.h"

#include "zelk/brackets/AttachmentCatalogue.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/attachments/AttachmentDialogCommands.h"
#include "zelk/components/attachments/AttachmentSelectionDialog.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Zelk::Brackets::AttachmentCatalogue;
using Zelk::Brackets::AttachmentLibrary;
using Zelk::Brackets::AttachmentShapeSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Components::AttachmentSelectionDialog;
using Zelk::Components::GLWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
namespace Dialogs = Zelk::Components::AttachmentDialogCommands;

namespace {

// Library 1000: a box whose half edge is half its size code.
bool TestPack(int library, int size, Zelk::Brackets::AttachmentShape& out)
{
    if (library != 1000)
        return false;
    // Size code 4 gives h = 2, so the cube runs from -2 to 2 on each axis and has edge 4.
    const float h = 0.5f * static_cast<float>(size);
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (h, -h, h). The face indices
    // below depend on this order.
    for (int i = 0; i < 8; ++i)
        out.mesh.points.emplace_back((i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h);
    // Two triangles for each of the six sides, wound counter-clockwise as seen from outside.
    out.mesh.faces = { 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1,
        3, 7, 1, 7, 5 };
    return true;
}

// Names and codes pair up by row, so row 1 is "4mm" with code 4. PickClassicCube and the expected
// size codes rely on that.
std::vector<AttachmentLibrary> OneLibrary() { return { AttachmentLibrary { 1000, 0, "", { "2mm", "4mm" }, { 2, 4 } } }; }

// Runs once the next modal window is up.
void WhenModal(std::function<void(QWidget*)> act)
{
    // The timer fires in whichever event loop runs next, usually that of the modal window itself.
    // While no such window is up, the function queues itself again. act is captured by value
    // because the caller has returned by the time it runs.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return WhenModal(act);
        act(modal);
    });
}

// The attachment dialog as a user answers it.
void AnswerDialog(std::function<void(AttachmentSelectionDialog&)> answer)
{
    WhenModal([answer](QWidget* modal) {
        auto* dialog = qobject_cast<AttachmentSelectionDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no attachment dialog";
            // Closing the unexpected window ends its event loop. Without that the double click
            // would not return and the test would hang instead of failing.
            modal->close();
            return;
        }
        answer(*dialog);
    });
}

// The order matters: the shape buttons exist only once a type is chosen, and the sizes only once a
// shape is. idPressed is emitted directly, so no mouse position is needed. Row 1 is the size with
// code 4.
void PickClassicCube(AttachmentSelectionDialog& dialog)
{
    emit dialog.GetTypeButtons()->idPressed(0);
    emit dialog.GetShapeButtons()->idPressed(1000);
    dialog.GetSizeList()->setCurrentRow(1);
    dialog.GetOkButton()->click();
}

// Tooth 21 as a red box of edge 10 at the origin and the gingiva beside it, seen from the front,
// with the segmentation tab shown and the real attachment dialog behind the double click.
class AttachmentDoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window's answer to a double click and a moved attachment.
        Dialogs::RegisterViewHandler();
        AttachmentShapeSource::SetProvider(&TestPack);
        AttachmentCatalogue::SetProvider(&OneLibrary);
        Dialogs::SetDialog(nullptr);
        scene = m_study.GetGeometry(0);
        tooth = ViewFixtures::AddBox(*scene, kTooth, Point(), 5.0f, Zelk::Geometry::Color(1, 0, 0, 1));
        ViewFixtures::AddBox(*scene, 0x700, Point(30, 0, 0), 2.0f, Zelk::Geometry::Color(0, 1, 0, 1));
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, 201, 201);
        ASSERT_TRUE(m_shown->exposed);
        view = m_shown->view;
        view->SetViewDirection(GLWidget::Front, false);
        DisplayOf(*scene).StartTools(Zelk::Studies::TabTools::kContour);
        // Done last, so that nothing the setup may have recorded counts in Steps().
        HistoryManager::Instance().Clear();
    }
    // The history is a singleton that outlives the fixture. It is cleared here while m_study still
    // exists, so no step is left that refers to objects of a finished test.
    void TearDown() override
    {
        AttachmentShapeSource::SetProvider(nullptr);
        AttachmentCatalogue::SetProvider(nullptr);
        m_shown.reset();
        HistoryManager::Instance().Clear();
    }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    Zelk::Studies::StudyModelAppliances& Appliances() { return *m_study.GetModelAppliances(scene); }
    // Returns the newest attachment of the tooth, or null if it has none. When the tooth already
    // had attachments, a non-null result does not prove that one was added, so such a caller has
    // to compare the list's size as well.
    GeometryObject* AddThroughTheView()
    {
        AnswerDialog(&PickClassicCube);
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, ZelkTest::PixelOf(*view, Point()));
        const auto& list = tooth->GetObjectParameters().attachments;
        return list.empty() ? nullptr : list.back();
    }

    // The tooth number sits above the low eight bits: 21 << 8 is 0x1500.
    static constexpr int kTooth = 21 << 8;
    Zelk::Studies::Study m_study { true };
    // Built on a pointer to m_study and declared after it, so it is destroyed first even if
    // TearDown did not reset it. The raw pointers below own nothing.
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
    Zelk::Geometry::Geometry* scene = nullptr;
    GeometryObject* tooth = nullptr;
    GLWidget* view = nullptr;
};

} // namespace

TEST_F(AttachmentDoubleClickTest, TheDialogChoosesTheAttachmentAndTheStudyKeepsItsPlacement)
{
    GeometryObject* attachment = AddThroughTheView();
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(attachment->GetObjectParameters().attachmentType, 1);
    EXPECT_EQ(attachment->GetVertexCount(), 8u);
    ASSERT_EQ(Appliances().attachmentPlacements.count(attachment->GetType()), 1u);
    const ToothBracket& placement = Appliances().attachmentPlacements.at(attachment->GetType());
    EXPECT_EQ(placement.GetLibraryNr(), 1000);
    EXPECT_EQ(placement.GetBracketNr(), 4) << "the size code of the second row";
    EXPECT_EQ(placement.GetLingual(), 0);

    // A cancelled dialog adds nothing.
    AnswerDialog([](AttachmentSelectionDialog& dialog) { dialog.reject(); });
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, ZelkTest::PixelOf(*view, Point()));
    EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
    EXPECT_EQ(Steps(), 1);
}

// Without any attachment library the double click tells the user so and opens no dialog.
TEST_F(AttachmentDoubleClickTest, WithoutALibraryTheUserIsToldAndNoDialogOpens)
{
    AttachmentCatalogue::SetProvider([] { return std::vector<AttachmentLibrary>(); });
    FakeUserDialogs dialogs;
    bool dialogShown = false;
    // Runs once, either in the event loop of a dialog that should not be there or in processEvents
    // below. Closing that dialog lets the double click return, so the test fails instead of
    // hanging.
    QTimer::singleShot(0, [&dialogShown] {
        if (QApplication::activeModalWidget()) {
            dialogShown = true;
            QApplication::activeModalWidget()->close();
        }
    });
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, ZelkTest::PixelOf(*view, Point()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(dialogs.informations, QStringList { QStringLiteral("Attachments / No attachment library is loaded.") });
    EXPECT_TRUE(tooth->GetObjectParameters().attachments.empty());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(AttachmentDoubleClickTest, EditingThroughTheViewAndItsUndoKeepSideAndFreeMovement)
{
    GeometryObject* attachment = AddThroughTheView();
    ASSERT_NE(attachment, nullptr);
    const int code = attachment->GetType();
    // Beside the tooth, where the view sees it.
    Matrix beside;
    // The tooth reaches to x = 5 and the gingiva box starts at x = 28. An attachment of edge 4
    // moved to x = 15 covers 13 to 17, so the click at (15, 0, 0) meets neither of them.
    beside.Translate(15, 0, 0);
    attachment->GetObjectParameters().bracket.positionMatrix = beside;
    // Drops the step of the adding, so the count below is that of the edit alone.
    HistoryManager::Instance().Clear();

    // The checks run while the dialog is open and show that it starts with the attachment's stored
    // values. Only then are the side and the free movement changed.
    AnswerDialog([](AttachmentSelectionDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editing attachment"));
        EXPECT_EQ(dialog.GetType(), 0);
        EXPECT_EQ(dialog.GetLibraryNumber(), 1000);
        EXPECT_EQ(dialog.GetSizeCode(), 4);
        EXPECT_EQ(dialog.GetPosition(), 0);
        emit dialog.GetPositionButtons()->idPressed(1);
        dialog.GetFreeMovementBox()->setChecked(true);
        dialog.GetOkButton()->click();
    });
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, ZelkTest::PixelOf(*view, Point(15, 0, 0)));
    ASSERT_EQ(Steps(), 1);
    // Looked up again by its type code, since an edit puts a new object in the old one's place
    // under the same code. The old pointer stays in use below to show that undo brings back that
    // very object.
    GeometryObject* edited = ItemsOf(*scene).GetGeometryObjectOfType(code);
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, attachment);
    EXPECT_TRUE(edited->GetObjectParameters().bracket.allowFreeMovement);
    const ToothBracket& placement = Appliances().attachmentPlacements.at(code);
    EXPECT_EQ(placement.GetLingual(), 1);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*scene).GetGeometryObjectOfType(code), attachment);
    // placement is a reference taken before the undo. Reading it again here and after the redo
    // requires both to change the map's entry in place, not erase and insert it again.
    EXPECT_EQ(placement.GetLingual(), 0);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 0);
    EXPECT_FALSE(attachment->GetObjectParameters().bracket.allowFreeMovement);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(placement.GetLingual(), 1);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 1);
}

TEST_F(AttachmentDoubleClickTest, TheAlignerWarningTakesTheChangeBackUnlessConfirmed)
{
    // Aligner stages make the scene warn.
    tooth->GetMoveableParameters().alignerMatrices[1] = Matrix();
    // The rows share one study and build on each other: the tooth holds 0, then 1, then 2
    // attachments, with as many undo steps. The row that switches the warning off has to be last,
    // because no warning box would come up after it.
    const struct {
        const char* name;
        bool confirm;
        bool dontShowAgain;
        std::size_t attachments;
        int steps;
        bool stillWarns;
    } rows[] = {
        { "cancelled", false, false, 0, 0, true },
        { "confirmed", true, false, 1, 1, true },
        { "confirmed, not again", true, true, 2, 2, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int boxes = 0;
        // The attachment dialog first, then the warning.
        AnswerDialog(&PickClassicCube);
        const bool confirm = row.confirm, dontShow = row.dontShowAgain;
        std::function<void()> answerWarning;
        // The function queues itself again and is captured by reference, so it has to stay in
        // scope until the double click returns. While the attachment dialog is the active modal
        // window, the cast gives null and the wait goes on; the first message box ends it.
        answerWarning = [&boxes, confirm, dontShow, &answerWarning] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, answerWarning);
                return;
            }
            ++boxes;
            EXPECT_EQ(box->text(), QStringLiteral("Modifying attachment may influence existing aligners treatment"));
            ASSERT_NE(box->checkBox(), nullptr);
            box->checkBox()->setChecked(dontShow);
            box->button(confirm ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        };
        QTimer::singleShot(0, answerWarning);
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, ZelkTest::PixelOf(*view, Point()));
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), row.attachments);
        EXPECT_EQ(Steps(), row.steps) << "a refused change leaves no step";
        EXPECT_EQ(m_study.GetWarnAttachmentModification(), row.stillWarns);
    }
    // No warning any more.
    const std::size_t before = tooth->GetObjectParameters().attachments.size();
    // Only the attachment dialog is answered here. A warning box would find nobody to close it, so
    // the return of this call already shows that none came up.
    EXPECT_NE(AddThroughTheView(), nullptr);
    EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), before + 1);
}
