/*
 * Drives a tool bar that shows and edits the selected implant of a study's current scene: its
 * model, body size, abutment and guiding sleeve. CreateControls builds the buttons and their
 * pop-up editors and must run once, after toolBar is set and before an implant is shown. SetStudy
 * then reads the implant into the controls, and is called again as a full refresh. In the other
 * direction an editor reports an integer to a slot, which fetches the layer through EditedLayer,
 * changes it, redraws its button and repaints the views. The sleeve slots also keep the last used
 * sizes in the application settings, which serve as defaults for the next sleeve.
 */
#include "zelk/components/window/ImplantPropertiesToolbar.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/ScrollBar.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryImplantAlignment.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/history/Gesture.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/implants/SceneImplants.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

// The pictures are drawn by the build into a resource of this library; a second registration is ignored.
static void RegisterImplantToolbarPictures() { Q_INIT_RESOURCE(implant_toolbar_pictures); }

namespace Zelk::Components {

namespace {

// Every value picture is composed on this background with this ink, whatever the skin.
const QColor kCanvas(QStringLiteral("#DDDEE0"));
const QColor kInk(QStringLiteral("#385e7d"));
// A value the selected implant does not have: its picture alone, no text drawn on it.
const QString kNoValue;

// Fixed notation with one decimal. The cylinder distance list relies on it too: its entries and
// the current spacing are matched as texts made here.
QString Number(double value) { return QString::number(value, 'f', 1); }
// Rounds to whole degrees, so 12.6 reads 13°, while the matching slider, set through int(), stands
// at 12.
QString Degrees(double value) { return QString::number(value, 'f', 0) + QChar(0x00B0); }

QString Resource(const char* name)
{
    return ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(QString::fromLatin1(name));
}

// The style draws the disabled state, which stays readable in every skin: the tool bar is disabled
// whenever no implant is selected.
QIcon Picture(const char* name) { return QIcon(Resource(name)); }

// The context must be the same as in the QT_TRANSLATE_NOOP marks of kNames, or the lookup finds no
// translation.
QString Translate(const char* text) { return QCoreApplication::translate("ImplantPropertiesToolbar", text); }

// The pictures of the value buttons.
const char* const kPictures[ImplantPropertiesToolbar::ControlCount] = { nullptr, nullptr, "toolbar/diameter_bg.png",
    "toolbar/length_bg.png", "toolbar/angle_bg.png", "toolbar/rotation_bg.png", "toolbar/gingivallength_bg.png",
    "toolbar/crownlength_bg.png", nullptr, "toolbar/length2_bg.png", "toolbar/distance_bg.png",
    "toolbar/diameter_bg.png", "toolbar/rotation_bg.png", "toolbar/distance_bg.png" };

// What the buttons are for, their tool tips; a model button without a model shows its own name.
const char* const kNames[ImplantPropertiesToolbar::ControlCount] = {
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Brand"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Type"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Diameter"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Length"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Angle"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Rotation"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Gingival length"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Crown length"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Guiding type"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Guiding length"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Cylinder distance"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Inner diameter"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Rotation"),
    QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Height above implant"),
};

} // namespace

ImplantPropertiesToolbar::ImplantPropertiesToolbar() { RegisterImplantToolbarPictures(); }

ImplantPropertiesToolbar::~ImplantPropertiesToolbar() = default;

// Makes each button a child of toolBar but does not place it in the bar's layout. The later
// methods use the buttons and editors made here, several of them without a null check.
void ImplantPropertiesToolbar::CreateControls()
{
    if (!toolBar)
        return;
    for (int control = 0; control < ControlCount; ++control) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QStringLiteral("implantProp"));
        button->setToolTip(Translate(kNames[control]));
        button->setPopupMode(QToolButton::InstantPopup);
        m_controls[control] = button;
    }
    ShowModel(Brand, kNoValue);
    ShowModel(Type, kNoValue);
    connect(m_controls[Brand], &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantBrand);
    connect(m_controls[Type], &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantType);
    connect(m_controls[Diameter], &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantDiameter);
    connect(m_controls[Length], &QToolButton::clicked, this, &ImplantPropertiesToolbar::ChangeImplantLength);
    // These buttons open their editor on the press, so the slot listens to pressed rather than
    // clicked. It gives an abutment without segments a default shape for the editors to work on.
    for (Control control : { AbutmentAngle, GingivalLength, CrownLength })
        connect(m_controls[control], &QToolButton::pressed, this, &ImplantPropertiesToolbar::AbutmentPropertyClicked);
    QToolButton* guidingType = m_controls[GuidingType];
    guidingType->setIcon(Picture("toolbar/guiding.png"));
    guidingType->setCheckable(true);
    // This button has no editor; it is a plain switch, so it gives up the instant pop-up set for
    // all buttons above.
    guidingType->setPopupMode(QToolButton::DelayedPopup);
    connect(guidingType, &QToolButton::clicked, this, &ImplantPropertiesToolbar::GuidingTypeChanged);

    // The editor of each value, popping up from its button.
    const struct {
        // Index into both m_controls and m_editors, so the loop below can store the editor where
        // SetEditorValue looks for it.
        Control control;
        bool scrollBar;
        // Minimum width in pixels, then the range in the editor's integer steps: whole degrees for
        // angles and rotations, tenths for lengths, heights and diameters. A guiding length of 30
        // to 200 thus means 3.0 to 20.0.
        int width, low, high;
        // Receives the raw integer step; each slot does its own scaling.
        void (ImplantPropertiesToolbar::*slot)(int);
    } editors[] = {
        { AbutmentAngle, false, 100, -45, 45, &ImplantPropertiesToolbar::AbutmentAngleChanged },
        { AbutmentRotation, false, 200, 0, 359, &ImplantPropertiesToolbar::AbutmentRotationChanged },
        { GingivalLength, false, 200, 1, 300, &ImplantPropertiesToolbar::GingivalLengthChanged },
        { CrownLength, false, 200, 1, 300, &ImplantPropertiesToolbar::CrownLengthChanged },
        { GuidingLength, true, 200, 30, 200, &ImplantPropertiesToolbar::GuidingLengthChanged },
        { InnerDiameter, false, 200, 5, 22, &ImplantPropertiesToolbar::GuidingInnerDiameterChanged },
        { GuidingRotation, false, 200, 0, 360, &ImplantPropertiesToolbar::GuidingRotationChanged },
        { HeightAboveImplant, true, 200, 5, 200, &ImplantPropertiesToolbar::GuidingHeightAboveImplantChanged },
    };
    for (const auto& e : editors) {
        QToolButton* button = m_controls[e.control];
        QAbstractSlider* editor = nullptr;
        // valueReported is a signal of ScrollBar and of Slider, not of QAbstractSlider, so it is
        // connected while the concrete type is known. From there on both are handled through the
        // common base.
        if (e.scrollBar) {
            auto* bar = new ScrollBar(Qt::Horizontal, button);
            connect(bar, &ScrollBar::valueReported, this, e.slot);
            editor = bar;
        } else {
            auto* slider = new Slider(Qt::Horizontal, button);
            connect(slider, &Slider::valueReported, this, e.slot);
            editor = slider;
        }
        editor->setMinimumWidth(e.width);
        editor->setRange(e.low, e.high);
        const Control control = e.control;
        // Ends a drag. A slot that changed the settings while the handle was held only left
        // m_settingsPending set; Qt has already cleared the slider-down state when sliderReleased
        // arrives, so the save goes through this time.
        connect(editor, &QAbstractSlider::sliderReleased, this, [this, control] {
            if (m_settingsPending)
                SaveSettingsAfterGesture(control);
        });
        auto* action = new QWidgetAction(button);
        // The action takes ownership of the editor, and the button shows it as the content of its
        // pop-up menu.
        action->setDefaultWidget(editor);
        button->addAction(action);
        m_editors[e.control] = editor;
    }
    // The distance is one of a few values listed by the sleeve itself, hence a list instead of a
    // slider. UpdateGuidingControls fills it.
    m_distances = new QComboBox(m_controls[CylinderDistance]);
    // activated is emitted for a choice by the user, not when code refills the list or changes its
    // current entry.
    connect(m_distances, qOverload<int>(&QComboBox::activated), this,
        &ImplantPropertiesToolbar::GuidingCylinderDistanceChanged);
    auto* distanceAction = new QWidgetAction(m_controls[CylinderDistance]);
    distanceAction->setDefaultWidget(m_distances);
    m_controls[CylinderDistance]->addAction(distanceAction);
    // Not a QAbstractSlider: SetEditorValue and SaveSettingsAfterGesture cast the entry and get
    // null for this control.
    m_editors[CylinderDistance] = m_distances;

    // Starts behind Brand and Type, which show text and have no picture in kPictures. GuidingType
    // has a fixed icon and a null entry there, and Length has its own drawing.
    for (int control = Diameter; control < ControlCount; ++control)
        if (control != GuidingType && control != Length)
            RenderValueIcon(Control(control), kNoValue, Resource(kPictures[control]));
    RenderLengthIcon(kNoValue);
}

