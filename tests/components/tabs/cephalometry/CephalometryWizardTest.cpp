/*
 * Drives the cephalometry wizard through its own widgets, as a user would, and checks the analysis
 * it builds, the XML it writes and the messages it shows. The fixture holds one wizard and small
 * helpers that fill a page's boxes and press its button; the tests chain them in page order, since
 * lines refer to points and functions refer to points, lines or other functions. References are
 * passed as list positions, so what a number points at depends on what was added, moved or removed
 * before. The two tests without the fixture open the wizard from the tab instead, where a callback
 * queued beforehand works the modal window while the tab's call is still running.
 */
#include <QAction>
#include "support/ActiveWindow.h"
#include "components/tabs/cephalometry/CephalometryTabFixture.h"
#include "support/FakeUserDialogs.h"
#include "support/LockedFolder.h"

#include "zelk/cephalometry/CephalometryDefinitionWriter.h"
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/components/tabs/cephalometry/CephalometryHelpPicture.h"
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace CephalometryTabTest;
using ZelkTest::LockedFolder;
using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryFunction;
using Zelk::Cephalometry::CephalometryLine;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::Components::CephalometryWizard;

namespace {

// Shared ground for the wizard tests: one shown wizard per test, short access to its page widgets,
// and helpers that enter a point, line or function. The helpers do not assert that the entry was
// accepted, so the refusal cases can use them too; a caller has to check the analysis or the
// messages itself.
class Wizard : public testing::Test {
protected:
    // Showing comes before the restart, so a test begins with a visible wizard on its start page.
    // Visibility matters to the mouse test, which looks only at visible widgets.
    void SetUp() override
    {
        m_wizard.show();
        m_wizard.restart();
    }
    const CephalometryWizard::PointsWidgets& P() const { return m_wizard.GetPointsWidgets(); }
    const CephalometryWizard::LinesWidgets& L() const { return m_wizard.GetLinesWidgets(); }
    const CephalometryWizard::FunctionsWidgets& F() const { return m_wizard.GetFunctionsWidgets(); }
    Cephalometry& Analysis() { return m_wizard.GetAnalysis(); }
    // A click on a disabled button does nothing in Qt, so this leaves the page as it is when the
    // wizard forbids going on. Tests that depend on the move check the current page or the
    // button's state.
    void Next() { m_wizard.button(QWizard::NextButton)->click(); }
    void Back() { m_wizard.button(QWizard::BackButton)->click(); }

