// The segmentation tab's controls: the column of the first tool-box page with the tooth chart, the
// wizard's groups and the set-up groups, the superimposition page, the actions and their tool bars.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/controls/ToothChart.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Builds the controls of the segmentation tab, gives them names, ranges and starting values, and
// connects those whose slots belong to this class. CreateColumn makes some groups itself, calls
// the other Create methods for the rest, and places the finished widgets through one table whose
// order is the order on screen. Members have to be set before that table reads them, and the
// actions before the tool bars take them in. The object names are more than labels:
// CreateAlignersClickedSlot, for one, finds its radio buttons through them.
constexpr Qt::Alignment kTop = Qt::AlignTop;
const Qt::Alignment kCentreTop = Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter;

// Returns the pointer with its own type, so a widget can be created, named and stored in one
// expression. It needs nothing but setObjectName, which is why it serves actions and layout-less
// children as well as widgets.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Works in three stages: widgets and groups, then actions and tool bars, then the table that fills
// the column. A widget left out of the table stays a child of the tab but gets no place in the
// column. The column is used without a test, so it must not be null.
void ContourTabWidget::CreateColumn(QVBoxLayout* column)
{
    const auto checkBox = [this](const char* name) { return Named(new QCheckBox(this), name); };
    m_screwMovementBox = checkBox("ScrewMovementCheckBox");
    m_biomechanicPlaneBox = checkBox("BiomechnicPlaneCheckBox");
    m_showCurvesBox = checkBox("ShowCurvesCheckBox");
    m_showCurvesGlobalBox = checkBox("ShowCurvesInGlobalScopeCheckBox");
    m_simulateSoftTissueBox = checkBox("SimulateSoftTissueCheckBox");
    m_showStrippingBox = checkBox("ShowStrippingForAllTeethCheckBox");
    m_stepLabel = Named(new QLabel(this), "StepLabel");

    // The contour groups.
    m_defineContoursGroup = Named(new QGroupBox(this), "DefineContoursGroupBox");
    auto* define = new QVBoxLayout(m_defineContoursGroup);
    define->setContentsMargins(0, 0, 0, 0);
    m_defineCreateContourButton = Named(new QPushButton(m_defineContoursGroup), "DefineCreateContourButton");
    m_acceptAllContoursButton = Named(new QPushButton(m_defineContoursGroup), "AcceptAllContoursButton");
    // With Qt::NoFocus a click on these buttons leaves the keyboard focus in the tooth box, whose
    // gaining of focus had chosen the current contour tooth. The same holds for the two buttons of
    // the change group below.
    for (QPushButton* button : { m_defineCreateContourButton, m_acceptAllContoursButton }) {
        button->setFocusPolicy(Qt::NoFocus);
        define->addWidget(button, 0, Qt::AlignCenter);
    }

    m_changeContoursGroup = Named(new QGroupBox(this), "ChangeContoursGroupBox");
    m_changeContoursGroup->setContentsMargins(0, 0, 0, 0);
    auto* change = new QVBoxLayout(m_changeContoursGroup);
    change->setContentsMargins(5, 5, 5, 5);
    m_removeContourButton = Named(new QPushButton(m_changeContoursGroup), "RemoveContourButton");
    m_changeCreateContourButton = Named(new QPushButton(m_changeContoursGroup), "ChangeCreateContourButton");
    for (QPushButton* button : { m_removeContourButton, m_changeCreateContourButton }) {
        button->setFocusPolicy(Qt::NoFocus);
        change->addWidget(button, 0, kTop);
    }
    // A plain widget carries the form, so that label and box enter the group's vertical layout as
    // one entry.
    auto* neighbourRow = new QWidget(m_changeContoursGroup);
    auto* neighbourForm = new QFormLayout(neighbourRow);
    neighbourForm->setContentsMargins(5, 5, 5, 5);
    m_neighbourLabel = Named(new QLabel(neighbourRow), "NeighbourPointsLabel");
    m_neighbourBox = Named(new SpinBox(neighbourRow), "NeighbourPointsSpinBox");
    // The range is set before the value, so a neighbour count above kMaximumNeighbourPoints is cut
    // down to that maximum as it is entered. The box takes its value from the member, which must
    // therefore hold its starting value by now.
    m_neighbourBox->setRange(0, kMaximumNeighbourPoints);
    m_neighbourBox->setSingleStep(1);
    m_neighbourBox->setValue(m_neighbourPoints);
    neighbourForm->addRow(m_neighbourLabel, m_neighbourBox);
    change->addWidget(neighbourRow, 0, kTop);

    m_teethSegmentationGroup = Named(new QGroupBox(this), "TeethSegmentationGroupBox");
    auto* segmentation = new QVBoxLayout(m_teethSegmentationGroup);
    segmentation->setContentsMargins(0, 0, 0, 0);
    auto* clipRow = new QWidget(m_teethSegmentationGroup);
    auto* clip = new QHBoxLayout(clipRow);
    clip->setContentsMargins(0, 0, 0, 0);
    m_clipTeethButton = Named(new QPushButton(clipRow), "ClipTeethButton");
    m_addConesButton = Named(new QPushButton(clipRow), "AddConesButton");
    clip->addWidget(m_clipTeethButton, 0, Qt::AlignCenter);
    clip->addWidget(m_addConesButton, 0, Qt::AlignCenter);
    segmentation->addWidget(clipRow, 0, Qt::AlignCenter);

    // A child of the tab and an entry of its own in the column, not a part of the segmentation
    // group, so hiding that group leaves the cone size showing.
    m_coneSizeWidget = Named(new QWidget(this), "ConeSizeWidget");
    auto* coneForm = new QFormLayout(m_coneSizeWidget);
    coneForm->setContentsMargins(5, 5, 5, 5);
    m_coneSizeLabel = Named(new QLabel(m_coneSizeWidget), "ConeSizeLabel");
    m_coneSizeBox = Named(new SpinBox(m_coneSizeWidget), "ConeSizeSpinBox");
    // The stored size first: the range then brings a size out of it back in.
    m_coneSizeBox->setValue(ApplicationSettings::ApplicationSettings::Instance().GetConeSize());
    // A stored size of 14, for example, becomes 10 here.
    m_coneSizeBox->setRange(0, 10);
    m_coneSizeBox->setSingleStep(1);
    coneForm->addRow(m_coneSizeLabel, m_coneSizeBox);

    // Built, but in no layout: the refresh switches them, nothing places them.
    m_coneRotationLabel = Named(new QLabel(this), "ConeRotationLabel");
    m_coneRotationBox = Named(new SpinBox(this), "ConeRotationSpinBox");
    m_coneRotationBox->setRange(-180, 180);
    m_coneRotationBox->setValue(0);
    // The explicit hide is needed: a child widget in no layout would otherwise appear together
    // with the tab, at its top left corner and over the other controls.
    m_coneRotationLabel->hide();
    m_coneRotationBox->hide();
    // The one-shot point tools sit under the contour buttons, the only place from which they are
    // reached; the refresh switches the buttons themselves.
    auto* pointRow = new QWidget(m_changeContoursGroup);
    auto* points = new QHBoxLayout(pointRow);
    points->setContentsMargins(0, 0, 0, 0);
    m_addPointButton = Named(new QPushButton(pointRow), "AddPointToContourButton");
    m_removePointButton = Named(new QPushButton(pointRow), "RemovePointFromContourButton");
    m_cancelLastActionButton = Named(new QPushButton(pointRow), "CancelLastActionButton");
    // Only the buttons are hidden, not the row that holds them, so showing a button later is
    // enough to make it appear in its place.
    for (QPushButton* button : { m_addPointButton, m_removePointButton, m_cancelLastActionButton }) {
        points->addWidget(button, 0, kTop);
        button->hide();
    }
    change->addWidget(pointRow, 0, kTop);

    // The layout lists.
    m_initialLayoutGroup = Named(new QGroupBox(this), "InitialLayoutGroupBox");
    m_initialMatrixList = Named(new ListWidget(m_initialLayoutGroup), "InitialMatrixList");
    (new QGridLayout(m_initialLayoutGroup))->addWidget(m_initialMatrixList, 0, 0);
    m_finalLayoutGroup = Named(new QGroupBox(this), "FinalLayoutGroupBox");
    m_finalMatrixList = Named(new ListWidget(m_finalLayoutGroup), "FinalMatrixList");
    (new QGridLayout(m_finalLayoutGroup))->addWidget(m_finalMatrixList, 0, 0);
    // With this policy a right click on a list emits customContextMenuRequested instead of going
    // to the widget's own context menu handling.
    for (ListWidget* list : { m_initialMatrixList, m_finalMatrixList })
        list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_addIntermediateMatrixButton = Named(new QPushButton(this), "AddIntermediateMatrixButton");

    // These calls also set the members for what they build; the returned pointers are needed only
    // for the table at the end.
    QWidget* chart = CreateToothChart();
    QWidget* stepList = CreateStepList();
    QWidget* navigation = CreateStepNavigation();
    m_setupGroup = CreateSetupGroup();
    m_alignerGroup = CreateAlignerGroup();
    m_selectToothLabel = Named(new QLabel(this), "SelectToothLabel");
    m_selectToothLabel->setStyleSheet(QStringLiteral("font: bold"));
    m_smileSimulationGroup = CreateSmileSimulationGroup();

    m_uploadSetupGroup = Named(new QGroupBox(this), "UploadSetupGroupBox");
    m_uploadModelButton = Named(new QPushButton(m_uploadSetupGroup), "UploadModelButton");
    (new QVBoxLayout(m_uploadSetupGroup))->addWidget(m_uploadModelButton);

    // The group and its two push buttons are kept in no member. Their object names are what
    // findChild needs to reach them later, so a changed name has to be changed wherever it is
    // looked up.
    auto* arch3D = Named(new QGroupBox(tr("Arch 3D"), this), "Arch3DGroupBox");
    auto* arch3DLayout = new QVBoxLayout(arch3D);
    m_archCollisionBox = Named(new QCheckBox(tr("Check collisions after move"), arch3D), "Check3DArchCollisionCheckBox");
    arch3DLayout->addWidget(m_archCollisionBox);
    arch3DLayout->addWidget(
        Named(new QPushButton(tr("Recalculate collisions"), arch3D), "Recalculate3DArchCollisionButton"));
    arch3DLayout->addWidget(Named(new QPushButton(tr("Move points on plane"), arch3D), "Move3DArchPointToPlaneButton"));

    auto* biomechanic = Named(new QGroupBox(tr("Biomehanic"), this), "BiomechanicGroupBox");
    auto* biomechanicLayout = new QVBoxLayout(biomechanic);
    // Counts from 1 because the number goes into the object name, giving BiomechanicLabel1 to
    // BiomechanicLabel4.
    for (int i = 1; i <= 4; ++i) {
        auto* label = new QLabel(biomechanic);
        label->setObjectName(QStringLiteral("BiomechanicLabel%1").arg(i));
        biomechanicLayout->addWidget(label);
    }
    biomechanicLayout->addWidget(Named(new QPushButton(tr("Align view to plane"), biomechanic), "AlignViewToPlaneButton"));

    auto* softTissue = new QGroupBox(tr("Soft tissue"), this);
    softTissue->setObjectName(QStringLiteral("SoftTissueGroupBox"));
    auto* softTissueLayout = new QVBoxLayout(softTissue);
    // QT_TR_NOOP only marks the texts for the translation tools and leaves them as they are. The
    // tr() call in the loop does the translating, so a new entry needs the macro to be found by
    // those tools.
    const struct {
        const char* text;
        const char* name;
    } softTissueSliders[] = {
        { QT_TR_NOOP("Adjustment"), "SoftTissueAdjustmentSlider" },
        { QT_TR_NOOP("[FRONT] Front-back range"), "SoftTissueFrontBackSlider" },
        { QT_TR_NOOP("[SIDE] Mesial-distal range"), "SoftTissueMesialDistalSlider" },
        { QT_TR_NOOP("[DEPTH] range"), "SoftTissueDepthSlider" },
    };
    for (const auto& entry : softTissueSliders) {
        softTissueLayout->addWidget(new QLabel(tr(entry.text), softTissue));
        auto* slider = Named(new Slider(Qt::Horizontal, softTissue), entry.name);
        slider->setRange(0, 1000);
        softTissueLayout->addWidget(slider);
    }
    // Shown: nothing else sets the per-tooth values the soft-tissue simulation reads.

    // The upload goes to the main window, which only a main window parent has.
    m_uploadModelButton->setVisible(m_ownerMainWindow != nullptr);
    // The string form of connect is resolved at run time: if UploadModel() were renamed in the
    // main window, this would still compile and only print a warning when it runs. The bool of
    // clicked is dropped, as a slot may take fewer arguments than the signal sends.
    if (m_ownerMainWindow)
        connect(m_uploadModelButton, SIGNAL(clicked(bool)), m_ownerMainWindow, SLOT(UploadModel()));

    // Goes in last with a stretch of 5000 against 0 for the table's entries, so the spare height
    // of the column falls to it.
    auto* spacer = new QWidget(this);
    spacer->setMinimumHeight(1);
    // CreateToolBars adds the action members to the bars, and the table below reads the two tool
    // bar members. Changing this order would use pointers that have not been set yet.
    CreateActions();
    CreateToolBars();

    // The table copies the pointers as they are at this moment, so a control must be created above
    // it to be placed. Moving a row moves the control on the page.
    const std::pair<QWidget*, Qt::Alignment> entries[] = {
        { m_screwMovementBox, kTop },
        { m_biomechanicPlaneBox, kTop },
        { m_showCurvesBox, kTop },
        { m_showCurvesGlobalBox, kTop },
        { m_simulateSoftTissueBox, kTop },
        { m_showStrippingBox, kTop },
        { m_viewToolBar, kTop },
        { m_setupToolBar, kTop },
        { chart, kCentreTop },
        { m_stepLabel, kTop },
        { stepList, kTop },
        { navigation, kTop },
        { m_defineContoursGroup, kTop },
        { m_changeContoursGroup, kTop },
        { m_teethSegmentationGroup, kTop },
        { m_coneSizeWidget, kTop },
        { m_initialLayoutGroup, kTop },
        { m_finalLayoutGroup, kTop },
        { m_addIntermediateMatrixButton, kTop },
        { m_setupGroup, kTop },
        { m_alignerGroup, kTop },
        { m_selectToothLabel, kCentreTop },
        { m_smileSimulationGroup, kTop },
        { m_uploadSetupGroup, kTop },
        { arch3D, kTop },
        { biomechanic, kTop },
        { softTissue, kTop },
    };
    for (const auto& [widget, alignment] : entries)
        column->addWidget(widget, 0, alignment);
    // Keeps the entries above packed to the top.
    column->addWidget(spacer, 5000, kTop);
    column->setSpacing(5);
    // An explicit hide keeps the label hidden when the tab itself is shown; something has to show
    // it by name or member.
    m_selectToothLabel->hide();
}

