// The notes tab as a user works it: the note dialog's colours, the rows of the lists, the commands on
// a two-model study with their undo steps, attachments, text export and printing.
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "support/NullStudyObserver.h"
#include "support/PdfProbe.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/components/tabs/notes/NoteInfoDialog.h"
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/components/tabframe/WhereAddResources.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/notes/NoteAttachment.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTextCodec>
#include <QTextEdit>
#include <QToolBox>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::NoteInfoDialog;
using Zelk::Components::NotesTabWidget;
using Zelk::Geometry::Geometry;
using Zelk::Notes::RegionNote;
using Command = NotesTabWidget::Command;
using ZelkTest::ClickButton;
using ZelkTest::ClickCheckBox;
using ZelkTest::UseMenu;

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Refreshes the tab on every components change, as the main window does.
class MainWindowStub final : public NullStudyObserver {
public:
    // Set by SetUp once the tab exists and cleared at the start of TearDown, so a notification
    // sent while the study is torn down finds null and is ignored. The stub owns neither pointer.
    NotesTabWidget* tab = nullptr;
    Zelk::Studies::Study* study = nullptr;
    // Passing the same study again makes the tab rebuild its lists. That is why tests need no
    // Refresh after a menu or tool bar command, but do need one after writing to the records
    // directly.
    void ComponentsChanged() override
    {
        if (tab)
            tab->SetStudy(study);
    }
};

// Writes straight into the model's records, past the tab and its undo steps, so the caller has to
// call Refresh before it looks at the lists. Year, month and time are fixed, which leaves the day
// alone to decide the date order.
RegionNote* AddNote(Geometry& scene, std::uint8_t key, const std::wstring& body, int day, bool consultation = false)
{
    RegionNote* note = consultation ? RecordsOf(scene).AddConsultationNote(key) : RecordsOf(scene).AddRegionNote(key);
    note->year = 2024;
    note->month = 5;
    note->day = day;
    note->hour = 10;
    note->minute = 0;
    note->second = 0;
    note->body = body;
    note->header = L"Header";
    return note;
}

// An invalid QColor is what Qt's colour dialog returns when the user cancels, so this chooser
// plays a cancelled dialog without opening a window.
QColor ChooseNothing(const QColor&, QWidget*) { return QColor(); }

class NoteInfoDialogTest : public ::testing::Test {
protected:
    // The chooser is set on the class, not on one widget, so it would outlast the test that
    // installed it.
    void TearDown() override { Zelk::Components::ColorPickWidget::SetColorChooser(nullptr); }
};

