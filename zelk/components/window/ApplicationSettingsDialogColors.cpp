// The settings dialog's Colors and Grid pages.
#include "zelk/components/window/ApplicationSettingsDialog.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

// One line of the colour list. The list row and the table index are separate numbers: they agree
// up to row 26, but row 27 has index 28 and row 33 has index 34.
struct ColorRow {
    const char* text;
    // The key into the colour, thickness and plane-size tables. Rows with the same index edit the
    // same entry, so a colour picked for "Gingiva" also appears under "Blue Brackets Arch".
    int index;
};

// Rows 28 and 35 share index 29, rows 29 and 30 index 30; index 27 has no row.
const ColorRow kColorRows[] = {
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Background color"), 0 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Grid color"), 1 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Maxilla arch"), 2 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Maxilla arch measurements"), 3 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Mandible arch"), 4 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Mandible arch measurements"), 5 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Measurements"), 6 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Active measurement"), 7 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Symetry axis"), 8 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Maxilla symetry left"), 9 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Maxilla symetry right"), 10 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Mandible symetry left"), 11 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Mandible symetry right"), 12 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Horizontal plane"), 13 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Active horizontal plane"), 14 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Sagittal plane"), 15 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Active sagittal plane"), 16 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Frontal plane"), 17 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Active frontal plane"), 18 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Tooth contour points"), 19 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Not finished tooth contours"), 20 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Tooth contours"), 21 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Tooth axis"), 22 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Maxilla arch 3D"), 23 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Mandible arch 3D"), 24 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Arch 3D points 1"), 25 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Arch 3D points 2"), 26 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Yellow Brackets Arch"), 28 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Blue Brackets Arch"), 29 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Red Brackets Arch"), 30 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Attachment"), 30 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Point of pressure"), 31 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Other elements"), 32 },
    //: Basic model
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Basic model"), 34 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Teeth"), 33 },
    { QT_TRANSLATE_NOOP("Zelk::Components::ApplicationSettingsDialog", "Gingiva"), 29 },
};

// Expects a component from 0 to 1 and drops the fraction: 1.0 gives 255, and 0.5 gives 127 from
// 127.5. Values outside that range are not clamped.
int ToByte(float component) { return static_cast<int>(component * 255.0f); }

void ShowSwatch(QWidget* swatch, const Math::Color& color)
{
    // A colour of (1, 0.5, 0) becomes rgb(255, 127, 0). Turning the background image off keeps one
    // from another style sheet from covering the colour.
    swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);background-image: none;")
                              .arg(ToByte(color.r))
                              .arg(ToByte(color.g))
                              .arg(ToByte(color.b)));
}

