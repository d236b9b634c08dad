/*
 * Fills the creator form from an implant definition and writes edits back into that same object.
 * Segment count, offsets and colour go in as soon as they change; the three names wait until Save
 * has passed its checks. The layer combo's index doubles as the layer type, so it decides which
 * layer the segment and offset slots write to. The profile widget holds the same definition
 * pointer and is refreshed after each such write. Changing the definition or the layer runs the
 * other way, from the model into the boxes, through UpdateLayerControls. Until SetDefinition has
 * supplied a definition, the slots store nothing.
 */
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/implantlibrary/ImplantsCreatorRenderAreaWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Range, decimals and value are set before the caller connects a slot, so building the box cannot
// fire one. Values are held to three decimals.
QDoubleSpinBox* MakeOffsetBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(-100.0, 100.0);
    box->setDecimals(3);
    box->setValue(0.0);
    box->setFixedSize(70, 20);
    return box;
}

QLabel* FixedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

} // namespace

// The settings are read once, so which offset box exists and whether the layer row shows are
// settled for the dialog's lifetime. Widgets get their first values before their signals are
// connected, because the slots use m_profile, which is created only near the end.
ImplantsCreatorDialog::ImplantsCreatorDialog(QWidget* parent)
    : QDialog(parent)
{
    setModal(false);
    setMinimumSize(800, 650);
    setMaximumSize(800, 650);
    setWindowTitle(tr("Implant creator"));
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();

    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(5, 5, 5, 5);
    auto lineEdit = [fields] {
        auto* edit = new QLineEdit(fields);
        edit->setMinimumWidth(200);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return edit;
    };
    m_producer = lineEdit();
    m_line = lineEdit();
    m_name = lineEdit();
    grid->addWidget(FixedLabel(tr("Producer"), fields), 0, 0);
    grid->addWidget(m_producer, 0, 1);
    grid->addWidget(FixedLabel(tr("Line"), fields), 1, 0);
    grid->addWidget(m_line, 1, 1);
    grid->addWidget(FixedLabel(tr("Name"), fields), 2, 0);
    grid->addWidget(m_name, 2, 1);

    auto* colourRow = new QWidget(fields);
    auto* colourLayout = new QHBoxLayout(colourRow);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    m_swatch = new QWidget(colourRow);
    m_swatch->setFixedSize(40, 20);
    m_pickColor = new QPushButton(tr("Pick"), colourRow);
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter open
    // the colour picker.
    m_pickColor->setDefault(false);
    m_pickColor->setAutoDefault(false);
    m_pickColor->setMaximumWidth(100);
    connect(m_pickColor, &QPushButton::clicked, this, &ImplantsCreatorDialog::PickColorPushButtonClickedSlot);
    colourLayout->addWidget(m_swatch);
    colourLayout->addWidget(m_pickColor);
    grid->addWidget(FixedLabel(tr("Color"), fields), 3, 0);
    grid->addWidget(colourRow, 3, 1, Qt::AlignLeft);
    auto* gap = new QWidget(fields);
    gap->setFixedHeight(10);
    grid->addWidget(gap, 4, 0);

    m_layerCombo = new QComboBox(fields);
    // The item order matters: the index is used directly as the layer type, so picking Abutment
    // edits type 1. The first item added moves the index from -1 to 0, which would call the slot
    // if it were connected by now.
    m_layerCombo->addItems({ tr("Implant"), tr("Abutment"), tr("Insert") });
    m_layerCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_layerCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ImplantsCreatorDialog::ImplantLayerChangedSlot);
    m_showAllLayers = new QCheckBox(tr("Show all layers"), fields);
    m_showAllLayers->setChecked(true);
    connect(m_showAllLayers, &QCheckBox::stateChanged, this, &ImplantsCreatorDialog::ShowAllLayersStateChangedSlot);
    // The hidden combo stays at index 0, so the slots that read it go on working and edit the
    // body.
    if (settings.HideImplantLayerKind()) {
        m_layerCombo->hide();
        m_showAllLayers->hide();
    } else {
        grid->addWidget(FixedLabel(tr("Implant layer"), fields), 5, 0);
        grid->addWidget(m_layerCombo, 5, 1);
        grid->addWidget(m_showAllLayers, 5, 2);
    }

    m_segments = new SpinBox(fields);
    m_segments->setRange(0, 100);
    m_segments->setValue(0);
    m_segments->setFixedSize(70, 20);
    connect(m_segments, &SpinBox::valueReported, this,
        &ImplantsCreatorDialog::valueChangedClickSlot);
    grid->addWidget(FixedLabel(tr("Number of segments"), fields), 6, 0);
    grid->addWidget(m_segments, 6, 1);
    // Just one of the two offset boxes is made and the other pointer stays null, which is why
    // later code tests each before use.
    if (settings.IsBoneLevelOffsetEnabled()) {
        m_boneLevelOffset = MakeOffsetBox(fields);
        connect(m_boneLevelOffset, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ImplantsCreatorDialog::BoneLevelOffsetValueChangedSlot);
        grid->addWidget(FixedLabel(tr("Bone level offset"), fields), 7, 0);
        grid->addWidget(m_boneLevelOffset, 7, 1);
    } else {
        m_layerOffset = MakeOffsetBox(fields);
        connect(m_layerOffset, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ImplantsCreatorDialog::LayerOffsetValueChangedSlot);
        grid->addWidget(FixedLabel(tr("Layer offset"), fields), 7, 0);
        grid->addWidget(m_layerOffset, 7, 1);
    }

    // Created without a parent because setWidget hands it to the scroll area, which then owns it.
    // Its fixed size is larger than the viewport's height, so long profiles are reached by
    // scrolling.
    m_profile = new ImplantsCreatorRenderAreaWidget(nullptr);
    m_profile->setFixedSize(745, 2500);
    auto* scroll = new QScrollArea(this);
    scroll->setContentsMargins(5, 5, 5, 5);
    scroll->setWidget(m_profile);

    m_save = new QPushButton(tr("Save"), this);
    // Without focus the button is left out of the Tab chain, so stepping through the fields with
    // Enter never lands on Save.
    m_save->setFocusPolicy(Qt::NoFocus);
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &ImplantsCreatorDialog::AddToLibraryClickSlot);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->addWidget(fields, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(scroll, 5000);
    layout->addWidget(m_save, 0, Qt::AlignHCenter | Qt::AlignBottom);
    UpdateLayerControls();
}

