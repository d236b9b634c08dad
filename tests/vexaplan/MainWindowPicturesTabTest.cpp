// The "Pictures" tab reached from the main window's tab selector on a two-model study of real
// photographs: the list with its filter and the commands of the list's menu, each change one undo
// step of the window's Undo.
#include <QSlider>
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/pictures/AdjustmentPictureWidget.h"
#include "zelk/components/tabs/pictures/ImageCropper.h"
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/tabs/pictures/ViewPicturesListFloatingDialog.h"
#include "zelk/components/views/CustomPictureWidget.h"
#include "zelk/components/views/DoubleViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/PictureEdits.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureSideFile.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"

#include "support/ImageMagick.h"
#include "support/LockedFolder.h"
#include "support/PdfProbe.h"
#include "support/PointerDrag.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Components::PictureListView;
using Zelk::Components::PictureTabWidget;
using Zelk::Images::InternalImage;

namespace {

// The order matters: SetUp gives these photographs to ceph, pano, pano2, front and side in turn,
// and PutPictureFile picks from them by the same index.
const char* const kWallpapers[] = { "Autumn", "BytheWater", "ColdRipple", "EveningGlow", "FallenLeaf" };

// A photograph of Debian's wallpapers, empty when missing.
QString WallpaperPhoto(int i)
{
    const QString path
        = QStringLiteral("/usr/share/wallpapers/%1/contents/images/800x600.jpg").arg(kWallpapers[i]);
    // An empty string means that the photograph is not installed; SetUp turns that into a skip
    // instead of a failure.
    return QFileInfo::exists(path) ? path : QString();
}

// The fixture opens a study with two models and five photographs and keeps the pictures tab and
// its list at hand. Its helpers act through clicks, keys and menus, so a test covers the path from
// the widget to the model and the undo history.
class MainWindowPicturesTabTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The check comes before the window is opened, and skipping in SetUp keeps the test's body
        // from running.
        for (int i = 0; i < 5; ++i)
            if (WallpaperPhoto(i).isEmpty())
                GTEST_SKIP() << "plasma-workspace-wallpapers is not installed";
        OpenWindowWithEmptyStudy();
        // Model A holds ceph, pano and pano2, model B front and side; A is current.
        Zelk::Studies::Study& study = *m_window->GetStudy();
        auto second = std::make_shared<Zelk::Geometry::Geometry>(&study);
        study.AddGeometry(second);
        // Study positions run through the models in order: ceph 0, pano 1, pano2 2, front 3, side
        // 4. Without a filter these are also the rows of the list, and the tests use the bare
        // numbers.
        const std::pair<Zelk::Geometry::Geometry*, const wchar_t*> pictures[]
            = { { &Model(), L"ceph" }, { &Model(), L"pano" }, { &Model(), L"pano2" },
                  { second.get(), L"front" }, { second.get(), L"side" } };
        int i = 0;
        for (const auto& [model, name] : pictures) {
            auto* picture = new InternalImage();
            ASSERT_TRUE(picture->LoadFromFile(WallpaperPhoto(i++), name, L"photo"));
            model->AddInternalImage(picture, nullptr, false);
        }
        // The model and its pictures were added directly and not by a command, so the menu and the
        // components are told about them here.
        m_window->RebuildModelsMenu();
        study.ComponentsChanged();
        // Tests compare undo counts with fixed numbers, so nothing done while setting up may
        // remain in the history.
        History().Clear();
        m_window->resize(1100, 860);
        ASSERT_TRUE(ShowWindow());
        m_tab = ShowTab();
        ASSERT_NE(m_tab, nullptr);
        m_list = m_tab->GetPictureList();
    }
    // The study's second model, the one holding front and side. It is not the current model, which
    // lets tests tell "current" from "holds the picture".
    Zelk::Geometry::Geometry& ModelB() const { return *m_window->GetStudy()->GetGeometry(1); }
    // Shows the tab the way a user does, through its button in the tab selector.
    PictureTabWidget* ShowTab()
    {
        return ShowTabFromSelector<PictureTabWidget>(QStringLiteral("Pictures"), MainWindow::PicturesTab);
    }
    // Captions carry the model, the marks such as (*) and the date; Names gives the bare name for
    // tests that care only about order or filtering.
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < m_list->GetItemCount(); ++i)
            captions << m_list->GetItem(i)->GetCaption();
        return captions;
    }
    QStringList Names() const
    {
        QStringList names;
        // A picture file's caption is its name.
        for (int i = 0; i < m_list->GetItemCount(); ++i) {
            // A row for a picture file has no study picture behind it, so GetPicture gives null
            // there and the caption is used instead.
            const InternalImage* picture = m_list->GetItem(i)->GetPicture();
            names << (picture ? QString::fromStdWString(picture->GetName())
                              : m_list->GetItem(i)->GetCaption());
        }
        return names;
    }
    void Filter(const QString& text)
    {
        m_tab->GetFilterEdit()->clear();
        // The text is typed key by key, so the filter runs as it does for a user; with an empty
        // text only the clearing above takes effect.
        QTest::keyClicks(m_tab->GetFilterEdit(), text);
    }
    void Select(int row)
    {
        QWidget* item = m_list->GetItem(row);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    }
    // Right-clicks the item at row (or the list's empty end with -1) and picks a menu entry once the
    // menu is up; returns the offered entries, separators as "-".
    QStringList RightClickAndPick(int row, const QString& entry)
    {
        // A negative row aims at the list itself, below its items, to show that the menu does not
        // depend on what lies under the pointer.
        QWidget* widget = row >= 0 ? static_cast<QWidget*>(m_list->GetItem(row)) : m_list;
        QStringList offered;
        // The timer is set before the event is sent, because a menu that runs its own event loop
        // would not return until it is closed. The callback then fires inside that loop or, for a
        // menu that does not block, in processEvents below.
        QTimer::singleShot(0, [&offered, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu up the returned list stays empty, which fails a comparison with the
            // expected entries.
            if (!menu)
                return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                offered << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->text() == entry)
                    chosen = action;
            }
            // The menu is closed before the entry is triggered, so that a dialog opened by the
            // command does not come up beneath a popup that still holds the mouse and keyboard.
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        // The empty end of the list is taken as the point 10 pixels from its left and 5 above its
        // bottom, where five rows do not reach.
        const QPoint at = row >= 0 ? widget->rect().center() : QPoint(10, widget->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QApplication::processEvents();
        return offered;
    }
    // Selects the row and runs the entry of its menu.
    void Run(int row, const QString& entry)
    {
        // The menu's content and its commands follow the selection and not the clicked row, so the
        // row is selected first.
        Select(row);
        RightClickAndPick(row, entry);
    }

    static QString ImagesFolder()
    {
        // Qt's file classes and the tests' own paths use forward slashes, so the folder is
        // converted before names are added to it.
        return QDir::fromNativeSeparators(QString::fromStdWString(Settings::Instance().GetImagesDirectory()));
    }
    // Checks "Show external pictures" with a click, as a user does, and waits for the list.
    void ShowFiles()
    {
        QCheckBox* box = m_tab->GetShowFilesBox();
        // The box must be off at the start, since the click toggles it. The folder needs at least
        // one picture file beforehand, or the wait below runs out and the helper fails.
        ASSERT_FALSE(box->isChecked());
        // Every picture file of the folder adds a row once the list has read the folder.
        const int rows = m_list->GetItemCount();
        // A check box reacts on its indicator and label only; the middle of a wide box may lie
        // beyond both, so the click goes near its left edge.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        ZelkTest::WaitForEffect([this, rows] { return m_list->GetItemCount() > rows; });
        ASSERT_GT(m_list->GetItemCount(), rows);
    }
    // Runs the entry of the tab's tool bar.
    void RunToolBar(const QString& entry)
    {
        for (QAction* action : m_tab->GetToolBar()->actions())
            if (action->text() == entry) {
                ASSERT_TRUE(action->isEnabled()) << qPrintable(entry);
                // The click goes to the button that the tool bar made for the action, so an entry
                // that is not on the bar as a button fails here.
                QWidget* button = m_tab->GetToolBar()->widgetForAction(action);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
                QApplication::processEvents();
                return;
            }
        // Reached only when no action has this text; a misspelt entry must not pass as a command
        // that did nothing.
        ADD_FAILURE() << "no tool bar entry " << qPrintable(entry);
    }

    // Both pointers belong to the window's widgets and are merely borrowed; SetUp fills them once
    // the window is shown.
    PictureTabWidget* m_tab = nullptr;
    PictureListView* m_list = nullptr;
};