// The chart supplies its own number boxes and labels; this method only renames them and keeps
// pointers to them, while the picture is a new child of the chart. The boxes are connected here to
// EditFocusInSlot, which makes the chart the entry to contour editing.
QWidget* ContourTabWidget::CreateToothChart()
{
    // The appliance tabs' chart, its number boxes in FDI; the tooth-contour picture lies in its middle
    // and its two labels name the step's tooth and its message.
    auto* chart = Named(new ToothChart(this), "ToothChartWidget");
    chart->ApplyNotation(0, -1);
    m_toothChart = chart;
    m_toothChartPicture = Named(new QLabel(chart), "ToothChartPictureLabel");
    // Scaling keeps the aspect ratio, so a picture of 280 by 140 would become 140 by 70. If the
    // resource cannot be loaded the label just stays without a picture.
    const QPixmap picture(QStringLiteral(":/resources/toothcontour.png"));
    if (!picture.isNull())
        m_toothChartPicture->setPixmap(picture.scaled(140, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The label is in no layout and is placed by coordinates within the chart: it takes x from 70
    // to 209 and y from 40 to 179, and does not follow a change of the chart's size.
    m_toothChartPicture->setGeometry(70, 40, 140, 140);
    // Mind the names here: the chart's caption becomes m_currentToothLabel, while the chart's
    // current-tooth label becomes m_toothChartMessage, the one that EnableToothEditsStyle clears.
    m_currentToothLabel = Named(chart->GetCaption(), "CurrentToothLabel");
    m_toothChartMessage = Named(chart->GetCurrentToothLabel(), "ToothChartMessageLabel");
    // Puts the picture beneath its siblings, so that number boxes and labels sharing its area stay
    // visible and can be clicked.
    m_toothChartPicture->lower();
    m_toothEdits = chart->GetNumberEdits();
    for (MeasurementEdit* edit : m_toothEdits) {
        // The id is a tooth index, the same value that EditFocusInSlot uses; only the object name
        // carries the code made from it.
        edit->setObjectName(QStringLiteral("ToothEdit") + ToothChart::ToothIndexToCode(edit->GetId()));
        QFont font = edit->font();
        font.setPixelSize(9);
        edit->setFont(font);
        connect(edit, &MeasurementEdit::FocusIn, this, &ContourTabWidget::EditFocusInSlot);
    }
    return m_toothChart;
}

// The labels count from 0 in the array and from 1 in their names, so m_stepListLabels[0] is
// StepListLabel1. The next buttons follow the same pattern and share the constant kNextButtons, so
// both arrays grow together.
QWidget* ContourTabWidget::CreateStepList()
{
    m_stepList = Named(new QWidget(this), "StepListWidget");
    auto* grid = new QGridLayout(m_stepList);
    for (int i = 0; i < kNextButtons; ++i) {
        m_stepListLabels[i] = new QLabel(m_stepList);
        m_stepListLabels[i]->setObjectName(QStringLiteral("StepListLabel%1").arg(i + 1));
        grid->addWidget(m_stepListLabels[i], i, 0);
    }
    return m_stepList;
}

// Previous, next and cancel stand in columns 0, 1 and 2 of one row. None of the next buttons is
// hidden here, so the choice of the one that shows has to be made after this method.
QWidget* ContourTabWidget::CreateStepNavigation()
{
    m_stepNavigation = Named(new QWidget(this), "StepNavigationWidget");
    auto* grid = new QGridLayout(m_stepNavigation);
    grid->setContentsMargins(5, 5, 5, 5);
    m_previousButton = Named(new QPushButton(m_stepNavigation), "PreviousButton");
    grid->addWidget(m_previousButton, 0, 0);
    for (int i = 0; i < kNextButtons; ++i) {
        auto* button = new QPushButton(m_stepNavigation);
        button->setObjectName(QStringLiteral("NextStepButton%1").arg(i + 1));
        // One cell for all: only the button of the present step shows.
        grid->addWidget(button, 0, 1);
        m_nextButtons[i] = button;
    }
    m_cancelButton = Named(new QPushButton(m_stepNavigation), "CancelButton");
    grid->addWidget(m_cancelButton, 0, 2);
    return m_stepNavigation;
}

// Lays the controls out in a grid of three columns with the row numbers written out, from 0 for
// the layout labels to 14 for the attachment button. A row put in between means renumbering those
// that follow, including the 11 from which the deviation rows count.
QGroupBox* ContourTabWidget::CreateSetupGroup()
{
    auto* group = Named(new QGroupBox(this), "SetupGroupBox");
    auto* grid = new QGridLayout(group);
    grid->addWidget(Named(new QLabel(group), "SetupInitialLayoutLabel"), 0, 0);
    auto* finalLabel = Named(new QLabel(group), "SetupFinalLayoutLabel");
    finalLabel->setAlignment(Qt::AlignRight);
    grid->addWidget(finalLabel, 0, 2);
    // The slider spans the row below the two layout labels, so its left end, 0, lies under the
    // initial layout and its right end, 1000, under the final one. It starts at the initial end.
    m_setupStepSlider = Named(new Slider(Qt::Horizontal, group), "SetupStepSlider");
    m_setupStepSlider->setRange(0, 1000);
    m_setupStepSlider->setValue(0);
    grid->addWidget(m_setupStepSlider, 1, 0, 1, 3);
    m_setupSelectedLabel = Named(new QLabel(tr("Selected : "), group), "SetupSelectedLabel");
    grid->addWidget(m_setupSelectedLabel, 2, 0, 1, 3, Qt::AlignLeft);
    // Shares row 2 with the selection label: the label is left aligned across three columns and
    // the button sits in the third.
    auto* reset = Named(new QPushButton(tr("Reset"), group), "ResetToothPositionButton");
    connect(reset, &QPushButton::clicked, this, &ContourTabWidget::ResetToothPositionClicked);
    grid->addWidget(reset, 2, 2);
    m_setupToothSlider = Named(new Slider(Qt::Horizontal, group), "SetupToothSlider");
    m_setupToothSlider->setRange(0, 1000);
    // Unlike the step slider above, this one starts at its upper end.
    m_setupToothSlider->setValue(1000);
    grid->addWidget(m_setupToothSlider, 3, 0, 1, 3);
    auto* fromBrackets = Named(new QPushButton(group), "CopyFromBracketsButton");
    connect(fromBrackets, &QPushButton::clicked, this, &ContourTabWidget::CopyFromBracketsButtonClickedSlot);
    grid->addWidget(fromBrackets, 4, 0, 1, 3);
    // Radio buttons exclude each other among those with the same parent. This box of their own
    // keeps the two independent of other radio buttons in the tab, and lets
    // ToothPositionFromClickedSlot read only the first.
    auto* positionFrom = Named(new QGroupBox(group), "ToothPositionFromGroupBox");
    auto* positionRow = new QHBoxLayout(positionFrom);
    m_toothPositionFromMeasurements = Named(new QRadioButton(positionFrom), "ToothPositionFromMeasurementsRadioButton");
    auto* fromLongAxis = Named(new QRadioButton(positionFrom), "ToothPositionFromLongAxisRadioButton");
    for (QRadioButton* radio : { m_toothPositionFromMeasurements, fromLongAxis }) {
        positionRow->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, &ContourTabWidget::ToothPositionFromClickedSlot);
    }
    grid->addWidget(positionFrom, 5, 0, 1, 3);
    auto* from3DArch = Named(new QPushButton(group), "CopyFrom3DArchButton");
    connect(from3DArch, &QPushButton::clicked, this, &ContourTabWidget::CopyFrom3DArchButtonClickedSlot);
    grid->addWidget(from3DArch, 6, 0, 1, 3);
    auto* fromArch = Named(new QPushButton(group), "CopyFromArchButton");
    connect(fromArch, &QPushButton::clicked, this, &ContourTabWidget::CopyFromArchButtonClickedSlot);
    grid->addWidget(fromArch, 7, 0, 1, 3);
    auto* distances = Named(new QPushButton(group), "CalculateTeethDistancesButton");
    // A hidden widget takes no room in a grid layout, so row 8 closes up while this button is
    // hidden.
    distances->hide();
    grid->addWidget(distances, 8, 0, 1, 3);
    m_selectedObjectLabel = Named(new QLabel(group), "SelectedObjectLabel");
    grid->addWidget(m_selectedObjectLabel, 9, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(Named(new QLabel(group), "DeviationToothHeaderLabel"), 10, 1);
    grid->addWidget(Named(new QLabel(group), "DeviationTeethHeaderLabel"), 10, 2);
    // Each row names a label and its two edits, and the inner index serves as the grid column too.
    // For example, rows[1][2], MaxDeviationTeethEdit, lands in grid row 12, column 2, under the
    // teeth header. A new column here needs a matching header in row 10.
    const char* rows[][3] = {
        { "MinDeviationLabel", "MinDeviationToothEdit", "MinDeviationTeethEdit" },
        { "MaxDeviationLabel", "MaxDeviationToothEdit", "MaxDeviationTeethEdit" },
        { "RotationDeviationLabel", "RotationToothEdit", "RotationTeethEdit" },
    };
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Named(new QLabel(group), rows[r][0]), 11 + r, 0);
        for (int c = 1; c < 3; ++c) {
            auto* edit = Named(new QLineEdit(group), rows[r][c]);
            // These fields only show values and take no typing; they can still be filled from
            // code.
            edit->setReadOnly(true);
            grid->addWidget(edit, 11 + r, c);
        }
    }
    // The landed way to put a library attachment on a tooth besides the double click.
    m_newAttachmentButton = Named(new QPushButton(group), "NewLoadAttachmentButton");
    grid->addWidget(m_newAttachmentButton, 14, 0, 1, 3);
    connect(m_newAttachmentButton, &QPushButton::clicked, this, &ContourTabWidget::NewLoadAttachmentActionTriggered);
    return group;
}

