// The "Pictures" tab reached from the main window's tab selector on a two-model study of real
// photographs: the list with its filter and the commands of the list's menu, each change one undo
// step of the window's Undo.
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/PictureInfoDialog.h"
#include "zelk/components/PictureListView.h"
#include "zelk/components/PictureTabWidget.h"
#include "zelk/components/SinglePictureDelegate.h"
#include "zelk/components/ViewPicturesListFloatingDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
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

const char* const kWallpapers[] = { "Autumn", "BytheWater", "ColdRipple", "EveningGlow", "FallenLeaf" };

// A photograph of Debian's wallpapers, empty when missing.
QString WallpaperPhoto(int i)
{
    const QString path = QStringLiteral("/usr/share/wallpapers/%1/contents/images/800x600.jpg").arg(kWallpapers[i]);
    return QFileInfo::exists(path) ? path : QString();
}

class MainWindowPicturesTabTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        for (int i = 0; i < 5; ++i)
            if (WallpaperPhoto(i).isEmpty())
                GTEST_SKIP() << "plasma-workspace-wallpapers is not installed";
        OpenWindowWithEmptyStudy();
        // Model A holds ceph, pano and pano2, model B front and side; A is current.
        Zelk::Studies::Study& study = *m_window->GetStudy();
        auto second = std::make_shared<Zelk::Geometry::Geometry>(&study);
        study.AddGeometry(second);
        const std::pair<Zelk::Geometry::Geometry*, const wchar_t*> pictures[] = { { &Model(), L"ceph" },
            { &Model(), L"pano" }, { &Model(), L"pano2" }, { second.get(), L"front" }, { second.get(), L"side" } };
        int i = 0;
        for (const auto& [model, name] : pictures) {
            auto* picture = new InternalImage();
            ASSERT_TRUE(picture->LoadFromFile(WallpaperPhoto(i++), name, L"photo"));
            model->AddInternalImage(picture, nullptr, false);
        }
        m_window->RebuildModelsMenu();
        study.ComponentsChanged();
        History().Clear();
        m_window->resize(1100, 860);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_tab = ShowTab();
        ASSERT_NE(m_tab, nullptr);
        m_list = m_tab->GetPictureList();
    }
    Zelk::Geometry::Geometry& ModelB() const { return *m_window->GetStudy()->GetGeometry(1); }
    // Shows the tab the way a user does, through its button in the tab selector.
    PictureTabWidget* ShowTab()
    {
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->text() == QStringLiteral("Pictures"))
                action->trigger();
        QApplication::processEvents();
        auto* tab = qobject_cast<PictureTabWidget*>(m_window->GetTab(MainWindow::PicturesTab));
        return tab && tab->isVisible() ? tab : nullptr;
    }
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
        for (int i = 0; i < m_list->GetItemCount(); ++i)
            names << QString::fromStdWString(m_list->GetItem(i)->GetPicture()->GetName());
        return names;
    }
    void Filter(const QString& text)
    {
        m_tab->GetFilterEdit()->clear();
        QTest::keyClicks(m_tab->GetFilterEdit(), text);
    }
    void Select(int row)
    {
        QWidget* item = m_list->GetItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    }
    // Right-clicks the item at row (or the list's empty end with -1) and picks a menu entry once the
    // menu is up; returns the offered entries, separators as "-".
    QStringList RightClickAndPick(int row, const QString& entry)
    {
        QWidget* widget = row >= 0 ? static_cast<QWidget*>(m_list->GetItem(row)) : m_list;
        QStringList offered;
        QTimer::singleShot(0, [&offered, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                offered << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->text() == entry)
                    chosen = action;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        const QPoint at = row >= 0 ? widget->rect().center() : QPoint(10, widget->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QApplication::processEvents();
        return offered;
    }
    // Selects the row and runs the entry of its menu.
    void Run(int row, const QString& entry)
    {
        Select(row);
        RightClickAndPick(row, entry);
    }

    PictureTabWidget* m_tab = nullptr;
    PictureListView* m_list = nullptr;
};

// The picture's pixels in 8 x 8 cells, enough to tell a turn or a mirror through JPEG's losses.
QImage PictureCells(const QImage& picture)
{
    return picture.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

int LargestCellDifference(const QImage& a, const QImage& b)
{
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

TEST_F(MainWindowPicturesTabTest, TheTabListsEveryModelsPicturesAndFiltersThemByName)
{
    EXPECT_EQ(Captions(),
        (QStringList { QStringLiteral("Model A - ceph [no date]"), QStringLiteral("Model A - pano [no date]"),
            QStringLiteral("Model A - pano2 [no date]"), QStringLiteral("Model B - front [no date]"),
            QStringLiteral("Model B - side [no date]") }));
    const std::pair<const char*, QStringList> cases[] = {
        { "pan", { QStringLiteral("pano"), QStringLiteral("pano2") } },
        { "PANO2", { QStringLiteral("pano2") } },
        { "x", {} },
        { "", { QStringLiteral("ceph"), QStringLiteral("pano"), QStringLiteral("pano2"), QStringLiteral("front"),
                  QStringLiteral("side") } },
    };
    for (const auto& [typed, names] : cases) {
        Filter(QLatin1String(typed));
        EXPECT_EQ(Names(), names) << typed;
    }
}

TEST_F(MainWindowPicturesTabTest, TheMenuFollowsTheSelection)
{
    EXPECT_EQ(RightClickAndPick(1, QString()), QStringList { QStringLiteral("Generate cephalometry picture") })
        << "nothing is selected yet";
    Select(1);
    EXPECT_EQ(RightClickAndPick(-1, QString()),
        (QStringList { QStringLiteral("Change picture name and description"), QStringLiteral("Remove picture"),
            QStringLiteral("Rotate left"), QStringLiteral("Rotate right"), QStringLiteral("Mirror horizontaly"),
            QStringLiteral("Mirror verticaly"), QStringLiteral("Move up"), QStringLiteral("Move down"),
            QStringLiteral("Generate cephalometry picture"), QStringLiteral("Set as cephalogram"), QStringLiteral("-"),
            QStringLiteral("Show as floating window") }))
        << "the selected picture's menu, wherever the click is";
}

TEST_F(MainWindowPicturesTabTest, QuickTransformsChangeThePictureAndUndoBringsItsBytesBack)
{
    const std::pair<const char*, std::function<QImage(const QImage&)>> cases[] = {
        { "Rotate left", [](const QImage& p) { return p.transformed(QTransform().rotate(-90)); } },
        { "Rotate right", [](const QImage& p) { return p.transformed(QTransform().rotate(90)); } },
        { "Mirror horizontaly", [](const QImage& p) { return p.mirrored(true, false); } },
        { "Mirror verticaly", [](const QImage& p) { return p.mirrored(false, true); } },
    };
    InternalImage* picture = Model().GetInternalImages()[1];
    const std::string bytes = picture->GetData();
    const QImage before = *picture->GetImage();
    for (const auto& [entry, expected] : cases) {
        Run(1, QLatin1String(entry));
        ASSERT_EQ(History().GetUndoCount(), 1) << entry;
        ASSERT_NE(picture->GetImage(), nullptr) << entry;
        const QImage after = *picture->GetImage();
        EXPECT_EQ(after.size(), expected(before).size()) << entry;
        EXPECT_LT(LargestCellDifference(PictureCells(after), PictureCells(expected(before))), 24) << entry;
        Trigger(Action::Undo);
        EXPECT_EQ(picture->GetData(), bytes) << entry;
        History().Clear();
    }
}

TEST_F(MainWindowPicturesTabTest, SetAsCephalogramMarksThePictureOfTheModelThatHoldsIt)
{
    // Model B's "side" is the fifth picture of the study while model A is current.
    Run(4, QStringLiteral("Set as cephalogram"));
    EXPECT_EQ(ModelB().GetParameters().xrayIndex, 4);
    EXPECT_EQ(Model().GetParameters().xrayIndex, -1);
    const QStringList captions = Captions();
    EXPECT_EQ(captions.at(4), QStringLiteral("Model B - side (*) [no date]"));
    EXPECT_EQ(captions.filter(QStringLiteral("(*)")).size(), 1);
    // Through a filter the row is not the position.
    Filter(QStringLiteral("pano2"));
    Run(0, QStringLiteral("Set as cephalogram"));
    EXPECT_EQ(Model().GetParameters().xrayIndex, 2);
    EXPECT_EQ(History().GetUndoCount(), 2);
}

TEST_F(MainWindowPicturesTabTest, MovesAreOneUndoStepEachAndTheCephalogramFollows)
{
    Run(1, QStringLiteral("Set as cephalogram")); // pano, study position 1, of model A
    Run(3, QStringLiteral("Set as cephalogram")); // front, position 3, of model B
    History().Clear();

    struct Case {
        int row;
        const char* entry;
        QStringList names;
        int xrayA, xrayB;
        int steps;
    };
    const Case cases[] = {
        { 1, "Move up", { "pano", "ceph", "pano2", "front", "side" }, 0, 3, 1 },
        { 0, "Move up", { "pano", "ceph", "pano2", "front", "side" }, 0, 3, 0 }, // first of its model
        { 2, "Move down", { "pano", "ceph", "pano2", "front", "side" }, 0, 3, 0 }, // last of model A
        { 3, "Move down", { "pano", "ceph", "pano2", "side", "front" }, 0, 4, 1 },
        { 4, "Move down", { "pano", "ceph", "pano2", "side", "front" }, 0, 4, 0 },
        { 1, "Move down", { "pano", "pano2", "ceph", "side", "front" }, 0, 4, 1 },
    };
    for (const Case& c : cases) {
        const int undo = History().GetUndoCount();
        Run(c.row, QLatin1String(c.entry));
        EXPECT_EQ(Names(), c.names) << c.row << c.entry;
        EXPECT_EQ(Model().GetParameters().xrayIndex, c.xrayA) << c.row << c.entry;
        EXPECT_EQ(ModelB().GetParameters().xrayIndex, c.xrayB) << c.row << c.entry;
        EXPECT_EQ(History().GetUndoCount() - undo, c.steps) << c.row << c.entry;
        if (c.steps) {
            const int moved = c.row + (c.entry[5] == 'u' ? -1 : 1);
            EXPECT_EQ(m_list->GetSelectedIndex(), moved) << "the moved picture stays selected";
        }
    }
    EXPECT_TRUE(Captions().at(0).startsWith(QStringLiteral("Model A - pano (*)")));
    EXPECT_TRUE(Captions().at(4).startsWith(QStringLiteral("Model B - front (*)")));
    // Undone step by step the order and both cephalograms come back.
    while (History().GetUndoCount() > 0)
        Trigger(Action::Undo);
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano", "pano2", "front", "side" }));
    EXPECT_EQ(Model().GetParameters().xrayIndex, 1);
    EXPECT_EQ(ModelB().GetParameters().xrayIndex, 3);
}

TEST_F(MainWindowPicturesTabTest, RemovingAsksNamingThePictureAndTakesTheFilteredRowsPicture)
{
    Filter(QStringLiteral("pan"));
    m_dialogs.nextYes = false;
    Run(0, QStringLiteral("Remove picture"));
    EXPECT_EQ(m_dialogs.questions, QStringList { QStringLiteral("Question / Do you want delete picture \"pano\"?") });
    EXPECT_EQ(Model().GetInternalImages().size(), 3u) << "No keeps it";
    m_dialogs.nextYes = true;
    Run(0, QStringLiteral("Remove picture"));
    EXPECT_EQ(Names(), (QStringList { "pano2" }));
    Filter(QString());
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano2", "front", "side" }));
    Trigger(Action::Undo);
    EXPECT_EQ(Names(), (QStringList { "ceph", "pano", "pano2", "front", "side" }));
}

TEST_F(MainWindowPicturesTabTest, TheInformationDialogRenamesAsOneStepAndCancelChangesNothing)
{
    InternalImage* picture = ModelB().GetInternalImages()[0];
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* info = qobject_cast<Zelk::Components::PictureInfoDialog*>(dialog);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetFullName(), QStringLiteral("front"));
        info->GetNameEdit()->setText(QStringLiteral("smile"));
        info->findChild<QTextEdit*>()->setPlainText(QStringLiteral("after & before"));
    };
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
    EXPECT_EQ(picture->GetDescription(), L"after & before");
    EXPECT_TRUE(Captions().at(3).startsWith(QStringLiteral("Model B - smile")));
    Trigger(Action::Undo);
    EXPECT_EQ(picture->GetName(), L"front");
}

TEST_F(MainWindowPicturesTabTest, AFloatingListOpensAtTheSelectedPicture)
{
    int shownAt = -1;
    // Looks for the modal dialog until it is up, then reads and closes it.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Zelk::Components::ViewPicturesListFloatingDialog*>(window))
                if (dialog->isVisible()) {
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
    ASSERT_EQ(Names(), (QStringList { "side" }));
    closeWhenUp();
    QWidget* item = m_list->GetItem(0);
    QTest::mouseDClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    for (int i = 0; i < 100 && shownAt < 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(shownAt, 0) << "a double click opens the filtered list at its item";
}

} // namespace
