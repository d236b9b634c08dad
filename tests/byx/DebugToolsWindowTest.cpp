// The debug tools window over a case folder the model library filled: the tooth check, the export
// plots and the two drawing switches.
#include "programs/Byx/DebugToolsWindow.h"
#include "programs/Byx/ProjectRecord.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A grid cell that was not filled has no item, so a null item is read as an empty text; the tests
// use this to check for blank cells.
QString Cell(QTableWidget* grid, int row, int column)
{
    return grid->item(row, column) ? grid->item(row, column)->text() : QString();
}

} // namespace

// The grid row is the tooth number: column 0 repeats it, column 1 holds the width from
// MEASUREMENTS.txt and column 2 the width worked out from the two points in TEETH.txt.
TEST(DebugToolsWindowTest, ToothCheckPutsBothWidthsSideBySide)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    // The highest tooth, 47, stands in the last line, so the grid gets 48 rows, from 0 to 47.
    dir.WriteFile(QStringLiteral("MEASUREMENTS.txt"), "tooth;width\n11;8.5\n26;10\n47;11.25\n");
    // Quadrant 1's first tooth 3 x 4 apart in x-y (and far in z); the others zero.
    QByteArray line = "0;0;0;3;4;90";
    // Six more teeth complete the seven of a quadrant. Their two points differ by 5 in z alone,
    // and since z is left out of the width they come to 0.00; the first tooth gives the root of 9
    // + 16, which is 5.00.
    for (int i = 1; i < 7; ++i)
        line += ";0;0;0;0;0;5";
    // One line per quadrant, all alike, so tooth 41 from the fourth line shows the same 5.00 as
    // tooth 11 from the first.
    dir.WriteFile(QStringLiteral("TEETH.txt"), line + "\n" + line + "\n" + line + "\n" + line + "\n");
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    Byx::DebugToolsWindow window(record);
    window.show();
    // Buttons are found by object name; if the name changes in the window, findChild returns null
    // here.
    window.findChild<QPushButton*>(QStringLiteral("cmd_action2"))->click();
    EXPECT_EQ(window.Grid()->rowCount(), 48) << "the last line decides the rows";
    EXPECT_EQ(Cell(window.Grid(), 11, 1), QStringLiteral("8.5"));
    EXPECT_EQ(Cell(window.Grid(), 47, 0), QStringLiteral("47"));
    EXPECT_EQ(Cell(window.Grid(), 11, 2), QStringLiteral("5.00"));
    EXPECT_EQ(Cell(window.Grid(), 12, 2), QStringLiteral("0.00")) << "points apart only in z";
    EXPECT_EQ(Cell(window.Grid(), 41, 2), QStringLiteral("5.00"));
    // Tooth 15 has no line in MEASUREMENTS.txt, so its measured width stays blank.
    EXPECT_TRUE(Cell(window.Grid(), 15, 1).isEmpty());
}

TEST(DebugToolsWindowTest, SwitchesAndExportPlots)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    // One pixel per unit, with the origin at (50, 25): the arch point (10, -5) becomes pixel 10 +
    // 50 = 60 and -5 + 25 = 20, which is the pixel and the "60.0" checked below.
    dir.WriteFile(QStringLiteral("parameters.ini"), "[UPPER_OCCLUSAL.BMP]\nsizeX=100\nsizeY=50\nminX=-50\nmaxX=50\nminY=-25\nmaxY=25\n");
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("sup.bmp"))));
    ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("UPPER_OCCLUSAL.bmp"))));
    dir.WriteFile(QStringLiteral("UPPER.txt"), "0;0;0;10;-5;1,ignored\n");
    // After the tooth and its width come two points, at x -40 and -20 with y 0. They land on
    // pixels 10 and 30 in row 25, and the pixel probed below, (20, 25), lies halfway.
    dir.WriteFile(QStringLiteral("MEASUREMENTS.txt"), "21;8;-40;0;0;-20;0;0\n");
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    Byx::DebugToolsWindow window(record);
    window.show();

    window.Switch(0)->click();
    window.Switch(1)->click();
    EXPECT_TRUE(record.visualizzaCirconferenze);
    EXPECT_EQ(record.occ.offsetCaninoSiNo, -1);
    // This button puts both switches' values back in the record, as the two lines after it check.
    window.findChild<QPushButton*>(QStringLiteral("cmd_action1"))->click();
    EXPECT_FALSE(record.visualizzaCirconferenze);
    EXPECT_EQ(record.occ.offsetCaninoSiNo, 0);

    // "sup": the arch points as red pixels over the upper picture, and the grid of 645 rows.
    window.findChild<QPushButton*>(QStringLiteral("cmdVerificaEsportazione0"))->click();
    EXPECT_EQ(window.PlotPicture().pixelColor(50, 25), QColor(255, 0, 0));
    EXPECT_EQ(window.PlotPicture().pixelColor(60, 20), QColor(255, 0, 0));
    // Two triples were read, yet the grid keeps its 645 rows; the next test shows when it grows.
    EXPECT_EQ(window.Grid()->rowCount(), 645);
    EXPECT_EQ(Cell(window.Grid(), 1, 1), QStringLiteral("60.0"));
    EXPECT_EQ(Cell(window.Grid(), 2, 0), QString()) << "one row per triple, the rest empty";

    // "mis sup": the measure drawn over the occlusal picture, y turned up.
    window.findChild<QPushButton*>(QStringLiteral("cmdVerificaEsportazione2"))->click();
    EXPECT_NE(window.PlotPicture().pixelColor(20, 25), QColor(Qt::white));
    // "supinf" without the lower files says what is missing.
    window.findChild<QPushButton*>(QStringLiteral("cmdVerificaEsportazione1"))->click();
    EXPECT_EQ(dialogs.warnings.size(), 1);
}

TEST(DebugToolsWindowTest, TheArchGridGrowsToTheTriplesReadUpToABound)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("parameters.ini"), "[UPPER_OCCLUSAL.BMP]\nsizeX=100\nminX=0\nmaxX=100\nminY=0\n");
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("sup.bmp"))));
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    Byx::DebugToolsWindow window(record);
    window.show();
    auto* sup = window.findChild<QPushButton*>(QStringLiteral("cmdVerificaEsportazione0"));
    // Builds one line of the given number of triples. The first is written before the loop, so the
    // loop adds one fewer: arch(2) is "1;2;3;1;2;3".
    const auto arch = [](int triples) {
        QByteArray line = "1;2;3";
        for (int t = 1; t < triples; ++t)
            line += ";1;2;3";
        return line + "\n";
    };
    // 700 is above the usual 645 rows, so the grid has to grow; rows count from 0, which makes 699
    // the last.
    dir.WriteFile(QStringLiteral("UPPER.txt"), arch(700));
    sup->click();
    EXPECT_EQ(window.Grid()->rowCount(), 700);
    EXPECT_EQ(Cell(window.Grid(), 699, 0), QStringLiteral("699"));
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    // The refused file leaves the grid of the previous click as it was, and the warning names the
    // number of triples found.
    dir.WriteFile(QStringLiteral("UPPER.txt"), arch(100001));
    sup->click();
    EXPECT_EQ(window.Grid()->rowCount(), 700) << "a file above the bound is not read";
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].contains(QStringLiteral("100001")));
}
