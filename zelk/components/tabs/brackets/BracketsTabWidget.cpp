/*
 * Builds the controls of the brackets tab, ties each one to a slot and fills the library lists.
 * The constructor sets the order: first the chart column, then the three groups stacked in it,
 * then the library lists and texts, and last a refresh without a study. Several controls are
 * connected before they are filled, so filling them can already run slots. Two index lists,
 * m_libraryIds and m_bracketNumbers, translate between combo rows and catalogue numbers, and the
 * lookup methods near the end depend on them. The floating position window is a separate top-level
 * widget whose signals end in this tab's slots.
 */
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"
#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothChartColumn.h"
#include "zelk/components/controls/ToothEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace Zelk::Components {

namespace {

// The size is passed in bytes, not characters, so text beyond ASCII is converted whole and an
// embedded zero byte does not cut it short.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str(), static_cast<int>(text.size())); }

} // namespace

BracketsTabWidget::BracketsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 3)
    , m_positionHelper(new BracketPositionHelper(nullptr))
{
    // The column comes first because the chart and all groups below are obtained from it.
    m_column = ToothChartColumn::Fill(this, GetContentsMargins(), GetSpacing(), Qt::AlignHCenter | Qt::AlignTop);
    m_chart = m_column->GetChart();
    // EditFocusInSlot has two overloads, one for the number fields and one for the tooth pictures;
    // qOverload picks the one matching each signal.
    connect(m_column, &ToothChartColumn::NumberFocusIn, this, qOverload<MeasurementEdit*>(&BracketsTabWidget::EditFocusInSlot));
    connect(m_column, &ToothChartColumn::PictureFocusIn, this, qOverload<ToothEdit*>(&BracketsTabWidget::EditFocusInSlot));
    connect(m_positionHelper, &BracketPositionHelper::Rotate, this, &BracketsTabWidget::BracketRotate);
    connect(m_positionHelper, &BracketPositionHelper::MoveUpDown, this, &BracketsTabWidget::BracketMoveUpDown);
    connect(m_positionHelper, &BracketPositionHelper::MoveLeftRight, this, &BracketsTabWidget::BracketMoveLeftRight);
    setObjectName(QStringLiteral("Brackets"));

    m_bracketGroup = m_column->AddGroup(QStringLiteral("Brackets settings"));
    BuildBracketGroup();
    m_applyGroup = m_column->AddGroup(QStringLiteral("Apply brackets for all teeth"));
    BuildApplyGroup();
    m_generalGroup = m_column->AddGroup(QStringLiteral("General settings"));
    BuildGeneralGroup();
    // Comes after the last AddGroup, when the column has all its groups.
    m_column->FinishColumn();

    m_alignmentModeButton->setText(tr("Point alignment mode"));
    // Needs the buttons made by BuildApplyGroup, so it cannot move above the group building.
    UpdateJawButtons();
    {
        // The box is already connected, so without the blocker loading the stored setting would
        // run ShowStrippingForAllTeethSlot as if the user had clicked. The inner scope ends the
        // blocking right after the value is set.
        const QSignalBlocker block(m_showStrippingCheck);
        m_showStrippingCheck->setChecked(ApplicationSettings::ApplicationSettings::Instance().GetShowStrippingForAllTeeth());
    }
    FillLibraries();
    RetranslateUi();
    SetTabVisibleFlag(false);
    // Last, because it touches controls from all three groups; with no study the tab starts in its
    // detached state.
    UpdateComponents(nullptr);
}

// The position window was created without a parent, so Qt does not delete it along with the tab;
// the tab owns it and must do so here. Deleting it also drops its signal connections.
BracketsTabWidget::~BracketsTabWidget() { delete m_positionHelper; }

