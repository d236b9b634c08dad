/*
 * Clicks the buttons and colour swatches of RusianPluginTabWidget and checks what reaches the
 * study, the disk and the user. FakeUserDialogs collects messages and dialogs, and UrlRecorder
 * collects opened files, so no test waits for a person. The fixture makes a new tab for each test
 * and puts the shared status colours back afterwards. A test hands its Study to the tab with
 * SetStudy before clicking, and the recorded messages add up over the clicks of one test. The card
 * services and the colour chooser are global hooks that have to be cleared after use.
 */
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/geometry/GeometryJob.h"
#include "zelk/geometry/MedicalCardPath.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/ToothMeasurements.h"
#include "support/UrlRecorder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::ColorPickWidget;
using Zelk::Components::RusianCardWizard;
using Zelk::Components::RusianPluginTabWidget;
using Zelk::Studies::Study;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// The answer travels through a global because the chooser is installed as a plain function. An
// invalid QColor means the user cancelled.
QColor g_chosen;
QColor Chooser(const QColor&, QWidget*) { return g_chosen; }

class RusianPluginTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings::Instance() is shared by the whole process, so the colours are taken before the
        // tab exists and put back after it is destroyed. Otherwise the swatch test would change
        // the starting colours that another test expects.
        for (int state = 0; state < 4; ++state)
            saved[state] = Settings::Instance().GetStatusColor(state);
        tab = std::make_unique<RusianPluginTabWidget>(QStringLiteral("RUS"), nullptr, Qt::WindowFlags());
        tab->resize(200, 400);
        ASSERT_TRUE(ZelkTest::ShowActive(tab.get()));
    }
    void TearDown() override
    {
        // The chooser is static, not part of the tab, so it would stay installed for later tests.
        ColorPickWidget::SetColorChooser(nullptr);
        tab.reset();
        for (int state = 0; state < 4; ++state)
            Settings::Instance().SetStatusColor(state, saved[state]);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Declared before the tab so that it is constructed first and destroyed last.
    FakeUserDialogs dialogs;
    std::unique_ptr<RusianPluginTabWidget> tab;
    QColor saved[4];
};

} // namespace

TEST_F(RusianPluginTabTest, WithoutAStudyTheButtonsDoNothing)
{
    UrlRecorder opened(QStringLiteral("file"));
    for (QPushButton* button : { tab->GetOpenCardButton(), tab->GetMeasurementReportButton(),
             tab->GetCephalometryReportButton(), tab->GetPrintCardButton() })
        Click(button);
    EXPECT_EQ(dialogs.dialogsRun, 0);
    EXPECT_TRUE(dialogs.criticals.isEmpty());
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_TRUE(opened.opened.isEmpty());
    EXPECT_EQ(tab->GetTabType(), 19);
    EXPECT_EQ(tab->objectName(), QStringLiteral("RusianPlugin"));
}

