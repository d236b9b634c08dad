/*
 * Builds contours for a generated arch and runs the crown cutting and closing steps on a working
 * form of its mesh. AddArchContours fills the scene and JawClipping collects the teeth that can be
 * cut. ClipCrowns, CloseContactGaps and FillHoles then work on the same faces and vertices in that
 * order, with m_firstFill carried from the second to the last.
 */
#include "JawClipping.h"

#include "support/JawCrownCutSteps.h"
#include "zelk/contours/JawClosing.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/ArchOrder.h"

#include <cmath>

namespace ContourTest {

using Zelk::Contours::ToothContour;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

WorkingJaw ToWorkingJaw(const TestMesh& mesh)
{
    WorkingJaw w;
    w.vertices.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices)
        w.vertices.emplace_back(Zelk::Math::PointD(v.position));
    w.faces.resize(mesh.faces.size());
    for (std::size_t f = 0; f < mesh.faces.size(); ++f)
        w.faces[f].face = mesh.faces[f];
    return w;
}

// Crown 0 takes the second tooth of the order, so crown + 1 must lie within it.
int ArchTooth(int crown)
{
    return Zelk::Math::ArchOrder(false)[static_cast<std::size_t>(crown + 1)];
}

void AddArchContours(Scene& scene, const Jaw& jaw)
{
    const TestMesh& mesh = jaw.mesh;
    scene.meshes[kLowerJaw] = mesh;
    const double radius = jaw.neckRadius;
    // Rounded up, so neighbouring points are at most 0.5 apart along the circle: radius 3 gives
    // 18.85 / 0.5 = 37.7 and so 38 points.
    const int count = static_cast<int>(std::ceil(2.0 * M_PI * radius / 0.5));
    for (std::size_t c = 0; c < jaw.crownCentres.size(); ++c) {
        const int tooth = ArchTooth(static_cast<int>(c));
        const Point& centre = jaw.crownCentres[c];
        auto contour = std::make_shared<ToothContour>(&scene);
        contour->SetToothName(static_cast<unsigned>(tooth));
        for (int k = 0; k < count; ++k) {
            const double a = 2.0 * M_PI * k / count + 0.05;
            const float x = centre.x + static_cast<float>(radius * std::cos(a));
            const float y = centre.y + static_cast<float>(radius * std::sin(a));
            GeometryObjectPoint p(x, y, 0.0f);
            p.objectType = kLowerJaw;
            p.elementIndex = FindFaceUnder(mesh, x, y);
            if (p.elementIndex < 0)
                continue;
            // On the face: its plane's height above (x, y).
            const auto& f = mesh.faces[static_cast<std::size_t>(p.elementIndex)];
            const Point a0 = mesh.Position(f.indices[0]);
            const Zelk::Math::Vector& n = f.normal;
            // Solves n · (p - a0) = 0 for z, so n need not have unit length, but n.z must not be
            // 0. With n = (0.6, 0, 0.8) and x one beyond a0.x, z comes out 0.75 below a0.z.
            p.position.z = a0.z - (n.x * (x - a0.x) + n.y * (y - a0.y)) / n.z;
            contour->GetPoints().push_back(p);
        }
        contour->SetFinished(true);
        scene.contours[tooth] = contour;
        scene.toothAxes[tooth] = { Point(centre.x, centre.y, centre.z), Point(centre.x, centre.y, centre.z - 10.0f) };
    }
}

// Keeps, in rising order, the teeth that have both contour points and an axis. Later steps fetch
// each contour with at(), which throws if it has left the scene's map since.
JawClipping::JawClipping(Scene& scene, WorkingJaw& jaw) : m_scene(scene), m_jaw(jaw)
{
    for (int t = 16; t < 32; ++t) {
        const auto found = scene.contours.find(t);
        if (found != scene.contours.end() && found->second && !found->second->GetPoints().empty()
            && scene.toothAxes.count(t))
            m_teeth.push_back(t);
    }
}

bool JawClipping::ClipCrowns()
{
    for (auto& f : m_jaw.faces)
        f.removed = false;
    std::vector<std::pair<int, ToothContour*>> turning;
    for (int t : m_teeth)
        turning.emplace_back(t, m_scene.contours.at(t).get());
    std::map<int, Zelk::Math::VectorD> axes;
    const Zelk::Math::VectorD axis = Zelk::Contours::OrientJawContours(turning, axes, nullptr);
    // A NaN length fails this test too, and no crown has been cut by then.
    if (!(axis.SquaredLength() > 0.0))
        return false;
    Zelk::Contours::JawContours cutting;
    for (int t : m_teeth) {
        ToothContour& contour = *m_scene.contours.at(t);
        contour.FindNeighbourContours(t);
        contour.AnchorPointsToFaces(m_jaw.faces, m_jaw.vertices, nullptr);
        cutting.emplace_back(t, &contour);
    }
    m_cut = JawCrownCutSteps::CutAndLabel(m_jaw.faces, m_jaw.vertices, cutting, axis);
    // True only if as many crowns were taken as there are teeth. A false here comes after the
    // cutting step, so the mesh may have changed already.
    return m_cut.taken.size() == m_teeth.size();
}

Zelk::Contours::JawClosingTeeth JawClipping::ClosingTeeth() const
{
    Zelk::Contours::JawClosingTeeth teeth;
    for (int t : m_teeth)
        teeth.emplace_back(t, m_scene.contours.at(t).get());
    return teeth;
}

// Has to run before FillHoles, which reads the m_firstFill set here.
void JawClipping::CloseContactGaps()
{
    Zelk::Contours::CutContactStrips(m_jaw.faces, m_jaw.vertices, ClosingTeeth());
    m_firstFill = Zelk::Contours::CloseContactGaps(m_jaw.faces, m_jaw.vertices, ClosingTeeth(), false);
}

void JawClipping::FillHoles() { Zelk::Contours::FillJawHoles(m_jaw.faces, m_jaw.vertices, m_firstFill); }

} // namespace ContourTest