// Each test gets a new study with two models and a shown tab. Settings and history are
// process-wide singletons, so both SetUp and TearDown reset them; otherwise undo counts and
// folders would depend on the tests run before.
class NotesTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, but GoogleTest still runs TearDown, which
        // therefore has to cope with members that are still null.
        ASSERT_TRUE(m_dir.IsValid());
        Settings::Instance().SetDocumentsDirectory(m_dir.FilePath(QStringLiteral("documents")).toStdWString());
        History().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        // The study already brings a first model, so this one becomes index 1, the second model of
        // the tests.
        m_study->AddGeometry(Zelk::Geometry::MakeSharedScene());
        m_tab = std::make_unique<NotesTabWidget>(QStringLiteral("Notes"), nullptr, Qt::WindowFlags());
        m_tab->resize(400, 800);
        // Rows and buttons are clicked by position, so the tab needs a size and has to be on
        // screen before a test starts.
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
        // The stub gets both pointers before it is registered, so the first notification already
        // finds them set.
        m_window.tab = m_tab.get();
        m_window.study = m_study.get();
        m_study->AddObserver(&m_window);
        m_tab->SetStudy(m_study.get());
        m_tab->visibilityChangedSlot(true);
        // Attachments are opened as local files, so recording the "file" scheme is enough to see
        // them.
        m_opener = std::make_unique<UrlRecorder>(QStringLiteral("file"));
    }
    void TearDown() override
    {
        m_opener.reset();
        // Order matters: the observer lets go of the tab, then the tab goes before the study whose
        // pointer it holds.
        m_window.tab = nullptr;
        m_tab.reset();
        m_study.reset();
        // The history outlives the study, so steps about its notes must not remain for the next
        // test to undo.
        History().Clear();
        Settings::Instance().SetDocumentsDirectory(std::wstring());
    }

    static Zelk::History::HistoryManager& History() { return Zelk::History::HistoryManager::Instance(); }
    Geometry& Model(unsigned index) const { return *m_study->GetGeometry(index); }
    QAction* Action(Command command) const { return m_tab->GetAction(command); }
    // Goes through the tool bar button instead of triggering the action, so the button's own
    // wiring is tested as well. For commands on another page the tests first switch the tool box
    // to that page.
    void Press(Command command) { ClickButton(m_tab->GetToolBarOf(command), Action(command)); }
    QListWidget* Notes() const { return m_tab->GetNotesList(); }
    QListWidget* Consultations() const { return m_tab->GetConsultationList(); }
    // Selects by a real click, so the tab's selection handling runs as it does for a user. If the
    // row is missing, ASSERT_NE returns from this helper alone and the calling test goes on with
    // the failure recorded.
    void SelectRow(QListWidget* list, int row)
    {
        ASSERT_NE(list->item(row), nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualItemRect(list->item(row)).center() + QPoint(20, 0));
    }
    // A right click on a row: the press makes the row current, then its menu opens.
    QStringList Menu(QListWidget* list, int row, const QString& choose)
    {
        SelectRow(list, row);
        // The chosen entry has been carried out by the time this returns, and the result is the
        // list of entries the menu offered. Any dialog the entry opens runs inside the call, so
        // its answers in m_dialogs must be set beforehand.
        return UseMenu(list, row, choose);
    }
    void Refresh() { m_tab->SetStudy(m_study.get()); }
    // A failed open is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The caller then gets an empty string.
    QString ReadText(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    // Declared first and so destroyed last, after everything that may still use files in it.
    ZelkTest::TempDir m_dir;
    // Answers the dialogs that would otherwise wait for a user. beforeAccept runs on the opened
    // dialog even when acceptDialogs is false, and every answer stays in force until a test
    // replaces it.
    FakeUserDialogs m_dialogs;
    // Records what the tab hands to the desktop's opener.
    std::unique_ptr<UrlRecorder> m_opener;
    // Declared before the study and so destroyed after it: the study keeps its address from
    // AddObserver, and nothing here takes it back.
    MainWindowStub m_window;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<NotesTabWidget> m_tab;
};

} // namespace

