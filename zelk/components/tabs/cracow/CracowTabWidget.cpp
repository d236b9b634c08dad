/*
 * Shows the measured widths and lengths of both jaws next to the values kept from before set-up,
 * and lets the user start a measurement or choose a tooth number. SetStudy refreshes the numbers:
 * ReadMeasurements writes the fields and returns eight values in a fixed slot order, the same
 * order in which the scene stores its earlier values. The statistic rows pick their numbers by
 * slot and show before, after and difference. CopyMeasurementsButtonClicked reads the same eight
 * values and makes the finite ones the new earlier values.
 */
#include "zelk/components/tabs/cracow/CracowTabWidget.h"

#include "zelk/arches/Arch.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/math/Plane.h"
#include "zelk/math/PointFunctions.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/studies/Study.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace Zelk::Components {

namespace {

using Zelk::Geometry::Geometry;

// The measurement rows: label, the field's own name and its tooth-measurement id.
struct FieldRow {
    const char* label;
    const char* name;
    // Ties a field to the scene's measurement: ReadMeasurements looks it up by this id, and a
    // focused field starts a measurement with it.
    unsigned id;
};
const FieldRow kFields[8] = {
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Upper palate"), "Upper palate", 120 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Upper 3-3"), "Upper 3-3", 121 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Upper 6-6"), "Upper 6-6", 122 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Lower palate"), "Lower palate", 123 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Lower 3-3"), "Lower 3-3", 124 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Lower 6-6"), "Lower 6-6", 125 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Upper reference"), "Upper reference point", 126 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Lower reference"), "Lower reference point", 127 },
};

// The statistic rows: label and the slot of the scene's values before set-up they show.
struct StatisticRow {
    const char* label;
    // Index into the array ReadMeasurements returns, whose order differs from that of the rows:
    // slot 2, the upper 6-6 width, is shown before slot 1.
    int slot;
};
const StatisticRow kStatistics[CracowTabWidget::StatisticCount] = {
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Arch length upper"), 0 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Arch length lower"), 3 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Width upper 6+6"), 2 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Width upper 3+3"), 1 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Upper length"), 6 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Width lower 6+6"), 5 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Width lower 3+3"), 4 },
    { QT_TRANSLATE_NOOP("Zelk::Components::CracowTabWidget", "Lower length"), 7 },
};

// The measurements of one jaw, as indices into kFields.
struct Jaw {
    int palate, width33, width66, reference;
};
constexpr Jaw kJaws[2] = { { 0, 1, 2, 6 }, { 3, 4, 5, 7 } };

// Statistic numbers always carry a point; a value that is not finite reads "-".
QString FormatStatistic(float value) { return std::isfinite(value) ? QString::number(value, 'f', 2) : QStringLiteral("-"); }

// Length of the arch without its clipped ends: 100 with clippings of 5 and 3 gives 92. A jaw
// without an arch counts as 0.
float ClippedLength(const Arches::Arch* arch)
{
    return arch ? arch->GetLength() - arch->Parameters.BeginClipping - arch->Parameters.EndClipping : 0.0f;
}

// How far from the reference point the line along the palate direction meets the molar line; NaN
// when the palate has no direction or runs parallel to the molar line.
float LengthAlongPalate(const Math::Point& reference, const Math::Point palate[2], const Math::Point molar[2])
{
    Math::Vector d;
    d.SetFromPoints(palate[0], palate[1]);
    // The palate gives only the direction; the line itself runs through the reference point. With
    // the reference at (0, 0), a palate along y and the molars at (-20, 30) and (20, 30), the
    // lines cross at (0, 30) and the length is 30.
    const Math::Point line[2] = { reference, reference + d };
    Math::Point crossing(0.0f, 0.0f, 0.0f);
    // NaN rather than 0 lets FormatStatistic show "-" and keeps the copy button from storing the
    // value.
    if (!Math::IntersectLinesXY(line, molar, crossing))
        return std::numeric_limits<float>::quiet_NaN();
    Math::Vector r;
    r.SetFromPoints(crossing, reference);
    return static_cast<float>(r.Length());
}

} // namespace

