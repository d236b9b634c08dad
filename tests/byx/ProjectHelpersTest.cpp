// The open project's helpers: a new project, save-as into a new case, the placement handed from
// window to window, and the pages and programs they open.
#include "programs/Byx/CaseRecordWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/older/IniFile.h"

#include "support/UrlRecorder.h"

#include "support/FakeUserDialogs.h"
#include "support/PrivateDesktop.h"
#include "support/TempDir.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using Byx::ProjectHelpers;
using Byx::ProjectRecord;

// Fills a record, resets it with full false and then with full true, and compares both results
// with the same list. The patient's name, the case path and the completed step survive the partial
// reset and are emptied by the full one. The alignment, tooth and occlusion values and the
// modified flag are reset in both.
TEST(ProjectHelpersTest, NewProjectKeepsTheSelectionOnlyWhenAsked)
{
    Byx::OptionsRecord options;
    options.offsetCanino = 2.f;
    options.distanzaArchi = 1.f;
    // The loop value is also the expected answer: with full false the surname is still Rossi and
    // isEmpty() gives false, with full true it gives true.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        ProjectRecord record;
        record.paziente.cognome = QStringLiteral("Rossi");
        record.caso.path = QStringLiteral("/cases/Brylan00001");
        record.completatoAl = 3;
        record.modificato = true;
        record.allinea.pxPerMm = 9.f;
        // Tooth 21 starts with the opposite of what the reset leaves, 8 against 0 and disabled
        // against enabled, so a reset that passed it over would show.
        record.dente[21].mis = 8.f;
        record.dente[21].enabled = 0;
        record.occ.basOssSupDis = QStringLiteral("1|2");
        ProjectHelpers::Project_New(record, options, full);
        EXPECT_EQ(record.paziente.cognome.isEmpty(), full);
        EXPECT_EQ(record.caso.path.isEmpty(), full);
        EXPECT_EQ(record.completatoAl, full ? 0 : 3);
        EXPECT_FALSE(record.modificato);
        EXPECT_EQ(record.allinea.pxPerMm, 0.f);
        EXPECT_EQ(record.dente[21].mis, 0.f);
        EXPECT_EQ(record.dente[21].enabled, 1);
        EXPECT_TRUE(record.occ.basOssSupDis.isEmpty());
        // These two distances are not zeroed like the measurements: they take the 2 and the 1 of
        // the options handed in.
        EXPECT_EQ(record.occ.offsetCanino, 2.f);
        EXPECT_EQ(record.occ.distanzaArchi, 1.f);
        // The built-in outlines with their closing point.
        ASSERT_EQ(record.occ.sagomaIncisivoSup.size(), 105u);
        // The cast cuts off any fraction, so a y of 30.4 would pass as 30. The size assertion
        // before it ends the test on an empty outline, which keeps index 0 valid.
        EXPECT_EQ(int(record.occ.sagomaIncisivoSup[0].y), 30);
        EXPECT_EQ(record.occ.sagomaIncisivoInf.size(), 115u);
    }
}

// Runs the save-as twice on one record, first cancelled in the case dialog, then saved under a
// typed name. The cancelled run must leave the case path alone, because the second run starts from
// it.
TEST(ProjectHelpersTest, SaveAsCopiesTheCaseIntoANewOne)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    const QString templatePath = dir.FilePath(QStringLiteral("Byx.new"));
    ASSERT_TRUE(Byx::ProjectDatabase::CreateTemplate(templatePath));
    ProjectRecord record;
    record.radio.path = dir.FilePath(QStringLiteral("Radio00001"));
    record.caso.path = QDir(record.radio.path).filePath(QStringLiteral("Brylan00001"));
    // One call makes the record's folder, the case folder and views. It has to come before the
    // picture is written, since QFile creates a file but not its folders.
    QDir().mkpath(QDir(record.caso.path).filePath(QStringLiteral("views")));
    // The counter agrees with the one case folder that exists, Brylan00001. The case made further
    // down gets the next number, Brylan00002.
    Older::IniFile::Write(QDir(record.radio.path).filePath(QStringLiteral("Casi.ini")), QStringLiteral("Globale"),
        QStringLiteral("UltimaBrylan"), QStringLiteral("1"));
    QFile view(QDir(record.caso.path).filePath(QStringLiteral("views/UPPER_FRONT.BMP")));
    ASSERT_TRUE(view.open(QIODevice::WriteOnly));
    view.write("bmp");
    // Closing writes the three bytes out, so the picture is complete on disk when the case is
    // copied.
    view.close();

    // Cancelled: nothing is made.
    dialogs.beforeAccept = [](QDialog* dialog) { static_cast<Byx::CaseRecordWindow*>(dialog)->CancelButton()->click(); };
    EXPECT_FALSE(ProjectHelpers::Project_SaveAs(record, templatePath, nullptr));
    EXPECT_EQ(record.caso.path, QDir(record.radio.path).filePath(QStringLiteral("Brylan00001")));

    // The hook runs while the dialog is up. Its static_cast is unchecked, so it relies on the
    // save-as putting up no dialog but the case record window as long as this hook is set.
    dialogs.beforeAccept = [](QDialog* dialog) {
        auto* window = static_cast<Byx::CaseRecordWindow*>(dialog);
        window->NameField()->setText(QStringLiteral("Second plan"));
        window->SaveButton()->click();
    };
    ASSERT_TRUE(ProjectHelpers::Project_SaveAs(record, templatePath, nullptr));
    // From here record.caso.path names the new case, so the file checks that follow look into
    // Brylan00002 and not into the source folder, where the picture would be found anyway.
    EXPECT_EQ(record.caso.path, QDir(record.radio.path).filePath(QStringLiteral("Brylan00002")));
    EXPECT_EQ(record.caso.caption, QStringLiteral("Second plan"));
    EXPECT_TRUE(QFileInfo::exists(QDir(record.caso.path).filePath(QStringLiteral("views/UPPER_FRONT.BMP"))));
    // The source case was given no Byx.mdb, so this one cannot have come along with the copied
    // files.
    EXPECT_TRUE(QFileInfo::exists(QDir(record.caso.path).filePath(QStringLiteral("Byx.mdb"))));
    // The save showed its progress; the application's timer closes the window.
    EXPECT_TRUE(QTest::qWaitFor([] { return Byx::StatusWindow::Current() == nullptr; }, 10000));
}

