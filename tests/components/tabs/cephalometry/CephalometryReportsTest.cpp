#include "components/tabs/cephalometry/CephalometryTabFixture.h"
#include "support/FileDialogSteps.h"
#include "support/LockedFolder.h"
#include "support/PdfProbe.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include "support/SceneParameters.h"
#include "zelk/cephalometry/CephalometryResults.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabframe/SavePrintToFileDialog.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabs/cephalometry/HarmonyBoxWidget.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/utils/HtmlTable.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>

using namespace CephalometryTabTest;
using ZelkTest::LockedFolder;
using Zelk::Cephalometry::Cephalometry;
using Zelk::Components::CephalometryTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;

namespace {

// A view layout whose picture is one flat colour.
class FlatLayout : public Zelk::Components::BaseViewWidget {
public:
    using BaseViewWidget::BaseViewWidget;
    QImage* ScreenShot(int width, int height) override
    {
        auto* image = new QImage(width, height, QImage::Format_RGB32);
        image->fill(QColor(255, 0, 255));
        shots.push_back(QSize(width, height));
        printFlag = GetPrintRender().white;
        return image;
    }
    std::vector<QSize> shots;
    bool printFlag = false;
};

// The tool's output; poppler writes "ff", "fi" and "fl" as ligatures.
QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB00), QStringLiteral("ff"))
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(QChar(0xFB03), QStringLiteral("ffi"))
        .replace(QChar(0xFB04), QStringLiteral("ffl"));
}

std::vector<QWidget*> HarmonyBoxes()
{
    std::vector<QWidget*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Zelk::Components::HarmonyBoxWidget*>(widget))
            boxes.push_back(widget);
    return boxes;
}

