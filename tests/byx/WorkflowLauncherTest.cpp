// The main window's workflow buttons over a temporary archive: which of them a case enables, and a
// case taken through its step windows with the bar's Back, Next and Close project, the main window
// hidden meanwhile and back afterwards.
#include "ArchiveFixture.h"

#include "support/ActiveWindow.h"
#include "support/ArgumentRecorder.h"

#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/CaseRecordWindow.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/UcByx.h"
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/OldProgramHandOver.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StepWindowFrame.h"
#include "programs/Byx/Startup.h"
#include "programs/Byx/WorkflowLauncher.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using Byx::PatientArchive;
using Byx::ProjectPopUp;
using Older::IniFile;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WorkflowLauncherTest : public ArchiveFixture {
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        AddPatient(QStringLiteral("Verdi"), QStringLiteral("Luca"), QStringLiteral("00007"));
        const QString patient = m_archive.PatientFolder(QStringLiteral("00007"));
        const QString radio = QDir(patient).filePath(QStringLiteral("Radio.ini"));
        IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("1"));
        IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Data"), QStringLiteral("05/06/2020"));
        IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Tipo"), QStringLiteral("Plaster"));
        m_recordFolder = PatientArchive::RecordFolder(patient, QStringLiteral("Radio00001"));
        QDir().mkpath(m_recordFolder);
        const QString casi = QDir(m_recordFolder).filePath(QStringLiteral("Casi.ini"));
        IniFile::Write(casi, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QStringLiteral("1"));
        IniFile::Write(casi, QStringLiteral("Brylan00001"), QStringLiteral("Nome"), QStringLiteral("Plan"));
        m_caseFolder = PatientArchive::CaseFolder(m_recordFolder, QStringLiteral("Brylan00001"));
        QDir().mkpath(m_caseFolder);
        ASSERT_TRUE(Byx::ProjectDatabase::CreateTemplate(m_dir.FilePath(QStringLiteral("Byx.new"))));
    }

    // The case's database at that step, with a caption to tell the saves apart.
    void SaveCase(int step, const QString& caption, Byx::ProjectRecord saved = Byx::ProjectRecord{})
    {
        saved.caso.path = m_caseFolder;
        saved.caso.caption = caption;
        saved.completatoAl = int16_t(step);
        ASSERT_TRUE(Byx::ProjectFile::Save(saved, m_dir.FilePath(QStringLiteral("Byx.new"))));
    }

    // The main window shown on the case tab with the case selected by a click.
    std::unique_ptr<Byx::MainWindow> OnTheCase()
    {
        auto window = std::make_unique<Byx::MainWindow>(m_archive, m_db, m_record, m_options);
        window->InizializzaInterfaccia(m_dir.FilePath(QStringLiteral("Byx.ini")));
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        window->FillListPazienti(-1);
        Click(window->Patients(), 0);
        window->Tabs()->setCurrentIndex(1);
        Click(window->Records(), 0);
        window->Tabs()->setCurrentIndex(2);
        Click(window->Cases(), 0);
        return window;
    }

    // A saved case's first step, as a double click on the case opens the step it has reached.
    std::unique_ptr<Byx::MainWindow> OnTheFirstStep()
    {
        SaveCase(0, QStringLiteral("Plan"));
        auto window = OnTheCase();
        QTest::mouseDClick(window->Cases()->viewport(), Qt::LeftButton, Qt::NoModifier,
            window->Cases()->visualItemRect(window->Cases()->item(0)).center());
        return window;
    }

    void Click(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

    static QString Enabled(const Byx::MainWindow& window)
    {
        QString buttons;
        for (int i = 0; i < 7; ++i)
            buttons += window.WorkflowButton(i)->isEnabled() ? QString::number(i) : QStringLiteral("-");
        return buttons + (window.Button("cmdEseguiOld")->isEnabled() ? QStringLiteral("O") : QStringLiteral("-"));
    }

    // A press on the step bar's button as the user makes it.
    static void Press(Byx::StepWindowFrame* step, int index)
    {
        Older::IconToolButton* button = step->Button(index);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << index;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    static QString Shown(const Byx::WorkflowLauncher& workflow)
    {
        return workflow.Current() ? workflow.Current()->objectName() : QStringLiteral("none");
    }

    QString m_recordFolder;
    QString m_caseFolder;
    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
};

} // namespace