// The item whose text is the value, or none.
void SelectValue(QComboBox* box, const std::map<int, int>& table, int index)
{
    // An index missing from the table disables the box, which goes on showing its previous text.
    // The box is matched by text because item positions differ from values: plane size 8 is item
    // 2. A value with no matching item gives -1, which clears the selection. Setting the index in
    // code does not emit activated, so nothing is written back to the table.
    const auto found = table.find(index);
    box->setEnabled(found != table.end());
    if (found != table.end())
        box->setCurrentIndex(box->findText(QString::number(found->second), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

QWidget* ApplicationSettingsDialog::BuildColorsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("colorsPage"));
    auto* row = new QHBoxLayout(page);
    m_colorList = new QListWidget(page);
    m_colorList->setObjectName(QStringLiteral("colorsListWidget"));
    m_colorList->setMinimumHeight(450);
    // The list item and its index are added together, so m_colorIndices[row] belongs to the item
    // at that row. The list must stay unsorted for this to hold.
    for (const ColorRow& color : kColorRows) {
        m_colorList->addItem(tr(color.text));
        m_colorIndices.push_back(color.index);
    }
    row->addWidget(m_colorList);

    auto* column = new QVBoxLayout;
    auto* colorGroup = new QGroupBox(tr("Color"), page);
    auto* colorLayout = new QVBoxLayout(colorGroup);
    m_colorSwatch = new QLabel(colorGroup);
    m_colorSwatch->setObjectName(QStringLiteral("colorSwatch"));
    m_colorSwatch->setMinimumSize(70, 20);
    m_pickColor = new QPushButton(tr("Pick"), colorGroup);
    m_pickColor->setObjectName(QStringLiteral("pickColorPushButton"));
    colorLayout->addWidget(m_colorSwatch);
    colorLayout->addWidget(m_pickColor);
    column->addWidget(colorGroup);

    auto* thicknessGroup = new QGroupBox(tr("Thickness"), page);
    auto* thicknessLayout = new QVBoxLayout(thicknessGroup);
    m_thickness = new QComboBox(thicknessGroup);
    m_thickness->setObjectName(QStringLiteral("thicknessComboBox"));
    m_thickness->setMaxCount(5);
    // The slots turn these texts into the stored numbers, so they must be plain integers. A table
    // value outside the list would show as an empty selection.
    m_thickness->addItems({ "1", "2", "3", "4", "5" });
    thicknessLayout->addWidget(m_thickness);
    column->addWidget(thicknessGroup);

    auto* planeGroup = new QGroupBox(tr("Plane size"), page);
    auto* planeLayout = new QVBoxLayout(planeGroup);
    m_planeSize = new QComboBox(planeGroup);
    m_planeSize->setObjectName(QStringLiteral("planeSizeComboBox"));
    m_planeSize->setMaxCount(8);
    m_planeSize->addItems({ "6", "7", "8" });
    planeLayout->addWidget(m_planeSize);
    column->addWidget(planeGroup);
    column->addStretch();
    row->addLayout(column);

    // currentRowChanged also covers moving through the list with the keyboard, not just the mouse.
    // The list is already filled at this point, so adding items triggers nothing.
    connect(m_colorList, &QListWidget::currentRowChanged, this, &ApplicationSettingsDialog::ColorsListItemClickedSlot);
    connect(m_pickColor, &QPushButton::clicked, this, &ApplicationSettingsDialog::PickColorPushButtonClickedSlot);
    // activated is sent for a choice made by the user, not for setCurrentIndex. Moving to another
    // colour therefore does not write the shown value into the table.
    connect(m_thickness, QOverload<int>::of(&QComboBox::activated), this, &ApplicationSettingsDialog::ThicknessComboBoxActivated);
    connect(m_planeSize, QOverload<int>::of(&QComboBox::activated), this, &ApplicationSettingsDialog::PlaneSizeComboBoxActivated);
    return page;
}

QWidget* ApplicationSettingsDialog::BuildGridPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("gridPage"));
    auto* grid = new QGridLayout(page);
    grid->setAlignment(Qt::AlignTop);
    const QString planes[3] = { tr("XY-plane grid"), tr("YZ-plane grid"), tr("ZX-plane grid") };
    // The slots stand in the same order as the titles and m_gridPlanes: XY, YZ, ZX.
    // LoadColorsAndGrid and StoreColorsAndGrid rely on that order too.
    void (ApplicationSettingsDialog::*const planeSlots[3])(int) = { &ApplicationSettingsDialog::XYGridCheckBoxChangedSlot,
        &ApplicationSettingsDialog::YZGridCheckBoxChangedSlot, &ApplicationSettingsDialog::ZXGridCheckBoxChangedSlot };
    for (int plane = 0; plane < 3; ++plane) {
        m_gridPlanes[plane] = new QCheckBox(planes[plane], page);
        grid->addWidget(m_gridPlanes[plane], plane, 0);
        connect(m_gridPlanes[plane], &QCheckBox::stateChanged, this, planeSlots[plane]);
    }
    using ValueSlot = void (ApplicationSettingsDialog::*)(double);
    // Fills the caller's array of three boxes, one for each of x, y and z, and joins each to the
    // slot at the same position. The array reference fixes the number of slots at three.
    const auto group = [&](const QString& title, const char* name, double limit, DoubleSpinBox** boxes,
                           const ValueSlot (&valueSlots)[3], int column) {
        auto* box = new QGroupBox(title, page);
        auto* form = new QFormLayout(box);
        const QString axes[3] = { tr("x"), tr("y"), tr("z") };
        for (int axis = 0; axis < 3; ++axis) {
            boxes[axis] = new DoubleSpinBox(box);
            // Indexing the literal picks one letter, so axis 1 of "gridPosition" is named
            // gridPositionY.
            boxes[axis]->setObjectName(QLatin1String(name) + QLatin1Char("XYZ"[axis]));
            boxes[axis]->setDecimals(2);
            boxes[axis]->setSingleStep(1.0);
            boxes[axis]->setRange(-limit, limit);
            form->addRow(axes[axis], boxes[axis]);
            // valueReported leaves out values set through SetValue, so loading the page does not
            // run the position and rotation slots.
            connect(boxes[axis], &DoubleSpinBox::valueReported, this, valueSlots[axis]);
        }
        grid->addWidget(box, 3, column);
    };
    const ValueSlot positions[3] = { &ApplicationSettingsDialog::PositionXChangedSlot,
        &ApplicationSettingsDialog::PositionYChangedSlot, &ApplicationSettingsDialog::PositionZChangedSlot };
    const ValueSlot rotations[3] = { &ApplicationSettingsDialog::RotationXChangedSlot,
        &ApplicationSettingsDialog::RotationYChangedSlot, &ApplicationSettingsDialog::RotationZChangedSlot };
    // The limits apply both ways: a position runs from -50 to 50 and a rotation from -360 to 360.
    group(tr("Position"), "gridPosition", 50.0, m_gridPosition, positions, 0);
    group(tr("Rotation"), "gridRotation", 360.0, m_gridRotation, rotations, 1);
    auto* startup = new QCheckBox(tr("Show grid at startup"), page);
    // Joining m_checks lets the general loops load and store this box, although it sits on another
    // page. StoreColorsAndGrid therefore does not mention it.
    m_checks.push_back({ startup, &ApplicationSettings::GeneralValues::showGridAtStartup });
    connect(startup, &QCheckBox::clicked, this, &ApplicationSettingsDialog::GeneralCheckButtonsCheckState);
    grid->addWidget(startup, 4, 0);
    return page;
}

