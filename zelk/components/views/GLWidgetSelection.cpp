/*
 * Handles the controls, texts and marks that go with the selection and picking state of a 3D view.
 * CreateActions builds the actions and the set-up slider; UpdateSetupSlider writes the scene's
 * step into the slider, while the slider's slots carry the user's moves back into the scene and
 * leave collision detection and the history entry to the release. DrawSelectionInfo and
 * DrawArticulatorLines pass a running baseline y along, each returning it moved past what it drew.
 * The GL marks are drawn in scene coordinates under the camera set up by the frame, and switch
 * lighting back on when they have drawn.
 */
#include "zelk/components/views/GLWidget.h"

#include "zelk/components/controls/Slider.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/components/views/ViewTextColour.h"
#include "zelk/geometry/ArchPositioningPoint.h"
#include "zelk/geometry/Axis.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Plane.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/StringUtils.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QSignalBlocker>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Zelk::Components {

namespace {

// Looks the text up under the QLabel context, not the widget's own, so strings passed here must be
// marked for translation under that context too.
QString Label(const char* text) { return QApplication::translate("QLabel", text); }

QString TwoDecimals(float value)
{
    return QString::fromStdString(Utils::StringUtils::FloatToString(value, 2));
}

// The work modes in which the set-up slider is shown. In Aligners it stands for a stage, in the
// other two for the set-up step.
bool IsSetupWorkMode(Geometry::WorkMode mode)
{
    using Mode = Geometry::WorkMode;
    return mode == Mode::Segmentation || mode == Mode::Aligners || mode == Mode::AutoSetup;
}

// Direction actions in creation order, with the direction each sets.
struct DirectionAction {
    const char* text;
    // Stored as the action's data, so a handler can read the direction without knowing the
    // action's place in the array.
    int direction;
};
// The position in this table is the index in m_directionActions, while the direction is a separate
// number: index 0, "Top", carries direction 5.
constexpr DirectionAction kDirectionActions[6] = { { "Top", 5 }, { "Bottom", 4 }, { "Left", 2 }, { "Right", 3 },
    { "Front", 0 }, { "Back", 1 } };
// Marks the text for extraction without translating it. The lookup is made by tr in RetranslateUi,
// so the table can stay constant while the language changes.
#define VIEW_TEXT(text) QT_TRANSLATE_NOOP("Zelk::Components::GLWidget", text)
// The order must match the connections in CreateActions, which pair each index with its slot;
// moving an entry here alone would put a text on the wrong command.
constexpr const char* kContextActions[7] = { VIEW_TEXT("Set picture"), VIEW_TEXT("Set note"),
    VIEW_TEXT("Set newest note"), VIEW_TEXT("Set oldest note"), VIEW_TEXT("Set minimal tooth distance"),
    VIEW_TEXT("Set tooth mesial stripping"), VIEW_TEXT("Set tooth distal stripping") };
#undef VIEW_TEXT
// Asked through Label, in its context.
constexpr const char* kArchPrompts[4] = { QT_TRANSLATE_NOOP("QLabel", "Pick first arch center on incisors"),
    QT_TRANSLATE_NOOP("QLabel", "Pick second arch center on incisors"),
    QT_TRANSLATE_NOOP("QLabel", "Pick first side arch point"),
    QT_TRANSLATE_NOOP("QLabel", "Pick second side arch point") };

} // namespace