TEST_F(RusianPluginTabTest, OpeningTheCardExchangesTheNamesWithThePatientRecord)
{
    Study study(true);
    // Study(true) already holds a model at index 0, so this scene becomes index 1. Making it
    // current lets the test tell "first model" from "current model".
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    study.SetCurrentGeometryIndex(1);
    auto* info = study.GetPersonalInformation();
    info->firstName = L"Анна";
    info->surname = L"Иванова";
    tab->SetStudy(&study);
    ASSERT_EQ(study.GetClinicalCard(), nullptr);
    Zelk::Studies::RusianData* seen = nullptr;
    dialogs.acceptDialogs = false; // closed, not accepted: the card's values still go back
    // Runs while the dialog is open. ASSERT_NE in here leaves only the lambda, not the test, which
    // is why seen is checked again after the click.
    dialogs.beforeAccept = [&seen](QDialog* dialog) {
        auto* wizard = qobject_cast<RusianCardWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        // The title puts the surname first and ends in a blank.
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("МЕДИЦИНСКАЯ КАРТА - Иванова Анна "));
        EXPECT_EQ(wizard->windowModality(), Qt::ApplicationModal);
        seen = wizard->record;
        EXPECT_EQ(seen->firstName, L"Анна");
        EXPECT_EQ(seen->surname, L"Иванова");
        EXPECT_TRUE(seen->birthDate.isNull());
        // Stands for the user's typing. The new surname has to arrive in the study's personal
        // information once the dialog closes, even though it was not accepted.
        seen->surname = L"Петрова";
    };
    Click(tab->GetOpenCardButton());
    ASSERT_EQ(dialogs.dialogsRun, 1);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(RecordsOf(*study.GetGeometry(0)).GetClinicalCard(), seen)
        << "the first model's, whichever model is current";
    EXPECT_EQ(RecordsOf(*study.GetGeometry(1)).GetClinicalCard(), nullptr);
    EXPECT_EQ(info->surname, L"Петрова");
    EXPECT_TRUE(info->birthDate.isNull()) << "a null birth date stays null";
    EXPECT_TRUE(study.IsModified());

    // The same card the next time, and it is saved with the study.
    dialogs.beforeAccept = nullptr;
    // The hook had to be removed first: it expects the surname Иванова, and the card now says
    // Петрова.
    Click(tab->GetOpenCardButton());
    EXPECT_EQ(study.GetClinicalCard(), seen);
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("card.vexa"));
    study.SetSavePath(path.toStdWString(), nullptr, false);
    ASSERT_TRUE(study.SaveStudy());
    // Loads into a separate study, so the surname can only have come from the file.
    Study loaded(false);
    loaded.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(loaded.Load());
    ASSERT_NE(loaded.GetClinicalCard(), nullptr);
    EXPECT_EQ(loaded.GetClinicalCard()->surname, L"Петрова");
}

TEST_F(RusianPluginTabTest, SwatchesStoreTheFourColoursForThisRunOnly)
{
    // The program starts with green, red, orange and cyan.
    const QColor start[4] = { QColor(Qt::green), QColor(Qt::red), QColor("orange"), QColor(Qt::cyan) };
    for (int state = 0; state < 4; ++state) {
        const ColorPickWidget* swatch = tab->GetSwatch(state);
        EXPECT_EQ(QColor(swatch->GetRed(), swatch->GetGreen(), swatch->GetBlue()), start[state]) << state;
    }
    ColorPickWidget::SetColorChooser(&Chooser);
    g_chosen = QColor(10, 20, 30);
    // The swatch changes its own colour and the tab passes it on to the settings; state 0 is
    // checked to show that the other colours keep their values.
    QTest::mouseClick(tab->GetSwatch(2), Qt::LeftButton);
    EXPECT_EQ(Settings::Instance().GetStatusColor(2), QColor(10, 20, 30));
    EXPECT_EQ(Settings::Instance().GetStatusColor(0), start[0]);
    g_chosen = QColor(); // cancelled: the four are stored as they are
    // Changes the settings behind the tab's back. The cancelled click still stores all four
    // swatches, so state 1 returns from (1, 2, 3) to the red its swatch shows, while state 2 keeps
    // the (10, 20, 30) chosen before.
    Settings::Instance().SetStatusColor(1, QColor(1, 2, 3));
    QTest::mouseClick(tab->GetSwatch(3), Qt::LeftButton);
    EXPECT_EQ(Settings::Instance().GetStatusColor(1), start[1]);
    EXPECT_EQ(Settings::Instance().GetStatusColor(2), QColor(10, 20, 30));
    // Kept for this run only: a tab made later shows the colours now held.
    RusianPluginTabWidget later(QStringLiteral("RUS"), nullptr, Qt::WindowFlags());
    // The red part of (10, 20, 30), read from a second tab that took its colours from the settings
    // when it was made.
    EXPECT_EQ(later.GetSwatch(2)->GetRed(), 10);
}

