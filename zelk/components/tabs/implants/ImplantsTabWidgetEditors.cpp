// The implants tab's editors of the selected implant's abutment and scan body: each gesture on a
// slider or spin box is one undo step that restores the implant's whole definition.
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

// The kinds under which GetLayer finds the two parts edited here.
constexpr unsigned kAbutment = 1;
constexpr unsigned kScanBody = 11;

// Constructing the grid with the group as parent installs it as the group's layout and gives the
// group ownership, so callers only add widgets.
QGridLayout* GroupLayout(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(TabVisibility::GetContentsMargins());
    grid->setSpacing(TabVisibility::GetSpacing());
    return grid;
}

} // namespace

// Creates the controls that ShowAbutmentValues later fills, so it has to run first: until then the
// slider and spin box pointers are null. Slider and spin box of a row report to the same slot.
void ImplantsTabWidget::BuildAbutmentGroup()
{
    m_abutmentGroup = new QGroupBox(tr("Abutment"), this);
    QGridLayout* grid = GroupLayout(m_abutmentGroup);
    m_showAbutments = new QCheckBox(tr("Show abutments"), m_abutmentGroup);
    connect(m_showAbutments, &QCheckBox::stateChanged, this, &ImplantsTabWidget::ShowAbutmentsCheckBoxStateChangedSlot);
    grid->addWidget(m_showAbutments, 0, 0, 1, 3);
    // Ranges are in the unit the user sees. Labels are only marked for translation here and
    // translated by tr() when the row is built.
    const struct {
        Editor editor;
        const char* label;
        double low, high;
        void (ImplantsTabWidget::*slot)(int);
    } rows[] = { { Gingival, QT_TR_NOOP("Gingival"), 0.1, 30.0, &ImplantsTabWidget::GingivalLengthChanged },
        { Crown, QT_TR_NOOP("Crown"), 0.1, 30.0, &ImplantsTabWidget::CrownLengthChanged },
        { Angle, QT_TR_NOOP("Angle"), -45.0, 45.0, &ImplantsTabWidget::AbutmentAngleChanged },
        { Rotation, QT_TR_NOOP("Rotation"), 0.0, 359.0, &ImplantsTabWidget::AbutmentRotationChanged } };
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(tr(r.label), m_abutmentGroup), row, 0);
        auto* slider = new Slider(Qt::Horizontal, m_abutmentGroup);
        // Rotation works in whole degrees and reaches its slot unscaled, whereas the other three
        // rows pass tenths.
        if (r.editor == Rotation) {
            auto* spin = new SpinBox(m_abutmentGroup);
            spin->setRange(0, 359);
            connect(spin, &SpinBox::valueReported, this, r.slot);
            slider->setRange(0, 359);
            m_spinBoxes[r.editor] = spin;
        } else {
            auto* spin = new DoubleSpinBox(m_abutmentGroup);
            spin->setRange(r.low, r.high);
            spin->setDecimals(1);
            // The slot pointer is copied because the lambda below runs long after this method, and
            // its local table, are gone.
            spin->setSingleStep(0.1);
            // The model takes tenths; rounding keeps a typed 0.7 from arriving as 6 tenths.
            const auto slot = r.slot;
            connect(spin, &DoubleSpinBox::valueReported, this,
                [this, slot](double value) { (this->*slot)(int(std::lround(value * 10.0))); });
            // The slider counts tenths: 0.1 to 30.0 becomes 1 to 300, and the angle runs from -450
            // to 450.
            slider->setRange(int(std::lround(r.low * 10.0)), int(std::lround(r.high * 10.0)));
            m_spinBoxes[r.editor] = spin;
        }
        connect(slider, &Slider::valueReported, this, r.slot);
        m_sliders[r.editor] = slider;
        grid->addWidget(m_spinBoxes[r.editor], row, 1);
        grid->addWidget(slider, row, 2);
        ++row;
    }
}