void GLWidget::CreateActions()
{
    // Created without texts; RetranslateUi at the end supplies them. The widget is the parent, so
    // Qt deletes the actions along with it.
    for (int i = 0; i < 6; ++i) {
        m_directionActions[i] = new QAction(this);
        m_directionActions[i]->setData(kDirectionActions[i].direction);
    }
    for (QAction*& action : m_contextActions)
        action = new QAction(this);
    connect(m_contextActions[0], &QAction::triggered, this, &GLWidget::SetPictureActionTriggered);
    connect(m_contextActions[1], &QAction::triggered, this, &GLWidget::SetNoteActionTriggered);
    connect(m_contextActions[2], &QAction::triggered, this, &GLWidget::SetNewestNoteActionTriggered);
    connect(m_contextActions[3], &QAction::triggered, this, &GLWidget::SetOldestNoteActionTriggered);
    connect(m_contextActions[4], &QAction::triggered, this, &GLWidget::SetMinimumToothDistanceTriggered);
    connect(m_contextActions[5], &QAction::triggered, this, &GLWidget::SetToothMesialStrippingTriggered);
    connect(m_contextActions[6], &QAction::triggered, this, &GLWidget::SetToothDistalStrippingTriggered);

    m_setupSlider = new Slider(Qt::Horizontal, this);
    // The range is fixed at 0 to 1000 whatever the number of stages, and the slots scale or clamp
    // to it.
    m_setupSlider->setRange(0, 1000);
    m_setupSlider->setValue(0);
    connect(m_setupSlider, &Slider::valueReported, this,
        &GLWidget::SetupSliderValueChangedSlot);
    connect(m_setupSlider, &QSlider::sliderReleased, this, &GLWidget::SetupSliderReleasedSlot);
    // Stays hidden until UpdateSetupSlider finds a work mode that uses it.
    m_setupSlider->hide();
    m_setupSlider->setStyleSheet(QStringLiteral("QSlider { border-radius: 7px; padding: 0px; }"
                                                "QSlider::groove:horizontal { height: 22px; background: #bbb; "
                                                "border-radius: 7px; margin: 20px 0; padding: 0px; }"
                                                "QSlider::handle:horizontal { background: #2f3740; width: 21px; "
                                                "height: 10px; margin: 0px 0px; border-radius: 4px; }"));
    m_setupSlider->move(width() / 2 - m_setupSlider->width() / 2, height() - m_setupSlider->height() - 25);
    // Must come after the actions exist, since null entries are skipped and would stay without
    // text.
    RetranslateUi();
}

// Can be run again after a language change: it sets texts and leaves data and connections alone.
// Null entries are passed over.
void GLWidget::RetranslateUi()
{
    for (int i = 0; i < 6; ++i)
        if (m_directionActions[i])
            m_directionActions[i]->setText(tr(kDirectionActions[i].text));
    for (int i = 0; i < 7; ++i)
        if (m_contextActions[i])
            m_contextActions[i]->setText(tr(kContextActions[i]));
}

// ---- Set-up slider ---------------------------------------------------------------------------

namespace {

// Where the slider stands for the scene's aligner stage: the start of the stage's span.
int GetAlignerSliderValue(const Geometry::Geometry& scene)
{
    const Geometry::SceneTreatmentState& treatment = ParametersOf(scene).GetTreatmentState();
    const int* counts = treatment.alignerStageCounts;
    // The two jaws may have different numbers of stages; the larger one sets the scale, as it does
    // in SetupSliderValueChangedSlot.
    const int count = std::max(counts[0], counts[1]);
    // Stage 3 of 8 gives 3 * 1000 / 8 = 375. With no stages the result is 0, which also avoids
    // dividing by zero.
    return count > 0 ? std::clamp(treatment.currentAlignerStage * 1000 / count, 0, 1000) : 0;
}

} // namespace

// Brings the slider in line with the scene while a frame is drawn. Position and value come from
// the study's current geometry, visibility from the scene passed in.
void GLWidget::UpdateSetupSlider(Geometry::Geometry* scene)
{
    if (!m_setupSlider)
        return;
    const Geometry::Geometry* current = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (current && IsSetupWorkMode(DisplayOf(*current).GetWorkMode())) {
        // Placed anew on each call in these modes, so it stays centred and 25 pixels above the
        // bottom when the view changes size.
        m_setupSlider->move(width() / 2 - m_setupSlider->width() / 2, height() - m_setupSlider->height() - 25);
        // The frame only shows the step; writing it must not set the step again.
        const QSignalBlocker quiet(m_setupSlider);
        // With signals on, rounding could change the stage: stage 1 of 3 is shown as 333, which
        // the slot would turn into 3 * 0.333 = 0.999 and cut to stage 0.
        m_setupSlider->setValue(DisplayOf(*current).GetWorkMode() == Geometry::WorkMode::Aligners
                ? GetAlignerSliderValue(*current)
                : ObjectSceneOf(current)->GetSetupStep());
    }
    // A preview view hides the slider even in a set-up mode, as does a missing scene.
    m_setupSlider->setVisible(scene && IsSetupWorkMode(DisplayOf(*scene).GetWorkMode()) && !m_previewView);
}

