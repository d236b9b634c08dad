/*
 * Checks the widgets that present an analysis: the results table, a single results row, the marker
 * editor for help pictures and the scaled help picture with its dot. The table tests share a
 * fixture that traces lateral.xml completely; they hand the analysis to the table, call UpdateRows
 * and read the cells back from its item model. Clicks and typed text travel the other way, from
 * the table into the analysis and the study's modified flag. The picture tests need no study: they
 * send mouse events or grab the painted widget and compare marker positions and pixel colours.
 */
#include "components/tabs/cephalometry/CephalometryTabFixture.h"

#include "support/SceneParameters.h"
#include "zelk/components/tabs/cephalometry/CephalometryHelpPicture.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabs/cephalometry/CephalometryRowWidget.h"
#include "zelk/components/tabs/cephalometry/CustomCephalometryHelp.h"

#include <QLocale>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace CephalometryTabTest;
using Zelk::Cephalometry::Cephalometry;
using Zelk::Components::CephalometryHelpPicture;
using Zelk::Components::CephalometryLiveTable;
using Zelk::Components::CustomCephalometryHelp;
using Zelk::Images::InternalImage;

namespace {

// A complete tracing of lateral.xml on the X-ray picture of a one-model study.
class LiveTable : public testing::Test {
protected:
    // The picture has to be in the scene and chosen by xrayIndex before its analysis can be read
    // back as the current one. A failed ASSERT leaves SetUp, and gtest then skips the test body,
    // so no test runs while m_analysis is still null.
    void SetUp() override
    {
        m_scene = m_study.GetCurrentGeometry();
        m_picture = new InternalImage(-1);
        m_picture->Allocate(1, L"Lateral", L"");
        m_picture->GetData() = EncodedPicture(40, 30);
        RecordsOf(*m_scene).InsertInternalImage(m_picture, -1);
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = 0; });
        auto analysis = std::make_unique<Cephalometry>();
        ASSERT_TRUE(analysis->LoadDefinition(ZelkTest::DataFile("cephalometry/lateral.xml").toStdWString()));
        const Zelk::Math::Point places[4]
            = { { 0, 0, 0 }, { 0, 40, 0 }, { 0, 35, -30 }, { 0, 30, -60 } };
        analysis->SetCurrentPointUnrecorded(0);
        // Each place goes to the point the analysis calls current, and then the analysis steps on,
        // so the order of the array is the tracing order.
        for (const Zelk::Math::Point& p : places) {
            analysis->SetPointPositionUnrecorded(analysis->GetCurrentPointIndex(), p);
            analysis->NextPointUnrecorded();
        }
        m_picture->SetCephalometry(std::move(analysis));
        // The local unique_ptr was moved from, so the analysis is fetched again through the scene.
        // This also proves that xrayIndex leads to this picture.
        m_analysis = CephalometryOf(*m_scene).GetCurrentCephalometry();
        ASSERT_TRUE(m_analysis->AreAllPointsPlaced());
    }
    QString Cell(int row, int column) const
    {
        // item() returns null for a cell that was never filled, which reads here as an empty
        // string and so differs from a dash.
        const QStandardItem* item = m_table.GetModel()->item(row, column);
        return item ? item->text() : QString();
    }

    // Members are destroyed in reverse order: the table goes first, while the study and the
    // analysis it shows still exist.
    Zelk::Studies::Study m_study { true };
    Zelk::Geometry::Geometry* m_scene = nullptr;
    InternalImage* m_picture = nullptr;
    Cephalometry* m_analysis = nullptr;
    CephalometryLiveTable m_table { nullptr, nullptr };
};

} // namespace

