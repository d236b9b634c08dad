/*
 * Draws several passes of a scene frame: tooth contours, the manipulator of the selected item,
 * auxiliary points and picked face points. Each pass first checks the tool switches, the model
 * state or the selection and returns early when it has nothing to show. PaintAuxiliaryPoints also
 * chains other passes, so brackets, motions, arches, the drill guide region and the intraoral
 * points are reached through it. The passes share the current OpenGL state, so the order of
 * lighting and colour calls matters.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/opengl/DrawSphere.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace Zelk::Geometry {

namespace {

void Vertex(const Math::Point& p) { glVertex3f(p.x, p.y, p.z); }

std::wstring Number(int n)
{
    // The longest int, -2147483648, takes 11 characters plus the terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    // Widening character by character works here because the text holds only digits and perhaps a
    // minus sign.
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

} // namespace

void Geometry::PaintCurveValues()
{
    // The set-up distances record keeps its values without the places to label them yet, so the
    // pass has nothing to write even when the curves are drawn.
    if (!AreCurvesDrawn())
        return;
}

void Geometry::PaintToothContourPoints()
{
    // State 3 passes this gate and also the one in PaintToothContours, which takes states above 2;
    // state 2 draws here only.
    const int state = m_parameters.modelState;
    if (!IsToolOn(SceneTool::ContourEditing) || (state != 2 && state != 3))
        return;
    for (const auto& [index, contour] : GetToothContourMap()) {
        if (!contour || contour->GetPoints().empty())
            continue;
        // The index decides which jaw flag counts, so hiding one jaw drops its contours and leaves
        // those of the other.
        if (IsLowerToothIndex(index) ? !m_lowerJawShown : !m_upperJawShown)
            continue;
        contour->PaintContour(index);
    }
}

void Geometry::PaintToothContours()
{
    if (!IsToolOn(SceneTool::ContourEditing) || m_parameters.modelState <= 2)
        return;
    for (int index = 0; index < 32; ++index) {
        if (IsLowerToothIndex(index) ? !m_lowerJawShown : !m_upperJawShown)
            continue;
        const Contours::ToothContour* contour = GetToothContourOfIndex(index);
        if (!contour)
            continue;
        // The cone preview leaves depth testing off; the axis drawn after it turns it back on.
        contour->PaintContour(index);
        contour->PaintConePreview(index);
        contour->PaintBracketAxis(index);
    }
}

// Draws handles for the selected object or, when the selection is not an object, for the selected
// group. It gives way to the bracket and arch handles, and it needs at least one manipulator
// switch, permission to edit, unlocked movement and a movable selection.
void Geometry::PaintManipulator(bool first, bool second, bool third)
{
    if (IsToolOn(SceneTool::BracketHandles) || IsToolOn(SceneTool::ArchHandles))
        return;
    if (!m_manipulatorSwitches[0] && !m_manipulatorSwitches[1] && !m_manipulatorSwitches[2] && !m_manipulatorSwitches[3])
        return;
    if (!IsEditingAllowed() || IsObjectMovementLocked() || !IsSelectedMoveableMovable())
        return;
    const bool full = m_parameters.gizmoFlags[0];
    // Mode 1 sets the last flag of DrawTransformInfo, mode 2 the one before it and mode 3 both;
    // other modes set neither.
    const int dragMode = m_handle.dragMode;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::Full);
    glDisable(GL_LIGHTING);
    if (m_parameters.selectionIsObject) {
        GeometryObject* object = GetGeometryObjectOfType(m_parameters.selectedObjectType);
        if (!object)
            return;
        const Math::Matrix itemMatrix = indirect.GetMatrix(object);
        const bool force = GeometryObjectTypes::IsForceType(object->GetType());
        if (full) {
            // The second handle set is withheld from force application types even when the caller
            // asks for it.
            object->DrawGizmo(m_parameters.globalMatrix, itemMatrix, first,
                second && !GeometryObjectTypes::IsForceApplicationType(object->GetType()), third, false, force,
                object->IsAttachment(), object->IsFreeMovementAllowed());
        } else {
            object->DrawTransformInfo(
                m_parameters.globalMatrix, itemMatrix, dragMode == 2 || dragMode == 3, dragMode == 1 || dragMode == 3);
        }
        return;
    }
    Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId);
    if (!group)
        return;
    const Math::Matrix itemMatrix = indirect.GetArticulatorMatrix(group);
    if (full)
        group->DrawGizmo(m_parameters.globalMatrix, itemMatrix, first, second, third, false, false, false, true);
    else
        group->DrawTransformInfo(
            m_parameters.globalMatrix, itemMatrix, dragMode == 2 || dragMode == 3, dragMode == 1 || dragMode == 3);
}

// The point lists may be empty and the passes called at the end still run, because they stand
// outside the condition. Do not turn that condition into an early return.
void Geometry::PaintAuxiliaryPoints()
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    if (!m_auxiliaryPoints[0].empty() || !m_auxiliaryPoints[1].empty()) {
        glEnable(GL_LIGHTING);
        gl->Color4f(0.0f, 1.0f, 0.0f, 1.0f);
        for (const Math::Point& p : m_auxiliaryPoints[0])
            OpenGL::DrawSphere(p, 0.2);
        gl->Color4f(0.0f, 0.0f, 1.0f, 1.0f);
        for (const Math::Point& p : m_auxiliaryPoints[1])
            OpenGL::DrawSphere(p, 0.2);
        // Only the first list is numbered, starting at 1, in the same green as its spheres.
        for (std::size_t i = 0; i < m_auxiliaryPoints[0].size(); ++i)
            PaintText(m_auxiliaryPoints[0][i], Number(static_cast<int>(i) + 1).c_str(), 0x00FF00, 1, 0.0f);
    }
    PaintBrackets();
    PaintMotions();
    PaintArches();
    PaintDrillGuideRegion();
    PaintIntraoralSetPoints();
}

void Geometry::PaintDrillGuideRegion()
{
    if (!IsToolOn(SceneTool::DrillGuidePicking))
        return;
    m_parameters.additionalPoints.Draw(GetSceneBoundingBox(), m_parameters.globalMatrix);
}

void Geometry::PaintIntraoralSetPoints()
{
    if (!m_parameters.selectionIsObject)
        return;
    const GeometryObject* object = GetGeometryObjectOfType(m_parameters.selectedObjectType);
    // A missing object yields an empty list, so the return below also protects the later uses of
    // the object pointer.
    const std::vector<unsigned> picked = object ? object->GetIntraoralSetFaces() : std::vector<unsigned>();
    if (picked.empty())
        return;
    // Each point is the middle of its face, in the object's own mesh coordinates.
    std::vector<Math::Point> points;
    points.reserve(picked.size());
    const RenderableFace* faces = object->GetFaces();
    const RenderableVertex* vertices = object->GetVertices();
    for (unsigned face : picked) {
        // Invalid faces are dropped, so the points can be fewer than the picks, and the colours
        // and the count of three below go by the surviving points.
        if (!faces || !vertices || face >= object->GetFaceCount())
            continue;
        Math::Point sum;
        for (int corner = 0; corner < 3; ++corner) {
            const unsigned v = faces[face].indices[corner];
            if (v < object->GetVertexCount())
                sum += vertices[v].position;
        }
        // Corners (0,0,0), (3,0,0) and (0,3,0) sum to (3,3,0) and give the centre (1,1,0).
        points.push_back(sum * (1.0f / 3.0f));
    }
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    glEnable(GL_LIGHTING);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first two points are full red and later ones paler, matching their different roles
        // in the lines below.
        if (i < 2)
            gl->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
        else
            gl->Color4f(1.0f, 0.5f, 0.5f, 1.0f);
        OpenGL::DrawSphere(points[i], 0.5);
    }
    // The construction lines need exactly three points; with any other count only the spheres
    // appear, and lighting is still on at this return.
    if (points.size() != 3)
        return;
    glDisable(GL_LIGHTING);
    Math::Plane plane;
    plane.SetByPoints(points[0], points[1], points[2]);
    const Math::Point n(plane.normal.x, plane.normal.y, plane.normal.z);
    const Math::Point middle = (points[0] + points[1]) * 0.5f;
    Math::Point toMiddle = middle - points[2];
    const float length = std::sqrt(toMiddle.x * toMiddle.x + toMiddle.y * toMiddle.y + toMiddle.z * toMiddle.z);
    // Skipping a zero length avoids a division by zero. Otherwise the vector becomes 60 long: a
    // length of 30 gives the factor 2.
    if (length > 0.0f)
        toMiddle = toMiddle * (60.0f / length);
    gl->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
    // The first two points get parallel lines along the plane normal; the third gets a line
    // towards the midpoint of the other two, and past it when that is nearer than 60.
    glBegin(GL_LINES);
    Vertex(points[0]);
    Vertex(points[0] + n * 20.0f);
    Vertex(points[1]);
    Vertex(points[1] + n * 20.0f);
    Vertex(points[2]);
    Vertex(points[2] + toMiddle);
    glEnd();
    glEnable(GL_LIGHTING);
}

} // namespace Zelk::Geometry
