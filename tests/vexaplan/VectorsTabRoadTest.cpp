// The vectors tab as the program reaches it: a study opened from the File menu, the tab brought to
// the front from the tab selector's "Vectors" button, calculations made with its button, vectors
// added by a right double click on the model and through its dialog, and its tree's menu.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "components/views/ViewFixtures.h"
#include "support/ListUserActions.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/tabs/vectors/NewCalculationDialog.h"
#include "zelk/components/tabs/vectors/Object3DPositionHelper.h"
#include "zelk/components/tabs/vectors/VectorsTabWidget.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

using Vexa::MainWindow;
using Zelk::Components::NewCalculationDialog;
using Zelk::Components::VectorsTabWidget;
using Zelk::Geometry::GeometryObject;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::SceneTool;
using Zelk::Math::GavartVectors;
using Zelk::Math::Point;

namespace {

// Drives the vectors tab with simulated mouse clicks and answers the dialogs that come up from
// values prepared in its fields. SetUp opens a cube study, brings the tab to the front and last
// installs the hook that hands each dialog to Answer. A test prepares the next answers, directly
// or through AddCalculation and AddVectorByDialog, then clicks; Answer fills in the dialog and
// records what it showed for the test to compare. Refreshes rebuild the tree, so rows are fetched
// again by index through Row, Inputs and Results instead of being kept across clicks.
class VectorsTabRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The settings are one shared instance, so the defaults go in before the window is built
        // and nothing left by an earlier test shapes it.
        Settings::Instance().SetDefaults();
        OpenWindow(1100, 900);
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("vectors.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
        m_dialogs.nextFile = path;
        Trigger(MainWindow::Action::OpenStudy);
        ASSERT_NE(m_window->GetStudy(), nullptr);
        // A fatal assertion inside a helper returns from that helper alone; this wrapper makes
        // SetUp stop as well, before later lines rely on the tab.
        ASSERT_NO_FATAL_FAILURE(ShowVectorsTab());
        // Installed after the study is open, so Answer takes part only in the dialogs a test
        // brings up itself.
        m_dialogs.beforeAccept = [this](QDialog* dialog) { Answer(dialog); };
    }
    // A button of the tab selector.
    void ClickTabButton(const QString& text)
    {
        // Stays null when no action has the text. The loop has no break, so of two actions with
        // the same text the last would be taken.
        QAction* chosen = nullptr;
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->text() == text)
                chosen = action;
        ASSERT_NE(chosen, nullptr);
        auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(chosen));
        // A disabled button ignores a click, and the test would then fail later and far from the
        // cause.
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Fetches the tab and tree pointers anew each time, which is why it runs again after a study
    // is reopened.
    void ShowVectorsTab()
    {
        ASSERT_NO_FATAL_FAILURE(ClickTabButton(QStringLiteral("Vectors")));
        // The cast gives null if the index holds another kind of tab, and the assertion below
        // reports that.
        tab = dynamic_cast<VectorsTabWidget*>(m_window->GetTab(MainWindow::VectorsTab));
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        tree = tab->GetTree();
    }
    // Every row of the tree as the user sees it: text, box and whether it is open.
    QStringList TreeRows() const
    {
        QStringList rows;
        // The iterator goes depth first, parent before children, and also enters closed rows, so
        // closing a row changes its own text but not the number of rows listed.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem* item = *it;
            QString row = item->text(0);
            // A row without a box has no valid check state. Asking first keeps "no box" apart from
            // " [ ]", an unchecked box.
            if (item->data(0, Qt::CheckStateRole).isValid())
                row += item->checkState(0) == Qt::Checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
            // Rows without children get no suffix. An unchecked calculation with its rows showing
            // reads "[#0] a - [Sum] [ ] open".
            if (item->childCount() > 0)
                row += item->isExpanded() ? QStringLiteral(" open") : QStringLiteral(" closed");
            rows << row;
        }
        return rows;
    }
    QImage ActiveViewPicture() const
    {
        // No view may be active yet; the first view of the layout then stands in.
        Zelk::Components::GLWidget* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
        if (!view)
            view = m_window->GetCurrentLayout()->GetViews().front();
        // repaint() paints at once, where update() would wait for the event loop, so the picture
        // has the scene's present state.
        view->repaint();
        return view->ScreenShot();
    }
    void TearDown() override
    {
        // The force unit and the lines flag belong to the process, not to the window. Both are put
        // back here so that a test that stopped halfway does not pass them on to the next one.
        Settings::Instance().SetForceUnit(0);
        Zelk::Geometry::ForceCalculations::SetLinesShown(true);
        MainWindowFixture::TearDown();
    }

    // The dialogs as the test's answers fill them.
    void Answer(QDialog* dialog)
    {
        // Acceptance is the default for every dialog and is set again each time, so a cancelled
        // input dialog does not cancel the next one. The two dialogs known by class are tried
        // before the search for a combo box, which would match any dialog that contains one; what
        // is left is read as the coordinates dialog.
        m_dialogs.acceptDialogs = true;
        if (auto* create = qobject_cast<NewCalculationDialog*>(dialog)) {
            create->GetNameEdit()->setText(nextName);
            create->GetTypeButton(nextType)->setChecked(true);
        } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            // Read before the new value goes in, so the test sees what the dialog offered and not
            // its own answer.
            shownValue = input->doubleValue();
            shownDecimals = input->doubleDecimals();
            shownLabel = input->labelText();
            // Three outcomes: a value in answerValue is typed and accepted, acceptAsShown presses
            // OK on the untouched value, and neither of them means Cancel.
            m_dialogs.acceptDialogs = answerValue.has_value() || acceptAsShown;
            if (answerValue)
                input->setDoubleValue(*answerValue);
        } else if (auto* choice = dialog->findChild<QComboBox*>()) {
            // Recorded before the choice is changed, so a test can check which calculation the
            // dialog had preselected.
            shownChoice = choice->currentIndex();
            if (chooseCalculation >= 0)
                choice->setCurrentIndex(chooseCalculation);
            // The keys are object names of the dialog's spin boxes and have to match one. Boxes
            // without a key keep the value the dialog gave them.
            for (const auto& [name, value] : vectorFields)
                dialog->findChild<QDoubleSpinBox*>(QString::fromLatin1(name))->setValue(value);
        } else {
            // Emptied first, because the test compares the whole map and an entry from an earlier
            // dialog would make it differ.
            coordinates.clear();
            for (auto* edit : dialog->findChildren<QLineEdit*>())
                coordinates[edit->objectName()] = edit->text();
        }
    }
    // The name and type are stored before the click, because the dialog opens and is answered
    // while the click is being handled. The name may be empty.
    void AddCalculation(const QString& name, int type)
    {
        nextName = name;
        nextType = type;
        ASSERT_TRUE(tab->GetAddCalculationButton()->isEnabled());
        QTest::mouseClick(tab->GetAddCalculationButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The calculation is an index into the dialog's combo box; a negative one keeps the
    // preselected entry. Both values stay in force for later dialogs until the next call replaces
    // them.
    void AddVectorByDialog(int calculation, const std::map<const char*, double>& fields)
    {
        chooseCalculation = calculation;
        vectorFields = fields;
        QTest::mouseClick(tab->GetAddVectorButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Row rectangles are in viewport coordinates, so the click goes to the viewport and not to the
    // tree itself. The row must be showing, with its parents open, and the item may be gone
    // afterwards if the click causes a refresh.
    void ClickRow(QTreeWidgetItem* item)
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }
    // The arrow left of the row, and the box at its start.
    void ClickArrow(QTreeWidgetItem* item)
    {
        // The row's rectangle begins to the right of its indentation and the arrow sits in the
        // last indentation step before it. With a left edge of 40 and an indentation of 20, the
        // click lands at x = 30, the middle of that step.
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
        QApplication::processEvents();
    }
    void ClickBox(QTreeWidgetItem* item)
    {
        // The place of the box depends on the style, so the style is asked for it with an option
        // that describes this row.
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.rect = tree->visualItemRect(item);
        // Without this feature the style would lay the row out as one that has no box.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QApplication::processEvents();
    }
    // Looked up through the current model on each call, so it stays right after another study is
    // opened.
    Zelk::Geometry::ForceCalculations& Calculations() { return Zelk::Geometry::GetForceCalculations(Model()); }
    QTreeWidgetItem* Row(int i) const { return tree->topLevelItem(i); }
    // Under each calculation the inputs row is child 0 and the results row child 1; a couple has
    // its control rows after these two.
    QTreeWidgetItem* Inputs(int i) const { return Row(i)->child(0); }
    QTreeWidgetItem* Results(int i) const { return Row(i)->child(1); }
    // A right double click on the model where the active view shows the centre of the upper jaw.
    void DoubleClickOnModel()
    {
        Zelk::Components::GLWidget* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
        if (!view)
            view = m_window->GetCurrentLayout()->GetViews().front();
        const GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(0);
        ASSERT_NE(jaw, nullptr);
        Zelk::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        // Points stand on the left of the matrix, so the model matrix applies first and the view
        // matrix second. The centre of the bounding box goes from the jaw's own space to the scene
        // and then to the view, where the nearest pixel is clicked.
        const Point centre = jaw->GetBoundBox().GetCenter() * jaw->GetModelMatrix();
        QTest::mouseDClick(view, Qt::RightButton, Qt::NoModifier, ZelkTest::NearestPixel(*view, centre * m));
        QApplication::processEvents();
    }

    // The tab and its tree belong to the window; these are plain pointers that ShowVectorsTab
    // sets.
    VectorsTabWidget* tab = nullptr;
    QTreeWidget* tree = nullptr;
    QString nextName;
    int nextType = 0;
    // Negative leaves the dialog's own choice alone.
    int chooseCalculation = -1;
    // An empty combo box reports -1, so -2 can only mean that no such dialog has come up yet.
    int shownChoice = -2;
    // The keys compare by address and not by spelling. That is enough here because the map is
    // walked from end to end and not searched by name.
    std::map<const char*, double> vectorFields;
    // No value and not as shown: Cancel.
    std::optional<double> answerValue;
    bool acceptAsShown = false;
    double shownValue = -1.0;
    int shownDecimals = -1;
    QString shownLabel;
    // Text of each line edit by its object name, as the last coordinates dialog showed it.
    std::map<QString, QString> coordinates;
};

TEST_F(VectorsTabRoadTest, ANewCalculationTakesAVectorByDoubleClickOnTheModel)
{
    EXPECT_TRUE(tree->isEnabled());
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    AddCalculation(QStringLiteral("first"), GavartVectors::Sum);
    ASSERT_EQ(Calculations().Count(), 1);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0)->text(0), QStringLiteral("[#0] first - [Sum]"));
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Current selected calculation: 0"));
    // The hint about the double click belongs to an empty calculation; it is gone once there is an
    // input, as checked further down.
    EXPECT_EQ(Inputs(0)->text(0), QStringLiteral("Inputs | Add new vector by double click on model"));
    EXPECT_EQ(Results(0)->text(0), QStringLiteral("Results"));

    DoubleClickOnModel();
    const GavartVectors& c = *Calculations().Get(0);
    ASSERT_EQ(c.inputs.size(), 1u);
    const GeometryObject* vector = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(c.inputs[0]));
    ASSERT_NE(vector, nullptr);
    // On the jaw's surface: the cube of half edge 10 at the origin.
    const Point at = Point() * vector->GetModelMatrix();
    // On a face of this cube the largest absolute coordinate is 10: (10, 3, -4) gives 10, while an
    // inner point such as (3, 4, 5) gives 5. The check therefore holds for whichever face the
    // click hits.
    EXPECT_NEAR(std::max({ std::fabs(at.x), std::fabs(at.y), std::fabs(at.z) }), 10.0f, 0.1f);
    // The main window's refresh lists it with its magnitude, and its results.
    ASSERT_EQ(Inputs(0)->childCount(), 1);
    EXPECT_EQ(Inputs(0)->text(0), QStringLiteral("Inputs"));
    EXPECT_EQ(Inputs(0)->child(0)->text(0), QStringLiteral("Vector[100.0 gf]"));
    EXPECT_EQ(Results(0)->childCount(), 3);
    // The sum of a single vector is that vector, so the resultant has the same 100 gf as the
    // input.
    EXPECT_EQ(Results(0)->child(0)->text(0), QStringLiteral("Resultant force[F 100.0 gf]"));
}