// The picture's pixels in 8 x 8 cells, enough to tell a turn or a mirror through JPEG's losses.
QImage PictureCells(const QImage& picture)
{
    // Stretching to a fixed 8 x 8 averages away fine detail, and the common format lets pixels of
    // differently stored pictures be compared.
    return picture.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The result is the largest difference of one colour channel in any cell, 0 to 255, so a single
// wrong cell is enough to exceed a limit.
int LargestCellDifference(const QImage& a, const QImage& b)
{
    // 256 is more than two channels can differ by, so pictures of unequal size fail whatever limit
    // the caller sets.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    return largest;
}

// A 400 x 200 shot of the two-view layout holds the picture fitted into its right half.
void ExpectPictureInRightHalf(Zelk::Components::DoubleViewWidget& layout, const QImage& picture)
{
    // The returned image is the caller's to delete, so it goes straight into a unique_ptr.
    std::unique_ptr<QImage> shot(layout.ScreenShot(400, 200));
    ASSERT_NE(shot, nullptr);
    const QImage fitted = picture.scaled(200, 200, Qt::KeepAspectRatio);
    // The place of the picture in the shot: a 4:3 picture becomes 200 x 150 and so starts at (200,
    // 25), centred in the right half.
    const QRect inHalf(
        200 + (200 - fitted.width()) / 2, (200 - fitted.height()) / 2, fitted.width(), fitted.height());
    // Four pixels are cut from each side of both pictures, so that the blending at the rim and a
    // place that is off by a pixel do not count.
    EXPECT_LT(LargestCellDifference(PictureCells(shot->copy(inHalf.adjusted(4, 4, -4, -4))),
                  PictureCells(fitted.copy(QRect(QPoint(), fitted.size()).adjusted(4, 4, -4, -4)))),
        48);
}

// Rows are grouped by model in study order, also for the model that is not current.
TEST_F(MainWindowPicturesTabTest, TheTabListsEveryModelsPicturesAndFiltersThemByName)
{
    EXPECT_EQ(Captions(),
        (QStringList { QStringLiteral("Model A - ceph [no date]"), QStringLiteral("Model A - pano [no date]"),
            QStringLiteral("Model A - pano2 [no date]"), QStringLiteral("Model B - front [no date]"),
            QStringLiteral("Model B - side [no date]") }));
    // The cases cover a part of a name, a name typed in other letter case, a text that matches
    // nothing and an empty filter that shows all five again.
    const std::pair<const char*, QStringList> cases[] = {
        { "pan", { QStringLiteral("pano"), QStringLiteral("pano2") } },
        { "PANO2", { QStringLiteral("pano2") } },
        { "x", {} },
        { "",
            { QStringLiteral("ceph"), QStringLiteral("pano"), QStringLiteral("pano2"),
                QStringLiteral("front"), QStringLiteral("side") } },
    };
    for (const auto& [typed, names] : cases) {
        Filter(QLatin1String(typed));
        EXPECT_EQ(Names(), names) << typed;
    }
}

TEST_F(MainWindowPicturesTabTest, TheMenuFollowsTheSelection)
{
    // Row 1 is right-clicked without being selected, and just the entry that needs no picture is
    // offered: a right click alone does not select.
    EXPECT_EQ(
        RightClickAndPick(1, QString()), QStringList { QStringLiteral("Generate cephalometry picture") })
        << "nothing is selected yet";
    Select(1);
    EXPECT_EQ(RightClickAndPick(-1, QString()),
        (QStringList { "Change picture name and description", "Export picture", "Export all pictures",
            "Remove picture", "Calibrate picture", "Crop picture", "Rotate", "Rotate left", "Rotate right",
            "Mirror horizontaly", "Mirror verticaly", "Adjustments", "Move up", "Move down",
            "Set as smile design", "Generate cephalometry picture", "Set as cephalogram", "Set as personal",
            "-", "Show as floating window", "Print picture", "Compare with model", "-", "Background",
            "Foreground", "Left", "Right", "Reset picture planes" }))
        << "the selected picture's menu, wherever the click is";
    // "logo:" is a picture built into ImageMagick, so no source file is needed. The helper gives
    // back an error text, which is empty on success.
    ASSERT_EQ(
        ZelkTest::MakePictureFile({ "logo:" }, ImagesFolder() + QStringLiteral("/file.jpg")), QString());
    ShowFiles();
    // Picture files are listed after the study's pictures, so the first file is row 5.
    Select(5);
    // What needs a place in the study is left out for a file: calibration, the moves, the marks,
    // the printing and the picture planes.
    EXPECT_EQ(RightClickAndPick(-1, QString()),
        (QStringList { "Change picture name and description", "Export picture", "Remove picture",
            "Crop picture", "Rotate", "Rotate left", "Rotate right", "Mirror horizontaly", "Mirror verticaly",
            "Adjustments", "Compare with model" }))
        << "a picture file's menu";
}

TEST_F(MainWindowPicturesTabTest, QuickTransformsChangeThePictureAndUndoBringsItsBytesBack)
{
    // Each entry is paired with the same change made by Qt on the untouched picture, which serves
    // as the expected result.
    const std::pair<const char*, std::function<QImage(const QImage&)>> cases[] = {
        { "Rotate left", [](const QImage& p) { return p.transformed(QTransform().rotate(-90)); } },
        { "Rotate right", [](const QImage& p) { return p.transformed(QTransform().rotate(90)); } },
        { "Mirror horizontaly", [](const QImage& p) { return p.mirrored(true, false); } },
        { "Mirror verticaly", [](const QImage& p) { return p.mirrored(false, true); } },
    };
    InternalImage* picture = Model().GetInternalImages()[1];
    // The stored bytes are copied now, because undo has to give back exactly these and not a
    // picture encoded anew from its pixels.
    const std::string bytes = picture->GetData();
    const QImage before = *picture->GetImage();
    for (const auto& [entry, expected] : cases) {
        Run(1, QLatin1String(entry));
        ASSERT_EQ(History().GetUndoCount(), 1) << entry;
        ASSERT_NE(picture->GetImage(), nullptr) << entry;
        const QImage after = *picture->GetImage();
        EXPECT_EQ(after.size(), expected(before).size()) << entry;
        // The size tells a quarter turn from a mirror, but only the cells tell left from right.
        // The limit of 24 leaves room for the loss of encoding again.
        EXPECT_LT(LargestCellDifference(PictureCells(after), PictureCells(expected(before))), 24) << entry;
        Trigger(Action::Undo);
        EXPECT_EQ(picture->GetData(), bytes) << entry;
        // With the history emptied, the count of 1 in the next round can only come from that
        // round's own command.
        History().Clear();
    }
}

TEST_F(MainWindowPicturesTabTest, SetAsCephalogramMarksThePictureOfTheModelThatHoldsIt)
{
    // Model B's "side" is the fifth picture of the study while model A is current.
    Run(4, QStringLiteral("Set as cephalogram"));
    // xrayIndex counts through the whole study: three pictures of model A and one of model B come
    // before "side", which gives 4. The value is kept by the model that holds the picture, and -1
    // means none.
    EXPECT_EQ(ModelB().GetParameters().xrayIndex, 4);
    EXPECT_EQ(Model().GetParameters().xrayIndex, -1);
    const QStringList captions = Captions();
    EXPECT_EQ(captions.at(4), QStringLiteral("Model B - side (*) [no date]"));
    EXPECT_EQ(captions.filter(QStringLiteral("(*)")).size(), 1);
    // Through a filter the row is not the position.
    Filter(QStringLiteral("pano2"));
    // The filter leaves pano2 alone in row 0 while its study position is 2; taking the row for the
    // position would mark ceph.
    Run(0, QStringLiteral("Set as cephalogram"));
    EXPECT_EQ(Model().GetParameters().xrayIndex, 2);
    EXPECT_EQ(History().GetUndoCount(), 2);
}

// Pictures move within their own model only, and xrayIndex has to be rewritten whenever the marked
// picture changes its position.
TEST_F(MainWindowPicturesTabTest, MovesAreOneUndoStepEachAndTheCephalogramFollows)
{
    Run(1, QStringLiteral("Set as cephalogram")); // pano, study position 1, of model A
    Run(3, QStringLiteral("Set as cephalogram")); // front, position 3, of model B
    History().Clear();

    // The cases run as one sequence, each starting from the order the previous one left. names and
    // the two positions give the state after the move, and steps is 0 where no move is possible.
    struct Case {
        int row;
        const char* entry;
        QStringList names;
        int xrayA, xrayB;
        int steps;
    };
    // In the first case pano goes from position 1 to 0, taking model A's mark along; in the
    // fourth, front goes from 3 to 4 and model B's mark follows. In the last, ceph passes pano2
    // and the marked pano stays at 0.
    const Case cases[] = {
        { 1, "Move up", { "pano", "ceph", "pano2", "front", "side" }, 0, 3, 1 },
        { 0, "Move up", { "pano", "ceph", "pano2", "front", "side" }, 0, 3, 0 }, // first of its model
        { 2, "Move down", { "pano", "ceph", "pano2", "front", "side" }, 0, 3, 0 }, // last of model A
        { 3, "Move down", { "pano", "ceph", "pano2", "side", "front" }, 0, 4, 1 },
        { 4, "Move down", { "pano", "ceph", "pano2", "side", "front" }, 0, 4, 0 },
        { 1, "Move down", { "pano", "pano2", "ceph", "side", "front" }, 0, 4, 1 },
    };
    for (const Case& c : cases) {
        // The count is taken before each case because the steps pile up for the undo at the end.
        const int undo = History().GetUndoCount();
        Run(c.row, QLatin1String(c.entry));
        EXPECT_EQ(Names(), c.names) << c.row << c.entry;
        EXPECT_EQ(Model().GetParameters().xrayIndex, c.xrayA) << c.row << c.entry;
        EXPECT_EQ(ModelB().GetParameters().xrayIndex, c.xrayB) << c.row << c.entry;
        EXPECT_EQ(History().GetUndoCount() - undo, c.steps) << c.row << c.entry;
        if (c.steps) {
            // Character 5 is the first letter after "Move ", 'u' for up and otherwise 'd' for
            // down. Moving row 3 down therefore has to leave row 4 selected.
            const int moved = c.row + (c.entry[5] == 'u' ? -1 : 1);
            EXPECT_EQ(m_list->GetSelectedIndex(), moved) << "the moved picture stays selected";
        }
    }
    EXPECT_TRUE(Captions().at(0).startsWith(QStringLiteral("Model A - pano (*)")));
    EXPECT_TRUE(Captions().at(4).startsWith(QStringLiteral("Model B - front (*)")));
    // Undone step by step the order and both cephalograms come back.
    while (History().GetUndoCount() > 0)
        Trigger(Action::Undo);
    // Three of the six cases made a step, so three undos lead back to the order from SetUp.
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano", "pano2", "front", "side" }));
    // The marks return to 1 and 3 and not to -1, since the history was cleared after they had been
    // set.
    EXPECT_EQ(Model().GetParameters().xrayIndex, 1);
    EXPECT_EQ(ModelB().GetParameters().xrayIndex, 3);
}

TEST_F(MainWindowPicturesTabTest, RemovingAsksNamingThePictureAndTakesTheFilteredRowsPicture)
{
    // With this filter row 0 is pano, while row 0 of the full list is ceph; a command that mixed
    // up the two would name and remove the wrong picture.
    Filter(QStringLiteral("pan"));
    m_dialogs.nextYes = false;
    Run(0, QStringLiteral("Remove picture"));
    EXPECT_EQ(m_dialogs.questions,
        QStringList { QStringLiteral("Question / Do you want delete picture \"pano\"?") });
    // Both lists are compared whole, so a question asked without No as its default would show up
    // as a difference.
    EXPECT_EQ(m_dialogs.defaultNoQuestions, m_dialogs.questions)
        << "the question that destroys has No as its default";
    EXPECT_EQ(Model().GetInternalImages().size(), 3u) << "No keeps it";
    m_dialogs.nextYes = true;
    Run(0, QStringLiteral("Remove picture"));
    // The filter stays in force after the removal, and the list is then read without it to see
    // that no other picture went.
    EXPECT_EQ(Names(), (QStringList { "pano2" }));
    Filter(QString());
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano2", "front", "side" }));
    Trigger(Action::Undo);
    // Undo puts pano back at its old place between ceph and pano2, not at the end of the model.
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano", "pano2", "front", "side" }));
}

TEST_F(MainWindowPicturesTabTest, TheInformationDialogRenamesAsOneStepAndCancelChangesNothing)
{
    InternalImage* picture = ModelB().GetInternalImages()[0];
    // The hook plays the user: it receives the open dialog before the dialog is accepted or
    // rejected. A failed assertion in it leaves the hook only, and the test goes on.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* info = qobject_cast<Zelk::Components::PictureInfoDialog*>(dialog);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetFullName(), QStringLiteral("front"));
        info->GetNameEdit()->setText(QStringLiteral("smile"));
        info->findChild<QTextEdit*>()->setPlainText(QStringLiteral("after & before"));
    };
    // The hook types the same new texts in both rounds; here the dialog is then cancelled, so none
    // of them may reach the picture.
    m_dialogs.acceptDialogs = false;
    Run(3, QStringLiteral("Change picture name and description"));
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_EQ(picture->GetName(), L"front");
    EXPECT_EQ(picture->GetDescription(), L"photo");
    EXPECT_FALSE(picture->HasDate());
    EXPECT_EQ(History().GetUndoCount(), 0);

    m_dialogs.acceptDialogs = true;
    Run(3, QStringLiteral("Change picture name and description"));
    EXPECT_EQ(picture->GetName(), L"smile");
    // Name and description come from one accepted dialog, and the one undo below has to suffice to
    // bring the old name back.
    EXPECT_EQ(picture->GetDescription(), L"after & before");
    EXPECT_TRUE(Captions().at(3).startsWith(QStringLiteral("Model B - smile")));
    Trigger(Action::Undo);
    EXPECT_EQ(picture->GetName(), L"front");
}

