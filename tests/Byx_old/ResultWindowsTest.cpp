// The windows that read the placed teeth: the Bolton indices with their print, the molar and canine
// classes with class.txt. Their arithmetic on its own, then the windows opened from the last stage.
#include "StageFixture.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/ToothTable.h"
#include "programs/Byx_old/stages/ClassGeometry.h"
#include "programs/Byx_old/stages/Stage320.h"
#include "programs/Byx_old/stages/Stage330.h"
#include "programs/Byx_old/windows/BoltonWindow.h"
#include "programs/Byx_old/windows/ClassWindow.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/Byx_old/windows/SuperimposedWindow.h"
#include "programs/Byx_old/windows/DrawingArea.h"

#include "support/ActiveWindow.h"
#include "support/LockedFolder.h"
#include "support/PdfProbe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QScreen>
#include <QTableWidget>

#include <cmath>

using namespace ByxOld;

namespace {

// Builds a suggestion line as the window should word it, with one decimal: an amount of 1.37 would
// end in "1.4 mm.".
QString Line(int text, double amount)
{
    return TextTable::Text(text) + QLatin1Char(' ') + QString::number(amount, 'f', 1) + QStringLiteral(" mm.");
}

// Reads a label or, failing that, a text box by its object name. An unknown name gives "(no name)"
// with that name in it, so a comparison fails with a readable message instead of following a null
// pointer.
QString Shown(const QDialog& window, const char* name)
{
    if (const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (const auto* box = window.findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
        return box->toPlainText();
    return QStringLiteral("(no %1)").arg(QLatin1String(name));
}

} // namespace

TEST(ByxOldBoltonWindowTest, TheIndicesAndSuggestionsOfTheSums)
{
    // The offset applies to the whole text table, so it is set before any expected text is looked
    // up.
    TextTable::SetOffset(0);
    const QString decrease = TextTable::Text(157) + QLatin1Char('\n');
    // The sums stand in the order upper total, lower total, upper front, lower front. With norms
    // of 77.2 % for the front and 91.3 % for the total, the first case gives 48 - 36 / 0.772 = 1.4
    // too much above and 48 * 0.772 - 36 = 1.1 too little below. At the exact total norm both
    // amounts are 0 and the texts are 156 and 155. Without upper widths there is no ratio, hence
    // the dashes and empty texts.
    struct Case {
        const char* what;
        ArchPlacement::WidthSums sums;
        const char *anterior, *total;
        QString anteriorText, totalText;
    } cases[] = {
        { "the total norm exactly, a small lower front", { 100.0, 91.3, 48.0, 36.0 }, "75.0", "91.3",
            decrease + Line(156, 1.4) + QLatin1Char('\n') + Line(153, 1.1), decrease + Line(156, 0) + QLatin1Char('\n') + Line(155, 0) },
        { "a wide lower arch", { 90.0, 91.3, 40.0, 36.0 }, "90.0", "101.4",
            decrease + Line(154, 6.6) + QLatin1Char('\n') + Line(155, 5.1), decrease + Line(154, 10.0) + QLatin1Char('\n') + Line(155, 9.1) },
        { "no upper widths", { 0.0, 91.3, 0.0, 36.0 }, "-", "-", QString(), QString() },
    };
    for (const Case& c : cases) {
        BoltonWindow window(c.sums, QString());
        EXPECT_EQ(window.windowTitle(), TextTable::Text(146));
        EXPECT_EQ(Shown(window, "Label2_0"), QString::fromLatin1(c.anterior)) << c.what;
        EXPECT_EQ(Shown(window, "Label2_5"), QString::fromLatin1(c.total)) << c.what;
        EXPECT_EQ(Shown(window, "Label2_1"), QString::number(c.sums.upperAnterior, 'f', 1)) << c.what;
        EXPECT_EQ(Shown(window, "Label2_3"), QString::number(c.sums.lowerTotal, 'f', 1)) << c.what;
        EXPECT_EQ(Shown(window, "Text1_0"), c.anteriorText) << c.what;
        EXPECT_EQ(Shown(window, "Text1_1"), c.totalText) << c.what;
    }
}

TEST(ByxOldClassGeometryTest, TheDisplacementGivesTheClass)
{
    TextTable::SetOffset(0);
    // The amount is the distance from 3.5: 6.2 gives 2.7 and -2.0 gives 5.5. Text 167 holds from
    // 2.5, included, up to 4.5, and 4.5 itself belongs to it only when closedTop is set; otherwise
    // it already reads as 1.0 mm of text 169.
    struct Case {
        double e;
        bool closedTop;
        QString text;
    } cases[] = { { 2.5, false, TextTable::Text(167) }, { 4.49, false, TextTable::Text(167) }, { 4.5, true, TextTable::Text(167) },
        { 4.5, false, TextTable::Text(169) + QStringLiteral("1.0 mm") }, { 1.0, false, TextTable::Text(168) + QStringLiteral("2.5 mm") },
        { 6.2, true, TextTable::Text(169) + QStringLiteral("2.7 mm") }, { -2.0, true, TextTable::Text(168) + QStringLiteral("5.5 mm") } };
    for (const Case& c : cases)
        EXPECT_EQ(ClassGeometry::ClassText(c.e, c.closedTop), c.text) << c.e << " " << c.closedTop;
}

TEST(ByxOldClassGeometryTest, TheLowerPointIsMeasuredAlongTheRowsDirection)
{
    const ClassGeometry::Frame frame { 1000, 2000, 5000, 10 };
    // These turn millimetres into drawing units. The vertical axis is flipped, and each arch is
    // measured from its own top, so equal millimetres in the two arches lie at different heights
    // in the drawing.
    const auto upperAt = [&](double u, double v) { return std::make_pair(frame.left + u * frame.scale, frame.upperTop - v * frame.scale); };
    const auto lowerAt = [&](double a, double w) { return std::make_pair(frame.left + a * frame.scale, frame.lowerTop - w * frame.scale); };
    for (const bool ownUpper : { true, false })
        for (const ClassGeometry::Row row : { ClassGeometry::RightMolar, ClassGeometry::RightCanine, ClassGeometry::LeftMolar, ClassGeometry::LeftCanine }) {
            const ClassGeometry::Rule rule = ClassGeometry::RuleOf(row, ownUpper);
            // The lower point 3 mm from the upper one along the row's line, mesially (x growing).
            const double step = 3.0 / std::sqrt(1 + rule.k * rule.k);
            const auto u = upperAt(40, -20), l = lowerAt(40 + step, -20 + rule.k * step);
            const double e = ClassGeometry::Displacement(u.first, u.second, l.first, l.second, frame, rule);
            EXPECT_NEAR(e, 3.0, 1e-9) << row << " " << ownUpper;
            // The same distance the other way: a length alone would give 3 again, so the sign has
            // to come from the direction.
            const auto back = lowerAt(40 - step, -20 - rule.k * step);
            EXPECT_NEAR(ClassGeometry::Displacement(u.first, u.second, back.first, back.second, frame, rule), -3.0, 1e-9)
                << "distal is negative, whichever arch carries the own curve";
        }
    // On the line itself by rounding, the square root is of nothing rather than of a negative.
    const ClassGeometry::Rule flat { 0.0, 0.0 };
    // As doubles, 0.1 + 0.2 and 0.3 differ in the last bit, so points meant to coincide can be a
    // rounding error apart. A difference of squares that should be 0 may then fall just below it,
    // and its root would be NaN.
    const auto u = upperAt(10, 0.1 + 0.2), l = lowerAt(10, 0.3);
    const double e = ClassGeometry::Displacement(u.first, u.second, l.first, l.second, frame, flat);
    EXPECT_FALSE(std::isnan(e));
    EXPECT_NEAR(e, 0.0, 1e-6);
}

namespace {

// The last stage reached and its table filled: 7 mm everywhere but where a case says otherwise.
class ByxOldResultWindowsTest : public ByxOldTest::ByxOldTeethFixture {
protected:
    void SetUp() override
    {
        ByxOldTeethFixture::SetUp();
        // LowerSegment is virtual and SetUp runs after construction, so a derived fixture's answer
        // is the one used here.
        ReachWidthStage(LowerSegment());
        m_pdf = m_dir.FilePath(QStringLiteral("out/print.pdf"));
        QDir().mkpath(m_dir.FilePath(QStringLiteral("out")));
        // Prints go to this PDF from here on, and its folder has to exist first. The setting
        // outlives the fixture, so TearDown clears it.
        SetPrintFile(m_pdf);
    }
    void TearDown() override
    {
        SetPrintFile(QString());
        ByxOldTeethFixture::TearDown();
    }
    virtual bool LowerSegment() const { return false; }
    // Opens a window of the stage's bar; inside runs while it is up.
    void Open(const char* key, const std::function<void(QDialog&)>& inside)
    {
        // The hook holds inside by reference, so it may not outlive this call and is cleared once
        // Press returns. Showing the dialog first lets the callbacks click in it and check whether
        // it is visible.
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            dialog->show();
            inside(*dialog);
        };
        Press("Toolbar330", key);
        m_dialogs.beforeAccept = nullptr;
    }
    // Joins the words in the order they are read from the PDF, with one space between them, so a
    // phrase is found only if its words follow each other there.
    QString PdfText()
    {
        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf))
            words << word.text;
        return words.join(QLatin1Char(' '));
    }
    QString ClassFile() const { return QDir(m_case).filePath(QStringLiteral("class.txt")); }

