/*
 * Drives the tab as a user would, with clicks, keys and choices, and compares the scene, the undo
 * history and the look of the grid fields with what should follow. Control runs both ways: a
 * choice or a focused field sets the analysis or the tooth being measured in the scene, and a
 * change in the scene comes back as texts, visibility and style sheets. Looks are compared as
 * whole style sheet strings. Several tests change the application settings, which are shared by
 * the process, and therefore set them again at their end.
 */
#include "components/tabs/analysis/AnalisysTabFixture.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/TipDialog.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include <set>

using AnalisysTabTest::TabFixture;
using Zelk::Components::MeasurementEdit;
using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::SceneTool;

namespace {

// These strings are compared with styleSheet() character by character, so the order and spacing of
// the declarations count and not just their effect. The combined look below is the skipped one
// with the border set in before background-image.
const QString kSkippedLook = QStringLiteral("background:none;background-color: rgb(192, 0, 0);background-image: none;");
const QString kActiveLook = QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);");
const QString kActiveSkippedLook = QStringLiteral("background:none;background-color: rgb(192, 0, 0);border-width: 2px;"
                                                  "border-color: rgb(64, 64, 255);background-image: none;");
// Paint for the fields behind a result: orange goes with layout 1 and magenta with layout 0.
const QString kOrange = QStringLiteral("background:none;background-color: rgb(255, 125, 12);background-image: none;");
const QString kMagenta = QStringLiteral("background:none;background-color: rgb(204, 51, 130);background-image: none;");

class AnalisysTabWidgetTest : public TabFixture { };

} // namespace