TEST_F(MainWindowPicturesTabTest, AFloatingListOpensAtTheSelectedPicture)
{
    // -1 says that no dialog was seen, which keeps a dialog that never opened apart from one that
    // opened at index 0.
    int shownAt = -1;
    // Looks for the modal dialog until it is up, then reads and closes it.
    QTimer closer;
    // The command does not return while its modal dialog is open, so a repeating timer started
    // beforehand reads and closes it from within the dialog's event loop.
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Zelk::Components::ViewPicturesListFloatingDialog*>(window))
                if (dialog->isVisible()) {
                    // The index is read before the dialog is rejected, and the timer is stopped so
                    // that it does not fire on the closing dialog again.
                    shownAt = dialog->GetCurrentIndex();
                    closer.stop();
                    dialog->reject();
                }
    });
    const auto closeWhenUp = [&closer] { closer.start(); };
    closeWhenUp();
    Run(2, QStringLiteral("Show as floating window"));
    EXPECT_EQ(shownAt, 2);

    shownAt = -1;
    Filter(QStringLiteral("s"));
    // Of the five names only "side" contains an s. Its place in the filtered list is 0, in the
    // study 4, and the dialog is expected to open at 0.
    ASSERT_EQ(Names(), (QStringList { "side" }));
    closeWhenUp();
    QWidget* item = m_list->GetItem(0);
    QTest::mouseDClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    // The double click may open the dialog after the event has been handled, so its effect is
    // waited for.
    ZelkTest::WaitForEffect([&] { return shownAt >= 0; });
    EXPECT_EQ(shownAt, 0) << "a double click opens the filtered list at its item";
}