// Draws the picture at the top and the text centred in the lower half of one pixmap, which becomes
// the button's icon. Empty text leaves the picture alone.
void ImplantPropertiesToolbar::RenderValueIcon(Control control, const QString& text, const QString& picture)
{
    QToolButton* button = m_controls[control];
    if (!button)
        return;
    const QPixmap background(picture);
    const QFontMetrics metrics(button->font());
    // Wide enough for the longer of text and picture. The 1 keeps the canvas valid when there is
    // neither text nor a loadable picture, since QPainter can't paint on a null pixmap.
    const int width = std::max({ metrics.horizontalAdvance(text), background.width(), 1 });
    // At least two text lines high, so that the lower half holds one. With a picture of 32 and a
    // font height of 20 the canvas is 40 high and the text takes the rows from 20 on.
    const int height = std::max(background.height(), metrics.height() * 2);
    QPixmap canvas(width, height);
    canvas.fill(kCanvas);
    {
        // The painter lives in its own block so that painting has ended before the pixmap is
        // copied into the icon.
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, background);
        painter.setPen(kInk);
        painter.drawText(QRect(0, height / 2, width, height / 2), Qt::AlignCenter, text);
    }
    button->setIcon(QIcon(canvas));
    // Without this the icon would be scaled down to the style's default icon size and the value
    // would be hard to read.
    button->setIconSize(canvas.size());
    // The value also stands as the button's text, for tools that read it.
    button->setText(text);
}

// An empty text falls back to the translated name of the button, so a model button is not left
// blank.
void ImplantPropertiesToolbar::ShowModel(Control control, const QString& text)
{
    if (QToolButton* button = m_controls[control])
        button->setText(text.isEmpty() ? Translate(kNames[control]) : text);
}