// The windows share nothing: the placement is held between WindowsState_Save and
// WindowsState_Load, and a later save replaces the earlier one. The receiving windows start at 200
// by 100, so a load that did nothing would not pass the first check.
TEST(ProjectHelpersTest, PlacementPassesFromWindowToWindow)
{
    QWidget first;
    first.setGeometry(50, 60, 400, 300);
    first.show();
    ProjectHelpers::WindowsState_Save(first);
    QWidget second;
    second.resize(200, 100);
    ProjectHelpers::WindowsState_Load(second);
    // The size is compared but not the position 50, 60, as a window manager is free to place a
    // window elsewhere.
    EXPECT_EQ(second.size(), QSize(400, 300));

    first.setWindowState(Qt::WindowMaximized);
    ProjectHelpers::WindowsState_Save(first);
    QWidget third;
    third.resize(200, 100);
    ProjectHelpers::WindowsState_Load(third);
    // The window state is a set of flags, so the maximised one is masked out; a comparison for
    // equality would fail as soon as another flag were set beside it. The test never shows this
    // window, so the state is the one the load gave the widget.
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(third.size(), QSize(200, 100)) << "a maximised placement leaves the size alone";
}

// Follows two ways out of the program. A model goes to a separate process, which is checked
// through the log that process writes, and web addresses go to the desktop, where the recorder
// catches them before a browser starts.
TEST(ProjectHelpersTest, ModelHelpAndNotesOpenOutside)
{
    ZelkTest::PrivateDesktop desktop;
    ZelkTest::TempDir dir;
    // A stand-in for the planning program that writes down what it was given, beside Byx and, for a
    // desktop where the suite is installed, the command its file type starts.
    const QString log = dir.FilePath(QStringLiteral("opened.txt"));
    desktop.PutRecordingCommandOnPath(dir, QStringLiteral("vexaplan"), log);
    ProjectRecord record;
    record.radio.path = dir.FilePath(QStringLiteral("Radio00001"));
    record.caso.path = QDir(record.radio.path).filePath(QStringLiteral("Brylan00001"));
    QDir().mkpath(record.caso.path);
    // No model in the case: the record's model is opened.
    const QString model = QDir(record.radio.path).filePath(QStringLiteral("Model3D.VEXA"));
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // the end of the statement.
    QFile(model).open(QIODevice::WriteOnly);
    ASSERT_TRUE(ProjectHelpers::ApriModello3D(record, dir.Path()));
    // The other process writes in its own time, so the log is polled for up to 5 seconds. A file
    // that does not exist yet has size 0, which covers the time before the start as well. Each
    // poll makes a new QFileInfo because an existing one may answer from its cache.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(log).size() > 0; }, 5000));
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The log holds the model's path and nothing else, not even a line end, so it can be compared
    // whole.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), model);

    // From here https addresses land in recorder.opened in the order they are asked for, and the
    // indexes at the end of the test depend on that order.
    UrlRecorder recorder(QStringLiteral("https"));
    Byx::OptionsRecord options;
    // The base address, the language code in lower case and the page are joined, so EN and
    // main.htm end in byx/en/main.htm.
    EXPECT_TRUE(ProjectHelpers::ApriGuidaWeb(QStringLiteral("https://help.example.org/byx/"), QStringLiteral("EN"), QStringLiteral("main.htm")));
    // The beta tester option still has its default here and the release address is opened. The
    // same call with the option at 1 opens the beta address.
    EXPECT_TRUE(ProjectHelpers::ApriNoteDiRilascio(QStringLiteral("https://up.example.org/rel/notes.htm"),
        QStringLiteral("https://up.example.org/beta/notes.htm"), options));
    options.sonoUnBetaTester = QStringLiteral("1");
    EXPECT_TRUE(ProjectHelpers::ApriNoteDiRilascio(QStringLiteral("https://up.example.org/rel/notes.htm"),
        QStringLiteral("https://up.example.org/beta/notes.htm"), options));
    // This has to stop the test on a wrong count, as the indexes 0 to 2 would run past the end of
    // a shorter list.
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened[0].toString(), QStringLiteral("https://help.example.org/byx/en/main.htm"));
    EXPECT_EQ(recorder.opened[1].path(), QStringLiteral("/rel/notes.htm"));
    EXPECT_EQ(recorder.opened[2].path(), QStringLiteral("/beta/notes.htm"));
}