// A photograph of the wallpapers as a picture file of the picture folder with its side file.
QString PutPictureFile(const QString& name, int wallpaper, const QString& description)
{
    const QString path
        = QDir(QString::fromStdWString(
                   Zelk::ApplicationSettings::ApplicationSettings::Instance().GetImagesDirectory()))
              .filePath(name + QStringLiteral(".jpg"));
    // QFile::copy refuses to overwrite, so a file left by an earlier run is deleted first. The
    // function gives an empty path when copying fails, which its callers assert on.
    QFile::remove(path);
    if (!QFile::copy(WallpaperPhoto(wallpaper), path))
        return QString();
    // The side file holds the name of a model and the description; the rename test reads both back
    // to see that they travelled with the picture.
    Zelk::Images::PictureSideFile::Write(
        Zelk::Images::PictureSideFile::PathFor(path), QStringLiteral("case.vxp"), description);
    return path;
}

TEST_F(MainWindowPicturesTabTest, PictureFilesAreEditedInPlaceAndUndoneThroughTheirFiles)
{
    const QString beach = PutPictureFile(QStringLiteral("beach"), 1, QStringLiteral("by the water"));
    ASSERT_FALSE(beach.isEmpty());
    ASSERT_FALSE(PutPictureFile(QStringLiteral("taken"), 2, QString()).isEmpty());
    ShowFiles();
    // The two files follow the study's pictures as rows 5 and 6, and the rows used below rely on
    // this.
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano", "pano2", "front", "side", "beach", "taken" }));
    // The file's bytes serve as the reference for undo, which must restore the file itself and not
    // save the picture again.
    const QByteArray bytes = ZelkTest::ReadAll(beach);

    const QSize size = QImage(beach).size();
    Run(5, QStringLiteral("Rotate right"));
    // A quarter turn swaps width and height; the picture is read from disk, so this proves that
    // the file was rewritten and not just the list.
    EXPECT_EQ(QImage(beach).size(), size.transposed());
    EXPECT_EQ(History().GetUndoCount(), 1);
    Trigger(Action::Undo);
    // Here and below the effect on files and list is waited for, since neither need be finished
    // when the command returns.
    ZelkTest::WaitForEffect([&] { return ZelkTest::ReadAll(beach) == bytes; });
    EXPECT_EQ(ZelkTest::ReadAll(beach), bytes);

    // A taken name and a name that is no file name send the user back to the dialog with the text.
    QStringList typed { "taken", "sea/side", "sea" };
    // The texts the dialog opens with are collected: beach at first, then each refused name as it
    // was typed. The three answers are used up in order, and "sea" is the one that is accepted.
    QStringList shown;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* info = qobject_cast<Zelk::Components::PictureInfoDialog*>(dialog);
        ASSERT_NE(info, nullptr);
        shown << info->GetNameEdit()->text();
        info->GetNameEdit()->setText(typed.takeFirst());
        // The ampersand and quotation marks have a meaning in XML, so reading this description
        // back from the side file checks that they are escaped.
        info->findChild<QTextEdit*>()->setPlainText(QStringLiteral("at the sea & \"sun\""));
    };
    Run(5, QStringLiteral("Change picture name and description"));
    EXPECT_EQ(shown, (QStringList { "beach", "taken", "sea/side" }));
    // One message for each refused name: first for the name that is taken, then for the one with a
    // slash in it.
    ASSERT_EQ(m_dialogs.informations.size(), 2);
    EXPECT_EQ(m_dialogs.informations[0],
        QStringLiteral("Picture already exists / Please change name of the picture"));
    EXPECT_TRUE(m_dialogs.informations[1].contains(QStringLiteral("sea/side")))
        << qPrintable(m_dialogs.informations[1]);
    const QString sea = ImagesFolder() + QStringLiteral("/sea.jpg");
    // Renaming moves the picture on disk, so the old name must be gone, and the side file moves
    // along from beach.xml to sea.xml.
    EXPECT_FALSE(QFileInfo::exists(beach));
    EXPECT_TRUE(QFileInfo::exists(sea));
    QString model, description;
    Zelk::Images::PictureSideFile::Read(ImagesFolder() + QStringLiteral("/sea.xml"), model, description);
    EXPECT_EQ(model, QStringLiteral("case.vxp"));
    EXPECT_EQ(description, QStringLiteral("at the sea & \"sun\""));
    // value(5) gives an empty string while the row is missing, where at(5) would stop the program
    // during the wait.
    ZelkTest::WaitForEffect([this] { return Names().value(5) == QLatin1String("sea"); });
    EXPECT_EQ(Names().value(5), QStringLiteral("sea"));

    // Removal parks the picture and its side file; Undo brings both back.
    m_dialogs.nextYes = true;
    Run(5, QStringLiteral("Remove picture"));
    const QStringList left { "ceph", "pano", "pano2", "front", "side", "taken" };
    ZelkTest::WaitForEffect([&] { return Names() == left; });
    EXPECT_EQ(m_dialogs.questions.last(), QStringLiteral("Question / Do you want delete picture \"sea\"?"));
    EXPECT_FALSE(QFileInfo::exists(sea));
    // A side file left behind would attach its description to another picture that later took the
    // same name.
    EXPECT_FALSE(QFileInfo::exists(ImagesFolder() + QStringLiteral("/sea.xml")));
    EXPECT_EQ(Names(), left);
    Trigger(Action::Undo);
    ZelkTest::WaitForEffect([&] { return QFileInfo::exists(sea); });
    EXPECT_TRUE(QFileInfo::exists(sea));
    EXPECT_TRUE(QFileInfo::exists(ImagesFolder() + QStringLiteral("/sea.xml")));
}