    QString m_pdf;
};

} // namespace

TEST_F(ByxOldResultWindowsTest, TheBoltonWindowShowsTheTablesIndicesAndPrintsThePatientOfTheCase)
{
    // Upper 12 teeth 100 mm, lower 91.3; the fronts 48 and 36.
    std::map<int, QString> widths;
    // Upper front: 6 * 8 = 48. With the next group, 4 * 8 + 2 * 10 = 52, the upper twelve make
    // 100.
    for (int fdi : { 13, 12, 11, 21, 22, 23 })
        widths[fdi] = QStringLiteral("8");
    for (int fdi : { 14, 15, 16, 24, 25, 26 })
        widths[fdi] = fdi == 16 || fdi == 26 ? QStringLiteral("10") : QStringLiteral("8");
    // Lower front: 6 * 6 = 36. The premolars add 4 * 7 = 28 and the two molars 13.3 + 14 = 27.3,
    // which makes 91.3. These are the sums of the first case in the test of the indices.
    for (int fdi : { 43, 42, 41, 31, 32, 33 })
        widths[fdi] = QStringLiteral("6");
    for (int fdi : { 44, 45, 34, 35 })
        widths[fdi] = QStringLiteral("7");
    widths[46] = QStringLiteral("13.3");
    widths[36] = QStringLiteral("14");
    Place(widths);
    ASSERT_TRUE(Window().Key(QStringLiteral("Toolbar330"), QStringLiteral("Bolton"))->isEnabled());
    // The expectations in the callback run only if the window opens; without this flag a window
    // that never came up would pass unnoticed.
    bool shown = false;
    Open("Bolton", [&](QDialog& window) {
        shown = true;
        EXPECT_EQ(Shown(window, "Label2_5"), QStringLiteral("91.3"));
        EXPECT_EQ(Shown(window, "Label2_4"), QStringLiteral("100.0"));
        EXPECT_EQ(Shown(window, "Label2_0"), QStringLiteral("75.0"));
        EXPECT_EQ(Shown(window, "Text1_0"), TextTable::Text(157) + QLatin1Char('\n') + Line(156, 1.4) + QLatin1Char('\n') + Line(153, 1.1));
        EXPECT_EQ(Shown(window, "Text1_1"), TextTable::Text(157) + QLatin1Char('\n') + Line(156, 0) + QLatin1Char('\n') + Line(155, 0));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible()) << "printing leaves the window open";
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    const QString text = PdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("Ada Neri (01/02/1985) - 03/04/2020"))) << text.toStdString();
    EXPECT_TRUE(text.contains(TextTable::Text(147))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("91.3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.4 mm."))) << text.toStdString();
    // The word boundary keeps 10 or more pages from matching as 1.
    EXPECT_EQ(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))), true);

    // Into a folder that takes no file: said, and the window stays.
    ZelkTest::LockedFolder locked(m_dir.FilePath(QStringLiteral("out")));
    // Where the lock has no effect the rest cannot be tried; the checks above have already run by
    // then.
    if (!locked.IsLocked())
        GTEST_SKIP() << "no folder can be locked here";
    // A new name, because print.pdf is already there from the first print: what has to fail is
    // creating a file in the locked folder.
    SetPrintFile(m_dir.FilePath(QStringLiteral("out/again.pdf")));
    Open("Bolton", [&](QDialog& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
    });
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("again.pdf"))) << m_dialogs.warnings[0].toStdString();
}