class CephalometryReports : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        HistoryManager::Instance().Clear();
        m_scene = m_study.GetCurrentGeometry();
        m_picture = AddPicture(L"Lateral X-ray");
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = 0; });
        m_study.GetPersonalInformation()->firstName = L"Anna";
        m_study.GetPersonalInformation()->surname = L"Nowak";
        m_stub.tab = m_tab;
        m_stub.study = &m_study;
        m_study.AddObserver(&m_stub);
        m_tab->SetStudy(&m_study);
        m_tab->visibilityChangedSlot(true);
        m_analysis = Trace(m_picture, 4);
    }
    void TearDown() override
    {
        m_stub.tab = nullptr;
        m_tab->SetStudy(nullptr);
        HistoryManager::Instance().Clear();
        QLocale::setDefault(QLocale::system());
    }
    InternalImage* AddPicture(const wchar_t* name)
    {
        auto* picture = new InternalImage(-1);
        picture->Allocate(1, name, L"");
        picture->GetData() = EncodedPicture(200, 160);
        RecordsOf(*m_scene).InsertInternalImage(picture, -1);
        return picture;
    }
    // lateral.xml traced on the picture: the four user points at fixed places, turned by degrees
    // about x and moved by shift.
    Cephalometry* Trace(InternalImage* picture, int placed, float degrees = 0.0f,
        const Zelk::Math::Point& shift = Zelk::Math::Point())
    {
        auto analysis = std::make_unique<Cephalometry>();
        EXPECT_TRUE(analysis->LoadDefinition(ZelkTest::DataFile("cephalometry/lateral.xml").toStdWString()));
        analysis->SetCurrentPointUnrecorded(-1);
        analysis->NextPointUnrecorded();
        const Zelk::Math::Point places[4] = { { 0, 0, 0 }, { 0, 40, 0 }, { 0, 35, -30 }, { 0, 30, -60 } };
        const double r = degrees * 3.141592653589793 / 180.0;
        for (int i = 0; i < placed; ++i) {
            const Zelk::Math::Point& p = places[i];
            const Zelk::Math::Point turned(0, float(p.y * std::cos(r) - p.z * std::sin(r)) + shift.y,
                float(p.y * std::sin(r) + p.z * std::cos(r)) + shift.z);
            analysis->SetPointPositionUnrecorded(analysis->GetCurrentPointIndex(), turned);
            analysis->NextPointUnrecorded();
        }
        Cephalometry* kept = analysis.get();
        picture->SetCephalometry(std::move(analysis));
        return kept;
    }
    void AnswerFileDialog(const QString& path)
    {
        m_answers.Add([this, path](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog) {
                m_answers.seen.push_back(QStringLiteral("<not a file dialog>"));
                static_cast<QDialog*>(window)->reject();
                return;
            }
            m_answers.seen.push_back(QStringLiteral("file: ") + dialog->windowTitle());
            const ::testing::AssertionResult active = ZelkTest::ShowActive(dialog);
            EXPECT_TRUE(active);
            const bool typed = active && ZelkTest::TypeFileName(*dialog, path);
            EXPECT_TRUE(typed) << ZelkTest::NameBoxText(*dialog).toStdString();
            if (!typed) {
                dialog->reject();
                return;
            }
            // Later: its overwrite question must find the answers' timer free.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        });
    }
    void AnswerName(const QString& name, bool accept)
    {
        m_answers.Add([this, name, accept](QWidget* window) {
            auto* dialog = qobject_cast<QInputDialog*>(window);
            if (!dialog) {
                m_answers.seen.push_back(QStringLiteral("<not an input dialog>"));
                static_cast<QDialog*>(window)->reject();
                return;
            }
            m_answers.seen.push_back(QStringLiteral("name: ") + dialog->labelText());
            dialog->setTextValue(name);
            accept ? dialog->accept() : dialog->reject();
        });
    }
    void Finish()
    {
        m_tab->FinshCephalometryClickedSlot();
        EXPECT_EQ(m_answers.Pending(), 0);
    }
    QString Export(Qt::KeyboardModifier modifier, const QString& path)
    {
        AnswerFileDialog(path);
        m_answers.Button(QMessageBox::No);
        m_tab->OnPrintResultTableToFilePushButtonClicked(modifier);
        EXPECT_EQ(m_answers.Pending(), 0);
        return m_answers.seen.empty() ? QString() : m_answers.seen.back();
    }

    MainWindowStub m_stub;
    Zelk::Studies::Study m_study { true };
    QMainWindow m_mainWindow;
    CephalometryTabWidget* m_tab = new CephalometryTabWidget(QStringLiteral("Cephalometry"), &m_mainWindow, {});
    Zelk::Geometry::Geometry* m_scene = nullptr;
    InternalImage* m_picture = nullptr;
    Cephalometry* m_analysis = nullptr;
    ModalAnswers m_answers;
    ZelkTest::TempDir m_dir;
};

} // namespace

TEST_F(CephalometryReports, FinishBuildsOneTableAndEnablesPrint)
{
    m_picture->SetCalibrated(false);
    EXPECT_FALSE(m_tab->GetPrintButton()->isEnabled());
    m_answers.Button(QMessageBox::No);
    Finish();
    EXPECT_EQ(m_answers.seen, std::vector<QString> { QStringLiteral("Results: Do you want to add results picture?") });
    const QString html = QString::fromStdWString(Zelk::Utils::HtmlTableGet());
    EXPECT_EQ(html.count(QStringLiteral("<table")), 1);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<table border='1' style='font-size:18px; background-color: white'><tr><th>LP</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>7</td><td><b>Skeletal</b></td></tr>"))) << html.toStdString();
    // Uncalibrated: a distance shows "-", an angle its value.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>1</td><td>S-N</td><td>SN</td><td>mm</td><td>-</td><td>71.00</td><td>3.00</td><td>-</td></tr>")));
    const float sna = m_analysis->GetFunctionValueAt(3).value();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>SNA</td><td>deg</td><td>%1</td>").arg(sna, 0, 'f', 2)));
    EXPECT_TRUE(m_tab->GetPrintButton()->isEnabled());
    EXPECT_FALSE(m_tab->GetResultsPicture().isNull());
    ASSERT_NE(m_tab->GetResultsTableWindow(), nullptr);
    EXPECT_EQ(m_tab->GetResultsTableWindow()->pos(), QPoint(0, 0));
}