TEST_F(MainWindowPicturesTabTest, AddedFilesAreOneUndoStepAndCancelAllEndsTheBatch)
{
    ZelkTest::TempDir folder;
    const QString jpeg = folder.FilePath("smile.jpg");
    const QString tiff = folder.FilePath("profile.tif");
    const QString bmp = folder.FilePath("occlusal.bmp");
    ASSERT_TRUE(QFile::copy(WallpaperPhoto(0), jpeg));
    ASSERT_EQ(ZelkTest::MakePictureFile({ WallpaperPhoto(1) }, tiff), QString());
    ASSERT_EQ(ZelkTest::MakePictureFile({ WallpaperPhoto(2) }, bmp), QString());
    // The name promises a PNG but the content does not decode, so the file passes a check of the
    // extension and fails on loading.
    const QString broken = folder.WriteFile("broken.png", "not a picture");

    // cancelAllAt counts the dialogs of one batch from 0. offeredPrefixes is the prefix found in
    // each dialog on opening, so its length is also the number of dialogs shown.
    struct Case {
        const char* label;
        QStringList files;
        int cancelAllAt; // -1: none
        QStringList added;
        QStringList offeredPrefixes;
        int criticals;
    };
    // In the first case the first dialog opens with no prefix and gets "Dr ", the second offers
    // "Dr " and is answered with Cancel all, and the third file is not asked about. In the last
    // case the broken file brings an error box and no dialog. Each batch begins with an empty
    // prefix again.
    const Case cases[] = {
        { "cancel all on the second", { jpeg, tiff, bmp }, 1, { "Dr smile" }, { "", "Dr " }, 0 },
        { "JPEG, TIFF and BMP", { jpeg, tiff, bmp }, -1, { "Dr smile", "Dr profile", "Dr occlusal" },
            { "", "Dr ", "Dr " }, 0 },
        { "a file that does not decode is passed over", { broken, bmp }, -1, { "Dr occlusal" }, { "" }, 1 },
    };
    // Model B's cephalogram comes after model A's pictures in the study, where the new ones go.
    Run(4, QStringLiteral("Set as cephalogram"));
    // The mark must stay on this caption throughout: three pictures added to model A push "side"
    // from study position 4 to 7, and undo pulls it back.
    const QStringList marked { QStringLiteral("Model B - side (*) [no date]") };
    ASSERT_EQ(Captions().filter(QStringLiteral("(*)")), marked);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The new pictures are appended to the current model, so those from this index onward are
        // the ones the batch added.
        const std::size_t before = Model().GetInternalImages().size();
        m_dialogs.criticals.clear();
        m_dialogs.nextFiles = c.files;
        QStringList offered;
        int shown = 0;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* info = qobject_cast<Zelk::Components::PictureInfoDialog*>(dialog);
            ASSERT_NE(info, nullptr);
            offered << info->GetPrefixEdit()->text();
            // The counter is compared before it is raised, so 1 means the second dialog. The
            // button ends the dialog itself, and returning here leaves its prefix untouched.
            if (shown++ == c.cancelAllAt) {
                ASSERT_FALSE(info->GetCancelAllButton()->isHidden());
                info->GetCancelAllButton()->click();
                return;
            }
            info->GetPrefixEdit()->setText(QStringLiteral("Dr "));
        };
        const int undo = History().GetUndoCount();
        RunToolBar(QStringLiteral("Add picture"));
        EXPECT_EQ(offered, c.offeredPrefixes);
        EXPECT_EQ(m_dialogs.criticals.size(), c.criticals);
        const std::vector<InternalImage*>& pictures = Model().GetInternalImages();
        QStringList added;
        for (std::size_t i = before; i < pictures.size(); ++i) {
            added << QString::fromStdWString(pictures[i]->GetName());
            // A picture under the right name could still lack an image; TIFF and BMP have to be
            // decodable once they are in the study.
            EXPECT_NE(pictures[i]->GetImage(), nullptr);
        }
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(Captions().filter(QStringLiteral("(*)")), marked);
        ASSERT_EQ(History().GetUndoCount() - undo, 1) << "the batch is one step";
        Trigger(Action::Undo);
        // One undo takes back the whole batch, whether it added one picture or three.
        EXPECT_EQ(Model().GetInternalImages().size(), before);
        EXPECT_EQ(Captions().filter(QStringLiteral("(*)")), marked);
    }
}

TEST_F(MainWindowPicturesTabTest, ExportsKeepTheStoredFormatAndNeverOverwrite)
{
    // "pano2" is stored as PNG; "ceph" is renamed "pano" so that three pictures share the name.
    InternalImage* png = Model().GetInternalImages()[2];
    // The picture is first replaced by a small one, and its stored data are then set to the PNG
    // bytes, so what is stored really is PNG and not JPEG.
    ASSERT_TRUE(png->LoadFromImage(png->GetImage()->scaled(64, 48), L"pano", L"", false, false));
    QByteArray pngBytes;
    {
        // The inner block closes the buffer before the bytes written to pngBytes are used.
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        png->GetImage()->save(&buffer, "PNG");
    }
    png->SetData(pngBytes.toStdString());
    // This changes the picture directly, without a command of the tab, so the list has to be
    // refreshed before its menu is used.
    Zelk::Geometry::PictureEdits::SetNameAndDescription(*Model().GetInternalImages()[0], L"pano", L"");
    m_tab->UpdateImages();

    ZelkTest::TempDir out;
    m_dialogs.nextSaveFile = out.FilePath("single.png");
    Run(2, QStringLiteral("Export picture"));
    // The proposed file name is the picture's name with the extension of its stored format, png
    // here and not the usual jpg.
    EXPECT_TRUE(m_dialogs.proposedPaths.last().endsWith(QStringLiteral("/pano.png")))
        << qPrintable(m_dialogs.proposedPaths.last());
    // Equal bytes mean that the stored data were written as they are; encoding the picture again
    // would cost a JPEG some quality each time.
    EXPECT_EQ(ZelkTest::ReadAll(out.FilePath("single.png")), pngBytes) << "the stored bytes, unchanged";

    // Into a folder that already holds pano.jpg.
    out.WriteFile("pano.jpg", "kept");
    m_dialogs.nextDirectory = out.Path();
    Run(0, QStringLiteral("Export all pictures"));
    EXPECT_EQ(ZelkTest::ReadAll(out.FilePath("pano.jpg")), QByteArray("kept"));
    // pano.jpg is taken by the file written above, so the two JPEG pictures of that name become
    // pano_1.jpg and pano_2.jpg. The PNG one does not collide, because its extension differs, and
    // keeps pano.png.
    EXPECT_EQ(ZelkTest::IdentifyPicture(out.FilePath("pano_1.jpg")).format, QStringLiteral("JPEG"));
    EXPECT_EQ(ZelkTest::IdentifyPicture(out.FilePath("pano_2.jpg")).format, QStringLiteral("JPEG"));
    EXPECT_EQ(ZelkTest::IdentifyPicture(out.FilePath("pano.png")).format, QStringLiteral("PNG"));
    EXPECT_EQ(ZelkTest::IdentifyPicture(out.FilePath("front.jpg")).format, QStringLiteral("JPEG"));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    ZelkTest::TempDir locked;
    ZelkTest::LockedFolder lock(locked.Path());
    // Some users, such as root, can write to a folder despite its permissions. The checks above
    // have run by then, so just the failing export is left out.
    if (!lock.IsLocked())
        GTEST_SKIP() << "a folder cannot be locked here";
    m_dialogs.nextSaveFile = locked.FilePath("x.jpg");
    Run(3, QStringLiteral("Export picture"));
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals[0].startsWith(QStringLiteral("Export picture / File save error")));
}