void ImplantsTabWidget::BuildScanBodyGroup()
{
    m_scanBodyGroup = new QGroupBox(tr("Scan body"), this);
    QGridLayout* grid = GroupLayout(m_scanBodyGroup);
    m_showScanBodies = new QCheckBox(tr("Show scan bodies"), m_scanBodyGroup);
    connect(m_showScanBodies, &QCheckBox::stateChanged, this, &ImplantsTabWidget::ShowScanBodyCheckBoxStateChangedSlot);
    grid->addWidget(m_showScanBodies, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Rotation"), m_scanBodyGroup), 1, 0);
    auto* spin = new SpinBox(m_scanBodyGroup);
    spin->setRange(0, 360);
    auto* slider = new Slider(Qt::Horizontal, m_scanBodyGroup);
    slider->setRange(0, 360);
    connect(spin, &SpinBox::valueReported, this, &ImplantsTabWidget::ScanBodyRotationChanged);
    connect(slider, &Slider::valueReported, this, &ImplantsTabWidget::ScanBodyRotationChanged);
    m_spinBoxes[ScanBodyRotation] = spin;
    m_sliders[ScanBodyRotation] = slider;
    grid->addWidget(spin, 1, 1);
    grid->addWidget(slider, 1, 2);
}

// Fills the controls from the part without triggering an edit. The blockers live until the method
// ends and so cover every setValue; otherwise showing a value could come back through the slots as
// a change with its own undo step. A null part shows angle 0, rotation 0, crown 30.0 and gingival
// 0.1.
void ImplantsTabWidget::ShowAbutmentValues(const Implants::ImplantLayer* part, bool enabled)
{
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (Editor e : { Gingival, Crown, Angle, Rotation }) {
        blockers.push_back(std::make_unique<QSignalBlocker>(m_sliders[e]));
        blockers.push_back(std::make_unique<QSignalBlocker>(m_spinBoxes[e]));
        m_sliders[e]->setEnabled(enabled);
        m_spinBoxes[e]->setEnabled(enabled);
    }
    // Lengths are positive, so adding 0.5 and truncating rounds correctly: 2.5 puts the slider at
    // 25. The cast relies on BuildAbutmentGroup having made a DoubleSpinBox for these editors.
    auto length = [this](Editor e, double value) {
        m_sliders[e]->setValue(int(value * 10.0 + 0.5));
        static_cast<DoubleSpinBox*>(m_spinBoxes[e])->SetValue(value);
    };
    const double angle = part ? part->topSegmentAngle : 0.0;
    const int rotation = part ? int(part->rotationAngle) : 0;
    // The angle may be negative, so it needs lround: -12.3 gives -123, while adding 0.5 and
    // truncating would give -122.
    m_sliders[Angle]->setValue(int(std::lround(angle * 10.0)));
    static_cast<DoubleSpinBox*>(m_spinBoxes[Angle])->SetValue(angle);
    m_sliders[Rotation]->setValue(rotation);
    static_cast<SpinBox*>(m_spinBoxes[Rotation])->setValue(rotation);
    const std::vector<double> heights = part ? part->heightVector : std::vector<double> {};
    // Height 0 is the crown and height 1 the gingival part. Missing entries show 30.0 and 0.1, the
    // heights EditAbutment gives an abutment that has none.
    length(Crown, heights.empty() ? 30.0 : heights[0]);
    length(Gingival, heights.size() >= 2 ? heights[1] : 0.1);
}

// Both blockers last to the end of the method, so neither setValue is taken for an edit. A
// fraction of the stored rotation is cut off, and 0 is shown without a part.
void ImplantsTabWidget::ShowScanBodyValues(const Implants::ImplantLayer* part, bool enabled)
{
    const QSignalBlocker sliderBlocker(m_sliders[ScanBodyRotation]);
    const QSignalBlocker spinBlocker(m_spinBoxes[ScanBodyRotation]);
    const int rotation = part ? int(part->rotationAngle) : 0;
    m_sliders[ScanBodyRotation]->setValue(rotation);
    static_cast<SpinBox*>(m_spinBoxes[ScanBodyRotation])->setValue(rotation);
    m_sliders[ScanBodyRotation]->setEnabled(enabled);
    m_spinBoxes[ScanBodyRotation]->setEnabled(enabled);
}

void ImplantsTabWidget::RecordSelectedImplantDefinition()
{
    if (Implants::Implant* implant = SelectedImplant())
        implant->RecordDefinition();
}

Implants::ImplantLayer* ImplantsTabWidget::SelectedPart(unsigned kind) const
{
    Implants::Implant* implant = SelectedImplant();
    return implant && implant->GetDefinition() ? implant->GetDefinition()->GetLayer(kind) : nullptr;
}

Implants::ImplantLayer* ImplantsTabWidget::EditedPart(unsigned kind)
{
    // Tested before recording, so an implant without this part gets no undo step.
    if (!SelectedPart(kind))
        return nullptr;
    RecordSelectedImplantDefinition();
    // The part is looked up again because recording makes the earlier pointer stale.
    return SelectedPart(kind);
}

// Recording comes first, through EditedPart, so that undo also takes back the default segments set
// below. The mesh is rebuilt only after the change, from the new values, and the study hears of it
// last.
void ImplantsTabWidget::EditAbutment(const std::function<void(Implants::ImplantLayer&)>& change)
{
    Implants::ImplantLayer* part = EditedPart(kAbutment);
    if (!part)
        return;
    if (part->heightVector.empty()) {
        // A catalogue abutment without heights gets a plain two-segment one to edit.
        part->SetNumberOfSegments(2);
        part->SetHeightVector({ 30.0, 0.1 });
        part->SetRadiusVector({ 1.0, 1.0, 1.0 });
        // The offset is the negative sum of the heights, here -30.1. The length slots keep that
        // relation.
        part->offset = -(30.0 + 0.1);
    }
    // From here on heightVector has at least one entry, which the crown's change relies on.
    change(*part);
    part->BuildMesh();
    NotifyChanged();
}

void ImplantsTabWidget::AbutmentAngleChanged(int newAngle)
{
    EditAbutment([newAngle](Implants::ImplantLayer& part) {
        // Tenths become degrees, so 125 is stored as 12.5.
        part.topSegmentAngle = double(float(newAngle)) * 0.1;
    });
}

void ImplantsTabWidget::AbutmentRotationChanged(int newAngle)
{
    EditAbutment([newAngle](Implants::ImplantLayer& part) {
        part.rotationAngle = newAngle;
    });
}

void ImplantsTabWidget::CrownLengthChanged(int newLength)
{
    EditAbutment([newLength](Implants::ImplantLayer& part) {
        const double x = float(newLength * 0.1f);
        // The lower end, where the abutment meets the implant, stays.
        part.offset -= x - part.heightVector[0];
        part.SetHeight(0, x);
    });
}

void ImplantsTabWidget::GingivalLengthChanged(int newLength)
{
    // An abutment of three or more segments is shaped in the creator: nothing to record.
    const Implants::ImplantLayer* abutment = SelectedPart(kAbutment);
    if (!abutment || abutment->heightVector.size() > 2)
        return;
    EditAbutment([newLength](Implants::ImplantLayer& part) {
        const double x = float(newLength * 0.1f);
        // With a single segment there is no height 1 to change, so a second segment of the wanted
        // length is added. An abutment without heights doesn't come this way, as EditAbutment has
        // already given it two.
        if (part.heightVector.size() == 1) {
            part.AddSegment(float(x));
            return;
        }
        part.offset -= x - part.heightVector[1];
        part.SetHeight(1, x);
    });
}

// Takes whole degrees and changes only the stored angle; unlike the abutment's edits, it does not
// call BuildMesh.
void ImplantsTabWidget::ScanBodyRotationChanged(int newAngle)
{
    Implants::ImplantLayer* part = EditedPart(kScanBody);
    if (!part)
        return;
    part->rotationAngle = newAngle;
    NotifyChanged();
}

} // namespace Zelk::Components