// The same rows are read before and after calibration. SN in row 0 is a dash on the first pass and
// a number on the second, while SNA in row 3 is a number on both.
TEST_F(LiveTable, UncalibratedPictureShowsOnlyAngles)
{
    struct Row {
        int row;
        const char* sign;
        bool angle;
    };
    const Row rows[] = { { 0, "SN", false }, { 1, "A-SN", false }, { 3, "SNA", true }, { 4, "a", true },
        { 5, "p", false }, { 9, "ANB", true }, { 10, "B-SN", false } };
    for (bool calibrated : { false, true }) {
        m_picture->SetCalibrated(calibrated);
        m_table.SetCephalometry(m_analysis);
        m_table.UpdateRows();
        ASSERT_EQ(m_table.GetModel()->rowCount(), 13);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.sign);
            EXPECT_EQ(Cell(row.row, 1), QString::fromLatin1(row.sign));
            const bool shown = calibrated || row.angle;
            EXPECT_EQ(Cell(row.row, 3) != QStringLiteral("-"), shown) << Cell(row.row, 3).toStdString();
            EXPECT_EQ(Cell(row.row, 6) != QStringLiteral("-"), shown);
            const float value = m_analysis->GetFunctionValueAt(row.row).value_or(0.0f);
            if (shown) {
                // The expected text uses the default locale like the table, because the decimal
                // mark depends on the machine that runs the test.
                EXPECT_EQ(Cell(row.row, 3), QLocale().toString(double(value), 'f', 2));
            }
        }
        // The heading fills its name only.
        EXPECT_EQ(Cell(6, 0), QStringLiteral("Skeletal"));
        // Cell() gives the same empty string for a missing item and for an empty one, so the model
        // is asked directly.
        EXPECT_EQ(m_table.GetModel()->item(6, 1), nullptr);
        // A sum takes the unit of its first function.
        EXPECT_EQ(Cell(12, 2), QString::fromStdWString(Cephalometry::GetFunctionUnit(4)));
        // This column reads 71.00 on both passes: unlike columns 3 and 6, it does not wait for
        // calibration.
        EXPECT_EQ(Cell(0, 4), QLocale().toString(71.0, 'f', 2));
        EXPECT_EQ(m_table.GetModel()->headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
    }
    // Every refresh marks the point with ID 1.
    EXPECT_EQ(m_analysis->GetPoints()[1].colour[0], 255);
    EXPECT_EQ(m_analysis->GetPoints()[1].colour[1], 0);
}

// Going from 2 rows to 13 shows that the row count follows the analysis now set and is not kept
// from the one before.
TEST_F(LiveTable, ALaterAnalysisWithMoreMeasuresShowsAllRows)
{
    Cephalometry small;
    small.GetFunctions() = { m_analysis->GetFunctions()[0], m_analysis->GetFunctions()[3] };
    small.GetFunctions()[1].task = 13;
    small.GetFunctions()[1].arguments[0] = 7; // names no function
    m_table.SetCephalometry(&small);
    m_table.UpdateRows();
    ASSERT_EQ(m_table.GetModel()->rowCount(), 2);
    // With no function to take a unit from, the sum shows the word "none" in its unit column.
    EXPECT_EQ(Cell(1, 2), QStringLiteral("none"));
    // The table is pointed back at the fixture's analysis before the local one goes out of scope
    // at the end of the test.
    m_table.SetCephalometry(m_analysis);
    m_table.UpdateRows();
    EXPECT_EQ(m_table.GetModel()->rowCount(), 13);
    EXPECT_EQ(Cell(12, 1), QStringLiteral("Sum"));
}

// The highlight is a toggle kept in the analysis. The first click on row 0 sets task 1 and leaves
// just points 0 and 1 shown, the second click on the same row returns to task -1 with every point
// shown.
TEST_F(LiveTable, ClickingARowHighlightsItsMeasureAndAgainShowsAll)
{
    m_table.SetCephalometry(m_analysis);
    m_table.UpdateRows();
    const QModelIndex first = m_table.GetModel()->index(0, 3);
    m_table.OnResultTableClicked(first);
    EXPECT_EQ(m_analysis->GetHighlight().task, 1);
    for (const auto& point : m_analysis->GetPoints())
        EXPECT_EQ(point.shown, point.id == 0 || point.id == 1) << point.id;
    for (const auto& line : m_analysis->GetLines())
        EXPECT_FALSE(line.shown);
    m_table.OnResultTableClicked(first);
    EXPECT_EQ(m_analysis->GetHighlight().task, -1);
    for (const auto& point : m_analysis->GetPoints())
        EXPECT_TRUE(point.shown);
    // A heading passes task 0: nothing of it to show.
    m_table.OnResultTableClicked(m_table.GetModel()->index(6, 0));
    EXPECT_EQ(m_analysis->GetHighlight().task, 0);
    for (const auto& point : m_analysis->GetPoints())
        EXPECT_FALSE(point.shown);
}