TEST_F(MainWindowPicturesTabTest, TheEditingDialogsChangeThePictureAsOneUndoStep)
{
    // Buttons are found by their visible text, the first match counting, so the dialogs need no
    // object names for the test.
    const auto find = [](QDialog* dialog, const QString& text) -> QPushButton* {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    };
    // answer works on the open dialog, and accept then says how the dialog is ended. An empty size
    // stands for a case that must change nothing.
    struct Case {
        const char* entry;
        bool accept;
        std::function<void(QDialog*)> answer;
        // The size of the edited picture, read after the dialog; none: the picture is unchanged.
        std::function<QSize()> size;
    };
    InternalImage* picture = ModelB().GetInternalImages()[0];
    const std::string bytes = picture->GetData();
    const QImage original = *picture->GetImage();
    const QSize whole = original.size();
    // Filled in while the crop dialog is open and read after it has closed, which is why the
    // expected sizes are functions and not plain values.
    QSize cropShown;
    const Case cases[] = {
        { "Rotate", true,
            [&](QDialog* d) { QTest::mouseClick(find(d, QStringLiteral("Rotate right")), Qt::LeftButton); },
            [&] { return whole.transposed(); } },
        { "Rotate", false,
            [&](QDialog* d) { QTest::mouseClick(find(d, QStringLiteral("Rotate right")), Qt::LeftButton); },
            nullptr },
        { "Adjustments", true,
            [](QDialog* d) {
                auto* adjust = d->findChild<Zelk::Components::AdjustmentPictureWidget*>();
                // The brightest setting leaves the size alone, so this case is checked by a pixel
                // further down.
                adjust->GetBrightnessSlider()->setValue(adjust->GetBrightnessSlider()->maximum());
            },
            [&] { return whole; } },
        // "Apply to new" ends the dialog by itself and replaces the picture like "Apply".
        { "Crop picture", false,
            [&](QDialog* d) {
                // The dialog is really shown first, because the cropper gets its size and its
                // rectangle only when it is laid out.
                ASSERT_TRUE(ZelkTest::ShowActive(d));
                auto* cropper = d->findChild<ImageCropper*>();
                const QRectF rect = cropper->GetCroppingRect();
                ASSERT_FALSE(rect.isNull());
                // This width is in pixels of the picture, while the rectangle is in those of the
                // widget; the two scales differ, and only the proportion of a half carries over.
                const int fullWidth = cropper->getCroppedImage().width();
                // Drags the right edge to the middle of the rectangle.
                const QPointF from(rect.right() - 2, rect.center().y());
                // The drag starts 2 pixels inside the right edge to catch its handle, and it stays
                // at one height so that the rectangle's height is kept.
                ZelkTest::DragWithLeftButton(cropper, from, QPointF(rect.center().x(), from.y()));
                cropShown = cropper->getCroppedImage().size();
                // The 8 pixels of tolerance cover the rounding between the pixels of the widget
                // and those of the larger picture.
                EXPECT_NEAR(cropShown.width(), fullWidth / 2, 8) << "the rectangle lost its right half";
                QTest::mouseClick(find(d, QStringLiteral("Apply to new")), Qt::LeftButton);
            },
            [&] { return cropShown; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        m_dialogs.acceptDialogs = c.accept;
        m_dialogs.beforeAccept = c.answer;
        Run(3, QLatin1String(c.entry));
        ASSERT_NE(picture->GetImage(), nullptr);
        // An empty std::function counts as false. The cancelled rotation must leave the bytes as
        // they were and no step in the history.
        if (!c.size) {
            EXPECT_EQ(picture->GetData(), bytes);
            EXPECT_EQ(History().GetUndoCount(), 0);
            continue;
        }
        EXPECT_NE(picture->GetData(), bytes);
        EXPECT_EQ(picture->GetImage()->size(), c.size());
        if (std::string(c.entry) == "Adjustments") {
            // One sample pixel has to be lighter than in the original, since neither the size nor
            // the fact that the bytes changed shows which way the slider works.
            EXPECT_GT(qGray(picture->GetImage()->pixel(400, 300)), qGray(original.pixel(400, 300)));
        }
        EXPECT_EQ(History().GetUndoCount(), 1);
        // The same picture is used for all cases, so each change is undone and the history emptied
        // before the next.
        Trigger(Action::Undo);
        EXPECT_EQ(picture->GetData(), bytes);
        History().Clear();
    }
}

TEST_F(MainWindowPicturesTabTest, CalibrationIsOneUndoStepOnTheModelThatHoldsThePicture)
{
    // Model B's "side" is the fifth picture of the study; model A is current.
    InternalImage* picture = ModelB().GetInternalImages()[1];
    const std::string bytes = picture->GetData();
    Run(4, QStringLiteral("Calibrate picture"));
    // The calibration view is no modal dialog: it stays open after Run has returned, so the test
    // works on it directly without the hook or a timer.
    Zelk::Components::ViewPictureWidget* view = m_tab->GetCalibrationView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->window()->isVisible());
    // 160 pixels over 20 mm: half the size; the nose points left; the picture becomes the X-ray.
    view->PickPoint(QPointF(0, 0));
    // The second point closes a distance of 160 pixels along one line, which at 20 mm is 8 pixels
    // per millimetre; halving the picture brings that to 4.
    view->PickPoint(QPointF(160, 0));
    const auto press = [view](const QString& text) {
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->text() == text)
                QTest::mouseClick(button, Qt::LeftButton);
    };
    // The scale is worked out from the two points before Ok ends the view, and the direction is
    // chosen in between.
    press(QStringLiteral("Calibrate"));
    for (QRadioButton* radio : view->findChildren<QRadioButton*>())
        if (radio->text() == QStringLiteral("Left"))
            QTest::mouseClick(radio, Qt::LeftButton);
    press(QStringLiteral("Ok"));

    // The new scale, the nose's direction and the cephalogram mark are three changes to the model
    // but must form a single step.
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_TRUE(picture->IsCalibrated());
    EXPECT_FALSE(picture->IsNoseDirectionRight());
    EXPECT_EQ(picture->GetImage()->size(), QSize(960, 600));
    // Study position 4 again, stored with model B although model A is current.
    EXPECT_EQ(ModelB().GetParameters().xrayIndex, 4);
    EXPECT_EQ(Model().GetParameters().xrayIndex, -1);
    EXPECT_EQ(Captions().at(4), QStringLiteral("Model B - side (CA) (*) [no date]"));
    // The single undo has to take back all of it: the pixels, the calibration, the direction and
    // the mark.
    Trigger(Action::Undo);
    EXPECT_EQ(picture->GetData(), bytes);
    EXPECT_FALSE(picture->IsCalibrated());
    EXPECT_TRUE(picture->IsNoseDirectionRight());
    EXPECT_EQ(ModelB().GetParameters().xrayIndex, -1);
}

TEST_F(MainWindowPicturesTabTest, TheSmileDesignMarkMovesWithinTheModelThatHoldsThePicture)
{
    Run(1, QStringLiteral("Set as smile design"));
    Run(4, QStringLiteral("Set as smile design"));
    // front takes the mark from side, because both belong to model B. pano keeps its own, since a
    // model's mark does not touch another model's.
    Run(3, QStringLiteral("Set as smile design"));
    const auto marks = [](const Zelk::Geometry::Geometry& model) {
        QList<bool> flags;
        // The flags come out in the order of the model's own pictures, so the expected lists show
        // at a glance which one is marked.
        for (const InternalImage* picture : model.GetInternalImages())
            flags << picture->IsSmileDesign();
        return flags;
    };
    EXPECT_EQ(marks(Model()), (QList<bool> { false, true, false }));
    EXPECT_EQ(marks(ModelB()), (QList<bool> { true, false }));
}

TEST_F(MainWindowPicturesTabTest, TheRemoveQuestionOffersNoAsItsDefault)
{
    // The real question box: its default button is No.
    Zelk::Components::UserDialogs real;
    // The fixture's recorder would answer the question without a box, so the real dialogs take its
    // place while the box itself is examined.
    Zelk::Components::UserDialogs::SetCurrent(&real);
    QString shown;
    bool defaultIsNo = false;
    // Looks for the box until it is up, reads it and closes it with Escape.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The box blocks Run until it is answered, so the timer works from inside it. A tick
        // before the box is up finds no message box and leaves the timer running.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        shown = box->text();
        // The default button is tested for null first: a box with neither a default nor a No
        // button would otherwise compare null with null and pass.
        defaultIsNo = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::No);
        // Escape stands for declining, so the pictures must all still be there afterwards.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answer.start();
    Run(1, QStringLiteral("Remove picture"));
    // The recorder is put back before "real" goes out of scope, as the current dialogs would
    // otherwise point to a destroyed object.
    Zelk::Components::UserDialogs::SetCurrent(&m_dialogs);
    EXPECT_EQ(shown, QStringLiteral("Do you want delete picture \"pano\"?"));
    EXPECT_TRUE(defaultIsNo);
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano", "pano2", "front", "side" }));
}