// The dialog's vector goes to the calculation chosen in it, at the typed place; one undo takes
// back the step before and leaves no zero vector in the calculation.
TEST_F(VectorsTabRoadTest, TheNewVectorDialogPlacesTheVectorInTheChosenCalculation)
{
    m_dialogs.criticals.clear();
    QTest::mouseClick(tab->GetAddVectorButton(), Qt::LeftButton);
    // Without a calculation the button reports this error and there is nothing for a vector to
    // join.
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Error / Create new calculation first!") });
    AddCalculation(QStringLiteral("a"), GavartVectors::Sum);
    AddCalculation(QStringLiteral("b"), GavartVectors::Substraction);
    ASSERT_EQ(Calculations().GetCurrentIndex(), 1);
    // Taken after both calculations exist, so the comparison below concerns the vector alone.
    const int stepsBefore = History().GetUndoCount();

    // Calculation 1 is current but 0 is chosen, so a vector that simply went to the current
    // calculation would be noticed.
    AddVectorByDialog(0, { { "force", 100.0 } });
    EXPECT_EQ(shownChoice, 1) << "the current calculation comes chosen";
    const GavartVectors& first = *Calculations().Get(0);
    ASSERT_EQ(first.inputs.size(), 1u);
    EXPECT_TRUE(Calculations().Get(1)->inputs.empty());
    GeometryObject* vector = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(first.inputs[0]));
    ASSERT_NE(vector, nullptr);
    // The object carries the index of its calculation, which has to agree with the list it stands
    // in.
    EXPECT_EQ(vector->GetObjectParameters().gavartIndex, 0);
    EXPECT_EQ(History().GetUndoCount(), stepsBefore);

    // Its coordinates from the tree's menu.
    ASSERT_EQ(Inputs(0)->childCount(), 1);
    // UseMenu picks the entry and also returns the entries that were offered, so one call serves
    // both checks.
    const QStringList offered = ZelkTest::UseMenu(tree, Inputs(0)->child(0), QStringLiteral("Show vector coordinates"));
    EXPECT_TRUE(offered.contains(QStringLiteral("Change vector magnitude")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Align view to plane")));
    // Only the force was given, so the vector keeps its default place and direction. Its tip lies
    // 10 along z although the force is 100: the drawn length does not follow the magnitude.
    const std::map<QString, QString> expected = { { "startX", "0" }, { "startY", "0" }, { "startZ", "0" },
        { "vectorX", "0" }, { "vectorY", "0" }, { "vectorZ", "10" } };
    EXPECT_EQ(coordinates, expected);

    // A click on its row opens the position window; moving it there recalculates its own
    // calculation.
    // It comes up over the program's views wherever the program stands on the screen.
    m_window->move(140, 100);
    // The window system may carry out a move with some delay, so the test waits for the new
    // position before it compares places on the screen.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->frameGeometry().topLeft() == QPoint(140, 100); }, 3000));
    ClickRow(Inputs(0)->child(0));
    ASSERT_TRUE(tab->GetPositionWindow()->isVisible());
    EXPECT_EQ(tab->GetPositionWindow()->windowTitle(), QStringLiteral("Vector[100.0 gf]"));
    // Frame geometry is dependable only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab->GetPositionWindow()));
    // The frame geometry of a top-level window is in screen coordinates, so the menu bar's
    // rectangle is brought into them too.
    const QRect menuBar(m_window->menuBar()->mapToGlobal(QPoint(0, 0)), m_window->menuBar()->size());
    EXPECT_TRUE(m_window->frameGeometry().contains(tab->GetPositionWindow()->frameGeometry().topLeft()));
    EXPECT_FALSE(tab->GetPositionWindow()->frameGeometry().intersects(menuBar));
    tab->GetPositionWindow()->GetTranslationSpinBox(0)->setValue(3.0);
    // The first result is looked up by its code before and after the move, because recalculating
    // may put another object under that code. Moving the only input by 3 along x must move the
    // resultant by the same 3.
    const Point before = Point() * ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(first.results[0]))->GetModelMatrix();
    QTest::mouseClick(tab->GetPositionWindow()->GetTranslateButton(), Qt::LeftButton);
    const Point after = Point() * ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(first.results[0]))->GetModelMatrix();
    EXPECT_NEAR(after.x - before.x, 3.0f, 1e-4f);

    History().Undo();
    for (std::uint32_t code : Calculations().Get(0)->inputs) {
        const GeometryObject* input = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(code));
        // An input whose object is no longer in the model is passed over; one that is still there
        // must have a real magnitude.
        if (input) {
            EXPECT_GT(input->GetObjectParameters().vectorValue, 0.0f);
        }
    }
}

