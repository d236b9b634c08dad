/*
 * Sets up the 3D objects tab and runs its implant tools on the selected object. The four slots
 * only name their tool; RunImplantTool finds the scene and the object, starts the matching
 * geometry job with the tab's job runner and reports a failure. The actions belong to the
 * generator, which the constructor creates with this tab.
 */
#include "zelk/components/Objects3DTabWidget.h"

#include "zelk/components/Objects3DTabActionsGenerator.h"
#include "zelk/components/TabJobRunner.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"

#include <QMessageBox>
#include <QVBoxLayout>

namespace Zelk::Components {

// The tool bar is declared before the generator and so exists already when the generator receives
// this tab.
Objects3DTabWidget::Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 14)
    , m_toolBar(new QToolBar(this))
    , m_actions(std::make_unique<ApplicationSettings::Objects3DTabActionsGeneratorImpl>(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_toolBar);
    layout->addStretch();
}

// Defined here because the header only declares the generator's class, and unique_ptr needs the
// complete type to delete it.
Objects3DTabWidget::~Objects3DTabWidget() = default;

QAction* Objects3DTabWidget::GetAction(const char* name) const { return m_actions->GetAction(name); }

void Objects3DTabWidget::AddInsertsToObjectTriggered() { RunImplantTool(ImplantTool::AddInserts); }

void Objects3DTabWidget::AddAbutmentsToObjectTriggered() { RunImplantTool(ImplantTool::AddAbutments); }

void Objects3DTabWidget::CutObjectByInsertsTriggered() { RunImplantTool(ImplantTool::CutByInserts); }

void Objects3DTabWidget::CutObjectByImplantsTriggered() { RunImplantTool(ImplantTool::CutByImplants); }

void Objects3DTabWidget::RunImplantTool(ImplantTool tool)
{
    // Either the study or its current scene may be missing; the tool then ends without a message.
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    const Geometry::GeometryParameters& parameters = scene->GetParameters();
    // The selected type is used only when the selection is an object; otherwise the pointer stays
    // null and the tool ends below.
    Geometry::GeometryObject* object
        = parameters.selectionIsObject ? scene->GetGeometryObjectOfType(parameters.selectedObjectType) : nullptr;
    if (!object)
        return;
    Utils::Progress* runner = GetJobRunner(*this, *scene);
    bool done = false;
    // Three tools share CutObjectByInserts and differ in its two flags: the first is true for
    // cutting and false for adding, the second is true for inserts and false for abutments.
    // Cutting by whole implants has its own function.
    switch (tool) {
    case ImplantTool::AddInserts:
        done = Geometry::CutObjectByInserts(*scene, object, false, true, runner);
        break;
    case ImplantTool::AddAbutments:
        done = Geometry::CutObjectByInserts(*scene, object, false, false, runner);
        break;
    case ImplantTool::CutByInserts:
        done = Geometry::CutObjectByInserts(*scene, object, true, true, runner);
        break;
    case ImplantTool::CutByImplants:
        done = Geometry::CutObjectByImplants(*scene, object, runner);
        break;
    }
    if (done)
        return;
    // The tools fall into two kinds for the message, cutting and adding, so a new tool must be put
    // into one of them here.
    const bool cut = tool == ImplantTool::CutByInserts || tool == ImplantTool::CutByImplants;
    QMessageBox::critical(this, cut ? tr("Cut error") : tr("Add error"),
        cut ? tr("Error during geometry cut") : tr("Error during geometry add"), QMessageBox::Ok);
}

} // namespace Zelk::Components