TEST_F(NoteInfoDialogTest, ColourReadBack)
{
    // Has to be in place before the seventh swatch is clicked, or a real colour dialog would open
    // and block the test.
    Zelk::Components::ColorPickWidget::SetColorChooser(&ChooseNothing);
    NoteInfoDialog dialog(nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Note information"));
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    EXPECT_FALSE(dialog.GetColor().isValid());

    QTest::mouseClick(dialog.GetSwatch(3), Qt::LeftButton);
    // The buttons exclude each other: choosing the fifth releases the third, and GetColor follows
    // the last choice.
    QTest::mouseClick(dialog.GetSwatch(5), Qt::LeftButton);
    EXPECT_FALSE(dialog.GetColorButton(3)->isChecked());
    EXPECT_EQ(dialog.GetColor(), QColor(255, 0, 255));

    // The seventh swatch asks for a colour; cancelled, it stays white and is chosen all the same.
    QTest::mouseClick(dialog.GetSwatch(7), Qt::LeftButton);
    EXPECT_EQ(dialog.GetColor(), QColor(255, 255, 255));
    // Components are clamped to 0..255: 300 becomes 255, -5 becomes 0 and 128 stays.
    dialog.SetCustomColor(300, -5, 128);
    EXPECT_EQ(dialog.GetColor(), QColor(255, 0, 128));

    // The button itself chooses as its swatch does.
    QTest::mouseClick(dialog.GetColorButton(2), Qt::LeftButton);
    EXPECT_EQ(dialog.GetColor(), QColor(0, 255, 0));

    dialog.SetTexts(QStringLiteral("Head"), QStringLiteral("Body"));
    dialog.SetDate(2021, 2, 3);
    EXPECT_EQ(dialog.GetHeader(), QStringLiteral("Head"));
    EXPECT_EQ(dialog.GetNote(), QStringLiteral("Body"));
    // Folds the date into one number so that one check covers three fields: 2021 * 10000 + 2 * 100
    // + 3 = 20210203.
    EXPECT_EQ(dialog.GetYear() * 10000 + dialog.GetMonth() * 100 + dialog.GetDay(), 20210203);
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(NotesTabTest, RowsShowSixLinesCutAtThirtyAndStandInDateOrder)
{
    struct Case {
        const char* name;
        std::wstring body;
        QString shown;
    } cases[] = {
        { "eight lines", L"1\n2\n3\n4\n5\n6\n7\n8", QStringLiteral("1\n2\n3\n4\n5\n6\n[...]") },
        { "29 characters", std::wstring(29, L'a'), QString(29, QLatin1Char('a')) },
        { "30 characters", std::wstring(30, L'b'), QString(30, QLatin1Char('b')) + QStringLiteral("...") },
        { "empty body", L"", QString() },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RegionNote note;
        note.year = 2024;
        note.month = 5;
        note.day = 6;
        note.hour = 7;
        note.minute = 8;
        note.second = 9;
        note.body = row.body;
        // GetRowText is static, so a note outside any model will do. Date and time are padded to
        // two digits, and an empty body still leaves the space after the time.
        EXPECT_EQ(NotesTabWidget::GetRowText(note), QStringLiteral("2024-05-06 07:08:09 ") + row.shown);
    }

    // Key order is not date order: the rows follow the dates, and a row edits the note it shows.
    AddNote(Model(0), 1, L"later", 20);
    AddNote(Model(0), 2, L"earlier", 3);
    Refresh();
    ASSERT_EQ(Notes()->count(), 2);
    // Key 1 has day 20 and key 2 has day 3, so row 0 shows key 2. The row text begins with the
    // date, hence the comparison of its end.
    EXPECT_TRUE(Notes()->item(0)->text().endsWith(QStringLiteral("earlier")));
    EXPECT_EQ(Notes()->item(0)->checkState(), Qt::Unchecked);
    SelectRow(Notes(), 0);
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        static_cast<NoteInfoDialog*>(dialog)->SetTexts(QStringLiteral("Header"), QStringLiteral("edited"));
    };
    EXPECT_EQ(Menu(Notes(), 0, QStringLiteral("Change note")),
        QStringList({ "Change note", "Change color", "Add note region", "Clear note region", "Remove note" }));
    // Row 0 belongs to key 2. A tab that took the row number for a position in key order would
    // have changed key 1 instead.
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().at(2)->body, L"edited");
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().at(1)->body, L"later");
    // The rebuild leaves no row current, so the selected-note commands are off again.
    EXPECT_EQ(Notes()->currentRow(), -1);
    EXPECT_FALSE(Action(Command::PrintSelectedNote)->isEnabled());
    EXPECT_FALSE(Action(Command::SaveSelectedNote)->isEnabled());
}

TEST_F(NotesTabTest, AddingAskWhereOnlyOnTheSecondModelAndOffersTheModelsHeader)
{
    // This text belongs to the model, not to a note. The new-note dialog offers it as header and
    // writes the accepted header back to it.
    RecordsOf(Model(0)).SetConsultationNote(L"First visit");
    Press(Command::AddNote);
    EXPECT_EQ(m_dialogs.dialogsRun, 0); // no "Where to add?" on the first model
    // The new-note dialog is modeless, so it does not run through m_dialogs. The test has to fetch
    // it from the tab and press its OK button itself.
    NoteInfoDialog* dialog = m_tab->GetNewNoteDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->GetHeader(), QStringLiteral("First visit"));
    dialog->SetTexts(QStringLiteral("Second visit"), QStringLiteral("gum line"));
    QTest::mouseClick(dialog->GetSwatch(3), Qt::LeftButton);
    QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    ASSERT_EQ(RecordsOf(Model(0)).GetRegionNotes().size(), 1u);
    const RegionNote& added = *RecordsOf(Model(0)).GetRegionNotes().begin()->second;
    EXPECT_EQ(added.body, L"gum line");
    EXPECT_EQ(added.header, L"Second visit");
    // Colours are stored with red in the lowest byte and alpha in the highest, so 0xFFFF0000 is
    // blue, the third swatch, and not red.
    EXPECT_EQ(added.colour, 0xFFFF0000u);
    EXPECT_EQ(RecordsOf(Model(0)).GetConsultationNote(), L"Second visit");
    EXPECT_EQ(Notes()->count(), 1);
    // Adding is one step, header included.
    History().Undo();
    // One undo is enough to take the whole note away, and one redo brings it back with its header.
    EXPECT_TRUE(RecordsOf(Model(0)).GetRegionNotes().empty());
    History().Redo();
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().begin()->second->header, L"Second visit");

    // On the second model the user is asked first; "Active model" files it there.
    m_study->SetCurrentGeometryIndex(1);
    RecordsOf(Model(1)).SetConsultationNote(L"Own header");
    m_dialogs.beforeAccept = [](QDialog* where) {
        static_cast<Zelk::Components::WhereAddResources*>(where)->ActiveModePushButtonClickedSlot();
    };
    Press(Command::AddNote);
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    dialog = m_tab->GetNewNoteDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetHeader(), QStringLiteral("Own header"));
    QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(RecordsOf(Model(1)).GetRegionNotes().size(), 1u);
    // The one note here is the one redone above, so the second note went to the second model and
    // not to both.
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().size(), 1u);
}

