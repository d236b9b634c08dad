/*
 * Takes a transform out of a mesh's vertices and puts it back in. The constructor chooses the way:
 * an invertible matrix is inverted and applied at each swap, a singular one makes the command keep
 * positions and exchange those. Update counting and notifications go through the scene if there is
 * one, otherwise through the object.
 */
#include "zelk/geometry/HistoryCommandBakedTransform.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandBakedTransform::HistoryCommandBakedTransform(History::HistorySet* set, Geometry* scene,
    GeometryObject* object, const GeometryObjectParameters* state, const Math::Matrix& baked)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_object(object)
    , m_hasState(state != nullptr)
    , m_matrix(baked)
{
    if (state)
        m_stored = *state;
    if (!m_object)
        return;
    m_object->AddRef();
    // Invert works in place, so the test runs on a copy; m_matrix must still be the baked matrix
    // when the first swap inverts it.
    Math::Matrix probe = baked;
    if (probe.Invert())
        return;
    KeepPositions();
}

void HistoryCommandBakedTransform::KeepPositions()
{
    // A second call must not append the positions again, or the size check in SwapState would
    // refuse the swap.
    if (!m_object || m_keepsPositions)
        return;
    m_keepsPositions = true;
    const unsigned count = m_object->GetVertexCount();
    const RenderableVertex* vertices = m_object->GetVertices();
    m_positions.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        m_positions.push_back(vertices[i].position);
}

HistoryCommandBakedTransform::~HistoryCommandBakedTransform()
{
    if (m_object && m_object->Release())
        delete m_object;
}

void HistoryCommandBakedTransform::Prepare()
{
    if (m_scene)
        UpdateCounterOf(*m_scene).Increment();
    else if (m_object)
        m_object->Increment();
}

void HistoryCommandBakedTransform::SwapState()
{
    if (!m_object)
        return;
    if (m_hasState)
        std::swap(m_stored, m_object->GetObjectParameters());
    const unsigned count = m_object->GetVertexCount();
    RenderableVertex* vertices = m_object->GetVertices();
    if (m_keepsPositions) {
        // A mesh rebuilt outside recorded steps no longer matches the kept positions.
        if (m_positions.size() != count)
            return;
        for (unsigned i = 0; i < count; ++i)
            std::swap(vertices[i].position, m_positions[i]);
    } else {
        // m_matrix is the transform applied last. After a baked shift of 5 along x, undo inverts
        // it to -5 and moves 12 back to 7; redo inverts it again to 5 and returns to 12.
        m_matrix.Invert();
        for (unsigned i = 0; i < count; ++i)
            vertices[i].position = vertices[i].position * m_matrix;
    }
    m_object->UpdateAfterMeshChange();
}

void HistoryCommandBakedTransform::Finish()
{
    if (m_scene) {
        UpdateCounterOf(*m_scene).Decrement();
        NotificationsOf(*m_scene).NotifyComponentsChanged();
        NotificationsOf(*m_scene).NotifyRepaint();
        NotificationsOf(*m_scene).NotifyGeometryChanged();
    } else if (m_object) {
        m_object->Decrement();
        m_object->NotifyStateChanged();
        m_object->NotifyViewChanged();
    }
}

} // namespace Zelk::Geometry
