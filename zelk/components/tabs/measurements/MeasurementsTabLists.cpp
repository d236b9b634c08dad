// The measurements tab's three lists: filling them from the scene, the check boxes and current rows
// handed back to it, the context menus, renaming, projection and the view onto a plane.
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurementRemoval.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/SegmentMeasurement.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

using Zelk::Geometry::Geometry;
using Command = MeasurementsTabWidget::Command;
using Type = Measurements::Measurement::Type;
namespace GM = Zelk::Geometry::GeometryMeasurements;

// Looks up a scene list by row and gives an empty element when the row does not exist, so callers
// test one pointer instead of a range. With three elements, index 2 gives the last one, while
// index 3 and the -1 of a list without a current row both give the empty element. An element that
// is itself null looks the same to the caller.
template <typename List>
auto AtIndex(List& list, int index) -> decltype(list.front())
{
    // The function returns a reference, so the fallback must outlive the call, which is why it is
    // static. It is shared by later calls on the same element type, so nothing may be assigned
    // through the returned reference.
    static typename std::remove_reference<decltype(list.front())>::type none;
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : none;
}

// The selection is read from the scene's parameters and not from the list widget, so a menu
// command acts on what the scene regards as selected. The pointer is returned by value: its holder
// keeps the measurement alive while a dialog is open, even if the scene drops it meanwhile.
std::shared_ptr<Measurements::Measurement> CurrentMeasurement(Geometry& scene)
{
    return AtIndex(Zelk::Geometry::MeasurementsOf(&scene)->GetMeasurements(),
        Zelk::Geometry::ParametersOf(scene).GetParameters().selectedMeasurement);
}

// Same rule as for measurements, with the plane index of the scene's parameters. Null when that
// index lies outside the plane list.
std::shared_ptr<Measurements::CustomPlane> CurrentPlane(Geometry& scene)
{
    return AtIndex(Zelk::Geometry::MeasuringOf(scene).GetCustomPlanes(),
        Zelk::Geometry::ParametersOf(scene).GetParameters().selectedPlane);
}

// Segment measurements, segment areas among them, take new points until finished.
Measurements::SegmentMeasurement* SegmentOf(const std::shared_ptr<Measurements::Measurement>& measurement)
{
    // A null pointer and a measurement of another kind both come out of the cast as null, so one
    // test covers both. The result does not own the measurement; some other shared pointer must
    // keep it alive.
    return dynamic_cast<Measurements::SegmentMeasurement*>(measurement.get());
}

// The user's answer to "Change name", starting from the old name; false on Cancel.
bool AskName(QWidget* parent, const std::wstring& old, std::wstring& name)
{
    // The dialog edits this copy in place, so the caller's old name stays as it was.
    QString text = QString::fromStdWString(old);
    if (!UserDialogs::Current().AskText(
            parent, MeasurementsTabWidget::tr("Change name"), MeasurementsTabWidget::tr("New name:"), text))
        return false;
    // Written only after the user accepts; on Cancel the caller's variable is untouched and must
    // not be used. An empty text that was accepted is handed on like any other.
    name = text.toStdWString();
    return true;
}

} // namespace

