/*
 * Works out the profiles of the layers that follow from others: the insert with its cutter,
 * cylinder and sleeve, then the safety zone and the cutter of the body. The insert comes first
 * because the three layers around it are measured from its profile. For the zone, SampleBodyRadii
 * turns the body into evenly spaced radii, Widen grows them, and GenerateDerivedLayers packs the
 * result back into segments. BuildMesh starts a layer at z = -offset and runs downwards, so
 * subtracting from an offset here moves that layer's top up.
 */
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/implants/Implant.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Implants {

namespace {

// Keys into the definition's layer map, passed to GetLayer, which may return null for each of
// them.
constexpr unsigned kBody = 0;
constexpr unsigned kInsertTemplate = 2;
constexpr unsigned kSleeve = 3;
constexpr unsigned kSleeveCylinder = 4;
constexpr unsigned kInsertCutter = 5;
constexpr unsigned kSafetyZone = 6;
constexpr unsigned kBodyCutter = 7;
constexpr unsigned kInsert = 8;
// Safety-zone profile samples lie this far apart (mm).
constexpr double kSampleStep = 0.05;

void SetProfile(ImplantLayer& layer, const std::vector<double>& heights, const std::vector<double>& radii)
{
    layer.SetHeightVector(heights);
    layer.SetRadiusVector(radii);
}

} // namespace

// Reads the body's radius every kSampleStep from its top, with a run of zeros at both ends as room
// for the widened ends. A zone of 0.52 gives 5 + 10 = 15 zeros, or 0.75 mm, more than the zone can
// reach.
std::vector<float> Implant::SampleBodyRadii(const ImplantLayer& body, float zoneSize)
{
    const int frame = 5 - int(zoneSize / -0.05f);
    const double length = body.GetLength();
    // One more than the whole steps in the length: 1.02 mm gives 21 samples, from 0 to 1.00.
    const int steps = 1 - int(length / -kSampleStep);
    std::vector<float> samples(std::size_t(frame), 0.0f);
    const std::vector<double>& h = body.heightVector;
    const std::vector<double>& r = body.radiusVector;
    int step = 0;
    for (; step < steps; ++step) {
        const double z = step * kSampleStep;
        double before = 0.0;
        std::size_t k = 0;
        // Finds the segment that holds z. A z exactly on a joint still belongs to the segment
        // ending there. With heights 2 and 3, z = 2.5 stops at k = 1 with before = 2, a sixth of
        // the way down that segment.
        while (k < h.size() && z > before + h[k]) {
            before += h[k];
            ++k;
        }
        if (k >= h.size() || k + 1 >= r.size())
            break;
        // A segment of height 0 has no slope to interpolate and would divide by zero, so its upper
        // radius is taken.
        const double radius = h[k] > 0.0 ? r[k] + (r[k + 1] - r[k]) * (z - before) / h[k] : r[k];
        // Written as a negated test so that a radius that is not a number ends the sampling too.
        if (!(radius > -0.5))
            break;
        samples.push_back(float(radius));
    }
    // Stopping on the very last step is not logged, as z lies within one step of the body's end
    // there.
    if (step < steps - 1)
        Utils::Log("Safety zones object generate error on step %d from %d", step, steps);
    samples.insert(samples.end(), std::size_t(frame), 0.0f);
    return samples;
}

namespace {

// The samples widened by a ball of radius s: domed ends, s wider along straight parts.
std::vector<double> Widen(const std::vector<float>& p, double s)
{
    std::vector<double> q(p.size());
    const int n = int(p.size());
    for (int i = 0; i < n; ++i) {
        // Starting from the sample itself leaves places out of the body's reach at zero.
        double best = p[std::size_t(i)];
        const double zi = i * kSampleStep;
        for (int direction : { 1, -1 })
            for (int j = i; j >= 0 && j < n; j += direction) {
                const double dz = std::abs(j * kSampleStep - zi);
                // Distance only grows in this direction, so no later sample can be in reach.
                if (dz > s)
                    break;
                // Near-zero samples are the empty frame and must not grow a zone of their own. A
                // sample of radius 2 seen from 0.6 mm away with s = 1 gives 2 + 0.8 = 2.8.
                if (p[std::size_t(j)] >= 1e-4)
                    best = std::max(best, double(p[std::size_t(j)]) + std::sqrt(s * s - dz * dz));
            }
        q[std::size_t(i)] = best;
    }
    return q;
}

} // namespace

// Sets profiles and offsets without calling BuildMesh. With no insert template the insert group is
// left alone, and with no body heights the zone and the body cutter are.
void Implant::GenerateDerivedLayers()
{
    ImplantDefinition& d = *m_definition;
    const ImplantLayer* body = d.GetLayer(kBody);
    const bool bodyHasHeights = body && !body->heightVector.empty();
    if (const ImplantLayer* insertTemplate = d.GetLayer(kInsertTemplate)) {
        ImplantLayer* insert = d.GetLayer(kInsert);
        if (insertTemplate->heightVector.empty() && insert && m_owner) {
            // From the scene's insert settings: from the stopper down to the body.
            insert->MarkGenerated();
            const float r = Geometry::ParametersOf(*m_owner).GetParameters().insertDiameter * 0.5f;
            const float stopper = Geometry::ParametersOf(*m_owner).GetParameters().insertHeightToStopper;
            if (bodyHasHeights) {
                // With the stopper at 9 and a body 4 long at offset 1, depth is 5 and the insert's
                // offset -4: it runs from z = 4 down to -1, where the body's top lies.
                const double depth = double(stopper) - body->GetLength();
                insert->offset = body->offset - depth;
                insert->SetHeightVector({});
                insert->SetRadiusVector({});
                if (depth > 0.1 && r > 0.1f) {
                    const double radius = double(r + 0.05f);
                    SetProfile(*insert, { depth }, { radius, radius });
                }
            }
        } else if (!insertTemplate->heightVector.empty() && insert) {
            insert->MarkGenerated();
            insert->CopyFrom(*insertTemplate);
            // CopyFrom has just overwritten the derived field with the template's, so the mark is
            // made again.
            insert->MarkGenerated();
        }
        // Without an insert these stay empty, which leads to the branch that clears the three
        // dependent layers.
        const std::vector<double> h = insert ? insert->heightVector : std::vector<double> {};
        const std::vector<double> q = insert ? insert->radiusVector : std::vector<double> {};
        const double largest = insert ? insert->GetMaxRadius() : 0.0;
        const double o = insert ? insert->offset : 0.0;
        if (h.empty() || q.empty()) {
            for (unsigned kind : { kInsertCutter, kSleeveCylinder, kSleeve })
                if (ImplantLayer* layer = d.GetLayer(kind))
                    SetProfile(*layer, {}, {});
        } else {
            const double a = largest + 2.0, b = largest + 2.1;
            if (ImplantLayer* cutter = d.GetLayer(kInsertCutter)) {
                cutter->MarkGenerated();
                cutter->offset = o - 10.0;
                cutter->SetSegmentsAround(36);
                // The segment of height 0 makes a flat step from the wide radius b to the insert's
                // first radius. Heights and radii each gain three entries, which keeps one radius
                // more than heights. The first 10 mm lie above the insert, matching the offset o -
                // 10.
                std::vector<double> heights { 10.0, 0.0 };
                heights.insert(heights.end(), h.begin(), h.end());
                heights.push_back(10.0);
                std::vector<double> radii { b, b };
                radii.insert(radii.end(), q.begin(), q.end());
                radii.push_back(q.back());
                SetProfile(*cutter, heights, radii);
            }
            if (ImplantLayer* cylinder = d.GetLayer(kSleeveCylinder)) {
                cylinder->MarkGenerated();
                cylinder->SetStartAngle(2.0);
                cylinder->offset = o - 0.5;
                double sum = 0.0;
                for (double v : h)
                    sum += v;
                // Begins 0.5 above the insert's top and ends 0.01 below its lower end.
                SetProfile(*cylinder, { sum + 0.51 }, { a, a });
            }
            if (ImplantLayer* sleeve = d.GetLayer(kSleeve)) {
                sleeve->MarkGenerated();
                sleeve->SetOuterRadius(a);
                sleeve->offset = o;
                SetProfile(*sleeve, h, q);
            }
        }
    }
    if (!bodyHasHeights)
        return;
    if (ImplantLayer* zone = d.GetLayer(kSafetyZone)) {
        const float s = ApplicationSettings::ApplicationSettings::Instance().GetSafetyZoneSize();
        const std::vector<float> samples = SampleBodyRadii(*body, s);
        const std::vector<double> widened = Widen(samples, double(s));
        // Must stay the same formula as in SampleBodyRadii, since sample number frame is the
        // body's top. g starts as the distance from the first sample to that top and loses a step
        // for each empty leading sample. For a zone of 0.52 it goes from 0.75 to 0.5 when five
        // samples are empty, so the zone begins 0.5 mm above the body.
        const int frame = 5 - int(s / -0.05f);
        double g = frame * kSampleStep;
        std::vector<double> heights, radii;
        double pending = 0.0;
        for (std::size_t i = 0; i + 1 < widened.size(); ++i) {
            const double v = widened[i];
            // Empty samples before the zone are skipped; the first one after it has begun ends it.
            if (v < 1e-4) {
                if (!radii.empty())
                    break;
                g -= kSampleStep;
                continue;
            }
            if (radii.empty()) {
                radii.push_back(v);
                // pending is the length covered since the last stored radius. Samples within
                // kSampleStep of that radius only lengthen it, so four equal samples become one
                // height of 0.2 once a different radius follows. The last run is not stored,
                // leaving one radius more than heights.
                pending = kSampleStep;
            } else if (std::abs(v - radii.back()) > kSampleStep) {
                radii.push_back(v);
                heights.push_back(pending);
                pending = kSampleStep;
            } else {
                pending += kSampleStep;
            }
        }
        zone->MarkGenerated();
        zone->offset = body->offset - g;
        SetProfile(*zone, heights, radii.size() == heights.size() + 1 ? radii : std::vector<double> {});
    }
    if (ImplantLayer* cutter = d.GetLayer(kBodyCutter)) {
        cutter->MarkGenerated();
        cutter->offset = body->offset - 10.0;
        // The body's first radius is carried 10 mm upwards; the segment of height 0 joins that
        // shaft to the body's own profile.
        std::vector<double> heights { 10.0, 0.0 };
        heights.insert(heights.end(), body->heightVector.begin(), body->heightVector.end());
        const double first = body->GetFirstRadius();
        std::vector<double> radii { first, first };
        radii.insert(radii.end(), body->radiusVector.begin(), body->radiusVector.end());
        SetProfile(*cutter, heights, radii);
    }
}

} // namespace Zelk::Implants