TEST_F(NotesTabTest, AFullModelRefusesTheNoteAndLeavesNoteZero)
{
    // Fills keys 0 to 254. These 255 notes already count as full, although the key type could also
    // hold 255.
    for (int key = 0; key < 255; ++key)
        AddNote(Model(0), static_cast<std::uint8_t>(key), L"old " + std::to_wstring(key), 1);
    Refresh();
    History().Clear();
    Press(Command::AddNote);
    NoteInfoDialog* dialog = m_tab->GetNewNoteDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetTexts(QStringLiteral("Typed header"), QStringLiteral("new"));
    QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    // Note zero is the one at risk: if "no free key" were taken for key 0, the new text would
    // overwrite it. Body and header are both checked for that.
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().at(0)->body, L"old 0");
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().at(0)->header, L"Header");
    // A refused note leaves no step behind; an empty one would make the user's next undo appear to
    // do nothing.
    EXPECT_EQ(History().GetUndoCount(), 0);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_EQ(RecordsOf(Model(0)).GetConsultationNote(), L"Typed header");
}

TEST_F(NotesTabTest, SwitchingTheStudyWhileTheNewNoteIsOpenFilesNothing)
{
    Press(Command::AddNote);
    // A QPointer turns null when the dialog is deleted, so the checks after the switch cannot read
    // a dead object.
    QPointer<NoteInfoDialog> dialog = m_tab->GetNewNoteDialog();
    ASSERT_FALSE(dialog.isNull());
    auto other = std::make_unique<Zelk::Studies::Study>(true);
    m_tab->SetStudy(nullptr);
    m_tab->SetStudy(other.get());
    EXPECT_EQ(m_tab->GetNewNoteDialog(), nullptr);
    // deleteLater waits for the event loop, which does not run here, so pending deletions are
    // delivered by hand. The check below accepts a dialog that is deleted or merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(RecordsOf(Model(0)).GetRegionNotes().empty());
    EXPECT_TRUE(RecordsOf(*other->GetGeometry(0)).GetRegionNotes().empty());
    // The other study is local and dies at the end of this test, before TearDown destroys the tab,
    // so the tab has to let go of it now.
    m_tab->SetStudy(nullptr);
}

