/*
 * Prints the study from the tab to a PDF and reads the result back with the command line tools
 * pdfinfo and pdftotext. Print() prepares the answer of the file dialog and clicks the button; the
 * file, the recorded opening and the error messages are examined right after. Rows() turns a
 * labelled line of the text into one value per model, which lets a test check the arithmetic of
 * the printed tables. A successful print also changes the stored working directory, so the fixture
 * saves and restores it.
 */
#include "components/tabs/analysis/AnalisysTabFixture.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/measurements/PARIndexAnalyse.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <clocale>
#include <memory>

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Waits up to 60 seconds for the tool and returns what it wrote to standard output. A tool that
// cannot be started gives an empty string and no failure here; it comes to light in the checks on
// the text.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class AnalisysTabReportTest : public AnalisysTabTest::TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        // A failed assertion in SetUp() keeps the test body from running, so the tests can rely on
        // the folder.
        ASSERT_TRUE(m_dir.IsValid());
        m_opener = std::make_unique<UrlRecorder>(QStringLiteral("file"));
        // These settings are one shared instance, and a print stores the folder of its file in
        // them.
        m_workingDirectory = Settings::Instance().GetWorkingDirectory();
    }
    void TearDown() override
    {
        m_opener.reset();
        Settings::Instance().SetWorkingDirectory(m_workingDirectory);
        TabFixture::TearDown();
    }
    void Print(const QString& answer)
    {
        // The answer has to be in place before the click, because the click is handled before
        // mouseClick() returns. An empty answer plays a cancelled dialog.
        m_dialogs.nextSaveFile = answer;
        QTest::mouseClick(tab->GetJuxtapositionButton(), Qt::LeftButton);
    }
    // The values of every line of the text that starts with the label, in order.
    static std::vector<QStringList> Rows(const QString& text, const QString& label)
    {
        std::vector<QStringList> rows;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            // The blank demanded after the label rejects words that merely begin with it. As the
            // line is trimmed, it also drops a label that no value follows.
            if (!trimmed.startsWith(label + QLatin1Char(' ')))
                continue;
            // The rest of the line begins with blanks, and skipping empty parts keeps them from
            // becoming a first, empty value. A line "Sum  0  2  0" gives 0, 2 and 0, one for each
            // model.
            rows.push_back(trimmed.mid(label.size()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
        }
        return rows;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    // Stands in for the desktop's opener of local files.
    std::unique_ptr<UrlRecorder> m_opener;
    std::wstring m_workingDirectory;
};

} // namespace