// Unlike RenderValueIcon, this sets the text beside the picture's left edge, on a canvas of fixed
// height 32.
void ImplantPropertiesToolbar::RenderLengthIcon(const QString& text)
{
    QToolButton* button = m_controls[Length];
    if (!button)
        return;
    const QFontMetrics metrics(button->font());
    // Room for a usual length also without one, so the bar keeps its place when an implant is chosen.
    const int textWidth = std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(QStringLiteral("00.0")));
    // The text area starts at 8 and is textWidth + 2 wide, so it ends exactly at the right edge:
    // for a text width of 30 the canvas is 40 and the area runs from 8 to 40.
    QPixmap canvas(textWidth + 10, 32);
    canvas.fill(kCanvas);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, QPixmap(Resource("toolbar/length_bg.png")));
        painter.setPen(kInk);
        painter.drawText(QRect(8, 0, textWidth + 2, 32), Qt::AlignCenter, text);
    }
    button->setIcon(QIcon(canvas));
    button->setIconSize(canvas.size());
    button->setText(text);
}

// Moves an editor to a value read from the implant. Signals are blocked because a report would
// come back to the slot as an edit, recording a step and changing the implant by the rounding of
// the slider. QAbstractSlider clamps a value outside its range.
void ImplantPropertiesToolbar::SetEditorValue(Control control, int value)
{
    if (auto* editor = qobject_cast<QAbstractSlider*>(m_editors[control])) {
        const QSignalBlocker blocker(editor);
        editor->setValue(value);
    }
}

// Looked up anew on every call and not stored, since scene and selection can change between two
// signals. Null without a study, a scene or a selected implant.
Implants::Implant* ImplantPropertiesToolbar::SelectedImplant() const
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    return scene ? Implants::GetSelectedImplant(*scene) : nullptr;
}

// Also serves as the full refresh: the slots call it with the current study after a change that
// touches many controls. A null study clears the bar.
void ImplantPropertiesToolbar::SetStudy(Studies::Study* newStudy)
{
    study = newStudy;
    if (Implants::Implant* implant = SelectedImplant())
        UpdateFromImplant(implant);
    else
        ClearControls();
}

void ImplantPropertiesToolbar::Retranslate()
{
    for (int control = 0; control < ControlCount; ++control)
        if (m_controls[control])
            m_controls[control]->setToolTip(Translate(kNames[control]));
    // The model buttons may be showing their own names, which are translated texts too; the
    // refresh renews them.
    SetStudy(study);
}

void ImplantPropertiesToolbar::ClearControls()
{
    if (!toolBar)
        return;
    toolBar->setEnabled(false);
    ShowModel(Brand, kNoValue);
    ShowModel(Type, kNoValue);
    for (Control control : { Diameter, AbutmentAngle, AbutmentRotation, GingivalLength, CrownLength })
        RenderValueIcon(control, kNoValue, Resource(kPictures[control]));
    RenderLengthIcon(kNoValue);
    toolBar->update();
}

// Fills the controls from the implant's definition by layer number: 0 is the body, 1 the abutment,
// 9 the guiding sleeve. An implant without a definition leaves the bar as it was.
void ImplantPropertiesToolbar::UpdateFromImplant(Implants::Implant* implant)
{
    if (!toolBar || !implant || !implant->GetDefinition())
        return;
    toolBar->setEnabled(true);
    const Implants::ImplantDefinition& definition = *implant->GetDefinition();
    ShowModel(Brand, QString::fromStdWString(definition.producer));
    ShowModel(Type, QString::fromStdWString(definition.line));
    const Implants::ImplantLayer* body = definition.GetLayer(0);
    // Layers store radii while the button shows a diameter: a first radius of 1.75 reads 3.5. A
    // missing body reads 0.0.
    RenderValueIcon(Diameter, Number(body ? 2.0 * body->GetFirstRadius() : 0.0), Resource(kPictures[Diameter]));
    RenderLengthIcon(Number(Implants::GetBodyLength(*implant, false)));

    if (const Implants::ImplantLayer* abutment = definition.GetLayer(1)) {
        RenderValueIcon(AbutmentAngle, Number(abutment->topSegmentAngle), Resource(kPictures[AbutmentAngle]));
        // int() cuts off the fraction, so an angle of 12.7 is written out on the button while the
        // slider stands at 12. The layer keeps 12.7 until the user moves the slider.
        SetEditorValue(AbutmentAngle, int(abutment->topSegmentAngle));
        RenderValueIcon(AbutmentRotation, Degrees(abutment->rotationAngle), Resource(kPictures[AbutmentRotation]));
        SetEditorValue(AbutmentRotation, int(abutment->rotationAngle));
        const std::vector<double>& h = abutment->heightVector;
        // A layer without segments stands for an implant that has no abutment yet;
        // AbutmentPropertyClicked can give it one.
        if (abutment->numberOfSegments == 0 || h.empty()) {
            RenderValueIcon(GingivalLength, kNoValue, Resource(kPictures[GingivalLength]));
            RenderValueIcon(CrownLength, kNoValue, Resource(kPictures[CrownLength]));
        } else {
            // The gingival part is all that lies below the crown, the segment with index 0. With a
            // length of 25.0 and h[0] of 23.0 it reads 2.0.
            RenderValueIcon(
                GingivalLength, Number(abutment->GetLength() - h[0]), Resource(kPictures[GingivalLength]));
            RenderValueIcon(CrownLength, Number(h[0]), Resource(kPictures[CrownLength]));
            // Tenths, rounded by the added half: 23.04 gives 230.9 and so 230.
            SetEditorValue(CrownLength, int(h[0] * 10.0 + 0.5));
            // The slider edits the segment with index 1 only, so an abutment of one segment leaves
            // it where it was.
            if (h.size() >= 2)
                SetEditorValue(GingivalLength, int(h[1] * 10.0 + 0.5));
        }
    } else {
        for (Control control : { AbutmentAngle, AbutmentRotation, GingivalLength, CrownLength })
            RenderValueIcon(control, kNoValue, Resource(kPictures[control]));
    }

    // dynamic_cast passes null through, so a missing layer 9 and one of another type both end in
    // the else branch.
    if (auto* guiding = dynamic_cast<Implants::GuidingLayer*>(definition.GetLayer(9))) {
        UpdateGuidingControls(*guiding);
    } else {
        for (Control control : { GuidingLength, GuidingRotation, CylinderDistance })
            RenderValueIcon(control, kNoValue, Resource(kPictures[control]));
    }
    if (lockImplantsAction)
        lockImplantsAction->setIcon(Picture(implant->IsMovementLocked() ? "toolbar/lock2.png" : "toolbar/unlock2.png"));
    toolBar->update();
}