TEST_F(LiveTable, TypedDiagnosisSurvivesSaveCloseAndReopen)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("case.vexa"));
    m_study.SetSavePath(path.toStdWString(), nullptr, false);
    // Saving first clears the modified flag, so that a later change of the flag can only come from
    // the table.
    ASSERT_TRUE(m_study.SaveStudy());
    ASSERT_FALSE(m_study.IsModified());
    m_table.SetCephalometry(m_analysis);
    m_table.UpdateRows();
    EXPECT_FALSE(m_study.IsModified()) << "filling the box stores nothing";
    // Setting the text from code emits the same textChanged signal as typing does, but here the
    // new text must reach the analysis and mark the study as modified.
    m_table.GetDiagnosisBox()->setPlainText(QStringLiteral("Class II, deep bite"));
    EXPECT_EQ(m_analysis->GetDiagnosis(), L"Class II, deep bite");
    EXPECT_TRUE(m_study.IsModified()) << "closing must ask to save the diagnosis";

    ASSERT_TRUE(m_study.SaveStudy());
    // A second study reads the file from disk, so the diagnosis found below cannot come from the
    // objects still in memory.
    Zelk::Studies::Study reopened(false);
    reopened.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(reopened.Load());
    const std::vector<InternalImage*> pictures = reopened.GetInternalImageList();
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_NE(pictures[0]->GetCephalometry(), nullptr);
    EXPECT_EQ(pictures[0]->GetCephalometry()->GetDiagnosis(), L"Class II, deep bite");
}

TEST(CephalometryRowWidget, ShowsValuesOrDashes)
{
    Zelk::Components::CephalometryRowWidget row(false, nullptr);
    // 88.5 lies 6.5 above 82.0, a little more than twice 3.0, and the text expected in column 7 is
    // two asterisks. The last argument decides whether the value is shown: with false the same
    // numbers give a dash.
    row.SetValues(3, L"SNA", L"SNA", L"deg", 88.5f, 82.0f, 3.0f, false, true);
    EXPECT_EQ(row.GetText(4), QStringLiteral("88.5"));
    EXPECT_EQ(row.GetText(7), QStringLiteral("**"));
    row.SetValues(3, L"SNA", L"SNA", L"deg", 88.5f, 82.0f, 3.0f, false, false);
    EXPECT_EQ(row.GetText(4), QStringLiteral("-"));
    Zelk::Components::CephalometryRowWidget heading(true, nullptr);
    heading.SetValues(7, L"Skeletal", L"", L"", 0, 0, 0, true, false);
    EXPECT_EQ(heading.GetText(1), QStringLiteral("Skeletal"));
    EXPECT_EQ(heading.GetText(2), QString());
}

namespace {

void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // A release reports no button as still held, while a press and a move report the given one.
    QMouseEvent event(type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so markers can be compared right after the
    // call and the event may live on the stack.
    QApplication::sendEvent(&widget, &event);
}

// The left end of the first blue text pixel in the row band about y, or -1.
int FirstBlueColumn(const QImage& image, int top, int bottom)
{
    // Columns form the outer loop, so the first hit is the leftmost blue pixel whatever row it is
    // in.
    for (int x = 0; x < image.width(); ++x)
        for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The limits accept the softened edges of drawn text, and white fails them because its
            // red is 255.
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                return x;
        }
    return -1;
}

} // namespace

