/*
 * Looks after the basic state of a mesh-carrying scene object: construction and release, change
 * notifications, undo records, type and name, and the links between cut pieces. Notifications fan
 * out to the object's observers, mostly only while no update is in progress. Setters store values
 * without notifying, so callers announce the change themselves. The cut links hold counted
 * references, which the destructor gives back through the same setters.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/GeometryObjectObserver.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MD5.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/utils/Progress.h"

namespace Zelk::Geometry {

GeometryObject::GeometryObject(Geometry* owner, bool isNerve, NamedMatrices::NamedMatricesManager* matrices)
    : Moveable(owner)
    , NamedMatricesOwner(matrices)
    , m_isNerve(isNerve)
{
    m_sagittalAxis = Math::Vector(20.0f, 0.0f, 0.0f);
    m_coronalAxis = Math::Vector(0.0f, 20.0f, 0.0f);
    m_axialAxis = Math::Vector(0.0f, 0.0f, -20.0f);
}

GeometryObject::~GeometryObject()
{
    // Clearing through the setters releases the held references, and deletes a piece whose last
    // reference this was.
    SetCutPartner(nullptr);
    SetCutOriginal(nullptr);
    delete m_mesh;
    delete m_meshLibMesh;
    delete m_initialMeshLibMesh;
}

// The job returns nothing, so each kind leaves its outcome in a member to be read after the run. A
// kind other than these two does nothing.
void GeometryObject::DoThreadJob()
{
    if (m_jobKind == JobExport)
        m_exportResult = ExportToSTL(m_progress);
    else if (m_jobKind == JobSeparation)
        m_separationResult = SeparateConnectedPart();
}

void GeometryObject::NotifyGeometryChanged()
{
    // While the update counter is not zero the event is dropped, not queued, so whoever raised the
    // counter must notify again after lowering it.
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->NotifyGeometryChanged();
}

void GeometryObject::NotifyObjectChanged()
{
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->NotifyViewsChanged();
}

void GeometryObject::NotifyViewChanged()
{
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->NotifyRepaint();
}

void GeometryObject::NotifyStateChanged()
{
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->NotifyComponentsChanged();
}

// Skips the update counter check, so a change made inside a grouped update still marks the data as
// modified.
void GeometryObject::NotifyModified()
{
    for (GeometryObjectObserver* observer : m_observers)
        observer->NotifyModified();
}

void GeometryObject::AddToHistory(History::HistorySet* set)
{
    RecordParameters(set);
}

void GeometryObject::RecordParameters(History::HistorySet* set)
{
    // With a set, the record becomes part of that larger undo step; with null it goes straight to
    // the history manager.
    auto* command = new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

int GeometryObject::HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    // A hidden gizmo cannot be grabbed. An object without a scene has nothing to hide it, so the
    // ordinary test runs.
    if (m_scene && m_scene->IsGizmoHidden())
        return HandleNone;
    return Moveable::HitTestHandles(viewMatrix, screenPoint, mode);
}

int GeometryObject::HitTestAttachmentHandles(
    const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    if (m_scene && m_scene->IsGizmoHidden())
        return HandleNone;
    return Moveable::HitTestAttachmentHandles(viewMatrix, screenPoint, mode);
}

Math::Matrix GeometryObject::SetCurrentMatrix(const Math::Matrix& matrix, History::HistorySet*)
{
    // Copied before the overwrite, because the caller gets the old matrix back. The axes are
    // recalculated last, when the new transformation is in place.
    const Math::Matrix old = m_parameters.transformation;
    m_parameters.transformation = matrix;
    CalculateLocalAxes();
    return old;
}

void GeometryObject::AddObserver(GeometryObjectObserver* observer)
{
    if (observer)
        m_observers.push_back(observer);
}

unsigned GeometryObject::SetType(const unsigned& value)
{
    m_type = static_cast<int>(value);
    return value;
}

void GeometryObject::SetNameValue(const std::wstring& text)
{
    // The caller may pass the object's own name, since GetObjectParameters hands out a reference
    // to it; then there is nothing to copy.
    if (&text != &m_parameters.name)
        m_parameters.name = text;
}

void GeometryObject::SetNameAndKind(std::wstring text, int kind)
{
    m_parameters.name = std::move(text);
    // The kind lands above the low byte, which becomes zero: kind 3 gives type 768.
    m_type = kind * 256;
}

void GeometryObject::SetJobProgress(Utils::Progress* progress, const std::wstring& label)
{
    SetMessage(label);
    // Only the pointer is kept and the destructor does not delete it, so the progress object must
    // outlive the job that uses it.
    m_progress = progress;
}

// The order of the updates is part of the result: reordering or adding a field changes the digest
// of every object. Visibility counts too, so hiding an object alters it, while name and colour do
// not enter.
void GeometryObject::UpdateDigest(Math::MD5& digest) const
{
    digest.UpdateByte(m_parameters.visible ? 1 : 0);
    digest.UpdateByte(m_parameters.lowerJaw ? 1 : 0);
    for (int i = 0; i < 16; ++i)
        digest.UpdateFloat(static_cast<float>(m_parameters.transformation[i]));
    digest.UpdateInt(GetGroupId());
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        for (std::uint32_t index : faces[f].indices)
            digest.UpdateInt(static_cast<int>(index));
    }
    const RenderableVertex* vertices = GetVertices();
    for (unsigned v = 0; v < GetVertexCount(); ++v) {
        digest.UpdateFloat(vertices[v].position.x);
        digest.UpdateFloat(vertices[v].position.y);
        digest.UpdateFloat(vertices[v].position.z);
    }
}

void GeometryObject::SetAttachmentOf(unsigned typeCode, GeometryObject* tooth)
{
    m_parameters.isAttachment = true;
    // No reference is added here, unlike for the cut partner.
    m_parameters.attachmentTooth = tooth;
    m_type = static_cast<int>(typeCode);
}

void GeometryObject::SetCutPartner(GeometryObject* partner)
{
    if (partner == m_cutPartner)
        return;
    // The count starts at 1 for the creator, so storing a new object here makes it 2. When the
    // creator releases, 1 remains, and clearing this link brings it to 0 and deletes the object.
    if (partner)
        partner->AddRef();
    GeometryObject* old = m_cutPartner;
    // The member changes before the release, so it no longer points to the old piece while that
    // piece's destructor runs.
    m_cutPartner = partner;
    if (old && old->Release())
        delete old;
}

void GeometryObject::SetCutOriginal(GeometryObject* original)
{
    // Setting the same object again must leave the count alone, as one link stands for exactly one
    // reference.
    if (original == m_cutOriginal)
        return;
    if (original)
        original->AddRef();
    GeometryObject* old = m_cutOriginal;
    m_cutOriginal = original;
    if (old && old->Release())
        delete old;
}

void GeometryObject::SetLocalAxes(
    const Math::Vector& sagittal, const Math::Vector& coronal, const Math::Vector& axial)
{
    // Stored as given, length included; the constructor's defaults are 20 units long.
    m_sagittalAxis = sagittal;
    m_coronalAxis = coronal;
    m_axialAxis = axial;
}

} // namespace Zelk::Geometry