// Shows the sleeve in its controls, but is not a pure display: a diameter above the allowed range
// is lowered here through GuidingInnerDiameterChanged, which also changes the stored settings.
void ImplantPropertiesToolbar::UpdateGuidingControls(Implants::GuidingLayer& guiding)
{
    {
        const QSignalBlocker blocker(m_controls[GuidingType]);
        m_controls[GuidingType]->setChecked(guiding.dual);
    }
    m_controls[GuidingRotation]->setEnabled(true);
    RenderValueIcon(GuidingRotation, Degrees(guiding.rotationAngle), Resource(kPictures[GuidingRotation]));
    SetEditorValue(GuidingRotation, int(guiding.rotationAngle));

    const std::vector<float> distances = guiding.GetCylinderDistances();
    if (distances.empty()) {
        m_controls[CylinderDistance]->setEnabled(false);
        RenderValueIcon(CylinderDistance, kNoValue, Resource(kPictures[CylinderDistance]));
    } else {
        m_controls[CylinderDistance]->setEnabled(true);
        const QSignalBlocker blocker(m_distances);
        m_distances->clear();
        for (float distance : distances)
            m_distances->addItem(Number(distance));
        // Selects the entry with the same text, so the comparison works at one decimal: a spacing
        // of 4.04 picks the entry 4.0. Without a match the first entry, current since the refill,
        // stays selected.
        m_distances->setCurrentText(Number(guiding.sleeveSpacing));
        RenderValueIcon(CylinderDistance, Number(guiding.sleeveSpacing), Resource(kPictures[CylinderDistance]));
    }

    auto* diameter = qobject_cast<QAbstractSlider*>(m_editors[InnerDiameter]);
    if (guiding.radiusVector.empty()) {
        // Clamped by the slider to the lower end of its range.
        SetEditorValue(InnerDiameter, 0);
        RenderValueIcon(InnerDiameter, kNoValue, Resource(kPictures[InnerDiameter]));
    } else {
        // Lowest and highest inner diameter; both entries are read, so the vector must hold two
        // values.
        const std::vector<float> range = guiding.GetInnerDiameterRange();
        {
            const QSignalBlocker blocker(diameter);
            // The range has to be set before the value further down, which would otherwise be
            // clamped to the old limits. Its signals are blocked because narrowing the range can
            // move the value.
            diameter->setRange(int(range[0] * 10.0f + 0.5f), int(range[1] * 10.0f + 0.5f));
        }
        // Compares diameters: with an upper limit of 2.2 and a radius of 1.5, 2.2 is below 3.0 and
        // the sleeve is brought down to step 22, a radius of 1.1.
        if (double(range[1]) < 2.0 * guiding.radiusVector.front()) {
            // The diameter follows the new range: no step of its own.
            const History::GestureScope unrecorded(History::kUnrecorded);
            // The slot draws the button itself, which is why this branch has no RenderValueIcon.
            GuidingInnerDiameterChanged(int(range[1] * 10.0f + 0.5f));
        } else {
            // Up to six significant digits without trailing zeros: 2.0 reads 2, and 1.25 is not
            // rounded to one decimal.
            RenderValueIcon(InnerDiameter, QString::number(2.0 * guiding.radiusVector.front(), 'g', 6),
                Resource(kPictures[InnerDiameter]));
        }
        // Twenty times the radius is the diameter in tenths: 1.1 gives 22. The radius is read
        // again because the call above may have changed it.
        if (!guiding.radiusVector.empty())
            SetEditorValue(InnerDiameter, int(20.0 * guiding.radiusVector.front() + 0.5));
    }

    const auto& general = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    const std::vector<float> above = guiding.GetHeightAboveImplantRange();
    // No heights means no sleeve yet. The buttons stay without a value while the sliders wait at
    // the lowest height and the last used length; moving the length slider creates the sleeve.
    if (guiding.heightVector.empty()) {
        SetEditorValue(HeightAboveImplant, int(above[0] * 10.0f + 0.5f));
        RenderValueIcon(HeightAboveImplant, kNoValue, Resource(kPictures[HeightAboveImplant]));
        SetEditorValue(GuidingLength, int(general.sleevesCylinderHeight * 10.0f + 0.5f));
        RenderValueIcon(GuidingLength, kNoValue, Resource(kPictures[GuidingLength]));
        return;
    }
    RenderValueIcon(GuidingLength, Number(guiding.heightVector.front()), Resource(kPictures[GuidingLength]));
    SetEditorValue(GuidingLength, int(guiding.heightVector.front() * 10.0 + 0.5));
    Implants::Implant* implant = SelectedImplant();
    const Implants::ImplantLayer* body
        = implant && implant->GetDefinition() ? implant->GetDefinition()->GetLayer(0) : nullptr;
    // The gap between the sleeve's lower end and the top of the body, the reverse of the sum in
    // GuidingHeightAboveImplantChanged. With a body offset of 0, a sleeve offset of -15 and a
    // length of 10 it is 5.0. A missing body counts as offset 0.
    const double d = (body ? body->offset : 0.0) - guiding.offset - guiding.GetLength();
    if (auto* bar = qobject_cast<QAbstractSlider*>(m_editors[HeightAboveImplant])) {
        const QSignalBlocker blocker(bar);
        bar->setRange(5, 200);
    }
    RenderValueIcon(HeightAboveImplant, Number(d), Resource(kPictures[HeightAboveImplant]));
    // Rounds to the nearest tenth on both sides of zero: -0.26 gives -3, where adding 0.5 would
    // give -2. The slider then clamps a negative value to its minimum, while the button shows the
    // true one.
    SetEditorValue(HeightAboveImplant, int(d * 10.0 + (d >= 0 ? 0.5 : -0.5)));
}

