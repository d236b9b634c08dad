// The aligner report from a staged scene: stripping values and their rounding, the cell colours by
// movement ratio, missing teeth, the table page, the page count, and how a run ends.
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SetupStepState.h"
#include "geometry/SceneFixtures.h"
#include "geometry/ScannedJawsSegmentation.h"
#include "support/LockedFolder.h"
#include "support/PdfProbe.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"
#include "support/FakeUserDialogs.h"
#include "support/UrlRecorder.h"
#include "zelk/components/tabs/aligners/AlignerReportData.h"
#include "zelk/components/tabs/aligners/AlignersPdfGenerator.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/TransformBuilders.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ToothCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

using SceneFixtures::Geometry;
using SceneFixtures::GeometryObject;
using Zelk::Components::AlignersPdfGenerator;
using Zelk::Components::StartAlignerReport;
using Zelk::Geometry::ToothDistances;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// The tens digit is the quadrant and the units digit the place in it, both counted from 1, with
// eight places to a quadrant: 11 gives 0, 18 gives 7, 21 gives 8 and 47 gives 30.
int ToothIndexOf(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }

// Puts the smaller number first, so a pair written as 21, 11 finds the same entry as 11, 21. The
// key holds tooth types, not the numbers themselves.
std::pair<int, int> Key(int a, int b)
{
    return { Zelk::Math::ToothTypeOfFdi(std::min(a, b)), Zelk::Math::ToothTypeOfFdi(std::max(a, b)) };
}

// The words of one page, with how often each appears.
std::map<QString, int> WordCounts(const QString& path, int page)
{
    std::map<QString, int> counts;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(path))
        if (word.page == page)
            ++counts[word.text];
    return counts;
}