// In Polish an angle's unit reads as the language writes it, in the results window and on the
// printed table alike; the exports keep "deg".
TEST_F(CephalometryReports, AnAnglesUnitIsInTheUsersLanguage)
{
    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    m_answers.Button(QMessageBox::No);
    Finish();
    QCoreApplication::removeTranslator(&polish);
    const QString html = QString::fromStdWString(Zelk::Utils::HtmlTableGet());
    EXPECT_TRUE(html.contains(QStringLiteral("<td>SNA</td><td>st.</td>"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<td>deg</td>"))) << html.toStdString();
    ASSERT_NE(m_tab->GetResultsTableWindow(), nullptr);
    const QStandardItemModel* values = m_tab->GetResultsTableWindow()->GetModel();
    QStringList units;
    for (int row = 0; row < values->rowCount(); ++row)
        if (const QStandardItem* unit = values->item(row, 2))
            units << unit->text();
    EXPECT_TRUE(units.contains(QStringLiteral("st."))) << units.join('|').toStdString();
    EXPECT_FALSE(units.contains(QStringLiteral("deg"))) << units.join('|').toStdString();
    EXPECT_EQ(Cephalometry::GetFunctionUnit(4), L"deg") << "as the files keep it";
}

TEST_F(CephalometryReports, FinishRefusesWithoutPictureOrWithUnplacedPoints)
{
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = -1; });
    m_answers.Button(QMessageBox::Ok);
    Finish();
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = 0; });
    m_analysis = Trace(m_picture, 2);
    m_answers.Button(QMessageBox::Ok);
    Finish();
    EXPECT_EQ(m_answers.seen,
        (std::vector<QString> { QStringLiteral("Cephalometry: Cephalometry picture is undefined"),
            QStringLiteral("Cephalometry: Can not finish. All points is not clicked") }));
    EXPECT_EQ(m_analysis->GetCurrentPointIndex(), 2);
    EXPECT_FALSE(m_tab->GetPrintButton()->isEnabled());
}

TEST_F(CephalometryReports, ResultsPictureIsOneUndoStepAndACancelAddsNothing)
{
    const std::size_t before = RecordsOf(*m_scene).GetInternalImages().size();
    m_answers.Button(QMessageBox::Yes);
    AnswerName(QStringLiteral("Cancelled"), false);
    Finish();
    EXPECT_EQ(RecordsOf(*m_scene).GetInternalImages().size(), before);

    const int steps = HistoryManager::Instance().GetUndoCount();
    m_answers.Button(QMessageBox::Yes);
    AnswerName(QStringLiteral("Results of May"), true);
    Finish();
    ASSERT_EQ(RecordsOf(*m_scene).GetInternalImages().size(), before + 1);
    EXPECT_EQ(RecordsOf(*m_scene).GetInternalImages().back()->GetName(), L"Results of May");
    const QImage added = QImage::fromData(QByteArray::fromStdString(RecordsOf(*m_scene).GetInternalImages().back()->GetData()));
    EXPECT_EQ(added.size(), m_tab->GetResultsPicture().size());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(RecordsOf(*m_scene).GetInternalImages().size(), before);
}

TEST_F(CephalometryReports, HarmonyBoxOpensOnlyForHasundAnalyses)
{
    struct Case {
        const wchar_t* name;
        bool opens;
    };
    const Case cases[] = { { L"Lateral after Hasund", true }, { L"Hasund", true }, { L"lateral hasund", false },
        { L"Lateral", false } };
    for (const Case& c : cases) {
        m_analysis->SetName(c.name);
        m_answers.Button(QMessageBox::No);
        Finish();
        const std::vector<QWidget*> boxes = HarmonyBoxes();
        EXPECT_EQ(boxes.size(), c.opens ? 1u : 0u) << QString::fromStdWString(c.name).toStdString();
        for (QWidget* box : boxes)
            delete box;
    }
}

