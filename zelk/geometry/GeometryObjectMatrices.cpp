/*
 * Works out where an object stands in the scene, for display, export and the movement of a tooth
 * from its start matrix to m_parameters.transformation. GetModelMatrix chooses between attachment,
 * non-tooth, stage and set-up step, and hands a step in thousandths to the long-axis or the screw
 * interpolation; GetSetupMatrix does the same with separate steps for turn and travel. In a
 * product the right-most matrix acts on the point first, so the scale stands last and the mandible
 * matrix first. An interpolation that cannot be formed falls back to the end position. Matrices
 * are worked out afresh on each call from the parameters, the scene and the bracket.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/SQuaterion.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/VectorD.h"
#include "zelk/mesh/Mesh.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

Math::Matrix Translation(const Math::Vector& v)
{
    Math::Matrix m;
    m.Translate(v.x, v.y, v.z);
    return m;
}

Math::Matrix Translation(const Math::Point& p)
{
    return Translation(Math::Vector(p));
}

// Real part of a rigid transform's rotation.
Math::SQuaterion RotationOf(const Math::Matrix& m)
{
    // The record holds the axis in x, y, z and the angle in w, so it is not yet a unit quaternion;
    // the half angle's cosine and sine make it one. A turn of 90 degrees gives a real part of
    // about 0.707 and 0.707 times the axis.
    Math::SQuaterion record;
    Math::SQuaterion::AxisAngleFromMatrix(record, m);
    const double h = Math::SQuaterion::HalfAngleRadians(record);
    const double s = std::sin(h);
    return Math::SQuaterion(std::cos(h), record.x * s, record.y * s, record.z * s);
}

// A unit dual quaternion that turns as m does and then shifts by pivot: the dual part is half the
// shift times the real part. Without a turn, pivot (2, 4, 6) gives the dual part (0; 1, 2, 3).
Math::DQuaterion PoseOf(const Math::Matrix& m, const Math::Point& pivot)
{
    Math::DQuaterion pose;
    pose.real = RotationOf(m);
    const Math::SQuaterion half(0.0, pivot.x * 0.5, pivot.y * 0.5, pivot.z * 0.5);
    Math::SQuaterion::Multiply(pose.dual, half, pose.real);
    return pose;
}

} // namespace

// Without a manager of named matrices the start equals the end, so interpolations from it show no
// movement.
Math::Matrix GeometryObject::GetStartMatrix() const
{
    return GetNamedMatricesManager() ? GetInitialMatrix() : m_parameters.transformation;
}

// Identity for upper types and without a scene, so callers can multiply by it unconditionally.
Math::Matrix GeometryObject::GetMandibleMatrixFor() const
{
    if (m_scene && IsLowerJawType(m_type))
        return m_scene->GetMandibleMatrix();
    return Math::Matrix();
}

// The order of the tests matters: attachments first, since they ride on their tooth through a
// recursive call, then types that are not teeth, then a tooth's stages, and last its set-up step.
// The branches that return transformation leave scaleMatrix out.
Math::Matrix GeometryObject::GetModelMatrix() const
{
    const MoveableParameters& p = m_parameters;
    if (m_parameters.isAttachment) {
        // A cut piece takes the tooth from the object it was cut from, not from its own
        // parameters.
        const GeometryObject* tooth
            = m_cutOriginal ? m_cutOriginal->m_parameters.attachmentTooth : m_parameters.attachmentTooth;
        const Math::Matrix parent = tooth ? tooth->GetModelMatrix() : Math::Matrix();
        const bool free = m_parameters.attachmentType == 0 || m_parameters.bracket.allowFreeMovement;
        const Math::Matrix& placement = free ? p.pivotMatrix : m_parameters.bracket.positionMatrix;
        return Product(Product(parent, placement), p.scaleMatrix);
    }
    if (!IsToothType(m_type)) {
        // Mandible and mandible gingiva types are left out here and return their transformation
        // alone, unless they also count as lower clipped teeth.
        const bool followsMandible = IsLowerClippedTeethType(m_type)
            || (IsLowerJawType(m_type) && !IsMandibleType(m_type) && !IsMandibleGingivaType(m_type));
        if (m_scene && followsMandible)
            return Product(m_scene->GetMandibleMatrix(), p.transformation);
        return p.transformation;
    }
    const GeometryObjectBracket* bracket = GetBracket();
    const bool measured = bracket && bracket->IsToothMeasured();
    // A tooth without a measured bracket stands where the set-up put it, except on its own stages.
    if (!measured && (!m_scene || p.alignerMatrices.empty()))
        return p.transformation;

    const Math::Matrix mandible = GetMandibleMatrixFor();
    const int step = m_scene->GetSetupStep();
    const int common = m_scene->GetStageIndex(0);
    const int upper = m_scene->GetStageIndex(1);
    const int lower = m_scene->GetStageIndex(2);
    // A stage index below zero means that no stage is chosen there; one chosen index is enough to
    // leave the set-up steps.
    const bool onStage = (m_preparedForSuperimposition || m_scene->IsStageMode())
        && (common >= 0 || upper >= 0 || lower >= 0);
    if (!measured && !onStage)
        return p.transformation;
    if (onStage) {
        // The common index beats the two jaw indices. A stage without a matrix takes the one with
        // the highest key: with keys 0 to 12, stage 15 shows matrix 12. An index of -1, as for an
        // upper tooth when only the lower jaw has a stage, gives the start matrix.
        const int k = common >= 0 ? common : (IsUpperJawType(m_type) ? upper : lower);
        Math::Matrix stage;
        const auto found = p.alignerMatrices.find(k);
        if (found != p.alignerMatrices.end())
            stage = found->second;
        else if (!p.alignerMatrices.empty() && k != -1)
            stage = p.alignerMatrices.rbegin()->second;
        else
            stage = GetStartMatrix();
        return m_preparedForSuperimposition ? Product(mandible, stage) : stage;
    }

    if (step == 0 && !m_parameters.isPhantom)
        return Product(Product(mandible, GetStartMatrix()), p.scaleMatrix);
    float x = static_cast<float>(step) * 0.001f;
    // A phantom at step 0 is shown at its end position, unless contour editing is on: x = 1
    // becomes step 1000, the full movement.
    if (m_parameters.isPhantom && step == 0 && !m_scene->IsToolOn(SceneTool::ContourEditing))
        x = 1.0f;
    const int passed = static_cast<int>(x * 1000.0f);
    return m_scene->IsScrewMovement() ? InterpolateScrewMatrix(passed) : InterpolateSetupMatrix(passed);
}

Math::Matrix GeometryObject::GetParentMatrix() const
{
    if (m_parameters.attachmentTooth)
        return m_parameters.attachmentTooth->GetModelMatrix();
    return Math::Matrix();
}

Math::Matrix GeometryObject::GetExportMatrix() const
{
    if (!m_scene)
        return GetModelMatrix();
    const GeometryObjectIndirectMatrix indirect(m_scene, 255);
    // The model matrix acts first, then the scene's global matrix, then the indirect one.
    return Product(Product(indirect.GetMatrix(this), m_scene->GetGlobalMatrix()), GetModelMatrix());
}

// The upper 3 by 3 block without the translation. A scale in the model matrix stays in it, so the
// result is a pure rotation only for an unscaled object.
Math::Matrix GeometryObject::GetRotationMatrix() const
{
    const Math::Matrix model = GetModelMatrix();
    Math::Matrix r;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            r[4 * column + row] = model[4 * column + row];
    }
    return r;
}

Math::Matrix GeometryObject::InterpolateSetupMatrix(int step) const
{
    // Steps count thousandths of the movement: 250 gives a quarter of both turn and travel.
    const double t = step / 1000.0;
    return InterpolateLongAxis(t, t);
}

// Carries the first long-axis point in a straight line while the tooth turns about it. Both
// fractions run from 0 (start) to 1 (end) and may differ, so the turn can run ahead of the travel.
// Needs a bracket for the axis points.
Math::Matrix GeometryObject::InterpolateLongAxis(double rotation, double translation) const
{
    const Math::Matrix mandible = GetMandibleMatrixFor();
    const Math::Matrix& end = m_parameters.transformation;
    const GeometryObjectBracket* bracket = GetBracket();
    if (!bracket)
        return Product(mandible, end);
    const Math::Point a = bracket->GetLongAxisPoint(0);
    const Math::Point b = bracket->GetLongAxisPoint(1);
    Math::Vector axis(b - a);
    const float length = axis.Normalize();
    // The side vector gives the frame its second direction; its length is the sine of the angle
    // between the axis and x. An axis along z gives (0, 1, 0), an axis along x gives zero.
    const Math::Vector side = axis.Cross(Math::Vector(1.0f, 0.0f, 0.0f));
    // Coinciding axis points, or an axis along x, leave no frame to turn: show the end position.
    if (!(length > Math::kEpsilonF) || side.Length() < 1e-4)
        return Product(mandible, end);
    const Math::Point e = a + side;

    const Math::Matrix start = GetStartMatrix();
    const Math::Point a0 = a * start, b0 = b * start, e0 = e * start;
    const Math::Point a1 = a * end, b1 = b * end, e1 = e * end;
    Math::Matrix r0;
    // The same three points of the tooth, placed by start and by end, give the two frames between
    // which the turn is interpolated.
    r0.SetAxes(Math::Vector(e0 - a0), Math::Vector(b0 - a0));
    Math::Matrix r1;
    r1.SetAxes(Math::Vector(e1 - a1), Math::Vector(b1 - a1));
    Math::SQuaterion q0;
    q0.FromMatrix(r0);
    Math::SQuaterion q1;
    q1.FromMatrix(r1);
    Math::SQuaterion q;
    Math::SQuaterion::Slerp(q, q0, q1, rotation);
    Math::Matrix turn = q.ToMatrix();
    turn.Invert();

    // Read from the bottom up: scale, start position, a0 moved to the origin, turn, back to a0,
    // travel. At rotation 0 the inverted turn cancels r0, and the start orientation remains.
    Math::Matrix result = Translation(Math::Vector(a1 - a0) * static_cast<float>(translation));
    result.Multiply(Translation(a0));
    result.Multiply(turn);
    result.Multiply(r0);
    result.Multiply(Translation(Math::Point() - a0));
    result.Multiply(start);
    result.Multiply(m_parameters.scaleMatrix);
    if (!result.IsValid())
        return Product(mandible, end);
    return Product(mandible, result);
}

// The single motion that takes the start pose to the end pose, in world coordinates. The conjugate
// serves as the inverse, which holds for unit dual quaternions only, so PoseOf must keep building
// unit ones.
Math::DQuaterion GeometryObject::GetScrewMotion() const
{
    const Math::Matrix start = GetStartMatrix();
    const Math::Matrix& end = m_parameters.transformation;
    const Math::Point pivot = m_parameters.GetPivot();
    const Math::DQuaterion pose0 = PoseOf(start, pivot * start);
    const Math::DQuaterion pose1 = PoseOf(end, pivot * end);
    Math::DQuaterion inverse0 = pose0;
    inverse0.Conjugate();
    Math::DQuaterion motion;
    Math::DQuaterion::Multiply(motion, pose1, inverse0);
    return motion;
}

Math::Matrix GeometryObject::InterpolateScrewMatrix(int step) const
{
    const double t = step / 1000.0;
    const Math::Matrix mandible = GetMandibleMatrixFor();
    const Math::DQuaterion motion = GetScrewMotion();
    Math::DQuaterion partial;
    // Turn and slide are scaled together about one fixed axis, which makes the path a helix: at
    // step 500, a motion of 30 degrees and 2 mm gives 15 degrees and 1 mm.
    Math::DQuaterion::FromScrew(partial, motion.GetScrewAngle() * t, motion.GetScrewTranslation() * t,
        motion.GetScrewAxis(), motion.GetScrewPoint());
    Math::Matrix result = partial.ToMatrix();
    result.Multiply(GetStartMatrix());
    result.Multiply(m_parameters.scaleMatrix);
    if (!result.IsValid())
        return Product(mandible, m_parameters.transformation);
    return Product(mandible, result);
}

// A step of -1 stands for the current one. Attachments ignore both steps and follow the tooth's
// model matrix.
Math::Matrix GeometryObject::GetSetupMatrix(int translationStep, int rotationStep) const
{
    const MoveableParameters& p = m_parameters;
    if (!IsToothType(m_type) || !m_scene)
        return p.transformation;
    if (m_parameters.isAttachment) {
        const GeometryObject* tooth = m_parameters.attachmentTooth;
        const Math::Matrix parent = tooth ? tooth->GetModelMatrix() : Math::Matrix();
        Math::Vector d;
        // Subtracting the transformed origin removes the parent's translation, which the parent
        // matrix itself adds below; only the turned offset of the anchor vertex is left. An
        // invalid anchor leaves the shift at zero.
        if (tooth && tooth->m_mesh && tooth->m_mesh->IsValidVertex(m_anchorVertex)) {
            const Math::Point v = tooth->m_mesh->GetVertexPosition(m_anchorVertex);
            d = Math::Vector(v * parent - Math::Point() * parent);
        }
        Math::Matrix result = Translation(d);
        result.Multiply(parent);
        result.Multiply(Translation(m_attachmentOffset));
        result.Multiply(p.pivotMatrix);
        result.Multiply(p.scaleMatrix);
        return result;
    }
    int f = m_scene->GetSetupStep();
    const GeometryObject* selected = m_scene->GetSelectedGeometryObject();
    // The selected tooth's own step overrides the scene's for objects of the same type; the others
    // keep the scene's step.
    if (selected && selected->m_type == m_type && m_scene->GetSelectedToothStep() != f)
        f = m_scene->GetSelectedToothStep();
    const float translation = static_cast<float>(translationStep == -1 ? f : translationStep) * 0.001f;
    const float rotation = static_cast<float>(rotationStep == -1 ? f : rotationStep) * 0.001f;
    const GeometryObjectBracket* bracket = GetBracket();
    // The parameters arrive with translation first, but both interpolations take rotation first.
    if (!bracket || !bracket->IsToothMeasured())
        return InterpolateOwnMove(rotation, translation);
    return InterpolateLongAxis(rotation, translation);
}

Math::Matrix GeometryObject::InterpolateOwnMove(double rotation, double translation) const
{
    const Math::Matrix& end = m_parameters.transformation;
    if (!GetNamedMatricesManager())
        return end;
    const Math::Matrix start = GetStartMatrix();
    if (rotation >= 1.0 && translation >= 1.0)
        return end;
    // The tooth turns about the middle of its box while that middle goes straight to its place.
    const Math::Point centre = GetBoundBox().GetCenter();
    const Math::Point c0 = centre * start;
    const Math::Point c1 = centre * end;
    Math::Matrix inverseStart = start;
    if (!inverseStart.Invert())
        return end;
    // The motion from start to end in world coordinates; its axis and angle are scaled below,
    // which a difference of the two matrices would not allow.
    const Math::Matrix motion = Product(end, inverseStart);
    Math::SQuaterion record;
    Math::SQuaterion::AxisAngleFromMatrix(record, motion);
    const Math::Vector axis(static_cast<float>(record.x), static_cast<float>(record.y), static_cast<float>(record.z));
    // With the middle going from (0, 0, 0) to (4, 0, 0), a translation of 0.25 puts it at (1, 0,
    // 0). A zero axis means no turn, and the rotation is left out.
    Math::Matrix result = Translation(c0 + Math::Vector(c1 - c0) * static_cast<float>(translation));
    if (axis.Length() > Math::kEpsilonF)
        result.Multiply(Math::Matrix::Rotation(axis, static_cast<float>(-record.w * rotation)));
    result.Multiply(Translation(Math::Point() - c0));
    result.Multiply(start);
    return result.IsValid() ? result : end;
}

} // namespace Zelk::Geometry