// Two commands of one name write to two different logs: one is on the search path, where the file
// type's command finds it, the other lies in the folder handed in as the program's own. The log
// that gets written tells which way OpenInPlanningProgram went.
TEST(ProjectHelpersTest, AnInstalledSuiteOpensTheModelThroughItsFileType)
{
    // The suite's file types and menu entries registered as the package registers them; the planning
    // program's command is a stand-in that writes down its file.
    ZelkTest::PrivateDesktop desktop;
    ASSERT_TRUE(desktop.RegisterSuite());
    ZelkTest::TempDir commands;
    const QString viaType = commands.FilePath(QStringLiteral("via-type.txt"));
    desktop.PutRecordingCommandOnPath(commands, QStringLiteral("vexaplan"), viaType);

    ZelkTest::TempDir dir;
    const QString besideLog = dir.FilePath(QStringLiteral("beside.txt"));
    // This command is only written into the folder, not put on the path. It would write beside.txt
    // if the program in the folder were started.
    ZelkTest::PrivateDesktop::WriteRecordingCommand(dir, QStringLiteral("vexaplan"), besideLog);
    // The name contains a space, so a command line that broke the path apart there would log
    // something other than the whole path.
    const QString model = dir.WriteFile(QStringLiteral("Model 3D.VEXA"), "VX`\x06");
    // A process that has asked for file types already reads the new folders a few seconds on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QMimeDatabase().mimeTypeForFile(model).name() == QLatin1String("application/x-vexa-study"); }, 20000));
    // The call comes after the wait because the way through the file type depends on the model's
    // type being known; until then the file would not be recognised as a study.
    ASSERT_TRUE(ProjectHelpers::OpenInPlanningProgram(model, dir.Path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(viaType).size() > 0; }, 20000));
    QFile written(viaType);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), model);
    EXPECT_FALSE(QFileInfo::exists(besideLog)) << "the program beside Byx is left alone";
}

// Sends each code of the table through HandleModelLibraryResult and checks the return value, the
// error number and the text. One log and one list of messages serve all the codes, so the checks
// after the loop see what the whole run did.
TEST(ProjectHelpersTest, ModelLibraryResultsReachTheUserAsTheirCodeSays)
{
    ZelkTest::PrivateDesktop desktop;
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    const QString log = dir.FilePath(QStringLiteral("opened.txt"));
    desktop.PutRecordingCommandOnPath(dir, QStringLiteral("vexaplan"), log);
    // The length 4 is given because the last byte is a zero: built from the pointer alone, the
    // array would end before it and hold three bytes.
    const QString model = dir.WriteFile(QStringLiteral("Model3D.qvr"), QByteArray("QVS\0", 4));

    // A row gives the code, the expected return value and the expected text. The error number
    // needs no column, as it follows from the first two.
    struct Case {
        int result;
        bool ok;
        QString description; // empty: no error
    };
    // 49 stands apart from the other failures: it returns false but sets no error, since the user
    // is told by a message and the file goes to the planning program instead.
    const Case cases[] = {
        { 0, true, QString() },
        { 49, false, QString() },
        { 50, false, QStringLiteral("Plexa.dll Error: file not found") },
        { 62, false, QStringLiteral("Plexa.dll Error: on create file") },
        { 7, false, QString() }, // a code without a text: an error with an empty description
    };
    for (const Case& c : cases) {
        // A new error for each code keeps a number set by 50 from turning up in the check of 62.
        Older::RunError error;
        EXPECT_EQ(ProjectHelpers::HandleModelLibraryResult(c.result, model, dir.Path(), nullptr, error), c.ok) << c.result;
        // The condition is read as a whole before the question mark: 0 and 49 expect the number 0,
        // while 50, 62 and 7 expect their own code.
        EXPECT_EQ(error.number, c.ok || c.result == 49 ? 0 : c.result) << c.result;
        EXPECT_EQ(error.description, c.description) << c.result;
    }
    // Only the older model file was handed to the planning program, after the message.
    ASSERT_EQ(dialogs.informations.size(), 1);
    // Five codes ran and one message was counted, so the errors of 50, 62 and 7 are handed back to
    // the caller without a message of their own.
    EXPECT_TRUE(dialogs.informations[0].contains(QStringLiteral("obsolete format")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(log).size() > 0; }, 5000));
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), model);
}