// Takes a slider value into the current geometry. In Aligners it sets a stage and returns; in
// other modes the value itself is the step.
void GLWidget::SetupSliderValueChangedSlot(int value)
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    if (DisplayOf(*scene).GetWorkMode() == Geometry::WorkMode::Aligners) {
        // The aligners: the slider's 0 to 1000 spans the stages of the jaw with more of them.
        Geometry::SceneTreatmentState& treatment = ParametersOf(*scene).GetTreatmentState();
        const int* counts = treatment.alignerStageCounts;
        const int count = std::max(counts[0], counts[1]);
        // The cast cuts off the fraction: with 8 stages, 374 gives 2 and 375 gives 3. The full
        // 1000 gives 8, so the stage runs from 0 up to and including the count.
        const int stage = static_cast<int>(count * (std::clamp(value, 0, 1000) / 1000.0));
        // Many neighbouring slider values fall in one stage, so listeners are notified just when
        // the stage really changes.
        if (stage != treatment.currentAlignerStage) {
            treatment.currentAlignerStage = stage;
            NotificationsOf(*scene).NotifyComponentsChanged();
        }
        return;
    }
    // The step is the slider value limited to 0 to 1000; it is handed on both as the set-up step
    // and as the stored slider value.
    const int step = std::clamp(value, 0, 1000);
    Geometry::SetSetupStep(*scene, step);
    Geometry::SetSetupSliderValue(*scene, step);
}

// Does once, at the end of a drag, what the value slot leaves out: cutting planes, collisions of
// the selection, a history entry and the geometry notification.
void GLWidget::SetupSliderReleasedSlot()
{
    if (!m_study)
        return;
    Geometry::Geometry* setup = m_study->GetSetupGeometry();
    Geometry::Geometry* scene = m_study->GetCurrentGeometry();
    if (!setup || !scene)
        return;
    // Allocated after the early returns, so none of them leaves it behind. ReapplyCuttingPlanes
    // receives it first and the history manager last; this method does not delete it.
    auto* set = new History::HistorySet;
    MeasuringOf(*scene).ReapplyCuttingPlanes(set);
    const Geometry::GeometryParameters& selection = ParametersOf(*scene).GetParameters();
    // The selection is either one object, found by type, or a group, found by id. If the lookup
    // fails, collision detection is skipped and the rest still runs.
    if (selection.selectionIsObject) {
        if (Geometry::GeometryObject* object
            = ItemsOf(*scene).GetGeometryObjectOfType(selection.selectedObjectType))
            ItemsOf(*scene).DetectCollisionsOfObject(object);
    } else if (ItemsOf(*scene).GetGeometryGroupByID(selection.selectedGroupId)) {
        ItemsOf(*scene).DetectCollisionsOfGroup(selection.selectedGroupId);
    }
    History::HistoryManager::Instance().AddHistorySet(set);
    // Sent last, so that listeners meet the new planes and collision results.
    NotificationsOf(*scene).NotifyGeometryChanged();
    NotificationsOf(*scene).NotifyComponentsChanged();
}

// ---- Selection texts -------------------------------------------------------------------------

std::vector<std::function<int()>> GLWidget::MakeMovementTexts(
    const Geometry::Geometry& scene, const Geometry::GeometryObject* tooth, QString& text)
{
    // The functions hold references to the scene and to the caller's text, so they must not
    // outlive either. Each call writes the text and returns its grade, and their order here is the
    // order of the lines on screen.
    return { [&scene, tooth, &text] { return AppliancesOf(scene).GetRotationMovement(tooth, text); },
        [&scene, tooth, &text] { return AppliancesOf(scene).GetAPMovement(tooth, text); },
        [&scene, tooth, &text] { return MeasuringOf(scene).GetExtrusionIntrusion(tooth, text, false); },
        [&scene, tooth, &text] { return AppliancesOf(scene).GetRootMovement(tooth, text); } };
}