    // kind 0 plain; 1 projection (line, point); 2 mid (point, point); 3 crossing (line, line);
    // 4 rotation (centre, point, angle). References are list positions.
    void AddPoint(const QString& name, const QString& sign, int kind = 0, int a1 = -1, int a2 = -1, int angle = 0)
    {
        // The kind is the index into this table. Slot 0 is null because a plain point has no box,
        // and the test of kind > 0 below keeps it from being dereferenced.
        QCheckBox* boxes[5] = { nullptr, P().project, P().mid, P().cross, P().rotate };
        // A click on a box that is already checked would uncheck it, hence the test first. Kind 0
        // touches no box at all, so a kind that is still checked when a plain point is entered
        // stays checked.
        if (kind > 0 && !boxes[kind]->isChecked())
            boxes[kind]->click();
        switch (kind) {
        case 1:
            P().firstLine->setCurrentIndex(a1 + 1);
            P().firstPoint->setCurrentIndex(a2 + 1);
            break;
        case 2:
            // The first point box serves two kinds: here it takes the first reference, while for a
            // projection it takes the second one, after the line.
            P().firstPoint->setCurrentIndex(a1 + 1);
            P().secondPoint->setCurrentIndex(a2 + 1);
            break;
        case 3:
            P().firstLine->setCurrentIndex(a1 + 1);
            P().secondLine->setCurrentIndex(a2 + 1);
            break;
        case 4:
            P().centre->setCurrentIndex(a1 + 1);
            P().rotated->setCurrentIndex(a2 + 1);
            P().angle->setValue(angle);
            break;
        default:
            break;
        }
        P().name->setText(name);
        P().symbol->setText(sign);
        // Pressed last, because the wizard reads the boxes at this moment; anything set afterwards
        // would miss the point.
        P().add->click();
    }
    // kind 0 segment, 1-2 perpendicular at the first or second point, 3-4 parallel to X or Y.
    void AddLine(const QString& name, const QString& sign, int p1, int p2, int kind = 0, bool endFirst = false)
    {
        QCheckBox* boxes[5] = { nullptr, L().perpendicularFirst, L().perpendicularSecond, L().parallelX, L().parallelY };
        // All four boxes are set on each call, unlike in AddPoint, so a kind left from the line
        // before is cleared. With kind 0 none stays checked and the line is a plain segment.
        for (int k = 1; k <= 4; ++k)
            boxes[k]->setChecked(k == kind);
        L().endFirst->setChecked(endFirst);
        L().name->setText(name);
        L().symbol->setText(sign);
        L().firstPoint->setCurrentIndex(p1 + 1);
        // A line parallel to an axis passes -1 here and so leaves the second point on its prompt.
        // For the other kinds that would be refused.
        L().secondPoint->setCurrentIndex(p2 + 1);
        L().add->click();
    }
    // Fills the function page without pressing a button, so that a test can finish with either add
    // or save. What an argument refers to depends on the task: { 0, 1 } means two points for task
    // 1 but two functions for task 13. The list must not be longer than the page has argument
    // boxes; those it doesn't reach keep their prompts.
    void SetFunction(int task, const QString& name, const QString& sign, std::vector<int> arguments, double expected = 1,
        double deviation = 2, bool angle = true)
    {
        // Through the prompt, so that the argument boxes start again from their prompts.
        F().type->setCurrentIndex(0);
        // The type has to be chosen before the arguments, because changing it puts the argument
        // boxes back to their prompts and would wipe a choice made earlier.
        F().type->setCurrentIndex(task);
        F().name->setText(name);
        F().symbol->setText(sign);
        for (std::size_t i = 0; i < arguments.size(); ++i)
            F().arguments[i]->setCurrentIndex(arguments[i] + 1);
        F().value->setValue(expected);
        F().deviation->setValue(deviation);
        F().rightAngle->setChecked(angle);
    }
    void AddFunction(int task, const QString& name, const QString& sign, std::vector<int> arguments,
        double expected = 1, double deviation = 2, bool angle = true)
    {
        SetFunction(task, name, sign, std::move(arguments), expected, deviation, angle);
        F().add->click();
    }
    // Four plain points, lines of every kind, then points of every derived kind.
    void BuildEveryKind()
    {
        AddPoint(QStringLiteral("Sella"), QStringLiteral("S"));
        AddPoint(QStringLiteral("Nasion"), QStringLiteral("N"));
        AddPoint(QStringLiteral("A point"), QStringLiteral("A"));
        AddPoint(QStringLiteral("B point"), QStringLiteral("B"));
        Next();
        AddLine(QStringLiteral("S-N"), QStringLiteral("SN"), 0, 1);
        AddLine(QStringLiteral("N-A"), QStringLiteral("NA"), 1, 2, 1, true);
        AddLine(QStringLiteral("N-B"), QStringLiteral("NB"), 1, 3, 2);
        AddLine(QStringLiteral("A-X"), QStringLiteral("AX"), 2, -1, 3);
        AddLine(QStringLiteral("B-Y"), QStringLiteral("BY"), 3, -1, 4);
        Back();
        AddPoint(QStringLiteral("Foot"), QStringLiteral("F"), 1, 0, 2);
        AddPoint(QStringLiteral("Mid"), QStringLiteral("M"), 2, 2, 3);
        AddPoint(QStringLiteral("Cross"), QStringLiteral("X"), 3, 0, 2);
        AddPoint(QStringLiteral("Turned"), QStringLiteral("T"), 4, 0, 1, 30);
        Next();
        Next();
        AddFunction(1, QStringLiteral("S-N length"), QStringLiteral("SN"), { 0, 1 }, 71, 3);
        AddFunction(2, QStringLiteral("A to SN"), QStringLiteral("A-SN"), { 2, 0 });
        AddFunction(3, QStringLiteral("SN to AX"), QStringLiteral("d"), { 0, 3 });
        AddFunction(4, QStringLiteral("SNA"), QStringLiteral("SNA"), { 0, 1, 2 }, 82, 3.5, false);
        AddFunction(5, QStringLiteral("NA-NB"), QStringLiteral("a"), { 1, 2 }, 3, 2, true);
        AddFunction(6, QStringLiteral("A-B along SN"), QStringLiteral("p"), { 2, 3, 0 });
        // Type 7 is a heading: it takes no arguments and is accepted without a symbol.
        AddFunction(7, QStringLiteral("Skeletal"), QString(), {});
        AddFunction(8, QStringLiteral("Proportion"), QStringLiteral("%"), { 0, 1, 2, 3 }, 100, 5);
        AddFunction(9, QStringLiteral("Wits"), QStringLiteral("W"), { 0, 2, 3, 1 });
        AddFunction(10, QStringLiteral("ANB"), QStringLiteral("ANB"), { 2, 1, 3 }, 2, 2, false);
        AddFunction(11, QStringLiteral("B to SN"), QStringLiteral("B-SN"), { 3, 0 });
        AddFunction(12, QStringLiteral("Difference"), QStringLiteral("D"), { 0, 1, 2, 3 });
        // The arguments are positions in the function list: 3 is SNA and 9 is ANB. Both must exist
        // already, so the sum comes last. Its third argument stays on the prompt.
        AddFunction(13, QStringLiteral("Sum"), QStringLiteral("Sum"), { 3, 9 });
    }

