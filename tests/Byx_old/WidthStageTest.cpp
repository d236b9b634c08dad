// The last stage the user's way on a case replayed to the accepted arch curves: widths measured on
// the occlusal pictures or typed, the table stored and restored, the teeth laid on the arches.
#include "StageFixture.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/stages/Stage320.h"
#include "programs/Byx_old/stages/Stage330.h"
#include "programs/Byx_old/windows/ToothPicker.h"

#include <QImage>
#include <QTableWidget>
#include <QTest>

#include <utility>

using namespace ByxOld;

namespace {

class ByxOldWidthStageTest : public ByxOldTest::ByxOldTeethFixture {
protected:
    void SetUp() override
    {
        ByxOldTeethFixture::SetUp();
        ReachWidthStage();
        m_dialogs.questions.clear();
    }
    Stage330& Stage() { return *m_startup->WidthStage(); }
    QTableWidget& Grid() { return *Window().Grid1(); }
    QTableWidgetItem& Cell(int row, int column) { return *Grid().item(row, column); }
    QColor Colour(int row, int column) { return Cell(row, column).background().color(); }
    // A point inside the upper or the lower occlusal picture.
    QPointF InUpper(double dx = 0) { return QPointF(W().upper->X - 200 + dx, W().upper->Y + 50); }
    QPointF InLower(double dx = 0) { return QPointF(W().lower->X - 200 + dx, W().lower->Y + 50); }
    void ClickAt(QPointF p, Qt::MouseButton button = Qt::LeftButton) { Click(p.x(), p.y(), button); }
    void PickTooth(bool upper, int index)
    {
        ToothPicker* picker = upper ? Window().UpperPicker() : Window().LowerPicker();
        ASSERT_TRUE(picker->isVisible());
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, picker->Area(index).center());
    }
    // Chooses the arch's picture, its tooth, and measures from `from` to `from` + (d, 0).
    void Measure(bool upper, int index, double d)
    {
        const QPointF from = upper ? InUpper() : InLower();
        ClickAt(from);
        PickTooth(upper, index);
        ClickAt(from);
        ClickAt(from + QPointF(d, 0), Qt::RightButton);
    }
    void SelectCell(int row, int column)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, Grid().visualItemRect(&Cell(row, column)).center());
        ASSERT_EQ(Grid().currentRow(), row);
        ASSERT_EQ(Grid().currentColumn(), column);
    }
    void Type(int row, int column, const char* text)
    {
        SelectCell(row, column);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, Grid().visualItemRect(&Cell(row, column)).center());
        QTest::keyClicks(&Grid(), QString::fromLatin1(text));
    }
    // Every cell still empty gets the width typed.
    void FillEmpty(const char* width)
    {
        for (int row = 1; row <= 14; ++row)
            for (int column = 1; column <= 2; ++column)
                if (Cell(row, column).text().isEmpty())
                    Type(row, column, width);
    }
    bool Enabled(const char* key) { return Window().Key(QStringLiteral("Toolbar330"), QString::fromLatin1(key))->isEnabled(); }
    // The stored text as it stands in the file, its leading blank included.
    QString Raw(const char* key)
    {
        QFile file(StateFile());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("(no file)");
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(QByteArray(key) + '='))
                return QString::fromLatin1(line.mid(static_cast<int>(qstrlen(key)) + 1)).remove(QLatin1Char('\r'));
        return QStringLiteral("(missing)");
    }
    double StoredNumber(const QString& key) { return CaseIni::Leggi_Numero_Ini(QStringLiteral("E330"), key, -12345, StateFile()); }
};

const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

} // namespace

