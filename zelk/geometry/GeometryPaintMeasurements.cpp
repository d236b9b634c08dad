// Paint passes of the measurements, the analysis, the arches and the arch curves.
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/GeometryArchToothMarks.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryMacroPrograms.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <QtGui/qopengl.h>

#include <GL/glu.h>

namespace Zelk::Geometry {

namespace {

constexpr int kAllCorrections = GeometryObjectIndirectMatrix::Full;
// The default of the bone-thickness setting, the radius of the upper restriction spheres.
constexpr double kBoneThickness = 2.5;
constexpr double kLowerRestrictionRadius = 2.5;

// Spheres that show only where they lie behind drawn surfaces.
void PaintHiddenSpheres(const std::vector<Math::Point>& points, double radius, float alpha)
{
    if (points.empty())
        return;
    GLUquadric* quadric = gluNewQuadric();
    // Both early returns come before any OpenGL state changes, so there is nothing to restore on
    // them.
    if (!quadric)
        return;
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    glColor4f(1.0f, 0.0f, 0.0f, alpha);
    glLineWidth(1.0f);
    glDepthFunc(GL_GREATER);
    for (const Math::Point& p : points) {
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        gluSphere(quadric, radius, 16, 16);
        glPopMatrix();
    }
    // Without this reset, whatever is drawn next would also appear only behind other surfaces.
    glDepthFunc(GL_LESS);
    gluDeleteQuadric(quadric);
}

// These two types are painted even while measurement editing is off; PaintMeasurements holds the
// others back until it is on.
bool IsIncisorRelation(const Measurements::Measurement& m)
{
    const auto type = m.GetMeasurementType();
    return type == Measurements::Measurement::Type::Overjet
        || type == Measurements::Measurement::Type::Overbite;
}

// Keeps the enables, colour, line, point and depth state for the lifetime of the scope.
class AttributeScope {
public:
    AttributeScope()
    {
        // Colour blending functions and matrices are not among the saved groups, so code inside
        // the scope that changes them must restore them itself.
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ~AttributeScope() { glPopAttrib(); }
    // A copy would pop a second time for a single push and unbalance the attribute stack.
    AttributeScope(const AttributeScope&) = delete;
    AttributeScope& operator=(const AttributeScope&) = delete;
};

// Pushes the matrix for the lifetime of the scope.
class MatrixScope {
public:
    explicit MatrixScope(const Math::Matrix& m)
    {
        // Push and pop act on the current matrix mode, so code inside the scope must leave that
        // mode as it found it.
        glPushMatrix();
        glMultMatrixd(m.Data());
    }
    ~MatrixScope() { glPopMatrix(); }
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;
};

} // namespace

// Gives the matrix that places arches and curves on their jaw. It looks for the jaw under its
// basic type and then under that type plus 0x700: for the upper jaw first 0, then 0x700. With
// neither in the scene it returns a default-constructed matrix, so callers can still draw.
Math::Matrix Geometry::GetJawPaintMatrix(bool lower) const
{
    const int jawType = lower ? GeometryObjectTypes::GetMandibleType() : 0;
    const GeometryObject* jaw = FindObjectOfType(jawType);
    if (!jaw)
        jaw = FindObjectOfType(jawType + 0x700);
    if (!jaw)
        return Math::Matrix();
    Math::Matrix m = GeometryObjectIndirectMatrix(this, kAllCorrections).GetMatrix(jaw);
    // Only the lower jaw's own model matrix is multiplied in here, on top of the corrections that
    // both jaws get.
    if (lower)
        m.Multiply(jaw->GetModelMatrix());
    return m;
}

namespace {

// The value beside the measurement: at the middle of its picked points.
void PaintMeasurementLabel(Geometry& scene, const Measurements::Measurement& measurement)
{
    if (!measurement.IsVisible())
        return;
    Math::Point sum;
    int count = 0;
    for (int i = 0; i < measurement.GetNumberOfPoints(); ++i) {
        Math::Point p;
        // Points whose position cannot be found count neither in the sum nor in the divisor. With
        // (0,0,0), (4,0,0) and one unresolved point the label sits at (2,0,0).
        if (!GeometryMeasurements::GetPointPosition(scene, measurement, i, p))
            continue;
        sum += p;
        ++count;
    }
    // With no resolved point there is no place for the text, and the division below would be by
    // zero.
    if (count == 0)
        return;
    const std::wstring text = GeometryMeasurements::GetDescription(scene, measurement);
    scene.PaintText(sum * (1.0f / static_cast<float>(count)), text.c_str(), 0xFFFFFF, 0, 0.0f);
}

// Whether every picked point of a measurement lies on a jaw the view hides: drawn, it would lie over
// the other jaw, which stands where it stood. One without picked points (between two planes) is
// drawn in every view.
bool IsOnHiddenJawOnly(const Measurements::Measurement& measurement, bool upperShown, bool lowerShown)
{
    bool picked = false;
    for (const Measurements::MeasurementPoint& p : measurement.GetPoints()) {
        if (!p.defined)
            continue;
        // One defined point on a shown jaw is enough to keep the whole measurement visible.
        if (!GeometryObjectTypes::IsInHiddenJaw(p.point.objectType, upperShown, lowerShown))
            return false;
        picked = true;
    }
    // This is true only if at least one defined point was seen and none was on a shown jaw;
    // without defined points it stays false.
    return picked;
}

} // namespace

void Geometry::PaintMeasurements()
{
    // This gate covers the custom planes and macro points too: their own switches have no effect
    // unless measurement handles or guide lines are on.
    if (!IsToolOn(SceneTool::MeasurementHandles) && !IsToolOn(SceneTool::GuideLines))
        return;
    glDisable(GL_LIGHTING);
    if (IsToolOn(SceneTool::MeasurementHandles)) {
        for (std::size_t i = 0; i < m_measurements.size(); ++i) {
            const Measurements::Measurement* m = m_measurements[i].get();
            // Outside editing, only overjet and overbite pass. The hidden-jaw test applies in both
            // cases.
            if (!m || (!IsToolOn(SceneTool::MeasurementEditing) && !IsIncisorRelation(*m))
                || IsOnHiddenJawOnly(*m, m_upperJawShown, m_lowerJawShown))
                continue;
            // The selection is an index into the whole list, so null and skipped entries still
            // count towards it.
            GeometryMeasurements::Paint(*this, *m, static_cast<int>(i) == m_parameters.selectedMeasurement);
            if (IsToolOn(SceneTool::MeasurementEditing))
                PaintMeasurementLabel(*this, *m);
        }
    }
    if (IsToolOn(SceneTool::MeasurementEditing))
        for (std::size_t i = 0; i < m_customPlanes.size(); ++i)
            if (m_customPlanes[i])
                GeometryCustomPlanes::Paint(
                    *this, *m_customPlanes[i], static_cast<int>(i) == m_parameters.selectedPlane);
    if (IsToolOn(SceneTool::GuideLines))
        for (const auto& line : m_guideLines)
            if (line)
                GeometryGuideLines::Paint(*this, *line);
    if (IsToolOn(SceneTool::MacroPoints))
        GeometryMacroPrograms::Paint(*this);
    glEnable(GL_LIGHTING);
}

void Geometry::PaintAnalysis()
{
    const Measurements::Analyse* analyse = m_parameters.currentAnalysis;
    if (!IsToolOn(SceneTool::AnalysisPicking) || !analyse)
        return;
    glDisable(GL_LIGHTING);
    // A symmetry analysis paints itself as a whole, so the tooth measurements are left out for it.
    if (dynamic_cast<const Measurements::SymetryAnalyse*>(analyse)) {
        GetSymetry().Paint();
    } else {
        for (const auto& entry : m_toothMeasurements)
            if (entry.second && analyse->UsesToothMeasurement(static_cast<unsigned>(entry.first))
                && !IsOnHiddenJawOnly(*entry.second, m_upperJawShown, m_lowerJawShown))
                GeometryMeasurements::Paint(*this, *entry.second, entry.first == m_parameters.toothMeasurementId);
    }
    glEnable(GL_LIGHTING);
}

void Geometry::PaintArches()
{
    const GeometryObject* selected = GetSelectedGeometryObject();
    // The restriction spheres come before the test for shown arches, so they appear for a selected
    // jaw even when the arches are hidden.
    if (selected && IsToolOn(SceneTool::ContourEditing) && m_movementRestriction) {
        if (GeometryObjectTypes::IsUpperJawType(selected->GetType()))
            PaintHiddenSpheres(m_upperRestrictionPoints, kBoneThickness, 0.35f);
        else if (GeometryObjectTypes::IsLowerJawType(selected->GetType()))
            PaintHiddenSpheres(m_lowerRestrictionPoints, kLowerRestrictionRadius, 0.75f);
    }
    // Any one of three conditions shows the arches: their handles are on, they are switched on
    // during contour editing, or they are shown globally.
    const bool shown = IsToolOn(SceneTool::ArchHandles)
        || (m_parameters.archesShown && IsToolOn(SceneTool::ContourEditing)) || m_archesShownGlobally;
    if (!shown)
        return;
    // A sub-pass of the object pass: the passes after it find the state as it was.
    AttributeScope attributes;
    // There is no matching enable, because the attribute scope puts lighting back when the method
    // returns.
    glDisable(GL_LIGHTING);
    if (m_upperArch && m_upperJawShown) {
        // The scope ends with this block, so the upper jaw's matrix is gone before the lower one
        // is applied.
        MatrixScope scope(GetJawPaintMatrix(false));
        m_upperArch->OGLRender();
    }
    if (m_lowerArch && m_lowerJawShown) {
        MatrixScope scope(GetJawPaintMatrix(true));
        m_lowerArch->OGLRender();
    }
}

// Draws one curve per shown jaw in that jaw's matrix, choosing between the force-vector arch and
// the ordinary curve once for both jaws. The force-vector arch object must exist whenever curves
// are drawn, as it is asked for completeness first.
void Geometry::PaintArchCurves()
{
    if (!AreCurvesDrawn())
        return;
    AttributeScope attributes;
    // A complete force-vector arch is drawn in place of the two arch curves.
    const bool gavart = m_gavartArch->IsComplete();
    // The loan is a named local so that it lasts through both renders; as a temporary it would end
    // on this line.
    const GavartToothMarksLoan marks(*m_gavartArch, *this);
    // The condition ensures that the else branch below has a curve to render: without a complete
    // force-vector arch, the curve pointer must be set.
    if (m_upperJawShown && (gavart || m_upperArchCurve)) {
        MatrixScope scope(GetJawPaintMatrix(false));
        if (gavart)
            m_gavartArch->RenderUpper();
        else
            m_upperArchCurve->Render();
    }
    // The lower side additionally requires m_lowerArch, even when the force-vector arch is the one
    // drawn.
    if (m_lowerArch && m_lowerJawShown && (gavart || m_lowerArchCurve)) {
        MatrixScope scope(GetJawPaintMatrix(true));
        if (gavart)
            m_gavartArch->RenderLower();
        else
            m_lowerArchCurve->Render();
    }
}

} // namespace Zelk::Geometry