// A null definition detaches the form: the texts and swatch keep what they showed, and later edits
// are not stored. The selected layer type is kept from one definition to the next.
void ImplantsCreatorDialog::SetDefinition(Implants::ImplantDefinition* definition)
{
    m_definition = definition;
    if (definition) {
        m_producer->setText(QString::fromStdWString(definition->producer));
        m_line->setText(QString::fromStdWString(definition->line));
        m_name->setText(QString::fromStdWString(definition->name));
        ShowColor(int(definition->color.GetRed()), int(definition->color.GetGreen()), int(definition->color.GetBlue()));
    }
    // The profile must change over before the boxes are filled. Setting an offset box can fire its
    // slot, which redraws the profile, and that would still point at the previous definition,
    // perhaps already destroyed.
    m_profile->SetDefinition(definition);
    UpdateLayerControls();
}

void ImplantsCreatorDialog::ShowColor(int red, int green, int blue)
{
    m_swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);background-image: none;")
                                .arg(red)
                                .arg(green)
                                .arg(blue));
}

// Loads the boxes from the layer chosen in the combo. Only type 0 with a mesh file locks the
// controls: for such an implant the abutment and insert can still be edited, and switching to them
// enables the boxes again.
void ImplantsCreatorDialog::UpdateLayerControls()
{
    if (!m_definition)
        return;
    bool editable = true;
    const int type = m_layerCombo->currentIndex();
    if (const Implants::ImplantLayer* layer = m_definition->GetLayer(unsigned(type))) {
        m_segments->setValue(int(layer->numberOfSegments));
        if (m_layerOffset)
            m_layerOffset->setValue(layer->offset);
        // A body drawn from a mesh file keeps the profile it came with.
        editable = type != 0 || layer->meshFile.empty();
    }
    if (m_boneLevelOffset)
        m_boneLevelOffset->setValue(m_definition->boneLevelOffset);
    for (QWidget* widget : { static_cast<QWidget*>(m_profile), static_cast<QWidget*>(m_segments),
             static_cast<QWidget*>(m_layerOffset), static_cast<QWidget*>(m_boneLevelOffset) })
        if (widget)
            widget->setEnabled(editable);
}

void ImplantsCreatorDialog::ImplantLayerChangedSlot(int index)
{
    // The combo's index has already changed when this runs, so an offset slot fired by the refill
    // below writes to the newly chosen layer, and the profile has to show that layer too.
    m_profile->SetCurrentLayer(index);
    UpdateLayerControls();
}