TEST_F(RusianPluginTabTest, DisablingCoversEveryControl)
{
    tab->SetControlsEnabled(false);
    std::vector<QWidget*> controls { tab->GetOpenCardButton(), tab->GetMeasurementReportButton(),
        tab->GetCephalometryReportButton(), tab->GetPrintCardButton() };
    for (int state = 0; state < 4; ++state) {
        controls.push_back(tab->GetSwatch(state));
        controls.push_back(tab->GetStateLabel(state));
    }
    // Covers four buttons, four swatches and four labels. isEnabled() is also false under a
    // disabled parent, so the tab may disable them singly or together.
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    tab->SetControlsEnabled(true);
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isEnabled());
}

TEST_F(RusianPluginTabTest, CephalometryChooserWithoutAnalysesSaysSo)
{
    Study study(true);
    tab->SetStudy(&study);
    Click(tab->GetCephalometryReportButton());
    // Stops the test when nothing was reported, because first() on an empty list is undefined.
    ASSERT_EQ(dialogs.criticals.size(), 1);
    EXPECT_EQ(dialogs.criticals.first(), QStringLiteral("Error / No cephalometry has been made"));
    EXPECT_EQ(dialogs.dialogsRun, 0);
}

TEST_F(RusianPluginTabTest, CephalometryChooserListsCompleteRAnalysesOfEveryModel)
{
    ZelkTest::TempDir dir;
    // This definition has no points to place, so the analysis is complete as soon as it is loaded.
    const QString complete = dir.WriteFile(QStringLiteral("r.xml"), R"(<Cephalometry Name="R" UseR="1"/>)");
    const QString other = dir.WriteFile(QStringLiteral("other.xml"), R"(<Cephalometry Name="Other" UseR="0"/>)");
    // Its one point is never placed, so the analysis stays incomplete and must be left out
    // although it has UseR set.
    const QString open = dir.WriteFile(QStringLiteral("open.xml"),
        R"(<Cephalometry Name="Open" UseR="1"><Points><Point ID="0" Name="S" Sign="S"/></Points></Cephalometry>)");
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene(&study));
    // Each model gets one picture that qualifies and one that does not. Model 0 has a wrong type,
    // model 1 an incomplete analysis.
    const struct {
        unsigned model;
        QString definition;
    } pictures[] = { { 0, complete }, { 0, other }, { 1, open }, { 1, complete } };
    for (const auto& p : pictures) {
        auto* picture = new Zelk::Images::InternalImage(-1);
        ASSERT_TRUE(picture->Allocate(0, L"ceph", std::wstring()));
        auto analysis = std::make_unique<Zelk::Cephalometry::Cephalometry>();
        ASSERT_TRUE(analysis->LoadDefinition(p.definition.toStdWString()));
        // The picture takes over the analysis, so the local pointer is empty from here on.
        picture->SetCephalometry(std::move(analysis));
        RecordsOf(*study.GetGeometry(p.model)).AddInternalImage(picture, nullptr, false);
    }
    tab->SetStudy(&study);
    std::vector<int> listed;
    dialogs.beforeAccept = [&listed](QDialog* dialog) {
        auto* view = dialog->findChild<Zelk::Components::PictureListView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->HasSelection()) << "Apply without a choice takes the first picture";
        // The picture index runs on across the models: model 0 holds pictures 0 and 1, model 1
        // holds 2 and 3. The last match is therefore 3, where an index counted per model would
        // give 1.
        for (int i = 0; i < view->GetItemCount(); ++i)
            listed.push_back(view->GetItem(i)->GetPictureIndex());
    };
    Click(tab->GetCephalometryReportButton());
    EXPECT_EQ(dialogs.dialogsRun, 1);
    EXPECT_TRUE(dialogs.criticals.isEmpty());
    EXPECT_EQ(listed, std::vector<int>({ 0, 3 })) << "complete R analyses of both models";
}

