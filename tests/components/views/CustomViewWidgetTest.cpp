// The custom view follows the study's record: picture, note and model panes, the pane commands as
// undo steps, and the panes given up while the layout is hidden.
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/CustomPictureWidget.h"
#include "zelk/components/views/CustomViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/tabs/notes/NoteInfoDialog.h"
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/components/views/PaneNoteEditor.h"
#include "zelk/components/views/ScaledViewPictureWidget.h"
#include "zelk/components/views/ScrollTextWidget.h"
#include "zelk/components/views/ViewPictureWidgetWithDescription.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyObserver.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::CustomPictureWidget;
using Zelk::Components::CustomViewWidget;
using Zelk::Components::CustomViewWidgetLayout;
namespace CustomViewPanes = Zelk::Components::CustomViewPanes;
using Zelk::Geometry::Geometry;
using Zelk::Images::InternalImage;
using Zelk::Studies::Study;

namespace {

// Encodes an 8 by 6 picture of one colour in memory. PNG keeps colours exactly, so the screenshot
// test can look for red, and the double-click test recognises the picture by its size.
std::string PngBytes(const QColor& colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device open for writing; the buffer writes straight into bytes, which
    // is declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Adds a red picture to the model's records under the given number, the one a pane's record uses
// to name it. The picture is handed to the records; the returned pointer is for further changes,
// such as setting a date, and callers do not delete it.
InternalImage* AddPicture(Geometry& model, int number, const std::wstring& name)
{
    const std::string bytes = PngBytes(Qt::red);
    auto* picture = new InternalImage(number);
    // Size, name and description are given first, the encoded bytes are put in afterwards.
    picture->Allocate(bytes.size(), name, L"description");
    picture->GetData() = bytes;
    RecordsOf(model).InsertInternalImage(picture, -1);
    return picture;
}

// All notes are dated March 2024, so the day alone decides which is oldest or newest: in the
// fixture, day 1 against day 9. A key names a note only within its model; two models may use the
// same one.
void AddNote(Geometry& model, std::uint8_t key, const std::wstring& body, int day)
{
    Zelk::Notes::RegionNote* note = RecordsOf(model).AddRegionNote(key);
    note->year = 2024;
    note->month = 3;
    note->day = day;
    note->body = body;
    note->header = L"Header";
}

// The layout rebuilds its panes when the study says its record changed, as the main window does.
class LayoutRelay : public Zelk::Studies::StudyObserver {
public:
    explicit LayoutRelay(CustomViewWidget* layout)
        : m_layout(layout)
    {
    }
    // Reads the study's whole record again and rebuilds the panes; the hook below it applies a new
    // view direction to a single pane.
    void ViewsHook6() override { m_layout->UpdateLayoutFromStudy(); }
    void ViewsHook7(int pane) override { m_layout->ApplyPaneViewDirection(pane); }
    void RepaintViews() override { m_layout->RepaintViews(); }
    // From here on the notifications are ignored, since these tests follow only the panes.
    void ComponentsChanged() override {}
    void ViewsChanged() override {}
    void ViewsHook2() override {}
    void VolumeChanged() override {}
    void GeometryChanged() override {}
    void PicturesChanged() override {}
    void SetCameraXYZ(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override {}
    void SetCamera(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override {}
    void SetCameraOfView(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, int,
        Zelk::History::HistorySet*) override
    {
    }
    void SetJawsVisibilityOfView(bool, bool, int, Zelk::History::HistorySet*) override {}
    void SetJawsVisibility(bool, bool, Zelk::History::HistorySet*) override {}
    void GetCamera(Zelk::Math::Vector&, Zelk::Math::Vector&, float&) override {}
    void DrawOverlay(const QPointF&, const QPointF&, const std::wstring&, int, int, int) override {}
    void DrawText(float, float, const std::wstring&, int, float) override {}
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override {}
    int GetTextWidth(const std::wstring&) override { return 0; }
    void TabsChanged() override {}
    void UpdateCephalometryHelp(bool) override {}
    void UpdateCephalometryLiveTable(bool) override {}
    void SelectedImplantChanged(int) override {}

private:
    // Borrowed; the fixture owns the layout.
    CustomViewWidget* m_layout;
};

// A study with two models. The first holds picture 5 and the notes 3 (older) and 4 (newer), the
// numbers the tests write into pane records. The layout gets no study here: each test calls
// SetStudy itself, often after preparing the record.
class CustomViewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        m_study = std::make_unique<Study>(true);
        m_study->AddGeometry(Zelk::Geometry::MakeSharedScene());
        Geometry& first = *m_study->GetGeometry(0);
        AddPicture(first, 5, L"smile");
        AddNote(first, 3, L"older note", 1);
        AddNote(first, 4, L"newer note", 9);
        // The window's editor of the panes' notes.
        Zelk::Components::PaneNoteEditor::Set(&Zelk::Components::NotesTabWidget::EditNoteByDialog);
        m_layout = std::make_unique<CustomViewWidget>();
        m_layout->resize(900, 600);
        // Exposed, not activated: the clicks go straight to the panes, and an activation would hand the
        // focus to the first view, whose becoming the active view is an undo step.
        m_layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_layout.get(), ZelkTest::kEffectWaitMs));
        m_relay = std::make_unique<LayoutRelay>(m_layout.get());
        // From now on a pane command travels from the pane to the study's record, then through the
        // relay back to the layout, so tests can check the shown page without asking for a
        // rebuild.
        m_study->AddObserver(m_relay.get());
    }
    void TearDown() override
    {
        // The history is emptied while the study and layout its steps may refer to still exist.
        // The layout is then detached and destroyed before the study. The relay stays until the
        // fixture itself goes, so it outlives the study that it observes. The note editor is set
        // globally and has to be taken back by hand.
        Zelk::History::HistoryManager::Instance().Clear();
        m_layout->SetStudy(nullptr);
        m_layout.reset();
        m_study.reset();
        Zelk::Components::PaneNoteEditor::Set(nullptr);
    }