// The button is returned without visible text. Its object name is the key for GetButton, so a name
// must not occur twice within the tab, and changing one breaks the lookups that use it.
QPushButton* BracketsTabWidget::MakeButton(QWidget* parent, const char* name, void (BracketsTabWidget::*slot)())
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void BracketsTabWidget::BuildBracketGroup()
{
    QWidget* content = nullptr;
    QGridLayout* grid = m_column->MakeGroupGrid(m_bracketGroup, content);
    // Captures content by value, so it has to stay below the MakeGroupGrid call that fills the
    // pointer in; above it, the spin boxes would be created with a null parent.
    const auto spin = [content](double low, double high, double step) { return ToothChartColumn::MakeSpin(content, low, high, step); };
    m_distanceToEdgeLabel = new QLabel(content);
    m_distanceToEdgeEdit = spin(0.5, 10.0, 0.1);
    connect(m_distanceToEdgeEdit, &DoubleSpinBox::valueReported, this,
        &BracketsTabWidget::DistanseEditChangedSlot);
    grid->addWidget(m_distanceToEdgeLabel, 0, 0);
    grid->addWidget(m_distanceToEdgeEdit, 0, 1, 1, 2);
    m_useBracketCheck = new CheckBox(content);
    connect(m_useBracketCheck, &QCheckBox::stateChanged, this, &BracketsTabWidget::UseBracketChangedSlot);
    grid->addWidget(m_useBracketCheck, 1, 0);
    m_typeLabel = new QLabel(content);
    m_typeCombo = new ComboBox(content);
    // Connected while the combo is still empty, so the first library added by FillLibraries
    // already triggers this slot. The qOverload is needed where currentIndexChanged exists for
    // both an index and a text.
    connect(m_typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &BracketsTabWidget::UseBracketSetChangedSlot);
    grid->addWidget(m_typeLabel, 2, 0);
    grid->addWidget(m_typeCombo, 2, 1, 1, 2);
    m_bracketLabel = new QLabel(content);
    m_bracketCombo = new ComboBox(content);
    connect(m_bracketCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &BracketsTabWidget::UseBracketNrChangedSlot);
    grid->addWidget(m_bracketLabel, 3, 0);
    grid->addWidget(m_bracketCombo, 3, 1, 1, 2);
    m_torqueLabel = new QLabel(content);
    m_torqueCombo = new ComboBox(content);
    connect(m_torqueCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &BracketsTabWidget::UseBracketTorkChangedSlot);
    grid->addWidget(m_torqueLabel, 4, 0);
    grid->addWidget(m_torqueCombo, 4, 1, 1, 2);
    m_angulationLabel = new QLabel(content);
    m_angulationEdit = spin(-180.0, 180.0, 1.0);
    connect(m_angulationEdit, &DoubleSpinBox::valueReported, this,
        &BracketsTabWidget::AngulationEditValueChangedSlot);
    grid->addWidget(m_angulationLabel, 5, 0);
    grid->addWidget(m_angulationEdit, 5, 1, 1, 2);
    m_catalogLabel = new QLabel(content);
    m_catalogText = new QTextEdit(content);
    m_catalogText->setReadOnly(true);
    m_catalogText->setFixedHeight(60);
    grid->addWidget(m_catalogLabel, 6, 0);
    grid->addWidget(m_catalogText, 6, 1, 1, 2);
    m_distanceToPreviousLabel = new QLabel(content);
    m_distanceToPreviousEdit = spin(0.0, 200.0, 0.1);
    connect(m_distanceToPreviousEdit, &DoubleSpinBox::valueReported, this,
        &BracketsTabWidget::DistanseToPreviousEditValueChangedSlot);
    grid->addWidget(m_distanceToPreviousLabel, 7, 0);
    grid->addWidget(m_distanceToPreviousEdit, 7, 1, 1, 2);
    m_slotPlayLabel = new QLabel(content);
    m_slotPlayEdit = spin(-45.0, 45.0, 0.1);
    connect(m_slotPlayEdit, &DoubleSpinBox::valueReported, this,
        &BracketsTabWidget::SlotPlayEditValueChangedSlot);
    grid->addWidget(m_slotPlayLabel, 8, 0);
    grid->addWidget(m_slotPlayEdit, 8, 1, 1, 2);
    m_acceptButton = MakeButton(content, "Accept", &BracketsTabWidget::AcceptBracketButtonClickedSlot);
    grid->addWidget(m_acceptButton, 9, 0);
    m_resetButton = MakeButton(content, "Reset bracket", &BracketsTabWidget::ResetBracketButtonClickedSlot);
    grid->addWidget(m_resetButton, 9, 1, 1, 2);
    m_refineButton = MakeButton(content, "On refine", &BracketsTabWidget::AfterPositionModeClickedSlot);
    grid->addWidget(m_refineButton, 10, 0);
    m_attentionButton = MakeButton(content, "!", &BracketsTabWidget::AttentionClickedSlot);
    // The button keeps its pressed state. The connection drops the checked argument of clicked, so
    // the slot has to ask the button itself for the new state.
    m_attentionButton->setCheckable(true);
    grid->addWidget(m_attentionButton, 10, 1);
    m_moveOutButton = MakeButton(content, "-", &BracketsTabWidget::MoveOutClickedSlot);
    grid->addWidget(m_moveOutButton, 11, 1);
    m_moveInButton = MakeButton(content, "+", &BracketsTabWidget::MoveInClickedSlot);
    grid->addWidget(m_moveInButton, 11, 2);
}