TEST_F(CephalometryReports, TextFileHoldsHeaderLinesAndTabEndedCells)
{
    m_picture->SetCalibrated(true);
    for (const QLocale& locale : { QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany) }) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const QString chosen = m_dir.FilePath(QStringLiteral("result-") + locale.name());
        EXPECT_EQ(Export(Qt::ControlModifier, chosen), QStringLiteral("Open result file: Do you want to open the result file?"));
        const QString text = ZelkTest::ReadText(chosen + QStringLiteral(".csv"));
        const QString number = locale.toString(71.0, 'f', 2);
        const QString header = QStringLiteral("Anna Nowak -- Model file\nLateral\n\nLP\tName\tSign\tUnit\tValue\tNormal\tStandart deviation\tDifference\t\n");
        EXPECT_TRUE(text.startsWith(header)) << text.toStdString();
        const float distance = m_analysis->GetFunctionValueAt(0).value();
        const QString first = QStringLiteral("\n1\tS-N\tSN\tmm\t%1\t%2\t%3\t")
                                  .arg(locale.toString(double(distance), 'f', 2), number, locale.toString(3.0, 'f', 2));
        EXPECT_TRUE(text.contains(first)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\n7\tSkeletal\t\n8\t")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\t")));
        EXPECT_EQ(text.count(QLatin1Char('\n')), 3 + 13);
    }
}

// The header names the case: the study's file once it has one, else the model file it came from;
// the placeholder only for a case with neither.
TEST_F(CephalometryReports, TheHeaderNamesTheCaseByItsFile)
{
    struct Row {
        const char* name;
        const wchar_t* studyFile;
        const wchar_t* modelFile;
        const char* header;
    };
    const Row rows[] = {
        { "a saved study", L"/cases/Kowalski case 3.vxa", L"", "Anna Nowak -- Kowalski case 3.vxa\n" },
        { "a laboratory file", L"", L"/lab/bite.qvr", "Anna Nowak -- bite.qvr\n" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_study.SetSourceStudyFile(row.studyFile, nullptr);
        m_study.SetSourceLabModelFile(row.modelFile, nullptr);
        const QString chosen = m_dir.FilePath(QString::fromUtf8(row.name) + QStringLiteral(".csv"));
        Export(Qt::ControlModifier, chosen);
        const QString text = ZelkTest::ReadText(chosen);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(row.header))) << text.toStdString();
    }
}