// Draws the readouts and help for a movable object, or the common values of a selected group. Here
// y is the baseline of the next free line, and column is an area at the left that the help must
// keep clear of.
int GLWidget::DrawSelectionInfo(QPainter& painter, Geometry::Geometry& scene, int y, const QRect& column)
{
    const Geometry::GeometryObject* object = ItemsOf(scene).GetSelectedGeometryObject();
    if (object && object->IsVisible() && ItemsOf(scene).IsSelectedMoveableMovable() && !m_previewView) {
        const QFontMetrics metrics = painter.fontMetrics();
        const int step = ViewCamera::OverlayLineStep(painter);
        // The readouts down the left edge, each in the colour of its grade.
        std::vector<std::pair<QString, int>> readouts;
        QString text;
        for (const std::function<int()>& produce : MakeMovementTexts(scene, object, text)) {
            // The functions share one string, so it is cleared first; text left over from the
            // previous one would otherwise count as a new readout.
            text.clear();
            const int grade = produce();
            // An empty text means there is nothing to report, and the line is dropped without
            // leaving a gap.
            if (!text.isEmpty())
                readouts.emplace_back(text, grade);
        }
        // Starts from the column and grows by the box of each readout. It is measured before
        // drawing because the help's place depends on it.
        QRect left = column;
        for (std::size_t i = 0; i < readouts.size(); ++i)
            left |= ViewTextBox(metrics, QPointF(10, y + int(i) * step), readouts[i].first);
        const QString help = QStringList { tr("CTRL - translate"), tr("SHIFT - rotation"),
            tr("CTRL + SHIFT - rotation around long axis"), tr("ALT + M.WHEEL - slow movement") }
                                 .join(QLatin1Char('\n'));
        // Right-aligned to the corner in either writing direction: a right-to-left painter swaps
        // left and right unless they are absolute, and the text ran off the view's edge.
        int flags = Qt::AlignRight | Qt::AlignAbsolute;
        // The small rectangle acts as an anchor: right-aligned text grows to the left from an edge
        // 18 pixels inside the view, starting 45 pixels from the top.
        QRect box = painter.boundingRect(QRect(width() - 20, 45, 2, 2), flags, help);
        // Wider than the view (a pane of the six views in a long language), its lines start at the
        // left edge, so only their ends are cut.
        if (box.left() < 10) {
            flags = Qt::AlignLeft | Qt::AlignAbsolute;
            box.moveLeft(10);
        }
        // The help keeps its corner while the lines at the left end two characters short of it; in a
        // narrower view (or a longer language) it goes under them, still at the right.
        const int gap = 2 * metrics.averageCharWidth();
        // A null rectangle means no column and no readouts, so the help has nothing to avoid.
        // Otherwise the left area is widened by the gap to keep a little space between the two.
        const bool stacked = !left.isNull() && left.adjusted(0, 0, gap, 0).intersects(box);
        // Grade 2 is drawn red, 1 yellow and other values white; the pen is set back after each
        // line.
        for (const auto& [line, grade] : readouts) {
            painter.setPen(ViewTextColour(grade == 2 ? Qt::red : grade == 1 ? Qt::yellow : Qt::white));
            DrawViewText(painter, QPointF(10, y), line);
            painter.setPen(ViewTextColour(Qt::white));
            y += step;
        }
        // y is a baseline, so the top of the next line is y minus the ascent. With y = 180, an
        // ascent of 12 and a help 60 high, the box starts at 168 and ends at 227, and the
        // following baseline becomes 240.
        if (stacked)
            box.moveTop(std::max(y - metrics.ascent(), left.bottom() + 1));
        DrawViewText(painter, box, flags, help);
        painter.setPen(ViewTextColour(Qt::white));
        // Stacked or not, the lines that follow start under the help's height.
        y = std::max(y + box.height(), stacked ? box.bottom() + 1 + metrics.ascent() : 0);
    }
    if (object && object->IsVisible() && object->GetMoveableParameters().lowerJaw)
        y = DrawArticulatorLines(painter, scene, y);
    const Geometry::GeometryParameters& selection = ParametersOf(scene).GetParameters();
    // The group is looked up just when the selection is not an object; a failed lookup or another
    // type gives null, and the method ends with y as it stands.
    const auto* group = selection.selectionIsObject
        ? nullptr
        : dynamic_cast<const Geometry::GeometryGroup*>(
            ItemsOf(scene).GetGeometryGroupByID(selection.selectedGroupId));
    if (!group || !group->IsVisible())
        return y;
    Math::Vector rotation, translation;
    // If no common values are found, both lines are left out and y does not move. Some components
    // change sign for display: a rotation.z of 1.5 is shown negated. Places %1 to %3 take the
    // numbers and %4 to %6 the axis letters.
    if (ItemsOf(scene).GetGroupCommonPoints(group, rotation, translation)) {
        const QString sagittal = Brackets::GetSagittalAxis()->letter;
        const QString axial = Brackets::GetAxialAxis()->letter;
        const QString coronal = Brackets::GetCoronalAxis()->letter;
        DrawViewText(painter, QPointF(10, y),
            Label("Rotation %4: %1, %5: %2, %6: %3")
                .arg(TwoDecimals(rotation.x), TwoDecimals(-rotation.z), TwoDecimals(rotation.y), sagittal, axial,
                    coronal));
        DrawViewText(painter, QPointF(10, y + ViewCamera::OverlayLineStep(painter)),
            Label("Panning %4: %1, %5: %2, %6: %3")
                .arg(TwoDecimals(-translation.x), TwoDecimals(translation.z), TwoDecimals(-translation.y), sagittal,
                    axial, coronal));
        y += 2 * ViewCamera::OverlayLineStep(painter);
    }
    if (group->GetMoveableParameters().lowerJaw)
        y = DrawArticulatorLines(painter, scene, y);
    return y;
}