// Skips the six characters of the label and reads to the end of that line. Gives -1 when the label
// is absent and 0 when no number follows it, so neither can pass for a real page count.
int PageCount(const QString& path)
{
    const QString info = ZelkTest::PdfInfo(path);
    const int at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// Holds one scene per test and the steps that lead to a report. A test calls AddTeeth first, which
// places, moves and stages the teeth, then SetDistances if it needs contacts, and then Write or
// Run. Digest takes a snapshot of the scene for comparison before and after a run.
class AlignersPdfGeneratorTest : public ::testing::Test {
protected:
    // Where the desktop shows no folder, the user is told where the report is.
    FakeUserDialogs m_dialogs;
    // The history is one shared instance for the whole process, so it is emptied on both sides of
    // a test; otherwise entries of another test would carry over into the undo count that Digest
    // prints.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Teeth that move x mm along x between the initial and the final layout; 0 keeps a tooth still.
    void AddTeeth(const std::map<int, float>& moves)
    {
        for (const auto& [fdi, x] : moves)
            m_teeth[fdi] = SceneFixtures::AddBracketMeasuredTooth(m_scene, ToothIndexOf(fdi));
        // Runs while the teeth still stand where they were added. The matrices that shift them are
        // set afterwards, so x is the full distance between the two layouts.
        NamedMatricesOf(&m_scene)->InitializeNamedMatrices(nullptr);
        for (const auto& [fdi, x] : moves) {
            Matrix final;
            final.Translate(x, 0.0f, 0.0f);
            m_teeth[fdi]->SetMatrix(final);
        }
        // Staging comes last because the number of positions follows from the moves: 1 mm gives
        // five, 3 mm gives ten or more.
        Zelk::Geometry::StageAligners(m_scene, Zelk::Geometry::AlignerStagingOptions(), nullptr);
        HistoryManager::Instance().Clear();
    }
    // Overlaps (negative) and gaps per step, by pair.
    void SetDistances(const std::map<std::pair<int, int>, std::vector<float>>& pairs)
    {
        std::vector<ToothDistances> rows;
        for (const auto& [pair, values] : pairs)
            for (std::size_t step = 0; step < values.size(); ++step) {
                // Steps are visited from 0 upwards, so at most one row is lacking at a time and
                // rows[step] is the row of that step. A pair with a shorter list simply has no
                // entry in the later rows.
                if (rows.size() <= step)
                    rows.emplace_back(static_cast<int>(step));
                rows[step].values[Key(pair.first, pair.second)] = values[step];
            }
        // Replaces the whole list of rows, so a second call does not add to the first.
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.setupDistances.initialRows = rows; });
    }

    // Runs the report as the aligners tab does; the error text, empty once the file is written.
    QString Run(Geometry* scene, const QString& path, QProgressDialog* progress = nullptr)
    {
        // Stays in place if the callback never comes, so a run that timed out reads as an error
        // and not as the empty text of a success.
        QString result = QStringLiteral("(no end)");
        QEventLoop loop;
        // QPointer turns null if the thread object is deleted while the loop runs, which makes the
        // wait below conditional. The title and date are fixed so that tests can look for them on
        // the page.
        const QPointer<QThread> thread = StartAlignerReport(scene, path, QStringLiteral("Case Alpha"), QDate(2026, 3, 7), progress,
            [&](const QString& error) {
                result = error;
                loop.quit();
            });
        // Ends the wait after 60 seconds, so a lost callback fails the test instead of hanging it.
        // With the loop as context object, the timer does nothing once the loop is gone.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        if (thread)
            thread->wait();
        // Objects released with deleteLater are normally deleted by a running event loop, and this
        // one has ended. Sending the events here removes them before the test goes on to change or
        // destroy the scene.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    }
    // Writes to the same path on each call, so a later report replaces the earlier one and must be
    // read before the next call. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString Write()
    {
        const QString path = m_folder.FilePath(QStringLiteral("case_diagram.pdf"));
        const QString error = Run(&m_scene, path);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }

    // What the report may read but must never change.
    std::string Digest() const
    {
        // Gives text rather than a flag, so a failed comparison shows which value differs. Staging
        // data enter as counts, tooth positions as all sixteen matrix elements.
        std::ostringstream out;
        out << ParametersOf(m_scene).GetParameters().selectedObjectType << ' ' << ObjectSceneOf(&m_scene)->GetSetupStep() << ' '
            << ObjectSceneOf(&m_scene)->GetSelectedToothStep() << ' ' << ParametersOf(m_scene).GetParameters().setupDistances.initialRows.size() << ' '
            << HistoryManager::Instance().GetUndoCount() << '\n';
        for (const auto& [fdi, tooth] : m_teeth) {
            const auto& p = tooth->GetMoveableParameters();
            out << fdi << ':' << p.alignerMatrices.size() << ' ' << p.alignerValuesA.size() << ' '
                << p.alignerValuesB.size();
            const Matrix m = tooth->GetModelMatrix();
            for (int i = 0; i < 16; ++i)
                out << ' ' << m[i];
            out << '\n';
        }
        return out.str();
    }

    ZelkTest::TempDir m_folder;
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    // Refers into the object held by the owner above, so the owner has to stay declared first.
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    // Keyed by tooth number. The pointers do not own the teeth, so the map must be cleared
    // whenever the scene's items are.
    std::map<int, GeometryObject*> m_teeth;
};

