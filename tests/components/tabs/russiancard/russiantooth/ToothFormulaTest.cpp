/*
 * Checks the dental chart in three layers: one tooth's cell, the picture of the whole chart, and
 * the two working together on a wizard page. The picture turns a press or an arrow key into a
 * chosen tooth and signals it; on the page this choice loads that tooth's codes from the record
 * into the cell. Codes travel back to the record when another tooth is chosen, or at once when
 * they come from the menu or a letter key. Surfaces count from 1, but their texts are stored from
 * index 0, so surface 6 is at [5].
 */
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/russiancard/russiantooth/RusianTooth.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothChart.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothPicture.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/studies/RusianData.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Zelk::Components::RusianCardWizard;
using Zelk::Components::RusianTooth;
using Zelk::Components::RussianToothPicture;
using Zelk::Studies::RusianData;
namespace Chart = Zelk::Components::RussianToothChart;

namespace {

// Whole text of the menu entry to pick. It has to be set before the press that opens the menu,
// because ChooseToothCode takes no other argument.
QString g_toothChoice;
void ChooseToothCode(QMenu* menu)
{
    // With no entry of that text the menu closes without a choice, and it is the test's later
    // check of the record that fails.
    for (QAction* action : menu->actions()) {
        if (action->text() == g_toothChoice) {
            action->trigger();
            return;
        }
    }
}

// A key of a Cyrillic layout, as the window system delivers it.
void PressCyrillic(QWidget* widget, int key)
{
    // The key value doubles as the character, so 0x0424 arrives as the text "Ф". sendEvent
    // delivers directly to the widget before it returns, so callers can check the result on the
    // next line.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(widget, &release);
}

// Middle of a tooth's rectangle in picture coordinates, rounded down by the integer division. A
// number the chart does not hold gives (0, 0) and no failure, so pass only numbers from kChart.
QPoint Centre(int fdi)
{
    for (const Chart::Tooth& tooth : Chart::kChart) {
        if (tooth.fdi == fdi)
            return QPoint(tooth.left + tooth.width / 2, tooth.top + tooth.height / 2);
    }
    return QPoint();
}

} // namespace

TEST(ToothCellTest, KindsAnchorsAndHitOrder)
{
    // The last digit alone does not decide the kind: 35 is of kind 2 but 55 of kind 3, as milk
    // teeth follow their own rule.
    const struct {
        int fdi;
        int kind;
    } kinds[] = { { 11, 1 }, { 22, 1 }, { 42, 1 }, { 52, 1 }, { 81, 1 }, { 13, 2 }, { 35, 2 }, { 54, 2 }, { 73, 2 },
        { 16, 3 }, { 28, 3 }, { 48, 3 }, { 55, 3 }, { 85, 3 } };
    for (const auto& k : kinds) {
        RusianTooth cell(-1, nullptr, nullptr);
        cell.SetTooth(k.fdi);
        EXPECT_EQ(cell.GetToothKind(), k.kind) << k.fdi;
    }
    int teeth = 0;
    // FDI numbers 32 permanent teeth (4 x 8) and 20 milk teeth (4 x 5). The range also runs over
    // numbers without a tooth, such as 19 or 60, which must count as zero surfaces.
    for (int fdi = 10; fdi < 90; ++fdi)
        teeth += Chart::SurfaceCount(fdi) ? 1 : 0;
    EXPECT_EQ(teeth, 52);

    // A kind-2 tooth has one middle surface, 5, anchored at x 50; a kind-3 tooth splits the middle
    // into 5 and 6, at 42 and 58.
    const struct {
        int fdi;
        int surface;
        QPoint anchor;
    } anchors[] = { { 11, 1, { 12, 50 } }, { 11, 2, { 50, 26 } }, { 11, 3, { 88, 50 } }, { 11, 4, { 50, 75 } },
        { 13, 1, { 17, 50 } }, { 13, 2, { 50, 17 } }, { 13, 5, { 50, 50 } }, { 16, 5, { 42, 50 } }, { 16, 6, { 58, 50 } } };
    for (const auto& a : anchors) {
        RusianTooth cell(-1, nullptr, nullptr);
        cell.SetTooth(a.fdi);
        EXPECT_EQ(cell.GetCodeAnchor(a.surface), a.anchor) << a.fdi << "/" << a.surface;
    }

    RusianTooth cell(-1, nullptr, nullptr);
    cell.show();
    QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(cell.GetSelectedSurface(), 0) << "no tooth yet: a press selects nothing";
    cell.SetTooth(16);
    // Points at 45 and 55 fall on either side of the split middle. A press on the very edge gives
    // -1, which differs from the 0 of a cell without a tooth.
    const struct {
        QPoint at;
        int surface;
    } presses[] = { { { 5, 50 }, 1 }, { { 50, 5 }, 2 }, { { 95, 50 }, 3 }, { { 50, 95 }, 4 }, { { 45, 50 }, 5 },
        { { 55, 50 }, 6 }, { { 0, 50 }, -1 } };
    for (const auto& p : presses) {
        QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, p.at);
        EXPECT_EQ(cell.GetSelectedSurface(), p.surface) << p.at.x() << "," << p.at.y();
    }
}