// Returns y one line step further for each value drawn, or unchanged if none was, so callers can
// assign the result directly.
int GLWidget::DrawArticulatorLines(QPainter& painter, const Geometry::Geometry& scene, int y)
{
    // Only the mandible follows the articulator, so its values are shown with lower-jaw items; a
    // value at rest says nothing and is left out.
    const Geometry::ArticulatorState& articulator = ArticulatorOf(scene).GetArticulator();
    const auto line = [&](const char* text, float value) {
        // The absolute value is tested, so negative movements are shown as well.
        if (std::fabs(value) <= 0.001f)
            return;
        DrawViewText(painter, QPointF(10, y), Label(text).arg(TwoDecimals(value)));
        y += ViewCamera::OverlayLineStep(painter);
    };
    line("Virtual articulator protrusion: %1", articulator.condylesProtrusion);
    line("Virtual articulator rotation around condyles: %1", articulator.openingAngle);
    // Rotation about a single condyle is reported for the chosen side: 2 stands for the right one
    // and 1 for the left.
    if (articulator.rotateAround == 2)
        line("Virtual articulator rotation around right condyle: %1", articulator.rightCondyleRotationAngle);
    if (articulator.rotateAround == 1)
        line("Virtual articulator rotation around left condyle: %1", articulator.leftCondyleRotationAngle);
    return y;
}

