// The PAR index page and its five windows, used the way the user does: rows clicked on the page,
// radio buttons and list entries chosen in the windows, Apply and Cancel pressed.
#include "support/ActiveWindow.h"
#include "components/tabs/analysis/AnalisysTabFixture.h"

#include "zelk/components/controls/LabelWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/tabs/analysis/PARIndexBuccalOcclusionWidget.h"
#include "zelk/components/tabs/analysis/PARIndexCenterlineWidget.h"
#include "zelk/components/tabs/analysis/PARIndexOverbiteWidget.h"
#include "zelk/components/tabs/analysis/PARIndexOverjetWidget.h"
#include "zelk/components/tabs/analysis/PARIndexSegmentSumWidget.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <cmath>
#include <vector>

using AnalisysTabTest::TabFixture;
using Zelk::Components::LabelWidget;
using Zelk::Components::PARIndexOverbiteWidget;
using Zelk::Components::PARIndexOverjetWidget;
using Zelk::Measurements::Measurement;
using Zelk::Measurements::PARIndexAnalyse;

namespace {

// The sum row carries this suffix as long as some row above it has no score.
const QString kIncomplete = QStringLiteral(" (incomplete)");

// Drives the page with simulated mouse input and compares three things: the row texts, the
// thirteen stored choices and the number of undo steps. Contacts and measurements go straight into
// the scene and reach the rows on a refresh. Choices made in a window reach the stored scores on
// Apply, and the rows then show them. A choice of -1 means that nothing is chosen.
class AnalisysTabPARIndexTest : public TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        // The windows open at the screen's left without a main window; the page stays clear of them.
        tab->move(900, 0);
        Choose(QStringLiteral("PAR Index"));
        // A fatal failure here keeps the test body from running against the wrong page.
        ASSERT_EQ(Current(), QStringLiteral("PAR Index"));
        ASSERT_TRUE(tab->GetPARIndexPage()->isVisible());
        // Cleared last, so that steps recorded while the page was being chosen do not remain in
        // the history.
        History().Clear();
    }
    // Refers to the scene's own analysis, so writing to its scores changes what the page shows
    // after the next refresh.
    PARIndexAnalyse& Par() const { return *MeasuringOf(Scene()).GetPARIndexAnalyse(); }
    QString Row(int row) const { return tab->GetPARIndexLabel(row, true)->GetText(); }
    // Rows count from 1: 1 to 6 are the contact segments, 7 to 11 the rows with forms, and 12 is
    // the sum. In the returned list row n is at n - 1.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 1; row <= 12; ++row)
            rows << Row(row);
        return rows;
    }
    // The pointer comes onto the label's text from elsewhere: only a press on the text counts.
    void ClickAt(LabelWidget* label, bool atRight)
    {
        // Pending layout and text changes are handled first, because the click position is
        // computed from the label's present size.
        QApplication::processEvents();
        const int y = label->GetTextRect().height() / 2;
        // Two pixels in from the edge: the left edge for a row's name, the right edge for its
        // value.
        const QPoint at(atRight ? label->width() - 2 : 2, y);
        // Leaving for the tab's corner first makes the move onto the label a fresh entry, even if
        // the pointer was already over it.
        QTest::mouseMove(tab.get(), QPoint(1, 1));
        QApplication::processEvents();
        QTest::mouseMove(label, at);
        (void)QTest::qWaitFor([label] { return label->IsHovered(); }, 500);
        // The click is sent even if the hover never came. ClickLabel and ClickValueLabel turn that
        // into a failure, while a direct call of ClickAt tolerates it.
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    void ClickLabel(LabelWidget* label)
    {
        ClickAt(label, false);
        EXPECT_TRUE(label->IsHovered()) << label->GetText().toStdString();
    }
    void ClickValueLabel(LabelWidget* label)
    {
        ClickAt(label, true);
        EXPECT_TRUE(label->IsHovered()) << label->GetText().toStdString();
    }
    void ClickRow(int row) { ClickLabel(tab->GetPARIndexLabel(row, false)); }
    // Finds a button by its exact text and returns null after recording a failure, so callers have
    // to check the result before using it.
    static QRadioButton* Radio(QWidget* form, const QString& text)
    {
        for (QRadioButton* button : form->findChildren<QRadioButton*>())
            if (button->text() == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    // On the indicator: a radio button reacts only to clicks on its indicator and text.
    static void Check(QWidget* form, const QString& text)
    {
        QRadioButton* button = Radio(form, text);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    // Collects over all groups of the form, so a form with several groups can give several texts.
    static QStringList Checked(QWidget* form)
    {
        QStringList checked;
        for (QRadioButton* button : form->findChildren<QRadioButton*>())
            if (button->isChecked())
                checked << button->text();
        return checked;
    }
    // The assertion ends only this helper, not the calling test. It reports a hidden or disabled
    // button as such, instead of leaving a click without effect to be puzzled out later.
    static void Press(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Opens the list and clicks its entry.
    static void PickEntry(QComboBox* list, int row)
    {
        list->showPopup();
        QAbstractItemView* view = list->view();
        // The popup is a window of its own, and its rows have a usable position only once it is
        // shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window(), ZelkTest::kEffectWaitMs));
        const QRect item = view->visualRect(view->model()->index(row, 0));
        // visualRect is in viewport coordinates, so the click has to go to the viewport and not to
        // the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QApplication::processEvents();
    }
    static QStringList Entries(QComboBox* list)
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    // An overjet or overbite measurement of that value in mm, or with its last point missing.
    template <class Kind>
    std::shared_ptr<Measurement> Add(const wchar_t* name, float mm, bool finished = true)
    {
        // Kind decides both the type of the measurement and the axis along which its value is laid
        // out.
        auto m = std::make_shared<Kind>();
        m->SetName(name);
        auto& points = m->GetPoints();
        for (auto& point : points)
            point.defined = true;
        // Moves the third point by mm along the axis of the kind. With 6.0, each component of the
        // axis is multiplied by 6.
        points[2].point.position = Zelk::Math::Point(Kind::GetAxis().x * mm, Kind::GetAxis().y * mm, Kind::GetAxis().z * mm);
        // Cleared after the position is set, so an unfinished measurement differs from a finished
        // one only in this flag.
        points[2].defined = finished;
        // Appended at the end, so creation order is list order. Nothing is refreshed here; the
        // page learns of the measurement when it is next refreshed or the window is opened.
        MeasuringOf(Scene()).GetMeasurements().push_back(m);
        return m;
    }
    // Returns a copy, so a result taken earlier does not change with later edits. Positions 0 to 2
    // are buccal right, 3 to 5 overjet, 6 to 8 overbite, 9 centreline and 10 to 12 buccal left.
    std::vector<std::int8_t> Entries() const
    {
        const auto& e = Par().GetScores();
        return std::vector<std::int8_t>(e.begin(), e.end());
    }
    // A contact measured between two points d mm apart in the x-y plane, z further apart.
    void Contact(unsigned id, float d, float z = 0.0f)
    {
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the offset in the
        // plane is exactly d up to rounding. For d = 1.5 the sides are 0.9 and 1.2, and 0.81 +
        // 1.44 = 2.25, the square of 1.5.
        ZelkTest::MeasureBetween(Scene(), id, Zelk::Math::Point(10.0f, 20.0f, 1.0f),
            Zelk::Math::Point(10.0f + 0.6f * d, 20.0f + 0.8f * d, 1.0f + z));
    }
};

// The state before any choice: all thirteen entries at -1. It is distinct from 0, which is a valid
// score.
const std::vector<std::int8_t> kNothing(13, -1);

} // namespace

TEST_F(AnalisysTabPARIndexTest, ContactsScoreByTheirPlaneOffsetAndTheRowsAndTheSumFollow)
{
    // Nothing measured, nothing chosen: no row has a score, the sum is marked.
    Refresh();
    QStringList none;
    for (int row = 0; row < 11; ++row)
        none << QStringLiteral("-");
    // With no scores at all the sum still reads 0 and not a dash; only the suffix tells that it is
    // not final.
    EXPECT_EQ(Rows(), none + QStringList { QStringLiteral("0") + kIncomplete });

    // Offsets 0.8, 1.5, 3.0, 6.0 and 9.0 mm give 0 to 4; a z offset counts for nothing.
    const struct {
        unsigned id;
        float d;
        float z;
        int score;
    } contacts[] = {
        { 54, 0.8f, 0, 0 }, { 55, 1.5f, 0, 1 }, { 56, 3.0f, 0, 2 },
        { 57, 6.0f, 0, 3 }, { 58, 9.0f, 0, 4 }, { 59, 0.8f, 5.0f, 0 }, { 60, 1.5f, 9.0f, 1 }, { 61, 0.8f, 0, 0 },
        { 62, 3.0f, 0, 2 }, { 63, 3.0f, 0, 2 }, { 64, 3.0f, 0, 2 },
        { 65, 6.0f, 0, 3 }, { 66, 0.8f, 0, 0 }, { 67, 0.8f, 0, 0 },
        { 68, 1.5f, 0, 1 }, { 69, 1.5f, 0, 1 }, { 70, 0.8f, 0, 0 }, { 71, 0.8f, 0, 0 }, { 72, 9.0f, 0, 4 },
        { 73, 0.8f, 0, 0 }, { 74, 1.5f, 0, 1 }, { 75, 3.0f, 0, 2 },
    };
    for (const auto& c : contacts)
        Contact(c.id, c.d, c.z);
    Refresh();
    // Upper right 3, upper anterior 8, upper left 6, lower right 3, lower anterior 6, lower left 3.
    EXPECT_EQ(Rows().mid(0, 6), (QStringList { "3", "8", "6", "3", "6", "3" }));
    // 3 + 8 + 6 + 3 + 6 + 3 = 29. Rows 7 to 11 have no score yet, which keeps the suffix.
    EXPECT_EQ(Row(12), QStringLiteral("29") + kIncomplete);

    // Each segment window lists its contacts with their scores, in the page's order, and the sum.
    const struct {
        int row;
        QStringList labels;
        std::vector<unsigned> ids;
    } segments[] = {
        { 1, { "Segment (15-16)", "Segment (14-15)", "Segment (13-14)" }, { 54, 55, 56 } },
        { 2, { "Segment (12-13)", "Segment (11-12)", "Segment (21-11)", "Segment (21-22)", "Segment (22-23)" },
            { 57, 58, 59, 60, 61 } },
        { 3, { "Segment (23-24)", "Segment (24-25)", "Segment (25-26)" }, { 62, 63, 64 } },
        { 4, { "Segment (43-44)", "Segment (44-45)", "Segment (45-46)" }, { 73, 74, 75 } },
        { 5, { "Segment (32-33)", "Segment (31-32)", "Segment (41-31)", "Segment (41-42)", "Segment (42-43)" },
            { 68, 69, 70, 71, 72 } },
        { 6, { "Segment (35-36)", "Segment (34-35)", "Segment (33-34)" }, { 65, 66, 67 } },
    };
    // The window is the same for all six rows, so each pass also checks that a click replaces the
    // table of the previous segment.
    for (const auto& segment : segments) {
        SCOPED_TRACE(segment.row);
        ClickRow(segment.row);
        QTableWidget* table = tab->GetPARIndexSegmentWindow()->GetTable();
        ASSERT_TRUE(tab->GetPARIndexSegmentWindow()->isVisible());
        // One row per contact and one for the sum. Fatal, because the loop below takes items by
        // row.
        ASSERT_EQ(table->rowCount(), int(segment.ids.size()) + 1);
        for (int r = 0; r < table->rowCount(); ++r) {
            EXPECT_EQ(table->rowHeight(r), 24);
            if (r == int(segment.ids.size())) {
                EXPECT_EQ(table->item(r, 0)->text(), QStringLiteral("Sum"));
                // The window's sum has to agree with the text of the page's row, so the two cannot
                // drift apart.
                EXPECT_EQ(table->item(r, 1)->text(), Row(segment.row));
                continue;
            }
            EXPECT_EQ(table->item(r, 0)->text(), segment.labels[r]);
            // Starts at -1, so an id missing from the contacts table would fail the comparison
            // instead of passing as 0.
            int score = -1;
            for (const auto& c : contacts)
                if (c.id == segment.ids[std::size_t(r)])
                    score = c.score;
            EXPECT_EQ(table->item(r, 1)->text(), QString::number(score)) << segment.ids[std::size_t(r)];
        }
    }

    // A contact marked absent in the grid scores 0.
    QTest::mouseDClick(Field(58), Qt::LeftButton);
    QApplication::processEvents();
    // Contact 58 scored 4, so the segment goes from 8 to 4 and the sum from 29 to 25.
    EXPECT_EQ(Row(2), QStringLiteral("4"));
    EXPECT_EQ(Row(12), QStringLiteral("25") + kIncomplete);
    // A contact not measured leaves its segment without a score and out of the sum.
    MeasuringOf(Scene()).GetToothMeasurements().erase(54);
    Refresh();
    // Contact 54 itself scored 0, but without it the whole segment counts as unscored. Its 3
    // leaves the sum, 25 - 3 = 22.
    EXPECT_EQ(Row(1), QStringLiteral("-"));
    EXPECT_EQ(Row(12), QStringLiteral("22") + kIncomplete);
}

TEST_F(AnalisysTabPARIndexTest, OnlyTheViewRowsRecordAStepAndEachRowOpensItsOwnWindow)
{
    auto* page = tab.get();
    // The position in this array is the number used in the window column of the table below.
    QWidget* windows[5] = { page->GetPARIndexSegmentWindow(), page->GetPARIndexBuccalWindow(),
        page->GetPARIndexOverjetWindow(), page->GetPARIndexOverbiteWindow(), page->GetPARIndexCenterlineWindow() };
    // Rows 7, 10 and 11 are the ones expected to add an undo step on opening. Rows 7 and 11 share
    // a window, as do the segment rows. byValue clicks the value at the right instead of the name,
    // so both labels are tried.
    const struct {
        int row;
        int window;
        int steps;
        bool byValue;
    } rows[] = { { 1, 0, 0, false }, { 2, 0, 0, true }, { 6, 0, 0, false }, { 7, 1, 1, false }, { 8, 2, 0, true },
        { 9, 3, 0, false }, { 10, 4, 1, true }, { 11, 1, 1, false } };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // Taken anew for each row, because the steps of earlier rows stay in the history.
        const int before = History().GetUndoCount();
        if (r.byValue)
            ClickValueLabel(tab->GetPARIndexLabel(r.row, true));
        else
            ClickRow(r.row);
        EXPECT_EQ(History().GetUndoCount() - before, r.steps);
        // Also checks that the window opened by the row before has gone, as exactly one may be
        // visible.
        for (int w = 0; w < 5; ++w)
            EXPECT_EQ(windows[w]->isVisible(), w == r.window) << w;
        // Opening a window must not move the tab's focus away from the chooser.
        EXPECT_EQ(tab->focusWidget(), tab->GetAnalysisChooser());
    }
    // The sum row opens nothing.
    for (QWidget* window : windows)
        window->hide();
    // ClickAt is used directly because it does not demand that the label becomes hovered.
    ClickAt(tab->GetPARIndexLabel(12, false), false);
    ClickAt(tab->GetPARIndexLabel(12, true), true);
    for (QWidget* window : windows)
        EXPECT_FALSE(window->isVisible());
}

TEST_F(AnalisysTabPARIndexTest, BuccalFormStoresOnlyOnApplyInOneStepForTheSideItWasOpenedFrom)
{
    auto* form = tab->GetPARIndexBuccalWindow();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("PAR Index buccal occlusion"));
    EXPECT_EQ(form->size(), QSize(400, 450));
    ClickRow(7);
    EXPECT_TRUE(Checked(form).isEmpty());
    Check(form, QStringLiteral("Half a unit discrepancy (cusp to cusp)"));
    Check(form, QStringLiteral("No discrepancy in intercuspation"));
    Check(form, QStringLiteral("More than one tooth in scissor bite"));
    // Counted after the row was clicked, since opening this form records a step of its own that is
    // no part of Cancel.
    const int steps = History().GetUndoCount();
    // Cancel and the close button store nothing; the next opening loads the stored choices.
    Press(form->GetCancelButton());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Entries(), kNothing);
    EXPECT_EQ(History().GetUndoCount(), steps);
    ClickRow(7);
    // The three choices cancelled above must not linger in the form when it is opened again.
    EXPECT_TRUE(Checked(form).isEmpty());
    Check(form, QStringLiteral("Cross-bite tendency"));
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Entries(), kNothing);

    ClickRow(7);
    Check(form, QStringLiteral("Half a unit discrepancy (cusp to cusp)"));
    Check(form, QStringLiteral("No discrepancy in intercuspation"));
    Check(form, QStringLiteral("More than one tooth in scissor bite"));
    int before = History().GetUndoCount();
    Press(form->GetApplyButton());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(History().GetUndoCount(), before + 1);
    // The form's three groups go to three neighbouring entries, and the row shows their sum: 2 + 0
    // + 4 = 6.
    EXPECT_EQ(Entries().at(0), 2);
    EXPECT_EQ(Entries().at(1), 0);
    EXPECT_EQ(Entries().at(2), 4);
    EXPECT_EQ(Row(7), QStringLiteral("6"));
    // Apply without a change records nothing.
    ClickRow(7);
    // Again taken after opening, so that the step of the opening itself is not charged to Apply.
    before = History().GetUndoCount();
    Press(form->GetApplyButton());
    EXPECT_EQ(History().GetUndoCount(), before);

    // The same window for the left side, loaded with the left choices.
    ClickRow(11);
    // The right side has stored choices by now, so an empty form shows that the left side is
    // loaded from its own entries.
    EXPECT_TRUE(Checked(form).isEmpty());
    Check(form, QStringLiteral("Less than half unit discrepancy"));
    Check(form, QStringLiteral("Lateral open bite on at least two teeth greater than 2mm"));
    Check(form, QStringLiteral("No cross-bite"));
    Press(form->GetApplyButton());
    // The left side uses entries 10 to 12, giving 1 + 1 + 0 = 2, and leaves the right side's 6
    // alone.
    EXPECT_EQ(Entries().at(10), 1);
    EXPECT_EQ(Entries().at(11), 1);
    EXPECT_EQ(Entries().at(12), 0);
    EXPECT_EQ(Row(11), QStringLiteral("2"));
    EXPECT_EQ(Row(7), QStringLiteral("6"));

    // One undo gives back all thirteen choices as they were.
    const std::vector<std::int8_t> afterRight = { 2, 0, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    History().Undo();
    EXPECT_EQ(Entries(), afterRight);
    EXPECT_EQ(Row(11), QStringLiteral("-"));
}