TEST_F(WorkflowLauncherTest, TheCaseEnablesTheButtonsOfItsStepAndFiles)
{
    const struct {
        int step; // -2: an old-format case without a database
        bool picture;
        bool model;
        const char* enabled;
    } cases[] = {
        {0, false, false, "0-------"},
        {2, false, false, "012-----"},
        {4, true, false, "012345--"},
        {5, false, true, "01234-6-"},
        {-2, false, false, "-------O"},
    };
    for (const auto& c : cases) {
        QDir(m_caseFolder).removeRecursively();
        QDir().mkpath(m_caseFolder);
        if (c.step >= 0)
            SaveCase(c.step, QStringLiteral("Plan"));
        else
            QFile(QDir(m_caseFolder).filePath(QStringLiteral("Project.IN3"))).open(QIODevice::WriteOnly);
        if (c.picture)
            QFile(QDir(m_caseFolder).filePath(QStringLiteral("All.bmp"))).open(QIODevice::WriteOnly);
        if (c.model)
            QFile(QDir(m_caseFolder).filePath(QStringLiteral("Model3D.VEXA"))).open(QIODevice::WriteOnly);
        auto window = OnTheCase();
        EXPECT_EQ(Enabled(*window), QString::fromLatin1(c.enabled)) << "step " << c.step;
        EXPECT_TRUE(window->Button("cmdProgettoOpenOld")->isEnabled());
    }
}

TEST_F(WorkflowLauncherTest, ACaseGoesThroughItsStepsAndBackToTheMainWindow)
{
    SaveCase(2, QStringLiteral("Plan"));
    auto window = OnTheCase();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    window->WorkflowButton(1)->click();
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm02"));
    EXPECT_FALSE(window->isVisible()) << "the main window makes way for the step";
    EXPECT_EQ(m_record.caso.caption, QStringLiteral("Plan")) << "the case's database is loaded";
    EXPECT_EQ(m_record.completatoAl, 2);

    Press(workflow.Current(), 1);
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm03"));
    EXPECT_FALSE(workflow.Step(1)->isVisible());
    Press(workflow.Current(), 0);
    Press(workflow.Current(), 0);
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm01"));

    // Cancelling the question keeps the case open; then it closes. The steps opened have raised the
    // case's step, so it asks whether to save.
    ASSERT_TRUE(m_record.modificato);
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Cancel;
    Press(workflow.Current(), 6);
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm01"));
    EXPECT_FALSE(window->isVisible());
    // The first step has no step before it: its Back closes the case as Close project does.
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    m_dialogs.questions.clear();
    Press(workflow.Current(), 0);
    EXPECT_EQ(m_dialogs.questions, QStringList{QStringLiteral("Close project / Save changes before closing this project?")});
    EXPECT_TRUE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int step = 0; step < Byx::WorkflowLauncher::kStepCount; ++step)
        EXPECT_EQ(workflow.Step(step), nullptr) << step;
    EXPECT_EQ(window->Cases()->currentRow(), 0);
    EXPECT_TRUE(window->WorkflowButton(2)->isEnabled()) << "the case list is refilled";
}

TEST_F(WorkflowLauncherTest, TheAlignmentsNextOpensTheArchDiagramWithItsFirstTool)
{
    Byx::ProjectRecord saved;
    saved.allinea.po1 = Byx::PointXYZ{20.f, 100.f, 0.f};
    saved.allinea.po2 = Byx::PointXYZ{300.f, 110.f, 0.f};
    SaveCase(2, QStringLiteral("Plan"), saved);
    auto window = OnTheCase();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    EXPECT_FALSE(window->WorkflowButton(3)->isEnabled());
    window->WorkflowButton(2)->click();
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm04"));
    auto* diagram = static_cast<Byx::ArchDiagramStepWindow*>(workflow.Current());
    EXPECT_TRUE(diagram->Button(2)->IsSelected());
    EXPECT_EQ(m_record.completatoAl, 3);
    Press(workflow.Current(), 0);
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm03"));
}

