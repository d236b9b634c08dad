// The action, tool-bar and window generators: names, connections, groups and what stays empty.
#include "zelk/components/tabs/drillguide/DrillGuideTabWidget.h"
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/components/tabs/orientation/OrientationTabWidget.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/tabs/surgery/SurgeryTabWidget.h"
#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"
#include "zelk/components/tabs/wafer/WaferTabWidget.h"
#include "zelk/components/tabs/waxup/WaxUpTabWidget.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/implantlibrary/ImplantsLibraryActionsGenerator.h"
#include "zelk/components/tabs/implants/ImplantsTabActionsGenerator.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/window/MainActionsGenerator.h"
#include "zelk/components/tabframe/Objects3DTabActionsGenerator.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/window/ToolBarGenerator.h"
#include "zelk/components/window/WindowGenerator.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

using namespace Zelk::ApplicationSettings;

namespace {

// A parent with two of the Objects 3D tab's slots.
class ObjectsTabStandIn : public QObject {
    Q_OBJECT
public:
    int renamed = 0;
    int removed = 0;

public slots:
    // The generator hooks each action up to a slot of its parent, so these two names must stay as
    // the connections expect them; after a rename the counters would stay at 0.
    void ChangeObjectNameActionTriggered() { ++renamed; }
    void RemoveObjectActionTriggered() { ++removed; }
};

// The tool bar's entries in order: action texts, "|" for a separator, "[button]" and "[label]".
QStringList Entries(const QToolBar* toolBar)
{
    // A separator is tested first, then a widget entry, and a plain action comes last. Expected
    // lists in the tests depend on this text form, so a change here touches nearly every tool-bar
    // check below.
    QStringList entries;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("|");
        else if (qobject_cast<QWidgetAction*>(action)) {
            // Qt also shows a plain action through a QToolButton whose default action is that
            // action. Asking for the widget only after the QWidgetAction test keeps the two apart:
            // a plain "Rotate" reads "Rotate", while a button added as a widget reads "[button
            // Rotate]".
            QWidget* widget = toolBar->widgetForAction(action);
            if (qobject_cast<QLabel*>(widget))
                entries << QStringLiteral("[label]");
            else if (auto* button = qobject_cast<QToolButton*>(widget); button && !button->defaultAction())
                entries << QStringLiteral("[button]");
            else if (button)
                entries << QStringLiteral("[button ") + button->defaultAction()->text() + QLatin1Char(']');
            else
                entries << action->text();
        } else {
            entries << action->text();
        }
    }
    return entries;
}

} // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so the function has to sit in the
// namespace of QStringList. The macros open that namespace when Qt was built with one and expand
// to nothing otherwise.
QT_BEGIN_NAMESPACE
// Readable lists in the failure messages.
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(QStringLiteral(", ")).toStdString(); }
QT_END_NAMESPACE

TEST(ActionsGenerator, ActionsOutliveTheGeneratorAndFollowTheirSlots)
{
    // Declared outside the inner block because it owns the actions; it must still be alive when
    // they are triggered after the generator is gone.
    ObjectsTabStandIn parent;
    QAction* rename = nullptr;
    QAction* remove = nullptr;
    {
        Objects3DTabActionsGeneratorImpl generator(&parent);
        EXPECT_EQ(generator.GetActionCount(), 21u);
        // The pointers are carried out of the block, as the generator can no longer be asked once
        // its scope ends.
        rename = generator.GetAction("Change object name");
        remove = generator.GetAction("Remove object");
        // Lookup is by exact name: the first and last of these differ from real names in the case
        // of one letter only.
        for (const char* missing : { "change object name", "", "Remove Object" })
            EXPECT_EQ(generator.GetAction(missing), nullptr) << missing;
        // Counting again after the failed lookups catches a lookup written with a map's index
        // operator, which would add an empty entry for each unknown name.
        EXPECT_EQ(generator.GetActionCount(), 21u) << "lookups never insert";
        ASSERT_NE(generator.GetAction("Properties"), nullptr);
        // Parentage is what lets the actions survive the generator: Qt deletes a child with its
        // parent, not with the object that happened to create it.
        EXPECT_EQ(generator.GetAction("Properties")->parent(), &parent);
    }
    ASSERT_NE(rename, nullptr);
    ASSERT_NE(remove, nullptr);
    // One trigger against two makes mistakes in the wiring visible. Crossed connections would give
    // 2 and 1, and a doubled connection would give 2 and 4.
    rename->trigger();
    remove->trigger();
    remove->trigger();
    EXPECT_EQ(parent.renamed, 1);
    EXPECT_EQ(parent.removed, 2);
    // The parent without the other slots: the actions exist, triggering them does nothing.
    EXPECT_EQ(parent.findChildren<QAction*>().size(), 21);
}