TEST_F(ByxOldWidthStageTest, TwoClicksWriteTheCutWidthInTheToothsCell)
{
    EXPECT_FALSE(Window().UpperPicker()->isVisible());
    EXPECT_TRUE(Grid().isVisible());
    struct Case {
        double d;
        const char* text;
    } cases[] = { { 75.3, " 7.53" }, { 75.39, " 7.53" }, { 70.0, " 7" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Measure(true, 0, c.d);
        EXPECT_EQ(Cell(1, 1).text(), QString::fromLatin1(c.text)) << "17 is row 1, column 1";
        EXPECT_EQ(Colour(1, 1), kGreen);
        EXPECT_TRUE(W().objects.measureSegment->visibile);
        EXPECT_EQ(Stage().PointFlags(), 0);
        // The same tooth stays chosen; the next measure needs the picker again.
        PickTooth(true, 0);
    }

    // The distal click first: the first point is still the left button's.
    const QPointF from = InUpper();
    ClickAt(from);
    PickTooth(true, 1);
    ClickAt(from + QPointF(60, 0), Qt::RightButton);
    EXPECT_EQ(Cell(2, 1).text(), QString()) << "one point is no width";
    ClickAt(from);
    EXPECT_EQ(Cell(2, 1).text(), QStringLiteral(" 6"));
    EXPECT_NEAR(Stage().Measured(0, 1).x, from.x(), 0.1);
    EXPECT_NEAR(Stage().Measured(1, 1).x, from.x() + 60, 0.1);

    // The lower arch: 46 is row 13, column 1.
    Measure(false, 1, 81.0);
    EXPECT_EQ(Cell(13, 1).text(), QStringLiteral(" 8.1"));
    EXPECT_FALSE(Window().UpperPicker()->isVisible());
    EXPECT_TRUE(Window().LowerPicker()->isVisible());

    FillEmpty("7");
    Press("Toolbar330", "OK");
    EXPECT_EQ(Stored("E330", "WS_ID"), QStringLiteral("1"));
    EXPECT_EQ(Raw("Misura_Molare2_Sup_D"), QStringLiteral(" 7")) << "the cell as shown";
    EXPECT_EQ(Raw("Misura_Molare1_Inf_D"), QStringLiteral(" 8.1"));
    EXPECT_EQ(Raw("Misura_Canino_Inf_S"), QStringLiteral("7"));
    EXPECT_NEAR(StoredNumber(QStringLiteral("Posizione_Molare1_Sup_D_X0")), from.x(), 0.1) << "the left point under _X0";
    EXPECT_NEAR(StoredNumber(QStringLiteral("Posizione_Molare1_Sup_D_X1")), from.x() + 60, 0.1);
    EXPECT_EQ(StoredNumber(QStringLiteral("Posizione_Premolare2_Sup_D_X0")), 0.0) << "typed, not measured";
}

TEST_F(ByxOldWidthStageTest, APlacedPointKeepsTheOtherPictureFromTakingTheClick)
{
    ClickAt(InUpper());
    PickTooth(true, 4);
    ClickAt(InUpper());
    ASSERT_EQ(Stage().PointFlags(), 1);
    ClickAt(InLower());
    EXPECT_EQ(Stage().SelectedArch(), 0) << "ignored with a point placed";
    EXPECT_EQ(Stage().SelectedTooth(), 4);
    EXPECT_FALSE(Window().LowerPicker()->isVisible());

    // Without a placed point the lower picture takes over and the tooth is forgotten.
    PickTooth(true, 4);
    PickTooth(true, 4);
    ASSERT_EQ(Stage().PointFlags(), 0);
    ClickAt(InLower());
    EXPECT_EQ(Stage().SelectedArch(), 1);
    EXPECT_EQ(Stage().SelectedTooth(), -1);
    EXPECT_TRUE(Window().LowerPicker()->isVisible());
    EXPECT_FALSE(Window().UpperPicker()->isVisible());
    // Outside both pictures: no picker, nothing measured.
    Click(W().xray->X, W().xray->Y);
    EXPECT_EQ(Stage().SelectedArch(), 255);
    EXPECT_FALSE(Window().LowerPicker()->isVisible());
}

TEST_F(ByxOldWidthStageTest, AutoMovesOnToTheNextToothButNotPastTheLast)
{
    // A press on the drawing makes auto usable again.
    ClickAt(InUpper());
    Press("Toolbar1", "auto");
    ASSERT_TRUE(Window().Key(QStringLiteral("Toolbar1"), QStringLiteral("auto"))->isChecked());
    Measure(true, 12, 100);
    EXPECT_EQ(Stage().SelectedTooth(), 13) << "26 measured, 27 chosen";
    EXPECT_EQ(Window().UpperPicker()->Selected(), 13);
    EXPECT_EQ(Cell(2, 2).text(), QStringLiteral(" 10"));
    ClickAt(InUpper());
    ClickAt(InUpper(90), Qt::RightButton);
    EXPECT_EQ(Cell(1, 2).text(), QStringLiteral(" 9"));
    EXPECT_EQ(Stage().SelectedTooth(), 13) << "27 is the last";
}

TEST_F(ByxOldWidthStageTest, ATypedWidthForgetsTheMeasuredPointsAndTheWindowsWait)
{
    Measure(true, 0, 75.3);
    FillEmpty("3");
    Press("Toolbar330", "OK");
    ASSERT_TRUE(Enabled("Bolton"));
    ASSERT_TRUE(Enabled("Classe"));
    ASSERT_EQ(Colour(1, 1), kGreen);

    Type(1, 1, "7.5");
    EXPECT_EQ(Cell(1, 1).text(), QStringLiteral("7.5"));
    EXPECT_EQ(Colour(1, 1), kWhite);
    EXPECT_FALSE(Enabled("Bolton"));
    EXPECT_FALSE(Enabled("Classe"));
    // Letters are not taken.
    QTest::keyClicks(&Grid(), QStringLiteral("x,"));
    EXPECT_EQ(Cell(1, 1).text(), QStringLiteral("7.5"));
    Press("Toolbar330", "OK");
    EXPECT_EQ(StoredNumber(QStringLiteral("Posizione_Molare2_Sup_D_X0")), 0.0);
    EXPECT_EQ(Stored("E330", "Misura_Molare2_Sup_D"), QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(Stage().Width(0, 1), 7.5);
}

// Tab goes on to the next width cell, past the tooth numbers to the next row, and Shift+Tab back:
// "8", Tab, "8" fills two cells, not one with 88.
TEST_F(ByxOldWidthStageTest, TabMovesToTheNextWidthCell)
{
    Type(1, 1, "8");
    QTest::keyClick(&Grid(), Qt::Key_Tab);
    QTest::keyClicks(&Grid(), QStringLiteral("8"));
    EXPECT_EQ(Cell(1, 1).text(), QStringLiteral("8"));
    EXPECT_EQ(Cell(1, 2).text(), QStringLiteral("8"));
    QTest::keyClick(&Grid(), Qt::Key_Tab);
    EXPECT_EQ(Grid().currentRow(), 2);
    EXPECT_EQ(Grid().currentColumn(), 1) << "the next row's first width";
    QTest::keyClicks(&Grid(), QStringLiteral("7.5"));
    EXPECT_EQ(Cell(2, 1).text(), QStringLiteral("7.5"));
    QTest::keyClick(&Grid(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Grid().currentRow(), 1);
    EXPECT_EQ(Grid().currentColumn(), 2);
    EXPECT_EQ(Cell(1, 2).text(), QStringLiteral("8")) << "moving changes nothing";
}

// The two widths of a row are drawn at one height, though their columns align them to the bottom
// and to the top of their cells.
TEST_F(ByxOldWidthStageTest, TheTwoWidthsOfARowStandOnOneLine)
{
    Type(3, 1, "12.5");
    QTest::keyClick(&Grid(), Qt::Key_Tab);
    QTest::keyClicks(&Grid(), QStringLiteral("12.5"));
    ASSERT_EQ(Cell(3, 2).text(), QStringLiteral("12.5"));
    Grid().setCurrentCell(5, 0);
    const QImage shown = Grid().viewport()->grab().toImage();
    // The first and last pixel rows of dark ink in a cell.
    const auto ink = [&](int column) {
        const QRect cell = Grid().visualItemRect(&Cell(3, column));
        int top = -1, bottom = -1;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                if (qGray(shown.pixel(x, y)) < 100) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return std::make_pair(top, bottom);
    };
    const auto left = ink(1), right = ink(2);
    ASSERT_GE(left.first, 0) << "no width drawn";
    EXPECT_EQ(left, right) << "the widths drawn from " << left.first << " and from " << right.first;
}

TEST_F(ByxOldWidthStageTest, AnIncompleteTableIsRefusedAndAZeroCountsAsPresent)
{
    FillEmpty("3");
    Type(14, 2, "");
    Press("Toolbar330", "OK");
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals[0], TextTable::Text(54) + QStringLiteral(" / ") + TextTable::Text(53));
    EXPECT_TRUE(Stored("E330", "WS_ID").isEmpty()) << "nothing written";
    EXPECT_TRUE(Stored("E330", "Misura_Molare2_Inf_S").isEmpty());
    EXPECT_FALSE(Enabled("Bolton"));

    Type(14, 2, "0");
    Press("Toolbar330", "OK");
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(Stored("E330", "WS_ID"), QStringLiteral("1"));
    EXPECT_EQ(Stored("E330", "Misura_Molare2_Inf_S"), QStringLiteral("0"));
    EXPECT_TRUE(Enabled("Bolton"));
}

TEST_F(ByxOldWidthStageTest, AReopenedCaseShowsItsStoredTable)
{
    Measure(true, 0, 75.3);
    Measure(false, 13, 66.6);
    FillEmpty("3");
    Press("Toolbar330", "OK");

    Start();
    ChooseStage(6);
    ASSERT_EQ(W().stageIndex, 6);
    EXPECT_EQ(Cell(1, 1).text(), QStringLiteral("7.53")) << "read back without its blank";
    EXPECT_EQ(Colour(1, 1), kGreen);
    EXPECT_EQ(Cell(14, 2).text(), QStringLiteral("6.66"));
    EXPECT_EQ(Colour(14, 2), kGreen);
    EXPECT_EQ(Cell(2, 1).text(), QStringLiteral("3"));
    EXPECT_EQ(Colour(2, 1), kWhite);
    EXPECT_FALSE(Enabled("Bolton")) << "placed again only by OK";

    // A case whose widths were never stored starts empty and white.
    CaseIni::Scrivi_Ini(QStringLiteral("E330"), QStringLiteral("WS_ID"), QStringLiteral("0"), StateFile());
    Start();
    ChooseStage(6);
    EXPECT_EQ(Cell(1, 1).text(), QString());
    EXPECT_EQ(Colour(1, 1), kWhite);
}

TEST_F(ByxOldWidthStageTest, OKLaysTheTeethOnTheArchesAndStoresTheChain)
{
    FillEmpty("3");
    Press("Toolbar330", "OK");
    ASSERT_TRUE(Enabled("FinestraArcate"));
    const SharedObjects& o = W().objects;
    for (const auto& dot : o.contactDots)
        EXPECT_TRUE(dot->visibile);
    // The own curve is the upper arch's: its dots come first.
    ASSERT_TRUE(m_startup->ArchStage()->OwnIsUpper());
    EXPECT_NEAR(o.contactDots[16]->x0(), o.upperIncisalOcclusal->x0(), 1e-9);
    EXPECT_NEAR(o.contactDots[33]->x0(), o.lowerIncisalOcclusal->x0(), 1e-9);
    // The final upper left molar on 26's mesial contact, the lower right one on 46's.
    EXPECT_NEAR(W().teeth[0].finalLeftMolar->cRes->x0(), o.contactDots[12]->x0(), 1e-6);
    EXPECT_TRUE(W().teeth[0].finalLeftMolar->profilo->visibile);
    EXPECT_NEAR(W().teeth[1].finalRightMolar->cRes->x0(), o.contactDots[20]->x0(), 1e-6);
    // The stored chain: link m of an arch joins its dots m and m + 1.
    for (int tooth = 1; tooth <= 14; ++tooth)
        for (const bool upper : { true, false }) {
            const QString stem = QStringLiteral("PosizioneF_") + Stage330::KeyStem(tooth, upper);
            const size_t o0 = upper ? 0 : 17;
            const auto& a = o.contactDots[o0 + static_cast<size_t>(tooth - 1)];
            const auto& b = o.contactDots[o0 + static_cast<size_t>(tooth)];
            EXPECT_NEAR(StoredNumber(stem + QStringLiteral("_X0")), a->x0(), 1e-9) << stem.toStdString();
            EXPECT_NEAR(StoredNumber(stem + QStringLiteral("_Y0")), a->y0(), 1e-9) << stem.toStdString();
            EXPECT_NEAR(StoredNumber(stem + QStringLiteral("_X1")), b->x0(), 1e-9) << stem.toStdString();
            EXPECT_NEAR(StoredNumber(stem + QStringLiteral("_Y1")), b->y0(), 1e-9) << stem.toStdString();
        }
    EXPECT_DOUBLE_EQ(Stage().Sums().upperTotal, 36.0);
    EXPECT_DOUBLE_EQ(Stage().Sums().lowerAnterior, 18.0);

    // Hiding the arches hides the dots and references, and shows them again as they were.
    ASSERT_TRUE(o.referencePoints[0]->visibile);
    Press("Toolbar330", "VistaArcate");
    EXPECT_FALSE(o.contactDots[3]->visibile);
    EXPECT_FALSE(o.referencePoints[0]->visibile);
    EXPECT_FALSE(o.ownArch->visibile);
    Press("Toolbar330", "VistaArcate");
    EXPECT_TRUE(o.contactDots[3]->visibile);
    EXPECT_TRUE(o.referencePoints[0]->visibile);
}

TEST_F(ByxOldWidthStageTest, AnArchTooShortForItsWidthsIsSaidAndStoresNoChain)
{
    FillEmpty("60");
    Press("Toolbar330", "OK");
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals[0], QStringLiteral("Errore / ") + TextTable::Text(159));
    EXPECT_EQ(Stored("E330", "WS_ID"), QStringLiteral("1")) << "the widths are stored all the same";
    EXPECT_TRUE(Stored("E330", "PosizioneF_Molare2_Sup_D_X0").isEmpty());
    EXPECT_FALSE(Enabled("Bolton"));
    EXPECT_FALSE(Enabled("FinestraArcate"));
    EXPECT_FALSE(W().objects.contactDots[0]->visibile);
}

TEST_F(ByxOldWidthStageTest, TheDisplacementsLaterButtonsReplayTheStoredStages)
{
    FillEmpty("3");
    Press("Toolbar330", "OK");
    const double dot = W().objects.contactDots[5]->x0();

    // Avanti: the stored construction drawn again, not yet accepted.
    Start();
    ChooseStage(3);
    Press("Toolbar310", "Avanti");
    EXPECT_EQ(W().stageIndex, 4);
    EXPECT_TRUE(W().objects.construction->visibile);
    EXPECT_TRUE(Window().Key(QStringLiteral("Toolbar320"), QStringLiteral("ArcataOK"))->isEnabled());

    // Fine: straight to the finished diagram.
    Start();
    ChooseStage(3);
    Press("Toolbar310", "Fine");
    EXPECT_EQ(W().stageIndex, 6);
    EXPECT_TRUE(W().objects.contactDots[5]->visibile);
    EXPECT_NEAR(W().objects.contactDots[5]->x0(), dot, 1e-6);
    EXPECT_TRUE(Enabled("Bolton"));
}
