// The macro page of the measurements tab: programs and steps made with their defaults, edited from
// the menus, a ticked row acting on its own step, and export and import with their failures told
// to the user and nothing changed.
#include "components/tabs/measurements/MeasurementsTabFixture.h"

#include "support/LockedFolder.h"
#include "support/TempDir.h"

#include "zelk/components/tabs/measurements/MacroProgramItemDialog.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/Measurement.h"

#include <QFile>
#include <QLineEdit>
#include <QToolBox>

using namespace MeasurementsTabTest;
using Zelk::Components::MacroProgramItemDialog;

namespace {

class MeasurementsTabMacroTest : public MeasurementsTabFixture {
protected:
    void SetUp() override
    {
        MeasurementsTabFixture::SetUp();
        // Page 1 of the tool box is the macro page; the base SetUp must have built the tab before
        // it can be chosen.
        m_tab->GetToolBox()->setCurrentIndex(1);
    }
    const Zelk::Measurements::MacroPrograms& Macros() const { return MeasuringOf(*Scene()).GetMacroPrograms(); }
    void AddProgram(const QString& name)
    {
        // The answer is put in place before the click, because the name is asked for while the
        // click is being handled.
        m_dialogs.textAnswers.push_back({ true, name });
        Click(Command::AddMacro);
    }
    // Adds a step through the dialog; the test sets its fields before it is accepted.
    void AddStep(const QString& name, int type)
    {
        // The type is a code: 0 is point to point, 1 angle and 2 overjet. A dialog of another
        // class fails the ASSERT, which leaves this hook and not the test.
        m_dialogs.beforeAccept = [name, type](QDialog* dialog) {
            auto* step = qobject_cast<MacroProgramItemDialog*>(dialog);
            ASSERT_NE(step, nullptr);
            step->SetName(name);
            step->SetTypeCode(type);
        };
        Click(Command::AddMacroItem);
        // Left in place, the hook would also rename the step in the next dialog that a test opens.
        m_dialogs.beforeAccept = nullptr;
    }

    ZelkTest::TempDir m_dir;
};

TEST_F(MeasurementsTabMacroTest, ANewProgramAndStepTakeTheDefaults)
{
    EXPECT_FALSE(Action(Command::AddMacroItem)->isEnabled()) << "no program yet";
    m_dialogs.textAnswers.push_back({ true, QStringLiteral("Macro program") });
    Click(Command::AddMacro);
    EXPECT_EQ(m_dialogs.questions.value(0), QStringLiteral("Add new macro / Macro name:"));
    // The name offered by the prompt is checked on its own, since the test supplies the answer
    // itself and the list would show that text whatever was offered.
    EXPECT_EQ(m_dialogs.shownTexts.value(0), QStringLiteral("Macro program"));
    ASSERT_EQ(m_tab->GetProgramsList()->count(), 1);
    EXPECT_EQ(m_tab->GetProgramsList()->item(0)->text(), QStringLiteral("Macro program"));
    ASSERT_TRUE(Action(Command::AddMacroItem)->isEnabled());

    QString shownName;
    bool pointToPoint = false;
    // The dialog can be examined only while it is open, so its name and type are copied out here
    // and compared after the click. Nothing is changed, so the step is made from the defaults.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* step = qobject_cast<MacroProgramItemDialog*>(dialog);
        ASSERT_NE(step, nullptr);
        shownName = step->GetName();
        pointToPoint = step->IsPointToPointChecked();
        EXPECT_EQ(step->windowTitle(), QStringLiteral("Macro program measurement"));
        EXPECT_EQ(step->size(), QSize(300, 300));
    };
    Click(Command::AddMacroItem);
    EXPECT_EQ(shownName, QStringLiteral("Macro measurement"));
    EXPECT_TRUE(pointToPoint);
    const Zelk::Measurements::MacroProgramItem* item = Macros().GetCurrentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Zelk::Measurements::MacroPrograms::GetMeasurementType(item->measurement.get()), 0);
    EXPECT_EQ(item->measurement->GetName(), L"Macro measurement");
    ASSERT_EQ(m_tab->GetItemsList()->count(), 1);
    EXPECT_EQ(m_tab->GetItemsList()->item(0)->checkState(), Qt::Checked);
    // Adding a step also reaches beyond the lists: the scene is left with the macro point tool as
    // its pick tool.
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), Zelk::Geometry::PickTool::MacroMeasurementPoint);

    // Cancel adds nothing.
    m_dialogs.acceptDialogs = false;
    Click(Command::AddMacroItem);
    EXPECT_EQ(Macros().GetCurrentProgram()->items.size(), 1u);
}

