// The tools of the whole case: the options in the hand-over file, saving as a new case of the
// patient, the notes, and the template editor that draws the tooth templates.
#include "StageFixture.h"

#include "programs/Byx_old/case/Options.h"
#include "programs/Byx_old/model/ToothTemplate.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/SaveAsDialog.h"
#include "programs/Byx_old/windows/TemplateEditor.h"
#include "programs/older/CaseNumbering.h"
#include "programs/older/FileReason.h"
#include "programs/older/LanguageTable.h"

#include "support/ActiveWindow.h"
#include "support/LockedFolder.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

using namespace ByxOld;

// Checks that a getter of Options reads the ini file again at the moment of the call: the test
// rewrites the file behind the object's back and the same object answers with the new value. A
// missing file and a key with an empty value both lead to the built-in default, and a setter
// answers whether the value was stored.
TEST(ByxOldOptionsTest, EveryReadGoesToTheFileAndAnEmptyValueIsTheDefault)
{
    ZelkTest::TempDir dir;
    const QString file = dir.FilePath(QStringLiteral("Boot.ini"));
    Options options(file);
    EXPECT_EQ(options.ZioFesterSiNo(), 1) << "no file";
    EXPECT_EQ(options.LogFile(), QStringLiteral("FTP.LOG"));
    EXPECT_EQ(options.Number("Col_GridBackColorSel"), 8388608);
    struct Case {
        // The text as it stands in the file and the whole number it must be read as. Empty gives
        // the default 1, blanks around the number are dropped, halves go to the even neighbour
        // (2.5 to 2, 3.5 to 4), leading digits count (12abc is 12), and text without a leading
        // number is 0, not the default.
        const char* stored;
        int number;
    } cases[] = { { "", 1 }, { " 7 ", 7 }, { "2.5", 2 }, { "3.5", 4 }, { "-1", -1 }, { "abc", 0 }, { "12abc", 12 } };
    for (const Case& c : cases) {
        // Written through IniFile and not through the setter, so that the object gets no notice of
        // the change and a remembered value would show up as a failure.
        ASSERT_TRUE(Older::IniFile::Write(file, QStringLiteral("Opzioni"), QStringLiteral("ZioFesterSiNo"), QString::fromLatin1(c.stored)));
        EXPECT_EQ(options.ZioFesterSiNo(), c.number) << "'" << c.stored << "'";
    }
    ASSERT_TRUE(Older::IniFile::Write(file, QStringLiteral("Opzioni"), QStringLiteral("LogFile"), QString()));
    EXPECT_EQ(options.LogFile(), QStringLiteral("FTP.LOG")) << "present but empty";
    EXPECT_TRUE(options.SetLogFile(QStringLiteral("transfer.log")));
    // A second object on the same file sees the new name, so the setter must have reached the
    // file.
    EXPECT_EQ(Options(file).LogFile(), QStringLiteral("transfer.log")) << "nothing kept: another instance reads it";
    EXPECT_TRUE(options.SetNumber("AccessType", 70000));
    // Only the low 16 bits survive: 70000 - 65536 = 4464. The setter still answers true, so a
    // caller cannot tell from its result that the number changed.
    EXPECT_EQ(options.Number("AccessType"), 4464) << "written as 16 bits";

    // Without a command line: the defaults, and writes store nothing.
    Options none { QString() };
    EXPECT_EQ(none.ZioFesterSiNo(), 1);
    // The refused 0 must not linger in the object either: the read that follows gives 1 again.
    EXPECT_FALSE(none.SetZioFesterSiNo(0));
    EXPECT_EQ(none.ZioFesterSiNo(), 1);
    // Pins the number of entries in the vocabulary; adding or removing an option means changing
    // this number too.
    EXPECT_EQ(Options::Vocabulary().size(), 29u);
}

