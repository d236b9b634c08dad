/*
 * Draws a movable set of square line grids into the current OpenGL view and derives reference
 * planes from the same frame. Position, rotation and the show flags sit in one parameter block,
 * which painting and the plane getters both read, applying the translation and then the turns
 * about x, y and z in that order. The position and rotation setters put the old block into the
 * history, then write and notify the scene; the show flags notify without a history step. The
 * scene makes its grid on the first request.
 */
#include "zelk/geometry/Grid.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/HistoryCommandGrid.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

namespace Zelk::Geometry {

namespace {

constexpr float kHalfSize = 150.0f; // mm
constexpr int kDivisions = 30; // lines every 10 mm

// One plane's lines in grid coordinates; first and second pick the plane's two axes (0 x, 1 y, 2 z).
void PaintPlane(const Color& colour, int first, int second)
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    // The axis not picked stays 0: with first 0 and second 2, vertex(5, 7) gives (5, 0, 7).
    auto vertex = [&](float a, float b) {
        float p[3] = { 0.0f, 0.0f, 0.0f };
        p[first] = a;
        p[second] = b;
        glVertex3f(p[0], p[1], p[2]);
    };
    glBegin(GL_LINES);
    gl->Color4f(colour.r, colour.g, colour.b, 0.8f);
    vertex(-kHalfSize, 0.0f);
    vertex(kHalfSize, 0.0f);
    vertex(0.0f, -kHalfSize);
    vertex(0.0f, kHalfSize);
    gl->Color4f(colour.r, colour.g, colour.b, 0.4f);
    // The inclusive bound gives 31 lines each way: i = 0 is at -150, i = 1 at -140, i = 30 at 150.
    // At i = 15, t is 0, so the two centre lines are sent again at the weaker alpha.
    for (int i = 0; i <= kDivisions; ++i) {
        const float t = static_cast<float>(i) * 2.0f * kHalfSize / kDivisions - kHalfSize;
        vertex(-kHalfSize, t);
        vertex(kHalfSize, t);
        vertex(t, -kHalfSize);
        vertex(t, kHalfSize);
    }
    glEnd();
}

} // namespace

GridParameters::GridParameters()
{
    ReadFromSettings();
}

void GridParameters::ReadFromSettings()
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    showXY = settings.GetGridXY();
    showYZ = settings.GetGridYZ();
    showZX = settings.GetGridZX();
    // The settings dialog's y is the scene's z and its z the scene's -y; its x runs the other way.
    position = Math::Point(-settings.GetXPosGrid(), -settings.GetZPosGrid(), settings.GetYPosGrid());
    // The position mapping (x, y, z) to (-x, -z, y) mirrors space, and a mirror reverses the sense
    // of a turn, so the angles take the same axis swap with opposite signs: 10, 20, 30 become 10,
    // 30, -20.
    rotation = Math::Vector(settings.GetXRotGrid(), settings.GetZRotGrid(), -settings.GetYRotGrid());
}

Grid::Grid(Geometry* geometry)
    : m_geometry(geometry)
{
}

void Grid::ReloadFromSettings()
{
    m_parameters.ReadFromSettings();
}

void Grid::Record()
{
    // The command copies the live values as it is built, so this must run before the setter
    // writes; afterwards it would store the new value and undo would change nothing.
    History::HistoryManager::Instance().AddCommand(new History::Geometry::HistoryCommandGrid(nullptr, 0, this));
}

void Grid::NotifyChanged()
{
    if (!m_geometry)
        return;
    m_geometry->NotifyRepaint();
    m_geometry->NotifyComponentsChanged();
    m_geometry->NotifyModified();
}

void Grid::SetPosition(const Math::Point& position)
{
    Record();
    SetPositionUnrecorded(position);
}

void Grid::SetPositionUnrecorded(const Math::Point& position)
{
    m_parameters.position = position;
    NotifyChanged();
}

void Grid::SetRotation(const Math::Vector& degrees)
{
    Record();
    SetRotationUnrecorded(degrees);
}

void Grid::SetRotationUnrecorded(const Math::Vector& degrees)
{
    m_parameters.rotation = degrees;
    NotifyChanged();
}

void Grid::SetShow(bool& field, bool show)
{
    // An unchanged flag returns here, so the scene is not marked modified for nothing.
    if (field == show)
        return;
    field = show;
    NotifyChanged();
}

void Grid::SetShowXY(bool show)
{
    SetShow(m_parameters.showXY, show);
}

void Grid::SetShowYZ(bool show)
{
    SetShow(m_parameters.showYZ, show);
}

void Grid::SetShowZX(bool show)
{
    SetShow(m_parameters.showZX, show);
}

Math::Matrix Grid::GetFrameMatrix() const
{
    const GridParameters& p = m_parameters;
    Math::Matrix frame;
    frame.Translate(p.position.x, p.position.y, p.position.z);
    frame.RotateX(p.rotation.x);
    frame.RotateY(p.rotation.y);
    frame.RotateZ(p.rotation.z);
    return frame;
}

namespace {

Math::Plane PlaneThrough(const Math::Matrix& frame, const Math::Point& a, const Math::Point& b)
{
    Math::Plane plane;
    // Three points fix the plane: the frame's origin and one point a unit along each of two axes,
    // carried into scene coordinates so that the plane follows both position and rotation.
    plane.SetByPoints(a * frame, Math::Point(0, 0, 0) * frame, b * frame);
    return plane;
}

} // namespace

Math::Plane Grid::GetPlaneXY() const
{
    return PlaneThrough(GetFrameMatrix(), Math::Point(1, 0, 0), Math::Point(0, 0, 1));
}

Math::Plane Grid::GetPlaneYZ() const
{
    return PlaneThrough(GetFrameMatrix(), Math::Point(0, 1, 0), Math::Point(0, 0, 1));
}

Math::Plane Grid::GetPlaneZX() const
{
    return PlaneThrough(GetFrameMatrix(), Math::Point(0, 1, 0), Math::Point(1, 0, 0));
}

void Grid::Paint() const
{
    const Color colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(1);
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const GridParameters& p = m_parameters;
    // OpenGL applies the last call to a vertex first: turn about z, then y, then x, then the move.
    // Keep this order in step with GetFrameMatrix, or the drawn grid and its planes would part.
    glTranslatef(p.position.x, p.position.y, p.position.z);
    glRotatef(p.rotation.x, 1.0f, 0.0f, 0.0f);
    glRotatef(p.rotation.y, 0.0f, 1.0f, 0.0f);
    glRotatef(p.rotation.z, 0.0f, 0.0f, 1.0f);
    // The flag names follow the settings dialog's axes, where y is the scene's z: ZX lies in scene
    // x and y (0, 1), XY in scene x and z (0, 2).
    if (p.showZX)
        PaintPlane(colour, 0, 1);
    if (p.showXY)
        PaintPlane(colour, 0, 2);
    if (p.showYZ)
        PaintPlane(colour, 1, 2);
    glPopMatrix();
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

Grid* Geometry::GetGrid()
{
    // Later calls return this same grid, which reports its changes to this scene.
    if (!m_grid)
        m_grid = { new Grid(this), [](Grid* grid) { delete grid; } };
    return m_grid.get();
}

} // namespace Zelk::Geometry