void ApplicationSettingsDialog::CopyTables()
{
    // The members hold their own copies, so edits to colours, thicknesses and plane sizes stay in
    // the dialog until StoreColorsAndGrid. Cancel has nothing to undo for them.
    const Settings& settings = Settings::Instance();
    m_workColors = settings.GetColorTable();
    m_workThickness = settings.GetThicknessTable();
    m_workPlaneSize = settings.GetPlaneSizeTable();
}

void ApplicationSettingsDialog::LoadColorsAndGrid()
{
    CopyTables();
    // The selected row has not changed, so the list sends no signal. The slot is called by hand to
    // show the row again from the new tables.
    ColorsListItemClickedSlot(m_colorList->currentRow());
    const Settings& settings = Settings::Instance();
    // A change of state here does run the plane slots, but LiveGrid gives them null while
    // m_loading is set. The page shows the stored settings, which may differ from the grid in the
    // current scene.
    m_gridPlanes[0]->setChecked(settings.GetGridXY());
    m_gridPlanes[1]->setChecked(settings.GetGridYZ());
    m_gridPlanes[2]->setChecked(settings.GetGridZX());
    const float positions[3] = { settings.GetXPosGrid(), settings.GetYPosGrid(), settings.GetZPosGrid() };
    const float rotations[3] = { settings.GetXRotGrid(), settings.GetYRotGrid(), settings.GetZRotGrid() };
    for (int axis = 0; axis < 3; ++axis) {
        m_gridPosition[axis]->SetValue(positions[axis]);
        m_gridRotation[axis]->SetValue(rotations[axis]);
    }
}

void ApplicationSettingsDialog::StoreColorsAndGrid()
{
    Settings& settings = Settings::Instance();
    // The tables are handed over whole, so this has to run before the settings are saved.
    settings.SetColorTable(m_workColors);
    settings.SetThicknessTable(m_workThickness);
    settings.SetPlaneSizeTable(m_workPlaneSize);
    settings.SetGridPlanes(m_gridPlanes[0]->isChecked(), m_gridPlanes[1]->isChecked(), m_gridPlanes[2]->isChecked());
    // Position and rotation are stored in the dialog's own axes and signs, just as
    // LoadColorsAndGrid reads them. The conversion to scene axes belongs to the live slots;
    // applying it here as well would flip the values at the next load.
    settings.SetGridRotation(float(m_gridRotation[0]->value()), float(m_gridRotation[1]->value()), float(m_gridRotation[2]->value()));
    settings.SetGridPosition(float(m_gridPosition[0]->value()), float(m_gridPosition[1]->value()), float(m_gridPosition[2]->value()));
}