    CephalometryWizard m_wizard { QStringLiteral("Creating cephalometry"), nullptr };
    // Answers the modal boxes that a test expects and keeps the text of those shown in seen, as
    // title, colon and message. An empty seen therefore proves that the wizard raised no
    // objection, and Pending at 0 proves that a queued answer was used.
    ModalAnswers m_answers;
    ZelkTest::TempDir m_dir;
};

// Compares what a definition stores about its points, and leaves out position and placed, which
// the measuring test sets on a loaded analysis. The sizes are asserted first because b is indexed
// by the length of a. A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSamePoints(const std::vector<CephalometryPoint>& a, const std::vector<CephalometryPoint>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].id, b[i].id);
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].sign, b[i].sign);
        EXPECT_EQ(a[i].description, b[i].description);
        EXPECT_EQ(a[i].function, b[i].function);
        EXPECT_EQ(a[i].arguments[0], b[i].arguments[0]);
        EXPECT_EQ(a[i].arguments[1], b[i].arguments[1]);
        EXPECT_EQ(a[i].argument3, b[i].argument3);
        EXPECT_EQ(a[i].helpPictureId, b[i].helpPictureId);
        EXPECT_EQ(a[i].pictureX, b[i].pictureX);
        EXPECT_EQ(a[i].pictureY, b[i].pictureY);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(a[i].colour[c], b[i].colour[c]);
        EXPECT_EQ(a[i].shown, b[i].shown);
    }
}

} // namespace