TEST_F(AnalisysTabWidgetTest, TheGridHoldsEachFieldOnceAtItsPlaceUnderItsName)
{
    const auto& fields = tab->GetGridFields();
    ASSERT_EQ(fields.size(), 115u);
    // A set drops duplicates, so its size equals the number of fields exactly when no id occurs
    // twice.
    std::set<int> ids;
    for (const MeasurementEdit* field : fields)
        ids.insert(field->GetId());
    EXPECT_EQ(ids.size(), 115u);
    // A sample of places, all 30 by 20 pixels. Ids are not positions in the list: 134 occurs among
    // 115 fields, so a field has to be looked up by its id.
    const struct {
        int id;
        const char* name;
        int x;
        int y;
    } rows[] = {
        { 0, "Tooth 11", 90, 0 },
        { 15, "Tooth 28", 207, 130 },
        { 16, "Tooth 31", 120, 286 },
        { 29, "Tooth 46", 3, 196 },
        { 81, "Tooth 16", 3, 90 },
        { 107, "Tooth 48", 3, 156 },
        { 32, "Segment S1 (15-16)", 43, 110 },
        { 38, "Segment S6 (35-36)", 167, 176 },
        { 47, "Segment 43-44-45", 50, 216 },
        { 49, "14-24", 105, 50 },
        { 53, "Lu (maxilla)", 105, 30 },
        { 131, "Angle One Six - Two Three", 60, 50 },
        { 134, "36 - 46 Buccal Crista", 129, 206 },
        { 59, "Segment 21-11", 105, 20 },
        { 75, "Segment 45-46", 31, 176 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MeasurementEdit* field = Field(row.id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetName(), QLatin1String(row.name));
        EXPECT_EQ(field->geometry(), QRect(row.x, row.y, 30, 20));
        EXPECT_TRUE(field->isReadOnly());
    }
}

TEST_F(AnalisysTabWidgetTest, BeforeTheFirstRefreshEveryFieldIsHiddenAndReadsZero)
{
    Zelk::Components::AnalisysTabWidget fresh(QStringLiteral("Analysis"), nullptr, Qt::WindowFlags());
    // The tab itself is not shown here, so isVisible() would be false for any child. isHidden()
    // tells whether the field itself is hidden.
    for (const MeasurementEdit* field : fresh.GetGridFields()) {
        EXPECT_TRUE(field->isHidden()) << field->GetId();
        EXPECT_EQ(field->text(), QStringLiteral("0.0"));
    }
    EXPECT_TRUE(fresh.GetActiveMeasurementLabel()->text().isEmpty());
    EXPECT_EQ(fresh.GetAnalysisChooser()->count(), 0);
}

TEST_F(AnalisysTabWidgetTest, TheChooserFollowsTheScenesAnalysesAndShowsThePage)
{
    QComboBox* chooser = tab->GetAnalysisChooser();
    // The order counts as well, because the entries are compared as one list. The spelling is that
    // of the entries themselves, which Choose() and Current() use as keys.
    const QStringList expected { "Bolton", "Tonn", "Anterio", "Lundstrom", "Pont", "Popovich", "Korkhaus",
        "Teeth heights", "Symetry", "PAR Index" };
    QStringList entries;
    for (int i = 0; i < chooser->count(); ++i)
        entries << chooser->itemText(i);
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Bolton"));
    EXPECT_EQ(tab->GetPageStack()->currentWidget(), tab->GetBoltonPage());
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    // Bolton reads the 32 widths.
    for (int id = 0; id < 32; ++id)
        EXPECT_TRUE(Field(id)->isVisible()) << id;
    // 32 is segment S1, the first id behind the tooth widths.
    EXPECT_FALSE(Field(32)->isVisible());
    EXPECT_FALSE(Field(76)->isVisible());

    Choose(QStringLiteral("Anterio"));
    EXPECT_EQ(Current(), QStringLiteral("Anterio"));
    EXPECT_EQ(tab->GetPageStack()->currentWidget(), tab->GetAnterioPage());
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Anterio"));
    EXPECT_TRUE(Field(44)->isVisible());
    // 5 is tooth 16, a width that Bolton shows and Anterio does not, so the grid has to hide
    // fields as well as show them.
    EXPECT_FALSE(Field(5)->isVisible());
}

TEST_F(AnalisysTabWidgetTest, ChoosingAnAnalysisStartsItsPicking)
{
    // The order matters. The tab starts on Bolton, so Bolton comes last, where choosing it is a
    // real change, and the checks behind the loop look at the field it has made active.
    const struct {
        const char* entry;
        PickTool tool;
        int toothMeasurement; // -1: not asked
    } rows[] = {
        { "Symetry", PickTool::SymmetryPoints, -1 },
        { "PAR Index", PickTool::ToothMeasurement, 54 },
        { "Teeth heights", PickTool::ToothMeasurement, 82 },
        { "Bolton", PickTool::ToothMeasurement, 6 },
    };
    int steps = History().GetUndoCount();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        Choose(QLatin1String(row.entry));
        EXPECT_EQ(Current(), QLatin1String(row.entry));
        EXPECT_EQ(PickingOf(Scene()).GetPickTool(), row.tool);
        if (row.toothMeasurement >= 0) {
            EXPECT_EQ(ParametersOf(Scene()).GetParameters().toothMeasurementId, row.toothMeasurement);
        }
        // Each choice is exactly one undo step, although it changes both the analysis and the
        // picking.
        EXPECT_EQ(History().GetUndoCount(), ++steps);
    }
    // The active field of the tooth being measured carries its name into the label.
    EXPECT_EQ(tab->GetActiveMeasurementLabel()->text(), QStringLiteral("Tooth 17"));
    // Id 6 is tooth 17, where measuring for Bolton starts.
    EXPECT_EQ(Field(6)->styleSheet(), kActiveLook);
}

TEST_F(AnalisysTabWidgetTest, RefreshesAndRefillsLeaveTheSceneAndTheHistoryAlone)
{
    // Sets up a history with nothing to undo and one step to redo. A new step would discard the
    // redo, so the two counts below reveal even a single recorded change.
    Choose(QStringLiteral("Pont"));
    ASSERT_EQ(History().GetUndoCount(), 1);
    History().Undo();
    ASSERT_EQ(History().GetRedoCount(), 1);
    const std::size_t table = MeasuringOf(Scene()).GetToothMeasurements().size();
    // Kept as a pointer: the comparison below asks for the very same analysis object and not one
    // of equal name.
    const auto* current = ParametersOf(Scene()).GetParameters().currentAnalysis;

    Refresh();
    // A language change refills the chooser.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the refilling is over when the state is
    // checked. Emptying and filling a chooser moves its current entry, which must not be taken for
    // a choice by the user.
    QCoreApplication::sendEvent(tab.get(), &change);
    Refresh();
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 1);
    EXPECT_EQ(MeasuringOf(Scene()).GetToothMeasurements().size(), table);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().currentAnalysis, current);
    EXPECT_EQ(tab->GetAnalysisChooser()->currentText(), QStringLiteral("Bolton"));
    History().Redo();
    EXPECT_EQ(Current(), QStringLiteral("Pont"));
}