// For looking only: nothing is recorded. Slots test their conditions on this layer first, so that
// a change that can't be made leaves no step in the history.
Implants::ImplantLayer* ImplantPropertiesToolbar::SelectedLayer(unsigned layerType) const
{
    Implants::Implant* implant = SelectedImplant();
    return implant && implant->GetDefinition() ? implant->GetDefinition()->GetLayer(layerType) : nullptr;
}

// Gives the layer for a change, after recording the definition as it stands. The layer is looked
// up again after that, so callers go on with the pointer returned here and not with an earlier one
// from SelectedLayer.
Implants::ImplantLayer* ImplantPropertiesToolbar::EditedLayer(unsigned layerType)
{
    if (!SelectedLayer(layerType))
        return nullptr;
    SelectedImplant()->RecordDefinition();
    return SelectedLayer(layerType);
}

void ImplantPropertiesToolbar::RepaintViews()
{
    if (study)
        study->Repaint();
}

// The settings in memory are already changed when this is called; it only decides when to save
// them. While the control's slider is held down the save is put off to its release, so a drag
// saves once and not at each step. Keyboard or wheel changes save at once.
void ImplantPropertiesToolbar::SaveSettingsAfterGesture(Control control)
{
    auto* editor = qobject_cast<QAbstractSlider*>(m_editors[control]);
    if (editor && editor->isSliderDown()) {
        m_settingsPending = true;
        return;
    }
    m_settingsPending = false;
    ApplicationSettings::ApplicationSettings::Instance().SaveSettings();
}

void ImplantPropertiesToolbar::LockSelectedImplantTriggered()
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant)
        return;
    const bool locked = implant->IsMovementLocked();
    if (lockImplantsAction)
        lockImplantsAction->setIcon(Picture(locked ? "toolbar/lock2.png" : "toolbar/unlock2.png"));
    implant->SetMovementLocked(!locked);
}

void ImplantPropertiesToolbar::WasteSelectedImplantTriggered()
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // Tested before the question, so the user is not asked about an implant that isn't there.
    if (!scene || !SelectedImplant())
        return;
    if (UserDialogs::Current().AskYesNo(
            nullptr, Translate("Remove implant"), Translate("Are you sure you want to remove selected implant?")))
        Geometry::AppliancesOf(*scene).RemoveSelectedImplant();
}

void ImplantPropertiesToolbar::SetLeadingAbutmentTriggered()
{
    // The condition covers both tests: && binds tighter than ?:, so the scene is null without a
    // study or without a selected implant.
    if (Geometry::Geometry* scene = study && SelectedImplant() ? study->GetCurrentGeometry() : nullptr)
        Geometry::AppliancesOf(*scene).SetSelectedImplantLeadingAbutment();
}

void ImplantPropertiesToolbar::AlignAbutmentTriggered()
{
    Geometry::Geometry* scene = study && SelectedImplant() ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // An alignment refused as too wide ends in the warning without a refresh; any other result
    // reads the controls again from the implant.
    if (Geometry::AlignAbutment(*scene) == Geometry::AbutmentAlignment::TooWide)
        UserDialogs::Current().ShowWarning(nullptr, Translate("Warning"),
            Translate("Can not align selected abutment: top segment angle would be too wide"));
    else
        UpdateFromImplant(SelectedImplant());
}

