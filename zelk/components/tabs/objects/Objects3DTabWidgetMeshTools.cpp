/*
 * The mesh and point tools of the objects tab pass user commands on to the geometry code, after
 * asking for numbers where a tool needs them. The handlers do nothing if the scene or selected
 * object they need is absent, and a dialog that is not accepted ends its command before the
 * geometry is touched. UnattachAttachments does more itself: it takes a merged object apart again
 * and records the whole change as one history step.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/components/tabframe/TabJobRunner.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/objects/FindBestOcclustionWidget.h"
#include "zelk/components/tabs/objects/OptimizeDialog.h"
#include "zelk/geometry/BestOcclusionSearch.h"
#include "zelk/geometry/CreateIntraoralObject.h"
#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QInputDialog>

#include <limits>
#include <memory>

namespace Zelk::Components {

void Objects3DTabWidget::RemoveSmallObjectsActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Remove small objects"));
    dialog.setLabelText(tr("Face treshold:"));
    dialog.setInputMode(QInputDialog::IntInput);
    // The range must be set before the value: a spin box clamps a value to the range in force at
    // that moment, and 20000 would not survive a smaller maximum.
    dialog.setIntRange(0, std::numeric_limits<int>::max());
    dialog.setIntStep(1000);
    dialog.setIntValue(20000);
    // Both tests must pass: ExecDialog has to report success and the dialog has to have been
    // accepted.
    if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
        return;
    Geometry::GeometryObjectJobs::RemoveSmallObjects(*scene, dialog.intValue());
}

void Objects3DTabWidget::OptimizationActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    OptimizeDialog dialog(this);
    dialog.SetFaceThreshold(20000, 1000);
    dialog.SetMinTriangleEdge(0.15);
    dialog.SetMinAngle(7.0);
    if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
        return;
    // Angle comes before edge here, unlike in the setters above. Both are floats, so swapping them
    // would still compile.
    Geometry::GeometryObjectJobs::OptimizeObject(
        *scene, dialog.GetFaceThreshold(), dialog.GetMinAngle(), dialog.GetMinTriangleEdge());
}

void Objects3DTabWidget::SetInitialPosition()
{
    // Assigns smooth shading and sets no position itself; with nothing selected it does nothing.
    if (Geometry::GeometryObject* object = SelectedObject())
        object->AssignSmoothShading();
}

void Objects3DTabWidget::SetNerveObjectDiameterActionTriggered()
{
    Geometry::GeometryObject* object = SelectedObject();
    if (!object)
        return;
    // The tube's rings take the stored value as their radius: the box shows and asks for what the
    // user sees across the tube.
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Change nerve diameter"));
    dialog.setLabelText(tr("Diameter:"));
    dialog.setInputMode(QInputDialog::DoubleInput);
    // The decimals go in before the value, since the box rounds a value to the decimals it has at
    // that time.
    dialog.setDoubleDecimals(3);
    dialog.setDoubleRange(0.0, 20.0);
    // The display doubles the stored value and the result is halved again below. A stored 1.5
    // appears as 3.0, and entering 4.0 stores 2.0. The range of 0 to 20 thus allows stored values
    // from 0 to 10.
    dialog.setDoubleValue(object->GetObjectParameters().nerveDiameter * 2.0);
    if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
        return;
    object->SetNerveDiameter(static_cast<float>(dialog.doubleValue() * 0.5));
}

void Objects3DTabWidget::SetNerveObjectPointsActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::PickingOf(*scene).StartNerveObjectPoints();
}

void Objects3DTabWidget::FinishSetNerveObjectPointsActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::PickingOf(*scene).ClearPickedPoints();
}

void Objects3DTabWidget::MoveUpToFirstContact()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).MoveUpToFirstContact();
}

void Objects3DTabWidget::SplitObjectClicked()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::GeometryObjectJobs::StartSplitObject(*scene);
}

void Objects3DTabWidget::CancelSplitObjectClicked()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::CancelSplitObject(*scene);
}

void Objects3DTabWidget::ApplyTransformationsButtonTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ApplyTransformations(*scene);
}

void Objects3DTabWidget::ApplyTransformationsOnAllButtonTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ApplyTransformationsOnAll(*scene);
}

void Objects3DTabWidget::FindBestOcclusionButtonClicked()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The main window is the preferred parent, with this tab as the fallback when there is none.
    FindBestOcclustionWidget dialog(GetMainWindow() ? GetMainWindow() : this);
    // The dialog needs the scene's objects before it is run, and its parameters are read
    // afterwards while it still exists on the stack.
    dialog.SetObjects(scene);
    if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
        return;
    Geometry::BestOcclusionSearch::FindBestOcclusion(*scene, dialog.GetParameters());
}

void Objects3DTabWidget::IntraoralSetPointsButtonTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::PickingOf(*scene).StartIntraoralSetPoints();
}

void Objects3DTabWidget::IntraoralInversePointsButtonTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).InverseSelectedObjectPoints();
}

void Objects3DTabWidget::IntraoralCreateButtonTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::CreateIntraoralObject(*scene, GetJobRunner(*this, *scene));
}

// Reverses a merge of a tooth with its attachments: the merged object is removed, then the tooth
// and its attachments are marked as no longer replaced and made visible. It needs the merged
// object to be the selected one.
void Objects3DTabWidget::UnattachAttachments()
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* merged = SelectedObject();
    if (!scene || !merged)
        return;
    // The code is copied before the removal, because merged may no longer be valid afterwards.
    // From then on the pointer is compared but not dereferenced.
    const int mergedType = merged->GetType();
    // The merged object goes first, so a declined removal leaves the source tooth hidden.
    auto set = std::make_unique<History::HistorySet>();
    Geometry::ItemsOf(*scene).RemoveGeometryObjectOfType(static_cast<unsigned>(mergedType), set.get(), false);
    // Finding the same pointer under the code means the removal did not happen. Returning destroys
    // the set, so no history step is made and the sources stay as they are.
    if (Geometry::ItemsOf(*scene).GetGeometryObjectOfType(mergedType) == merged) {
        return;
    }
    // The merged object's code is one above its tooth's.
    if (Geometry::GeometryObject* tooth = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(mergedType - 1)) {
        std::vector<Geometry::GeometryObject*> sources { tooth };
        // The attachment list may contain null entries, which the loop below skips.
        for (Geometry::GeometryObject* attachment : tooth->GetObjectParameters().attachments)
            sources.push_back(attachment);
        for (Geometry::GeometryObject* source : sources) {
            if (!source)
                continue;
            // The command is created before the two changes that follow, so that it is built from
            // the source's earlier parameters. SetVisible gets the same set, which keeps the
            // visibility change in the same step.
            set->AddCommand(new Geometry::HistoryCommandGeometryObject(
                set.get(), Geometry::HistoryCommandGeometryObject::Parameters, source));
            source->SetReplacedByMerge(false);
            source->SetVisible(true, set.get());
        }
    }
    // Release hands the set over to the history manager; the unique_ptr must not delete it as
    // well.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyStudy();
}

} // namespace Zelk::Components
