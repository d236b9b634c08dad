/*
 * Combines two scene objects into a new mesh by a boolean operation in world space. Execute places
 * both operands with their full matrices, lets MeshBoolean do the work, and builds an object whose
 * matrix cancels the scene's global matrix. The job holds that object until TakeResultObject hands
 * it over or the destructor releases it.
 */
#include "zelk/geometry/GeometryJobBoolean.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/MeshBoolean.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/utils/Log.h"

#include <vector>

namespace Zelk::Geometry {

namespace {

void LoadOperand(MeshBoolean& boolean, int which, const GeometryObject& object, const Math::Matrix& world)
{
    // Positions are widened to double before the matrix is applied, so the placement is not
    // rounded to single precision. The soft tissue offset is added first, in the object's own
    // space.
    std::vector<Math::PointD> positions(object.GetVertexCount());
    const RenderableVertex* vertices = object.GetVertices();
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        const Math::Point p = vertices[i].position + object.GetSoftTissueOffset(i);
        positions[i] = Math::PointD(p) * world;
    }
    std::vector<RenderableFace> faces(object.GetFaces(), object.GetFaces() + object.GetFaceCount());
    boolean.SetOperand(which, std::move(positions), std::move(faces));
}

} // namespace

GeometryJobBoolean::GeometryJobBoolean(Geometry* scene, double tolerance) : GeometryJob(scene), m_tolerance(tolerance)
{
}

GeometryJobBoolean::~GeometryJobBoolean()
{
    // Release answers whether the object is to be deleted; a result that was taken is null here
    // and is left alone.
    if (m_resultObject && m_resultObject->Release())
        delete m_resultObject;
}

void GeometryJobBoolean::SetOperands(GeometryObject* a, GeometryObject* b, int operation)
{
    m_operandA = a;
    m_operandB = b;
    m_operation = operation;
}

GeometryObject* GeometryJobBoolean::TakeResultObject()
{
    GeometryObject* result = m_resultObject;
    m_resultObject = nullptr;
    return result;
}

bool GeometryJobBoolean::Execute()
{
    Geometry* scene = GetScene();
    // Missing input counts as a finished run, so a true result does not prove that there is an
    // object to take.
    if (!scene || !m_operandA || !m_operandB)
        return true;
    const GeometryObjectIndirectMatrix indirect(ObjectSceneOf(scene), 255);
    const Math::Matrix global = ItemsOf(*scene).GetGlobalMatrix();
    MeshBoolean boolean(m_tolerance);
    boolean.SetThreadCount(m_threadCount);
    int which = 0;
    // The order matters: the first becomes operand 0 and the second operand 1, and a difference
    // subtracts the second from the first.
    for (GeometryObject* operand : { m_operandA, m_operandB }) {
        Math::Matrix world = indirect.GetMatrix(operand);
        world.Multiply(global);
        world.Multiply(operand->GetModelMatrix());
        LoadOperand(boolean, which++, *operand, world);
    }
    if (!boolean.Run(m_operation, m_progress))
        return false;
    // Both operands closed but the result open: deliver nothing rather than a mesh with holes.
    if (!boolean.IsResultClosed() && boolean.IsOperandClosed(0) && boolean.IsOperandClosed(1)) {
        Utils::Log("Boolean object mesh error");
        return false;
    }
    GeometryObjectParameters parameters;
    // The faces are in world space, so the inverse keeps the global matrix from being applied
    // twice on display. If it cannot be inverted, the default transformation stays.
    Math::Matrix inverse = global;
    if (inverse.Invert())
        parameters.transformation = inverse;
    parameters.color = Color { 1.0f, 0.0f, 0.0f, 1.0f };
    std::vector<WorkingFace> faces = boolean.GetResultFaces();
    GeometryObject* result = GeometryObject::CreateObjectFromWorkingFaces(faces, boolean.GetVertices(), 10, parameters, {}, scene);
    if (!result)
        return true;
    result->SetType(static_cast<unsigned>(ItemsOf(*scene).GetNewGeometryObjectType()));
    Utils::Log("Triangles in object: %d", static_cast<int>(result->GetFaceCount()));
    // A result of an earlier run that nobody took is released before its pointer is overwritten.
    if (m_resultObject && m_resultObject->Release())
        delete m_resultObject;
    m_resultObject = result;
    return true;
}

} // namespace Zelk::Geometry