// Marks the current pivot of the selected item while one modifier key is held: a cross for CTRL, a
// circle for SHIFT.
void GLWidget::DrawSelectedPointMarker(QPainter* painter, Geometry::Geometry* scene)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    // Compared for equality, so the key must be held alone; CTRL and SHIFT together match neither
    // test and draw nothing.
    const bool control = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (!painter || !scene || !(control || shift) || !ItemsOf(*scene).IsSelectedMoveableMovable())
        return;
    const Geometry::GeometryParameters& selection = ParametersOf(*scene).GetParameters();
    const Geometry::Moveable* item = selection.selectionIsObject
        ? static_cast<const Geometry::Moveable*>(ItemsOf(*scene).GetSelectedGeometryObject())
        : ItemsOf(*scene).GetGeometryGroupByID(selection.selectedGroupId);
    if (!item)
        return;
    const Geometry::MoveableParameters& parameters = item->GetMoveableParameters();
    // Keeps the index within 0 to 4 before it is used on the points array.
    const int pivot = std::clamp(parameters.currentPoint, 0, 4);
    Math::Point at = parameters.points[pivot];
    // Order matters: the global matrix is applied to the stored point first, then the view matrix.
    // The point is a copy, so the item keeps its own coordinates.
    at.Transform(ItemsOf(*scene).GetGlobalMatrix());
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    at.Transform(view);
    // Turns view coordinates of -1 to 1 into pixels: in an 800 by 600 view, x = 0.5 gives 400 +
    // 200 = 600 and y = 0.5 gives 300 - 150 = 150. The minus for y is needed because Qt counts
    // rows downwards.
    const int x = static_cast<int>(width() / 2 + width() * at.x * 0.5f);
    const int y = static_cast<int>(height() / 2 - height() * at.y * 0.5f);
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const QColor green(0, 255, 0);
    painter->setPen(green);
    painter->setBrush(green);
    painter->drawRect(x - 2, y - 2, 5, 5);
    if (control) {
        painter->drawLine(x - 20, y, x + 20, y);
        painter->drawLine(x, y - 20, x, y + 20);
    } else {
        // Without this the green brush set for the square would fill the whole circle and cover
        // the item.
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(x - 90, y - 90, 180, 180);
    }
    painter->setPen(pen);
    painter->setBrush(brush);
}

// Collects the cut hint and at most one prompt per jaw, then draws them together as one block. The
// painter's font and pen are put back afterwards.
void GLWidget::DrawCentredPrompts(QPainter& painter)
{
    const Geometry::Geometry* current = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!current)
        return;
    QStringList prompts;
    if (DisplayOf(*current).IsCutPositionHintShown() && !m_previewView)
        prompts << Label("Select point for cut");
    const Math::Point* points = ParametersOf(*current).GetParameters().archPositioningPoints;
    for (int jaw = 0; jaw < 2; ++jaw) {
        if (!ArchesOf(*current).IsArchPositioningMode(jaw))
            continue;
        QString prompt;
        // Stops at the first point not yet picked, so the user is led through the four in order.
        // Once a jaw has all four, its prompt stays empty and is not added.
        for (int i = 0; i < 4 && prompt.isEmpty(); ++i) {
            // Both jaws share one array, four points each: point 2 of jaw 1 is at index 6.
            if (!Geometry::IsArchPositioningPointPicked(points[jaw * 4 + i]))
                prompt = Label(kArchPrompts[i]);
        }
        if (!prompt.isEmpty())
            prompts << prompt;
    }
    if (prompts.isEmpty())
        return;
    const QFont font = painter.font();
    const QPen pen = painter.pen();
    // Large where the view has room; a pane of the six views takes a smaller size, and a prompt still
    // wider than the view wraps, so its words are never cut at the edges.
    constexpr int kMargin = 10;
    // At least 1, so that a very narrow view does not give a zero or negative width.
    const int room = std::max(1, width() - 2 * kMargin);
    QFont big(QStringLiteral("Arial"), 24, 75);
    const auto widest = [&prompts](const QFontMetrics& metrics) {
        int most = 0;
        for (const QString& prompt : prompts)
            most = std::max(most, metrics.horizontalAdvance(prompt));
        return most;
    };
    // Goes down one point at a time from 24 and stops at 12; beyond that, word wrapping takes
    // over.
    while (big.pointSize() > 12 && widest(QFontMetrics(big)) > room)
        big.setPointSize(big.pointSize() - 1);
    painter.setFont(big);
    painter.setPen(ViewTextColour(Qt::white));
    // The last line's baseline stays 60 pixels over the bottom; more prompts and wrapped lines stack upwards.
    const QFontMetrics metrics(big);
    const QRect box(kMargin, 0, room, height() - 60 + metrics.descent());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, prompts.join(QLatin1Char('\n')));
    painter.setFont(font);
    painter.setPen(pen);
}

// ---- GL marks of the picking states ---------------------------------------------------------