CracowTabWidget::CracowTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 22)
{
    setObjectName(QStringLiteral("Cracow"));
    setMinimumSize(150, 100);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* measurementBox = new QGroupBox(this);
    auto* measurementGrid = new QGridLayout(measurementBox);
    for (int row = 0; row < 8; ++row) {
        m_fieldLabels[row] = new QLabel(measurementBox);
        auto* field = new MeasurementEdit(QString::fromLatin1(kFields[row].name), int(kFields[row].id), measurementBox);
        // The field's own hint has no height: it takes a plain line edit's, from its font.
        field->setMinimumHeight(field->QLineEdit::sizeHint().height());
        m_fields[row] = field;
        measurementGrid->addWidget(m_fieldLabels[row], row, 0);
        measurementGrid->addWidget(field, row, 1);
        connect(field, &MeasurementEdit::FocusIn, this, &CracowTabWidget::MeasurementFocusInSlot);
    }

    m_statisticBox = new QGroupBox(this);
    auto* statisticGrid = new QGridLayout(m_statisticBox);
    statisticGrid->addWidget(new QLabel(m_statisticBox), 0, 0);
    for (int column = 0; column < 3; ++column) {
        auto* heading = new QLabel(m_statisticBox);
        // The three column headings share the array with the row labels and come after them.
        m_statisticLabels[StatisticCount + column] = heading;
        statisticGrid->addWidget(heading, 0, column + 1);
    }
    for (int row = 0; row < StatisticCount; ++row) {
        m_statisticLabels[row] = new QLabel(m_statisticBox);
        statisticGrid->addWidget(m_statisticLabels[row], row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            auto* field = new QLineEdit(m_statisticBox);
            field->setReadOnly(true);
            // Stored row by row, three to a row: row 2, column 1 is entry 7.
            m_statistics[row * 3 + column] = field;
            statisticGrid->addWidget(field, row + 1, column + 1);
        }
    }

    m_copy = new QPushButton(this);
    connect(m_copy, &QPushButton::clicked, this, &CracowTabWidget::CopyMeasurementsButtonClicked);

    m_phantomBox = new QGroupBox(this);
    auto* phantomLayout = new QVBoxLayout(m_phantomBox);
    m_chooser = new QComboBox(m_phantomBox);
    m_addPhantom = new QPushButton(m_phantomBox);
    phantomLayout->addWidget(m_chooser);
    phantomLayout->addWidget(m_addPhantom);
    connect(m_chooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CracowTabWidget::PhantomCurrentIndexChanged);
    connect(m_addPhantom, &QPushButton::clicked, this, &CracowTabWidget::AddPhantomToothButtonClicked);

    layout->addWidget(measurementBox, 0, 0);
    layout->addWidget(m_statisticBox, 1, 0);
    layout->addWidget(m_copy, 2, 0);
    layout->addWidget(m_phantomBox, 3, 0);
    // Keeps the content at the top.
    layout->addWidget(new QWidget(this), 4, 0, 100, 1);
    // Must come last, as it writes to the widgets created above.
    RetranslateUi();
}

CracowTabWidget::~CracowTabWidget() = default;

QSize CracowTabWidget::sizeHint() const { return QSize(150, 0); }

void CracowTabWidget::RetranslateUi()
{
    for (int row = 0; row < 8; ++row)
        m_fieldLabels[row]->setText(tr(kFields[row].label));
    for (int row = 0; row < StatisticCount; ++row)
        m_statisticLabels[row]->setText(tr(kStatistics[row].label));
    m_statisticLabels[StatisticCount]->setText(tr("S1:BEFORE"));
    m_statisticLabels[StatisticCount + 1]->setText(tr("S2:AFTER"));
    m_statisticLabels[StatisticCount + 2]->setText(tr("DIFF"));
    m_statisticBox->setTitle(tr("Statistic"));
    m_phantomBox->setTitle(tr("Phantom teeth"));
    m_copy->setText(tr("Set as value before setup"));
    m_addPhantom->setText(tr("Add phantom tooth"));
    // Refilling selects the prompt, which leaves the add button off.
    m_chooser->clear();
    m_chooser->addItem(tr("Choose phantom tooth"));
    // Entry 0 is the prompt, so tooth index n stands at row n + 1.
    for (unsigned index = 0; index < 32; ++index) {
        const int code = Zelk::Geometry::GetTypeOfToothIndex(index);
        const int fdi = Zelk::Geometry::LabModelReader::GetFdiOfToothIndex(static_cast<int>(index));
        // The FDI number in the upper jaw, plus 256 in the lower: the tooth code without its serial.
        m_chooser->addItem(tr("Tooth %1").arg(fdi), code >> 8);
    }
    m_chooser->setCurrentIndex(0);
    // Setting a row that is already current emits no signal, so the slot is called directly to
    // bring the button in line.
    PhantomCurrentIndexChanged(m_chooser->currentIndex());
}

void CracowTabWidget::changeEvent(QEvent* event)
{
    // Texts set by code do not follow a language change by themselves; the event still goes on to
    // the base class.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void CracowTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    Studies::Study* study = GetStudy();
    // A comparison study is left alone when the tab is shown or hidden.
    if (study && !study->IsComparison())
        study->SetAnalysisTabActive(visible);
}