TEST_F(Wizard, DefinitionOfEveryKindSavesAndReadsBack)
{
    EXPECT_EQ(m_wizard.windowTitle(), QStringLiteral("Edit analyse name"));
    m_wizard.GetNameEdit()->setText(QStringLiteral("Every kind"));
    Next();
    EXPECT_EQ(m_wizard.currentId(), CephalometryWizard::PointsPage);
    BuildEveryKind();
    // Asserted before the counts, so that a refused entry shows up as its message rather than just
    // as a wrong size.
    ASSERT_EQ(m_answers.seen, std::vector<QString>());
    ASSERT_EQ(Analysis().GetPoints().size(), 8u);
    ASSERT_EQ(Analysis().GetLines().size(), 5u);
    ASSERT_EQ(Analysis().GetFunctions().size(), 13u);
    // The first point here is the one with id 0, not the line's own start: A-X starts at point 2,
    // and its unchosen second point is stored as 0, not as -1.
    EXPECT_EQ(Analysis().GetLines()[3].secondPointId, 0) << "a line parallel to X ends at the first point";
    EXPECT_EQ(Analysis().GetFunctions()[12].arguments[2], -1) << "an unchosen third sum adds nothing";
    EXPECT_EQ(Analysis().GetFunctions()[6].sign, L"");
    Next();
    EXPECT_EQ(m_wizard.currentId(), CephalometryWizard::HelpPicturesPage);
    EXPECT_EQ(m_wizard.GetHelpWidgets().pictures->count(), 4);
    EXPECT_EQ(m_wizard.GetHelpWidgets().points->count(), 4) << "only the points the user places";
    // The second plain point is placed on the picture.
    m_wizard.GetHelpWidgets().points->setCurrentRow(1);
    // The same front marker is used for both points. The value for row 1 can survive only if the
    // change to row 3 stores it before the marker is overwritten.
    m_wizard.GetHelpWidgets().picture->markers.front() = QPoint(120, 80);
    m_wizard.GetHelpWidgets().points->setCurrentRow(3);
    m_wizard.GetHelpWidgets().picture->markers.front() = QPoint(33, 44);
    // No change of row follows the second marker, so finishing is what has to store it. Without
    // this call point 3 would not get its 44.
    m_wizard.OnFinish();
    EXPECT_EQ(Analysis().GetPoints()[1].pictureX, 120);
    EXPECT_EQ(Analysis().GetPoints()[3].pictureY, 44);

    const QString path = m_dir.FilePath(QStringLiteral("every.xml"));
    ASSERT_TRUE(m_wizard.SaveDefinitionTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are checked as well as the values read back, since a reader and a writer that
    // share a mistake would still agree with each other. Header, order of sections and the
    // rotation angle of 30 are pinned here.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Cephalometry "));
    EXPECT_LT(bytes.indexOf("<Points>"), bytes.indexOf("<Lines>"));
    EXPECT_LT(bytes.indexOf("<Lines>"), bytes.indexOf("<Functions>"));
    EXPECT_TRUE(bytes.contains("Arg3=\"30\""));
    Cephalometry read;
    ASSERT_TRUE(read.LoadDefinition(path.toStdWString()));
    EXPECT_EQ(read.GetName(), L"Every kind");
    ExpectSamePoints(read.GetPoints(), Analysis().GetPoints());
    ASSERT_EQ(read.GetLines().size(), Analysis().GetLines().size());
    for (std::size_t i = 0; i < read.GetLines().size(); ++i) {
        const CephalometryLine& a = read.GetLines()[i];
        const CephalometryLine& b = Analysis().GetLines()[i];
        // Tied into one comparison, with the index printed on failure. Numbers in these tests are
        // compared exactly, which works because values such as 3.5 or 82 have an exact binary form
        // and have to come back unchanged from the text.
        EXPECT_EQ(std::tie(a.id, a.name, a.sign, a.firstPointId, a.secondPointId, a.parallel, a.endFirst, a.endSecond, a.shown),
            std::tie(b.id, b.name, b.sign, b.firstPointId, b.secondPointId, b.parallel, b.endFirst, b.endSecond, b.shown))
            << i;
        EXPECT_EQ(a.parallel, int(i));
    }
    ASSERT_EQ(read.GetFunctions().size(), Analysis().GetFunctions().size());
    for (std::size_t i = 0; i < read.GetFunctions().size(); ++i) {
        const CephalometryFunction& a = read.GetFunctions()[i];
        const CephalometryFunction& b = Analysis().GetFunctions()[i];
        EXPECT_EQ(std::tie(a.id, a.name, a.sign, a.task, a.expected, a.deviation, a.angle),
            std::tie(b.id, b.name, b.sign, b.task, b.expected, b.deviation, b.angle))
            << i;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(a.arguments[k], b.arguments[k]) << i << " " << k;
        EXPECT_EQ(a.task, int(i + 1));
    }
}

TEST_F(Wizard, NextFollowsTheCountsAndBackStepsOnePage)
{
    Next();
    AddPoint(QStringLiteral("One"), QStringLiteral("1"));
    AddPoint(QStringLiteral("Two"), QStringLiteral("2"));
    EXPECT_FALSE(m_wizard.button(QWizard::NextButton)->isEnabled());
    // The button is disabled with two points, so a click would prove nothing about the handler.
    // Calling it directly shows that it refuses as well.
    m_wizard.OnNext();
    EXPECT_EQ(m_wizard.currentId(), CephalometryWizard::PointsPage);
    AddPoint(QStringLiteral("Three"), QStringLiteral("3"));
    EXPECT_TRUE(m_wizard.button(QWizard::NextButton)->isEnabled());
    Next();
    EXPECT_EQ(m_wizard.currentId(), CephalometryWizard::LinesPage);
    // Three points and the prompt make four entries, and the third point is therefore entry 3. Its
    // label joins name and symbol.
    EXPECT_EQ(L().firstPoint->count(), 4);
    EXPECT_EQ(L().firstPoint->itemText(3), QStringLiteral("Three[ 3 ]"));
    // Lines may be skipped: with none entered, Next still leads to the functions page. There it is
    // disabled until a function exists.
    Next();
    EXPECT_EQ(m_wizard.windowTitle(), QStringLiteral("Edit functions"));
    EXPECT_FALSE(m_wizard.button(QWizard::NextButton)->isEnabled());
    Back();
    EXPECT_EQ(m_wizard.currentId(), CephalometryWizard::LinesPage);
}

TEST_F(Wizard, RefusalsLeaveTheAnalysisAsItWas)
{
    Next();
    AddPoint(QStringLiteral("Sella"), QStringLiteral("S"));
    AddPoint(QStringLiteral("Nasion"), QStringLiteral("N"));
    AddPoint(QStringLiteral("A point"), QStringLiteral("A"));
    Next();
    AddLine(QStringLiteral("S-N"), QStringLiteral("SN"), 0, 1);
    AddLine(QStringLiteral("N-A"), QStringLiteral("NA"), 1, 2);
    Back();
    AddPoint(QStringLiteral("Foot"), QStringLiteral("F"), 1, 0, 2);
    ASSERT_EQ(m_answers.seen, std::vector<QString>());
    // Clears the kind that an earlier case may have left checked, before a row is picked for
    // removal. It clicks only checked boxes, as a click on an unchecked one would turn it on.
    const auto uncheckKinds = [&] {
        for (QCheckBox* box : { P().project, P().mid, P().cross, P().rotate })
            if (box->isChecked())
                box->click();
    };
    // One refused action: the page it needs, what to do there, and the full text of the one
    // message it must raise. The actions capture by reference and so can run only inside this
    // test.
    struct Case {
        int page;
        std::function<void()> act;
        const char* seen;
    };
    // Sorted by page, because the loop below only moves forward. The inputs show how the checks
    // read: blanks alone count as empty, "Sel la" equals "Sella", " S " equals "S", and a line
    // from 1 to 0 repeats the one from 0 to 1. For a function, name and symbol are checked before
    // the type. A length with no arguments is refused as having the same ones, since both boxes
    // stand on their prompts.
    const Case cases[] = {
        { 1, [&] { AddPoint(QStringLiteral("  "), QStringLiteral("Q")); }, "Adding point error: Point name is empty" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QString()); }, "Adding point error: Point symbol is empty" },
        { 1, [&] { AddPoint(QStringLiteral("Sel la"), QStringLiteral("Q")); }, "Adding point error: Point name already exists" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral(" S ")); }, "Adding point error: Point symbol already exists" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 4, -1, 1); }, "Adding point error: Choose rotate center point" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 4, 0, -1); }, "Adding point error: Choose point to rotate" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 1, -1, 1); }, "Adding point error: Choose line to throw" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 1, 0, -1); }, "Adding point error: Choose point to throw" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 2, -1, 1); }, "Adding point error: Choose first point to midpoint" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 2, 0, -1); }, "Adding point error: Choose second point to midpoint" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 3, -1, 1); }, "Adding point error: Choose first cross line" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 3, 0, -1); }, "Adding point error: Choose second cross line" },
        { 1, [&] { AddPoint(QStringLiteral("Q"), QStringLiteral("Q"), 3, 1, 1); }, "Adding point error: Lines can not be the same" },
        { 1, [&] { uncheckKinds(); P().list->setCurrentRow(2); P().remove->click(); }, "Removing point error: Point is use in function!" },
        { 2, [&] { AddLine(QStringLiteral("L"), QStringLiteral("L"), -1, 1); }, "Adding line error: Please select line points" },
        { 2, [&] { AddLine(QStringLiteral("L"), QStringLiteral("L"), 1, 1); }, "Adding line error: Selected line points must be different" },
        { 2, [&] { AddLine(QString(), QStringLiteral("L"), 0, 2); }, "Adding line error: Line name is empty" },
        { 2, [&] { AddLine(QStringLiteral("L"), QString(), 0, 2); }, "Adding line error: Line symbol is empty" },
        { 2, [&] { AddLine(QStringLiteral("L"), QStringLiteral("SN"), 0, 2); }, "Adding line error: Line symbol already exists" },
        { 2, [&] { AddLine(QStringLiteral("L"), QStringLiteral("L"), 1, 0); }, "Adding line error: Line contains this points already exists : S-N" },
        { 2, [&] { L().list->setCurrentRow(1); L().name->setText(QStringLiteral("S-N")); L().save->click(); }, "Adding line error: Line name already exists" },
        { 2, [&] { L().list->setCurrentRow(0); L().remove->click(); }, "Removing line error: Line is use in function!" },
        { 3, [&] { AddFunction(1, QString(), QStringLiteral("F"), { 0, 1 }); }, "Adding function error: Function name is empty" },
        { 3, [&] { AddFunction(0, QStringLiteral("F"), QString(), {}); }, "Adding function error: Function symbol is empty" },
        { 3, [&] { AddFunction(1, QStringLiteral("Length"), QStringLiteral("F"), { 0, 1 }); }, "Adding function error: Function name is already exists" },
        { 3, [&] { AddFunction(1, QStringLiteral("F"), QStringLiteral("len"), { 0, 1 }); }, "Adding function error: Function symbol is already exists" },
        { 3, [&] { AddFunction(0, QStringLiteral("F"), QStringLiteral("F"), {}); }, "Adding function error: Function type is not choose" },
        { 3, [&] { AddFunction(1, QStringLiteral("F"), QStringLiteral("F"), {}); }, "Adding function error: Function arguments can not be the same" },
        { 3, [&] { AddFunction(4, QStringLiteral("F"), QStringLiteral("F"), { 0, 1, 0 }); }, "Adding function error: Function arguments can not be the same" },
        { 3, [&] { AddFunction(12, QStringLiteral("F"), QStringLiteral("F"), { 0, 1 }); }, "Adding function error: Function arguments is not choose" },
        { 3, [&] { F().list->setCurrentRow(1); SetFunction(13, QStringLiteral("Sum"), QStringLiteral("Sum"), { 0, 0 }); F().save->click(); }, "Saving function error: Function arguments can not be the same" },
        { 3, [&] { F().list->setCurrentRow(1); SetFunction(13, QStringLiteral("Sum"), QStringLiteral("Sum"), { 0, 1 }); F().save->click(); }, "Saving function error: Function can not sum itself" },
        { 3, [&] { F().list->setCurrentRow(0); F().remove->click(); }, "Removing function error: Function is use in sum of functions!" },
    };
    bool functionsMade = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        // Page numbers are compared with the wizard's page ids. The points entered above are
        // enough for Next to work on the points and lines pages; if it were disabled there, this
        // loop would not end.
        while (m_wizard.currentId() < c.page)
            Next();
        // Functions can be entered only once their page is reached, so they are made at the first
        // case of page 3 and kept for the later ones. Length is at 0 and Sum at 1, which the save
        // and remove cases refer to.
        if (c.page == 3 && !functionsMade) {
            AddFunction(1, QStringLiteral("Length"), QStringLiteral("len"), { 0, 1 });
            // Adding takes a sum that names Length twice, while the save case with the same { 0, 0
            // } is refused. This sum is also what makes Length impossible to remove.
            AddFunction(13, QStringLiteral("Sum"), QStringLiteral("Sum"), { 0, 0 });
            ASSERT_EQ(Analysis().GetFunctions().size(), 2u);
            functionsMade = true;
        }
        const std::size_t points = Analysis().GetPoints().size();
        const std::size_t lines = Analysis().GetLines().size();
        const std::size_t functions = Analysis().GetFunctions().size();
        // The written form catches a changed field that would leave the counts alone, such as a
        // renamed line after a refused save.
        const QByteArray before = Zelk::Cephalometry::CephalometryDefinitionWriter::Write(Analysis());
        m_answers.seen.clear();
        // Exactly one answer is queued per case. Pending at 0 then shows that the box appeared,
        // and the comparison with a list of one shows that no second box followed it.
        m_answers.Button(QMessageBox::Ok);
        c.act();
        EXPECT_EQ(m_answers.Pending(), 0);
        EXPECT_EQ(m_answers.seen, std::vector<QString> { QString::fromUtf8(c.seen) });
        EXPECT_EQ(Zelk::Cephalometry::CephalometryDefinitionWriter::Write(Analysis()), before);
        EXPECT_EQ(Analysis().GetPoints().size(), points);
        EXPECT_EQ(Analysis().GetLines().size(), lines);
        EXPECT_EQ(Analysis().GetFunctions().size(), functions);
    }
}