void ImplantsCreatorDialog::ShowAllLayersStateChangedSlot(int)
{
    m_profile->SetShowAllLayers(m_showAllLayers->isChecked());
}

void ImplantsCreatorDialog::valueChangedClickSlot(int value)
{
    // A negative count is raised to 0 before the cast, since -1 as unsigned would ask for billions
    // of segments.
    if (m_definition)
        if (Implants::ImplantLayer* layer = m_definition->GetLayer(unsigned(m_layerCombo->currentIndex())))
            layer->SetNumberOfSegments(unsigned(std::max(0, value)));
    m_profile->UpdateView();
}

void ImplantsCreatorDialog::LayerOffsetValueChangedSlot(double value)
{
    if (!m_definition)
        return;
    if (Implants::ImplantLayer* layer = m_definition->GetLayer(unsigned(m_layerCombo->currentIndex())))
        layer->offset = value;
    // One layer's offset can move the whole drawing. With the body at 0, taking the abutment to -4
    // makes the profile shift everything down by 4, so the abutment starts at the top margin and
    // the body lower.
    m_profile->UpdateView();
}

void ImplantsCreatorDialog::BoneLevelOffsetValueChangedSlot(double value)
{
    if (!m_definition)
        return;
    m_definition->boneLevelOffset = value;
    m_profile->UpdateView();
}

void ImplantsCreatorDialog::PickColorPushButtonClickedSlot()
{
    QColor picked;
    if (!UserDialogs::Current().GetColor(nullptr, tr("Color"), picked) || !picked.isValid())
        return;
    // The colour takes parts from 0 to 1, so a picked 51 becomes 0.2. The swatch is then fed from
    // this object through the same getters SetDefinition uses.
    const Geometry::Color colour(picked.red() / 255.0f, picked.green() / 255.0f, picked.blue() / 255.0f, 1.0f);
    ShowColor(int(colour.GetRed()), int(colour.GetGreen()), int(colour.GetBlue()));
    if (m_definition)
        m_definition->color = colour;
}

// All checks come before the first write, so a refused Save leaves the definition's names as they
// were. Nothing is put into the library here; success only closes the dialog as accepted.
void ImplantsCreatorDialog::AddToLibraryClickSlot()
{
    if (!m_definition)
        return;
    const std::wstring producer = m_producer->text().toStdWString();
    const std::wstring line = m_line->text().toStdWString();
    const std::wstring name = m_name->text().toStdWString();
    UserDialogs& dialogs = UserDialogs::Current();
    if (producer.empty())
        return dialogs.ShowWarning(this, tr("Warning"), tr("Please enter the name of the producer.\n"));
    if (line.empty())
        return dialogs.ShowWarning(this, tr("Warning"), tr("Please enter the name of the line.\n"));
    if (name.empty())
        return dialogs.ShowWarning(this, tr("Warning"), tr("Please enter the name of the implant.\n"));
    // The library is searched only when a name differs, because a model being edited may itself be
    // listed under its present names and would count as its own duplicate.
    const bool renamed
        = producer != m_definition->producer || line != m_definition->line || name != m_definition->name;
    if (renamed && Implants::ImplantsLibrary::Instance()->Contains(producer, line, name))
        return dialogs.ShowCritical(this, tr("Error"),
            tr("Implant '%1 - %2 - %3' is already in the Implants Library!\nPlease change the name of the implant.")
                .arg(m_producer->text(), m_line->text(), m_name->text()));
    // The sum runs over all three layers, so an implant with counts 0, 2 and 0 passes, and only
    // one with no segments anywhere is refused.
    unsigned segments = 0;
    for (unsigned type : { 0u, 1u, 2u })
        if (const Implants::ImplantLayer* layer = m_definition->GetLayer(type))
            segments += layer->numberOfSegments;
    if (segments == 0)
        return dialogs.ShowWarning(this, tr("Warning"), tr("Implant must have at least one segment.\n"));
    m_definition->name = name;
    m_definition->line = line;
    m_definition->producer = producer;
    if (m_boneLevelOffset)
        m_definition->boneLevelOffset = m_boneLevelOffset->value();
    accept();
}

void ImplantsCreatorDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        event->accept();
        // Posting a Tab lets Qt's usual focus handling choose the next control. The event must be
        // on the heap, since postEvent takes ownership and deletes it after delivery.
        QApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), false, 1));
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace Zelk::Components