TEST_F(CephalometryReports, ExportCarriesTheCurrentAnalysisAfterAnotherFinish)
{
    // Another study's finish leaves its own table in the process-wide text.
    Zelk::Utils::HtmlTableBegin();
    Zelk::Utils::HtmlTableBeginRow();
    Zelk::Utils::HtmlTableAddCell(L"Other patient's measure", false);
    Zelk::Utils::HtmlTableEndRow();
    Zelk::Utils::HtmlTableEnd();
    const QString chosen = m_dir.FilePath(QStringLiteral("current.csv"));
    Export(Qt::ControlModifier, chosen);
    const QString text = ZelkTest::ReadText(chosen);
    EXPECT_FALSE(text.contains(QStringLiteral("Other patient")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n13\tSum\tSum\t")));
}

TEST_F(CephalometryReports, FailedTextFileIsReportedAndKeepsTheOldFile)
{
    const QString chosen = m_dir.WriteFile(QStringLiteral("old.csv"), "old results");
    LockedFolder lock(m_dir.Path());
    if (!lock.IsLocked())
        GTEST_SKIP() << "this file system cannot refuse new files";
    AnswerFileDialog(chosen);
    // The file dialog asks before it replaces the old file.
    m_answers.Button(QMessageBox::Yes);
    m_answers.Button(QMessageBox::Ok);
    m_tab->OnPrintResultTableToFilePushButtonClicked(Qt::ControlModifier);
    EXPECT_EQ(m_answers.Pending(), 0);
    ASSERT_EQ(m_answers.seen.size(), 3u);
    // The box says why, not only which file.
    EXPECT_EQ(m_answers.seen.back(),
        QStringLiteral("Save result: Can not write the result file %1\n"
                       "the folder takes no new files (no permission or a read-only disk)")
            .arg(chosen));
    EXPECT_EQ(ZelkTest::ReadText(chosen), QStringLiteral("old results"));
}

TEST_F(CephalometryReports, PdfListsPatientModelAnalysisRowsAndTheViewPicture)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps.sh)";
    auto* layout = new FlatLayout(&m_mainWindow);
    m_mainWindow.setCentralWidget(layout);
    m_mainWindow.resize(800, 600);
    m_mainWindow.show();
    const QString chosen = m_dir.FilePath(QStringLiteral("report.pdf"));
    Export(Qt::NoModifier, chosen);
    ASSERT_EQ(layout->shots.size(), 1u);
    EXPECT_TRUE(layout->printFlag);
    EXPECT_FALSE(layout->GetPrintRender().white);
    const QString text = RunTool(QStringLiteral("pdftotext"), { chosen, QStringLiteral("-") });
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Anna Nowak -- Model file"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lateral")));
    for (const auto& f : m_analysis->GetFunctions())
        EXPECT_TRUE(text.contains(QString::fromStdWString(f.name))) << QString::fromStdWString(f.name).toStdString();

    const QString prefix = m_dir.FilePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"), { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), chosen, prefix });
    int magenta = 0;
    for (const QString& name : QDir(m_dir.Path()).entryList({ QStringLiteral("page*.png") })) {
        const QImage page(m_dir.FilePath(name));
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                magenta += c.red() > 200 && c.blue() > 200 && c.green() < 60;
            }
    }
    EXPECT_GT(magenta, 1000) << "the view picture is in the document";
    // No picture is left behind in the temporary folder.
    EXPECT_TRUE(QDir(QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetTemporaryDirectory()))
                    .entryList({ QStringLiteral("cephalometry_*") }, QDir::Files)
                    .isEmpty());
}

TEST_F(CephalometryReports, ComparisonAlignsTheCalibrationPoints)
{
    InternalImage* second = AddPicture(L"Later X-ray");
    Cephalometry* later = Trace(second, 4, 30.0f, Zelk::Math::Point(0, 120, -70));
    // The study's pictures in list order: the lateral X-ray, then the later one.
    for (Zelk::Components::PictureListView* list : { m_tab->GetCompareToList(), m_tab->GetCompareWithList() }) {
        list->Clear();
        list->SetStudy(&m_study);
        list->AddPicture(0);
        list->AddPicture(1);
        list->UpdateLayout();
    }
    m_tab->GetCompareToList()->SetSelectedItem(0, false);
    m_tab->GetCompareWithList()->SetSelectedItem(1, false);
    ASSERT_EQ(m_tab->GetCompareWithList()->GetSelectedPicture(), second);
    bool chooseStartsDisabled = true;
    const auto choose = [&](int current, int compared) {
        m_answers.Add([&, current, compared](QWidget* window) {
            QPushButton* button = nullptr;
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Choose"))
                    button = b;
            m_answers.seen.push_back(window->windowTitle());
            chooseStartsDisabled = chooseStartsDisabled && button && !button->isEnabled();
            window->findChild<QListWidget*>(QStringLiteral("CurrentPoints"))->setCurrentRow(current);
            chooseStartsDisabled = chooseStartsDisabled && !button->isEnabled();
            window->findChild<QListWidget*>(QStringLiteral("ComparedPoints"))->setCurrentRow(compared);
            button->click();
        });
    };
    choose(0, 0);
    choose(2, 2);
    m_tab->CompareActionTriggered();
    EXPECT_EQ(m_answers.Pending(), 0);
    EXPECT_EQ(m_answers.seen, (std::vector<QString> { QStringLiteral("Choose first calibration point"),
                                  QStringLiteral("Choose second calibration point") }));
    EXPECT_TRUE(chooseStartsDisabled);
    EXPECT_EQ(CephalometryOf(*m_scene).GetCephalometryRecord(), later);
    EXPECT_TRUE(RecordsOf(*m_scene).IsCephalometryCompareMode());
    // Every traced point of the later tracing lands on its partner.
    for (int i = 0; i < 4; ++i) {
        const Zelk::Math::Point placed
            = later->GetPoints()[std::size_t(i)].position * later->GetComparisonMatrix() + later->GetComparisonOffset();
        EXPECT_NEAR(placed.y, m_analysis->GetPoints()[std::size_t(i)].position.y, 1e-4) << i;
        EXPECT_NEAR(placed.z, m_analysis->GetPoints()[std::size_t(i)].position.z, 1e-4) << i;
    }
}