    std::unique_ptr<Study> m_study;
    std::unique_ptr<CustomViewWidget> m_layout;
    std::unique_ptr<LayoutRelay> m_relay;
};

} // namespace

TEST_F(CustomViewWidgetTest, PanesShowWhatTheRecordSays)
{
    // The record is written directly, before the layout knows the study; SetStudy then reads it in
    // one go.
    CustomViewWidgetLayout& record = m_study->GetCustomViewLayout();
    CustomViewPanes::SetPanePicture(record, 0, 5);
    CustomViewPanes::SetPaneNote(record, 1, CustomViewPanes::kOldestNoteKey, 0);
    CustomViewPanes::SetPaneNote(record, 2, CustomViewPanes::kNewestNoteKey, 0);
    CustomViewPanes::SetPaneNote(record, 3, 9, 0); // no such note
    CustomViewPanes::SetPanePicture(record, 4, 77); // no such picture
    CustomViewPanes::SetPaneModel(record, 5, 4, 40); // more models than the study has
    m_layout->SetStudy(m_study.get());

    struct Row {
        int pane;
        CustomViewWidget::Page page;
    } rows[] = {
        { 0, CustomViewWidget::PicturePage },
        { 1, CustomViewWidget::NotePage },
        { 2, CustomViewWidget::NotePage },
        { 3, CustomViewWidget::ViewPage },
        { 4, CustomViewWidget::ViewPage },
        { 5, CustomViewWidget::ViewPage },
    };
    // A pane whose note or picture cannot be found falls back to a model view, as panes 3 and 4
    // show, rather than staying empty.
    for (const Row& row : rows)
        EXPECT_EQ(m_layout->GetShownPage(row.pane), row.page) << "pane " << row.pane;
    // The strip puts other text, such as the header, before the body, so only the ending is
    // compared.
    EXPECT_TRUE(m_layout->GetNoteStrip(1)->GetText().endsWith(QStringLiteral("older note")))
        << m_layout->GetNoteStrip(1)->GetText().toStdString();
    EXPECT_TRUE(m_layout->GetNoteStrip(2)->GetText().endsWith(QStringLiteral("newer note")));
    EXPECT_EQ(m_layout->GetPicturePane(0)->GetPictureNumber(), 5);
    EXPECT_EQ(m_layout->GetPicturePane(0)->GetCaption(), QStringLiteral("smile"));
    EXPECT_FALSE(m_layout->GetPicturePane(0)->GetShownPicture().isNull());
    ASSERT_NE(m_layout->GetPaneView(5), nullptr);
    // Model 40 was asked for, but the study has two models, so the view shows the last one, index
    // 1.
    EXPECT_EQ(m_layout->GetPaneView(5)->GetGeometryIndex(), 1);

    // Hidden, the panes let go of their pictures; shown again, the record is read anew.
    m_layout->ReleasePanes();
    // After the release the note and view panes stand on the picture page too, and picture number
    // -1 means that no picture is held.
    for (int pane = 0; pane < 6; ++pane)
        EXPECT_EQ(m_layout->GetShownPage(pane), CustomViewWidget::PicturePage);
    EXPECT_EQ(m_layout->GetPicturePane(0)->GetPictureNumber(), -1);
    // The release left the record alone, so pane 0 finds picture 5 again and pane 3 falls back to
    // its model view once more.
    m_layout->UpdateLayoutFromStudy();
    EXPECT_EQ(m_layout->GetShownPage(0), CustomViewWidget::PicturePage);
    EXPECT_EQ(m_layout->GetPicturePane(0)->GetPictureNumber(), 5);
    EXPECT_EQ(m_layout->GetShownPage(3), CustomViewWidget::ViewPage);
}