TEST_F(AlignersPdfGeneratorTest, OverlapsPrintRoundedToTenthsAndGapsPrintNothing)
{
    // One mm at a quarter: five positions, so steps 1 to 4 have rows.
    AddTeeth({ { 11, 1.0f }, { 12, 1.0f }, { 13, 1.0f }, { 14, 1.0f }, { 15, 1.0f }, { 21, 1.0f } });
    // At step 1 the overlaps round to 0.3, 0.2, 0.1 and 0.0. The last prints nothing at all, not
    // even a zero, and neither does the positive 0.3 between 11 and 21. That leaves three contacts
    // and therefore "mm" three times.
    SetDistances({
        { { 11, 12 }, { 0.0f, -0.25f } },
        { { 12, 13 }, { 0.0f, -0.24f } },
        { { 13, 14 }, { 0.0f, -0.05f } },
        { { 14, 15 }, { 0.0f, -0.04f } },
        { { 11, 21 }, { 0.0f, 0.3f } },
    });
    const QString path = Write();
    // Not const, because operator[] adds a zero count for a word that is not on the page, and the
    // rows expecting 0 depend on that.
    std::map<QString, int> words = WordCounts(path, 1);
    // The contact box says "0.3 mm" (the largest over the steps), the chart "0.30" at the step.
    const struct {
        const char* word;
        int count;
    } cases[] = {
        { "0.3", 1 }, { "0.30", 1 }, { "0.2", 1 }, { "0.20", 1 }, { "0.1", 1 }, { "0.10", 1 },
        { "mm", 3 }, { "0", 0 }, { "0.00", 0 }, { "-0.3", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(words[QString::fromLatin1(c.word)], c.count) << c.word;
}

TEST_F(AlignersPdfGeneratorTest, TheLargestOverlapIsPrintedOnceThenLaterStepsShowTheirDifference)
{
    // 1 mm gives five positions, matching the five distances below, steps 0 to 4.
    AddTeeth({ { 21, 1.0f }, { 22, 1.0f } });
    // Largest at step 3; step 4 is 0.5 below it, past the warning limit.
    SetDistances({ { { 21, 22 }, { 0.0f, -0.6f, -0.7f, -0.9f, -0.4f } } });
    std::map<QString, int> words = WordCounts(Write(), 1);
    for (const char* word : { "0.60", "0.70", "0.90", "S", "0.50", "0.9" })
        EXPECT_EQ(words[QString::fromLatin1(word)], 1) << word;
    // Step 4 prints 0.90 - 0.40 = 0.50, the distance below the largest overlap, in place of its
    // own 0.40.
    EXPECT_EQ(words[QStringLiteral("0.40")], 0);
}

TEST_F(AlignersPdfGeneratorTest, CellsAreColouredByTheRoundedShareOfTheAllowedStep)
{
    // Staged merely to give the teeth their steps; the values that decide the colours are
    // overwritten below.
    AddTeeth({ { 11, 1.0f }, { 12, 1.0f }, { 13, 1.0f }, { 14, 1.0f }, { 15, 1.0f } });
    // Step 1's translation over the scene's 0.25 mm: 0.9496 rounds to 0.95 (green), 0.949 to 0.94
    // (light green), 1.045 to 1.04 (green), 1.0499 to 1.05 (red); a still step stays white.
    const std::map<int, float> ratios = { { 11, 0.9496f }, { 12, 0.949f }, { 13, 1.045f }, { 14, 1.0499f }, { 15, 0.0f } };
    for (const auto& [fdi, ratio] : ratios) {
        auto& p = m_teeth[fdi]->GetMoveableParameters();
        p.alignerValuesA.clear();
        p.alignerValuesB.clear();
        for (int step = 0; step < 5; ++step) {
            // Tooth 11 gets 0.9496 * 0.25 = 0.2374 mm at step 1. The other steps stay at zero and
            // so white, which leaves at most one coloured column per tooth.
            p.alignerValuesA[step] = step == 1 ? ratio * 0.25f : 0.0f;
            p.alignerValuesB[step] = 0.0f;
        }
    }
    const QImage page = ZelkTest::PdfPageColourImage(Write(), 1, 150);
    ASSERT_FALSE(page.isNull());
    // The upper chart takes the top third of the page; classify its coloured pixels into columns.
    enum Fill { None, Light, Green, Red };
    // The ranges leave room for blended edge pixels yet do not overlap: light green needs a red
    // part of 120 to 168, full green one below 60. The order of the tests therefore does not
    // matter.
    const auto classify = [](QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (r > 200 && g < 60 && b < 60)
            return Red;
        if (r < 60 && g > 200 && b < 60)
            return Green;
        if (std::abs(r - 144) < 25 && g > 215 && std::abs(b - 144) < 25)
            return Light;
        return None;
    };
    std::map<int, Fill> columns; // x of the column's first pixel, its fill
    // Far enough to the left that a coloured pixel even at x = 0 opens a new column.
    int lastX = -100;
    for (int x = 0; x < page.width(); ++x) {
        Fill fill = None;
        // Goes down the pixel column and stops at the first coloured pixel, which decides the fill
        // for this x.
        for (int y = 0; y < page.height() / 3 && fill == None; ++y)
            fill = classify(page.pixel(x, y));
        if (fill == None)
            continue;
        // A new column begins after at least three blank pixel columns. One or two blanks, such as
        // a thin line within a cell, do not split it, because lastX moves along with each coloured
        // x.
        if (x - lastX > 3)
            columns[x] = fill;
        lastX = x;
    }
    // The map is sorted by x, so the fills come out from left to right. Tooth 15 adds none, since
    // its cells are white.
    std::vector<Fill> order;
    for (const auto& entry : columns)
        order.push_back(entry.second);
    // Left to right on the page: 14, 13, 12, 11.
    EXPECT_EQ(order, (std::vector<Fill> { Red, Green, Light, Green }));
}

TEST_F(AlignersPdfGeneratorTest, AMissingToothIsCrossedOutAndTheTableListsAllThirtyTwoTeeth)
{
    // The range also runs over numbers that name no tooth, such as 19 or 20, which IsFdiTooth
    // drops. Without the eighths and 16, 27 teeth remain.
    std::map<int, float> moves;
    for (int fdi = 11; fdi <= 47; ++fdi)
        if (Zelk::Math::IsFdiTooth(fdi) && fdi % 10 != 8 && fdi != 16)
            moves[fdi] = 0.5f;
    AddTeeth(moves);
    const QString path = Write();
    // At 0.5 mm there are few positions, so both charts share page 1 and the table is page 2.
    EXPECT_EQ(PageCount(path), 2);

    // The only red on page 1 is the cross over 16: right of the page's left edge, in its upper part
    // below the chart.
    const QImage page = ZelkTest::PdfPageColourImage(path, 1, 100);
    ASSERT_FALSE(page.isNull());
    // Counts the red pixels and grows their bounding box. A null QRect united with a pixel is just
    // that pixel, so the first one needs no special case. The count must pass 20 so that a few
    // stray pixels cannot stand for the cross.
    int red = 0;
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) {
                ++red;
                area |= QRect(x, y, 1, 1);
            }
        }
    EXPECT_GT(red, 20);
    EXPECT_LT(area.right(), page.width() / 4);
    EXPECT_GT(area.top(), page.height() / 3);
    EXPECT_LT(area.bottom(), page.height() / 2);

    // The table's first column from top to bottom, and the row of the missing tooth.
    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(path);
    const auto find = [&words](const QString& text) {
        return *std::find_if(words.begin(), words.end(), [&text](const auto& w) { return w.page == 2 && w.text == text; });
    };
    ASSERT_EQ(std::count_if(words.begin(), words.end(), [](const auto& w) { return w.text == QStringLiteral("TOOTH"); }), 1);
    const ZelkTest::PdfWord header = find(QStringLiteral("TOOTH"));
    const double y16 = find(QStringLiteral("16")).CentreY();
    std::vector<ZelkTest::PdfWord> column;
    std::vector<QString> row16;
    for (const ZelkTest::PdfWord& word : words) {
        if (word.page != 2)
            continue;
        // Words centred near the header belong to the tooth number column; the header itself is
        // among them and sorts to the top.
        if (std::abs(word.CentreX() - header.CentreX()) < 100)
            column.push_back(word);
        // Gathers what else stands at the height of 16, leaving out the label itself.
        if (std::abs(word.CentreY() - y16) < 20 && word.text != QStringLiteral("16"))
            row16.push_back(word.text);
    }
    // Sorted by height, so the comparison does not depend on the order in which the words were
    // extracted.
    std::sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.CentreY() < b.CentreY(); });
    std::vector<QString> numbers;
    for (const auto& word : column)
        numbers.push_back(word.text);
    std::vector<QString> expected { QStringLiteral("TOOTH") };
    for (int index = 0; index < 32; ++index)
        expected.push_back(QString::number(Zelk::Math::FdiOfToothIndex(index)));
    EXPECT_EQ(numbers, expected);
    // One dash in each of the three columns beside the tooth number.
    EXPECT_EQ(row16, (std::vector<QString>(3, QStringLiteral("-"))));
}