TEST_F(MainWindowPicturesTabTest, SetAsPersonalMakesThePictureThePatientsPhoto)
{
    InternalImage* picture = ModelB().GetInternalImages()[0];
    QSize held;
    // The dialog is cancelled on purpose: the photo must be in the record regardless of how the
    // dialog ends.
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&held](QDialog* dialog) {
        auto* personal = qobject_cast<Zelk::Components::PersonalInformationDialog*>(dialog);
        ASSERT_NE(personal, nullptr);
        // The size is kept in a variable of the test, because the dialog cannot be asked once the
        // command has returned.
        held = personal->GetHeldPhoto().size();
    };
    Run(3, QStringLiteral("Set as personal"));
    EXPECT_EQ(held, picture->GetImage()->size()) << "the dialog opens on the new photo";
    const Zelk::Studies::PersonalInformation* record = m_window->GetStudy()->GetPersonalInformation();
    EXPECT_EQ(record->photo.size(), picture->GetImage()->size()) << "cancelling the dialog keeps the photo";
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pictures. Equal bytes
    // show that the photo was not encoded a second time.
    EXPECT_TRUE(record->photoBytes == picture->GetData()) << "a JPEG picture's own bytes";
}

TEST_F(MainWindowPicturesTabTest, PrintingPutsThePictureFittedIntoThePageLessItsMargins)
{
    ZelkTest::TempDir out;
    const QString pdf = out.FilePath("picture.pdf");
    QRectF paper;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr);
        QPrinter* printer = preview->printer();
        EXPECT_EQ(printer->docName(), QStringLiteral("Selected picture"));
        // Printing to a PDF file needs no real printer and leaves something to measure. The output
        // must be set before the preview prints.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        // The paper is measured in the printer's own pixels, the unit in which the margins below
        // are counted.
        paper = printer->paperRect(QPrinter::DevicePixel);
        // The preview's own print goes to the preview's printer.
        preview->findChild<QPrintPreviewWidget*>()->print();
    };
    Run(1, QStringLiteral("Print picture"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // A picture that ran over the edge by a little would add a second page.
    EXPECT_TRUE(ZelkTest::PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QImage page = ZelkTest::PdfPageColourImage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(paper.isEmpty());
    // The ink's bounding box, in printer pixels.
    QRect ink;
    // The box grows by each pixel darker than 245 of 255, so nearly white paper does not count as
    // ink.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 245)
                ink |= QRect(x, y, 1, 1);
    // The page was rendered at another resolution than the printer's, and this factor turns its
    // pixels into printer pixels.
    const double scale = paper.width() / page.width();
    // A margin of 50 printer pixels on each side takes 100 off both width and height, and the
    // picture is fitted into the rest with its proportions kept.
    const QSize room = paper.size().toSize() - QSize(100, 100);
    const QSize fitted = Model().GetInternalImages()[1]->GetImage()->size().scaled(room, Qt::KeepAspectRatio);
    // Left and top are both at the margin, so the picture starts in the corner of the printable
    // room; whichever side has space to spare has it at the right or the bottom.
    EXPECT_NEAR(ink.left() * scale, 50, 3);
    EXPECT_NEAR(ink.top() * scale, 50, 3);
    EXPECT_NEAR(ink.width() * scale, fitted.width(), 4);
    EXPECT_NEAR(ink.height() * scale, fitted.height(), 4);
}

} // namespace

// A study picture goes onto a picture plane of the model that holds it, counted in that model's own
// list, each choice one undo step; "Reset picture planes" empties the current model's four.
TEST_F(MainWindowPicturesTabTest, PicturePlanesShowPicturesOfTheirOwnModel)
{
    // Each array holds a model's planes in the order background, foreground, left and right. A
    // value is the picture's index within that model, and -1 is an empty plane.
    struct Case {
        int row;
        const char* entry;
        int planesA[4];
        int planesB[4];
        int steps;
    };
    // The cases build on one another. "side" is row 4 of the list but the second picture of model
    // B, so it is stored there as 1 and not as 4, unlike xrayIndex. Choosing the same plane again,
    // or resetting empty planes, adds no step.
    const Case cases[] = {
        { 4, "Left", { -1, -1, -1, -1 }, { -1, -1, 1, -1 }, 1 }, // side, second of model B
        { 1, "Background", { 1, -1, -1, -1 }, { -1, -1, 1, -1 }, 1 }, // pano
        { 2, "Foreground", { 1, 2, -1, -1 }, { -1, -1, 1, -1 }, 1 },
        { 2, "Foreground", { 1, 2, -1, -1 }, { -1, -1, 1, -1 }, 0 }, // already there
        { 3, "Right", { 1, 2, -1, -1 }, { -1, -1, 1, 0 }, 1 },
        { 0, "Reset picture planes", { -1, -1, -1, -1 }, { -1, -1, 1, 0 }, 1 }, // model A is current
        { 0, "Reset picture planes", { -1, -1, -1, -1 }, { -1, -1, 1, 0 }, 0 },
    };
    const auto planes = [](const Zelk::Geometry::Geometry& model) {
        const int* p = model.GetParameters().picturePlaneIndices;
        // The parameters hold a plain array of four; copying it into a vector gives a value that
        // can be compared and printed.
        return std::vector<int>(p, p + 4);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + c.entry);
        const int undo = History().GetUndoCount();
        Run(c.row, QLatin1String(c.entry));
        EXPECT_EQ(planes(Model()), std::vector<int>(c.planesA, c.planesA + 4));
        EXPECT_EQ(planes(ModelB()), std::vector<int>(c.planesB, c.planesB + 4));
        EXPECT_EQ(History().GetUndoCount() - undo, c.steps);
    }
    // The second reset made no step, so this undo reaches the first one and gives model A its two
    // pictures back.
    Trigger(Action::Undo);
    EXPECT_EQ(planes(Model()), (std::vector<int> { 1, 2, -1, -1 }));
    // Removing model B's first picture moves its planes down and leaves model A's.
    m_dialogs.nextYes = true;
    Run(3, QStringLiteral("Remove picture"));
    // Before the removal model B's planes were { -1, -1, 1, 0 }. The plane that showed front is
    // emptied, and side moves up from index 1 to 0 and must still be on the left plane.
    EXPECT_EQ(planes(ModelB()), (std::vector<int> { -1, -1, 0, -1 }));
    EXPECT_EQ(planes(Model()), (std::vector<int> { 1, 2, -1, -1 }));
}