TEST_F(VectorsTabRoadTest, ACoupleWithItsForceRefusesAnotherVector)
{
    AddCalculation(QString(), GavartVectors::CoupleReplacement);
    Calculations().Get(0)->cutEnabled = false;
    AddVectorByDialog(0, { { "force", 50.0 } });
    // Drops what was reported so far, so the list compared below holds just the answer to the
    // second vector.
    m_dialogs.criticals.clear();
    AddVectorByDialog(0, { { "force", 50.0 } });
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Errir / Cant add more vectors to this calculation") });
    EXPECT_EQ(Calculations().Get(0)->inputs.size(), 1u);
    // The couple's rows: the slider at the angle, the two cut buttons and the distance.
    ASSERT_EQ(Row(0)->childCount(), 6);
    // The slider sits inside the row's widget and has to be searched for, while the buttons and
    // the label are the row widgets themselves.
    auto* slider = tree->itemWidget(Row(0)->child(2), 0)->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(slider->minimum(), -90);
    EXPECT_EQ(qobject_cast<QPushButton*>(tree->itemWidget(Row(0)->child(3), 0))->text(), QStringLiteral("Cut by plane"));
    EXPECT_EQ(qobject_cast<QPushButton*>(tree->itemWidget(Row(0)->child(4), 0))->text(), QStringLiteral("Clear cut"));
    auto* distance = qobject_cast<QLabel*>(tree->itemWidget(Row(0)->child(5), 0));
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->text(), QStringLiteral("Distance to plane from second POA0"));
    // The distance is 0 here, within the limit, so the label has no colour of its own.
    EXPECT_TRUE(distance->styleSheet().isEmpty());
}