TEST_F(AnalisysTabWidgetTest, EveryVisibleFieldTakesTheLookOfItsSceneState)
{
    Measure(0, 8.5f);
    Skip(1);
    Skip(2);
    Measure(3, 7.25f);
    // Measuring starts on a tooth that is already skipped, so both states meet in field 2.
    PickingOf(Scene()).StartToothMeasurement(2, nullptr);
    const struct {
        const char* name;
        int id;
        QString text;
        QString look;
    } rows[] = {
        { "plain", 0, QStringLiteral("8.5"), QString() },
        { "skipped", 1, QStringLiteral("0.0"), kSkippedLook },
        { "active and skipped", 2, QStringLiteral("0.0"), kActiveSkippedLook },
        { "never measured", 4, QStringLiteral("0.0"), QString() },
    };
    // A skipped tooth and one without a measurement both read 0.0; the look is what tells them
    // apart.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Field(row.id)->text(), row.text);
        EXPECT_EQ(Field(row.id)->styleSheet(), row.look);
    }
    // Nothing but this call comes between the two sets of checks, so the active border has to move
    // from field 2 to field 3 on its account. Field 2 falls back to the skipped look, not to the
    // plain one.
    PickingOf(Scene()).StartToothMeasurement(3, nullptr);
    EXPECT_EQ(Field(3)->styleSheet(), kActiveLook);
    // 7.25 can be held exactly in binary, so this fixes that a half is rounded up.
    EXPECT_EQ(Field(3)->text(), QStringLiteral("7.3"));
    EXPECT_EQ(Field(2)->styleSheet(), kSkippedLook);
    EXPECT_EQ(tab->GetActiveMeasurementLabel()->text(), QStringLiteral("Tooth 14"));
}

TEST_F(AnalisysTabWidgetTest, AChartFieldShowsItsWholeWidthInTheSkinAndWithTheActiveBorder)
{
    // The skins frame every line edit; the widest widths of a chart are two digits and a decimal.
    tab->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #555b64; }"));
    Measure(5, 13.625f);
    Measure(13, 26.125f);
    Measure(29, 88.75f);
    // The active border is 2 pixels wide where the skin's is 1, so field 13 has the least room for
    // its text.
    PickingOf(Scene()).StartToothMeasurement(13, nullptr);
    for (int id : { 5, 13, 29 }) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Field(id)->isVisible());
        EXPECT_TRUE(AnalisysTabTest::ShowsWholeText(*Field(id))) << Field(id)->text().toStdString();
    }
    EXPECT_EQ(Field(13)->styleSheet(), kActiveLook);
}

TEST_F(AnalisysTabWidgetTest, NoTwoFieldsOfAnAnalysisCoverEachOther)
{
    // The places are a dental chart: a field sits where its tooth or gap is, never on another field.
    for (const char* name : { "Bolton", "Tonn", "Anterio", "Lundstrom", "Pont", "Popovich", "Korkhaus", "Teeth heights",
             "PAR Index" }) {
        SCOPED_TRACE(name);
        const QString analysis = QLatin1String(name);
        Choose(analysis);
        ASSERT_EQ(Current(), analysis);
        std::vector<const MeasurementEdit*> shown;
        for (const MeasurementEdit* field : tab->GetGridFields())
            if (field->isVisible())
                shown.push_back(field);
        // With nothing shown, the pair loop below would pass without comparing anything.
        ASSERT_FALSE(shown.empty());
        // Each pair is compared once. Fields may touch: one at y 196 with height 20 ends at 215
        // and does not intersect one at 216.
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
                    << shown[a]->GetName().toStdString() << " and " << shown[b]->GetName().toStdString();
    }
}