TEST_F(CephalometryReports, RejectedCalibrationDialogLeavesModelRecordAndPicture)
{
    InternalImage* second = AddPicture(L"Later X-ray");
    Cephalometry* later = Trace(second, 4, 30.0f);
    for (Zelk::Components::PictureListView* list : { m_tab->GetCompareToList(), m_tab->GetCompareWithList() }) {
        list->Clear();
        list->SetStudy(&m_study);
        list->AddPicture(1);
        list->AddPicture(0);
        list->UpdateLayout();
        list->SetSelectedItem(0, false);
    }
    m_tab->GetCompareWithList()->SetSelectedItem(1, false);
    m_answers.Add([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    m_tab->CompareActionTriggered();
    EXPECT_EQ(m_answers.Pending(), 0);
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayIndex, 1);
    EXPECT_EQ(CephalometryOf(*m_scene).GetCephalometryRecord(), m_analysis);
    EXPECT_FALSE(RecordsOf(*m_scene).IsCephalometryCompareMode());
    const Zelk::Math::Point unmoved = m_analysis->GetPoints()[1].position * m_analysis->GetComparisonMatrix();
    EXPECT_FLOAT_EQ(unmoved.y, m_analysis->GetPoints()[1].position.y);
    static_cast<void>(later);
}

TEST_F(CephalometryReports, SurgeryReportNamesEachContourWithItsMovement)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps.sh)";
    struct Move {
        float degrees, y, z;
    };
    const Move moves[] = { { 30.0f, 5.0f, -3.0f }, { -12.5f, -7.25f, 4.0f } };
    for (const Move& move : moves) {
        Zelk::Cephalometry::CephalometryContour contour;
        for (int i = 0; i < 5; ++i) {
            Zelk::Math::GeometryObjectPoint point;
            point.position = Zelk::Math::Point(0, float(i * 4), float(-i * 3));
            contour.points.push_back(point);
        }
        contour.matrix.Translate(0.0f, move.y, move.z);
        contour.matrix.RotateX(move.degrees);
        m_analysis->GetContours().push_back(contour);
    }
    const QString chosen = m_dir.FilePath(QStringLiteral("surgery.pdf"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen);
        printer.setFullPage(true);
        m_tab->paintRequestedPrintSurgeryReport(&printer);
    }
    const QString text = RunTool(QStringLiteral("pdftotext"), { chosen, QStringLiteral("-") }).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("A: Rotation 30.00 angles. Translation X: -5.00 Y: 3.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("B: Rotation -12.50 angles. Translation X: 7.25 Y: -4.00"))) << text.toStdString();
}

TEST(SavePrintToFileDialog, ButtonsGiveTheFormat)
{
    for (int which : { 1, 2 }) {
        Zelk::Components::SavePrintToFileDialog dialog(nullptr);
        QTimer::singleShot(0, [&] { (which == 1 ? dialog.GetCsvButton() : dialog.GetPdfButton())->click(); });
        EXPECT_EQ(dialog.exec(), which);
    }
}