void ApplicationSettingsDialog::ColorsListItemClickedSlot(int)
{
    // The row is read from the list and the argument ignored, which lets LoadColorsAndGrid call
    // this directly. With nothing selected the row is -1 and the controls stay as they are.
    const int row = m_colorList->currentRow();
    if (row < 0 || row >= int(m_colorIndices.size()))
        return;
    const int index = m_colorIndices[row];
    // An index without a colour disables the pick button, and the swatch keeps the colour it
    // showed before.
    const auto color = m_workColors.find(index);
    m_pickColor->setEnabled(color != m_workColors.end());
    if (color != m_workColors.end())
        ShowSwatch(m_colorSwatch, color->second);
    SelectValue(m_thickness, m_workThickness, index);
    SelectValue(m_planeSize, m_workPlaneSize, index);
}

void ApplicationSettingsDialog::PickColorPushButtonClickedSlot()
{
    // The picker starts from white, not from the row's current colour. Cancelling it, or getting
    // an invalid colour, changes nothing.
    QColor chosen(Qt::white);
    if (!UserDialogs::Current().GetColor(nullptr, QString(), chosen) || !chosen.isValid())
        return;
    Math::Color color(1.0f, 1.0f, 1.0f, 1.0f);
    color.SetRGB(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue()));
    ShowSwatch(m_colorSwatch, color);
    const int row = m_colorList->currentRow();
    if (row < 0 || row >= int(m_colorIndices.size()))
        return;
    // find is used so that an index absent from the table is not added to it. The entry is changed
    // in the working copy, and the scene is left alone.
    const auto entry = m_workColors.find(m_colorIndices[row]);
    if (entry != m_workColors.end())
        entry->second.SetRGB(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue()));
}

void ApplicationSettingsDialog::ThicknessComboBoxActivated(int)
{
    const int row = m_colorList->currentRow();
    if (row < 0 || row >= int(m_colorIndices.size()))
        return;
    // The number comes from the item's text, not its position: choosing "3" stores 3 although it
    // is item 2. Indices without a thickness are skipped.
    const auto entry = m_workThickness.find(m_colorIndices[row]);
    if (entry != m_workThickness.end())
        entry->second = m_thickness->currentText().toInt();
}

void ApplicationSettingsDialog::PlaneSizeComboBoxActivated(int)
{
    const int row = m_colorList->currentRow();
    if (row < 0 || row >= int(m_colorIndices.size()))
        return;
    // Reading the text matters even more here, since the list starts at 6: "7" is item 1 but
    // stores 7.
    const auto entry = m_workPlaneSize.find(m_colorIndices[row]);
    if (entry != m_workPlaneSize.end())
        entry->second = m_planeSize->currentText().toInt();
}

Geometry::Grid* ApplicationSettingsDialog::LiveGrid()
{
    // The gate for all the live grid slots. A non-null result means that the study exists and the
    // dialog is not being filled, so callers may use m_study without testing it.
    if (m_loading || !m_study)
        return nullptr;
    Geometry::Geometry* scene = m_study->GetCurrentGeometry();
    Geometry::Grid* grid = scene ? Geometry::RecordsOf(*scene).GetGrid() : nullptr;
    // The first state is saved once for each grid. If x starts at 0 and the user tries 5 and then
    // 8, the saved value is still 0, because the second call finds the same grid. If the current
    // scene has another grid, the earlier one is put back first, as there is room for one saved
    // state.
    if (grid && grid != m_changedGrid) {
        RestoreLiveGrid();
        m_changedGrid = grid;
        // A copy, so later changes to the grid do not reach it. The grid itself is not owned and
        // has to live for as long as m_changedGrid points to it.
        m_gridBefore = grid->GetParameters();
    }
    return grid;
}