void GLWidget::DrawCutPlane()
{
    // Draws a half-transparent black square through the cut point while the current geometry is in
    // cut window mode.
    const Geometry::Geometry* current = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!current || !DisplayOf(*current).IsCutWindowMode())
        return;
    const Math::Point cut = DisplayOf(*current).GetCutPosition();
    // The vertical plane through the z axis and the cut point, anchored at the cut point.
    Math::Plane plane;
    // For a cut at (3, 0, 5) the three points give the plane y = 0. The cut must lie off the z
    // axis, since points on one line fix no plane. The second call keeps the normal and moves the
    // anchor from the origin to the cut.
    plane.SetByPoints(Math::Point(0.0f, 0.0f, 0.0f), cut, Math::Point(0.0f, 0.0f, 1.0f));
    plane.SetByPointAndNormal(cut, plane.normal);
    const std::vector<Math::PointD> corners = plane.GetSquareCorners(10.0);
    if (corners.size() < 4)
        return;
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    // Culling is remembered and restored as found, whereas lighting is switched on again
    // regardless, so the caller is expected to draw with lighting.
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    gl->Color4f(0.0f, 0.0f, 0.0f, 0.5f);
    // Four triangles around the cut point, seen from both sides.
    glBegin(GL_TRIANGLES);
    // The modulo closes the square: the last triangle joins corner 3 to corner 0.
    for (int i = 0; i < 4; ++i) {
        const Math::PointD& a = corners[static_cast<std::size_t>(i)];
        const Math::PointD& b = corners[static_cast<std::size_t>((i + 1) % 4)];
        glVertex3f(cut.x, cut.y, cut.z);
        glVertex3d(a.x, a.y, a.z);
        glVertex3d(b.x, b.y, b.z);
    }
    glEnd();
    if (culling)
        glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
}

// Shows the picked arch points of each jaw in positioning mode, in the colour of their place in
// the picking order: red, dark red, green, blue.
void GLWidget::DrawArchCentrePoints(Geometry::Geometry& scene)
{
    static const float kColours[4][3] = { { 1.0f, 0.0f, 0.0f }, { 0.5f, 0.0f, 0.0f }, { 0.0f, 1.0f, 0.0f },
        { 0.0f, 0.0f, 1.0f } };
    const bool upper = ArchesOf(scene).IsArchPositioningMode(0);
    const bool lower = ArchesOf(scene).IsArchPositioningMode(1);
    if (!upper && !lower)
        return;
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    // With the depth test off, the points stay visible even where a jaw lies in front of them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glPointSize(20.0f);
    const Math::Point* points = ParametersOf(scene).GetParameters().archPositioningPoints;
    const auto draw = [&](int jaw, const Math::Matrix* matrix) {
        glBegin(GL_POINTS);
        for (int i = 0; i < 4; ++i) {
            Math::Point p = points[jaw * 4 + i];
            // Places not yet picked hold no usable position and are skipped, so a jaw may show
            // fewer than four points.
            if (!Geometry::IsArchPositioningPointPicked(p))
                continue;
            if (matrix)
                p.Transform(*matrix);
            gl->Color4f(kColours[i][0], kColours[i][1], kColours[i][2], 1.0f);
            glVertex3f(p.x, p.y, p.z);
        }
        glEnd();
    };
    if (upper)
        draw(0, nullptr);
    if (lower) {
        // The lower jaw's points move with its articulator matrix.
        const Geometry::GeometryObject* jaw = ItemsOf(scene).GetGeometryObjectOfType(65536);
        if (!jaw)
            jaw = ItemsOf(scene).GetGeometryObjectOfType(67328);
        Math::Matrix matrix;
        if (jaw)
            matrix = Geometry::GeometryObjectIndirectMatrix(
                ObjectSceneOf(&scene), Geometry::GeometryObjectIndirectMatrix::Articulator)
                         .GetMatrix(jaw);
        // With neither object found, the matrix is passed as null and the points are drawn where
        // they are stored.
        draw(1, jaw ? &matrix : nullptr);
    }
    // Point size, lighting and depth test go back to what the frame set up before its scene
    // passes.
    glPointSize(1.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Zelk::Components