TEST(ActionsGenerator, SmallGeneratorsTables)
{
    // A bare QObject with none of the slots is enough here, because only the tables are read and
    // nothing is triggered. Three generators share it, so the counts are taken from each generator
    // and not from the parent's children.
    QObject parent;
    ImplantsLibraryActionsGeneratorImpl library(&parent);
    EXPECT_EQ(library.GetActionCount(), 5u);
    // Five names found and a count of 5 together pin down the whole table; a sixth row or a
    // renamed one fails.
    for (const char* name : { "Create new implant", "Edit implant", "Remove implant", "Import library", "Export library" })
        ASSERT_NE(library.GetAction(name), nullptr) << name;
    ImplantsTabActionsGeneratorImpl implants(&parent, true);
    EXPECT_EQ(implants.GetActionCount(), 22u);
    ASSERT_NE(implants.GetAction("Import scan bodies"), nullptr);
    EXPECT_FALSE(implants.GetAction("Import scan bodies")->isCheckable());
    // Without the scan-body group its three commands are not made.
    ImplantsTabActionsGeneratorImpl plain(&parent, false);
    // 22 rows less the three scan-body commands leave 19, so switching the group off must not cost
    // any other action.
    EXPECT_EQ(plain.GetActionCount(), 19u);
    for (const char* name : { "Import scan bodies", "Add scan body", "Remove scan body" })
        EXPECT_EQ(plain.GetAction(name), nullptr) << name;
}

TEST(MainActionsGenerator, RowsNamesAndStates)
{
    QObject parent;
    MainActionsGeneratorImpl actions(&parent);
    EXPECT_EQ(actions.GetActionCount(), 124u) << "every row but the CD image, which this edition does not offer";
    EXPECT_EQ(actions.GetAction("Create ISO file"), nullptr);
    // The name used for lookup and the text shown are separate. "Single" is only the text of the
    // row named "Scale Single", so looking it up finds nothing.
    EXPECT_EQ(actions.GetAction("Single"), nullptr);
    EXPECT_EQ(actions.GetAction("All"), nullptr);
    ASSERT_NE(actions.GetAction("Scale Single"), nullptr);
    EXPECT_EQ(actions.GetAction("Scale Single")->text(), QStringLiteral("Single"));
    EXPECT_EQ(actions.GetAction("Replace model file")->text(), QStringLiteral("Open model file"));
    // Both actions show "Open model file", yet they are two objects. Looking actions up by their
    // text could not tell them apart.
    EXPECT_NE(actions.GetAction("Replace model file"), actions.GetAction("Open model file"));
    EXPECT_EQ(actions.GetAction("Show/Hide all tabs")->text(), QStringLiteral("Show / Hide all tabs"));
    EXPECT_EQ(actions.GetAction("Print wafer report")->text(), QStringLiteral("Print surgical guide report"));
    // Qt reads a letter in a key sequence without regard to case, so "o" means the O key pressed
    // without Shift.
    EXPECT_EQ(actions.GetAction("Update occlusion")->shortcut(), QKeySequence(QStringLiteral("o")));
    struct Row {
        const char* name;
        bool checkable;
        bool checked;
    };
    // The rows cover the three possible states, two rows each: checkable and on, checkable and
    // off, and not checkable. An action that is not checkable is expected to report unchecked.
    for (const Row& row : { Row { "Show planes", true, true }, Row { "Show volume", true, false },
             Row { "Plane to plane measurement", false, false }, Row { "Overjet", true, false },
             Row { "Hide bases", true, true }, Row { "Undo", false, false } }) {
        SCOPED_TRACE(row.name);
        QAction* action = actions.GetAction(row.name);
        // A missing name ends the whole test here, before the pointer is used, so later rows are
        // not tried; the trace says which row it was.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isCheckable(), row.checkable);
        EXPECT_EQ(action->isChecked(), row.checked);
    }
}