TEST_F(CustomViewWidgetTest, PaneCommandsAreOneUndoStepEach)
{
    m_layout->SetStudy(m_study.get());
    auto& history = Zelk::History::HistoryManager::Instance();
    CustomPictureWidget* pane = m_layout->GetPicturePane(4);
    // A copy, not a reference: the commands below change the study's own record, and the undo is
    // measured against this state.
    const CustomViewWidgetLayout before = m_study->GetCustomViewLayout();

    // Calls the slot behind the menu entry directly, so no menu has to be opened.
    pane->SetOldestNoteActionTriggered();
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(m_study->GetCustomViewLayout(), 4), CustomViewPanes::kOldestNoteKey);
    EXPECT_EQ(m_layout->GetShownPage(4), CustomViewWidget::NotePage);
    EXPECT_TRUE(m_layout->GetNoteStrip(4)->GetText().endsWith(QStringLiteral("older note")));
    pane->SetNewestNoteActionTriggered();
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(m_study->GetCustomViewLayout(), 4), CustomViewPanes::kNewestNoteKey);
    EXPECT_TRUE(m_layout->GetNoteStrip(4)->GetText().endsWith(QStringLiteral("newer note")));
    pane->SetModelActionTriggered(pane->GetAction(0)); // Top
    EXPECT_EQ(CustomViewPanes::GetPaneKind(m_study->GetCustomViewLayout(), 4), CustomViewWidgetLayout::ModelView);
    // Top is stored as direction 5, and the pane is bound to the study's current model.
    EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(m_study->GetCustomViewLayout(), 4), 5);
    EXPECT_EQ(CustomViewPanes::GetPaneModel(m_study->GetCustomViewLayout(), 4), static_cast<int>(m_study->GetCurrentGeometryIndex()));
    EXPECT_EQ(m_layout->GetShownPage(4), CustomViewWidget::ViewPage);
    EXPECT_EQ(history.GetUndoCount(), 3);
    EXPECT_TRUE(m_study->IsModified());

    history.Undo();
    history.Undo();
    history.Undo();
    const CustomViewWidgetLayout& after = m_study->GetCustomViewLayout();
    // Compares all six slots, not just pane 4, so a command or an undo that disturbed a
    // neighbouring pane would show up.
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(after.contentKinds[slot], before.contentKinds[slot]);
        EXPECT_EQ(after.noteKeys[slot], before.noteKeys[slot]);
        EXPECT_EQ(after.viewDirections[slot], before.viewDirections[slot]);
        EXPECT_EQ(after.modelIndices[slot], before.modelIndices[slot]);
    }
    EXPECT_EQ(m_layout->GetShownPage(4), CustomViewWidget::ViewPage);
}

TEST_F(CustomViewWidgetTest, PictureChoiceListsEveryPictureAndAppliesTheChosenOne)
{
    m_layout->SetStudy(m_study.get());
    Geometry& first = *m_study->GetGeometry(0);
    InternalImage* dated = AddPicture(first, 6, L"profile");
    // Day, month, year: 7, 3, 2020 appears in the row as 2020-03-07.
    dated->SetDate(7, 3, 2020, true);
    dated->SetCalibrated(true);
    // The index counts from 0, so 1 puts the (*) on the second row. The (CA) there comes from the
    // calibration; the first picture has neither mark, nor a date.
    SceneTest::EditParameters(*m_study->GetCurrentGeometry(), [&](auto& p) { p.xrayIndex = 1; });
    CustomPictureWidget* pane = m_layout->GetPicturePane(2);
    EXPECT_EQ(pane->GetPictureRowTexts(),
        QStringList({ QStringLiteral("smile [no date]"), QStringLiteral("profile (CA) (*) [2020-03-07]") }));

    auto& history = Zelk::History::HistoryManager::Instance();
    // Two pictures give rows 0 and 1, so row 2 must be ignored without leaving a step.
    pane->ApplyPictureRow(2); // past the list
    EXPECT_EQ(history.GetUndoCount(), 0);
    pane->ApplyPictureRow(1);
    EXPECT_EQ(history.GetUndoCount(), 1);
    // The record keeps the picture's number, 6, not the row that was picked, 1.
    EXPECT_EQ(CustomViewPanes::GetPanePicture(m_study->GetCustomViewLayout(), 2), 6);
    EXPECT_EQ(m_layout->GetShownPage(2), CustomViewWidget::PicturePage);

    const std::vector<CustomPictureWidget::NoteRow> notes = pane->GetNoteRows();
    ASSERT_EQ(notes.size(), 2u);
    pane->ApplyNoteRow(1);
    // Compared with the key of the listed row, so the test does not depend on the order in which
    // notes are listed.
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(m_study->GetCustomViewLayout(), 2), notes[1].key);
    EXPECT_EQ(m_layout->GetShownPage(2), CustomViewWidget::NotePage);
}