TEST(ToothCellTest, KeysAndSurfaceSelection)
{
    RusianTooth cell(-1, nullptr, nullptr);
    cell.SetTooth(13);
    ASSERT_EQ(cell.GetSelectedSurface(), 1);
    cell.SetTooth(13);
    cell.SelectNextSurface();
    // Setting 13 again must not reset the selection that SelectNextSurface moved from 1 to 2; only
    // a different tooth starts over at 1.
    cell.SetTooth(13);
    EXPECT_EQ(cell.GetSelectedSurface(), 2) << "the same tooth keeps the surface";
    cell.SetTooth(14);
    EXPECT_EQ(cell.GetSelectedSurface(), 1);
    cell.show();
    // Tooth 14 has five surfaces, so Left wraps from 1 to 5 and Right wraps back. That leaves
    // surface 1 selected, whose text the key loop reads at [0].
    QTest::keyClick(&cell, Qt::Key_Left);
    EXPECT_EQ(cell.GetSelectedSurface(), 5) << "left of surface 1 is the last";
    QTest::keyClick(&cell, Qt::Key_Right);
    EXPECT_EQ(cell.GetSelectedSurface(), 1);
    const struct {
        int key;
        const wchar_t* code;
    } keys[] = { { 0x0421, L"С" }, { 0x041A, L"К" }, { 0x041F, L"П" }, { 0x0413, L"Г" }, { 0x0424, L"Ф" } };
    for (const auto& k : keys) {
        PressCyrillic(&cell, k.key);
        EXPECT_EQ(cell.GetSurfaceTexts()[0], k.code) << k.key;
    }
    // Cleared first, since the loop above leaves its last code in surface 1 and the emptiness
    // check would fail on it.
    cell.SetTexts(L"", L"", L"", L"", L"", L"");
    for (const int latin : { int(Qt::Key_C), int(Qt::Key_K), int(Qt::Key_P), int(Qt::Key_R) })
        QTest::keyClick(&cell, Qt::Key(latin));
    EXPECT_TRUE(cell.GetSurfaceTexts()[0].empty()) << "Latin look-alikes set nothing";
}

TEST(ToothPictureTest, ClicksAndMovesChooseTeeth)
{
    RusianData card;
    RussianToothPicture picture(&card, nullptr);
    picture.show();
    ASSERT_TRUE(picture.HasPicture());
    QSignalSpy chosen(&picture, &RussianToothPicture::ChangeTooth);
    QTest::keyClick(&picture, Qt::Key_Left);
    ASSERT_EQ(chosen.count(), 1);
    // takeFirst also empties the spy, so the next count starts from zero again.
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), -1) << "an arrow before any choice";
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(365, 20)); // between 12 and 11
    EXPECT_EQ(chosen.count(), 0);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(309, 6));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 12);
    // Down from 11 goes round through 51, 81 and 41 back to 11, and Up goes the other way. 16 and
    // 26 have no milk tooth in their column and go straight to the other jaw. Left and Right wrap
    // at the row ends, 18 to 28 and 65 to 55.
    const struct {
        int from;
        Qt::Key key;
        int to;
    } moves[] = { { 18, Qt::Key_Left, 28 }, { 65, Qt::Key_Right, 55 }, { 16, Qt::Key_Down, 46 }, { 11, Qt::Key_Up, 41 },
        { 53, Qt::Key_Down, 83 }, { 11, Qt::Key_Down, 51 }, { 51, Qt::Key_Down, 81 }, { 81, Qt::Key_Down, 41 },
        { 41, Qt::Key_Down, 11 }, { 41, Qt::Key_Up, 81 }, { 81, Qt::Key_Up, 51 }, { 51, Qt::Key_Up, 11 },
        { 26, Qt::Key_Down, 36 }, { 36, Qt::Key_Down, 26 } };
    for (const auto& m : moves) {
        QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, Centre(m.from));
        QTest::keyClick(&picture, m.key);
        EXPECT_EQ(picture.GetSelectedTooth(), m.to) << m.from;
    }
    // Written straight into the record after the picture was built, so the repaint has to read the
    // record afresh.
    card.ToothSurfaces(85)[5] = L"П";
    picture.repaint();
    const QImage shot = picture.grab().toImage();
    bool red = false;
    // Scans 8 by 9 pixels right of and above the anchor and stops at the first red one, as the
    // exact pixels of a letter depend on the font.
    for (int dx = 0; dx < 8 && !red; ++dx)
        for (int dy = -8; dy <= 0 && !red; ++dy)
            red = shot.pixelColor(206 + dx, 252 + dy).red() > 180 && shot.pixelColor(206 + dx, 252 + dy).green() < 120;
    EXPECT_TRUE(red) << "the stored code of 85, surface 6, at its anchor";
}