TEST(ToolBarGenerator, GroupsSeparatorsAndEmptyToolBars)
{
    QMainWindow window;
    auto actions = std::make_shared<MainActionsGeneratorImpl>(&window);
    // This is the base arrangement. The next test passes the same kind of action set to
    // ToolBarGeneratorImpl and expects different tool bars from the same calls.
    ToolBarGenerator plain(&window, actions);
    QToolBar* standard = plain.CreateStandardToolBar();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->objectName(), QStringLiteral("StandardToolbar"));
    EXPECT_EQ(standard->iconSize(), QSize(32, 32));
    // The separator stands between two groups only, with none at the start or the end.
    EXPECT_EQ(Entries(standard), (QStringList { "Open study", "|", "Save study" }));
    QToolBar* views = plain.CreateViewToolBar(false, false);
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(Entries(views), (QStringList { "DICOM view", "Panoramic view", "One view", "|", "Show outline",
                                  "Show 3D objects", "Show volume", "Show good volume quality", "Show MPI" }));
    // Both start as null, so a non-null value after the call proves that the call filled them in.
    QToolButton* pan = nullptr;
    QToolButton* zoom = nullptr;
    QToolBar* operations = plain.CreateOperationsToolBar(&pan, &zoom, &window);
    ASSERT_NE(operations, nullptr);
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(pan->popupMode(), QToolButton::MenuButtonPopup);
    // Pan and Zoom carry brackets because they are buttons added as widgets, each with a default
    // action; their neighbours are plain actions.
    EXPECT_EQ(Entries(operations), (QStringList { "Rotate", "[button Pan]", "[button Zoom]", "Pick point" }));
    EXPECT_EQ(plain.CreateVisibilityToolBar(), nullptr);

    // A generator without actions: every tool bar is empty and deleted.
    auto none = std::make_shared<MainActionsGenerator>(&window);
    ToolBarGenerator empty(&window, none);
    // The window already holds the tool bars made above, so the count is compared with itself and
    // not with zero. No event loop runs in between, which means a bar removed through deleteLater
    // would still be counted.
    const int before = window.findChildren<QToolBar*>().size();
    EXPECT_EQ(empty.CreateStandardToolBar(), nullptr);
    EXPECT_EQ(empty.CreateEditToolBar(), nullptr);
    EXPECT_EQ(window.findChildren<QToolBar*>().size(), before);
}