// The magnitude in each force unit: Cancel and an unchanged OK keep the stored gram-force bit for
// bit; a new value is stored in gram-force.
TEST_F(VectorsTabRoadTest, TheMagnitudeDialogWorksInTheChosenUnit)
{
    AddCalculation(QStringLiteral("m"), GavartVectors::Sum);
    AddVectorByDialog(0, { { "force", 100.0 } });
    // The code is kept instead of a pointer, and the object is fetched again after each menu
    // action, since a change may replace it.
    const unsigned code = Calculations().Get(0)->inputs.at(0);
    // This local type hides the fixture's Row() inside the test, so the tree is reached through
    // Inputs().
    struct Row {
        int unit;
        const char* label;
        int decimals;
        double typed;
        float storedGf;
    };
    // The typed value times the unit's factor gives the stored gram-force: 250 × 1 = 250, 0.5 ×
    // 101.97162 = 50.98581 and 0.04 × 1019.7162 = 40.788648. Each row starts from the value the
    // row before it stored.
    const Row rows[] = {
        { 0, "Input new vector force in[gf]: ", 1, 250.0, 250.0f },
        { 1, "Input new vector force in[Nmm]: ", 4, 0.5, 50.985810f },
        { 2, "Input new vector force in[Ncm]: ", 5, 0.04, 40.788648f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Settings::Instance().SetForceUnit(row.unit);
        GeometryObject* vector = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(code));
        const float stored = vector->GetObjectParameters().vectorValue;
        // Clears the value typed for the previous unit; otherwise the first pass would type it
        // again instead of cancelling.
        answerValue.reset();
        for (bool asShown : { false, true }) {
            acceptAsShown = asShown;
            ZelkTest::UseMenu(tree, Inputs(0)->child(0), QStringLiteral("Change vector magnitude"));
            vector = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(code));
            // Compared by bytes because a trip through the shown decimals shifts the value. In the
            // second unit 250 gf is about 2.45166 and shows as 2.4517, which converts back to
            // about 250.004.
            EXPECT_EQ(std::memcmp(&vector->GetObjectParameters().vectorValue, &stored, sizeof stored), 0) << asShown;
        }
        acceptAsShown = false;
        // The label and decimals come from the last dialog of the loop above, before a new value
        // is typed.
        EXPECT_EQ(shownLabel, QString::fromLatin1(row.label));
        EXPECT_EQ(shownDecimals, row.decimals);
        answerValue = row.typed;
        ZelkTest::UseMenu(tree, Inputs(0)->child(0), QStringLiteral("Change vector magnitude"));
        vector = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(code));
        EXPECT_NEAR(vector->GetObjectParameters().vectorValue, row.storedGf, 1e-3f);
    }
}