TEST_F(Wizard, MeasuresKeepTheirValuesThroughRemovalsAndMoves)
{
    const std::wstring fixture = ZelkTest::DataFile("cephalometry/lateral.xml").toStdWString();
    // Places are looked up by name, because the edits below change positions and ids. All four
    // points lie in the plane X = 0; Sella and Nasion, for example, are 40 apart.
    const std::map<std::wstring, Zelk::Math::Point> places = { { L"Sella", { 0, 0, 0 } }, { L"Nasion", { 0, 40, 0 } },
        { L"A point", { 0, 35, -30 } }, { L"B point", { 0, 30, -60 } } };
    // Marks the named points as placed and leaves the others as they were loaded. Both analyses go
    // through it, so a difference in a measure can come only from the edited definition.
    const auto trace = [&](Cephalometry& analysis) {
        for (CephalometryPoint& point : analysis.GetPoints())
            if (places.count(point.name)) {
                point.position = places.at(point.name);
                point.placed = true;
            }
    };
    // Keyed by name for the same reason: a function that has moved is still compared with itself.
    // The value is optional, as a function may have none.
    const auto values = [](const Cephalometry& analysis) {
        std::map<std::wstring, std::optional<float>> byName;
        for (std::size_t i = 0; i < analysis.GetFunctions().size(); ++i)
            byName[analysis.GetFunctions()[i].name] = analysis.GetFunctionValueAt(int(i));
        return byName;
    };
    Cephalometry original;
    ASSERT_TRUE(original.LoadDefinition(fixture));
    trace(original);

    m_wizard.LoadDefinition(fixture);
    EXPECT_EQ(m_wizard.GetNameEdit()->text(), QStringLiteral("lateral"));
    Next();
    // A new point walks to the top of the list and is removed again; two points swap.
    AddPoint(QStringLiteral("Extra"), QStringLiteral("E"));
    // The loaded definition has 8 points, so the new one is at row 8. The selection has to follow
    // the moved point for eight clicks to bring it to row 0, and the assertion after the loop
    // would fail otherwise.
    P().list->setCurrentRow(8);
    for (int i = 0; i < 8; ++i)
        P().up->click();
    ASSERT_EQ(Analysis().GetPoints()[0].name, L"Extra");
    P().list->setCurrentRow(0);
    P().remove->click();
    P().list->setCurrentRow(0);
    P().down->click();
    ASSERT_EQ(Analysis().GetPoints()[0].name, L"Nasion");
    Next();
    // A new line comes and goes; the lines before it are untouched.
    AddLine(QStringLiteral("Extra"), QStringLiteral("EX"), 1, 3);
    L().list->setCurrentRow(4);
    L().remove->click();
    Next();
    // Measures move: the sum follows the functions it adds; a heading goes.
    F().list->setCurrentRow(3);
    F().up->click();
    F().list->setCurrentRow(9);
    F().down->click();
    F().list->setCurrentRow(6);
    F().remove->click();
    EXPECT_EQ(m_answers.seen, std::vector<QString>());
    ASSERT_EQ(Analysis().GetFunctions().size(), 12u);
    for (std::size_t i = 0; i < Analysis().GetPoints().size(); ++i)
        EXPECT_EQ(Analysis().GetPoints()[i].id, int(i));

    // Saved and read back, traced like the original: every measure has its old value.
    const QString path = m_dir.FilePath(QStringLiteral("edited.xml"));
    ASSERT_TRUE(m_wizard.SaveDefinitionTo(path));
    Cephalometry edited;
    ASSERT_TRUE(edited.LoadDefinition(path.toStdWString()));
    trace(edited);
    const auto before = values(original);
    const auto after = values(edited);
    for (const auto& [name, value] : after) {
        SCOPED_TRACE(QString::fromStdWString(name).toStdString());
        ASSERT_TRUE(before.count(name));
        // Whether a value exists is compared first: a function without a value must still have
        // none, and only an existing value may be dereferenced.
        ASSERT_EQ(value.has_value(), before.at(name).has_value());
        if (value) {
            EXPECT_NEAR(*value, *before.at(name), 1e-4);
        }
    }
    // Together with the lookup in the loop this means that one name is gone and none is new.
    EXPECT_EQ(after.size(), before.size() - 1);
}