TEST_F(MeasurementsTabMacroTest, ChangeNameAndTypeOpensPresetFromTheStep)
{
    AddProgram(QStringLiteral("P"));
    AddStep(QStringLiteral("Incisal angle"), 1);
    AddStep(QStringLiteral("Bite"), 3);
    QListWidget* items = m_tab->GetItemsList();
    ASSERT_EQ(items->count(), 2);
    // Makes the first step current, so the presets read below must be those of "Incisal angle" and
    // not of "Bite", added last.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, items->visualItemRect(items->item(0)).center());
    ASSERT_EQ(Macros().currentItem, 0u);

    QString name;
    bool angle = false;
    // The presets are read before they are overwritten: the step arrives as an angle, code 1, and
    // leaves as an overjet, code 2.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* step = qobject_cast<MacroProgramItemDialog*>(dialog);
        ASSERT_NE(step, nullptr);
        name = step->GetName();
        angle = step->IsAngleChecked();
        step->SetName(QStringLiteral("Overjet now"));
        step->SetOverjetChecked();
    };
    const QStringList menu = UseMenu(items, 0, QStringLiteral("Change name and type"));
    EXPECT_EQ(menu, (QStringList { "Do macro measurement", "Change name and type", "Update macro measurement position",
                        "Clear macro measurement points", "Remove macro measurement" }));
    EXPECT_EQ(name, QStringLiteral("Incisal angle"));
    EXPECT_TRUE(angle);
    const auto& program = *Macros().GetCurrentProgram();
    EXPECT_EQ(Zelk::Measurements::MacroPrograms::GetMeasurementType(program.items[0].measurement.get()), 2);
    EXPECT_EQ(program.items[0].measurement->GetName(), L"Overjet now");
    EXPECT_EQ(program.items[1].measurement->GetName(), L"Bite");
}

TEST_F(MeasurementsTabMacroTest, TickingARowChangesThatStepOnly)
{
    AddProgram(QStringLiteral("P"));
    for (int i = 0; i < 3; ++i)
        AddStep(QStringLiteral("Step %1").arg(i + 1), 0);
    QListWidget* items = m_tab->GetItemsList();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, items->visualItemRect(items->item(0)).center());
    ASSERT_EQ(Macros().currentItem, 0u);
    // Taken after the steps are added and the row is clicked, so the difference counts just the
    // tick, which must be one undo step.
    const int undo = UndoCount();
    // Row 2 is unticked while row 0 is current; a tab acting on the current step would hide step 0
    // instead.
    ClickCheckBox(items, 2);
    const auto& steps = Macros().GetCurrentProgram()->items;
    EXPECT_TRUE(steps[0].measurement->IsVisible()) << "the current step stays";
    EXPECT_TRUE(steps[1].measurement->IsVisible());
    EXPECT_FALSE(steps[2].measurement->IsVisible());
    EXPECT_EQ(UndoCount(), undo + 1);
    EXPECT_EQ(items->item(2)->checkState(), Qt::Unchecked);
}