// With three calculations, removing the first renumbers the rows, the calculations and their objects,
// and the current index follows its calculation; "Remove calculation" from the second's "Results"
// row removes the second; No keeps everything.
TEST_F(VectorsTabRoadTest, RemovingACalculationRenumbersTheRest)
{
    for (const char* name : { "zero", "one", "two" }) {
        AddCalculation(QString::fromLatin1(name), GavartVectors::Sum);
        // A new calculation goes to the end, so Count() - 1 is the one just added.
        AddVectorByDialog(Calculations().Count() - 1, { { "force", 60.0 } });
    }
    ASSERT_EQ(Calculations().GetCurrentIndex(), 2);
    m_dialogs.nextYes = false;
    // The question is answered with No, so the menu entry is used and nothing is removed.
    EXPECT_EQ(ZelkTest::UseMenu(tree, Row(0), QStringLiteral("Remove calculation")),
        (QStringList { "Change calculation name", "Make calculation copy", "Remove calculation" }));
    EXPECT_EQ(Calculations().Count(), 3);

    m_dialogs.nextYes = true;
    ZelkTest::UseMenu(tree, Row(0), QStringLiteral("Remove calculation"));
    ASSERT_EQ(Calculations().Count(), 2);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0)->text(0), QStringLiteral("[#0] one - [Sum]"));
    EXPECT_EQ(Row(1)->text(0), QStringLiteral("[#1] two - [Sum]"));
    // "two" was current at index 2; with the first calculation gone it is still current, now at
    // index 1.
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Current selected calculation: 1"));
    // The objects hold their calculation's index themselves, so renumbering has to reach them as
    // well as the rows.
    for (int i = 0; i < 2; ++i)
        for (std::uint32_t code : Calculations().Get(i)->inputs)
            EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(code))->GetObjectParameters().gavartIndex, i);

    ZelkTest::UseMenu(tree, Results(1), QStringLiteral("Remove calculation"));
    ASSERT_EQ(Calculations().Count(), 1);
    EXPECT_EQ(Calculations().Get(0)->name, QStringLiteral("one"));
    // The removed calculation was the current one. None takes its place, and the header shows -1.
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Current selected calculation: -1"));
}