TEST_F(Wizard, FailedSaveIsReportedAndKeepsTheOldFile)
{
    // The old file is written before the folder is locked, as the lock refuses new files.
    const QString path = m_dir.WriteFile(QStringLiteral("old.xml"), "<Cephalometry Name=\"old\"/>");
    m_wizard.GetNameEdit()->setText(QStringLiteral("new"));
    LockedFolder lock(m_dir.Path());
    // Where the lock has no effect the save would succeed and the test would say nothing, so it is
    // skipped. The answer is queued only after this point, when an error box is certain to be
    // expected.
    if (!lock.IsLocked())
        GTEST_SKIP() << "this file system cannot refuse new files";
    m_answers.Button(QMessageBox::Ok);
    EXPECT_FALSE(m_wizard.SaveDefinitionTo(path));
    EXPECT_EQ(m_answers.Pending(), 0);
    ASSERT_EQ(m_answers.seen.size(), 1u);
    EXPECT_TRUE(m_answers.seen[0].startsWith(QStringLiteral("Saving cephalometry error: Can not save cephalometry file ")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old bytes must be intact, so a save may not empty or truncate the target before the new
    // content is known to be written.
    EXPECT_EQ(file.readAll(), QByteArray("<Cephalometry Name=\"old\"/>"));
}

TEST(CephalometryTabWizard, EditOpensTheChosenDefinitionAndCancelWritesNothing)
{
    FillDefinitions({ { QStringLiteral("lateral.xml"), ZelkTest::ReadDataFile("cephalometry/lateral.xml") } });
    Zelk::Components::CephalometryTabWidget tab(QStringLiteral("Cephalometry"), nullptr, Qt::WindowFlags());
    tab.SetStudy(nullptr);
    ASSERT_EQ(tab.GetDefinitionPaths().size(), 1u);
    ModalAnswers answers;
    QString name;
    std::size_t points = 0;
    // Queued before the slot is called, because the slot does not return while the wizard is open.
    // Any other window is rejected so that the call can end; name then stays empty and the checks
    // below fail. Name and count are copied out for use after the wizard has closed.
    answers.Add([&](QWidget* window) {
        auto* wizard = qobject_cast<CephalometryWizard*>(window);
        if (!wizard)
            return static_cast<QDialog*>(window)->reject();
        name = wizard->GetNameEdit()->text();
        points = wizard->GetAnalysis().GetPoints().size();
        wizard->reject();
    });
    tab.EditCephalometryClickedSlot();
    EXPECT_EQ(answers.Pending(), 0);
    EXPECT_EQ(name, QStringLiteral("lateral"));
    EXPECT_EQ(points, 8u);
    QFile file(QString::fromStdWString(tab.GetDefinitionPaths()[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ZelkTest::ReadDataFile("cephalometry/lateral.xml"));
}

// The pages as a user goes through them with the mouse: Next takes a click on every page it is
// enabled on, and no button of a page is blank.
TEST_F(Wizard, TheMouseStepsThroughThePagesAndEveryButtonSaysWhatItDoes)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_wizard, ZelkTest::kEffectWaitMs));
    // Returns the names and places of the visible push buttons that have neither text nor an icon,
    // so a failed comparison with "" tells which ones. It searches the current page only; Next and
    // Back belong to the wizard itself.
    const auto blankButtons = [this] {
        QStringList blank;
        for (QAbstractButton* button : m_wizard.currentPage()->findChildren<QAbstractButton*>())
            if (button->isVisible() && qobject_cast<QPushButton*>(button) && button->text().trimmed().isEmpty()
                && button->icon().pixmap(16).isNull())
                blank << button->objectName() + QStringLiteral(" at ") + QString::number(button->x()) + QLatin1Char(',')
                        + QString::number(button->y());
        return blank.join(QStringLiteral("; ")).toStdString();
    };
    // A button or label drawn narrower than its text needs shows a cut name ("Project poi").
    const auto cutTexts = [this] {
        QStringList cut;
        for (QWidget* widget : m_wizard.currentPage()->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const auto* label = qobject_cast<QLabel*>(widget);
            // Takes the text of a button or of a label that doesn't wrap. A wrapping label may be
            // narrower than its hint without losing text, and other widgets give an empty string
            // and are passed over.
            const QString text = button ? button->text() : label && !label->wordWrap() ? label->text() : QString();
            if (widget->isVisible() && !text.isEmpty() && widget->width() < widget->sizeHint().width())
                cut << text + QStringLiteral(" (") + QString::number(widget->width()) + QStringLiteral(" of ")
                        + QString::number(widget->sizeHint().width()) + QStringLiteral(")");
        }
        return cut.join(QStringLiteral("; ")).toStdString();
    };
    // Sends a real press and release to the middle of the button instead of calling click. The
    // button is checked first, since a disabled one would ignore the mouse and the wait for the
    // next page would only time out.
    const auto clickNext = [this] {
        QAbstractButton* next = m_wizard.button(QWizard::NextButton);
        EXPECT_TRUE(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());
    };
    m_wizard.GetNameEdit()->setText(QStringLiteral("Mine"));
    EXPECT_EQ(blankButtons(), "");
    EXPECT_EQ(cutTexts(), "");
    clickNext();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_wizard.currentId() == CephalometryWizard::PointsPage; }, 5000));
    EXPECT_EQ(blankButtons(), "");
    EXPECT_EQ(cutTexts(), "");
    // Three points are what Next needs on this page; with two it stays disabled.
    for (const char* sign : { "1", "2", "3" })
        AddPoint(QStringLiteral("Point %1").arg(QLatin1String(sign)), QLatin1String(sign));
    clickNext();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_wizard.currentId() == CephalometryWizard::LinesPage; }, 5000));
    EXPECT_EQ(blankButtons(), "");
    EXPECT_EQ(cutTexts(), "");
    clickNext();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_wizard.currentId() == CephalometryWizard::FunctionsPage; }, 5000));
    EXPECT_EQ(blankButtons(), "");
    EXPECT_EQ(cutTexts(), "");
}