namespace {

// The card PDF job the tab's print button reaches, recorded in place of the real one.
int g_cardJobsRun = 0;
// Set when the job is made, not when it runs, and not reset between tests.
std::wstring g_cardOutput;
// Reports success without writing anything, so the success message can be checked while no PDF
// appears on disk.
class RecordingCardJob : public Zelk::Geometry::GeometryJob {
public:
    explicit RecordingCardJob(Zelk::Geometry::Geometry* scene)
        : GeometryJob(scene)
    {
    }

protected:
    bool Execute() override
    {
        ++g_cardJobsRun;
        return true;
    }
};
// A null study gives an empty path, the same as a study without a save path.
std::wstring StudyPath(const Study* study) { return study ? study->GetSavePath() : std::wstring(); }
std::unique_ptr<Zelk::Geometry::GeometryJob> MakeCardJob(
    Zelk::Geometry::Geometry& scene, Study*, const std::wstring& output)
{
    g_cardOutput = output;
    return std::make_unique<RecordingCardJob>(&scene);
}

} // namespace

TEST_F(RusianPluginTabTest, PrintingTheCardRunsTheFirstModelsCardJobOnce)
{
    ZelkTest::TempDir dir;
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene(&study));
    study.SetCurrentGeometryIndex(1);
    study.SetSavePath(dir.FilePath(QStringLiteral("case.vexa")).toStdWString(), nullptr, false);
    tab->SetStudy(&study);
    // The counter is global, so it starts from 0 here whatever ran before.
    g_cardJobsRun = 0;
    Zelk::Geometry::SetMedicalCardServices(&StudyPath, &MakeCardJob);
    Click(tab->GetPrintCardButton());
    EXPECT_EQ(g_cardJobsRun, 0) << "no card yet: nothing to print";
    EXPECT_EQ(dialogs.warnings, QStringList { QStringLiteral(
                                    "Печать медицинской карты / Медицинская карта не заполнена: откройте её и заполните.") });
    // With the card attached, the same click now gets past the warning and reaches the job.
    study.AttachClinicalCard();
    Click(tab->GetPrintCardButton());
    EXPECT_EQ(g_cardJobsRun, 1);
    // The name is built from the study's path: case.vexa gives case_card.pdf in the same folder.
    EXPECT_EQ(QString::fromStdWString(g_cardOutput), dir.FilePath(QStringLiteral("case_card.pdf")));
    // The user is told where the PDF went.
    EXPECT_EQ(dialogs.informations,
        QStringList { QStringLiteral("Печать медицинской карты / Медицинская карта записана в файл:\n")
            + dir.FilePath(QStringLiteral("case_card.pdf")) });

    UrlRecorder opened(QStringLiteral("file"));
    // The path can still be worked out, but there is no job to write the card. That leads to the
    // error message, which names the file that could not be written.
    Zelk::Geometry::SetMedicalCardServices(&StudyPath, nullptr);
    Click(tab->GetPrintCardButton());
    // Cleared right after the last click, as the services are global and TearDown does not reset
    // them.
    Zelk::Geometry::SetMedicalCardServices(nullptr, nullptr);
    EXPECT_EQ(g_cardJobsRun, 1) << "without a job nothing is written";
    // Holds for the earlier successful click too, since the recording job writes no file.
    EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("case_card.pdf"))));
    EXPECT_TRUE(opened.opened.isEmpty());
    EXPECT_EQ(dialogs.criticals, QStringList { QStringLiteral("Печать медицинской карты / Не удалось записать медицинскую карту:\n")
                                     + dir.FilePath(QStringLiteral("case_card.pdf")) });
}