// The widget is held at the size of the picture, so mouse positions are picture pixels. Markers 0
// and 1 are opposite corners of one rectangle that covers the whole picture at first.
TEST(CephalometryHelpPicture, MarkersFollowTheMouse)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    CephalometryHelpPicture editor(nullptr);
    editor.SetImage(&picture);
    EXPECT_EQ(editor.markers[0], QPoint(0, 0));
    EXPECT_EQ(editor.markers[1], QPoint(600, 400));
    EXPECT_EQ(editor.minimumSize(), QSize(600, 400));
    EXPECT_EQ(editor.maximumSize(), QSize(600, 400));

    // A press in the middle starts a new rectangle there; dragging moves its far corner.
    Mouse(editor, QEvent::MouseButtonPress, QPoint(300, 200));
    EXPECT_EQ(editor.markers[0], QPoint(300, 200));
    EXPECT_EQ(editor.markers[1], QPoint(300, 200));
    Mouse(editor, QEvent::MouseMove, QPoint(350, 260));
    EXPECT_EQ(editor.markers[0], QPoint(300, 200));
    EXPECT_EQ(editor.markers[1], QPoint(350, 260));
    Mouse(editor, QEvent::MouseButtonRelease, QPoint(350, 260));

    // Within 7 pixels of marker 0 grabs it; past the picture it stops at the far corner.
    Mouse(editor, QEvent::MouseButtonPress, QPoint(305, 195));
    EXPECT_EQ(editor.markers[0], QPoint(305, 195));
    Mouse(editor, QEvent::MouseMove, QPoint(320, 210));
    EXPECT_EQ(editor.markers[0], QPoint(320, 210));
    // Only x leaves the picture here, yet both coordinates go to the corner: the result is (600,
    // 400) and not (600, 210).
    Mouse(editor, QEvent::MouseMove, QPoint(700, 210));
    EXPECT_EQ(editor.markers[0], QPoint(600, 400));
    Mouse(editor, QEvent::MouseButtonRelease, QPoint(700, 210));

    // With showAll set the editor only displays: a full press, drag and release must leave the
    // markers as they were.
    editor.showAll = true;
    const std::vector<QPoint> before = editor.markers;
    Mouse(editor, QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(editor, QEvent::MouseMove, QPoint(20, 20));
    Mouse(editor, QEvent::MouseButtonRelease, QPoint(20, 20));
    EXPECT_EQ(editor.markers, before);
}

TEST(CephalometryHelpPicture, MarkerTextsKeepInsideThePicture)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    CephalometryHelpPicture editor(nullptr);
    editor.SetImage(&picture);
    editor.resize(300, 200);
    editor.showAll = true;
    struct Row {
        const char* name;
        int x;
        int textX;
    };
    // The starts agree with a text 5 pixels right of its marker, kept between 40 and 260: 100
    // gives 105, 30 would give 35 and becomes 40, 270 would give 275 and becomes 260.
    const Row rows[] = { { "near the left edge", 30, 40 }, { "in the middle", 100, 105 },
        { "near the right edge", 270, 260 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor.markers = { QPoint(row.x, 100) };
        editor.markerTexts = { L"W" };
        const QImage image = editor.grab().toImage();
        const int blue = FirstBlueColumn(image, 80, 106);
        EXPECT_GE(blue, row.textX);
        // A letter may begin a few pixels after its text position, hence the slack of 3. A result
        // of -1, no blue at all, already fails the lower bound.
        EXPECT_LE(blue, row.textX + 3);
    }
}

TEST(CustomCephalometryHelp, DotMarksThePlaceOnTheScaledPicture)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    CustomCephalometryHelp help(nullptr);
    help.resize(200, 300);
    // The 400 by 300 picture fits the 200 wide widget at half size, 200 by 150, and is centred
    // with 75 pixels above it. The place (200, 100) becomes (100, 50) on the scaled picture and
    // (100, 125) in the widget.
    help.place = Zelk::Math::Point(200.0f, 100.0f, 0.0f);
    help.SetImage(picture);
    const QImage drawn = help.grab().toImage();
    EXPECT_EQ(help.GetShownImage().size(), QSize(200, 150));
    EXPECT_EQ(help.GetDotPosition(), QPoint(100, 125));
    const QColor dot = drawn.pixelColor(100, 125);
    EXPECT_GT(dot.green(), 100);
    EXPECT_LT(dot.red(), 100);

    // The same picture again waits for the next paint to rescale.
    help.resize(400, 300);
    help.SetImage(picture);
    EXPECT_EQ(help.GetShownImage().size(), QSize(200, 150));
    help.grab();
    EXPECT_EQ(help.GetShownImage().size(), QSize(400, 300));

    // No place, no dot.
    CustomCephalometryHelp empty(nullptr);
    empty.resize(200, 300);
    empty.SetImage(picture);
    const QImage plain = empty.grab().toImage();
    // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 60,000 of them.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QColor c = plain.pixelColor(x, y);
            ASSERT_FALSE(c.green() > 100 && c.red() < 100) << x << "," << y;
        }
}