TEST_F(AnalisysTabPARIndexTest, CentrelineAndTheSumWhenEveryRowIsScored)
{
    // An offset of 1.5 scores 1 for each contact, so a segment's score equals its number of
    // contacts: 3 or 5, together 22.
    for (unsigned id = 54; id <= 75; ++id)
        Contact(id, 1.5f);
    auto& e = Par().GetScores();
    // Entry 9, the centreline, is left at -1 and is the only thing keeping the sum incomplete.
    // Entries 7 and 8 are also -1, but the 0 in entry 6 is enough to score the overbite row.
    const std::int8_t chosen[13] = { 1, 0, 1, 0, 1, 2, 0, -1, -1, -1, 0, 1, 0 };
    std::copy(std::begin(chosen), std::end(chosen), e.begin());
    Refresh();
    EXPECT_EQ(Row(10), QStringLiteral("-"));
    ClickRow(10);
    auto* form = tab->GetPARIndexCenterlineWindow();
    EXPECT_EQ(form->size(), QSize(350, 210));
    EXPECT_TRUE(Checked(form).isEmpty());
    Check(form, QStringLiteral("Greater than one-half lower incisor width"));
    const int before = History().GetUndoCount();
    Press(form->GetApplyButton());
    EXPECT_EQ(History().GetUndoCount(), before + 1);
    // Segments 3, 5, 3, 3, 5, 3; buccal 2 and 1, overjet 3, overbite 0, centreline 2.
    EXPECT_EQ(Rows(), (QStringList { "3", "5", "3", "3", "5", "3", "2", "3", "0", "2", "1", "30" }));
}