TEST_F(MeasurementsTabMacroTest, ExportThenImportGivesEqualPrograms)
{
    AddProgram(QStringLiteral("Molars"));
    AddStep(QStringLiteral("Width 6-6"), 0);
    AddStep(QStringLiteral("Angle"), 1);
    AddStep(QStringLiteral("Overbite"), 3);
    const QString path = m_dir.FilePath(QStringLiteral("molars.xml"));
    // The fake file dialog answers with this path, so it has to be set before the menu entry is
    // used.
    m_dialogs.nextSaveFile = path;
    EXPECT_EQ(UseMenu(m_tab->GetProgramsList(), 0, QStringLiteral("Export macro")),
        (QStringList { "Change name", "Remove macro", "Export macro" }));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(m_dialogs.captions.value(0), QStringLiteral("Export macro"));
    EXPECT_EQ(m_dialogs.filters.value(0), QStringLiteral("XML (*.xml)"));
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());

    m_dialogs.nextFile = path;
    Click(Command::ImportMacro);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
    // Import adds a program behind the present ones even if its name is already taken: index 0 is
    // the exported program, index 1 its copy.
    ASSERT_EQ(Macros().programs.size(), 2u);
    const auto& original = Macros().programs[0];
    const auto& imported = Macros().programs[1];
    EXPECT_EQ(imported.name, original.name);
    ASSERT_EQ(imported.items.size(), original.items.size());
    for (std::size_t i = 0; i < original.items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(imported.items[i].measurement->GetName(), original.items[i].measurement->GetName());
        EXPECT_EQ(Zelk::Measurements::MacroPrograms::GetMeasurementType(imported.items[i].measurement.get()),
            Zelk::Measurements::MacroPrograms::GetMeasurementType(original.items[i].measurement.get()));
    }
    EXPECT_EQ(m_tab->GetProgramsList()->count(), 2);
    EXPECT_EQ(m_tab->GetProgramsList()->currentRow(), 1) << "the imported program is current";
}

TEST_F(MeasurementsTabMacroTest, FilesThatCannotBeReadOrWrittenAreToldAndChangeNothing)
{
    AddProgram(QStringLiteral("P"));
    AddStep(QStringLiteral("S"), 0);
    const QString empty = m_dir.FilePath(QStringLiteral("empty.xml"));
    {
        // The inner scope closes the file, so its contents are written before the import reads
        // them. The XML is well formed but holds no program, a different failure from a missing
        // file.
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<Nothing/>\n");
    }
    const struct {
        const char* name;
        QString path;
    } rows[] = {
        { "missing file", m_dir.FilePath(QStringLiteral("missing.xml")) },
        { "no programs", empty },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_dialogs.warnings.clear();
        const int undo = UndoCount();
        m_dialogs.nextFile = row.path;
        Click(Command::ImportMacro);
        // A failed import gives one warning naming the path and leaves nothing to undo, with the
        // one program still in place.
        EXPECT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_NE(m_dialogs.warnings.value(0).indexOf(row.path), -1);
        EXPECT_EQ(UndoCount(), undo);
        EXPECT_EQ(Macros().programs.size(), 1u);
    }
    // Cancel asks nothing further.
    m_dialogs.warnings.clear();
    // An empty path stands for a cancelled file dialog, which is not a failure and so gives no
    // warning.
    m_dialogs.nextFile.clear();
    Click(Command::ImportMacro);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());

    const QString folder = m_dir.FilePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ZelkTest::LockedFolder locked(folder);
    // Where the lock has no effect the export could succeed, and the checks below would say
    // nothing about a failed write.
    if (!locked.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    m_dialogs.nextSaveFile = folder + QStringLiteral("/out.xml");
    UseMenu(m_tab->GetProgramsList(), 0, QStringLiteral("Export macro"));
    // The warnings were still empty after the cancelled import, so the one counted here comes from
    // the export.
    EXPECT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_FALSE(QFile::exists(m_dialogs.nextSaveFile));
}

TEST_F(MeasurementsTabMacroTest, RowChangesDuringARefreshSelectNothing)
{
    AddProgram(QStringLiteral("First"));
    AddStep(QStringLiteral("a"), 0);
    AddProgram(QStringLiteral("Second"));
    const int undo = UndoCount();
    // Refilling the lists changes their current rows. Were that taken for a choice by the user,
    // the undo count or the current program would move. "Second" has no steps, so the step list
    // stays empty.
    Refresh();
    Refresh();
    EXPECT_EQ(UndoCount(), undo);
    EXPECT_EQ(Macros().currentProgram, 1u);
    EXPECT_EQ(m_tab->GetItemsList()->count(), 0);
    // Choosing the first program shows its step.
    QListWidget* programs = m_tab->GetProgramsList();
    // A click, unlike a refresh, does choose: the current program goes from 1 to 0 and the step
    // list is filled from it.
    QTest::mouseClick(
        programs->viewport(), Qt::LeftButton, Qt::NoModifier, programs->visualItemRect(programs->item(0)).center());
    EXPECT_EQ(Macros().currentProgram, 0u);
    EXPECT_EQ(m_tab->GetItemsList()->count(), 1);
}

} // namespace