TEST_F(ByxOldResultWindowsTest, TheClassWindowWritesItsSixLinesAndSaysAMissingCanine)
{
    // A width of 0 makes the tooth absent, so the left canine row has nothing to measure and shows
    // text 170 in place of a class.
    Place({ { 23, QStringLiteral("0") } });
    Open("Classe", [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), TextTable::Text(160));
        EXPECT_EQ(Shown(window, "Label2_0"), TextTable::Text(179));
        EXPECT_EQ(Shown(window, "Label1_1"), TextTable::Text(170)) << "the left canine";
        for (const char* other : { "Label1_0", "Label1_2", "Label1_3" }) {
            const QString result = Shown(window, other);
            // The class may be followed by an amount in millimetres, which depends on the
            // placement, so only the beginning is compared.
            EXPECT_TRUE(result.startsWith(TextTable::Text(167)) || result.startsWith(TextTable::Text(168)) || result.startsWith(TextTable::Text(169)))
                << other << " " << result.toStdString();
        }
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    QFile file(ClassFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The lines end in CR LF. Splitting at LF leaves the CR on each piece, and the last line end
    // adds an empty piece after it: title, dashes, four rows, an empty line and the rest make 8.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 8) << "six lines, an empty one, and nothing after the last line end";
    EXPECT_EQ(lines[0], TextTable::Text(160).toLatin1() + '\r');
    EXPECT_EQ(lines[1], QByteArray(36, '-') + '\r');
    // The rows start at the third line, so the left canine, second of the four, is not here by its
    // label's index: the file has its own order. The text is compared as Latin-1 bytes.
    EXPECT_EQ(lines[4], (TextTable::Text(177) + TextTable::Text(170)).toLatin1() + '\r') << "the left canine line";
    EXPECT_TRUE(lines[5].startsWith(TextTable::Text(178).toLatin1()));
    EXPECT_FALSE(lines[5].contains(TextTable::Text(170).toLatin1()));
    EXPECT_EQ(lines[6], QByteArray("\r"));
    EXPECT_EQ(lines[7], QByteArray());
}

TEST_F(ByxOldResultWindowsTest, AClassFileThatCannotBeWrittenIsSaidAndTheWindowCloses)
{
    Place();
    // The file is created before the folder is locked, so what fails is writing over an existing
    // class.txt, not making a new one.
    ASSERT_TRUE(QFile(ClassFile()).open(QIODevice::WriteOnly));
    ZelkTest::LockedFolder locked(m_case);
    if (!locked.IsLocked())
        GTEST_SKIP() << "no folder can be locked here";
    Open("Classe", [&](QDialog& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    // The failure shows only as this one warning; the button closes the window just as it does
    // after a good write.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("class.txt"))) << m_dialogs.warnings[0].toStdString();
}

namespace {

// Works on a window that stays up after the key press returns. The tests therefore hold it by
// reference and press its keys themselves, where the other windows are driven from inside the
// dialog hook.
class ByxOldSuperimposedTest : public ByxOldResultWindowsTest {
protected:
    SuperimposedWindow& OpenWindow()
    {
        Press("Toolbar330", "FinestraArcate");
        auto* window = m_startup->Superimposed();
        EXPECT_TRUE(window);
        EXPECT_TRUE(!m_dialogs.shownDialogs.isEmpty() && m_dialogs.shownDialogs.last() == window);
        // The window closes when the main window takes the focus, so it has to be the active one
        // before a test goes on.
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        return *window;
    }
    void PressIn(SuperimposedWindow& window, const char* key, int times = 1)
    {
        // Clicks the real tool button rather than triggering the action. A click on a disabled
        // button does nothing, so the state is checked first, once for all the clicks. A fatal
        // failure here leaves only this helper, not the test that called it.
        QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QWidget* button = bar->widgetForAction(window.Key(key));
        ASSERT_TRUE(button && button->isEnabled()) << key;
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // One figure of each kind stands for the whole set. In tests of this fixture these two
    // overloads hide the free function Shown that reads labels.
    static bool Shown(const SuperimposedWindow::FinalSet& set) { return set.curve->visibile && set.dots[3]->visibile && set.references[0]->visibile; }
    static bool Shown(const SuperimposedWindow::InitialSet& set) { return set.segments[0]->visibile && set.dots[0]->visibile; }
};

// Repeats the setup with the segment on the lower arch, so that the own curve and the opposite one
// change places.
class ByxOldSuperimposedLowerTest : public ByxOldSuperimposedTest {
protected:
    bool LowerSegment() const override { return true; }
};

} // namespace

TEST_F(ByxOldSuperimposedTest, TheZoomRunsFromHalfToFourTimesAndThePictureOnlyAtNaturalSize)
{
    Place();
    SuperimposedWindow& window = OpenWindow();
    EXPECT_EQ(window.windowTitle(), TextTable::Text(92));
    EXPECT_EQ(window.ZoomText()->text(), QStringLiteral("100%"));
    EXPECT_TRUE(Shown(window.FinalUpper()));
    EXPECT_TRUE(Shown(window.FinalLower()));
    EXPECT_FALSE(Shown(window.InitialUpper()));
    // The own curve is the upper one: shared vertices, green.
    EXPECT_EQ(window.FinalUpper().curve->vertici.size(), W().objects.ownArch->vertici.size());
    // Comparing the pointers shows that the window's curve refers to the stage's own vertex
    // objects and not to equal copies. Moving a vertex through either curve would move it in both.
    EXPECT_EQ(window.FinalUpper().curve->vertici[5].get(), W().objects.ownArch->vertici[5].get());
    EXPECT_EQ(window.FinalUpper().curve->colore, 0xFF00);
    // Colours carry red in the lowest byte, so 0xFFFF00 is blue and green together, which is cyan
    // and not yellow.
    EXPECT_EQ(window.FinalLower().curve->colore, 0xFFFF00);

    // Each press changes the zoom by 25 points and each row goes on from the one before. Six
    // presses from 300 % would reach 450 but stop at 400, and 13 back make 75. At 50 % the key
    // stays enabled and a further press changes nothing. The pen is 2 at both 100 % and 125 %, and
    // 4 at both 300 % and 400 %.
    struct Step {
        const char* key;
        int times;
        const char* zoom;
        int pen;
    } steps[] = { { "Zoom+", 1, "125%", 2 }, { "Zoom+", 7, "300%", 4 }, { "Zoom+", 6, "400%", 4 }, { "Zoom-", 13, "75%", 1 },
        { "Zoom-", 1, "50%", 1 }, { "Zoom-", 1, "50%", 1 }, { "Zoom+", 2, "100%", 2 } };
    for (const Step& s : steps) {
        PressIn(window, s.key, s.times);
        EXPECT_EQ(window.ZoomText()->text(), QString::fromLatin1(s.zoom)) << s.key << " " << s.times;
        EXPECT_EQ(window.FinalUpper().references[1]->sezPenna, s.pen) << s.zoom;
    }
    // Unlike the vertices, the reference points are the window's own objects, so its pen widths do
    // not reach the stage's drawing.
    EXPECT_EQ(W().objects.referencePoints[1]->sezPenna, 2) << "the drawing's own points keep their pen";

    // The picture: with one arch's two positions, at 100 % only.
    EXPECT_FALSE(window.Key("Arcata")->isEnabled());
    // From the opening pair this key takes away the final lower arch and brings in the initial
    // upper one. Only the upper arch is then on view, and its picture is the one asked for with
    // true.
    PressIn(window, "Inf_F");
    EXPECT_TRUE(Shown(window.InitialUpper()));
    EXPECT_FALSE(Shown(window.FinalLower()));
    ASSERT_TRUE(window.Key("Arcata")->isEnabled());
    PressIn(window, "Arcata");
    EXPECT_TRUE(window.PictureShown(true));
    PressIn(window, "Zoom+");
    EXPECT_FALSE(window.PictureShown(true));
    EXPECT_FALSE(window.Key("Arcata")->isEnabled());
    // Back at 100 % the key can be used again.
    PressIn(window, "Zoom-");
    EXPECT_TRUE(window.Key("Arcata")->isEnabled());
    // The key stays disabled through the mixed views until Sup_I leaves the lower arch alone; the
    // picture shown next is the lower one, asked for with false.
    PressIn(window, "Sup_F");
    EXPECT_FALSE(window.Key("Arcata")->isEnabled());
    PressIn(window, "Inf_I");
    EXPECT_FALSE(window.Key("Arcata")->isEnabled());
    PressIn(window, "Sup_I");
    PressIn(window, "Arcata");
    EXPECT_TRUE(window.PictureShown(false));
    EXPECT_FALSE(window.PictureShown(true));

    PressIn(window, "OK");
    EXPECT_FALSE(window.isVisible());
    // Closing empties the window's list of shared vertices, while the window object itself can
    // still be read.
    EXPECT_TRUE(window.FinalUpper().curve->vertici.empty());
    EXPECT_EQ(W().objects.ownArch->vertici.size(), 67u) << "the stage's curve stays";
}

TEST_F(ByxOldSuperimposedLowerTest, ASegmentOnTheLowerArchMakesTheOwnCurveCyan)
{
    // Makes sure the fixture really started on the lower arch before the curves are judged.
    ASSERT_EQ(m_startup->ArchStage()->FirstRegion(), 3);
    Place();
    SuperimposedWindow& window = OpenWindow();
    EXPECT_EQ(window.FinalLower().curve->vertici[5].get(), W().objects.ownArch->vertici[5].get()) << "the own curve is the lower arch";
    // The colour goes with the arch, not with whose curve it is: upper is green and lower is cyan,
    // as in the test with an upper segment.
    EXPECT_EQ(window.FinalLower().curve->colore, 0xFFFF00);
    EXPECT_EQ(window.FinalUpper().curve->vertici[5].get(), W().objects.oppositeArch->vertici[5].get());
    EXPECT_EQ(window.FinalUpper().curve->colore, 0xFF00);
    // The main window taking the focus closes it.
    window.activateWindow();
    Window().activateWindow();
    // The change of focus arrives through the event loop, so the closing is waited for rather than
    // checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !window.isVisible(); }, ZelkTest::kEffectWaitMs));
    EXPECT_TRUE(window.FinalLower().curve->vertici.empty());
}

// The window is whole on the screen's free area, frame included, however large the occlusal
// pictures; the printer dialog its "Setup" opens comes over it, and the window stays shown meanwhile.
TEST_F(ByxOldSuperimposedTest, TheWindowFitsTheScreenAndStaysWhileItsPrinterDialogIsOpen)
{
    Place();
    // Occlusal pictures of a scanner's size: taller and wider than any screen here.
    for (Bitmap2D* picture : { W().upper.get(), W().lower.get() }) {
        // 3000 x 2500 pixels at 15 twips each. Only the stored sizes change, not the images, and
        // they have to be set before the window opens for its opening size to be tested.
        picture->latoCopiaX = 3000 * 15.0;
        picture->latoCopiaY = 2500 * 15.0;
    }
    SuperimposedWindow& window = OpenWindow();
    const QRect area = window.screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, which the plain geometry leaves out.
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "frame " << window.frameGeometry().width() << "x"
                                                        << window.frameGeometry().height() << " on " << area.width() << "x" << area.height();
    EXPECT_NE(window.windowType(), Qt::Tool) << "a tool window goes away behind a dialog";
    bool asked = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        // The hook may be called for other dialogs too; only the printer dialog is examined, and
        // asked records that it came.
        if (!qobject_cast<QPrintDialog*>(dialog))
            return;
        asked = true;
        dialog->show();
        EXPECT_EQ(dialog->parentWidget(), &window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.isMinimized());
    };
    PressIn(window, "Setup");
    m_dialogs.beforeAccept = nullptr;
    EXPECT_TRUE(asked);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ByxOldSuperimposedTest, ThePrintHasFourPanelsOnOnePageAndTheWindowComesBack)
{
    Place();
    SuperimposedWindow& window = OpenWindow();
    // Leaves the opening view first, so that the checks after the print show a return to the two
    // final arches and not to the view chosen here.
    PressIn(window, "Inf_I");
    PressIn(window, "Stampa");
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << ZelkTest::PdfInfo(m_pdf).toStdString();
    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(m_pdf);
    int letters = 0;
    QString text;
    for (const ZelkTest::PdfWord& word : words) {
        // The comparison adds 1 for each word that equals the text; one such word per panel makes
        // four.
        letters += word.text == TextTable::Text(179);
        text += word.text + QLatin1Char(' ');
    }
    EXPECT_EQ(letters, 4) << text.toStdString();
    for (int caption : { 171, 172, 173, 174 })
        EXPECT_TRUE(text.contains(TextTable::Text(caption))) << caption << " " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ada"))) << "the main window's caption is the title";
    // Back to the final arches on the window's own surface.
    EXPECT_TRUE(Shown(window.FinalUpper()));
    EXPECT_TRUE(Shown(window.FinalLower()));
    EXPECT_FALSE(Shown(window.InitialUpper()));
    EXPECT_FALSE(Shown(window.InitialLower()));
    // White is the colour of these segments in the window; a colour left over from printing would
    // show up here.
    EXPECT_EQ(window.InitialUpper().segments[0]->colore, 0xFFFFFF);

    // A print that cannot come out is said, and the window is restored all the same.
    ZelkTest::LockedFolder locked(m_dir.FilePath(QStringLiteral("out")));
    if (!locked.IsLocked())
        GTEST_SKIP() << "no folder can be locked here";
    SetPrintFile(m_dir.FilePath(QStringLiteral("out/again.pdf")));
    // The view is changed again, so the restoring after a failed print is tested on its own and
    // not passed on from the first one.
    PressIn(window, "Inf_I");
    PressIn(window, "Stampa");
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("again.pdf")));
    EXPECT_TRUE(Shown(window.FinalUpper()));
    EXPECT_FALSE(Shown(window.InitialUpper()));
    EXPECT_EQ(window.InitialUpper().segments[0]->colore, 0xFFFFFF);
}

TEST_F(ByxOldResultWindowsTest, TheTableAndNotesPrintOnAPageAfterTheTwoOfTheDrawing)
{
    // Two decimals, to show that the table prints the width as entered and does not round it to
    // 8.3.
    Place({ { 11, QStringLiteral("8.25") } });
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        dialog->show();
        for (const char* name : { "Check1_0", "Check1_1", "Check1_2", "Check2" }) {
            auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
            // A fatal failure here leaves only the hook, before the button below is clicked.
            ASSERT_TRUE(box && box->isEnabled()) << name;
            // Clicks near the left edge, on the box itself: a check box can be wider than its mark
            // and text, and a click in the empty part would not switch it.
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1_0")), Qt::LeftButton);
    };
    Press("Toolbar1", "Stampa");
    m_dialogs.beforeAccept = nullptr;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ZelkTest::PdfInfo(m_pdf));
    EXPECT_EQ(pages.captured(1), QStringLiteral("3")) << "mask 6 without fitting";
    const QString text = PdfText();
    // The table's columns, one below the other as the words are read.
    EXPECT_TRUE(text.contains(QStringLiteral("17 16 15 14 13 12 11 41 42"))) << text.toStdString();
    // The values follow the column of teeth above: six 3s for 17 to 12, then 8.25 for 11, then 3
    // for 41.
    EXPECT_TRUE(text.contains(QStringLiteral("mm 3 3 3 3 3 3 8.25 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("27 26 25 24 23 22 21 31"))) << text.toStdString();
}