// A copy takes the inputs that still exist, in order; a name may be cleared.
TEST_F(VectorsTabRoadTest, CopyAndRenameACalculation)
{
    AddCalculation(QStringLiteral("source"), GavartVectors::Sum);
    // Forces 10, 20 and 30 stand at x = 1, 2 and 3, so each copied vector can be told by magnitude
    // and by place.
    for (double force : { 10.0, 20.0, 30.0 })
        AddVectorByDialog(0, { { "force", force }, { "positionX", force / 10.0 } });
    // A copy of the list, not a reference, because removing an object may change the calculation's
    // own list.
    const std::vector<std::uint32_t> inputs = Calculations().Get(0)->inputs;
    ASSERT_EQ(inputs.size(), 3u);
    // A study file may list an input its model no longer has.
    ItemsOf(Model()).RemoveGeometryObjectOfType(inputs[1], nullptr, true);
    // Puts the removed object's code back, so the calculation lists three inputs of which two have
    // an object.
    Calculations().Get(0)->inputs = inputs;
    ZelkTest::UseMenu(tree, Row(0), QStringLiteral("Make calculation copy"));
    ASSERT_EQ(Calculations().Count(), 2);
    EXPECT_EQ(Calculations().GetCurrentIndex(), 0) << "the copy does not become current";
    const GavartVectors& copy = *Calculations().Get(1);
    ASSERT_EQ(copy.inputs.size(), 2u);
    const float expected[2] = { 10.0f, 30.0f };
    for (std::size_t k = 0; k < 2; ++k) {
        const GeometryObject* made = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(copy.inputs[k]));
        // Compared exactly: the copy takes the stored gram-force without any conversion.
        EXPECT_EQ(made->GetObjectParameters().vectorValue, expected[k]);
        EXPECT_EQ(made->GetObjectParameters().gavartIndex, 1);
        EXPECT_NEAR((Point() * made->GetModelMatrix()).x, expected[k] / 10.0f, 1e-5f);
    }
    // The copy has no name, which leaves two spaces between the number and the type.
    EXPECT_EQ(Row(1)->text(0), QStringLiteral("[#1]  - [Sum]"));

    // The dialog is accepted with empty text, which is different from cancelling it.
    m_dialogs.textAnswers = { { true, QString() } };
    ZelkTest::UseMenu(tree, Row(0), QStringLiteral("Change calculation name"));
    EXPECT_TRUE(Calculations().Get(0)->name.isEmpty());
    EXPECT_EQ(m_dialogs.shownTexts.back(), QStringLiteral("source"));
    EXPECT_EQ(Row(0)->text(0), QStringLiteral("[#0]  - [Sum]"));
}

// Expanded and checked states live in the calculations: a click on a box or an arrow changes only
// its own calculation's flag, and the rebuilt tree shows it again.
TEST_F(VectorsTabRoadTest, TreeStatesBelongToTheirCalculation)
{
    for (const char* name : { "a", "b" }) {
        AddCalculation(QString::fromLatin1(name), GavartVectors::Sum);
        AddVectorByDialog(Calculations().Count() - 1, { { "force", 40.0 } });
    }
    ASSERT_TRUE(Results(1)->isExpanded());
    // The arrow of the second calculation and the box of the first are used, so a flag written to
    // the wrong calculation shows in the checks of the other.
    ClickArrow(Results(1));
    EXPECT_FALSE(Calculations().Get(1)->resultsExpanded);
    EXPECT_TRUE(Calculations().Get(0)->resultsExpanded);
    ClickBox(Row(0));
    EXPECT_FALSE(Calculations().Get(0)->visible);
    EXPECT_TRUE(Calculations().Get(1)->visible);
    // A click on a row makes its calculation current; the refresh rebuilds the tree.
    ClickRow(Results(0));
    EXPECT_EQ(Calculations().GetCurrentIndex(), 0);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Current selected calculation: 0"));
    // The rows are fetched again here. These states come from the flags kept in the calculations,
    // not from the items that were clicked.
    EXPECT_FALSE(Results(1)->isExpanded());
    EXPECT_TRUE(Results(0)->isExpanded());
    EXPECT_EQ(Row(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Row(1)->checkState(0), Qt::Checked);
}

} // namespace