// "Compare with model" shows the two-view layout with the current model on the left and the
// selected picture on the right; each of its two passes is one undo step of the cameras.
TEST_F(MainWindowPicturesTabTest, CompareWithModelPutsThePictureBesideTheModel)
{
    Run(4, QStringLiteral("Compare with model")); // side, of model B, while model A is current
    // The layout is looked up anew on each turn of the wait, because the command may replace the
    // current layout while the events run.
    ZelkTest::WaitForEffect(
        [this] {
            auto* shown = dynamic_cast<Zelk::Components::DoubleViewWidget*>(m_window->GetCurrentLayout());
            return shown && shown->isVisible();
        });
    auto* layout = dynamic_cast<Zelk::Components::DoubleViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->isVisible());
    EXPECT_TRUE(m_window->GetAction(Action::DoubleView)->isChecked());
    EXPECT_EQ(layout->GetShownPage(0), Zelk::Components::DoubleViewWidget::ViewPage);
    ASSERT_NE(layout->GetFirstGLWidget(), nullptr);
    // The left view shows geometry 0, the current model, although the compared picture belongs to
    // the other one.
    EXPECT_EQ(layout->GetFirstGLWidget()->GetGeometryIndex(), 0);
    EXPECT_EQ(layout->GetShownPage(1), Zelk::Components::DoubleViewWidget::PicturePage);
    const Zelk::Components::CustomPictureWidget* pane = layout->GetPicturePane(1);
    const InternalImage* side = ModelB().GetInternalImages()[1];
    // The pane refers to the picture by its number, which does not depend on its position among
    // the model's pictures.
    EXPECT_EQ(pane->GetPictureNumber(), side->GetNumber());
    EXPECT_EQ(pane->GetCaption(), QStringLiteral("side"));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(pane->GetShownPicture().isNull());
    // The window's switch to the two-view layout is its own step.
    EXPECT_EQ(History().GetUndoCount(), 3);

    // The layout's picture holds the photograph, fitted into the right half.
    ExpectPictureInRightHalf(*layout, *side->GetImage());

    // Again from the two-view layout: another picture, the two passes' steps only.
    Run(1, QStringLiteral("Compare with model")); // pano, of model A
    ZelkTest::WaitForEffect([pane] { return pane->GetCaption() == QLatin1String("pano"); });
    // The layout is already the two-view one, so just the two passes are added, 3 + 2 = 5.
    EXPECT_EQ(History().GetUndoCount(), 5);
    EXPECT_EQ(pane->GetCaption(), QStringLiteral("pano"));
    // The layout is reused and not built again, which is also why the pane found earlier can still
    // be asked here.
    EXPECT_EQ(m_window->GetCurrentLayout(), layout);
}

// A picture file has no number in the study: "Compare with model" shows the file itself beside the
// model and leaves the study's record of the second view as it was.
TEST_F(MainWindowPicturesTabTest, CompareWithModelPutsAPictureFileBesideTheModel)
{
    const QString beach = PutPictureFile(QStringLiteral("beach"), 1, QString());
    ASSERT_FALSE(beach.isEmpty());
    ShowFiles();
    ASSERT_EQ(Names().value(5), QStringLiteral("beach"));
    // A copy and not a reference, so that it still shows the record from before the command when
    // the two are compared.
    const Zelk::Components::CustomViewWidgetLayout before = m_window->GetStudy()->GetCustomViewLayout();

    Run(5, QStringLiteral("Compare with model"));
    auto* layout = dynamic_cast<Zelk::Components::DoubleViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    const Zelk::Components::CustomPictureWidget* pane = layout->GetPicturePane(1);
    ZelkTest::WaitForEffect([&] { return layout->isVisible() && pane->isVisible(); });
    ASSERT_TRUE(layout->isVisible());
    EXPECT_TRUE(m_window->GetAction(Action::DoubleView)->isChecked());
    EXPECT_EQ(layout->GetShownPage(0), Zelk::Components::DoubleViewWidget::ViewPage);
    EXPECT_EQ(layout->GetShownPage(1), Zelk::Components::DoubleViewWidget::PicturePage);
    // -1 says that the pane shows no study picture, so the file has to come from the pane's own
    // copy; its caption is the file name without the extension.
    EXPECT_EQ(pane->GetPictureNumber(), -1);
    EXPECT_EQ(pane->GetCaption(), QStringLiteral("beach"));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(pane->GetShownPicture().isNull());
    EXPECT_EQ(Zelk::Components::CustomViewPanes::GetPaneKind(m_window->GetStudy()->GetCustomViewLayout(), 2),
        Zelk::Components::CustomViewPanes::GetPaneKind(before, 2));
    // The layout switch and the two passes.
    EXPECT_EQ(History().GetUndoCount(), 3);

    // The layout's picture holds the file's photograph, fitted into the right half.
    ExpectPictureInRightHalf(*layout, QImage(beach));

    // A study picture compared next takes the pane back from the file.
    Run(1, QStringLiteral("Compare with model")); // pano, of model A
    ZelkTest::WaitForEffect([&] { return pane->GetCaption() == QStringLiteral("pano"); });
    EXPECT_EQ(pane->GetCaption(), QStringLiteral("pano"));
    // The pane must hold one source at a time: with the study picture's number set, the picture
    // taken from the file has to be gone.
    EXPECT_EQ(pane->GetPictureNumber(), Model().GetInternalImages()[1]->GetNumber());
    EXPECT_TRUE(pane->GetFilePicture().isNull());
}

// The information dialog shows every name whole in both skins: the kinds' pictures keep their
// words inside their frames and the picture tools are as wide as their names need.
TEST_F(MainWindowPicturesTabTest, TheInformationDialogShowsItsNamesWholeInEachSkin)
{
    for (const Action skin : { Action::SkinDark, Action::SkinLight }) {
        // The skin is chosen before the dialog is opened, so that the widths are measured with
        // that skin's fonts and margins.
        Trigger(skin);
        SCOPED_TRACE(skin == Action::SkinDark ? "Dark" : "Light");
        // Everything that is cut off is collected and reported in one message, instead of ending
        // at the first find.
        QStringList cut;
        int kinds = 0;
        // The dialog is cancelled so that the second skin meets the same picture with the same
        // name.
        m_dialogs.acceptDialogs = false;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* info = qobject_cast<Zelk::Components::PictureInfoDialog*>(dialog);
            ASSERT_NE(info, nullptr);
            // Widths are settled only when the layout has been applied to a visible window, so the
            // hook shows the dialog and waits for it to be exposed.
            info->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(info, ZelkTest::kEffectWaitMs));
            for (QPushButton* button : info->findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                if (!button->text().isEmpty()) {
                    // A width below the size hint means that the style had to cut the text.
                    if (button->width() < button->sizeHint().width())
                        cut << QStringLiteral("\"%1\" %2 of %3 pixels").arg(button->text()).arg(button->width()).arg(button->sizeHint().width());
                    continue;
                }
                // A kind's picture: its frame's inner edge stays clear of the words.
                const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
                if (icon.isNull())
                    continue;
                ++kinds;
                // The background colour is taken from the middle of row 1, just inside the top
                // frame line. The two columns inside the left and the right frame must have it all
                // the way down; any other colour there is part of a word.
                const QRgb ground = icon.pixel(icon.width() / 2, 1);
                for (const int x : { 1, 2, icon.width() - 3, icon.width() - 2 })
                    for (int y = 1; y < icon.height() - 1; ++y)
                        if (icon.pixel(x, y) != ground) {
                            cut << QStringLiteral("%1: words reach the frame").arg(button->toolTip().isEmpty() ? QString::number(kinds) : button->toolTip());
                            // Setting y to the height ends the inner loop, so a column reports a
                            // collision once and not for each of its pixels.
                            y = icon.height();
                        }
            }
            for (QDateEdit* date : info->findChildren<QDateEdit*>())
                if (date->width() < date->sizeHint().width())
                    cut << QStringLiteral("the date, %1 of %2 pixels").arg(date->width()).arg(date->sizeHint().width());
            // Hidden and empty labels are passed over, since their width says nothing about a cut
            // text.
            for (QLabel* label : info->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty() && label->width() < label->sizeHint().width())
                    cut << QStringLiteral("\"%1\"").arg(label->text());
            info->hide();
        };
        Run(3, QStringLiteral("Change picture name and description"));
        EXPECT_EQ(m_dialogs.dialogsRun, 1);
        // The counter goes back to zero so that the second skin's round can expect 1 again.
        m_dialogs.dialogsRun = 0;
        // The number of pictures found is checked as well; with no icons at all the list of cut
        // words would be empty and the test would pass without having looked.
        EXPECT_EQ(kinds, 14);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
    // The other tests run without a skin.
    qApp->setStyleSheet(QString());
    // The palette belongs to the application just as the style sheet does, and clearing the sheet
    // does not reset it.
    MainWindow::ApplySkinPalette(1);
}