// Holds the inputs that CreateAlignersClickedSlot reads: two spin boxes through members and three
// radio buttons through object names. A button renamed here but not there would count as unchecked
// in that slot.
QGroupBox* ContourTabWidget::CreateAlignerGroup()
{
    auto* group = Named(new QGroupBox(this), "AlignerGroupBox");
    auto* grid = new QGridLayout(group);
    grid->addWidget(Named(new QLabel(group), "MaxMovePerStepLabel"), 0, 0);
    m_maxMovePerStepBox = Named(new DoubleSpinBox(group), "MaxMovePerStepSpinBox");
    m_maxMovePerStepBox->setSingleStep(0.05);
    m_maxMovePerStepBox->SetValue(0.25);
    grid->addWidget(m_maxMovePerStepBox, 0, 1);
    grid->addWidget(Named(new QLabel(group), "MaxRotationPerStepLabel"), 1, 0);
    m_maxRotationPerStepBox = Named(new DoubleSpinBox(group), "MaxRotationPerStepSpinBox");
    m_maxRotationPerStepBox->setSingleStep(0.05);
    m_maxRotationPerStepBox->SetValue(2.0);
    grid->addWidget(m_maxRotationPerStepBox, 1, 1);
    // Connected only after the starting values 0.25 and 2.0 were set, so setting them does not
    // call valueChangedSetupSpinBox.
    for (DoubleSpinBox* box : { m_maxMovePerStepBox, m_maxRotationPerStepBox })
        connect(box, &DoubleSpinBox::valueReported, this, &ContourTabWidget::valueChangedSetupSpinBox);
    auto* both = Named(new QRadioButton(group), "AlignerBothJawsRadioButton");
    // The three buttons share the group as parent, so checking one unchecks the others. One has to
    // start checked for the staging to have a choice of jaws from the beginning.
    both->setChecked(true);
    grid->addWidget(both, 2, 0, 1, 2);
    grid->addWidget(Named(new QRadioButton(group), "AlignerUpperJawRadioButton"), 3, 0, 1, 2);
    grid->addWidget(Named(new QRadioButton(group), "AlignerLowerJawRadioButton"), 4, 0, 1, 2);
    auto* create = Named(new QPushButton(group), "CreateAlignersButton");
    grid->addWidget(create, 5, 0, 1, 2);
    connect(create, &QPushButton::clicked, this, &ContourTabWidget::CreateAlignersClickedSlot);
    return group;
}