TEST_F(NotesTabTest, TheChangeDialogOpensOnTheNotesColour)
{
    // The stored colour has red in the low byte: 0xFF1E140A gives red 0x0A = 10, green 0x14 = 20
    // and blue 0x1E = 30. It matches no fixed swatch, so the seventh, custom button has to be the
    // checked one.
    struct Case {
        const char* name;
        std::uint32_t colour;
        int button;
        QColor shown;
    } cases[] = {
        { "a fixed colour", 0xFFFF00FFu, 5, QColor(255, 0, 255) },
        { "any other", 0xFF1E140Au, 7, QColor(10, 20, 30) },
    };
    RegionNote* note = AddNote(Model(0), 0, L"body", 4);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        note->colour = row.colour;
        Refresh();
        int checked = 0;
        QColor shown;
        // The dialog is cancelled after the hook has looked at it, so neither case changes the
        // note or adds an undo step.
        m_dialogs.acceptDialogs = false;
        // The hook refers to variables of this loop turn, so it has to be replaced before a dialog
        // is opened outside the loop.
        m_dialogs.beforeAccept = [&](QDialog* opened) {
            auto* dialog = static_cast<NoteInfoDialog*>(opened);
            // Buttons are numbered from 1, so a result of 0 would mean that none was checked.
            for (int n = 1; n <= NoteInfoDialog::kColorCount; ++n)
                if (dialog->GetColorButton(n)->isChecked())
                    checked = n;
            shown = dialog->GetColor();
        };
        SelectRow(Notes(), 0);
        QTest::mouseDClick(Notes()->viewport(), Qt::LeftButton, Qt::NoModifier,
            Notes()->visualItemRect(Notes()->item(0)).center() + QPoint(20, 0));
        EXPECT_EQ(checked, row.button);
        EXPECT_EQ(shown, row.shown);
    }
    // Cancelled: the note is as it was and there is nothing to undo.
    EXPECT_EQ(History().GetUndoCount(), 0);

    // Only the colour changed: the note takes it.
    m_dialogs.acceptDialogs = true;
    m_dialogs.beforeAccept = [](QDialog* opened) { static_cast<NoteInfoDialog*>(opened)->Color2(); };
    Menu(Notes(), 0, QStringLiteral("Change note"));
    EXPECT_EQ(note->colour, 0xFF00FF00u);

    // The colour chooser of the menu; a cancel changes nothing.
    m_dialogs.nextColor = QColor(1, 2, 3);
    Menu(Notes(), 0, QStringLiteral("Change color"));
    // QColor(1, 2, 3) is stored as alpha FF, blue 03, green 02, red 01.
    EXPECT_EQ(note->colour, 0xFF030201u);
    m_dialogs.nextColor = QColor();
    Menu(Notes(), 0, QStringLiteral("Change color"));
    EXPECT_EQ(note->colour, 0xFF030201u);
}

TEST_F(NotesTabTest, HeaderChangesAreUndoneWithTheNote)
{
    // The pointer stays usable through edits and undo because both change the note in place.
    RegionNote* note = AddNote(Model(0), 0, L"body", 4);
    Refresh();
    History().Clear();
    m_dialogs.beforeAccept = [](QDialog* opened) {
        // The body is passed unchanged, so the header alone has to count as a change and make a
        // step.
        static_cast<NoteInfoDialog*>(opened)->SetTexts(QStringLiteral("New header"), QStringLiteral("body"));
    };
    Menu(Notes(), 0, QStringLiteral("Change note"));
    EXPECT_EQ(note->header, L"New header");
    EXPECT_EQ(History().GetUndoCount(), 1);
    m_dialogs.beforeAccept = [](QDialog* opened) {
        // Header and body change together here and must make one step: the count goes from 1 to 2,
        // and a single undo restores both.
        static_cast<NoteInfoDialog*>(opened)->SetTexts(QStringLiteral("Third"), QStringLiteral("new body"));
    };
    Menu(Notes(), 0, QStringLiteral("Change note"));
    EXPECT_EQ(History().GetUndoCount(), 2);
    History().Undo();
    EXPECT_EQ(note->header, L"New header");
    EXPECT_EQ(note->body, L"body");
    History().Undo();
    EXPECT_EQ(note->header, L"Header");
}