// Opens the library on the given filter and takes ownership of it; null opens it without one. The
// dialog is made on first use, belongs to the tool bar and is kept for later openings.
void ImplantPropertiesToolbar::ChangeImplantProperty(Implants::ImplantDefinition* filter)
{
    std::unique_ptr<Implants::ImplantDefinition> owned(filter);
    if (!m_libraryDialog) {
        m_libraryDialog = new ImplantsLibraryDialog(toolBar, false);
        m_libraryDialog->setModal(false);
        connect(m_libraryDialog, &QDialog::accepted, this, &ImplantPropertiesToolbar::ImplantsLibraryDialogAccepted);
        // A cancelled choice drops the filter as well, just as an accepted one does in
        // ImplantsLibraryDialogAccepted.
        connect(m_libraryDialog, &QDialog::rejected, this, [this] { m_libraryDialog->SetFilterDefinition(nullptr); });
    }
    m_libraryDialog->SetFilterDefinition(std::move(owned));
    m_libraryDialog->SetManageMode(false);
    // Returns at once; the choice arrives later through the accepted signal.
    m_libraryDialog->open();
}

void ImplantPropertiesToolbar::ChangeImplantBrand() { ChangeImplantProperty(nullptr); }

void ImplantPropertiesToolbar::ChangeImplantType()
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant || !implant->GetDefinition())
        return;
    // A copy, so emptying fields for the filter leaves the implant itself untouched. Here the line
    // and the body's segments are emptied; the other fields, such as the producer, stay as they
    // are.
    auto filter = std::make_unique<Implants::ImplantDefinition>(*implant->GetDefinition());
    filter->line.clear();
    if (Implants::ImplantLayer* body = filter->GetLayer(0))
        body->SetNumberOfSegments(0);
    // release() hands the copy over to ChangeImplantProperty, which deletes it or passes it on to
    // the dialog.
    ChangeImplantProperty(filter.release());
}

void ImplantPropertiesToolbar::ChangeImplantDiameter()
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant || !implant->GetDefinition())
        return;
    auto filter = std::make_unique<Implants::ImplantDefinition>(*implant->GetDefinition());
    // Empties only the body's radii; its heights and the model stay in the filter.
    if (Implants::ImplantLayer* body = filter->GetLayer(0))
        body->radiusVector.clear();
    ChangeImplantProperty(filter.release());
}

void ImplantPropertiesToolbar::ChangeImplantLength()
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant || !implant->GetDefinition())
        return;
    auto filter = std::make_unique<Implants::ImplantDefinition>(*implant->GetDefinition());
    // The counterpart of ChangeImplantDiameter: the heights are emptied and the radii stay.
    if (Implants::ImplantLayer* body = filter->GetLayer(0))
        body->heightVector.clear();
    ChangeImplantProperty(filter.release());
}

void ImplantPropertiesToolbar::ImplantsLibraryDialogAccepted()
{
    if (!m_libraryDialog)
        return;
    m_libraryDialog->SetFilterDefinition(nullptr);
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // Checked again because the dialog returned control when it opened, and the selection may be
    // another one by now.
    if (!scene || !SelectedImplant())
        return;
    const int index = m_libraryDialog->GetSelectedImplantIndex();
    // A negative index means nothing was chosen; it must not reach the conversion to std::size_t,
    // which would turn -1 into a huge index.
    const Implants::ImplantDefinition* chosen
        = index < 0 ? nullptr : Implants::ImplantsLibrary::Instance()->GetDefinition(std::size_t(index));
    // The refresh is needed only after a real replacement, which can change every value on the
    // bar.
    if (chosen && Implants::SceneImplants::ReplaceSelectedImplantDefinition(*scene, *chosen))
        SetStudy(study);
}

// Runs when the creator opened by GingivalLengthChanged is accepted, and puts the definition
// edited there into the scene. The implant is untouched until then.
void ImplantPropertiesToolbar::ImplantsCreatorDialogTriggered()
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    const Implants::ImplantDefinition* edited = m_creatorDialog ? m_creatorDialog->GetDefinition() : nullptr;
    if (scene && edited && SelectedImplant() && Implants::SceneImplants::ReplaceSelectedImplantDefinition(*scene, *edited))
        SetStudy(study);
}

void ImplantPropertiesToolbar::AbutmentPropertyClicked()
{
    Implants::ImplantLayer* abutment = SelectedLayer(1);
    // Acts only on an abutment without segments; an existing shape is left alone, so pressing the
    // button again changes nothing.
    if (!abutment || abutment->numberOfSegments != 0)
        return;
    abutment = EditedLayer(1);
    abutment->SetHeightVector({ 23.0, 2.0 });
    // Two segments need three radii, one for each end and one for the joint between them.
    abutment->SetRadiusVector({ 1.0, 1.0, 1.0 });
    // The offset is the negative total length, 25, so offset plus length is 0 at the lower end.
    // The length slots keep that sum constant.
    abutment->offset = -(23.0 + 2.0);
    abutment->BuildMesh();
    // All abutment controls were without a value, so the whole bar is read again instead of a
    // single button.
    SetStudy(study);
    RepaintViews();
}

// The bend is part of the shape, so the mesh is built again before the views are repainted.
void ImplantPropertiesToolbar::AbutmentAngleChanged(int newAngle)
{
    Implants::ImplantLayer* abutment = SelectedLayer(1);
    if (!abutment || abutment->numberOfSegments == 0)
        return;
    abutment = EditedLayer(1);
    abutment->topSegmentAngle = newAngle;
    RenderValueIcon(AbutmentAngle, Number(newAngle), Resource(kPictures[AbutmentAngle]));
    abutment->BuildMesh();
    RepaintViews();
}