void BracketsTabWidget::BuildApplyGroup()
{
    QWidget* content = nullptr;
    QGridLayout* grid = m_column->MakeGroupGrid(m_applyGroup, content);
    m_setLabel = new QLabel(content);
    grid->addWidget(m_setLabel, 0, 0);
    m_setCombo = new ComboBox(content);
    // Choosing a library here and applying it are separate steps: the combo has its own slot, and
    // the button below runs OnSelectedSetChangedSlot.
    connect(m_setCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &BracketsTabWidget::ApplyBracketSetChangedSlot);
    grid->addWidget(m_setCombo, 1, 0, 1, 2);
    m_applySetButton = MakeButton(content, "Apply selected set", &BracketsTabWidget::OnSelectedSetChangedSlot);
    grid->addWidget(m_applySetButton, 2, 0, 1, 2);
    m_putOffBracketsButton = MakeButton(content, "Put off brackets", &BracketsTabWidget::PutOffBrackets);
    grid->addWidget(m_putOffBracketsButton, 3, 0, 1, 2);
    m_acceptUpperButton = MakeButton(content, "Accept upper", &BracketsTabWidget::AcceptUpperClickedSlot);
    grid->addWidget(m_acceptUpperButton, 4, 0, 1, 2);
    m_acceptLowerButton = MakeButton(content, "Accept lower", &BracketsTabWidget::AcceptLowerClickedSlot);
    grid->addWidget(m_acceptLowerButton, 5, 0, 1, 2);
    m_saveXMLButton = MakeButton(content, "Save brackets position to XML",
        &BracketsTabWidget::SaveBracketsPositionToXML);
    grid->addWidget(m_saveXMLButton, 6, 0, 1, 2);
    m_loadXMLButton = MakeButton(content, "Load brackets position from XML",
        &BracketsTabWidget::LoadBracketsPositionFromXML);
    grid->addWidget(m_loadXMLButton, 7, 0, 1, 2);
}

void BracketsTabWidget::BuildGeneralGroup()
{
    QWidget* content = nullptr;
    QGridLayout* grid = m_column->MakeGroupGrid(m_generalGroup, content);
    // Each box is connected at creation, so any later setChecked from code that changes the state
    // runs the slot unless signals are blocked, as the constructor does for the stripping box.
    const auto check = [this, content](void (BracketsTabWidget::*slot)(int)) {
        auto* c = new CheckBox(content);
        connect(c, &QCheckBox::stateChanged, this, slot);
        return c;
    };
    m_showOnWireCheck = check(&BracketsTabWidget::ShowBracketOnWireChangedSlot);
    grid->addWidget(m_showOnWireCheck, 0, 0, 1, 2);
    m_showStrippingCheck = check(&BracketsTabWidget::ShowStrippingForAllTeethSlot);
    grid->addWidget(m_showStrippingCheck, 1, 0, 1, 2);
    m_checkCollisionsButton = MakeButton(content, "Check collisions between teeth",
        &BracketsTabWidget::PutOnWireCheckCollisionsClickedSlot);
    grid->addWidget(m_checkCollisionsButton, 2, 0, 1, 2);
    m_arrangeOnWireButton = MakeButton(content, "Arrangement of teeth on wire",
        &BracketsTabWidget::PutOnWireCheckCollisionsResetPositionClickedSlot);
    grid->addWidget(m_arrangeOnWireButton, 3, 0, 1, 2);
    m_copyPositionButton = MakeButton(content, "Copy position from another model",
        &BracketsTabWidget::CopyPoistionFrom);
    grid->addWidget(m_copyPositionButton, 4, 0, 1, 2);
    m_autoRotateCheck = check(&BracketsTabWidget::AutoRotateModelChangedSlot);
    grid->addWidget(m_autoRotateCheck, 5, 0, 1, 2);
    m_xAxisCheck = check(&BracketsTabWidget::XAxisChangedSlot);
    grid->addWidget(m_xAxisCheck, 6, 0, 1, 2);
    m_yAxisCheck = check(&BracketsTabWidget::YAxisChangedSlot);
    grid->addWidget(m_yAxisCheck, 7, 0, 1, 2);
    m_zAxisCheck = check(&BracketsTabWidget::ZAxisChangedSlot);
    grid->addWidget(m_zAxisCheck, 8, 0, 1, 2);
    m_generateXMLButton = MakeButton(content, "Generate XML", &BracketsTabWidget::GenerateXMLClickedSlot);
    grid->addWidget(m_generateXMLButton, 9, 0, 1, 2);
    m_alignmentModeButton = MakeButton(content, "Point alignment mode", &BracketsTabWidget::DoToothMeasurement);
    grid->addWidget(m_alignmentModeButton, 10, 0, 1, 2);
    m_usedBracketListButton = MakeButton(content, "Used bracket list", &BracketsTabWidget::UsedBracketListClickedSlot);
    grid->addWidget(m_usedBracketListButton, 12, 0, 1, 2);
    m_sendModelButton = MakeButton(content, "Send model to server!",
        &BracketsTabWidget::OnSendModelOnServerPushButtonClicked);
    grid->addWidget(m_sendModelButton, 13, 0, 1, 2);
}