TEST(HarmonyBox, PlacesTheBoxWhereMostValuesFit)
{
    struct Case {
        float values[5];
        int boxY;
    };
    const Case cases[] = { { { 82, 8.5f, 130, 32, 80 }, 321 }, { { 62, 14, 141, 43, 64 }, -101 },
        { { 90, 2, 125, 20, 90 }, 572 } };
    for (const Case& c : cases) {
        Zelk::Components::HarmonyBoxWidget box(nullptr);
        box.SetValues(c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], 20.0f);
        EXPECT_EQ(box.GetBoxPosition(), c.boxY) << c.values[0];
    }
    // A missing value takes no part: the same box as without its column.
    Zelk::Components::HarmonyBoxWidget partial(nullptr);
    partial.SetValues(Zelk::Components::HarmonyBoxWidget::Values { 82.0f, 8.5f, std::nullopt, 32.0f, 80.0f, std::nullopt });
    EXPECT_EQ(partial.GetBoxPosition(), 321);
    partial.resize(552, 867);
    QImage shot(partial.size(), QImage::Format_RGB32);
    partial.render(&shot);
    EXPECT_FALSE(shot.isNull());
}

TEST(HarmonyBox, WithNoValueInAWindowTheSmallestDistanceAndThenTheLowestOffsetWin)
{
    using Values = Zelk::Components::HarmonyBoxWidget::Values;
    const struct {
        const char* what;
        Values values;
        int boxY;
    } cases[] = {
        // Every marker far below the box's range: the lowest line is nearest, offset 1019.
        { "all below", { 200.0f, -100.0f, 0.0f, -100.0f, 200.0f, 20.0f }, 1024 },
        // Two markers on either side: every offset sums the same, and the first one stays.
        { "equal sums", { std::nullopt, 40.0f, 100.0f, 100.0f, 140.0f, std::nullopt }, -177 },
    };
    for (const auto& c : cases) {
        Zelk::Components::HarmonyBoxWidget box(nullptr);
        box.SetValues(c.values);
        EXPECT_EQ(box.GetBoxPosition(), c.boxY) << c.what;
    }
}

namespace {

QStringList g_debugLines;

void CollectDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        g_debugLines << message;
}

} // namespace

TEST(HarmonyBox, SaysTheBestPlaceInTheDebugOutput)
{
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectDebug);
    Zelk::Components::HarmonyBoxWidget box(nullptr);
    box.SetValues(82, 8.5f, 130, 32, 80, 20.0f);
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_debugLines.size(), 1);
    EXPECT_TRUE(g_debugLines[0].startsWith(QStringLiteral("Best nY = "))) << g_debugLines[0].toStdString();
    EXPECT_EQ(g_debugLines[0].simplified(), QStringLiteral("Best nY = 321"));
}

TEST(HarmonyBox, ADragMovesTheBoxByThePointersWay)
{
    Zelk::Components::HarmonyBoxWidget box(nullptr);
    box.SetValues(82, 8.5f, 130, 32, 80, 20.0f);
    box.show();
    // Press, move 10 pixels down with the button held, release.
    const QPoint from(300, 400);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(0, 10)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QMouseEvent release(
        QEvent::MouseButtonRelease, QPointF(from + QPoint(0, 10)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(box.GetBoxPosition(), 331);
    // After the release the pointer moves the box no more.
    QMouseEvent after(QEvent::MouseMove, QPointF(from + QPoint(0, 40)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &after);
    EXPECT_EQ(box.GetBoxPosition(), 331);
}

TEST(HarmonyBox, PrintsOnOnePage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps.sh)";
    ZelkTest::TempDir dir;
    Zelk::Components::HarmonyBoxWidget box(nullptr);
    box.SetValues(82, 8.5f, 130, 32, 80, 20.0f);
    box.resize(552, 867);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setDocName(QStringLiteral("Harmony box"));
    printer.setFullPage(true);
    const QString path = dir.FilePath(QStringLiteral("harmony.pdf"));
    printer.setOutputFileName(path);
    box.paintRequestedPrintView(&printer);
    box.paintRequestedPrintView(nullptr);
    const QString info = ZelkTest::PdfInfo(path);
    ASSERT_FALSE(info.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(info).hasMatch()) << info.toStdString();
}