TEST_F(CustomViewWidgetTest, ScreenShotDrawsPicturePanesInTheirPlace)
{
    CustomViewPanes::SetPanePicture(m_study->GetCustomViewLayout(), 0, 5);
    CustomViewPanes::SetPaneNote(m_study->GetCustomViewLayout(), 3, CustomViewPanes::kNewestNoteKey, 0);
    m_layout->SetStudy(m_study.get());
    // Lets pending resize and paint events finish before the layout's size is read.
    QApplication::processEvents();
    const int width = 2 * m_layout->GetWidth();
    const int height = 2 * m_layout->GetHeight();
    ASSERT_GT(width, 0);
    // Asked for at twice the shown size, so the panes have to be scaled into place. The caller
    // owns the returned image.
    std::unique_ptr<QImage> picture(m_layout->ScreenShot(width, height));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(width, height));
    // Pane 0 is the left column's upper half; its picture is red.
    const QColor centre = picture->pixelColor(width / 6, height / 4);
    // The sampled point is the middle of pane 0: the panes form three columns and two rows, so a
    // picture of 1800 by 1200 is read at (300, 300). Limits instead of exact red leave room for
    // small changes from scaling.
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
    EXPECT_LT(centre.blue(), 60);
}

TEST_F(CustomViewWidgetTest, TheNotePanesMenuChangesThePaneAndEditsItsNote)
{
    FakeUserDialogs dialogs;
    // Starts on the first model's note 3 by its own key, not by the oldest or newest marker, so
    // the picks below change the stored key each time.
    CustomViewPanes::SetPaneNote(m_study->GetCustomViewLayout(), 1, 3, 0);
    m_layout->SetStudy(m_study.get());
    auto& history = Zelk::History::HistoryManager::Instance();
    Zelk::Components::ScrollTextWidget* strip = m_layout->GetNoteStrip(1);
    ASSERT_EQ(m_layout->GetShownPage(1), CustomViewWidget::NotePage);
    // In a scrolling text box the viewport receives the mouse events, so the right click has to go
    // there.
    QWidget* text = strip->GetTextBox()->viewport();

    auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    // The setting takes effect at the next right click: with it off no menu opens, with it on the
    // same pane offers its four entries. An empty path only lists the entries without picking one.
    general.allowModCustomWidget = false;
    EXPECT_TRUE(ZelkTest::RightClickMenu(text, {}).isEmpty());
    general.allowModCustomWidget = true;
    EXPECT_EQ(ZelkTest::RightClickMenu(text, {}), QStringList({ "Set model", "Set picture", "Set note", "Edit note" }));

    // The pick dialogs' Cancel adds nothing.
    dialogs.acceptDialogs = false;
    // The path names a submenu and then the entry inside it; both happen to be called "Set note".
    ZelkTest::RightClickMenu(text, { "Set note", "Set note" });
    ZelkTest::RightClickMenu(text, { "Set picture" });
    EXPECT_EQ(history.GetUndoCount(), 0);
    dialogs.acceptDialogs = true;

    ZelkTest::RightClickMenu(text, { "Set note", "Set newest note" });
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(m_study->GetCustomViewLayout(), 1), CustomViewPanes::kNewestNoteKey);
    EXPECT_TRUE(strip->GetText().endsWith(QStringLiteral("newer note")));
    ZelkTest::RightClickMenu(text, { "Set note", "Set oldest note" });
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(m_study->GetCustomViewLayout(), 1), CustomViewPanes::kOldestNoteKey);
    EXPECT_TRUE(strip->GetText().endsWith(QStringLiteral("older note")));
    ZelkTest::RightClickMenu(text, { "Set model", "Front" });
    EXPECT_EQ(CustomViewPanes::GetPaneKind(m_study->GetCustomViewLayout(), 1), CustomViewWidgetLayout::ModelView);
    // Front is stored as direction 0.
    EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(m_study->GetCustomViewLayout(), 1), 0);
    // Newest note, oldest note and model make three steps; the cancelled dialogs before them added
    // none.
    EXPECT_EQ(history.GetUndoCount(), 3);
    // One undo takes back only the model choice, so the pane returns to the oldest note picked
    // just before it, not to the note it started with.
    history.Undo();
    EXPECT_EQ(m_layout->GetShownPage(1), CustomViewWidget::NotePage);
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(m_study->GetCustomViewLayout(), 1), CustomViewPanes::kOldestNoteKey);
}