void BracketsTabWidget::FillLibraries()
{
    m_libraryIds.clear();
    m_setCombo->clear();
    // This prompt takes row 0 and shifts the libraries by one against the type combo. With the ids
    // 3 and 7, library 7 is at row 1 in m_typeCombo and in m_libraryIds, but at row 2 in
    // m_setCombo.
    m_setCombo->addItem(tr("Select library"));
    for (int id : Brackets::BracketCatalogue::GetLibraryNumbers()) {
        // Stored before the combo items are added: the first item put into an empty combo becomes
        // current at once and emits currentIndexChanged, and by then the list already holds the
        // matching id.
        m_libraryIds.push_back(static_cast<unsigned>(id));
        const QString text = FromUtf8(Brackets::BracketCatalogue::GetLibraryName(id)) + QLatin1Char(' ')
            + FromUtf8(Brackets::BracketCatalogue::GetLibraryVersion(id));
        m_typeCombo->addItem(text);
        m_setCombo->addItem(text);
    }
    // Adding the first item has normally made row 0 current already, and setting the same index
    // again emits nothing, so the bracket list is filled by a direct call. With no libraries it is
    // left alone.
    if (!m_libraryIds.empty()) {
        m_typeCombo->setCurrentIndex(0);
        FillBracketCombo();
    }
}

QPushButton* BracketsTabWidget::GetButton(const char* name) const
{
    // Searches the whole widget tree, because the buttons sit inside the content widgets of the
    // groups and are not direct children of the tab. Null when no button has that name.
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

QString BracketsTabWidget::ToothIndexToCode(int toothIndex) { return ToothChart::ToothIndexToCode(toothIndex); }

// The result is a row of the type combo; the apply combo needs one more. A 0 can mean the first
// library or an unknown number, and the caller cannot tell which. Ids are stored unsigned and cast
// back to int, so the comparison is between values of the same type.
int BracketsTabWidget::LibraryComboIndexOf(int libraryNr) const
{
    for (std::size_t i = 0; i < m_libraryIds.size(); ++i)
        if (static_cast<int>(m_libraryIds[i]) == libraryNr)
            return static_cast<int>(i);
    return 0;
}

// Relies on m_bracketNumbers being in ascending order, since the search stops at the first larger
// entry and returns the one before it. With 11, 13, 21: 15 stops at 21 and gives row 1, 30 finds
// nothing larger and gives the last row 2, and 5 stops at 13 and gives row 0.
int BracketsTabWidget::BracketComboIndexOf(int bracketNr) const
{
    if (m_bracketNumbers.empty())
        return 0;
    // Starting at 1 keeps the result from becoming -1 when even the first entry is larger than the
    // number.
    for (std::size_t i = 1; i < m_bracketNumbers.size(); ++i)
        if (m_bracketNumbers[i] > bracketNr)
            return static_cast<int>(i) - 1;
    return static_cast<int>(m_bracketNumbers.size()) - 1;
}

// Only hides the window; it stays alive and connected until the tab is destroyed.
void BracketsTabWidget::HidePositionHelper() { m_positionHelper->hide(); }

// Covers the tab's own texts only. The position window has no parent here and handles its language
// change itself.
void BracketsTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

} // namespace Zelk::Components
