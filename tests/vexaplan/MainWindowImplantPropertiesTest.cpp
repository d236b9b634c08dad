// The implant properties tool bar as the main window places it: it follows the selected implant of
// the current study, and its commands act on that implant.
#include "MainWindowFixture.h"

#include "zelk/geometry/Moveable.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/Matrix.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using Zelk::Implants::Implant;

namespace {

// Drives the tool bar through the window's own widgets and then checks the study model behind
// them. SetUp opens a window with an empty study and finds the bar; AddImplant puts implants
// straight into the model, and selecting one by index makes the bar show its values. Click presses
// a command's button as a user would, while Shown reads a value back from the button with a given
// tool tip. Command and Button look things up by object name, so renaming an action in the window
// breaks these lookups.
class MainWindowImplantProperties : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy();
        bar = m_window->findChild<QToolBar*>(QStringLiteral("ImplantPropertiesToolbar"));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use bar without checking it again.
        ASSERT_NE(bar, nullptr);
    }
    // An implant of that producer and line, 2 r wide and 11.5 mm long, at x along the x axis.
    Implant* AddImplant(const wchar_t* producer, const wchar_t* line, double r, float x)
    {
        auto* implant = new Implant(&Model());
        Zelk::Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
        body->SetHeightVector({ 11.5 });
        // Both ends get the same radius, so the diameter shown is 2 r: 1.75 gives "3.5" and 2.0
        // gives "4.0".
        body->SetRadiusVector({ r, r });
        implant->GetDefinition()->producer = producer;
        implant->GetDefinition()->line = line;
        implant->Generate();
        Zelk::Math::Matrix placement;
        placement.Translate(x, 0.0f, 0.0f);
        // The qualified name calls Moveable's own SetMatrix, even if Implant has one of its own.
        implant->Zelk::Geometry::Moveable::SetMatrix(placement);
        // The scene gets the implant together with the way to delete it. The deleter casts back to
        // Implant, the type that was created.
        ItemsOf(Model()).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Implant*>(item); });
        return implant;
    }
    QAction* Command(const char* name) const
    {
        const QList<QAction*> actions = bar->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
            [name](const QAction* action) { return action->objectName() == QLatin1String(name); });
        return found == actions.end() ? nullptr : *found;
    }
    QToolButton* Button(const char* name) const
    {
        QAction* action = Command(name);
        // Null stands both for an unknown name and for an action whose widget is no QToolButton,
        // so callers check before use.
        return action ? qobject_cast<QToolButton*>(bar->widgetForAction(action)) : nullptr;
    }
    // A click on the command's button, which the user finds enabled.
    void Click(const char* name)
    {
        QToolButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        // Qt ignores click() on a disabled button, so without this check a disabled command would
        // only show up later as a missing effect.
        ASSERT_TRUE(button->isEnabled() && button->defaultAction()->isEnabled()) << name;
        button->click();
    }
    // The value written on the tool bar's button with that tool tip.
    QString Shown(const QString& tip) const
    {
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->toolTip() == tip)
                return button->text();
        // A text that no expected value equals, so a wrong tool tip fails the comparison and says
        // why.
        return QStringLiteral("(no button)");
    }

    QToolBar* bar = nullptr;
};

const char* const kCommands[] = { "Set leading abutment", "Align abutment", "Export guiding", "Lock implants2",
    "Waste implants" };

} // namespace