TEST(ToolBarGenerator, ProgramArrangement)
{
    QMainWindow window;
    auto actions = std::make_shared<MainActionsGeneratorImpl>(&window);
    ToolBarGeneratorImpl generator(&window, actions);
    QToolBar* visibility = generator.CreateVisibilityToolBar();
    ASSERT_NE(visibility, nullptr);
    EXPECT_EQ(Entries(visibility), (QStringList { "[label]", "Show volume" }));
    // The reverse of the null start in the test above: both pointers begin at a real button, so
    // finding null afterwards proves that the call cleared them.
    QToolButton dummy;
    QToolButton* pan = &dummy;
    QToolButton* zoom = pan;
    QToolBar* operations = generator.CreateOperationsToolBar(&pan, &zoom, nullptr);
    EXPECT_EQ(pan, nullptr);
    EXPECT_EQ(zoom, nullptr);
    ASSERT_NE(operations, nullptr) << "the two buttons count as entries";
    // Plain "[button]" means a tool button without a default action, unlike "[button Pan]" in the
    // base arrangement.
    EXPECT_EQ(Entries(operations), (QStringList { "[button]", "[button]" }));
    EXPECT_EQ(generator.CreateViewOperationsToolBar(), nullptr);

    QToolBar* views = generator.CreateViewToolBar(true, true);
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(Entries(views), (QStringList { "[button DICOM view]", "[button]", "[button Show good volume quality]",
                                  "[button Rotate]", "Pick point", "[button Pan object]", "|", "[button]", "|",
                                  "Reset view" }));
    // The first button takes the entry last chosen from its menu.
    auto* dicom = qobject_cast<QToolButton*>(views->widgetForAction(views->actions().first()));
    ASSERT_NE(dicom, nullptr);
    QAction* panoramic = actions->GetAction("Panoramic view");
    // Emitting the button's own signal stands in for a choice from its menu, so no popup has to be
    // opened in the test.
    emit dicom->triggered(panoramic);
    EXPECT_EQ(dicom->defaultAction(), panoramic);

    // The caller owns the returned object. It is declared after the window, the actions and the
    // generator, and is therefore destroyed before them.
    std::unique_ptr<Zelk::Components::ImplantPropertiesToolbar> properties(generator.CreateImplantPropertiesToolBar());
    ASSERT_NE(properties, nullptr);
    ASSERT_NE(properties->toolBar, nullptr);
    EXPECT_EQ(properties->toolBar->objectName(), QStringLiteral("ImplantPropertiesToolbar"));
    EXPECT_EQ(properties->lockImplantsAction, nullptr);
    EXPECT_EQ(Entries(properties->toolBar).count(QStringLiteral("[label]")), 3);
    // The sum is 19 entries, of which three are the labels counted just above; separators count as
    // entries too.
    EXPECT_EQ(Entries(properties->toolBar).size(), 3 + 14 + 2);
}

TEST(WindowGenerator, TabsTakeTheMouseModeActions)
{
    QMainWindow window;
    auto actions = std::make_shared<MainActionsGeneratorImpl>(&window);
    WindowGeneratorImpl generator(&window);
    EXPECT_EQ(generator.CreateReservedTab(), nullptr);
    Zelk::Components::Objects3DTabWidget* objects = generator.CreateObjects3DTab(actions);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->parent(), &window);
    EXPECT_EQ(Entries(objects->GetToolBar()), (QStringList { "Rotate object", "Pan object", "Pan pivot", "Scale object" }));
    // The test's own pointer is the one owner left. A tab or generator that kept a copy would
    // raise the count to 2.
    EXPECT_EQ(actions.use_count(), 1) << "the generator lets its share go";
    Zelk::Components::ImplantsTabWidget* implants = generator.CreateImplantsTab(actions);
    ASSERT_NE(implants, nullptr);
    EXPECT_EQ(implants->GetTabType(), 11);
    // The same action set gives this tab three entries where the Objects 3D tab has four: "Scale
    // object" is left out.
    EXPECT_EQ(Entries(implants->GetToolBar()), (QStringList { "Rotate object", "Pan object", "Pan pivot" }));

    // Without those names the tool bar stays as it was, with no separator either.
    auto none = std::make_shared<MainActionsGenerator>(&window);
    // Separators are actions as well, so an empty list rules out a stray separator along with the
    // named entries.
    EXPECT_TRUE(generator.CreateObjects3DTab(none)->GetToolBar()->actions().isEmpty());
    const std::vector<Zelk::Components::TabVisibility*> tabs { generator.CreateOrientationTab(), generator.CreateWaferTab(),
        generator.CreateDrillGuideTab(), generator.CreateSurgeryTab(), generator.CreateWaxUpTab(),
        generator.CreateMeasurementsTab(), generator.CreatePicturesTab(), generator.CreateArticulatorTab() };
    // These belong to the first five tabs by position, from orientation 8 and wafer 18 to wax-up
    // 23. Reordering the vector above means reordering this array.
    const int types[] = { 8, 18, 6, 16, 23 };
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        ASSERT_TRUE(tabs[i] && tabs[i]->parent() == &window) << i;
        // The array has five values for eight tabs. The guard keeps the index inside it, and the
        // last three tabs are checked for existence and parent only.
        if (i < 5) {
            EXPECT_EQ(tabs[i]->GetTabType(), types[i]) << i;
        }
    }
}

#include "GeneratorsTest.moc"