// Take stores the last number used under a counter's key, and Next answers with one more: after 41
// comes 42. A missing file or key counts as nothing used yet, which gives 1.
TEST(ByxOldCaseNumberingTest, TheCounterGivesTheNextNumberAndTheSectionItsFiveDigits)
{
    ZelkTest::TempDir dir;
    const QString ini = dir.FilePath(QStringLiteral("Casi.ini"));
    EXPECT_EQ(Older::CaseNumbering::Next(ini, QStringLiteral("UltimaOstrane")), 1);
    ASSERT_TRUE(Older::CaseNumbering::Take(ini, QStringLiteral("UltimaOstrane"), 41));
    EXPECT_EQ(Older::CaseNumbering::Next(ini, QStringLiteral("UltimaOstrane")), 42);
    EXPECT_EQ(Older::CaseNumbering::Next(ini, QStringLiteral("UltimaBrylan")), 1) << "each word its own counter";
    // The number is filled up with zeros to five digits. The saving tests below expect the same
    // form both as the folder name of a new case and as its section in Casi.ini.
    EXPECT_EQ(Older::CaseNumbering::SectionName(QStringLiteral("Ostrane"), 42), QStringLiteral("Ostrane00042"));
}

namespace {

// Adds to the stage fixture what the tests of saving need: the patient folder, its list of cases
// and a way through the dialog. The dialogs are driven by a callback in m_dialogs that gets the
// open dialog and works on it with real key and mouse events, while Press is still running.
class ByxOldCaseToolsTest : public ByxOldTest::ByxOldTeethFixture {
protected:
    QString Patient() const { return m_dir.FilePath(QStringLiteral("Patient")); }
    // The patient's list of cases: the section Globale holds the counters, and a case made by
    // saving has a section of its own with its name under Nome.
    QString CasesIni() const { return QDir(Patient()).filePath(QStringLiteral("Casi.ini")); }
    // SaveAs with the name typed; then OK, or Cancel.
    void SaveAs(const QString& name, bool ok = true, bool* stayedOpen = nullptr)
    {
        // The callback holds references to this method's parameters, so it has to be taken away
        // again before the method returns. If it stayed, the next dialog of the test would run it
        // with references that are no longer valid.
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* saveAs = dynamic_cast<SaveAsDialog*>(dialog);
            // A failed ASSERT leaves just the callback, not the test: the test method goes on
            // after Press and fails further at its own checks.
            ASSERT_TRUE(saveAs);
            saveAs->show();
            // The proposed name is made from the case that is open at this moment, so the
            // expectation is built from the current caseName and not from a fixed text.
            EXPECT_EQ(saveAs->NameBox()->text(), QStringLiteral("New ") + W().caseName);
            // The proposed name has to go first, otherwise the typed characters would be added to
            // it.
            saveAs->NameBox()->selectAll();
            QTest::keyClick(saveAs->NameBox(), Qt::Key_Delete);
            QTest::keyClicks(saveAs->NameBox(), name);
            // Command1_0 is OK and Command1_1 is Cancel.
            QTest::mouseClick(saveAs->findChild<QPushButton*>(ok ? QStringLiteral("Command1_0") : QStringLiteral("Command1_1")), Qt::LeftButton);
            if (stayedOpen)
                *stayedOpen = saveAs->isVisible();
        };
        Press("Toolbar1", "SaveAs");
        m_dialogs.beforeAccept = nullptr;
    }
    // Lists folders alone, so the appearance of Casi.ini does not change the result. The list
    // comes sorted by name, which lets two of them be compared directly.
    QStringList Folders() const { return QDir(Patient()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
};

} // namespace

// Follows one saving through all the places that must agree afterwards: the copied folder, the
// counter and the name in Casi.ini, the window title, the hand-over file, the working folder and
// the command line in corvane.ini.
TEST_F(ByxOldCaseToolsTest, SavingAsANewCaseCopiesTheCaseAndWorksOnInTheCopy)
{
    Align();
    // Taken before the dialog runs, because the copy is compared with the case as it was at that
    // moment. Names are compared, not contents.
    const QStringList files = QDir(m_case).entryList(QDir::Files);
    SaveAs(QStringLiteral("Second plan"));
    const QString copy = QDir(Patient()).filePath(QStringLiteral("Ostrane00001"));
    ASSERT_TRUE(QFileInfo(copy).isDir()) << Folders().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QDir(copy).entryList(QDir::Files), files) << "every ordinary file";
    EXPECT_EQ(Older::IniFile::Read(CasesIni(), QStringLiteral("Globale"), QStringLiteral("UltimaOstrane")), QStringLiteral("1"));
    EXPECT_EQ(Older::IniFile::Read(CasesIni(), QStringLiteral("Ostrane00001"), QStringLiteral("Nome")), QStringLiteral("Second plan"));
    EXPECT_TRUE(Window().windowTitle().contains(QStringLiteral("Second plan (03/04/2020)"))) << Window().windowTitle().toStdString();
    EXPECT_EQ(Older::IniFile::Read(m_handOver, QStringLiteral("Boot"), QStringLiteral("NomeCaso")), QStringLiteral("Second plan"));
    // Canonical paths make two spellings of one folder equal. For a folder that does not exist the
    // result would be empty, which is why the copy's existence is asserted further up.
    EXPECT_EQ(QDir(W().workingCaseFolder).canonicalPath(), QDir(copy).canonicalPath());
    // Read from beside the running test program, the folder applicationDirPath names. The fields
    // are joined with '#', and the last one is the date that the window title shows too.
    const QString cmd = Older::IniFile::Read(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corvane.ini")), QStringLiteral("Cmd"), QStringLiteral("Cmd"));
    EXPECT_EQ(cmd, QStringLiteral("Neri#Ada#01/02/1985#F#7#03/04/2020")) << "the hand-over file's patient";
    // The stage completed now is stored in the copy; the first case has none.
    Press("Toolbar30", "OK");
    // The stage's file appears in the copy alone, which shows that later writes follow the working
    // folder and leave the first case as it was.
    EXPECT_TRUE(QFile::exists(QDir(copy).filePath(QStringLiteral("Project.IN3"))));
    EXPECT_FALSE(QFile::exists(QDir(m_case).filePath(QStringLiteral("Project.IN3"))));

    // The second one numbers on.
    SaveAs(QStringLiteral("Third"));
    // This saving starts from the copy, yet the new folder lies beside it in the patient folder
    // and the same counter goes on from 1 to 2.
    EXPECT_TRUE(QFileInfo(QDir(Patient()).filePath(QStringLiteral("Ostrane00002"))).isDir());
    EXPECT_EQ(Older::IniFile::Read(CasesIni(), QStringLiteral("Globale"), QStringLiteral("UltimaOstrane")), QStringLiteral("2"));
}

// The turned pictures are the program's temporary files in both the case it opened and the copy
// "Salva come..." made: when the user closes the window, neither folder keeps them.
TEST_F(ByxOldCaseToolsTest, AfterSavingAsNoCachedPictureStaysInEitherFolder)
{
    const QStringList caches = { QStringLiteral("Bitmap1.tmp"), QStringLiteral("Bitmap2.tmp"), QStringLiteral("Bitmap3.tmp") };
    // The pictures must be there at the start, otherwise finding none at the end would prove
    // nothing.
    for (const QString& name : caches)
        ASSERT_TRUE(QFileInfo::exists(QDir(m_case).filePath(name))) << qPrintable(name);
    SaveAs(QStringLiteral("Second plan"));
    const QString copy = QDir(Patient()).filePath(QStringLiteral("Ostrane00001"));
    ASSERT_TRUE(QFileInfo(copy).isDir());
    // Set before the close, so that a question asked on the way out is answered with Yes.
    m_dialogs.nextYes = true;
    Window().close();
    // Destroys the startup object before the folders are looked at, so whatever its destructor
    // cleans up is finished too.
    m_startup.reset();
    for (const QString& folder : { m_case, copy }) {
        const QStringList left = QDir(folder).entryList({ QStringLiteral("Bitmap*.tmp") }, QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << qPrintable(folder) << ": " << qPrintable(left.join(QLatin1Char(' ')));
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Project.OU0")))) << "the case's own files stay";
    }
}

// Runs the refusals one after the other on one case. The list of critical messages is not emptied
// in between, so its size counts the refusals so far: blanks 1, a climbing name 2, a folder
// already taken 3, a locked patient folder 4.
TEST_F(ByxOldCaseToolsTest, ANewCaseThatCannotBeMadeIsSaidAndTheCounterStays)
{
    const QStringList before = Folders();
    // A name of blanks: said, and the dialog stays.
    bool open = false;
    SaveAs(QStringLiteral("   "), true, &open);
    // Starts as false and is set inside the callback, so this also fails if the dialog did not
    // come up at all.
    EXPECT_TRUE(open);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals[0], TextTable::Text(126) + QStringLiteral(" / ") + TextTable::Text(125));
    // Cancel makes nothing.
    SaveAs(QStringLiteral("Kept"), false);
    EXPECT_EQ(Folders(), before);
    // Neither the refused name nor the cancelled dialog may create the list of cases.
    EXPECT_FALSE(QFile::exists(CasesIni()));
    // A name that climbs out of the patient folder.
    SaveAs(QStringLiteral("../Other"));
    // One more than before: the cancelled dialog added no message, the climbing name added one.
    EXPECT_EQ(m_dialogs.criticals.size(), 2);
    // The folder the next number would take is there already.
    ASSERT_TRUE(QDir().mkpath(QDir(Patient()).filePath(QStringLiteral("Ostrane00001"))));
    // The counter is still unset, so the next number is 1 and its folder exists. The saving is
    // refused; it does not move on to number 2.
    SaveAs(QStringLiteral("Taken"));
    EXPECT_EQ(m_dialogs.criticals.size(), 3);
    EXPECT_TRUE(Older::IniFile::Read(CasesIni(), QStringLiteral("Globale"), QStringLiteral("UltimaOstrane")).isEmpty());
    EXPECT_TRUE(QDir(QDir(Patient()).filePath(QStringLiteral("Ostrane00001"))).isEmpty()) << "nothing copied into another's folder";
    EXPECT_EQ(QDir(W().workingCaseFolder).canonicalPath(), QDir(m_case).canonicalPath());

    // A patient folder that takes no new folder.
    ASSERT_TRUE(QDir(QDir(Patient()).filePath(QStringLiteral("Ostrane00001"))).removeRecursively());
    // The folder put there for the previous step is removed before the lock, so that the lock is
    // the one reason left for a refusal and the comparison with the first list of folders holds
    // again.
    ZelkTest::LockedFolder locked(Patient());
    if (!locked.IsLocked())
        GTEST_SKIP() << "no folder can be locked here";
    SaveAs(QStringLiteral("Locked"));
    EXPECT_EQ(m_dialogs.criticals.size(), 4);
    EXPECT_EQ(Folders(), before);
    EXPECT_EQ(QDir(W().workingCaseFolder).canonicalPath(), QDir(m_case).canonicalPath());
}

// The box shows the notes, a blank line and the class text from class.txt. On OK the class part is
// left out of the file as long as it stands unchanged at the end; once edited it can't be told
// apart from the notes and is saved with them.
TEST_F(ByxOldCaseToolsTest, TheNotesShowTheClassBelowAndSaveOnlyTheNotes)
{
    Write("occnotes.txt", "abc");
    Write("class.txt", "Classe 1\r\n");
    // Opens the notes, lets the caller check or change the text, then presses the named button.
    // The edit comes before the click, so what it types is what the button works on.
    const auto notes = [&](const std::function<void(QPlainTextEdit&)>& edit, const char* button) {
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            dialog->show();
            auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
            ASSERT_TRUE(text);
            edit(*text);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        };
        Press("Toolbar1", "Notes");
        m_dialogs.beforeAccept = nullptr;
    };
    // Reads the bytes without text mode, so the line ends stay visible as stored. A missing file
    // gives a text of its own and is not mistaken for an empty one.
    const auto file = [&]() {
        QFile f(QDir(m_case).filePath(QStringLiteral("occnotes.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    notes([](QPlainTextEdit& text) { EXPECT_EQ(text.toPlainText(), QStringLiteral("abc\n\nClasse 1\n")); }, "Command1_0");
    // Three line ends: two belong to the shown text that remains without the class part, abc and a
    // blank line, and one more closes what is written.
    EXPECT_EQ(file(), QByteArray("abc\r\n\r\n\r\n"));

    // Exit never writes.
    notes([](QPlainTextEdit& text) { QTest::keyClicks(&text, QStringLiteral("more")); }, "Command1_1");
    EXPECT_EQ(file(), QByteArray("abc\r\n\r\n\r\n"));

    // An edited class part stays whole with the notes.
    notes(
        [](QPlainTextEdit& text) {
            // The cursor goes to the end first, so that the mark lands behind the class text, on
            // the line after its line end.
            text.moveCursor(QTextCursor::End);
            QTest::keyClicks(&text, QStringLiteral("!"));
        },
        "Command1_0");
    // The three line ends saved the first time come back, and the separating blank line adds a
    // fourth before the class text. The changed class part follows with its own line end, then the
    // typed mark and the closing line end.
    EXPECT_EQ(file(), QByteArray("abc\r\n\r\n\r\n\r\nClasse 1\r\n!\r\n"));
}

// A background that is no picture, a pipe or a file that cannot be read is refused in the program's
// language, naming the file; the editor stays open.
TEST_F(ByxOldCaseToolsTest, TheTemplateEditorRefusesABackgroundThatIsNoPicture)
{
    // The name ends like a picture's, so the content has to decide.
    const QString broken = m_dir.WriteFile(QStringLiteral("broken.bmp"), "not a picture");
    const QString pipe = m_dir.FilePath(QStringLiteral("pipe.bmp"));
    // Opening a pipe for reading waits until somebody writes to it. An editor that treated it as
    // an ordinary file would hang here instead of failing.
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString unreadable = ZelkTest::UnreadableFile(m_dir.Path());
    ASSERT_FALSE(unreadable.isEmpty());
    const struct {
        // Appears in the trace of a failing round and plays no part in the check.
        const char* what;
        QString path;
        const char* italian; // null: the reason the file cannot be read
        const char* english;
    } cases[] = {{"no picture", broken, ": non è un'immagine", ": not a picture"}, {"a pipe", pipe, nullptr, nullptr},
        {"an unreadable file", unreadable, nullptr, nullptr}};
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            // A round expects exactly one warning, so those of the rounds before have to go.
            m_dialogs.warnings.clear();
            bool stayedOpen = false;
            m_dialogs.beforeAccept = [&](QDialog* dialog) {
                auto* editor = dynamic_cast<TemplateEditor*>(dialog);
                ASSERT_TRUE(editor);
                ASSERT_TRUE(ZelkTest::ShowActive(editor));
                // The answer the replaced file dialog will give when Command3 asks for the
                // background.
                m_dialogs.nextFile = c.path;
                QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
                stayedOpen = editor->isVisible();
            };
            // The spot is counted back from the window's size, so it stays near the lower right
            // corner at any size.
            QTest::mouseClick(&Window(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, QPoint(Window().width() - 3, Window().height() - 30));
            m_dialogs.beforeAccept = nullptr;
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(m_dialogs.warnings.size(), 1);
            const QString shown = m_dialogs.warnings.first();
            EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(c.path))) << qPrintable(shown);
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            // The Italian text has an accented letter and stands in the source as UTF-8, so it is
            // not read as Latin-1 like the plain texts. Where no text is given, the reason is
            // asked for now, while the language of this round is still set.
            const QString reason = c.italian ? QString::fromUtf8(italian ? c.italian : c.english)
                                             : QStringLiteral(": ") + Older::FileReason::ForReading(c.path);
            EXPECT_TRUE(shown.endsWith(reason)) << qPrintable(shown);
        }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// Draws two templates with the mouse, saves them and reads them back with ToothTemplate. Positions
// are clicked in pixels and stored in twips, 15 to a pixel.
TEST_F(ByxOldCaseToolsTest, TheTemplateEditorDrawsAndSavesATemplateTheSecondStageReads)
{
    const auto open = [&](const std::function<void(TemplateEditor&)>& work) {
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* editor = dynamic_cast<TemplateEditor*>(dialog);
            ASSERT_TRUE(editor);
            ASSERT_TRUE(ZelkTest::ShowActive(editor));
            work(*editor);
        };
        // Shift, Ctrl and Alt with the right button on the window itself.
        QTest::mouseClick(&Window(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, QPoint(Window().width() - 3, Window().height() - 30));
        m_dialogs.beforeAccept = nullptr;
    };
    // The checks stand inside the callback; if the editor did not open they would be skipped
    // without a failure. This flag catches that.
    bool opened = false;
    open([&](TemplateEditor& editor) {
        opened = true;
        QWidget* picture = editor.Picture1();
        // The places are chosen so that single vertices can be checked later: number 3 is at (50,
        // 61) and number 30 at (320, 40).
        for (int i = 0; i < 32; ++i)
            QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(20 + 10 * i, 40 + (i % 5) * 7));
        EXPECT_EQ(editor.VertexCount(), 31) << "the 32nd press is ignored";
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command1_0")), Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(TemplateEditor::FileOf(0))) << "an open outline is no template";
        EXPECT_TRUE(editor.isVisible());
        // With 31 vertices present the presses of the double click add none; it just closes the
        // outline.
        QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(330, 40));
        EXPECT_TRUE(editor.Closed());
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        EXPECT_EQ(editor.Marker().x0(), 20 * 15.0) << "with 31 vertices the reference point stays";
        // A cancelled background changes nothing.
        m_dialogs.nextFile.clear();
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        // The same button as before the closing; now it saves and the editor goes away.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command1_0")), Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
    });
    ASSERT_TRUE(opened);
    // Written into the user's folder (the program's may not be writable), and read from there first.
    EXPECT_EQ(QFileInfo(TemplateEditor::FileOf(0)).absolutePath(), QFileInfo(m_userTemplates).absoluteFilePath());
    EXPECT_EQ(QDir(m_templates).entryList(QDir::Files), QStringList()) << "nothing beside the shipped templates";
    // Template files are numbered from 1 while the index starts at 0, so index 0 is templ001.tem.
    EXPECT_EQ(ToothTemplate::PathOf(QStringLiteral("templ001.tem")), TemplateEditor::FileOf(0));
    QFile file(TemplateEditor::FileOf(0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 31 vertices and two further lines make 33.
    EXPECT_EQ(bytes.count("\r\n"), 33) << "n + 2 lines";
    EXPECT_TRUE(bytes.contains('\xFF')) << "the separators are single bytes";
    // These two bytes are the separator's character in UTF-8; finding them would mean the text was
    // written in the wrong encoding.
    EXPECT_FALSE(bytes.contains("\xC3\xBF"));
    // One file is read under a decimal comma and under a decimal point; the numbers must come out
    // the same.
    for (const char* locale : { "it_IT", "C" }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        ToothTemplate tooth;
        QString error;
        ASSERT_TRUE(tooth.Read(TemplateEditor::FileOf(0), error)) << error.toStdString();
        ASSERT_EQ(tooth.points.size(), 31u) << locale;
        EXPECT_EQ(tooth.reference.X, tooth.points[0].X) << "without a press after closing, the first vertex";
        EXPECT_EQ(tooth.points[30].X, (20 + 300) * 15.0) << locale;
        EXPECT_EQ(tooth.points[3].Y, (40 + 21) * 15.0) << locale;
    }
    QLocale::setDefault(QLocale::c());

    // A shorter outline: the reference point moves with a press after closing; cancelling asks.
    open([&](TemplateEditor& editor) {
        QWidget* picture = editor.Picture1();
        for (const QPoint& p : { QPoint(50, 50), QPoint(90, 50), QPoint(90, 120) })
            QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, p);
        // The double click falls on the last vertex and adds no fourth one; the file read below
        // has three points.
        QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(90, 120));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(70, 10));
        EXPECT_EQ(editor.Marker().x0(), 70 * 15.0);
        // The answer to the question that Command2 asks before it throws the drawing away.
        m_dialogs.nextYes = false;
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        EXPECT_TRUE(editor.isVisible()) << "No keeps the editor";
        // The number at the end of the button's name selects the template: Command1_3 writes the
        // file of index 3.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command1_3")), Qt::LeftButton);
    });
    ToothTemplate molar;
    QString error;
    ASSERT_TRUE(molar.Read(TemplateEditor::FileOf(3), error)) << error.toStdString();
    EXPECT_EQ(molar.points.size(), 3u);
    EXPECT_EQ(molar.reference.X, 70 * 15.0);
    EXPECT_EQ(molar.reference.Y, 10 * 15.0);
}