// Sets the layer's angle and repaints; the mesh is not built again for a rotation.
void ImplantPropertiesToolbar::AbutmentRotationChanged(int newAngle)
{
    Implants::ImplantLayer* abutment = SelectedLayer(1);
    if (!abutment || abutment->numberOfSegments == 0)
        return;
    abutment = EditedLayer(1);
    abutment->rotationAngle = newAngle;
    RenderValueIcon(AbutmentRotation, Degrees(newAngle), Resource(kPictures[AbutmentRotation]));
    RepaintViews();
}

void ImplantPropertiesToolbar::CrownLengthChanged(int newLength)
{
    Implants::ImplantLayer* abutment = SelectedLayer(1);
    if (!abutment || abutment->numberOfSegments == 0 || abutment->heightVector.empty())
        return;
    abutment = EditedLayer(1);
    // From tenths to a length: step 235 gives 23.5. Starting from a height of 23.0 and an offset
    // of -25.0, the offset becomes -25.5 and the lower end stays at 0.
    const double x = newLength * double(0.1f);
    // The lower end, where the abutment meets the implant, stays.
    abutment->offset -= x - abutment->heightVector[0];
    // Must follow the offset change, which still needs the old height in heightVector[0].
    abutment->SetHeight(0, x);
    RenderValueIcon(CrownLength, Number(x), Resource(kPictures[CrownLength]));
    toolBar->update();
    abutment->BuildMesh();
    RepaintViews();
}

// The way taken depends on the number of segments: three or more open the creator, two change the
// second height, one first gets a second segment, and none does nothing.
void ImplantPropertiesToolbar::GingivalLengthChanged(int newLength)
{
    Implants::ImplantLayer* abutment = SelectedLayer(1);
    if (!abutment)
        return;
    if (abutment->numberOfSegments >= 3) {
        // Such an abutment is shaped in the creator, on a copy the implant takes when it is saved.
        Implants::Implant* implant = SelectedImplant();
        if (!m_creatorDialog) {
            m_creatorDialog = new ImplantsCreatorDialog(m_controls[GingivalLength]);
            m_creatorDialog->setModal(false);
            connect(m_creatorDialog, &QDialog::accepted, this, &ImplantPropertiesToolbar::ImplantsCreatorDialogTriggered);
        }
        // The dialog receives a plain pointer, so the copy is held in a member and lives on after
        // this method returns. Each opening starts from a fresh copy of the implant's current
        // definition.
        m_creatorDefinition = std::make_unique<Implants::ImplantDefinition>(*implant->GetDefinition());
        m_creatorDialog->SetDefinition(m_creatorDefinition.get());
        m_creatorDialog->open();
        return;
    }
    // Without an abutment there is no gingival part to change, nor a step to record.
    if (abutment->numberOfSegments == 0 || (abutment->numberOfSegments == 2 && abutment->heightVector.size() < 2))
        return;
    abutment = EditedLayer(1);
    if (abutment->numberOfSegments == 1)
        abutment->AddSegment(float(newLength));
    // Checked again after a segment may have been added, because heightVector[1] is read next.
    if (abutment->numberOfSegments != 2 || abutment->heightVector.size() < 2)
        return;
    const double x = newLength * double(0.1f);
    // Keeps the lower end in place, as for the crown: a height going from 2.0 to 3.0 moves an
    // offset of -25.0 to -26.0.
    abutment->offset -= x - abutment->heightVector[1];
    abutment->SetHeight(1, x);
    RenderValueIcon(GingivalLength, Number(x), Resource(kPictures[GingivalLength]));
    toolBar->update();
    abutment->BuildMesh();
    RepaintViews();
}

void ImplantPropertiesToolbar::GuidingTypeChanged(bool isDual)
{
    // Tested first because EditedLayer records a step.
    if (!SelectedLayer(9))
        return;
    auto* guiding = dynamic_cast<Implants::GuidingLayer*>(EditedLayer(9));
    if (!guiding)
        return;
    const auto& general = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    // Set before UpdateGuidingControls, which may lower the diameter and then stores it in the
    // setting that belongs to this type.
    guiding->dual = isDual;
    // Each type remembers its own last used diameter, so switching back and forth restores it.
    const double d = isDual ? general.doubleSleevesDiameter : general.singleSleevesDiameter;
    guiding->SetRadiusVector({ d / 2.0, d / 2.0 });
    // The wall is 0.2 thick: a diameter of 1.5 gives an inner radius of 0.75 and an outer one of
    // 0.95.
    guiding->SetOuterRadius(d / 2.0 + 0.2);
    // Comes before the mesh is built, since it may still reduce the radii just set.
    UpdateGuidingControls(*guiding);
    guiding->BuildMesh();
    RepaintViews();
}

void ImplantPropertiesToolbar::GuidingCylinderDistanceChanged(int index)
{
    if (!SelectedLayer(9))
        return;
    auto* guiding = dynamic_cast<Implants::GuidingLayer*>(EditedLayer(9));
    if (!guiding)
        return;
    const std::vector<float> distances = guiding->GetCylinderDistances();
    // The index is one into the combo box, while the list is asked from the sleeve again, so it
    // has to be checked against the list's present size.
    if (index < 0 || index >= int(distances.size()))
        return;
    guiding->sleeveSpacing = distances[std::size_t(index)];
    RenderValueIcon(CylinderDistance, Number(guiding->sleeveSpacing), Resource(kPictures[CylinderDistance]));
    {
        const QSignalBlocker blocker(m_distances);
        m_distances->setCurrentText(Number(guiding->sleeveSpacing));
    }
    RepaintViews();
}