// The table's headers stay in their cells in every language of the program, however long the
// translation.
TEST_F(AlignersPdfGeneratorTest, TheTableHeadersFitTheirCellsInEveryLanguage)
{
    AddTeeth({ { 11, 0.5f }, { 21, 0.5f } });
    const QStringList languages = QDir(ZelkTest::ProgramDir() + QStringLiteral("/language"))
                                      .entryList({ QStringLiteral("surgery_*.qm") }, QDir::Files, QDir::Name);
    // An empty or misplaced language folder would otherwise let the loop pass without checking a
    // single report.
    ASSERT_GE(languages.size(), 14);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(ZelkTest::ProgramDir() + QStringLiteral("/language/") + language));
        // Active just while the report is written, so that one language does not carry over into
        // the next round.
        QCoreApplication::installTranslator(&translator);
        const QString path = Write();
        QCoreApplication::removeTranslator(&translator);
        const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(path);
        // The first two rows give the cells' height and the first column's middle; a cell is five
        // rows wide.
        const auto row = [&](int index) {
            // The cells are located by tooth numbers because the header text changes with the
            // language.
            const QString tooth = QString::number(Zelk::Math::FdiOfToothIndex(index));
            return std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.page == 2 && w.text == tooth; });
        };
        ASSERT_NE(row(0), words.end());
        ASSERT_NE(row(1), words.end());
        const double height = row(1)->CentreY() - row(0)->CentreY();
        ASSERT_GT(height, 0.0);
        const double width = 5 * height;
        // The header row lies directly above the first tooth row. With that row centred at 100 and
        // a height of 20, the tooth row spans 90 to 110 and the header 70 to 90.
        const double top = row(0)->CentreY() - 1.5 * height;
        const double bottom = row(0)->CentreY() - 0.5 * height;
        const double left = row(0)->CentreX() - width / 2;
        int headerWords = 0;
        for (const ZelkTest::PdfWord& word : words) {
            // Leaves out the tooth rows. Any other word on the page counts as a header and has to
            // lie within the header row.
            if (word.page != 2 || word.CentreY() >= bottom)
                continue;
            ++headerWords;
            // Rounds down before the cast, since the cast alone cuts towards zero: a word at -0.4
            // widths would land in column 0 instead of -1 and escape the check.
            const int column = static_cast<int>(std::floor((word.CentreX() - left) / width));
            SCOPED_TRACE(word.text.toStdString());
            EXPECT_GE(column, 0);
            EXPECT_LT(column, 4);
            EXPECT_GE(word.xMin, left + column * width);
            EXPECT_LE(word.xMax, left + (column + 1) * width);
            EXPECT_GE(word.yMin, top);
            EXPECT_LE(word.yMax, bottom);
        }
        // At least one word for each of the four columns; a translation may use several.
        EXPECT_GE(headerWords, 4);
    }
}