void ApplicationSettingsDialog::RestoreLiveGrid()
{
    // With no grid changed there is nothing to put back and no repaint, so reject and LiveGrid can
    // call this freely.
    if (!m_changedGrid)
        return;
    // The whole parameter set goes back in one assignment, covering planes, position and rotation
    // together.
    m_changedGrid->GetParameters() = m_gridBefore;
    // Cleared so that a second call does nothing and the next live change saves a fresh state.
    m_changedGrid = nullptr;
    if (m_study)
        m_study->Repaint();
}

void ApplicationSettingsDialog::XYGridCheckBoxChangedSlot(int state)
{
    // LiveGrid has to be called before the change, since it saves the state that Cancel returns
    // to. A null result skips the change, and the box still counts when OK stores the page.
    if (Geometry::Grid* grid = LiveGrid())
        grid->SetShowXY(state == Qt::Checked);
}

void ApplicationSettingsDialog::YZGridCheckBoxChangedSlot(int state)
{
    if (Geometry::Grid* grid = LiveGrid())
        grid->SetShowYZ(state == Qt::Checked);
}

void ApplicationSettingsDialog::ZXGridCheckBoxChangedSlot(int state)
{
    if (Geometry::Grid* grid = LiveGrid())
        grid->SetShowZX(state == Qt::Checked);
}

// The dialog's axes: x is the scene's -x, y the scene's z, z the scene's -y.
void ApplicationSettingsDialog::PositionXChangedSlot(double value)
{
    if (Geometry::Grid* grid = LiveGrid()) {
        // Starting from the grid's present position keeps the other two coordinates. They come
        // from the scene, not from the other boxes on the page.
        Math::Point origin = grid->GetParameters().position;
        // A value of 10 in the x box puts the grid at scene x = -10.
        origin.x = -float(value);
        grid->SetPositionUnrecorded(origin);
        m_study->Repaint();
    }
}

void ApplicationSettingsDialog::PositionYChangedSlot(double value)
{
    if (Geometry::Grid* grid = LiveGrid()) {
        Math::Point origin = grid->GetParameters().position;
        // The dialog's y is the scene's z with the same sign, so 10 stays 10.
        origin.z = float(value);
        grid->SetPositionUnrecorded(origin);
        m_study->Repaint();
    }
}

void ApplicationSettingsDialog::PositionZChangedSlot(double value)
{
    if (Geometry::Grid* grid = LiveGrid()) {
        Math::Point origin = grid->GetParameters().position;
        // The dialog's z is the scene's y reversed: 10 becomes -10. Together with the x and y
        // slots, each scene coordinate is set by exactly one box.
        origin.y = -float(value);
        grid->SetPositionUnrecorded(origin);
        m_study->Repaint();
    }
}

// Rotations: x about the scene's x, y about the scene's -z, z about the scene's y.
void ApplicationSettingsDialog::RotationXChangedSlot(double value)
{
    if (Geometry::Grid* grid = LiveGrid()) {
        // As with the position, the angles are read from the grid first, so turning about one axis
        // leaves the other two unchanged.
        Math::Vector angles = grid->GetParameters().rotation;
        angles.x = float(value);
        grid->SetRotationUnrecorded(angles);
        m_study->Repaint();
    }
}

void ApplicationSettingsDialog::RotationYChangedSlot(double value)
{
    if (Geometry::Grid* grid = LiveGrid()) {
        Math::Vector angles = grid->GetParameters().rotation;
        // The one rotation whose sign is reversed: 90 in the y box sets the scene's z angle to
        // -90.
        angles.z = -float(value);
        grid->SetRotationUnrecorded(angles);
        m_study->Repaint();
    }
}

void ApplicationSettingsDialog::RotationZChangedSlot(double value)
{
    if (Geometry::Grid* grid = LiveGrid()) {
        Math::Vector angles = grid->GetParameters().rotation;
        // The dialog's z goes to the scene's y without a change of sign, unlike the z position,
        // which is negated.
        angles.y = float(value);
        grid->SetRotationUnrecorded(angles);
        m_study->Repaint();
    }
}

} // namespace Zelk::Components