TEST_F(AnalisysTabReportTest, ThreeModelsPrintEightPagesSideBySide)
{
    // Together with the fixture's own scene these make three models, printed as the columns A, B
    // and C. Widths are entered for A.
    study->AddGeometry(Zelk::Geometry::MakeSharedScene());
    study->AddGeometry(Zelk::Geometry::MakeSharedScene());
    // Model A: upper six 48.0, lower six 35.5 and the posterior teeth, so every Bolton value is formed.
    for (unsigned id : { 0u, 8u })
        Measure(id, 8.5f);
    for (unsigned id : { 1u, 9u })
        Measure(id, 7.0f);
    for (unsigned id : { 2u, 10u })
        Measure(id, 8.5f);
    for (unsigned id : { 16u, 24u })
        Measure(id, 5.5f);
    for (unsigned id : { 17u, 25u })
        Measure(id, 6.0f);
    for (unsigned id : { 18u, 26u })
        Measure(id, 6.25f);
    for (unsigned id : { 3u, 4u, 5u, 11u, 12u, 13u, 19u, 20u, 21u, 27u, 28u, 29u })
        Measure(id, 7.0f);

    // Geometry 1 is the second model, so this score has to turn up in column B.
    MeasuringOf(*study->GetGeometry(1)).GetPARIndexAnalyse()->GetScores()[9] = 2;

    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Kept as a string of its own, because a later setlocale() may overwrite the buffer the
    // returned pointer refers to.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    // Where this locale is not installed the call changes nothing, and the German Qt default alone
    // asks for a decimal comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const QString path = m_dir.FilePath(QStringLiteral("report.pdf"));
    Print(path);
    // Both locales go back before the first assertion, since a failed assertion leaves the test at
    // once.
    std::setlocale(LC_NUMERIC, numeric.c_str());
    QLocale::setDefault(locale);

    ASSERT_TRUE(QFile::exists(path)) << m_dialogs.criticals.join('\n').toStdString();
    // The stored folder ends with a slash, which has to be added for the comparison.
    EXPECT_EQ(Settings::Instance().GetWorkingDirectory(), m_dir.FilePath(QString()).toStdWString() + L"/");
    ASSERT_EQ(m_opener->opened.size(), 1);
    EXPECT_EQ(m_opener->opened[0], QUrl::fromLocalFile(path));

    const QString info = RunTool(QStringLiteral("pdfinfo"), { path });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // The first page as a picture for the eye, in the build folder.
    RunTool(QStringLiteral("pdftoppm"), { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path,
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../analysis-report")) });
    const QString text = RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    for (const char* title : { "BOLTON", "TONN", "ANTERIO", "LUNDSTROM", "PONT", "POPOVICH", "KORKHAUS", "PAR INDEX" })
        EXPECT_TRUE(text.contains(QLatin1String(title))) << title;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("A\\s+B\\s+C"))));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << "a point whatever the locale";

    // Each deviation row is its jaw's index minus its expectation, partial block first.
    for (const char* jaw : { "Maxilla", "Mandible" }) {
        SCOPED_TRACE(jaw);
        const auto index = Rows(text, QLatin1String(jaw) + QStringLiteral(" index"));
        const auto expected = Rows(text, QLatin1String(jaw) + QStringLiteral(" exp. index"));
        const auto deviation = Rows(text, QLatin1String(jaw) + QStringLiteral(" deviation"));
        // Each label must occur at least twice, once per block; the assertions stop the test
        // before the vectors are indexed too far.
        ASSERT_GE(index.size(), 2u);
        ASSERT_GE(expected.size(), 2u);
        ASSERT_GE(deviation.size(), 2u);
        for (std::size_t block = 0; block < 2; ++block) {
            ASSERT_EQ(index[block].size(), 3);
            const double difference = index[block][0].toDouble() - expected[block][0].toDouble();
            // The three printed values are rounded separately, so the difference of two of them
            // may be one tenth off the third. 0.11 allows that tenth and a little floating-point
            // error. Column 0 is model A.
            EXPECT_NEAR(deviation[block][0].toDouble(), difference, 0.11) << block;
        }
    }
    // 8.5 + 7.0 + 8.5 on each side make 48.0. The lower six call for 35.5 / 0.772 = 45.98, so the
    // upper jaw is 2.0 over; the upper six call for 48.0 x 0.772 = 37.06, so the lower jaw is 1.6
    // short.
    EXPECT_EQ(Rows(text, QStringLiteral("Maxilla index"))[0][0], QStringLiteral("48.0"));
    EXPECT_EQ(Rows(text, QStringLiteral("Maxilla deviation"))[0][0], QStringLiteral("2.0"));
    EXPECT_EQ(Rows(text, QStringLiteral("Mandible deviation"))[0][0], QStringLiteral("-1.6"));
    // Only the scored components count: B's centreline, nothing on A and C.
    EXPECT_EQ(Rows(text, QStringLiteral("Sum"))[0], QStringList({ "0", "2", "0" }));
}

TEST_F(AnalisysTabReportTest, AStudyWithoutModelsPrintsTheEightPagesWithoutColumns)
{
    tab->SetStudy(nullptr);
    Zelk::Studies::Study empty(false);
    tab->SetStudy(&empty);
    const QString path = m_dir.FilePath(QStringLiteral("empty.pdf"));
    Print(path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), { path }).contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\b"))));
    const QString text = RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    // An empty text would pass the negative check that follows, so this one shows that the report
    // was really read.
    EXPECT_TRUE(text.contains(QStringLiteral("PAR INDEX")));
    EXPECT_FALSE(text.contains(QStringLiteral("Partial index")));
    // The local study ends with this test while the tab lives on until TearDown(), so the tab is
    // given the fixture's study again.
    tab->SetStudy(study.get());
}

TEST_F(AnalisysTabReportTest, CancelWritesNothingAndAFailureIsNamed)
{
    // A folder different from the test's own, so a stored path would be noticed after the cancel.
    Settings::Instance().SetWorkingDirectory(L"/kept/");
    Print(QString());
    EXPECT_TRUE(QDir(m_dir.FilePath(QString())).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(Settings::Instance().GetWorkingDirectory(), std::wstring(L"/kept/"));
    EXPECT_TRUE(m_opener->opened.isEmpty());
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    const QString missing = m_dir.FilePath(QStringLiteral("no-such-folder/report.pdf"));
    // The parent folder does not exist, so the file cannot be created. One message naming the path
    // is expected, and nothing may be opened.
    Print(missing);
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals[0].contains(missing)) << m_dialogs.criticals[0].toStdString();
    EXPECT_TRUE(m_opener->opened.isEmpty());
}