TEST_F(AlignersPdfGeneratorTest, PagesFollowTheStepCountAndTheColouredJaws)
{
    // The table adds one page to the charts: one chart page and the table make 2, two chart pages
    // and the table make 3.
    struct Case {
        const char* name;
        std::map<int, float> moves;
        int pages;
    };
    // Below ten positions both charts share page 1; from ten on, each coloured jaw has a page.
    const Case cases[] = {
        { "few steps, both jaws", { { 11, 1.0f }, { 31, 1.0f } }, 2 },
        { "many steps, upper only", { { 11, 3.0f } }, 2 },
        { "many steps, both jaws", { { 11, 3.0f }, { 31, 3.0f } }, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is emptied for each case, and m_teeth with it, since its pointers would
        // otherwise refer to teeth of the case before.
        ItemsOf(m_scene).Clear();
        m_teeth.clear();
        AddTeeth(c.moves);
        EXPECT_EQ(PageCount(Write()), c.pages);
    }
}

TEST_F(AlignersPdfGeneratorTest, ARunEndsWithAnErrorAndNoFileWhenItCannotReport)
{
    AddTeeth({ { 11, 1.0f } });
    // A second scene with a tooth that was never staged, so the run gets past the missing scene
    // check and ends for want of stages.
    const Zelk::Geometry::OwnedScene unstagedOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& unstaged = *unstagedOwner;
    SceneFixtures::AddBracketMeasuredTooth(unstaged, 0);
    // Written before the folder is locked, as it could not be created afterwards.
    const QString existing = m_folder.WriteFile(QStringLiteral("locked/old.pdf"), QByteArray("earlier report"));
    ZelkTest::LockedFolder lock(m_folder.FilePath(QStringLiteral("locked")));
    UrlRecorder opened(QStringLiteral("file"));

    struct Case {
        const char* name;
        Geometry* scene;
        QString path;
        const char* error;
    };
    const Case cases[] = {
        { "no scene", nullptr, m_folder.FilePath(QStringLiteral("a.pdf")), "No geometry sent to thread" },
        { "no stages", &unstaged, m_folder.FilePath(QStringLiteral("b.pdf")), "No aligner stages" },
        { "missing folder", &m_scene, m_folder.FilePath(QStringLiteral("none/c.pdf")), "cannot be written" },
        { "locked file", &m_scene, existing, "cannot be written" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where the lock takes no effect the report could be written, so this case proves nothing
        // and is left out.
        if (c.path == existing && !lock.IsLocked())
            continue;
        const QString error = Run(c.scene, c.path);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.error))) << error.toStdString();
        // The locked file is meant to survive and is read back after the loop; the other paths
        // must not come into being. The next check makes sure that no partial file stays beside
        // them either.
        EXPECT_TRUE(c.path == existing || !QFile::exists(c.path));
        EXPECT_FALSE(QFile::exists(c.path + QStringLiteral(".part")));
    }
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier report"));
    // A failed run must not open the folder.
    EXPECT_TRUE(opened.opened.isEmpty());
}