TEST_F(AnalisysTabWidgetTest, TabWalksTheTeethAsTheyAreMeasured)
{
    // Tab runs around the chart as a ring: along the upper jaw from 18 to 11 and 21 to 28, then
    // back along the lower jaw from 38 to 31 and 41 to 48, and on to 18. Since ids count outwards
    // from the middle in each quadrant, neighbours in the walk can be far apart in id, such as 15
    // and 23. Fields the analysis hides are passed over.
    const struct {
        const char* analysis;
        int from;
        int to;
    } rows[] = {
        { "Bolton", 0, 8 }, // 11 -> 21
        { "Bolton", 15, 23 }, // 28 -> 38
        { "Bolton", 16, 24 }, // 31 -> 41
        { "Anterio", 12, 20 }, // 25 -> 35: 26 to 28 and 38 to 36 are not shown
        { "PAR Index", 64, 65 },
        { "PAR Index", 75, 54 }, // round to the first shown field
        { "Bolton", 31, 7 }, // 48 -> 18
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.analysis) + " " + std::to_string(row.from));
        if (Current() != QLatin1String(row.analysis))
            Choose(QLatin1String(row.analysis));
        // The click puts the focus on the starting field; the assertion makes sure of it, or the
        // Tab key would test nothing.
        QTest::mouseClick(Field(row.from), Qt::LeftButton);
        ASSERT_TRUE(Field(row.from)->hasFocus());
        QTest::keyClick(Field(row.from), Qt::Key_Tab);
        EXPECT_TRUE(Field(row.to)->hasFocus());
        // The closing step of the ring is tried backwards too. The last Tab returns to field 7, so
        // the check after this block still finds row.to being measured.
        if (row.to == 7) {
            QTest::keyClick(Field(7), Qt::Key_Backtab);
            EXPECT_TRUE(Field(31)->hasFocus());
            QTest::keyClick(Field(31), Qt::Key_Tab);
        }
        // Giving a field the focus measures it.
        EXPECT_EQ(ParametersOf(Scene()).GetParameters().toothMeasurementId, row.to);
        EXPECT_EQ(PickingOf(Scene()).GetPickTool(), PickTool::ToothMeasurement);
    }
}