// The picture box sits in row 1, the buttons and the tilt box form a pad in rows 1 to 4, and the
// two sliders follow with their labels. No signal is connected here; the Function property and the
// object names are what tell the controls apart.
QGroupBox* ContourTabWidget::CreateSmileSimulationGroup()
{
    auto* group = Named(new QGroupBox(this), "SmileSimulationGroupBox");
    auto* grid = new QGridLayout(group);
    m_setupPictureComboBox = Named(new QComboBox(group), "SetupPictureComboBox");
    grid->addWidget(m_setupPictureComboBox, 1, 1, 1, 2);
    // The texts are Unicode arrows, with the slanted ones for depth: down-left (0x2199) is forward
    // and up-right (0x2197) is backward. The last field turns on auto-repeat, so holding a button
    // keeps clicking it; only the edit button goes without.
    const struct {
        const char* name;
        QString text;
        int row;
        int column;
        bool repeat;
    } buttons[] = {
        { "SetupPictureEditButton", QString(), 1, 3, false },
        { "SetupPictureUpButton", QString(QChar(0x2191)), 2, 1, true },
        { "SetupPictureDownButton", QString(QChar(0x2193)), 4, 1, true },
        { "SetupPictureLeftButton", QString(QChar(0x2190)), 3, 1, true },
        { "SetupPictureRightButton", QString(QChar(0x2192)), 3, 2, true },
        { "SetupPictureForwardButton", QString(QChar(0x2199)), 4, 2, true },
        { "SetupPictureBackwardButton", QString(QChar(0x2197)), 2, 2, true },
        { "SetupPictureZoomInButton", QStringLiteral("+"), 2, 3, true },
        { "SetupPictureZoomOutButton", QStringLiteral("-"), 4, 3, true },
    };
    // The number follows the order of the table: edit gets 0, up 1, and so on to zoom out with 8,
    // which leaves 9 for the tilt box. Reordering or inserting a row changes the numbers that
    // readers of the Function property see.
    int function = 0;
    for (const auto& entry : buttons) {
        auto* button = Named(new QPushButton(entry.text, group), entry.name);
        button->setAutoRepeat(entry.repeat);
        button->setProperty("Function", function++);
        grid->addWidget(button, entry.row, entry.column);
    }
    auto* tilt = Named(new QCheckBox(group), "SetupPictureTiltCheckBox");
    tilt->setProperty("Function", function);
    grid->addWidget(tilt, 3, 3);
    grid->addWidget(Named(new QLabel(group), "PictureRotationLabel"), 5, 1, 1, 3);
    auto* rotation = Named(new Slider(Qt::Horizontal, group), "SetupPictureRotationSlider");
    rotation->setRange(-180, 180);
    rotation->setValue(0);
    grid->addWidget(rotation, 6, 1, 1, 3);
    grid->addWidget(Named(new QLabel(group), "PictureTransparencyLabel"), 7, 1, 1, 3);
    auto* alpha = Named(new Slider(Qt::Horizontal, group), "SetupPictureAlphaSlider");
    alpha->setRange(0, 100);
    alpha->setValue(100);
    grid->addWidget(alpha, 8, 1, 1, 3);
    return group;
}