// Returns the eight values and, on the way, writes each complete measurement into its field, so
// one pass over the rows serves both the statistics and the fields.
std::array<float, 8> CracowTabWidget::ReadMeasurements(Geometry& scene)
{
    // palate 0 and 1, 6-6 0 and 1, reference, per jaw; all start at the origin.
    Math::Point points[2][5];
    // A width whose measurement is missing or incomplete stays 0, so its statistic reads 0.00 and
    // not "-".
    float widths[8] = {};
    for (int row = 0; row < 8; ++row) {
        const Measurements::Measurement* m
            = Zelk::Geometry::MeasurementsOf(&scene)->GetToothMeasurement(kFields[row].id);
        if (!m || !m->IsComplete())
            continue;
        // Rows 0 to 2 are the upper jaw and 3 to 5 the lower, so row / 3 works for them: 4 / 3 is
        // 1. The two reference rows come after both and need their own cases.
        const int jaw = row == 6 ? 0 : row == 7 ? 1 : row / 3;
        const Jaw& ids = kJaws[jaw];
        if (row == ids.palate || row == ids.width66) {
            // Palate points go to entries 0 and 1, those of the 6-6 width to 2 and 3; both
            // measurements supply two points.
            Math::Point* target = &points[jaw][row == ids.palate ? 0 : 2];
            Zelk::Geometry::MeasurementsOf(&scene)->GetMeasurementPointPosition(*m, 0, target[0]);
            Zelk::Geometry::MeasurementsOf(&scene)->GetMeasurementPointPosition(*m, 1, target[1]);
        } else if (row == ids.reference) {
            Zelk::Geometry::MeasurementsOf(&scene)->GetMeasurementPointPosition(*m, 0, points[jaw][4]);
        }
        const float value = Zelk::Geometry::MeasurementsOf(&scene)->GetMeasurementValue(*m);
        // The palate and reference values reach only their fields; the statistics use nothing but
        // the points of those measurements.
        if (row == ids.width33 || row == ids.width66)
            widths[row] = value;
        m_fields[row]->setText(QLocale().toString(value, 'f', 1));
    }
    Math::Plane ground;
    ground.SetByPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(0.0f, 0.0f, 1.0f));
    float lengths[2];
    for (int jaw = 0; jaw < 2; ++jaw) {
        // Heights are dropped first, so the length is measured in the ground plane, where
        // IntersectLinesXY finds the crossing.
        for (Math::Point& p : points[jaw])
            p = ground.ProjectPoint(p);
        lengths[jaw] = LengthAlongPalate(points[jaw][4], &points[jaw][0], &points[jaw][2]);
    }
    // The order is a contract with kStatistics and with the stored earlier values: upper arch,
    // 3-3, 6-6, then the same for the lower jaw, then both lengths along the palate. Changing it
    // would mix up values already kept in study files.
    return { ClippedLength(Zelk::Geometry::ArchesOf(scene).GetUpperArch()), widths[1], widths[2],
        ClippedLength(Zelk::Geometry::ArchesOf(scene).GetLowerArch()), widths[4], widths[5], lengths[0],
        lengths[1] };
}

void CracowTabWidget::SetStudy(Studies::Study* study)
{
    // While set, a field that gains focus during the refresh starts no measurement.
    m_updating = true;
    TabVisibility::SetStudy(study);
    if (Geometry* scene = study ? study->GetCurrentGeometry() : nullptr) {
        const int active = Zelk::Geometry::ParametersOf(*scene).GetParameters().toothMeasurementId;
        // A field is framed only while the tooth-measurement tool is picked and its id is the
        // active one; the others get an empty style, which clears an earlier frame.
        for (MeasurementEdit* field : m_fields)
            field->setStyleSheet(field->GetId() == active
                        && Zelk::Geometry::PickingOf(*scene).GetPickTool()
                            == Zelk::Geometry::PickTool::ToothMeasurement
                    ? QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);")
                    : QString());
        const std::array<float, 8> now = ReadMeasurements(*scene);
        const std::array<float, 8>& before = Zelk::Geometry::ArchesOf(*scene).GetBeforeSetupLengths();
        for (int row = 0; row < StatisticCount; ++row) {
            const int slot = kStatistics[row].slot;
            GetStatisticField(Statistic(row), Before)->setText(FormatStatistic(before[slot]));
            GetStatisticField(Statistic(row), After)->setText(FormatStatistic(now[slot]));
            // After minus before: 35.5 against 34 shows 1.50. A NaN on either side carries
            // through, so the difference reads "-" too.
            GetStatisticField(Statistic(row), Difference)->setText(FormatStatistic(now[slot] - before[slot]));
        }
    }
    m_updating = false;
}

void CracowTabWidget::MeasurementFocusInSlot(MeasurementEdit* pEdit)
{
    Studies::Study* study = GetStudy();
    Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (m_updating || !pEdit || !scene)
        return;
    Zelk::Geometry::PickingOf(*scene).StartToothMeasurement(static_cast<unsigned>(pEdit->GetId()), nullptr);
}

// Row 0 is the prompt and -1 an empty list; neither names a tooth.
void CracowTabWidget::PhantomCurrentIndexChanged(int nState) { m_addPhantom->setEnabled(nState > 0); }

void CracowTabWidget::CopyMeasurementsButtonClicked()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    if (Geometry* scene = study->GetCurrentGeometry()) {
        // Measured afresh rather than parsed from the statistic fields, which hold only two
        // decimals.
        const std::array<float, 8> now = ReadMeasurements(*scene);
        std::array<float, 8>& before = Zelk::Geometry::ArchesOf(*scene).GetBeforeSetupLengths();
        // The study file keeps these values: a length that could not be worked out leaves the old one.
        for (std::size_t i = 0; i < now.size(); ++i)
            if (std::isfinite(now[i]))
                before[i] = now[i];
    }
    study->ComponentsChanged();
}

} // namespace Zelk::Components