TEST_F(NotesTabTest, CommandsActOnTheNotesOwnModel)
{
    // The second model's note is listed after the first model's; the first model stays current.
    AddNote(Model(0), 0, L"first", 1);
    // Both notes have key 0, so a command that took the key but looked it up in the current model
    // would hit "first" instead.
    RegionNote* second = AddNote(Model(1), 0, L"second", 2);
    // A consultation note goes to the other list, so the notes list still counts two rows.
    AddNote(Model(1), 3, L"talk", 2, true);
    auto* object = new Zelk::Geometry::GeometryObject(&Model(1), false, Zelk::Geometry::NamedMatricesOf(&Model(1)));
    // The model takes ownership of the object; the raw pointer is kept to look at the face later.
    ItemsOf(Model(1)).AdoptObject(object);
    object->CreateVertices(3);
    object->CreateFaces(1);
    object->GetFaces()[0].indices[1] = 1;
    object->GetFaces()[0].indices[2] = 2;
    object->GetFaces()[0].flags = Zelk::Geometry::RenderableFace::InRegion;
    // Region 0 is the key of "second", which ties this face to that note for "Clear note region".
    object->GetFaces()[0].regionId = 0;
    Refresh();
    History().Clear();
    ASSERT_EQ(Notes()->count(), 2);
    ASSERT_TRUE(Notes()->item(1)->text().endsWith(QStringLiteral("second")));

    ClickCheckBox(Notes(), 1);
    EXPECT_TRUE(second->IsShown());
    EXPECT_FALSE(RecordsOf(Model(0)).GetRegionNotes().at(0)->IsShown());
    EXPECT_EQ(History().GetUndoCount(), 1);

    Menu(Notes(), 1, QStringLiteral("Add note region"));
    // The region is started in the parameters of the note's own model, not in those of the current
    // one.
    EXPECT_EQ(ParametersOf(Model(1)).GetParameters().currentRegionNote, 0);
    EXPECT_EQ(History().GetUndoCount(), 2);
    Menu(Notes(), 1, QStringLiteral("Clear note region"));
    EXPECT_FALSE(object->GetFaces()[0].flags & Zelk::Geometry::RenderableFace::InRegion);
    EXPECT_EQ(History().GetUndoCount(), 3);

    Menu(Notes(), 1, QStringLiteral("Remove note"));
    // After the removal the test reads the records instead of the pointer "second", whose note has
    // left the model.
    EXPECT_TRUE(RecordsOf(Model(1)).GetRegionNotes().empty());
    EXPECT_EQ(RecordsOf(Model(0)).GetRegionNotes().size(), 1u);
    EXPECT_EQ(History().GetUndoCount(), 4);
    // Also needed for the part below, which expects "second" in the list again.
    History().Undo();
    EXPECT_EQ(RecordsOf(Model(1)).GetRegionNotes().size(), 1u);

    // With the box ticked only the current model's notes are listed.
    m_study->SetCurrentGeometryIndex(1);
    QTest::mouseClick(m_tab->GetActiveModelCheckBox(), Qt::LeftButton);
    ASSERT_EQ(Notes()->count(), 1);
    EXPECT_TRUE(Notes()->item(0)->text().endsWith(QStringLiteral("second")));
    // The consultation list has to be on the visible page before its rows can be clicked.
    m_tab->GetToolBox()->setCurrentIndex(NotesTabWidget::ConsultationNotesPage);
    ASSERT_EQ(Consultations()->count(), 1);
    // Consultation notes have no region, so the two region entries are missing from this menu.
    EXPECT_EQ(Menu(Consultations(), 0, QStringLiteral("Remove note")),
        QStringList({ "Change note", "Change color", "Remove note" }));
    EXPECT_TRUE(RecordsOf(Model(1)).GetConsultationNotes().empty());
}