TEST_F(AnalisysTabWidgetTest, ADoubleClickSkipsOnlyWidthsHeightsAndContacts)
{
    const struct {
        const char* analysis;
        int id;
        bool skips;
    } rows[] = {
        { "Bolton", 0, true },
        { "Teeth heights", 82, true },
        { "PAR Index", 60, true },
        { "Anterio", 44, false },
        { "Anterio", 34, false },
        { "Pont", 49, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        if (Current() != QLatin1String(row.analysis))
            Choose(QLatin1String(row.analysis));
        MeasurementEdit* field = Field(row.id);
        ASSERT_TRUE(field->isVisible());
        QTest::mouseDClick(field, Qt::LeftButton);
        // A null pointer means the table has no entry for the id, which counts as not skipped.
        const Zelk::Measurements::Measurement* m = MeasuringOf(Scene()).FindToothMeasurement(unsigned(row.id));
        EXPECT_EQ(m && m->IsSkipped(), row.skips);
        if (row.skips) {
            // The click within the double click has also made the field the one being measured, so
            // the active border joins the skipped look.
            EXPECT_EQ(field->styleSheet(), kActiveSkippedLook);
        }
        // Taken after the first double click, since that one may add steps of its own.
        const int steps = History().GetUndoCount();
        QTest::mouseDClick(field, Qt::LeftButton);
        EXPECT_EQ(History().GetUndoCount(), steps) << "a second double click is no step";
    }
}

TEST_F(AnalisysTabWidgetTest, PointingAtAResultPaintsItsTeethAndLeavingRestoresTheLooks)
{
    Zelk::ApplicationSettings::ApplicationSettings& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The layout is a shared setting, so it is remembered here and stored again at the end.
    const int skin = settings.GetLayout();
    for (unsigned id = 0; id < 32; ++id)
        Measure(id, 7.0f);
    Skip(1);
    // Fields 1 and 5 now have looks of their own, skipped and active, which the pointing covers or
    // removes and the leaving has to bring back.
    PickingOf(Scene()).StartToothMeasurement(5, nullptr);
    // Positions among the page's MeasurementEdit fields. The first rests on the front six of both
    // jaws, the sixth on the lower twelve.
    auto* partialIndex = static_cast<MeasurementEdit*>(tab->GetBoltonPage()->findChildren<MeasurementEdit*>().at(0));
    auto* entireMandible = static_cast<MeasurementEdit*>(tab->GetBoltonPage()->findChildren<MeasurementEdit*>().at(5));

    const struct {
        int skin;
        QString look;
    } skins[] = { { 1, kOrange }, { 0, kMagenta } };
    for (const auto& row : skins) {
        SCOPED_TRACE(row.skin);
        // The tab exists already when the layout changes, so the paint has to follow the current
        // setting and cannot be fixed when the tab is made.
        settings.StoreLayout(row.skin);
        PointAt(partialIndex);
        for (int id : { 0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26 })
            EXPECT_EQ(Field(id)->styleSheet(), row.look) << id;
        EXPECT_EQ(partialIndex->styleSheet(), row.look);
        EXPECT_EQ(Field(5)->styleSheet(), QString()) << "the active look is gone while pointing";
        // Goes straight from one result to the next without PointAway(). The first paint must
        // still go, as tooth 11 is no source of the lower sum.
        PointAt(entireMandible);
        EXPECT_EQ(Field(0)->styleSheet(), QString());
        // The ends of the two lower quadrants: teeth 31 and 36, then 41 and 46.
        for (int id : { 16, 21, 24, 29 })
            EXPECT_EQ(Field(id)->styleSheet(), row.look) << id;
        PointAway(entireMandible);
        EXPECT_EQ(entireMandible->styleSheet(), QString());
        // This field was painted over its red while the partial index was pointed at, and has to
        // be red again afterwards.
        EXPECT_EQ(Field(1)->styleSheet(), kSkippedLook);
        EXPECT_EQ(Field(5)->styleSheet(), kActiveLook);
        EXPECT_EQ(Field(16)->styleSheet(), QString());
    }
    settings.StoreLayout(skin);
}

TEST_F(AnalisysTabWidgetTest, ShowingTheTabMarksTheScenesAndTipsWhereToStart)
{
    Zelk::ApplicationSettings::ApplicationSettings& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.SetShowTips(true);
    // The tip is meant for a scene in which nothing is being picked, so the picking tool is
    // cleared before the tab is shown.
    SceneTest::ArrangePickTool(Scene(), PickTool::None);
    tab->visibilityChangedSlot(true);
    EXPECT_TRUE(DisplayOf(Scene()).IsToolOn(SceneTool::AnalysisPicking));
    EXPECT_EQ(DisplayOf(Scene()).GetWorkMode(), Zelk::Geometry::WorkMode::Analysis);
    EXPECT_TRUE(tab->GetTipDialog()->isVisible());
    EXPECT_EQ(tab->GetTipDialog()->GetText(), QStringLiteral("To start analysing please select tooth on a analysis tab."));
    // Measuring from the grid hides the tip.
    QTest::mouseClick(Field(0), Qt::LeftButton);
    // The click has started the measuring of tooth 11, and that state lasts through hiding the
    // tab, which is why the second showing brings no tip.
    EXPECT_FALSE(tab->GetTipDialog()->isVisible());
    tab->visibilityChangedSlot(false);
    EXPECT_FALSE(DisplayOf(Scene()).IsToolOn(SceneTool::AnalysisPicking));
    // While a tooth is being measured no tip comes.
    tab->visibilityChangedSlot(true);
    EXPECT_FALSE(tab->GetTipDialog()->isVisible());
    // Leaves the tips switched off for the tests that follow in the process.
    settings.SetShowTips(false);
}