// "Add" on the tab, the wizard gone through to Finish: the saved analysis is in the tab's list at
// once and is the one chosen.
TEST(CephalometryTabWizard, FinishListsTheNewAnalysisAtOnce)
{
    FillDefinitions({ { QStringLiteral("lateral.xml"), ZelkTest::ReadDataFile("cephalometry/lateral.xml") } });
    Zelk::Components::CephalometryTabWidget tab(QStringLiteral("Cephalometry"), nullptr, Qt::WindowFlags());
    tab.SetStudy(nullptr);
    // The tab is shown and made active before the add action is used.
    ASSERT_TRUE(ZelkTest::ShowActive(&tab));
    ASSERT_EQ(tab.GetDefinitionsBox()->count(), 1);
    FakeUserDialogs dialogs;
    const QString folder
        = QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetCephalometryDirectory());
    // Given without an extension: the file looked for below is Mine.xml, so the save has to add
    // it. The name is appended directly, which relies on the directory ending in a separator. It
    // must be set before the action is triggered, as the wizard asks for it on Finish.
    dialogs.nextSaveFile = folder + QStringLiteral("Mine");
    ModalAnswers answers;
    answers.Add([](QWidget* window) {
        auto* wizard = qobject_cast<CephalometryWizard*>(window);
        if (!wizard)
            return static_cast<QDialog*>(window)->reject();
        wizard->GetNameEdit()->setText(QStringLiteral("Mine"));
        wizard->next();
        const CephalometryWizard::PointsWidgets& points = wizard->GetPointsWidgets();
        for (const char* sign : { "A", "B", "C" }) {
            points.name->setText(QLatin1String(sign));
            points.symbol->setText(QLatin1String(sign));
            points.add->click();
        }
        // The first step leaves the points page and the second leaves the lines page, with no line
        // entered.
        wizard->next();
        wizard->next();
        // A distance of the first two points.
        const CephalometryWizard::FunctionsWidgets& functions = wizard->GetFunctionsWidgets();
        functions.type->setCurrentIndex(1);
        functions.name->setText(QStringLiteral("A-B"));
        functions.symbol->setText(QStringLiteral("AB"));
        // Entries 1 and 2 are the points A and B, as entry 0 is the prompt.
        functions.arguments[0]->setCurrentIndex(1);
        functions.arguments[1]->setCurrentIndex(2);
        functions.add->click();
        wizard->next();
        QAbstractButton* finish = wizard->button(QWizard::FinishButton);
        QTest::mouseClick(finish, Qt::LeftButton, Qt::NoModifier, finish->rect().center());
    });
    // Triggering a disabled action does nothing, so this is asserted first; otherwise the failure
    // would only show as an unused answer.
    ASSERT_TRUE(tab.GetAddAction()->isEnabled());
    tab.GetAddAction()->trigger();
    EXPECT_EQ(answers.Pending(), 0);
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Mine.xml")));
    // Read straight after the trigger, with no refresh in between. The list grows from 1 to 2, and
    // the new entry must also be the current one.
    ASSERT_EQ(tab.GetDefinitionsBox()->count(), 2);
    EXPECT_EQ(tab.GetDefinitionsBox()->currentText(), QStringLiteral("Mine")) << "listed by its name";
}