TEST_F(CustomViewWidgetTest, EditNoteEditsTheNoteThePaneShows)
{
    FakeUserDialogs dialogs;
    // Both models carry key 3; the pane names the second model's.
    AddNote(*m_study->GetGeometry(1), 3, L"second model's", 2);
    // The last argument is the model's index: key 3 is looked up in model 1, although model 0 has
    // a note under that key as well.
    CustomViewPanes::SetPaneNote(m_study->GetCustomViewLayout(), 2, 3, 1);
    m_layout->SetStudy(m_study.get());
    Zelk::Components::ScrollTextWidget* strip = m_layout->GetNoteStrip(2);
    ASSERT_TRUE(strip->GetText().endsWith(QStringLiteral("second model's")));
    QString shownHeader;
    // Runs while the dialog is open, just before it is accepted. The cast relies on "Edit note"
    // opening a NoteInfoDialog and nothing else.
    dialogs.beforeAccept = [&](QDialog* opened) {
        auto* dialog = static_cast<Zelk::Components::NoteInfoDialog*>(opened);
        shownHeader = dialog->GetHeader();
        dialog->SetTexts(QStringLiteral("Changed"), QStringLiteral("edited"));
    };
    ZelkTest::RightClickMenu(strip->GetTextBox()->viewport(), { "Edit note" });
    // The dialog came up filled with the note's own header, read before the texts were replaced.
    EXPECT_EQ(shownHeader, QStringLiteral("Header"));
    EXPECT_EQ(RecordsOf(*m_study->GetGeometry(1)).GetRegionNotes().at(3)->body, L"edited");
    EXPECT_EQ(RecordsOf(*m_study->GetGeometry(1)).GetRegionNotes().at(3)->header, L"Changed");
    // The first model's note under the same key must stay as it was; an edit that looked up the
    // key alone could hit the wrong note.
    EXPECT_EQ(RecordsOf(*m_study->GetGeometry(0)).GetRegionNotes().at(3)->body, L"older note");
    // The pane shows the edit at once: the header, an empty line, then the text.
    EXPECT_TRUE(strip->GetText().endsWith(QStringLiteral("Changed\n\nedited")));
    // Header and text came back in one step.
    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(RecordsOf(*m_study->GetGeometry(1)).GetRegionNotes().at(3)->header, L"Header");
    EXPECT_EQ(RecordsOf(*m_study->GetGeometry(1)).GetRegionNotes().at(3)->body, L"second model's");
}

TEST_F(CustomViewWidgetTest, DoubleClickOnAPicturePaneOpensThePictureWithItsDescription)
{
    CustomViewPanes::SetPanePicture(m_study->GetCustomViewLayout(), 0, 5);
    m_layout->SetStudy(m_study.get());
    // The pane must have its final geometry before a child is looked up at its centre; childAt
    // gives null where there is none.
    QApplication::processEvents();
    CustomPictureWidget* pane = m_layout->GetPicturePane(0);
    // On the picture itself, which takes the presses for its dragging.
    QWidget* target = pane->childAt(pane->rect().center());
    ASSERT_NE(target, nullptr);
    QTest::mouseDClick(target, Qt::LeftButton);
    Zelk::Components::ViewPictureWidgetWithDescription* shown = nullptr;
    // The click returns no pointer to the window it opens, so it is looked up among the visible
    // top-level windows by its title. The cast gives null for a window of another type.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("View picture"))
            shown = qobject_cast<Zelk::Components::ViewPictureWidgetWithDescription*>(widget);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetDescriptionBox()->toPlainText(), QStringLiteral("description"));
    EXPECT_TRUE(shown->GetDescriptionBox()->isReadOnly());
    // 8 by 6 is the size of the encoded picture, so the window received the picture itself and not
    // the copy scaled to the pane.
    EXPECT_EQ(shown->GetPictureWidget()->GetImage().size(), QSize(8, 6));
    // The fixture does not own this window; left open, it could be found by a later search for the
    // same title.
    shown->close();
}