namespace {

// Finds the button by its text, whatever row it is in; rows without a button are skipped, and null
// means there is none. The result is good until the next refresh, so callers look it up again
// after a click.
QPushButton* CoupleButton(QTreeWidget* tree, QTreeWidgetItem* row, const QString& text)
{
    for (int k = 0; k < row->childCount(); ++k)
        if (auto* button = qobject_cast<QPushButton*>(tree->itemWidget(row->child(k), 0)); button && button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// A couple gets its force from the dialog and its two points by double clicks on the model; its
// plane cuts the jaw, "Clear cut" in the tree gives it back whole and "Cut by plane" cuts again. The
// distance of the second point shows in orange only beyond 2 mm.
TEST_F(VectorsTabRoadTest, ACoupleCutsTheJawFromItsRows)
{
    AddCalculation(QStringLiteral("couple"), GavartVectors::CoupleReplacement);
    AddVectorByDialog(0, { { "force", 100.0 }, { "positionX", 5.0 } });
    // Kept to compare identities: a cut puts another object under type 0 and keeps this one as its
    // original.
    const GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(0);
    DoubleClickOnModel();
    const GavartVectors& c = *Calculations().Get(0);
    ASSERT_EQ(c.inputs.size(), 2u);
    // The second input is a point where the force applies, not another force vector.
    EXPECT_TRUE(Zelk::Geometry::GeometryObjectTypes::IsForceApplicationType(static_cast<int>(c.inputs[1])));
    const GeometryObject* cut = ItemsOf(Model()).GetGeometryObjectOfType(0);
    ASSERT_NE(cut, jaw);
    EXPECT_EQ(cut->GetCutOriginal(), jaw);

    QPushButton* clear = CoupleButton(tree, Row(0), QStringLiteral("Clear cut"));
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton);
    QApplication::processEvents();
    // The very same object must be back, not a copy of it.
    EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(0), jaw);
    QPushButton* again = CoupleButton(tree, Row(0), QStringLiteral("Cut by plane"));
    ASSERT_NE(again, nullptr);
    QTest::mouseClick(again, Qt::LeftButton);
    QApplication::processEvents();
    // The second cut starts from the whole jaw again and not from the earlier cut piece.
    EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(0)->GetCutOriginal(), jaw);

    // The limit itself is not yet orange: 2.0 stays plain and 2.01 is coloured.
    for (const auto& [distance, orange] : { std::make_pair(2.0f, false), std::make_pair(2.01f, true) }) {
        // The distance is written straight into the calculation; the click that follows refreshes
        // the tree, so a new label shows it.
        Calculations().Get(0)->secondPointDistance = distance;
        ClickRow(Row(0));
        QLabel* shown = nullptr;
        for (int k = 0; k < Row(0)->childCount(); ++k)
            if (auto* label = qobject_cast<QLabel*>(tree->itemWidget(Row(0)->child(k), 0)))
                shown = label;
        ASSERT_NE(shown, nullptr);
        // Orange, as dark or light as the skin's ground needs.
        EXPECT_EQ(shown->styleSheet().startsWith(QStringLiteral("color: #")), orange) << distance;
    }
}

// "Align view to plane" on the centre of a sum's results turns the view so that the resultant lies
// across it, not along it.
TEST_F(VectorsTabRoadTest, AlignViewToPlaneTurnsTheViewAcrossTheResultant)
{
    AddCalculation(QStringLiteral("sum"), GavartVectors::Sum);
    // The two rotations take the vector off its default z direction, so the view has to follow the
    // resultant and not a fixed axis.
    AddVectorByDialog(0, { { "force", 100.0 }, { "rotationX", 40.0 }, { "rotationY", 25.0 } });
    const GavartVectors& c = *Calculations().Get(0);
    ASSERT_EQ(Results(0)->childCount(), 3);
    const QStringList offered = ZelkTest::UseMenu(tree, Results(0)->child(2), QStringLiteral("Align view to plane"));
    ASSERT_TRUE(offered.contains(QStringLiteral("Align view to plane")));
    Zelk::Components::GLWidget* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    Zelk::Math::Matrix m;
    view->GetViewMatrix(m, true, false, false);
    const GeometryObject* force = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(c.results[0]));
    const Point start = Point() * force->GetModelMatrix() * m;
    // The vector runs from its own origin to 10 along its own z axis. Both ends get the same two
    // matrices, so their difference is its direction as the view sees it.
    const Point tip = Point(0, 0, 10) * force->GetModelMatrix() * m;
    // Seen side-on: both ends at one depth.
    EXPECT_NEAR(start.z, tip.z, 1e-3f);
    // Equal depth alone would also hold if both ends fell on one point, so the length across the
    // view must not vanish.
    EXPECT_GT(std::hypot(tip.x - start.x, tip.y - start.y), 1e-3f);
}