QWidget* ContourTabWidget::CreateSuperimpositionPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_superimposeModelGroup = Named(new QGroupBox(page), "SuperimposeModelGroupBox");
    m_superimposeModelGroup->setCheckable(true);
    // Qt disables the children of an unchecked checkable group box, so the model list and both jaw
    // sliders stay unusable until the group is ticked.
    m_superimposeModelGroup->setChecked(false);
    auto* groupLayout = new QVBoxLayout(m_superimposeModelGroup);
    groupLayout->addWidget(Named(new QComboBox(m_superimposeModelGroup), "SuperimpositionModelComboBox"));
    // Builds the same group for either jaw. The slider parameter is a reference to a pointer, so
    // the new slider is written straight into the member the caller passes. The superimposition
    // group must already exist, since it becomes the parent.
    const auto jawGroup = [this](const char* name, const char* initial, const char* final, const char* sliderName,
                              Slider*& slider) {
        auto* group = Named(new QGroupBox(m_superimposeModelGroup), name);
        auto* column = new QVBoxLayout(group);
        // Created without a parent; addLayout below makes it part of the column, which then owns
        // it.
        auto* row = new QHBoxLayout();
        row->addWidget(Named(new QLabel(group), initial), 0, Qt::AlignLeft);
        row->addWidget(Named(new QLabel(group), final), 0, Qt::AlignRight);
        column->addLayout(row);
        slider = Named(new Slider(Qt::Horizontal, group), sliderName);
        slider->setSingleStep(1);
        // The page step is 10 by default. With 1, a click beside the handle moves the slider a
        // single position, just as an arrow key does.
        slider->setPageStep(1);
        column->addWidget(slider);
        return group;
    };
    m_superimpositionUpperGroup = jawGroup("SuperimpositionUpperGroupBox", "SuperimpositionUpperInitialLabel",
        "SuperimpositionUpperFinalLabel", "SuperimpositionUpperSlider", m_superimpositionUpperSlider);
    m_superimpositionLowerGroup = jawGroup("SuperimpositionLowerGroupBox", "SuperimpositionLowerInitialLabel",
        "SuperimpositionLowerFinalLabel", "SuperimpositionLowerSlider", m_superimpositionLowerSlider);
    groupLayout->addWidget(m_superimpositionUpperGroup);
    groupLayout->addWidget(m_superimpositionLowerGroup);
    groupLayout->addStretch();
    layout->addWidget(m_superimposeModelGroup);
    layout->addStretch();
    return page;
}