TEST_F(AlignersPdfGeneratorTest, AWrittenReportOpensItsFolderAndLeavesTheSceneAsItWas)
{
    AddTeeth({ { 11, 1.0f }, { 12, 0.5f }, { 31, 1.0f } });
    SetDistances({ { { 11, 12 }, { 0.0f, -0.25f } } });
    SceneTest::EditParameters(
        m_scene, [&](auto& p) { p.selectedObjectType = Zelk::Math::ToothTypeOfFdi(31); });
    ParametersOf(m_scene).StoreSetupStepState({ 400, 400, 400 });
    // Taken after the selection and the step state are set, so a report that puts either back to
    // another value shows up as a difference.
    const std::string before = Digest();
    UrlRecorder opened(QStringLiteral("file"));
    QProgressDialog progress;
    // With auto reset on, QProgressDialog resets itself on reaching its maximum, and value() would
    // no longer give the 100 checked below.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    const QString path = m_folder.FilePath(QStringLiteral("case_diagram.pdf"));

    EXPECT_EQ(Run(&m_scene, path, &progress), QString());

    EXPECT_EQ(Digest(), before);
    ASSERT_EQ(opened.opened.size(), 1);
    // Compared as QDir, so a trailing separator makes no difference.
    EXPECT_EQ(QDir(opened.opened[0].toLocalFile()), QDir(m_folder.Path()));
    // Passes without any message too: one appears where the desktop cannot show the folder, and
    // then it must name the file.
    for (const QString& told : m_dialogs.informations)
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    EXPECT_EQ(progress.value(), 100);
    EXPECT_EQ(progress.labelText(), QStringLiteral("Diagram generation in progress"));
    std::map<QString, int> first = WordCounts(path, 1);
    EXPECT_EQ(first[QStringLiteral("Alpha")], 1);
    EXPECT_EQ(first[QStringLiteral("07-03-2026")], 1);
    // The table reads the final layout, not the step the scene shows: 11 moved 1 mm.
    std::map<QString, int> table = WordCounts(path, 2);
    // Teeth 11 and 31 moved 1 mm each, which makes two; 12 moved 0.5 mm.
    EXPECT_EQ(table[QStringLiteral("1.00")], 2);
    EXPECT_EQ(table[QStringLiteral("0.50")], 1);
}

