/*
 * Exchanges an object's mesh arrays with a stored copy, so the same swap serves both undo and
 * redo. The constructor copies the arrays as they stand, and each successful SwapState puts the
 * stored copy into the object and keeps what the object had. Prepare calls Increment on the object
 * and Finish the matching Decrement, so the two have to stay paired around the swap. With a null
 * object every step does nothing.
 */
#include "zelk/geometry/HistoryCommandReplacedMesh.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <utility>

namespace Zelk::Geometry {

namespace {

void CopyArrays(const GeometryObject& object, std::vector<RenderableVertex>& vertices, std::vector<RenderableFace>& faces)
{
    vertices.assign(object.GetVertices(), object.GetVertices() + object.GetVertexCount());
    faces.assign(object.GetFaces(), object.GetFaces() + object.GetFaceCount());
}

} // namespace

HistoryCommandReplacedMesh::HistoryCommandReplacedMesh(History::HistorySet* set, GeometryObject* object)
    : HistoryCommand(set)
    , m_object(object)
{
    if (!m_object)
        return;
    m_object->AddRef();
    CopyArrays(*m_object, m_vertices, m_faces);
}

HistoryCommandReplacedMesh::~HistoryCommandReplacedMesh()
{
    if (m_object && m_object->Release())
        delete m_object;
}

void HistoryCommandReplacedMesh::Prepare()
{
    if (m_object)
        m_object->Increment();
}

void HistoryCommandReplacedMesh::SwapState()
{
    if (!m_object)
        return;
    std::vector<RenderableVertex> vertices;
    std::vector<RenderableFace> faces;
    // The live arrays are copied out before CreateFaces and CreateVertices replace them. With 300
    // faces stored and 120 live, the object ends with 300 and the command with 120, ready for the
    // next swap.
    CopyArrays(*m_object, vertices, faces);
    // Faces first: a failed face array keeps the old one, so the mesh stays whole.
    if (!m_object->CreateFaces(static_cast<unsigned>(m_faces.size()))) {
        Utils::Log("Replaced mesh: no memory to exchange the mesh of an object");
        return;
    }
    if (!m_object->CreateVertices(static_cast<unsigned>(m_vertices.size()))) {
        // The old vertices go back with the old faces.
        m_object->CreateFaces(static_cast<unsigned>(faces.size()));
        std::copy(faces.begin(), faces.end(), m_object->GetFaces());
        if (m_object->CreateVertices(static_cast<unsigned>(vertices.size())))
            std::copy(vertices.begin(), vertices.end(), m_object->GetVertices());
        Utils::Log("Replaced mesh: no memory to exchange the mesh of an object");
        return;
    }
    std::copy(m_vertices.begin(), m_vertices.end(), m_object->GetVertices());
    std::copy(m_faces.begin(), m_faces.end(), m_object->GetFaces());
    // Reached only when both arrays were made, so a failed exchange leaves the stored mesh as it
    // was for a later swap.
    m_vertices = std::move(vertices);
    m_faces = std::move(faces);
    // The mesh models were built from the old arrays.
    m_object->SetMeshBuilt(false);
    m_object->SetMeshLibMeshBuilt(false);
    m_object->UpdateAfterMeshChange();
}

void HistoryCommandReplacedMesh::Finish()
{
    if (!m_object)
        return;
    m_object->Decrement();
    m_object->NotifyGeometryChanged();
    m_object->NotifyViewChanged();
    m_object->NotifyModified();
}

} // namespace Zelk::Geometry