TEST_F(RusianPluginTabTest, PrintingTheCardOfAnUnsavedCaseAsksForASaveFirst)
{
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene(&study));
    // The card is attached so that the missing save path is the only thing left to stop the
    // printing.
    study.AttachClinicalCard();
    tab->SetStudy(&study);
    g_cardJobsRun = 0;
    Zelk::Geometry::SetMedicalCardServices(&StudyPath, &MakeCardJob);
    Click(tab->GetPrintCardButton());
    Zelk::Geometry::SetMedicalCardServices(nullptr, nullptr);
    EXPECT_EQ(g_cardJobsRun, 0);
    EXPECT_EQ(dialogs.warnings, QStringList { QStringLiteral("Печать медицинской карты / Исследование ещё не сохранено: "
                                                             "сохраните его, чтобы записать медицинскую карту рядом.") });
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

namespace {

// Adds a saved study and a folder of its own to the tab fixture. TearDown destroys the tab before
// these members go, so the study outlives the tab that uses it.
class ProtocolReportTest : public RusianPluginTabTest {
protected:
    void SetUp() override
    {
        // Must come first, because the base class creates the tab that SetStudy is called on
        // below.
        RusianPluginTabTest::SetUp();
        path = dir.FilePath(QStringLiteral("case.vexa"));
        study.SetSavePath(path.toStdWString(), nullptr, false);
        tab->SetStudy(&study);
    }
    // First of the members, so the folder is still there when the study is destroyed.
    ZelkTest::TempDir dir;
    Study study { true };
    QString path;
    UrlRecorder opened { QStringLiteral("file") };
};

} // namespace

TEST_F(ProtocolReportTest, ProtocolIsWrittenBesideTheStudyAndOpened)
{
    Zelk::Studies::RusianData* card = study.AttachClinicalCard();
    card->surname = L"Иванова";
    Zelk::Geometry::Geometry& scene = *study.GetGeometry(0);
    ZelkTest::Measure(scene, 0, 8.5f); // tooth 11
    // Counted after the one measurement is made and before the click, so that any measurement
    // added by the report itself would show.
    const std::size_t measurements = MeasuringOf(scene).GetToothMeasurements().size();
    Click(tab->GetMeasurementReportButton());
    // The protocol takes the study's name with only the extension changed, unlike the printed
    // card, which is called case_card.pdf.
    const QString pdf = dir.FilePath(QStringLiteral("case.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    ASSERT_EQ(opened.opened.size(), 1);
    EXPECT_EQ(opened.opened.first(), QUrl::fromLocalFile(pdf));
    EXPECT_EQ(MeasuringOf(scene).GetToothMeasurements().size(), measurements)
        << "reading widths adds no measurement";
    EXPECT_TRUE(dialogs.criticals.isEmpty());
}

TEST_F(ProtocolReportTest, WithoutACardOrAPathNothingIsWritten)
{
    // The study from SetUp has a save path but no card.
    Click(tab->GetMeasurementReportButton());
    EXPECT_EQ(dialogs.warnings.size(), 1) << "no card";
    // The opposite case: a card but no path. The warnings add up, so the count goes from 1 to 2.
    Study unsaved(true);
    unsaved.AttachClinicalCard();
    tab->SetStudy(&unsaved);
    Click(tab->GetMeasurementReportButton());
    EXPECT_EQ(dialogs.warnings.size(), 2) << "no path";
    EXPECT_TRUE(opened.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("case.pdf"))));
    // An empty path with the extension put on the end would give a file called just ".pdf" in the
    // working directory.
    EXPECT_FALSE(QFile::exists(QStringLiteral(".pdf")));
}

TEST_F(ProtocolReportTest, AnUnwritableFolderIsReportedAndNothingOpened)
{
    study.AttachClinicalCard();
    // The folder "gone" is never created, so the PDF cannot be written there. The tab already
    // points at this study and needs no second SetStudy.
    study.SetSavePath(dir.FilePath(QStringLiteral("gone/case.vexa")).toStdWString(), nullptr, false);
    Click(tab->GetMeasurementReportButton());
    ASSERT_EQ(dialogs.criticals.size(), 1);
    EXPECT_TRUE(dialogs.criticals.first().contains(QStringLiteral("gone/case.pdf")));
    EXPECT_TRUE(opened.opened.isEmpty());
}