// Scanned jaws segmented in the program, 11 moved in the set-up by 16 mm or turned by 20 degrees
// about its crown's axis: the report stages it by the move and its row gives the tooth's own move,
// in the program's language.
TEST_F(AlignersPdfGeneratorTest, AScannedToothIsStagedAndReportedByItsOwnMove)
{
    namespace Build = Zelk::Geometry::TransformBuilders;
    using Zelk::Math::Point;
    using Zelk::Math::Vector;
    ASSERT_TRUE(ScannedJawsSegmentation::SegmentForSetup(m_scene));
    GeometryObject* tooth = ScannedJawsSegmentation::Tooth(m_scene, 11);
    ASSERT_NE(tooth, nullptr);
    Point axis[2];
    ASSERT_TRUE(m_scene.GetToothAxis(ScannedJawsSegmentation::ToothIndex(11), axis));
    Vector along(axis[1] - axis[0]);
    along.Normalize();
    // Read before the first case moves the tooth, so all cases turn about the same point.
    const Point centre = tooth->GetBoundBox().GetCenter();

    struct Case {
        const char* name;
        QLocale locale;
        Vector shift;
        float degrees;
        int positions; // 0: at least one a 2 degrees
        const char* displacement;
        const char* rotation;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const Case cases[] = {
        { "16 mm along the arch", english, Vector(16.0f, 0.0f, 0.0f), 0.0f, 64, "16.00", "0.00" },
        { "the same in Polish", polish, Vector(16.0f, 0.0f, 0.0f), 0.0f, 64, "16,00", "0,00" },
        { "20 degrees about its axis", english, Vector(), 20.0f, 0, nullptr, "20.00" },
    };
    // A default constructed QLocale is the current default, kept here to be put back after the
    // cases have changed it.
    const QLocale kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        HistoryManager::Instance().Clear();
        // Read from the right: the centre goes to the origin, the tooth turns, goes back and is
        // then shifted, so a pure turn leaves the centre where it was. The matrix replaces that of
        // the case before, so moves do not add up.
        tooth->SetMatrix(Build::Product({ Build::Translation(c.shift), Build::Translation(centre),
            Build::RotationAbout(along, c.degrees), Build::NegativeTranslation(centre) }));
        Zelk::Geometry::StageAligners(m_scene, Zelk::Geometry::AlignerStagingOptions(), nullptr);
        const int positions = static_cast<int>(tooth->GetMoveableParameters().alignerMatrices.size());
        if (c.positions > 0) {
            EXPECT_EQ(positions, c.positions);
        } else {
            // 20 degrees at no more than 2 a step take ten steps, and the starting position makes
            // eleven.
            EXPECT_GE(positions, 11);
        }
        const QString path = Write();

        // The table's row of 11, left to right.
        const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(path);
        // The header gives the page and the column for the search below, as "11" alone could also
        // match a word elsewhere. It reads TOOTH in the Polish case as well, because the locale
        // changes the number format while no translator is installed.
        const auto header = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == QStringLiteral("TOOTH"); });
        ASSERT_NE(header, words.end());
        const auto label = std::find_if(words.begin(), words.end(), [&header](const auto& w) {
            return w.page == header->page && w.text == QStringLiteral("11") && std::abs(w.CentreX() - header->CentreX()) < 100;
        });
        ASSERT_NE(label, words.end());
        std::vector<ZelkTest::PdfWord> row;
        // The height picks the row, and the offset of 50 leaves out the label itself.
        for (const ZelkTest::PdfWord& word : words)
            if (word.page == header->page && std::abs(word.CentreY() - label->CentreY()) < 10 && word.CentreX() > label->CentreX() + 50)
                row.push_back(word);
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.CentreX() < b.CentreX(); });
        ASSERT_GE(row.size(), 3u);
        // The turned tooth has no expected displacement, so the first value is left unchecked
        // there.
        if (c.displacement) {
            EXPECT_EQ(row[0].text.toStdString(), c.displacement);
        }
        EXPECT_EQ(row[1].text.toStdString(), c.rotation);
        EXPECT_TRUE(row[2].text == QStringLiteral("Extrusion:") || row[2].text == QStringLiteral("Intrusion:"))
            << row[2].text.toStdString();
    }
    QLocale::setDefault(kept);
}

} // namespace