// Creates the actions as children of the tab; CreateToolBars then puts a selection of them on the
// bars. The helper makes an action checkable, which suits the switches, and the layout commands
// have that taken back.
void ContourTabWidget::CreateActions()
{
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    // The skin flag says how to read the icon name: true resolves it through
    // GetLayoutResourcePath, false uses it as it stands, as for the paths beginning with ":/". A
    // null name leaves the action without an icon.
    const auto action = [this, &settings](const char* name, const char* icon, bool skin) {
        auto* made = Named(new QAction(this), name);
        made->setCheckable(true);
        if (icon)
            made->setIcon(CreateIconWithDisabledState(
                skin ? settings.GetLayoutResourcePath(QLatin1String(icon)) : QLatin1String(icon)));
        return made;
    };
    m_showBracketsAction = action("ShowBracketsAction", "toolbar/show_brackets.png", true);
    m_hideGingivaeAction = action("HideGingivaeAction", "/toolbar/show_gingiva.png", true);
    m_showArchesAction = action("ShowArchesAction", "toolbar/show_wires.png", true);
    m_showBracketsOnWiresAction = action("ShowBracketsOnWiresAction", "toolbar/brackets_on_the_wire.png", true);
    m_showPlaneAction = action("ShowPlaneAction", "toolbar/addnote.png", true);
    m_showOnlySelectedToothAction = action("ShowOnlySelectedToothAction", "toolbar/show_only_one_tooth.png", true);
    m_showToothContoursAction = action("ShowToothContoursAction", "toolbar/show_tooth_contours.png", true);
    m_automaticallyUpdateOcclusionAction
        = action("AutomaticallyUpdateOcclusionAction", "toolbar/occlusion.png", true);
    m_useSecondPivotPointAction
        = action("UseSecondPivotPointAction", ":/resources/pictures/set_center_of_resistance.png", false);
    m_moveAdditionalCORAction = action("MoveAdditionalCORAction", ":/resources/pictures/move_COR_vector.png", false);
    m_restrictMovementAction = action("RestrictMovementAction", "toolbar/bone.png", true);
    // These ten are commands rather than switches, so they lose the check mark. They are kept by
    // position in m_layoutActions, index 0 being RenameInitialMatrixAction and index 4
    // MoveUpInitialMatrixAction, so their order matters to code that uses an index.
    for (const char* name : { "RenameInitialMatrixAction", "RenameFinalMatrixAction", "RemoveInitialMatrixAction",
             "RemoveFinalMatrixAction", "MoveUpInitialMatrixAction", "MoveDownInitialMatrixAction",
             "MoveUpFinalMatrixAction", "MoveDownFinalMatrixAction", "CopyInitialMatrixAction",
             "CopyFinalMatrixAction" }) {
        QAction* made = action(name, nullptr, false);
        made->setCheckable(false);
        m_layoutActions.push_back(made);
    }
    m_disableAttachmentsAction = action("DisableAttachmentsAction", "toolbar/attachment.png", true);
    m_disableNegativeAttachmentsAction
        = action("DisableNegativeAttachmentsAction", "toolbar/recessed_attachment.png", true);
    m_disableOtherAttachmentsAction = action("DisableOtherAttachmentsAction", "toolbar/other_attachment.png", true);
    m_detectCollisionAction = action("DetectCollisionAction", "toolbar/detect.png", true);
    m_runSmileSimulationAction = action("RunSmileSimulationAction", ":/resources/pictures/smile_simulation.png", false);
    m_cutTeethAction = action("CutTeethAction", ":/resources/cut_teeth.png", false);
    // The triggered signal carries the new check state, which CutTeethActionTriggered uses to show
    // or hide the window. Unlike toggled, it is not emitted by setChecked, so setting the mark
    // from code leaves the window alone.
    connect(m_cutTeethAction, &QAction::triggered, this, &ContourTabWidget::CutTeethActionTriggered);
    m_useSecondPivotPointAction->setChecked(false);
    m_moveAdditionalCORAction->setChecked(false);
}

// The order in the two lists is the order on the bars. Adding an action does not change its owner:
// it remains a child of the tab, and its check state is the same wherever it is shown.
void ContourTabWidget::CreateToolBars()
{
    m_viewToolBar = Named(new QToolBar(this), "ViewToolBar");
    m_setupToolBar = Named(new QToolBar(this), "SetupToolBar");
    for (QToolBar* bar : { m_viewToolBar, m_setupToolBar })
        bar->setIconSize(QSize(30, 30));
    for (QAction* action : { m_showBracketsAction, m_showArchesAction, m_showBracketsOnWiresAction,
             m_hideGingivaeAction, m_showOnlySelectedToothAction, m_showToothContoursAction,
             m_automaticallyUpdateOcclusionAction })
        m_viewToolBar->addAction(action);
    for (QAction* action : { m_disableAttachmentsAction, m_disableNegativeAttachmentsAction,
             m_disableOtherAttachmentsAction, m_detectCollisionAction, m_runSmileSimulationAction, m_cutTeethAction,
             m_useSecondPivotPointAction, m_moveAdditionalCORAction })
        m_setupToolBar->addAction(action);
}

} // namespace Zelk::Components