TEST_F(MainWindowImplantProperties, FollowsTheSelectedImplantWithPicturesAndCommands)
{
    // isHidden() tells only whether the bar itself was hidden, so the check does not need the main
    // window to be on screen.
    EXPECT_FALSE(bar->isHidden());
    QMenu* toolbars = m_window->findChild<QMenu*>(QStringLiteral("ToolbarsMenu"));
    ASSERT_NE(toolbars, nullptr);
    EXPECT_TRUE(toolbars->actions().contains(bar->toggleViewAction())) << "the user can show and hide it";

    // Nothing selected: nothing to edit.
    EXPECT_FALSE(bar->isEnabled());
    for (const char* name : kCommands) {
        ASSERT_NE(Button(name), nullptr) << name;
        EXPECT_FALSE(Command(name)->isEnabled()) << name;
        EXPECT_FALSE(Button(name)->icon().isNull()) << name << " has its picture";
    }
    const QList<QLabel*> labels = bar->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    for (const QLabel* label : labels)
        EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull()) << "section pictures";
    // Without a selection the button falls back to its caption, which here is the same word as its
    // tool tip.
    EXPECT_EQ(Shown(QStringLiteral("Brand")), QStringLiteral("Brand"));

    AddImplant(L"P", L"One", 2.0, 0.0f);
    Implant* implant = AddImplant(L"Q", L"Two", 1.75, 20.0f);
    struct Row {
        int selected;
        const char *brand, *type, *diameter;
    };
    // Goes to the second implant, to the first and back, so values left over from an earlier
    // selection would show. It ends on index 1, the implant the commands below must change.
    for (const Row& row : { Row { 1, "Q", "Two", "3.5" }, Row { 0, "P", "One", "4.0" }, Row { 1, "Q", "Two", "3.5" } }) {
        AppliancesOf(Model()).SetSelectedImplant(row.selected, nullptr);
        EXPECT_TRUE(bar->isEnabled());
        EXPECT_EQ(Shown(QStringLiteral("Brand")), QLatin1String(row.brand)) << row.selected;
        EXPECT_EQ(Shown(QStringLiteral("Type")), QLatin1String(row.type)) << row.selected;
        EXPECT_EQ(Shown(QStringLiteral("Diameter")), QLatin1String(row.diameter)) << row.selected;
        EXPECT_EQ(Shown(QStringLiteral("Length")), QStringLiteral("11.5")) << row.selected;
    }
    for (const char* name : kCommands)
        EXPECT_TRUE(Command(name)->isEnabled()) << name;

    // Emptied so that the single undo step counted below can come only from the lock command.
    History().Clear();
    Click("Lock implants2");
    EXPECT_TRUE(implant->IsMovementLocked());
    EXPECT_EQ(History().GetUndoCount(), 1);
    Click("Set leading abutment");
    EXPECT_TRUE(implant->IsLeadingAbutment());

    // Removing asks first; No keeps the implant.
    Click("Waste implants");
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_EQ(m_dialogs.questions[0], QStringLiteral("Remove implant / Are you sure you want to remove selected implant?"));
    EXPECT_EQ(ItemsOf(Model()).GetImplants().size(), 2u);
    m_dialogs.nextYes = true;
    Click("Waste implants");
    ASSERT_EQ(ItemsOf(Model()).GetImplants().size(), 1u);
    // Only the addresses are compared; the removed implant is not read.
    EXPECT_NE(ItemsOf(Model()).GetImplants().front(), static_cast<Zelk::Geometry::Moveable*>(implant));
    EXPECT_FALSE(bar->isEnabled()) << "the selected one is gone";
    EXPECT_EQ(Shown(QStringLiteral("Brand")), QStringLiteral("Brand"));
    for (const char* name : kCommands)
        EXPECT_FALSE(Command(name)->isEnabled()) << name;
}

TEST_F(MainWindowImplantProperties, ExportGuidingOnAStudyWithoutModelsOrSleevesSaysSo)
{
    AddImplant(L"P", L"One", 2.0, 0.0f);
    AddImplant(L"P", L"One", 2.0, 20.0f);
    AppliancesOf(Model()).SetSelectedImplant(1, nullptr);
    Click("Export guiding");
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    // Leaves out the first letter, so the word matches with a capital or without.
    EXPECT_TRUE(m_dialogs.informations[0].contains(QStringLiteral("othing"))) << m_dialogs.informations[0].toStdString();
}