TEST_F(AnalisysTabPARIndexTest, LoadingChecksTheButtonOfTheValueOrNone)
{
    auto* form = tab->GetPARIndexBuccalWindow();
    using Form = Zelk::Components::PARIndexBuccalOcclusionWidget;
    // Member function pointers let one loop cover all three groups. Values without a button, such
    // as 3, 2 and 5 here, have to behave like -1: nothing checked, and -1 read back.
    const struct {
        void (Form::*set)(int);
        int (Form::*get)() const;
        int value;
        QString checked; // empty: none
    } cases[] = {
        { &Form::SetAnteroPosterior, &Form::GetAnteroPosterior, 2, "Half a unit discrepancy (cusp to cusp)" },
        { &Form::SetAnteroPosterior, &Form::GetAnteroPosterior, -1, "" },
        { &Form::SetAnteroPosterior, &Form::GetAnteroPosterior, 3, "" },
        { &Form::SetVertical, &Form::GetVertical, 1, "Lateral open bite on at least two teeth greater than 2mm" },
        { &Form::SetVertical, &Form::GetVertical, 2, "" },
        { &Form::SetTransverse, &Form::GetTransverse, 4, "More than one tooth in scissor bite" },
        { &Form::SetTransverse, &Form::GetTransverse, 5, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // All three groups are cleared for each case, because Checked looks at the whole form and
        // would also find choices left by the case before.
        form->SetAnteroPosterior(-1);
        form->SetVertical(-1);
        form->SetTransverse(-1);
        (form->*c.set)(c.value);
        EXPECT_EQ(Checked(form), c.checked.isEmpty() ? QStringList() : QStringList { c.checked });
        EXPECT_EQ((form->*c.get)(), c.checked.isEmpty() ? -1 : c.value);
    }
    // The group stays exclusive after loading.
    ClickRow(7);
    // Set from code after the form was opened, so the click that follows has a checked neighbour
    // to displace.
    form->SetTransverse(4);
    Check(form, QStringLiteral("Cross-bite tendency"));
    EXPECT_EQ(Checked(form), QStringList { QStringLiteral("Cross-bite tendency") });
    EXPECT_EQ(form->GetTransverse(), 1);
}

TEST_F(AnalisysTabPARIndexTest, MeasurementsScoreByTheirTables)
{
    // The values sit on and just beside the limits. An overjet of 3.0 still scores 0 and 3.01
    // scores 1; 9.0 scores 3 and 9.01 scores 4. The overbite scale starts at 1, even for a
    // negative value, and reaches 4 just above 3.0.
    const struct {
        float mm;
        int overjet;
        int overbite;
    } cases[] = { { -0.5f, 0, 1 }, { 0.0f, 0, 1 }, { 1.0f, 0, 1 }, { 2.0f, 0, 2 }, { 3.0f, 0, 3 }, { 3.01f, 1, 4 },
        { 3.5f, 1, 4 }, { 5.0f, 1, 4 }, { 7.0f, 2, 4 }, { 9.0f, 3, 4 }, { 9.01f, 4, 4 } };
    for (const auto& c : cases) {
        EXPECT_EQ(PARIndexOverjetWidget::Score(c.mm), c.overjet) << c.mm;
        EXPECT_EQ(PARIndexOverbiteWidget::Score(c.mm), c.overbite) << c.mm;
    }
}

TEST_F(AnalisysTabPARIndexTest, OverjetListFollowsTheSceneAndTheChosenMeasurement)
{
    Add<Zelk::Measurements::OverjetMeasurement>(L"a", 2.0f);
    Add<Zelk::Measurements::OverbiteMeasurement>(L"bite", 2.0f);
    Add<Zelk::Measurements::OverjetMeasurement>(L"b", 6.0f);
    // Kept, because its position in the scene's list is looked up later, after an earlier
    // measurement has been removed.
    auto c = Add<Zelk::Measurements::OverjetMeasurement>(L"c", 10.0f);
    Add<Zelk::Measurements::OverjetMeasurement>(L"unfinished", 0.0f, false);
    ClickRow(8);
    auto* form = tab->GetPARIndexOverjetWindow();
    ASSERT_TRUE(form->isVisible());
    QComboBox* list = form->GetMeasurementList();
    // Each entry is the score, a separator and the name. The overbite measurement is left out, and
    // an unfinished one shows a dash in place of its score.
    EXPECT_EQ(Entries(list), (QStringList { "0 - a", "2 - b", "4 - c", "- - unfinished" }));
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(form->GetShowButton()->isEnabled());
    EXPECT_EQ(form->GetMeasuredScoreLabel()->text(), QStringLiteral("-"));

    PickEntry(list, 2);
    EXPECT_EQ(form->GetMeasuredScore(), 4);
    EXPECT_EQ(form->GetMeasuredScoreLabel()->text(), QStringLiteral("4"));
    // Picking an entry also selects "From measurement": 0 is its value when chosen, -1 when not.
    EXPECT_EQ(form->GetFromMeasurement(), 0);
    EXPECT_TRUE(form->GetShowButton()->isEnabled());

    // "Make overjet" starts the scene's tool; what it makes is listed on the next refresh.
    Press(form->GetMakeButton());
    EXPECT_EQ(PickingOf(Scene()).GetPickTool(), Zelk::Geometry::PickTool::Overjet);
    Add<Zelk::Measurements::OverjetMeasurement>(L"d", 4.0f);
    NotificationsOf(Scene()).NotifyComponentsChanged();
    QApplication::processEvents();
    // The new measurement comes last, as in the scene, and 4.0 mm scores 1. Rebuilding the list
    // must not lose the entry chosen before.
    EXPECT_EQ(Entries(list), (QStringList { "0 - a", "2 - b", "4 - c", "- - unfinished", "1 - d" }));
    EXPECT_EQ(list->currentText(), QStringLiteral("4 - c"));

    // Deleting an earlier one keeps the choice on c; deleting c leaves no score behind.
    auto& measurements = MeasuringOf(Scene()).GetMeasurements();
    // Index 0 is measurement a. Its removal moves c from row 2 to row 1, so a choice remembered by
    // row would now point to the unfinished one.
    ASSERT_TRUE(Zelk::Geometry::GeometryMeasurements::RemoveMeasurement(Scene(), 0, nullptr));
    Refresh();
    EXPECT_EQ(list->currentText(), QStringLiteral("4 - c"));
    EXPECT_EQ(form->GetMeasuredScore(), 4);
    // The position is searched for because the scene's list also holds the overbite measurement: c
    // is at 2 there but in row 1 of the window's list.
    const int at = int(std::find(measurements.begin(), measurements.end(), c) - measurements.begin());
    ASSERT_TRUE(Zelk::Geometry::GeometryMeasurements::RemoveMeasurement(Scene(), at, nullptr));
    Refresh();
    EXPECT_EQ(Entries(list), (QStringList { "2 - b", "- - unfinished", "1 - d" }));
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(form->GetMeasuredScore(), -1);
    EXPECT_EQ(form->GetMeasuredScoreLabel()->text(), QStringLiteral("-"));
    EXPECT_FALSE(form->GetShowButton()->isEnabled());

    // An unfinished measurement has no score to give.
    PickEntry(list, 1);
    // The choice itself is accepted, so "From measurement" is selected while the score remains -1.
    EXPECT_EQ(form->GetMeasuredScore(), -1);
    EXPECT_EQ(form->GetFromMeasurement(), 0);
}

TEST_F(AnalisysTabPARIndexTest, OverjetApplyIsOneStepWithItsHidings)
{
    // Pointers are kept to all three, because Apply is expected to hide every overjet measurement
    // and not just the chosen one.
    std::vector<std::shared_ptr<Measurement>> made { Add<Zelk::Measurements::OverjetMeasurement>(L"a", 2.0f),
        Add<Zelk::Measurements::OverjetMeasurement>(L"b", 6.0f), Add<Zelk::Measurements::OverjetMeasurement>(L"c", 10.0f) };
    auto bite = Add<Zelk::Measurements::OverbiteMeasurement>(L"bite", 2.0f);
    ClickRow(8);
    auto* form = tab->GetPARIndexOverjetWindow();
    EXPECT_EQ(form->size(), QSize(450, 330));
    // Row 1 is b, whose 6.0 mm score 2.
    PickEntry(form->GetMeasurementList(), 1);
    Check(form, QStringLiteral("One single tooth in cross-bite"));
    const int before = History().GetUndoCount();
    Press(form->GetApplyButton());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(History().GetUndoCount(), before + 1);
    for (const auto& m : made)
        EXPECT_FALSE(m->IsVisible());
    EXPECT_TRUE(bite->IsVisible()) << "another kind";
    // Entry 3 holds the 0 of "From measurement". The next two are both 2, one for the cross-bite
    // choice and one for the measured score, so the row shows 0 + 2 + 2 = 4.
    EXPECT_EQ(Entries().at(3), 0);
    EXPECT_EQ(Entries().at(4), 2);
    EXPECT_EQ(Entries().at(5), 2);
    EXPECT_EQ(Row(8), QStringLiteral("4"));

    // A single undo has to bring back both the visibility and the scores, since Apply recorded
    // them as one step.
    History().Undo();
    for (const auto& m : made)
        EXPECT_TRUE(m->IsVisible());
    EXPECT_EQ(Entries(), kNothing);
    EXPECT_EQ(Row(8), QStringLiteral("-"));
}

TEST_F(AnalisysTabPARIndexTest, FromMeasurementOfTheOverjetCannotBeUncheckedByTheUser)
{
    ClickRow(8);
    auto* form = tab->GetPARIndexOverjetWindow();
    Check(form, QStringLiteral("From measurement"));
    // The second click falls on a button already checked and must leave it checked.
    Check(form, QStringLiteral("From measurement"));
    EXPECT_TRUE(form->GetFromMeasurementButton()->isChecked());
    EXPECT_EQ(form->GetFromMeasurement(), 0);
    // Checked by hand, the score loaded by the page stays.
    EXPECT_EQ(form->GetMeasuredScore(), -1);
    EXPECT_EQ(form->GetMeasuredScoreLabel()->text(), QStringLiteral("-"));
    // Code can clear what the user cannot: -1 unchecks the button, as loading an entry without a
    // choice requires.
    form->SetFromMeasurement(-1);
    EXPECT_FALSE(form->GetFromMeasurementButton()->isChecked());
    EXPECT_EQ(form->GetFromMeasurement(), -1);
}

TEST_F(AnalisysTabPARIndexTest, OverbiteChoosesOneWayOfScoring)
{
    auto* form = tab->GetPARIndexOverbiteWindow();
    EXPECT_EQ(form->size(), QSize(500, 340));
    const QString noOpenBite = QStringLiteral("No open bite");
    const QString from = QStringLiteral("From measurement");
    const QString third = QStringLiteral("Greater then two-thirds coverage of the lower incisor");
    const QString full = QStringLiteral("Greater than or equal of full tooth coverage");
    // Open bite and coverage exclude each other. If both are given, as in the pair 0 and 3, the
    // coverage wins and the open bite reads back as -1; an open bite of 2 has no button and
    // selects nothing.
    const struct {
        int openBite;
        int coverage;
        QString checked;
        int gotOpenBite;
        int gotCoverage;
    } loads[] = {
        { 0, -1, noOpenBite, 0, -1 },
        { 1, -1, from, 1, -1 },
        { -1, 2, third, -1, 2 },
        { 0, 3, full, -1, 3 },
        { -1, -1, "", -1, -1 },
        { 2, -1, "", -1, -1 },
    };
    // The form is not reset between the cases, so each load also has to clear the choice of the
    // one before.
    for (const auto& load : loads) {
        SCOPED_TRACE(load.openBite * 10 + load.coverage);
        form->SetOverbite(load.openBite, load.coverage);
        EXPECT_EQ(Checked(form), load.checked.isEmpty() ? QStringList() : QStringList { load.checked });
        EXPECT_EQ(form->GetOpenBite(), load.gotOpenBite);
        EXPECT_EQ(form->GetOverbite(), load.gotCoverage);
    }

    Add<Zelk::Measurements::OverjetMeasurement>(L"jet", 2.0f);
    Add<Zelk::Measurements::OverbiteMeasurement>(L"bite", 2.5f);
    // Stored before the form is opened, so the opening has to load it as the checked coverage
    // button.
    Par().GetScores()[7] = 1;
    ClickRow(9);
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(Checked(form), QStringList { QStringLiteral("Greater than one-third, but less than two-thirds coverage of the lower incisor") });
    // 2.5 mm is above 2.0, which scores 2, and not above 3.0, so it scores 3. The overjet
    // measurement is filtered out.
    EXPECT_EQ(Entries(form->GetMeasurementList()), QStringList { QStringLiteral("3 - bite") });
    // A list entry takes the place of the coverage; a coverage button afterwards that of the entry.
    PickEntry(form->GetMeasurementList(), 0);
    EXPECT_EQ(Checked(form), QStringList { from });
    EXPECT_EQ(form->GetMeasuredScore(), 3);
    Check(form, full);
    EXPECT_EQ(Checked(form), QStringList { full });
    Press(form->GetApplyButton());
    // Entry 8 keeps the measured 3 although the coverage button was chosen last. The row shows 3
    // and not 6, so that stored score is not added when the coverage is the way of scoring.
    EXPECT_EQ(Entries().at(6), -1);
    EXPECT_EQ(Entries().at(7), 3);
    EXPECT_EQ(Entries().at(8), 3);
    EXPECT_EQ(Row(9), QStringLiteral("3"));
}

TEST_F(AnalisysTabPARIndexTest, ALanguageChangeReplacesTheWindowsHidden)
{
    ClickRow(8);
    // QPointer becomes null when its object is destroyed, so it can tell a deleted window from one
    // that is merely hidden.
    QPointer<QWidget> old = tab->GetPARIndexOverjetWindow();
    ASSERT_TRUE(old->isVisible());
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and returns after the handling, so the old window must already be
    // gone on the next line.
    QCoreApplication::sendEvent(tab.get(), &change);
    EXPECT_TRUE(old.isNull());
    // Fetched again from the tab, because pointers to the windows from before the change are no
    // longer valid.
    EXPECT_FALSE(tab->GetPARIndexOverjetWindow()->isVisible());
    EXPECT_EQ(tab->GetPARIndexOverjetWindow()->windowTitle(), QStringLiteral("PAR Index overjet"));
}

TEST_F(AnalisysTabPARIndexTest, APictureOfThePageWithItsOpenOverjetForm)
{
    // The remainder runs through 0 to 4, so the offsets run through 0, 2, 4, 6 and 8 mm; id 54
    // gets 8 mm and id 55 gets 0.
    for (unsigned id = 54; id <= 75; ++id)
        Contact(id, float(id % 5) * 2.0f);
    Add<Zelk::Measurements::OverjetMeasurement>(L"Overjet 1", 4.0f);
    Add<Zelk::Measurements::OverjetMeasurement>(L"Overjet 2", 7.5f);
    Refresh();
    ClickRow(8);
    auto* form = tab->GetPARIndexOverjetWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form, ZelkTest::kEffectWaitMs));
    PickEntry(form->GetMeasurementList(), 1);
    Check(form, QStringLiteral("One or more teeth edge to edge"));
    QApplication::processEvents();
    const QPixmap page = tab->grab();
    const QPixmap window = form->grab();
    // Page and form stand side by side with a gap of 10 pixels, and the taller of the two sets the
    // height.
    QPixmap both(page.width() + window.width() + 10, std::max(page.height(), window.height()));
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, page);
    painter.drawPixmap(page.width() + 10, 0, window);
    // Painting has to end before the pixmap is saved.
    painter.end();
    // Written one directory above the test program. The test checks only that the file could be
    // saved, not what the picture shows.
    EXPECT_TRUE(both.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../par-index-page.png"))));
}

// The segment table writes its rows readably on their own ground.
TEST(PARIndexSegmentSumTable, RowsReadOnTheirGround)
{
    // Built without a tab or a scene, so the row's colours come from the table widget alone.
    Zelk::Components::PARIndexSegmentSumWidget table(nullptr);
    table.AddRow(QStringLiteral("Contact 1"), QStringLiteral("2"));
    for (int column = 0; column < 2; ++column) {
        const QTableWidgetItem* item = table.GetTable()->item(0, column);
        // Fatal, since the item is dereferenced on the next line.
        ASSERT_NE(item, nullptr);
        // Both colours are read from the item itself, so a row that relied on the table's default
        // colours would not be measured by what is drawn.
        EXPECT_GE(Zelk::Components::ContrastRatio(item->foreground().color(), item->background().color()), 4.5) << column;
    }
}