// The calculations, their boxes and their open rows come back from the saved study as they were
// left.
TEST_F(VectorsTabRoadTest, CalculationsComeBackFromTheSavedStudy)
{
    AddCalculation(QStringLiteral("a"), GavartVectors::Sum);
    AddVectorByDialog(0, { { "force", 40.0 } });
    AddCalculation(QStringLiteral("b"), GavartVectors::Substraction);
    AddVectorByDialog(1, { { "force", 60.0 }, { "positionX", 2.0 } });
    AddVectorByDialog(1, { { "force", 30.0 }, { "rotationY", 30.0 } });
    // One change of each kind, spread over both calculations: a calculation's box, an inputs
    // arrow, a results arrow and the box of a single vector.
    ClickBox(Row(0));
    ClickArrow(Inputs(0));
    ClickArrow(Results(1));
    ASSERT_EQ(Inputs(1)->childCount(), 2);
    ClickBox(Inputs(1)->child(1));
    const QStringList before = TreeRows();
    // Calculation a has 7 rows (itself, inputs, 1 vector, results, 3 results) and b has 8 with its
    // two vectors. Closed rows count too, because TreeRows lists their children.
    ASSERT_EQ(before.size(), 15) << before.join('\n').toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("[#0] a - [Sum] [ ] open")));
    EXPECT_TRUE(before.contains(QStringLiteral("Results closed")));

    const QString copy = m_dir.FilePath(QStringLiteral("vectors-saved.vexa"));
    m_dialogs.nextSaveFile = copy;
    Trigger(MainWindow::Action::SaveStudyAs);
    // A failed save is reported here with its message, before the reopened study is compared with
    // anything.
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    m_dialogs.nextFile = copy;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    // Makes sure the open study is the saved copy before its contents are judged. The file name is
    // enough and does not depend on how the folder is written.
    ASSERT_EQ(QFileInfo(QString::fromStdWString(m_window->GetStudy()->GetStudyPath())).fileName(),
        QStringLiteral("vectors-saved.vexa"));
    // Opening a study may change what the tab shows, so the tab is brought up again and its
    // pointers are renewed.
    ASSERT_NO_FATAL_FAILURE(ShowVectorsTab());

    EXPECT_EQ(TreeRows(), before);
    ASSERT_EQ(Calculations().Count(), 2);
    const GavartVectors& b = *Calculations().Get(1);
    ASSERT_EQ(b.inputs.size(), 2u);
    const GeometryObject* second = ItemsOf(Model()).GetGeometryObjectOfType(static_cast<int>(b.inputs[1]));
    ASSERT_NE(second, nullptr);
    // This vector was hidden by its box in the tree; the object itself must come back hidden, not
    // just the row's mark.
    EXPECT_FALSE(second->IsVisible()) << before.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(second->GetObjectParameters().vectorValue, 30.0f);
    EXPECT_EQ(second->GetObjectParameters().gavartIndex, 1);
    // The reopened calculations still work: another vector recalculates the difference.
    AddVectorByDialog(1, { { "force", 10.0 } });
    EXPECT_EQ(Calculations().Get(1)->inputs.size(), 3u);
}

// "Show vector lines" takes the resultant's line of action out of the views and brings it back.
TEST_F(VectorsTabRoadTest, TheLinesBoxShowsAndHidesTheLinesOfAction)
{
    AddCalculation(QStringLiteral("lines"), GavartVectors::Sum);
    // The vector is moved off the centre and turned from z to the x axis, so its line of action
    // differs from the default one.
    AddVectorByDialog(0, { { "force", 50.0 }, { "positionX", 15.0 }, { "rotationY", 90.0 } });
    QCheckBox* box = tab->GetShowVectorLinesBox();
    ASSERT_TRUE(box->isChecked());
    const QImage withLines = ActiveViewPicture();
    // The box's indicator is at the left end, so the click goes half a height in from that edge:
    // (10, 10) for a height of 20. The middle of a wide widget could miss the text and the
    // indicator.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
    QApplication::processEvents();
    ASSERT_FALSE(box->isChecked());
    EXPECT_FALSE(Zelk::Geometry::ForceCalculations::AreLinesShown());
    const QImage without = ActiveViewPicture();
    int changed = 0;
    // Each differing pixel adds 1, since the comparison counts as 0 or 1.
    for (int y = 0; y < withLines.height(); ++y)
        for (int x = 0; x < withLines.width(); ++x)
            changed += withLines.pixel(x, y) != without.pixel(x, y);
    EXPECT_GT(changed, 50) << "the line runs across the view";
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(Zelk::Geometry::ForceCalculations::AreLinesShown());
    // Everything but the line stayed the same, so the picture must match the first one pixel for
    // pixel.
    EXPECT_EQ(ActiveViewPicture(), withLines);
}

// While the tab is shown the scene keeps its measuring tools on, through the refreshes of the other
// tabs; showing another tab takes them off.
TEST_F(VectorsTabRoadTest, TheMeasuringToolsStayOnWhileTheTabIsShown)
{
    // SetUp has already brought the tab to the front, so the tool is expected to be on from the
    // start.
    EXPECT_TRUE(DisplayOf(Model()).IsToolOn(SceneTool::MeasurementEditing));
    // Adding a calculation refreshes the window, and the tool must survive that.
    AddCalculation(QStringLiteral("kept"), GavartVectors::Sum);
    EXPECT_TRUE(DisplayOf(Model()).IsToolOn(SceneTool::MeasurementEditing));
    ASSERT_NO_FATAL_FAILURE(ClickTabButton(QStringLiteral("Object 3D")));
    EXPECT_FALSE(tab->isVisible());
    EXPECT_FALSE(DisplayOf(Model()).IsToolOn(SceneTool::MeasurementEditing));
}