void ImplantPropertiesToolbar::GuidingInnerDiameterChanged(int newDiameter)
{
    Implants::ImplantLayer* layer = SelectedLayer(9);
    if (!layer || layer->numberOfSegments == 0)
        return;
    auto* guiding = dynamic_cast<Implants::GuidingLayer*>(EditedLayer(9));
    if (!guiding)
        return;
    // The step is a diameter in tenths, and 0.05 turns it directly into a radius: 15 gives 0.75.
    const double r = newDiameter * double(0.05f);
    guiding->SetRadiusVector({ r, r });
    guiding->SetOuterRadius(r + 0.2);
    RenderValueIcon(InnerDiameter, QString::number(2.0 * r, 'g', 6), Resource(kPictures[InnerDiameter]));
    guiding->BuildMesh();
    RepaintViews();
    // Remembered for the type in use; GuidingTypeChanged takes it up again, and a new sleeve
    // starts with the one for single sleeves.
    auto& general = ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    (guiding->dual ? general.doubleSleevesDiameter : general.singleSleevesDiameter) = float(2.0 * r);
    SaveSettingsAfterGesture(InnerDiameter);
}

// Changes the length of an existing sleeve or, when the layer has no segments, creates a sleeve of
// that length. Both ways store the length for the next sleeve.
void ImplantPropertiesToolbar::GuidingLengthChanged(int newLength)
{
    Implants::ImplantLayer* layer = SelectedLayer(9);
    auto* guiding = dynamic_cast<Implants::GuidingLayer*>(layer);
    if (!guiding)
        return;
    auto& general = ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    const double length = newLength * double(0.1f);
    if (guiding->numberOfSegments == 0) {
        // A new sleeve of the last used diameter, standing at the last used height: undo takes it away.
        guiding = dynamic_cast<Implants::GuidingLayer*>(EditedLayer(9));
        if (!guiding)
            return;
        const double r = general.singleSleevesDiameter / 2.0;
        // The heights must be set before GuidingHeightAboveImplantChanged below, which subtracts
        // the sleeve's length to find its offset.
        guiding->SetHeightVector({ length });
        guiding->SetRadiusVector({ r, r });
        guiding->SetOuterRadius(r + 0.2);
        {
            // The recording made above covers the whole creation; the nested slot would otherwise
            // add a second step, and one undo would only take back the placement.
            const History::GestureScope unrecorded(History::kUnrecorded);
            GuidingHeightAboveImplantChanged(int(general.sleevesHeightAboveImplant * 10.0f + 0.5f));
        }
        // Fetched again because the nested slot went through EditedLayer. All sleeve controls were
        // without a value, so they are all filled.
        if (auto* fresh = dynamic_cast<Implants::GuidingLayer*>(SelectedLayer(9)))
            UpdateGuidingControls(*fresh);
    } else {
        guiding = dynamic_cast<Implants::GuidingLayer*>(EditedLayer(9));
        if (!guiding || guiding->heightVector.empty())
            return;
        // The lower end stays, and with it the height above the implant: from a length of 10 to 12
        // an offset of -15 becomes -17, and 17 - 12 is still 5. The old height is needed here, so
        // SetHeight comes after.
        guiding->offset -= length - guiding->heightVector[0];
        guiding->SetHeight(0, length);
        RenderValueIcon(GuidingLength, Number(length), Resource(kPictures[GuidingLength]));
        toolBar->update();
        guiding->BuildMesh();
        RepaintViews();
    }
    general.sleevesCylinderHeight = float(length);
    SaveSettingsAfterGesture(GuidingLength);
}

void ImplantPropertiesToolbar::GuidingRotationChanged(int newAngle)
{
    Implants::ImplantLayer* layer = SelectedLayer(9);
    // A layer without segments has no sleeve to turn, so nothing is recorded.
    if (!layer || layer->numberOfSegments == 0)
        return;
    layer = EditedLayer(9);
    layer->rotationAngle = newAngle;
    RenderValueIcon(GuidingRotation, Degrees(newAngle), Resource(kPictures[GuidingRotation]));
    RepaintViews();
}

void ImplantPropertiesToolbar::GuidingHeightAboveImplantChanged(int newHeight)
{
    if (!SelectedLayer(9))
        return;
    Implants::ImplantLayer* guiding = EditedLayer(9);
    // Not null here: SelectedLayer has just found a layer in this implant's definition.
    Implants::Implant* implant = SelectedImplant();
    const Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
    // Step 50 gives 5.0; with a body offset of 0 and a sleeve length of 10 the offset becomes -15.
    const double e = newHeight * double(0.1f);
    // The sleeve ends e above the top of the body.
    guiding->offset = (body ? body->offset : 0.0) - e - guiding->GetLength();
    RenderValueIcon(HeightAboveImplant, Number(e), Resource(kPictures[HeightAboveImplant]));
    guiding->BuildMesh();
    RepaintViews();
    // Kept as the height at which GuidingLengthChanged places the next new sleeve.
    ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral().sleevesHeightAboveImplant = float(e);
    SaveSettingsAfterGesture(HeightAboveImplant);
}

} // namespace Zelk::Components
