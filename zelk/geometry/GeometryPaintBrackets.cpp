/*
 * Draws what teeth carry: brackets, motions and the axes of the chosen tooth. Each painter first
 * checks its tool or switches, then finds the tooth and its bracket or motion record, and gives up
 * quietly where one is missing. Axis points go through the inverse global matrix before
 * PaintAxisMarker gets them. PaintRootAxis also writes state: it stores the current contour tooth,
 * which PaintSelectedContourAxis reads.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/math/ValueForms.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

namespace Zelk::Geometry {

namespace {

// One marker size for the three axis painters, so the axes look alike whichever of them draws.
constexpr float kMarkerLength = 5.0f;
constexpr float kMarkerConeRadius = 0.3f;
constexpr float kMarkerConeHeight = 1.5f;
// Index of the settings colour used for the line in PaintRootAxis.
constexpr int kLongAxisColour = 22;

// A view that hides the tooth's jaw draws nothing it carries: it would stand over the other jaw,
// which stays where it stood.
bool IsToothDrawnHere(const GeometryObject* tooth, bool upperShown, bool lowerShown)
{
    // The null test comes first, so callers can pass a failed lookup straight in.
    return tooth && tooth->IsVisible() && !GeometryObjectTypes::IsInHiddenJaw(tooth->GetType(), upperShown, lowerShown);
}

} // namespace

void Geometry::PaintBrackets()
{
    const bool switches = m_parameters.bracketsShown || m_showBracketsWhileMeasuring;
    if (!IsToolOn(SceneTool::BracketHandles) && !switches && !IsToolOn(SceneTool::ContourEditing))
        return;
    // During contour editing bracketsShown alone decides: with it off,
    // m_showBracketsWhileMeasuring or the bracket handles do not bring the brackets back.
    if (IsToolOn(SceneTool::ContourEditing) && !m_parameters.bracketsShown)
        return;
    for (const auto& entry : m_toothBrackets) {
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(entry.first));
        if (!IsToothDrawnHere(tooth, m_upperJawShown, m_lowerJawShown))
            continue;
        const bool highlighted
            = (IsToolOn(SceneTool::BracketHandles) || switches) && entry.first == m_parameters.pickedTooth;
        entry.second->Paint(GetGeometryObjectMatrix(tooth->GetType()), highlighted, m_toothMeasurementMode != 0,
            m_parameters.bracketsOnWires);
    }
}

void Geometry::PaintMotions()
{
    if (!IsToolOn(SceneTool::MotionHandles))
        return;
    for (const auto& entry : m_toothMotions) {
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(entry.first));
        if (!IsToothDrawnHere(tooth, m_upperJawShown, m_lowerJawShown))
            continue;
        entry.second->Paint(GetGeometryObjectMatrix(tooth->GetType()), entry.first == m_parameters.currentMotionTooth,
            m_parameters.bracketsOnWires);
    }
}

void Geometry::PaintSelectedBracketAxis()
{
    if (!m_bracketAxisHandles)
        return;
    // Contour editing takes precedence and uses the selected object; otherwise the bracket handles
    // supply the picked tooth. If neither applies the pointer stays null and the check below ends
    // the paint.
    const GeometryObject* tooth = nullptr;
    if (IsToolOn(SceneTool::ContourEditing))
        tooth = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    else if (IsToolOn(SceneTool::BracketHandles) && m_parameters.pickedTooth >= 0)
        tooth = GetToothObjectOrJaw(static_cast<unsigned>(m_parameters.pickedTooth));
    if (!IsToothDrawnHere(tooth, m_upperJawShown, m_lowerJawShown))
        return;
    const Brackets::ToothBracket* bracket = GetToothBracket(GetToothIndexOfType(static_cast<unsigned>(tooth->GetType())));
    if (!bracket || !bracket->IsToothMeasured())
        return;
    // Points are row vectors, so the factors apply from left to right: first the tooth's matrix,
    // then the way back through the global one.
    const Math::Matrix w = GetGeometryObjectMatrix(tooth->GetType());
    const Math::Matrix back = Inverse(m_parameters.globalMatrix);
    for (int i = 0; i < 2; ++i)
        PaintAxisMarker(bracket->GetLongAxisPoint(i) * w * back, kMarkerLength, kMarkerConeRadius, kMarkerConeHeight);
}

void Geometry::PaintSelectedContourAxis()
{
    const int index = m_parameters.currentContourTooth;
    if (m_parameters.modelState != 3 || index == kNoTooth || !IsToolOn(SceneTool::ContourEditing))
        return;
    const Brackets::ToothBracket* bracket = GetToothBracket(index);
    const Contours::ToothContour* contour = GetToothContourOfIndex(index);
    if (!bracket || !contour)
        return;
    // The jaw is judged from the tooth index, since no tooth object is looked up here.
    if (IsLowerToothIndex(index) ? !m_lowerJawShown : !m_upperJawShown)
        return;
    contour->PaintBracketAxis(index);
    const Math::Matrix back = Inverse(m_parameters.globalMatrix);
    for (int i = 0; i < 2; ++i)
        PaintAxisMarker(bracket->GetAxisPoint(i) * back, kMarkerLength, kMarkerConeRadius, kMarkerConeHeight);
}

// Marks the selected tooth's long axis while the roots are being adjusted. The selection must be a
// tooth before anything is stored, so selecting another object leaves currentContourTooth as it
// was.
void Geometry::PaintRootAxis()
{
    if (!m_rootsAdjustment || !m_parameters.selectionIsObject)
        return;
    const GeometryObject* tooth = GetGeometryObjectOfType(m_parameters.selectedObjectType);
    if (!tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()))
        return;
    const int index = GetToothIndexOfType(static_cast<unsigned>(tooth->GetType()));
    {
        // Kept as the roots are drawn; a paint sends nothing.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        // The inner block ends the change object's life right after the store, before the drawing
        // starts.
        Store<&GeometryParameters::currentContourTooth>(index);
    }
    // Looked up after the store on purpose of order: a tooth without a bracket still becomes the
    // current contour tooth, but gets no axis.
    const Brackets::ToothBracket* bracket = GetToothBracket(index);
    if (!bracket)
        return;
    glDisable(GL_LIGHTING);
    const Math::Matrix back = Inverse(m_parameters.globalMatrix);
    const Math::Point a = bracket->GetLongAxisPoint(0) * back;
    const Math::Point b = bracket->GetLongAxisPoint(1) * back;
    PaintAxisMarker(a, kMarkerLength, kMarkerConeRadius, kMarkerConeHeight);
    PaintAxisMarker(b, kMarkerLength, kMarkerConeRadius, kMarkerConeHeight);
    const Color k = ApplicationSettings::ApplicationSettings::Instance().GetColor(kLongAxisColour);
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    const auto line = [&](float alpha) {
        gl->Color4f(k.r, k.g, k.b, alpha);
        glBegin(GL_LINES);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glEnd();
    };
    glLineWidth(3.0f);
    // The first line ignores depth, so with blending on the part inside the tooth shows faintly.
    // OpenGL writes no depth while the test is off, so this line cannot block the second one,
    // which covers the visible part at full strength.
    glDisable(GL_DEPTH_TEST);
    line(0.5f);
    glEnable(GL_DEPTH_TEST);
    line(1.0f);
    glLineWidth(1.0f);
}

} // namespace Zelk::Geometry