// Brings a list widget in line with the given texts, with row i showing text i. When the row count
// already fits, the items are rewritten where they are, which keeps the current row; otherwise the
// list is emptied and built anew, which loses it. Three rows and three texts are rewritten, three
// rows and four texts are rebuilt. If checks is given it must have an entry for each text.
void MeasurementsTabWidget::FillList(QListWidget* list, const QStringList& texts, const std::vector<bool>* checks)
{
    // Changing a check state or text makes the widget emit itemChanged. The slots return while
    // this flag is set; without it a refresh would be written back to the scene as if the user had
    // clicked.
    m_updating = true;
    // Painting is off during the loop so the list is redrawn once and not after each row.
    list->setUpdatesEnabled(false);
    const bool inPlace = list->count() == texts.size();
    if (!inPlace)
        list->clear();
    for (int i = 0; i < texts.size(); ++i) {
        QListWidgetItem* item = inPlace ? list->item(i) : new QListWidgetItem;
        if (checks) {
            // Rows kept in place got this flag when they were made, so only new items need it.
            if (!inPlace)
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState((*checks)[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
        }
        item->setText(texts[i]);
        if (!inPlace)
            list->addItem(item);
    }
    list->setUpdatesEnabled(true);
    // The flag is cleared here and not put back to its earlier value. A caller that goes on to
    // change the widget has to set it again after this call.
    m_updating = false;
}

// Mirrors the scene's planes, measurements and guide lines into their lists, then restores the
// current rows. Each scene element yields exactly one row, null elements included, because the
// change slots use the row number as an index into the same scene list. Skipping an element here
// would shift the rows after it onto the wrong elements.
void MeasurementsTabWidget::RefreshLists(Geometry& scene)
{
    // The lists are disabled while there is no scene, so a refresh with a scene has to enable them
    // again.
    for (List list : { Planes, Measurements, Guides })
        m_lists[list]->setEnabled(true);
    QStringList texts;
    std::vector<bool> checks;
    for (const auto& plane : Zelk::Geometry::MeasuringOf(scene).GetCustomPlanes()) {
        // A null plane becomes an empty, unticked row, which keeps the rows below it at their own
        // index.
        texts << QString::fromStdWString(plane ? plane->name : std::wstring());
        checks.push_back(plane && plane->visible);
    }
    FillList(m_lists[Planes], texts, &checks);
    texts.clear();
    checks.clear();
    for (const auto& measurement : Zelk::Geometry::MeasurementsOf(&scene)->GetMeasurements()) {
        // The row shows the full name made by the scene, which is not the same text the rename
        // dialog starts from.
        texts << (measurement ? QString::fromStdWString(GM::GetFullName(scene, *measurement)) : QString());
        checks.push_back(measurement && measurement->IsVisible());
    }
    FillList(m_lists[Measurements], texts, &checks);
    texts.clear();
    checks.clear();
    for (const auto& line : Zelk::Geometry::MeasuringOf(scene).GetGuideLines()) {
        texts << (line ? QString::fromStdWString(Zelk::Geometry::GeometryGuideLines::GetDescription(scene, *line))
                       : QString());
        checks.push_back(line && line->visible);
    }
    // The guides list keeps its own current row; a rebuild puts the row number back.
    QListWidget* guides = m_lists[Guides];
    // Read before the fill, since a rebuild clears the current row. A list without one reports -1,
    // which becomes 0 so that the first guide is chosen after a rebuild.
    const int guideRow = std::max(guides->currentRow(), 0);
    // Must be compared before FillList, after which the counts are equal in any case.
    const bool rebuilt = guides->count() != texts.size();
    FillList(guides, texts, &checks);

    // Setting a current row emits currentRowChanged, which would store the selection in the scene
    // again. FillList has cleared the flag, so it is set anew.
    m_updating = true;
    m_lists[Planes]->setCurrentRow(Zelk::Geometry::ParametersOf(scene).GetParameters().selectedPlane);
    m_lists[Measurements]->setCurrentRow(
        Zelk::Geometry::ParametersOf(scene).GetParameters().selectedMeasurement);
    // Needed only after a rebuild, as an in-place fill keeps the row. If the last of five guides
    // was current at row 4 and one is removed, min(4, 3) makes row 3 current.
    if (rebuilt && guides->count() > 0)
        guides->setCurrentRow(std::min(guideRow, guides->count() - 1));
    m_updating = false;
}

// The widget reports a change of an item's text and of its check box by the same signal, so the
// slot does not ask which it was and passes on the present check state. Changes made by FillList
// are stopped by m_updating.
void MeasurementsTabWidget::PlanesItemChanged(QListWidgetItem* item)
{
    Geometry* scene = Scene();
    if (m_updating || !scene || !item)
        return;
    // The row serves as the index of the plane, which holds because RefreshLists gives each plane
    // one row. A null element is skipped.
    if (const auto plane
        = AtIndex(Zelk::Geometry::MeasuringOf(*scene).GetCustomPlanes(), m_lists[Planes]->row(item)))
        Zelk::Geometry::GeometryCustomPlanes::SetVisible(*scene, plane, item->checkState() == Qt::Checked);
}

// The measurement is found by the row of the ticked item and not by the selection, so a box can be
// ticked on a row that is not current.
void MeasurementsTabWidget::MeasurementsItemChanged(QListWidgetItem* item)
{
    Geometry* scene = Scene();
    if (m_updating || !scene || !item)
        return;
    if (const auto measurement
        = AtIndex(Zelk::Geometry::MeasurementsOf(scene)->GetMeasurements(), m_lists[Measurements]->row(item)))
        GM::SetVisible(*scene, measurement, item->checkState() == Qt::Checked);
}

// Works on the ticked row's guide line, whichever row is current in the list.
void MeasurementsTabWidget::GuidesItemChanged(QListWidgetItem* item)
{
    Geometry* scene = Scene();
    if (m_updating || !scene || !item)
        return;
    if (const auto line
        = AtIndex(Zelk::Geometry::MeasuringOf(*scene).GetGuideLines(), m_lists[Guides]->row(item)))
        Zelk::Geometry::GeometryGuideLines::SetVisible(*scene, line, item->checkState() == Qt::Checked);
}

// Hands the user's choice to the scene, where CurrentPlane reads it back. A list that loses its
// current row reports -1; that is dropped so it does not overwrite the scene's selection.
void MeasurementsTabWidget::PlanesCurrentRowChanged(int row)
{
    Geometry* scene = Scene();
    if (!m_updating && scene && row >= 0)
        Zelk::Geometry::ParametersOf(*scene).SetSelectedPlane(row);
}

// Keeps the scene's selected measurement in step with the list; the rename, section and projection
// commands depend on it.
void MeasurementsTabWidget::MeasurementsCurrentRowChanged(int row)
{
    Geometry* scene = Scene();
    if (!m_updating && scene && row >= 0)
        Zelk::Geometry::ParametersOf(*scene).SetSelectedMeasurement(row);
}

// Renames the element under the pointer. A double click below the last row, or a null event, finds
// no item and does nothing.
void MeasurementsTabWidget::DoubleClickedRow(QListWidget* list, QMouseEvent* event)
{
    QListWidgetItem* item = event ? list->itemAt(event->pos()) : nullptr;
    if (!item)
        return;
    // The click made the row current first, so the rename works on it.
    list->setCurrentItem(item);
    // Making the item current has also stored the row in the scene for planes and measurements,
    // through their row slots. Their renames read the scene's selection, while the guide rename
    // reads the widget's current row, so that step has to come first for all three.
    if (list == m_lists[Planes])
        ChangePlaneNameActionTriggered();
    else if (list == m_lists[Measurements])
        ChangeMeasurementNameActionTriggered();
    else if (list == m_lists[Guides])
        ChangeGuideNameActionTriggered();
}

// Shows the given actions as a popup, with a null entry standing for a separator. The actions
// belong to the tab, so they outlive this local menu, and exec returns only when the menu has
// closed.
void MeasurementsTabWidget::ShowMenu(QListWidget* list, const QPoint& pos, std::initializer_list<QAction*> actions)
{
    QMenu menu(this);
    for (QAction* action : actions) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    // The position of a context menu request on a list is in viewport coordinates, so the viewport
    // and not the list does the mapping.
    menu.exec(list->viewport()->mapToGlobal(pos));
}

void MeasurementsTabWidget::PlanesCustomContextMenuRequestedSlot(const QPoint& pos)
{
    Geometry* scene = Scene();
    if (!scene || Zelk::Geometry::MeasuringOf(*scene).GetCustomPlanes().empty())
        return;
    ShowMenu(m_lists[Planes], pos,
        { GetAction(Command::ChangePlaneName), GetAction(Command::RemovePlane), nullptr,
            GetAction(Command::RemoveVisiblePlanes), nullptr, GetAction(Command::ViewOnPlane) });
}

// Built by hand instead of through ShowMenu because some entries depend on the kind of the
// selected measurement.
void MeasurementsTabWidget::MeasurementsCustomContextMenuRequestedSlot(const QPoint& pos)
{
    Geometry* scene = Scene();
    if (!scene || Zelk::Geometry::MeasurementsOf(scene)->GetMeasurements().empty())
        return;
    const auto current = CurrentMeasurement(*scene);
    // The fallback kind only gives the variable a value; each test below asks for current first.
    const Type type = current ? current->GetMeasurementType() : Type::PointToPoint;
    QMenu menu(this);
    menu.addAction(GetAction(Command::ChangeMeasurementName));
    menu.addAction(GetAction(Command::RemoveMeasurement));
    menu.addSeparator();
    // Only a plain segment offers its point input; a segment area is left without.
    if (current && type == Type::Segment) {
        // Only one of the two entries is shown: a finished segment offers to take points again, an
        // unfinished one offers to stop. The kind Segment has to go with a SegmentMeasurement
        // object, since the cast's result is used directly.
        const bool finished = SegmentOf(current)->IsAllFinished();
        menu.addAction(GetAction(finished ? Command::EnableAddingPoints : Command::DisableAddingPoints));
        menu.addSeparator();
    }
    if (current && (type == Type::Overjet || type == Type::Overbite)) {
        menu.addAction(GetAction(Command::ShowSection));
        menu.addSeparator();
    }
    menu.addAction(GetAction(Command::RemoveVisibleMeasurements));
    menu.addSeparator();
    menu.addAction(GetAction(Command::ProjectSelected));
    menu.addAction(GetAction(Command::ProjectAll));
    menu.addAction(GetAction(Command::ProjectNone));
    menu.exec(m_lists[Measurements]->viewport()->mapToGlobal(pos));
}

// Besides a non-empty list this menu needs a current row, because the guide commands take their
// guide from the widget and not from a selection in the scene.
void MeasurementsTabWidget::GuidesCustomContextMenuRequestedSlot(const QPoint& pos)
{
    Geometry* scene = Scene();
    if (!scene || Zelk::Geometry::MeasuringOf(*scene).GetGuideLines().empty()
        || m_lists[Guides]->currentRow() < 0)
        return;
    ShowMenu(m_lists[Guides], pos,
        { GetAction(Command::ChangeGuideName), GetAction(Command::RemoveGuide), nullptr,
            GetAction(Command::RemoveVisibleGuides) });
}

void MeasurementsTabWidget::ChangePlaneNameActionTriggered()
{
    Geometry* scene = Scene();
    const auto plane = scene ? CurrentPlane(*scene) : nullptr;
    std::wstring name;
    if (plane && AskName(this, plane->name, name))
        Zelk::Geometry::GeometryCustomPlanes::SetName(*scene, plane, name);
}

// The dialog starts from the measurement's own name and not from the full name shown in the row.
void MeasurementsTabWidget::ChangeMeasurementNameActionTriggered()
{
    Geometry* scene = Scene();
    const auto measurement = scene ? CurrentMeasurement(*scene) : nullptr;
    std::wstring name;
    if (measurement && AskName(this, measurement->GetName(), name))
        GM::SetName(*scene, measurement, name);
}

void MeasurementsTabWidget::ChangeGuideNameActionTriggered()
{
    Geometry* scene = Scene();
    const auto line = scene
        ? AtIndex(Zelk::Geometry::MeasuringOf(*scene).GetGuideLines(), m_lists[Guides]->currentRow())
        : nullptr;
    std::wstring name;
    if (line && AskName(this, line->name, name))
        Zelk::Geometry::GeometryGuideLines::SetName(*scene, line, name);
}

// No row is passed: the scene removes the plane that it has as selected.
void MeasurementsTabWidget::RemovePlaneActionTriggered()
{
    if (Geometry* scene = Scene())
        GM::RemoveSelectedPlane(*scene);
}

void MeasurementsTabWidget::RemoveVisiblePlanesActionTriggered()
{
    if (Geometry* scene = Scene())
        GM::RemoveVisiblePlanes(*scene);
}

void MeasurementsTabWidget::RemoveMeasurementActionTriggered()
{
    if (Geometry* scene = Scene())
        GM::RemoveSelectedMeasurement(*scene);
}

void MeasurementsTabWidget::RemoveVisibleMeasurementActionTriggered()
{
    if (Geometry* scene = Scene())
        GM::RemoveVisibleMeasurements(*scene);
}

void MeasurementsTabWidget::RemoveGuideActionTriggered()
{
    // The scene ignores a row outside its list, -1 included.
    if (Geometry* scene = Scene())
        GM::RemoveGuide(*scene, m_lists[Guides]->currentRow());
}

void MeasurementsTabWidget::RemoveVisibleGuidesActionTriggered()
{
    if (Geometry* scene = Scene())
        GM::RemoveVisibleGuides(*scene);
}

void MeasurementsTabWidget::ShowMeasurementSectionActionTriggered()
{
    if (Geometry* scene = Scene())
        GM::ShowMeasurementSection(*scene);
}

// Puts the selected segment back into point input. The cast also accepts a segment area; any other
// kind, or no selection, leaves everything as it is.
void MeasurementsTabWidget::ContinueSelectionSegmentMeasurementActionTriggered()
{
    Geometry* scene = Scene();
    if (Measurements::SegmentMeasurement* segment = scene ? SegmentOf(CurrentMeasurement(*scene)) : nullptr)
        segment->SetAllFinished(false);
}

void MeasurementsTabWidget::FinishSelectionSegmentMeasurementActionTriggered()
{
    Geometry* scene = Scene();
    if (Measurements::SegmentMeasurement* segment = scene ? SegmentOf(CurrentMeasurement(*scene)) : nullptr)
        segment->SetAllFinished(true);
}

// Sets the flag on each measurement, hidden ones included, and then notifies the study once
// instead of per measurement. Without a study nothing happens at all.
void MeasurementsTabWidget::SetAllProjected(bool projected)
{
    if (!GetStudy())
        return;
    if (Geometry* scene = Scene())
        for (const auto& measurement : Zelk::Geometry::MeasurementsOf(scene)->GetMeasurements())
            if (measurement)
                measurement->SetProjected(projected);
    NotifyStudy();
}

void MeasurementsTabWidget::ProjectAllMeasurementToPlane() { SetAllProjected(true); }

void MeasurementsTabWidget::ProjectNoneMeasurementToPlane() { SetAllProjected(false); }

// Flips the flag of the selected measurement, so choosing the entry twice restores it. Without a
// selection it returns before the study is notified.
void MeasurementsTabWidget::ProjectSelectedMeasurementToPlane()
{
    if (!GetStudy())
        return;
    if (Geometry* scene = Scene()) {
        const auto measurement = CurrentMeasurement(*scene);
        if (!measurement)
            return;
        measurement->SetProjected(!measurement->IsProjected());
    }
    NotifyStudy();
}

// Turns the camera to face the selected plane. The plane's three defining points give a normal and
// an in-plane direction, these make a rotation matrix, and its Euler angles with the centre of the
// points go to the camera.
void MeasurementsTabWidget::SetViewOnPlaneActionTriggered()
{
    Geometry* scene = Scene();
    const auto plane = scene ? CurrentPlane(*scene) : nullptr;
    if (!plane)
        return;
    Math::Point p[3];
    // All three points are needed; if one cannot be had the view stays as it was.
    for (int k = 0; k < 3; ++k)
        if (!Zelk::Geometry::MeasuringOf(*scene).GetCustomPlaneDefiningPoint(*plane, k, p[k]))
            return;
    Math::Plane through;
    through.SetByPoints(p[0], p[1], p[2]);
    // A copy is normalised below, so the plane itself keeps its normal as computed.
    Math::Vector n = through.normal;
    Math::Vector a;
    a.SetFromPoints(p[0], p[1]);
    // Collinear points span no plane: its axes would be zero and the angles NaN.
    if (n.Normalize() == 0.0f || a.Normalize() == 0.0f || !std::isfinite(n.x) || !std::isfinite(n.y)
        || !std::isfinite(n.z))
        return;
    // The mean of the three points. For (0,0,0), (3,0,0) and (0,3,0) the sum is (3,3,0) and the
    // centre about (1,1,0).
    const Math::Point centre = (p[0] + p[1] + p[2]) * 0.33333f;
    Math::Matrix rotation;
    // Both vectors have length one by now, as the test above normalised them in place.
    rotation.SetAxes(a, n);
    Math::Point angles;
    rotation.GetEulerAngles(angles);
    // The z angle is the matrix's own plus 90, so 30 becomes 120; the x and y angles are passed on
    // unchanged.
    Zelk::Geometry::DisplayOf(*scene).SetCamera(Math::Vector(centre.x, centre.y, centre.z),
        Math::Vector(angles.x, angles.y, angles.z + 90.0f), 1.0f, nullptr);
    Zelk::Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
}

} // namespace Zelk::Components