TEST_F(NotesTabTest, AttachmentsOpenOnlyWrittenPdfCopies)
{
    const QString pdf = m_dir.WriteFile(QStringLiteral("scan.pdf"), QByteArray("%PDF-1.4 fake"));
    Settings::Instance().SetWorkingDirectory(L"/kept/");
    // A null string is what Qt's file dialog returns on cancel. The working directory must then
    // keep its value instead of becoming the folder of an empty path.
    m_dialogs.nextFile = QString();
    Press(Command::AddAttachment);
    EXPECT_EQ(Settings::Instance().GetWorkingDirectory(), L"/kept/");
    EXPECT_TRUE(RecordsOf(Model(0)).GetNoteAttachments().empty());

    m_dialogs.nextFile = pdf;
    Press(Command::AddAttachment);
    // The same file is added twice on purpose, to get two attachments with one name.
    Press(Command::AddAttachment);
    ASSERT_EQ(m_tab->GetAttachmentsList()->count(), 2);
    EXPECT_EQ(RecordsOf(Model(0)).GetNoteAttachments()[0].extension, L".pdf");
    // Two of one name give two copies, each with the file's bytes.
    for (int row : { 0, 1 }) {
        SelectRow(m_tab->GetAttachmentsList(), row);
        QTest::mouseDClick(m_tab->GetAttachmentsList()->viewport(), Qt::LeftButton, Qt::NoModifier,
            m_tab->GetAttachmentsList()->visualItemRect(m_tab->GetAttachmentsList()->item(row)).center());
    }
    ASSERT_EQ(m_opener->opened.size(), 2);
    // Different addresses show that opening the second attachment did not write over the copy of
    // the first.
    EXPECT_NE(m_opener->opened[0], m_opener->opened[1]);
    for (const QUrl& url : m_opener->opened) {
        EXPECT_TRUE(url.toLocalFile().startsWith(QString::fromStdWString(Settings::Instance().GetTemporaryDirectory())));
        EXPECT_EQ(ReadText(url.toLocalFile()), QStringLiteral("%PDF-1.4 fake"));
    }

    // A crafted study's script is not handed to the opener, whatever its stored name.
    RecordsOf(Model(0)).GetNoteAttachments().push_back({ L"../../run.sh", L".sh", "#!/bin/sh\n" });
    Refresh();
    SelectRow(m_tab->GetAttachmentsList(), 2);
    QTest::mouseDClick(m_tab->GetAttachmentsList()->viewport(), Qt::LeftButton, Qt::NoModifier,
        m_tab->GetAttachmentsList()->visualItemRect(m_tab->GetAttachmentsList()->item(2)).center());
    // The count stays at the two earlier copies, and the user gets a warning instead.
    EXPECT_EQ(m_opener->opened.size(), 2);
    EXPECT_EQ(m_dialogs.warnings.size(), 1);

    // A temporary folder that takes no files opens nothing.
    const QString temporary = QString::fromStdWString(Settings::Instance().GetTemporaryDirectory());
    // rmdir removes only an empty folder, so both copies have to go first.
    ASSERT_TRUE(QFile::remove(m_opener->opened[0].toLocalFile()) && QFile::remove(m_opener->opened[1].toLocalFile()));
    ASSERT_TRUE(QDir().rmdir(temporary));
    // The folder's path ends with a separator; without that last character it can name a plain
    // file, which then keeps the folder from being created again.
    QFile blocker(temporary.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    SelectRow(m_tab->GetAttachmentsList(), 0);
    QTest::mouseDClick(m_tab->GetAttachmentsList()->viewport(), Qt::LeftButton, Qt::NoModifier,
        m_tab->GetAttachmentsList()->visualItemRect(m_tab->GetAttachmentsList()->item(0)).center());
    EXPECT_EQ(m_opener->opened.size(), 2);
    EXPECT_EQ(m_dialogs.warnings.size(), 2);

    // Removal asks first.
    m_dialogs.nextYes = true;
    // The entry's text has to match the menu letter for letter, here and in the list of offered
    // entries.
    EXPECT_EQ(Menu(m_tab->GetAttachmentsList(), 0, QStringLiteral("Remove attachement")),
        QStringList({ "Remove attachement" }));
    // Two PDF attachments and the script make three; one removal leaves two.
    EXPECT_EQ(RecordsOf(Model(0)).GetNoteAttachments().size(), 2u);
}

TEST_F(NotesTabTest, SaveAllNotesWritesBlocksWithSeparators)
{
    // ReadText decodes UTF-8, so the locale codec is set to it as well; the machine's own might
    // not hold both the Polish and the Cyrillic letters.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // AddNote returns the note, which lets its default header be replaced on the same line. The
    // notes lie in different models, so saving has to gather both.
    AddNote(Model(0), 0, L"Zażółć gęślą jaźń", 1, true)->header = L"Первая";
    AddNote(Model(1), 0, L"second", 2, true)->header = L"Two";
    Refresh();
    const QString path = m_dir.FilePath(QStringLiteral("notes.txt"));
    m_dialogs.nextSaveFile = path;
    m_tab->GetToolBox()->setCurrentIndex(NotesTabWidget::ConsultationNotesPage);
    Press(Command::SaveAllConsultationNotes);
    const QString hyphens(124, QLatin1Char('-'));
    // Each block is the date, a blank line, header, body, a blank line, the hyphens and another
    // blank line, the last block included. Unlike in the rows, the date is not padded: 2024/5/1.
    EXPECT_EQ(ReadText(path),
        QStringLiteral("2024/5/1\n\nПервая\nZażółć gęślą jaźń\n\n") + hyphens + QStringLiteral("\n\n2024/5/2\n\nTwo\nsecond\n\n")
            + hyphens + QStringLiteral("\n\n"));
    // A successful save moves the working directory to the folder of the written file.
    EXPECT_EQ(Settings::Instance().GetWorkingDirectory(), Zelk::Utils::FileUtils::GetDirectory(path.toStdWString()));

    // A file that cannot be written is said so, and the old one stays.
    m_dialogs.nextSaveFile = m_dir.FilePath(QStringLiteral("missing/folder/notes.txt"));
    Press(Command::SaveAllConsultationNotes);
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals[0], QStringLiteral("Error / Unable to open selected file to write"));

    // Without a current row the selected-note command is not offered.
    EXPECT_FALSE(Action(Command::SaveSelectedConsultationNote)->isEnabled());
    SelectRow(Consultations(), 0);
    EXPECT_TRUE(Action(Command::SaveSelectedConsultationNote)->isEnabled());
}

