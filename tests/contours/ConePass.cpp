/*
 * Takes crowns out of a generated jaw and works each one through trimming, side finding and
 * closing, with the scene's contours doing the geometry. Clip fills the crown list that the later
 * phases loop over, so it has to run first. Those phases hand each crown's own faces and vertices
 * to its contour, looked up by tooth number, and a tooth without a contour makes the lookup throw.
 */
#include "ConePass.h"

#include "zelk/contours/MeanAxis.h"

#include <algorithm>
#include <thread>
#include <unordered_map>

namespace ContourTest {

using Zelk::Contours::ToothContour;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;

ConePass::ConePass(Scene& scene, const Jaw& jaw) : m_scene(scene), m_jaw(ToWorkingJaw(jaw.mesh)) { }

bool ConePass::Clip()
{
    JawClipping clipping(m_scene, m_jaw);
    if (!clipping.ClipCrowns())
        return false;
    for (int tooth : clipping.GetTeeth()) {
        Crown crown;
        crown.tooth = tooth;
        std::unordered_map<std::uint32_t, std::uint32_t> remap;
        for (const auto& f : m_jaw.faces) {
            // A clipped crown's faces carry its tooth number plus 11, so tooth 18 is gathered from
            // part 29.
            if (f.removed || f.partNumber != static_cast<std::uint8_t>(tooth + 11))
                continue;
            Zelk::Geometry::WorkingFace copy = f;
            copy.partNumber = 0;
            copy.mark = 0;
            for (auto& c : copy.face.indices) {
                // The next free index is offered for each corner, and the vertex is copied only
                // when the corner is new. Faces (40, 41, 57) and (41, 57, 60) become (0, 1, 2) and
                // (1, 2, 3), still sharing their edge.
                const auto found = remap.emplace(c, static_cast<std::uint32_t>(crown.vertices.size()));
                if (found.second)
                    crown.vertices.push_back(m_jaw.vertices[c]);
                c = found.first->second;
            }
            crown.faces.push_back(copy);
        }
        m_crowns.push_back(std::move(crown));
    }
    return true;
}

VectorD ConePass::View() const
{
    // The jaw's axis, the teeth's mean, as the job takes it.
    std::vector<VectorD> toothAxes;
    for (const Crown& crown : m_crowns)
        if (VectorD toothAxis; m_scene.contours.at(crown.tooth)->GetToothAxisVector(crown.tooth, toothAxis))
            toothAxes.push_back(toothAxis);
    return Zelk::Contours::GetMeanAxis(toothAxes);
}

void ConePass::Trim()
{
    const VectorD view = View();
    for (Crown& crown : m_crowns)
        m_scene.contours.at(crown.tooth)->TrimCrown(crown.faces, crown.vertices, view, crown.failures);
}

void ConePass::FindSides()
{
    for (Crown& crown : m_crowns) {
        ToothContour& contour = *m_scene.contours.at(crown.tooth);
        contour.FindNeighbourContours(crown.tooth);
        contour.FindContactPoints();
    }
    // Separate loops, so that every crown's side loops are updated before any planes are
    // calculated from a neighbour's vertices.
    for (Crown& crown : m_crowns) {
        ToothContour& contour = *m_scene.contours.at(crown.tooth);
        contour.UpdateLeftSideLoop(crown.faces, crown.vertices);
        contour.UpdateRightSideLoop(crown.faces, crown.vertices);
    }
    for (Crown& crown : m_crowns) {
        ToothContour& contour = *m_scene.contours.at(crown.tooth);
        const auto left = std::find_if(m_crowns.begin(), m_crowns.end(),
            [&](const Crown& c) { return c.tooth == contour.GetLeftNeighbourIndex(); });
        // A crown whose left neighbour is not among the clipped ones gets no side planes here.
        if (left != m_crowns.end())
            contour.CalculateSidePlanes(left->vertices, crown.vertices, crown.tooth < 16);
    }
}

void ConePass::Close(bool parallel)
{
    const VectorD view = View();
    const auto close = [this, view](Crown& crown) {
        const ToothContour& contour = *m_scene.contours.at(crown.tooth);
        Zelk::Math::Point axis[2];
        VectorD direction(0, 0, 1);
        if (m_scene.GetToothAxis(crown.tooth, axis))
            direction = VectorD(axis[1].x - axis[0].x, axis[1].y - axis[0].y, axis[1].z - axis[0].z);
        // The crown's own middle stands in for the centre of the bracket's reference points.
        PointD centre;
        for (const auto& v : crown.vertices)
            centre += v.vertex.position;
        // The lower bound of 1 keeps a crown without vertices from dividing by zero.
        centre *= 1.0 / static_cast<double>(std::max<std::size_t>(1, crown.vertices.size()));
        contour.CloseCrownWithCone(crown.faces, crown.vertices, centre, direction, view, crown.tooth, crown.failures);
    };
    if (!parallel) {
        for (Crown& crown : m_crowns)
            close(crown);
        return;
    }
    // hardware_concurrency may return 0; a step of 0 would keep the loop below from advancing.
    // With 4 cores, 10 crowns run as 4, 4 and 2.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t first = 0; first < m_crowns.size(); first += cores) {
        std::vector<std::thread> threads;
        // The index is captured by value because the loop changes it while threads run.
        for (std::size_t i = first; i < std::min(m_crowns.size(), first + cores); ++i)
            threads.emplace_back([&, i]() { close(m_crowns[i]); });
        for (std::thread& t : threads)
            t.join();
    }
}

} // namespace ContourTest