namespace {

class ToothFormulaPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The runner belongs to the class, not to one cell, so it can be set before the wizard
        // exists and must be taken back in TearDown. It answers the menu without a user.
        RusianTooth::SetMenuRunner(&ChooseToothCode);
        wizard = std::make_unique<RusianCardWizard>(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(wizard.get()));
        wizard->itemTree->setCurrentItem(wizard->item21_2_4TreeItem);
        // A fatal failure here keeps the test body from running, so the tests may use toothPicture
        // unchecked.
        ASSERT_NE(wizard->toothPicture, nullptr);
    }
    void TearDown() override { RusianTooth::SetMenuRunner(nullptr); }
    void ClickTooth(int fdi) { QTest::mousePress(wizard->toothPicture, Qt::LeftButton, Qt::NoModifier, Centre(fdi)); }

    // Declared before the wizard, which holds its address: members are destroyed in reverse order,
    // so the record outlives its user.
    RusianData card;
    std::unique_ptr<RusianCardWizard> wizard;
};

} // namespace

TEST_F(ToothFormulaPageTest, ChangeToothStoresThePreviousToothAndLoadsTheNext)
{
    EXPECT_EQ(wizard->toothCell->GetCurrentTooth(), -1) << "no tooth until one is chosen";
    card.ToothSurfaces(12)[0] = L"К";
    card.ToothSurfaces(16)[5] = L"R";
    ClickTooth(11);
    EXPECT_EQ(wizard->toothCell->GetCurrentTooth(), 11);
    // Fills the cell for tooth 11; the record of 11 is checked after 12 is chosen, the step that
    // must have stored these texts.
    wizard->toothCell->SetTexts(L"С", L"П", L"", L"Г", L"", L"");
    ClickTooth(12);
    EXPECT_EQ(card.ToothSurfaces(11)[0], L"С");
    EXPECT_EQ(card.ToothSurfaces(11)[3], L"Г");
    EXPECT_EQ(wizard->toothCell->GetSurfaceTexts()[0], L"К");
    ClickTooth(16);
    EXPECT_EQ(wizard->toothCell->GetSurfaceTexts()[5], L"R");
    // Coming from 16, which filled all its places, the four-surface tooth 11 must blank the two it
    // does not use.
    ClickTooth(11);
    EXPECT_TRUE(wizard->toothCell->GetSurfaceTexts()[4].empty()) << "a kind-1 tooth loads two empty texts";
    EXPECT_EQ(card.ToothSurfaces(16)[5], L"R");
    for (int fdi : { 13, 21, 36, 85 })
        EXPECT_TRUE(card.ToothSurfaces(fdi)[0].empty()) << fdi << " untouched";
}

TEST_F(ToothFormulaPageTest, MenuAndLetterKeysReachTheRecordAtOnce)
{
    ClickTooth(36);
    g_toothChoice = QStringLiteral("П - пломба");
    QTest::mousePress(wizard->toothCell, Qt::RightButton, Qt::NoModifier, QPoint(50, 5)); // surface 2
    EXPECT_EQ(card.ToothSurfaces(36)[1], L"П");
    // A widget has focus only in an active window, so the check gives way where the window system
    // did not activate the wizard.
    EXPECT_TRUE(wizard->toothPicture->hasFocus() || !wizard->isActiveWindow());

    ClickTooth(22);
    QTest::keyClick(wizard->toothPicture, Qt::Key_Return);
    PressCyrillic(wizard->toothCell, 0x0424);
    EXPECT_EQ(card.ToothSurfaces(22)[0], L"Ф") << "a letter key's code is stored without another choice";
    // Leaving the page must not overwrite the stored code with something older.
    wizard->itemTree->setCurrentItem(wizard->item21_2_3TreeItem);
    EXPECT_EQ(card.ToothSurfaces(22)[0], L"Ф");
}