TEST_F(NotesTabTest, PrintedNotesFillPagesOfSixtyFourLines)
{
    // Pages are the line count divided by 64, rounded up: 64 fills one page, 65 starts a second,
    // and 128 fills two without adding an empty third.
    struct Case {
        int lines;
        const char* pages;
    } cases[] = { { 64, "1" }, { 65, "2" }, { 70, "2" }, { 128, "2" } };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.lines);
        QStringList lines;
        for (int i = 0; i < row.lines; ++i)
            lines << QStringLiteral("line %1").arg(i);
        const QString path = m_dir.FilePath(QStringLiteral("print-%1.pdf").arg(row.lines));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setFullPage(true);
        // Printing to a PDF file needs no real printer and lets the page count be read back.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        NotesTabWidget::PaintText(&printer, lines.join(QLatin1Char('\n')));
        const QString info = ZelkTest::PdfInfo(path);
        ASSERT_FALSE(info.isEmpty());
        // The line feed after the number makes it match as a whole, so an expected "1" does not
        // accept 12 pages.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+") + row.pages + "\\n"))) << info.toStdString();
    }

    // The action opens the preview of the printer it paints on.
    AddNote(Model(0), 0, L"x", 1);
    Refresh();
    QString documentName;
    m_dialogs.beforeAccept = [&](QDialog* opened) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(opened);
        // ASSERT leaves only the lambda here. If the dialog is of another kind, documentName stays
        // empty and the check after the command fails too.
        ASSERT_NE(preview, nullptr);
        documentName = preview->printer()->docName();
    };
    Press(Command::PrintAllNotes);
    EXPECT_EQ(documentName, QStringLiteral("All notes"));
}

TEST_F(NotesTabTest, TextFilesBesideTheStudyAreShownInPart)
{
    // Lines of 63 letters and a line feed: 4 MiB end on a line's end.
    QByteArray line(63, 'a');
    line += '\n';
    // 5 MiB in lines of 64 bytes: 5,242,880 / 64 = 81,920 lines, well over the limit.
    QByteArray big = line.repeated((5 << 20) / 64);
    m_dir.WriteFile(QStringLiteral("a-letter.txt"), QByteArray("Dear colleague"));
    m_dir.WriteFile(QStringLiteral("b-big.txt"), big);
    auto study = std::make_unique<Zelk::Studies::Study>(true);
    // The study file is named but not written; its folder is what tells the tab where to look for
    // text files.
    study->SetSourceStudyFile(m_dir.FilePath(QStringLiteral("case.vexa")).toStdWString(), nullptr);
    RecordsOf(*study->GetGeometry(0)).SetDescriptionText(L"From the doctor");
    m_tab->SetStudy(study.get());
    EXPECT_EQ(m_tab->GetDoctorNoteViewer()->toPlainText(), QStringLiteral("From the doctor"));
    ASSERT_EQ(m_tab->GetFilesList()->count(), 2);
    m_tab->GetToolBox()->setCurrentIndex(NotesTabWidget::GeneralPage);
    // The test does not rely on the order of the files: it finds the letter's row, and 1 - letter
    // is then the other one.
    const int letter = m_tab->GetFilesList()->item(0)->text() == QStringLiteral("a-letter.txt") ? 0 : 1;
    SelectRow(m_tab->GetFilesList(), letter);
    EXPECT_EQ(m_tab->GetFileViewer()->toPlainText(), QStringLiteral("Dear colleague"));
    SelectRow(m_tab->GetFilesList(), 1 - letter);
    const QString shown = m_tab->GetFileViewer()->toPlainText();
    // The limit of 4,194,304 bytes holds 65,536 whole lines, each with its line feed, and the
    // notice adds one more: 65,537.
    EXPECT_EQ(shown.count(QLatin1Char('\n')), NotesTabWidget::kMaxTextFileBytes / 64 + 1); // and the notice
    // One byte less than the limit leaves the last line feed out, so the comparison ends on the
    // last letter shown.
    EXPECT_TRUE(shown.startsWith(QString::fromLatin1(big.left(NotesTabWidget::kMaxTextFileBytes - 1))));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("only its beginning is shown.]")));
    // This study is local too, so the tab has to drop it before it is destroyed.
    m_tab->SetStudy(nullptr);
}