TEST_F(WorkflowLauncherTest, TheArchDiagramsNextWaitsForTheLowerArchAndTheBoneBases)
{
    const QString refused = Byx::Messages::Get(Byx::Msg::Brylan) + QStringLiteral(" / ") + Byx::Messages::Arc3DPrerequisite();
    const struct {
        const char* what;
        float lowerX;
        Byx::PointXYZ upperBone, lowerBone;
        bool goesOn;
    } cases[] = {
        {"lower arch moved", 6.f, {}, {}, false},
        {"all four bone-base values moved", 0.f, {1.f, 2.f, 0.f}, {3.f, 4.f, 0.f}, false},
        {"one bone-base value at 0", 0.f, {1.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, true},
        {"nothing moved", 0.f, {}, {}, true},
    };
    for (const auto& c : cases) {
        Byx::ProjectRecord saved;
        saved.model3D.isModel3D = -1;
        saved.occ.arco[1] = Byx::PointXYZ{50.f, 30.f, 0.f};
        saved.occ.allInf.x = c.lowerX;
        saved.occ.basOssSup = c.upperBone;
        saved.occ.basOssInf = c.lowerBone;
        SaveCase(3, QStringLiteral("Plan"), saved);
        auto window = OnTheCase();
        Byx::WorkflowLauncher& workflow = *window->Workflow();
        window->WorkflowButton(3)->click();
        ASSERT_EQ(Shown(workflow), QStringLiteral("frm04")) << c.what;
        auto* diagram = static_cast<Byx::ArchDiagramStepWindow*>(workflow.Current());
        m_dialogs.informations.clear();
        const int view = diagram->Diagram()->VistaAttiva();
        Press(diagram, 1);
        EXPECT_EQ(m_dialogs.informations, c.goesOn ? QStringList{} : QStringList{refused}) << c.what;
        EXPECT_EQ(m_record.arco3DImpossibile, !c.goesOn) << c.what;
        // Going on draws both final arches once more, the lower one last, and opens the 3D arch.
        EXPECT_EQ(diagram->Diagram()->VistaAttiva(), c.goesOn ? 16 : view) << c.what;
        EXPECT_EQ(Shown(workflow), c.goesOn ? QStringLiteral("frm05") : QStringLiteral("frm04")) << c.what;
        m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
        Press(workflow.Current(), 6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WorkflowLauncherTest, TheFifthButtonOpensThe3DArchWithTheDiagramLoadedBehindIt)
{
    Byx::ProjectRecord saved;
    saved.model3D.isModel3D = -1;
    saved.occ.arco[1] = Byx::PointXYZ{50.f, 30.f, 0.f};
    saved.misura[1].des = QStringLiteral("Overjet");
    SaveCase(4, QStringLiteral("Plan"), saved);
    auto window = OnTheCase();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    ASSERT_TRUE(window->WorkflowButton(4)->isEnabled());
    window->WorkflowButton(4)->click();
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm05"));
    ASSERT_NE(workflow.Step(3), nullptr);
    EXPECT_FALSE(workflow.Step(3)->isVisible());
    Press(workflow.Current(), 0);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm04"));
    auto* diagram = static_cast<Byx::ArchDiagramStepWindow*>(workflow.Current());
    EXPECT_EQ(diagram->Measures()->Description(1)->text(), QStringLiteral("Overjet")) << "the diagram was loaded";
    Press(diagram, 1);
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm05"));
}

TEST_F(WorkflowLauncherTest, TheLockButtonSetsTheStageOrFinishesTheProject)
{
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    ASSERT_TRUE(QFile::exists(Byx::Startup::TemplatePath()) || Byx::ProjectDatabase::CreateTemplate(Byx::Startup::TemplatePath()));
    const QString casi = QDir(m_recordFolder).filePath(QStringLiteral("Casi.ini"));
    const struct {
        int stage;
        const char* mark;
    } cases[] = {{5, "\u00AE"}, {2, ""}, {4, ""}};
    for (const auto& c : cases) {
        SaveCase(1, QStringLiteral("Plan"));
        IniFile::Write(casi, QStringLiteral("Brylan00001"), QStringLiteral("Protetto"), QString());
        auto window = OnTheCase();
        m_dialogs.beforeAccept = [&c](QDialog* dialog) {
            auto& popUp = static_cast<ProjectPopUp&>(*dialog);
            ASSERT_TRUE(ZelkTest::ShowActive(&popUp));
            EXPECT_FALSE(popUp.PasswordBox()->isVisible()) << "no data protection, no password";
            EXPECT_TRUE(popUp.Stage(1)->isChecked()) << "the step the case has reached";
            QTest::mouseClick(popUp.Stage(c.stage), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
            QTest::mouseClick(popUp.OkButton(), Qt::LeftButton);
            popUp.hide();
        };
        window->Button("cmdProgettoBloccaSiNo")->click();
        EXPECT_EQ(IniFile::Read(casi, QStringLiteral("Brylan00001"), QStringLiteral("Protetto")),
            QString::fromUtf8(c.mark)) << c.stage;
        EXPECT_EQ(Byx::ProjectFile::LoadCompletatoAl(m_caseFolder), c.stage);
        EXPECT_EQ(m_record.concluso, c.stage == 5);
        if (c.stage == 5) {
            // A finished case is not saved again.
            const QByteArray before = ReadAll(QDir(m_caseFolder).filePath(QStringLiteral("Byx.mdb")));
            EXPECT_FALSE(Byx::ProjectFile::Save(m_record, Byx::Startup::TemplatePath()));
            EXPECT_EQ(ReadAll(QDir(m_caseFolder).filePath(QStringLiteral("Byx.mdb"))), before);
        }
        m_dialogs.beforeAccept = nullptr;
    }
}

TEST_F(WorkflowLauncherTest, AWrongPasswordKeepsTheLockDialogOpen)
{
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    ASSERT_TRUE(QFile::exists(Byx::Startup::TemplatePath()) || Byx::ProjectDatabase::CreateTemplate(Byx::Startup::TemplatePath()));
    m_options.password = Byx::Options::PasswordDigest(QStringLiteral("Secret"));
    SaveCase(3, QStringLiteral("Plan"));
    auto window = OnTheCase();
    const QString casi = QDir(m_recordFolder).filePath(QStringLiteral("Casi.ini"));
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto& popUp = static_cast<ProjectPopUp&>(*dialog);
        ASSERT_TRUE(ZelkTest::ShowActive(&popUp));
        ASSERT_TRUE(popUp.PasswordBox()->isVisible());
        EXPECT_TRUE(popUp.PasswordBox()->text().isEmpty());
        QTest::mouseClick(popUp.Stage(5), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        QTest::keyClicks(popUp.PasswordBox(), QStringLiteral("secret"));
        QTest::mouseClick(popUp.OkButton(), Qt::LeftButton);
        EXPECT_EQ(m_dialogs.informations.last(), popUp.windowTitle() + QStringLiteral(" / Incorrect password"));
        EXPECT_EQ(IniFile::Read(casi, QStringLiteral("Brylan00001"), QStringLiteral("Protetto")), QString());
        EXPECT_TRUE(popUp.isVisible()) << "still open";
        // The Enter key in the password box acts as Ok.
        popUp.PasswordBox()->clear();
        QTest::keyClicks(popUp.PasswordBox(), QStringLiteral("Secret"));
        QTest::keyClick(popUp.PasswordBox(), Qt::Key_Return);
        popUp.hide();
    };
    window->Button("cmdProgettoBloccaSiNo")->click();
    EXPECT_EQ(IniFile::Read(casi, QStringLiteral("Brylan00001"), QStringLiteral("Protetto")), QStringLiteral("\u00AE"));
    EXPECT_EQ(window->Button("cmdProgettoBloccaSiNo")->text(), QStringLiteral("Make the project editable"));
    m_dialogs.beforeAccept = nullptr;
}

TEST_F(WorkflowLauncherTest, UnsavedChangesAreAskedForAndTheCloseBoxAsksToo)
{
    auto window = OnTheFirstStep();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm01"));
    m_record.modificato = true;
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Cancel;
    workflow.Current()->close();
    EXPECT_EQ(Shown(workflow), QStringLiteral("frm01"));
    EXPECT_EQ(m_dialogs.questions.last(), QStringLiteral("Close project / Save changes before closing this project?"));
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    workflow.Current()->close();
    EXPECT_EQ(Shown(workflow), QStringLiteral("none"));
    EXPECT_TRUE(window->isVisible());
}

// An unchanged case asks "Do you want to close this project?": Return, on its OK, closes the case
// and shows the main window; Escape keeps the step open.
TEST_F(WorkflowLauncherTest, TheCloseQuestionOfAnUnchangedCaseClosesOnReturn)
{
    auto window = OnTheFirstStep();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm01"));
    m_record.modificato = false;
    m_dialogs.realYesDefaultQuestions = true;
    for (const auto& [key, closes] : {std::pair{Qt::Key_Escape, false}, std::pair{Qt::Key_Return, true}}) {
        SCOPED_TRACE(closes ? "Return" : "Escape");
        QString asked;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&, key = key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !ZelkTest::ShowActive(box))
                return;
            answer.stop();
            asked = box->text();
            QTest::keyClick(box, key);
        });
        answer.start();
        workflow.Current()->close();
        EXPECT_EQ(asked, QStringLiteral("Do you want to close this project?"));
        EXPECT_EQ(Shown(workflow), closes ? QStringLiteral("none") : QStringLiteral("frm01"));
    }
    m_dialogs.realYesDefaultQuestions = false;
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WorkflowLauncherTest, AnEarlierVersionOpensInTheFirstStep)
{
    // The earlier version had gone further than the current one.
    SaveCase(2, QStringLiteral("First"));
    SaveCase(1, QStringLiteral("Second"));
    ASSERT_TRUE(QFile::exists(QDir(m_caseFolder).filePath(QStringLiteral("Byx.0000"))));
    auto window = OnTheCase();
    m_dialogs.beforeAccept = [this](QDialog* dialog) {
        auto* picker = static_cast<Byx::OldProjectsPicker*>(dialog);
        ASSERT_TRUE(ZelkTest::ShowActive(picker));
        ASSERT_EQ(picker->List()->count(), 1);
        Click(picker->List(), 0);
        ASSERT_TRUE(picker->OpenButton()->isEnabled());
        picker->OpenButton()->click();
    };
    window->Button("cmdProgettoOpenOld")->click();
    EXPECT_EQ(Shown(*window->Workflow()), QStringLiteral("frm01"));
    EXPECT_EQ(m_record.completatoAl, 2);
}

TEST_F(WorkflowLauncherTest, AnOldFormatCaseGoesToTheOlderProgramWithItsDescription)
{
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.FilePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(Older::SettingsFolder::Path()));
    const QString boot = QDir(Older::SettingsFolder::Path()).filePath(QStringLiteral("Boot.ini"));
    // A link planted at the hand-over's name must not lead the write elsewhere.
    const QString victim = m_dir.FilePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    ASSERT_TRUE(QFile::link(victim, boot));
    // The stand-in older program, in a folder whose name has a blank, records its arguments.
    const QString programs = m_dir.FilePath(QStringLiteral("Program Files"));
    QDir().mkpath(programs);
    const QString recorded = ZelkTest::WriteArgumentRecorder(programs, QStringLiteral("Byx_old"));
    ASSERT_FALSE(recorded.isEmpty());
    QFile(QDir(m_caseFolder).filePath(QStringLiteral("Project.IN3"))).open(QIODevice::WriteOnly);

    auto window = OnTheCase();
    window->SetProgramFolder(programs);
    ASSERT_TRUE(window->Button("cmdEseguiOld")->isEnabled());
    window->Button("cmdEseguiOld")->click();
    EXPECT_TRUE(window->isVisible()) << "the main window stays";
    ZelkTest::WaitForEffect([&] { return bool(QFile::exists(recorded)); }, 20000);
    ASSERT_TRUE(QFile::exists(recorded));
    QFile arguments(recorded);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()), QStringLiteral("1\n") + QDir(boot).absolutePath() + QLatin1Char('\n'));

    EXPECT_FALSE(QFileInfo(boot).isSymLink());
    QFile target(victim);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("keep"));
    QFile written(boot);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QStringList keys;
    for (const QByteArray& line : written.readAll().split('\n'))
        if (line.contains('='))
            keys << QString::fromLatin1(line.left(line.indexOf('=')));
    EXPECT_EQ(keys, (QStringList{"Nome", "Cognome", "DataNascita", "DataRadiografia", "EtaRadiografia", "Sesso", "Codice",
                        "DefLang", "NomeCaso", "Directory"}));
    EXPECT_EQ(IniFile::Read(boot, QStringLiteral("Boot"), QStringLiteral("Cognome")), QStringLiteral("Verdi"));
    EXPECT_EQ(IniFile::Read(boot, QStringLiteral("Boot"), QStringLiteral("Directory")), m_caseFolder);
    EXPECT_EQ(IniFile::Read(boot, QStringLiteral("Boot"), QStringLiteral("DefLang")), QStringLiteral("10000"));
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(OldProgramHandOverTest, TheLanguageIsHandedOverAsTheOlderProgramKnowsIt)
{
    ZelkTest::TempDir dir;
    const QString boot = dir.FilePath(QStringLiteral("Boot.ini"));
    for (const auto& [code, expected] : {std::pair<const char*, const char*>{"IT", "0"}, {"EN", "10000"}, {"", "10000"}}) {
        QString error;
        ASSERT_TRUE(Byx::OldProgramHandOver::WriteBootIni(Byx::ProjectRecord{}, QString::fromLatin1(code), boot, error))
            << qPrintable(error);
        EXPECT_EQ(IniFile::Read(boot, QStringLiteral("Boot"), QStringLiteral("DefLang")), QString::fromLatin1(expected)) << code;
    }
    // A folder that cannot be written is named in the error, and nothing is left behind.
    QString error;
    EXPECT_FALSE(Byx::OldProgramHandOver::WriteBootIni(Byx::ProjectRecord{}, QStringLiteral("IT"),
        dir.FilePath(QStringLiteral("missing/Boot.ini")), error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing"))) << qPrintable(error);
}

// A hand-over that fails says why in the program's language, naming the file at fault.
TEST(OldProgramHandOverTest, AFailedHandOverSaysWhyInTheProgramsLanguage)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(QDir(dir.Path()).mkpath(QStringLiteral("folder/Boot.ini")));
    const struct {
        const char* what;
        std::function<bool(QString&)> run;
        const char* named;
        const char* italian;
        const char* english;
    } cases[] = {
        {"missing folder",
            [&](QString& error) {
                return Byx::OldProgramHandOver::WriteBootIni(
                    Byx::ProjectRecord{}, QStringLiteral("IT"), dir.FilePath(QStringLiteral("missing/Boot.ini")), error);
            },
            "missing/Boot.ini", "non può essere scritto", "cannot be written"},
        {"a folder in the file's place",
            [&](QString& error) {
                return Byx::OldProgramHandOver::WriteBootIni(
                    Byx::ProjectRecord{}, QStringLiteral("IT"), dir.FilePath(QStringLiteral("folder/Boot.ini")), error);
            },
            "folder/Boot.ini", "non può essere sostituito: al suo posto c'è una cartella",
            "cannot be replaced: a folder stands in its place"},
        {"no older program",
            [&](QString& error) {
                return Byx::OldProgramHandOver::Start(
                    Byx::ProjectRecord{}, QStringLiteral("IT"), dir.Path(), dir.FilePath(QStringLiteral("empty")), error);
            },
            "empty/Byx_old", "non si può avviare", "cannot be started"},
    };
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            QString error;
            EXPECT_FALSE(c.run(error));
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.named))) << qPrintable(error);
            EXPECT_TRUE(error.endsWith(QString::fromUtf8(italian ? c.italian : c.english))) << qPrintable(error);
        }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
