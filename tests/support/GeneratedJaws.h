#pragma once

#include "zelk/math/Point.h"

#include "support/ScannedJaws.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A family of generated jaws, each a set of parameters: the jaws of support/ScannedJaws.h (a plaster
// body on a flat base, fourteen crowns on a U arch, a jittered grid of diagonals either way) with
// scanner noise and scrambled faces, crowns that only meet at their feet or overlap deeper, turned and
// leaning crowns, crowded lower incisors, missing teeth, a finer grid, and a decimated jaw whose flat
// land is a few large faces, and crowns whose sides bulge out over their foot (no height grid then).
// Every surface point knows the crown it belongs to, so a cut crown can be checked against the
// generator's own answer.
namespace GeneratedJaws {

using ScannedJaws::kArchCentreY;
using ScannedJaws::kBase;
using ScannedJaws::kBiteOverlap;
using ScannedJaws::kCrownHeight;
using ScannedJaws::kGumRidge;
using ScannedJaws::kLand;
using ScannedJaws::kPi;
using ScannedJaws::kUpperGum;
using ScannedJaws::kLeft;
using ScannedJaws::kRight;
using ScannedJaws::kBack;
using ScannedJaws::kFront;
using ScannedJaws::ArchOrder;
using ScannedJaws::CrownHalfDepth;
using ScannedJaws::CrownWidth;
using ScannedJaws::FromArch;
using ScannedJaws::Jitter;
using ScannedJaws::Radius;
using ScannedJaws::ToArch;
// The gum of a decimated jaw ends this far from the arch's line; past it the land is flat.
constexpr double kGumReach = 9.0;
// Fine cells a side of a decimated jaw's flat cell.
constexpr int kCoarseCells = 16;

struct Settings {
    std::string name;
    double cell = 0.3; // grid spacing: about 120,000 faces a jaw at 0.3, 400,000 at 0.164
    double noise = 0.0; // mm up or down on every surface point
    bool shuffled = false; // faces and corners in a scrambled order
    double contactOverlap = 0.4; // how far neighbouring feet reach into each other along the arch
    double turn = 0.0; // degrees each crown is turned about its axis, the sign alternating
    double tip = 0.0; // degrees each crown leans, the sign alternating
    bool crowdedIncisors = false; // lower central incisors out of the arch, turned, overlapping
    std::vector<int> missing; // FDI numbers without a crown
    bool decimated = false;
    double molarTip = 0.0; // degrees the molars lean away from the midline
    double fillet = 0.0; // mm over which a crown's foot rounds into the gum
    std::vector<int> bumps; // FDI numbers of crowns with a bracket-like bump on their buccal side
    double bulge = 0.0; // mm a crown's buccal and lingual sides stand out over its foot at their widest
    bool facesInward = false; // its faces handed to the program facing into the body, as the importers read a scan
    // Handed over as an importer reads the scan's file: mirrored in x, its corners in the file's
    // order, so facing in; clicked round in the same order of directions, so each contour runs the
    // other way round.
    bool imported = false;
    // The crowns' faces split in their planes until no edge is longer than kEvenEdge cells, as a
    // scanner meshes a crown's side evenly however steep it is (the grid leaves one ring of tall
    // faces up a foot's wall): the same surface, meshed otherwise.
    bool evenFaces = false;
    double overbite = 0.0; // mm the upper front crowns stand taller, down over the lower ones: a deep bite
    std::vector<int> chipped; // FDI numbers of crowns whose incisal corner toward the midline is chipped off
    bool longContacts = false; // the crowns' mesial and distal sides flatter, so neighbours meet along a long contact
    std::vector<int> gumHoles; // FDI numbers of crowns with a hole in the scan's gum beside their distal buccal corner
    // Holes in the scan on or beside a crown's foot, crown and gum alike: where it lies (the
    // direction and distance past the foot, as FootInPlane takes them) and how wide (mm).
    struct FootHole {
        int fdi = 0;
        double direction = 0.0;
        double out = 0.0;
        double across = 0.5;
    };
    std::vector<FootHole> footHoles;
    double contactHoles = 0.0; // mm across: a hole where each two neighbouring crowns' feet meet
    double gapTip = 0.0; // degrees the crowns beside a missing tooth lean into its gap
    // An uneven mesh as scanners make: the grid's cells this big (mm), the crowns' faces and those
    // onto them split smaller in patches, down to unevenFinest; 0 the grid alone.
    double unevenFinest = 0.0;
};
constexpr double kEvenEdge = 1.5;
// The hole in the gum beside a crown: its middle this far out of the foot, and its radius (mm).
constexpr double kHoleOut = 0.9, kHoleRadius = 0.6;

struct Crown {
    int fdi = 0;
    double arc = 0.0; // centre along the arch, mm from the midline
    double out = 0.0; // centre out of the arch's line
    double width = 0.0;
    double depth = 0.0; // half width across the arch
    double turn = 0.0; // radians
    double lean = 0.0; // the dome's rise per half width along the arch
    double fillet = 0.0; // mm, as the setting's
    bool bump = false;
    bool chipped = false;
    int sides = 4; // the power of the foot's outline along the arch: higher, flatter mesial and distal sides
    double height = kCrownHeight;
};

inline std::vector<Crown> MakeCrowns(const Settings& settings, bool upper)
{
    std::vector<Crown> crowns;
    const std::vector<int> order = ArchOrder(upper);
    double total = settings.contactOverlap;
    for (int fdi : order)
        total += CrownWidth(fdi) - settings.contactOverlap;
    double s = -total / 2.0;
    int k = 0;
    for (int fdi : order) {
        const double w = CrownWidth(fdi);
        Crown c { fdi, s + w / 2.0, 0.0, w, CrownHalfDepth(fdi), 0.0, 0.0 };
        const double sign = k % 2 == 0 ? 1.0 : -1.0;
        c.turn = sign * settings.turn * kPi / 180.0;
        c.lean = sign * std::tan(settings.tip * kPi / 180.0) * kCrownHeight / (0.5 * w) * 0.25;
        if (fdi % 10 >= 6 && settings.molarTip != 0.0) // away from the midline, whichever side
            c.lean = (c.arc > 0.0 ? 1.0 : -1.0) * std::tan(settings.molarTip * kPi / 180.0) * kCrownHeight / (0.5 * w) * 0.25;
        if (settings.gapTip != 0.0) {
            // Into the gap of a missing neighbour along the arch: the side toward it stands taller.
            const auto missing = [&settings](int tooth) {
                return std::find(settings.missing.begin(), settings.missing.end(), tooth) != settings.missing.end();
            };
            const std::size_t at = std::size_t(k);
            const bool before = at > 0 && missing(order[at - 1]), after = at + 1 < order.size() && missing(order[at + 1]);
            if (before != after)
                c.lean = (after ? 1.0 : -1.0) * std::tan(settings.gapTip * kPi / 180.0) * kCrownHeight / (0.5 * w) * 0.25;
        }
        c.fillet = settings.fillet;
        c.bump = std::find(settings.bumps.begin(), settings.bumps.end(), fdi) != settings.bumps.end();
        c.chipped = std::find(settings.chipped.begin(), settings.chipped.end(), fdi) != settings.chipped.end();
        c.sides = settings.longContacts ? 8 : 4;
        if (upper && fdi % 10 <= 3)
            c.height += settings.overbite;
        if (settings.crowdedIncisors && fdi == 41) {
            c.out = 0.9;
            c.arc += 0.7;
            c.turn = 15.0 * kPi / 180.0;
        } else if (settings.crowdedIncisors && fdi == 31) {
            c.out = -0.7;
            c.arc -= 0.7;
            c.turn = -12.0 * kPi / 180.0;
        }
        s += w - settings.contactOverlap;
        ++k;
        if (std::find(settings.missing.begin(), settings.missing.end(), fdi) == settings.missing.end())
            crowns.push_back(c);
    }
    return crowns;
}

// The foot's measure in the crown's own frame (u along the arch, v across, 1 at the foot's box):
// |u|^sides + v^4. The checks ask it of millions of points, so the power is multiplied out.
inline double FootMeasureAt(const Crown& c, double u, double v)
{
    const double size = std::abs(u), v2 = v * v;
    double along = 1.0;
    for (int k = 0; k < c.sides; ++k)
        along *= size;
    return along + v2 * v2;
}

// One crown's rise at arch coordinates: a square-ish dome, steep at the foot, leaning along the arch.
inline double CrownRise(const Crown& c, double s, double r)
{
    const double ds = s - c.arc, dr = r - c.out;
    // Outside the circle round the foot's box the crown is not there, however it turns: most of the
    // arch's crowns, at no cost of its trigonometry.
    if (ds * ds + dr * dr > 1.0001 * (c.width * c.width / 4.0 + c.depth * c.depth))
        return 0.0;
    const double cs = std::cos(c.turn), sn = std::sin(c.turn);
    const double u = (ds * cs + dr * sn) / (c.width / 2.0), v = (-ds * sn + dr * cs) / c.depth;
    const double d = FootMeasureAt(c, u, v);
    if (d >= 1.0)
        return 0.0;
    double rise = c.height * std::pow(1.0 - d, 0.35) * (1.0 + c.lean * u);
    if (c.chipped) {
        // The incisal corner toward the midline broken off: up to 2.5 mm lower over its outer 0.6 of
        // the half width.
        const double towardMidline = c.arc > 0.0 ? -u : u;
        rise = std::min(rise, c.height - 2.5 * std::max(0.0, towardMidline - 0.4) / 0.6);
    }
    if (c.fillet > 0.0) {
        // Near the foot d falls about four times as fast as the way in: the foot rounds into the gum.
        const double in = (1.0 - d) / 4.0 * std::min(c.width / 2.0, c.depth) / c.fillet;
        if (in < 1.0)
            rise *= in * in * (3.0 - 2.0 * in);
    }
    if (c.bump) {
        // A bracket's pad on the buccal face, 1 mm high and about 2 mm across, well inside the foot.
        const double bs = ds * cs + dr * sn, br = -ds * sn + dr * cs - 0.55 * c.depth;
        rise += 1.0 * std::exp(-(bs * bs + br * br) / 0.6);
    }
    return rise;
}

// The square-ish outline of a crown's foot at arch coordinates: under 1 inside it, 1 on it.
inline double FootMeasure(const Crown& c, double s, double r)
{
    const double ds = s - c.arc, dr = r - c.out;
    const double cs = std::cos(c.turn), sn = std::sin(c.turn);
    const double u = (ds * cs + dr * sn) / (c.width / 2.0), v = (-ds * sn + dr * cs) / c.depth;
    return FootMeasureAt(c, u, v);
}

// How far a crown's side stands out over its foot at a height over the gum, as a share of the
// widest: nothing at the foot, widest from 1.5 to 3 mm up (as a crown is widest above the gum line),
// back in towards the cusps.
inline double BulgeProfile(double rise)
{
    const auto smooth = [](double t) {
        t = std::clamp(t, 0.0, 1.0);
        return t * t * (3.0 - 2.0 * t);
    };
    return smooth(rise / 1.5) * (1.0 - smooth((rise - 3.0) / (kCrownHeight - 3.0)));
}

// How much of a crown point's way in from its foot, in plan, its side gives up to stand on the
// bulge: all of it low on the side (the grid's one ring of tall faces up the foot's wall), none
// from 5.5 mm up.
inline double BulgeTakesIn(double rise)
{
    const double t = std::clamp((5.5 - rise) / 3.5, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// One jaw of a setting: its crowns and its surface.
class Jaw {
public:
    Jaw(const Settings& settings, bool upper)
        : m_settings(settings), m_upper(upper), m_crowns(MakeCrowns(settings, upper))
    {
        // The papillae stand where the feet would meet on an arch with every tooth.
        Settings whole;
        whole.contactOverlap = settings.contactOverlap;
        const std::vector<Crown> all = MakeCrowns(whole, upper);
        for (std::size_t k = 0; k + 1 < all.size(); ++k)
            m_papillae.push_back(0.5 * (all[k].arc + all[k].width / 2.0 + all[k + 1].arc - all[k + 1].width / 2.0));
    }
    const Settings& GetSettings() const { return m_settings; }
    bool IsUpper() const { return m_upper; }
    const std::vector<Crown>& GetCrowns() const { return m_crowns; }
    const Crown* FindCrown(int fdi) const
    {
        for (const Crown& c : m_crowns)
            if (c.fdi == fdi)
                return &c;
        return nullptr;
    }

    // The crown that is highest at arch coordinates (s, r), 0 for the gum.
    int CrownAtArch(double s, double r) const
    {
        int best = 0;
        double top = 0.0;
        for (const Crown& c : m_crowns)
            if (const double h = CrownRise(c, s, r); h > top) {
                top = h;
                best = c.fdi;
            }
        return best;
    }
    int CrownAt(double x, double y) const
    {
        double s = 0.0, r = 0.0;
        ToArch(m_upper, x, y, s, r);
        return CrownAtArch(s, r);
    }

    double Height(double x, double y) const
    {
        double s = 0.0, r = 0.0;
        ToArch(m_upper, x, y, s, r);
        double crown = 0.0;
        for (const Crown& c : m_crowns)
            crown = std::max(crown, CrownRise(c, s, r));
        return GumAtArch(s, r) + crown;
    }
    // The gum's z at (x, y) as if no crown stood there: where a crown's foot meets it.
    double GumZ(double x, double y) const
    {
        double s = 0.0, r = 0.0;
        ToArch(m_upper, x, y, s, r);
        const double h = GumAtArch(s, r);
        return m_upper ? UpperGum() - h : h;
    }
    // Where the point of the surface at (x, y) stands once its crown bulges: low on the side moved
    // onto the foot's outline, then out across it by the profile of its rise, on the buccal and
    // lingual sides only (towards the neighbours the feet meet in the contact's valley and stay
    // there). Along each way out from the crown's middle the side is one curve over the height, so
    // it cannot fold. The rise over the gum comes back, 0 off the crowns.
    double Bulged(double& x, double& y) const
    {
        double s = 0.0, r = 0.0;
        ToArch(m_upper, x, y, s, r);
        const Crown* c = FindCrown(CrownAtArch(s, r));
        if (!c)
            return 0.0;
        const double rise = CrownRise(*c, s, r);
        if (m_settings.bulge <= 0.0)
            return rise;
        // The outline's normal in the plane, from the foot measure's slope.
        constexpr double kStep = 1e-4;
        const auto measure = [this, c](double px, double py) {
            double ps = 0.0, pr = 0.0;
            ToArch(m_upper, px, py, ps, pr);
            return FootMeasure(*c, ps, pr);
        };
        double nx = measure(x + kStep, y) - measure(x - kStep, y), ny = measure(x, y + kStep) - measure(x, y - kStep);
        const double length = std::hypot(nx, ny);
        if (length <= 0.0)
            return rise;
        nx /= length;
        ny /= length;
        const double in = (1.0 - measure(x, y)) / (length / (2.0 * kStep)); // mm in from the foot, to first order
        // The share of the normal across the arch, in the crown's own frame.
        const double ds = s - c->arc, dr = r - c->out;
        const double cs = std::cos(c->turn), sn = std::sin(c->turn);
        const double u = (ds * cs + dr * sn) / (c->width / 2.0), v = (-ds * sn + dr * cs) / c->depth;
        const double nu = std::pow(std::abs(u), c->sides - 1) / (c->width / 2.0), nv = v * v * v / c->depth;
        const double across = std::hypot(nu, nv) > 0.0 ? std::abs(nv) / std::hypot(nu, nv) : 1.0;
        // Nor near another crown's foot: the embrasure between two crowns stays as it was.
        double apart = 1e9;
        for (const Crown& other : m_crowns)
            if (other.fdi != c->fdi) {
                const auto theirs = [this, &other](double px, double py) {
                    double ps = 0.0, pr = 0.0;
                    ToArch(m_upper, px, py, ps, pr);
                    return FootMeasure(other, ps, pr);
                };
                const double slope = std::hypot(theirs(x + kStep, y) - theirs(x - kStep, y), theirs(x, y + kStep) - theirs(x, y - kStep));
                if (slope > 0.0)
                    apart = std::min(apart, (theirs(x, y) - 1.0) / (slope / (2.0 * kStep)));
            }
        const double t = std::clamp((across - 0.3) / 0.6, 0.0, 1.0) * std::clamp((apart - 0.3) / 1.2, 0.0, 1.0);
        const double out = (m_settings.bulge * BulgeProfile(rise) + in * BulgeTakesIn(rise)) * t * t * (3.0 - 2.0 * t);
        x += out * nx;
        y += out * ny;
        return rise;
    }

    double SurfaceZ(double x, double y) const
    {
        const double h = Height(x, y);
        return m_upper ? UpperGum() - h : h;
    }
    // Where (x, y) lies along the arch, the crown that is highest there (0 for the gum) and its
    // rise: what CrownAt and SurfaceZ both start from, for the checks that ask both of many points.
    struct ArchPlace {
        double s = 0.0, r = 0.0;
        int crown = 0;
        double rise = 0.0;
    };
    ArchPlace PlaceAt(double x, double y) const
    {
        ArchPlace place;
        ToArch(m_upper, x, y, place.s, place.r);
        for (const Crown& c : m_crowns)
            if (const double h = CrownRise(c, place.s, place.r); h > place.rise) {
                place.rise = h;
                place.crown = c.fdi;
            }
        return place;
    }
    // SurfaceZ at the place, the same figure.
    double SurfaceZAt(const ArchPlace& place) const
    {
        const double h = GumAtArch(place.s, place.r) + place.rise;
        return m_upper ? UpperGum() - h : h;
    }
    double BottomZ() const { return m_upper ? UpperGum() + kBase : -kBase; }
    double UpperGum() const { return kUpperGum; }

    // Where the crown's foot lies in direction a (radians, 0 along the arch away from the midline's
    // left, pi/2 out of the arch) from its centre, as the eye sees it from the occlusal side: where
    // the crown meets the gum or a neighbour rises over it; then out mm further (negative: up the
    // crown). In the plane (z 0).
    Zelk::Math::Point FootInPlane(int fdi, double a, double out) const
    {
        const Crown* c = FindCrown(fdi);
        if (!c)
            return Zelk::Math::Point();
        const double ca = std::cos(a), sa = std::sin(a);
        const double t = FootReach(*c, a, ca, sa);
        double x = 0.0, y = 0.0;
        FromArch(m_upper, c->arc + (t + out) * ca, c->out + (t + out) * sa, x, y);
        return Zelk::Math::Point(float(x), float(y), 0.0f);
    }

private:
    // How far from the crown's centre its foot lies in direction a, in steps of 0.01 mm: the checks
    // ask the same directions of every crown again and again, so each answer is kept.
    double FootReach(const Crown& c, double a, double ca, double sa) const
    {
        const std::pair<int, double> key { c.fdi, a };
        {
            const std::lock_guard<std::mutex> lock(m_reaches->mutex);
            if (const auto found = m_reaches->of.find(key); found != m_reaches->of.end())
                return found->second;
        }
        double t = 0.0;
        for (; t < 20.0; t += 0.01) {
            const double s = c.arc + t * ca, r = c.out + t * sa;
            if (CrownAtArch(s, r) != c.fdi)
                break;
        }
        const std::lock_guard<std::mutex> lock(m_reaches->mutex);
        m_reaches->of.emplace(key, t);
        return t;
    }
    struct Reaches {
        std::mutex mutex;
        std::map<std::pair<int, double>, double> of;
    };

    // The land and the gum's ridge with its papillae, without the crowns.
    double GumAtArch(double s, double r) const
    {
        double reach = 1.0;
        if (m_settings.decimated)
            reach = std::abs(r) < kGumReach ? (1.0 - (r / kGumReach) * (r / kGumReach)) * (1.0 - (r / kGumReach) * (r / kGumReach)) : 0.0;
        double gum = kGumRidge * std::exp(-(r / 6.0) * (r / 6.0));
        for (double between : m_papillae)
            gum += 1.2 * std::exp(-(s - between) * (s - between) / 1.5 - r * r / 30.0);
        return kLand + gum * reach;
    }

    Settings m_settings;
    bool m_upper = false;
    std::vector<Crown> m_crowns;
    std::vector<double> m_papillae;
    // Shared by copies: a jaw's crowns never change once made.
    std::shared_ptr<Reaches> m_reaches = std::make_shared<Reaches>();
};

// The jaw as an indexed mesh, facets facing out of its body: the surface, its rim walled down to a
// ring at the base's bottom and the bottom closed by a fan from its middle. A bulging jaw's crown
// points stand out of the grid's plan across their foot, so its surface is no height grid; each
// point keeps the generator's answer of where it lies.
struct Body {
    std::vector<Zelk::Math::Point> points;
    std::vector<std::uint32_t> triangles; // three corners each
    std::vector<int> crownOf; // each point's crown, 0 the gum, -1 off the surface (the walls and the bottom)
    std::vector<float> rise; // how high each point stands over the gum, 0 off the crowns
    std::vector<Zelk::Math::Point> plan; // where each point lay on the grid before its crown bulged
};

// Splits the faces on a crown and from the gum onto it, each at its longest edge while that is longer
// than longest (mm, of the edge's middle), the faces along a split edge with it, until no edge there is longer: the surface
// stays as the grid made it (each new corner in the middle of its edge, in the faces' planes), meshed
// as evenly up the foot's wall as over the top. A new corner's place on the grid is halfway between
// its ends', and its crown the one there, as for the grid's own corners.
template <typename Longest>
inline void SplitLongCrownEdges(const Jaw& jaw, Body& body, Longest longest)
{
    using Zelk::Math::Point;
    const auto distance = [](const Point& p, const Point& q) {
        const Point d = p - q;
        return std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    };
    const auto length = [&](std::uint32_t a, std::uint32_t b) { return distance(body.points[a], body.points[b]); };
    // On a crown or up its side from the gum; between two crowns the valley stays as the grid has it.
    const auto splits = [&body](std::uint32_t a, std::uint32_t b) {
        const int ca = body.crownOf[a], cb = body.crownOf[b];
        return ca >= 0 && cb >= 0 && std::max(ca, cb) > 0 && (ca == 0 || cb == 0 || ca == cb);
    };
    // The corners the splits made, in cells kApart wide.
    constexpr double kApart = 0.005;
    constexpr std::uint32_t kUnsplit = ~0u;
    std::map<std::tuple<int, int, int>, std::vector<std::uint32_t>> made;
    for (int pass = 0; pass < 32; ++pass) {
        std::set<std::pair<std::uint32_t, std::uint32_t>> marked;
        for (std::size_t k = 0; k + 2 < body.triangles.size(); k += 3) {
            double most = 0.0;
            std::pair<std::uint32_t, std::uint32_t> edge { 0, 0 };
            for (int e = 0; e < 3; ++e) {
                const std::uint32_t a = body.triangles[k + e], b = body.triangles[k + (e + 1) % 3];
                if (const double d = length(a, b); splits(a, b) && d > longest((body.points[a] + body.points[b]) * 0.5f) && d > most) {
                    most = d;
                    edge = { std::min(a, b), std::max(a, b) };
                }
            }
            if (edge.first != edge.second)
                marked.insert(edge);
        }
        if (marked.empty())
            break;
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        const auto middleOf = [&](std::uint32_t a, std::uint32_t b) -> std::int64_t {
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            if (marked.count(key) == 0)
                return -1;
            if (const auto found = middles.find(key); found != middles.end())
                return found->second == kUnsplit ? -1 : std::int64_t(found->second);
            // Of a sliver's two long edges, whose middles would all but meet, one stays whole.
            const Point middle = (body.points[a] + body.points[b]) * 0.5f;
            const auto cellOf = [](const Point& p, int di, int dj, int dk) {
                return std::make_tuple(int(std::floor(p.x / kApart)) + di, int(std::floor(p.y / kApart)) + dj,
                    int(std::floor(p.z / kApart)) + dk);
            };
            for (int di = -1; di <= 1; ++di)
                for (int dj = -1; dj <= 1; ++dj)
                    for (int dk = -1; dk <= 1; ++dk)
                        if (const auto near = made.find(cellOf(middle, di, dj, dk)); near != made.end())
                            for (std::uint32_t other : near->second)
                                if (distance(body.points[other], middle) < kApart) {
                                    middles.emplace(key, kUnsplit);
                                    return -1;
                                }
            const auto at = std::uint32_t(body.points.size());
            made[cellOf(middle, 0, 0, 0)].push_back(at);
            const Point plan = (body.plan[a] + body.plan[b]) * 0.5f;
            body.crownOf.push_back(jaw.CrownAt(plan.x, plan.y));
            body.points.push_back(middle);
            body.plan.push_back(plan);
            body.rise.push_back(body.crownOf.back() > 0 ? 0.5f * (body.rise[a] + body.rise[b]) : 0.0f);
            middles.emplace(key, at);
            return at;
        };
        std::vector<std::uint32_t> split;
        for (std::size_t k = 0; k + 2 < body.triangles.size(); k += 3) {
            std::uint32_t c[3] = { body.triangles[k], body.triangles[k + 1], body.triangles[k + 2] };
            std::int64_t m[3];
            for (int e = 0; e < 3; ++e)
                m[e] = middleOf(c[e], c[(e + 1) % 3]);
            const int count = (m[0] >= 0) + (m[1] >= 0) + (m[2] >= 0);
            if (count == 0) {
                split.insert(split.end(), c, c + 3);
                continue;
            }
            if (count == 3) {
                const auto m0 = std::uint32_t(m[0]), m1 = std::uint32_t(m[1]), m2 = std::uint32_t(m[2]);
                split.insert(split.end(), { c[0], m0, m2, m0, c[1], m1, m2, m1, c[2], m0, m1, m2 });
                continue;
            }
            // Turned so that the first edge is split and, of two, the second too.
            int r = 0;
            while (!(m[r] >= 0 && (count == 1 || m[(r + 1) % 3] >= 0)))
                ++r;
            const std::uint32_t a = c[r], b = c[(r + 1) % 3], d = c[(r + 2) % 3];
            const auto ab = std::uint32_t(m[r]);
            if (count == 1)
                split.insert(split.end(), { a, ab, d, ab, b, d });
            else {
                const auto bd = std::uint32_t(m[(r + 1) % 3]);
                split.insert(split.end(), { ab, b, bd, a, ab, bd, a, bd, d });
            }
        }
        body.triangles.swap(split);
    }
}

// The direction (as FootInPlane takes it) from a crown's centre towards a neighbour whose crown it
// meets: along it the crown's foot ends where the neighbour's rises over it, the valley both feet
// meet in.
struct Contact {
    double direction = 0.0;
    int fdi = 0; // the neighbour's
};
inline std::vector<Contact> ContactDirections(const Jaw& jaw, const Crown& crown)
{
    std::vector<Contact> directions;
    for (const Crown& other : jaw.GetCrowns()) {
        if (other.fdi == crown.fdi || std::abs(other.arc - crown.arc) > (other.width + crown.width) / 2.0 + 1.0)
            continue;
        const double a = std::atan2(other.out - crown.out, other.arc - crown.arc);
        double t = 0.0;
        while (t < 20.0 && jaw.CrownAtArch(crown.arc + t * std::cos(a), crown.out + t * std::sin(a)) == crown.fdi)
            t += 0.01;
        if (jaw.CrownAtArch(crown.arc + (t + 0.02) * std::cos(a), crown.out + (t + 0.02) * std::sin(a)) == other.fdi)
            directions.push_back({ a, other.fdi });
    }
    return directions;
}

inline Body MakeBody(const Jaw& jaw)
{
    const Settings& settings = jaw.GetSettings();
    const bool upper = jaw.IsUpper();
    const double cell = settings.cell;
    const int columns = int(std::lround((kRight - kLeft) / cell)) + 1;
    const int rows = int(std::lround((kFront - kBack) / cell)) + 1;
    Body body;
    std::vector<std::int64_t> index(std::size_t(columns) * std::size_t(rows), -1);
    const auto lattice = [&](int i, int j) {
        std::int64_t& at = index[std::size_t(j) * std::size_t(columns) + std::size_t(i)];
        if (at < 0) {
            double x = kLeft + i * cell, y = kBack + j * cell;
            if (i > 0 && j > 0 && i + 1 < columns && j + 1 < rows) {
                x += (Jitter(i, j, 1) - 0.5) * 0.6 * cell;
                y += (Jitter(i, j, 2) - 0.5) * 0.6 * cell;
            }
            double z = jaw.SurfaceZ(x, y);
            if (settings.noise > 0.0)
                z += (2.0 * Jitter(i, j, 7) - 1.0) * settings.noise;
            at = std::int64_t(body.points.size());
            body.crownOf.push_back(jaw.CrownAt(x, y));
            body.plan.emplace_back(float(x), float(y), float(z));
            body.rise.push_back(float(jaw.Bulged(x, y)));
            body.points.emplace_back(float(x), float(y), float(z));
        }
        return std::uint32_t(at);
    };
    const auto triangle = [&body, upper](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (upper)
            body.triangles.insert(body.triangles.end(), { a, c, b });
        else
            body.triangles.insert(body.triangles.end(), { a, b, c });
    };
    const auto fineCell = [&](int i, int j) {
        ScannedJaws::SplitLatticeCell(i, j, lattice(i, j), lattice(i + 1, j), lattice(i + 1, j + 1), lattice(i, j + 1), triangle);
    };
    const int step = settings.decimated ? kCoarseCells : columns + rows;
    const int coarseColumns = (columns - 2) / step + 1, coarseRows = (rows - 2) / step + 1;
    // A coarse cell is flat where the land is: no gum or crown over any of its points.
    std::vector<char> flat(std::size_t(coarseColumns) * std::size_t(coarseRows), 0);
    for (int J = 0; J < coarseRows && settings.decimated; ++J)
        for (int I = 0; I < coarseColumns; ++I) {
            bool level = true;
            for (int j = J * step - 1; j <= (J + 1) * step + 1 && level; ++j)
                for (int i = I * step - 1; i <= (I + 1) * step + 1 && level; ++i)
                    level = std::abs(jaw.Height(kLeft + i * cell, kBack + j * cell) - kLand) < 1e-12;
            flat[std::size_t(J) * std::size_t(coarseColumns) + std::size_t(I)] = level ? 1 : 0;
        }
    const auto cellRange = [&](int I, int J, int& i0, int& i1, int& j0, int& j1) {
        i0 = I * step;
        i1 = std::min((I + 1) * step, columns - 1);
        j0 = J * step;
        j1 = std::min((J + 1) * step, rows - 1);
    };
    for (int J = 0; J < coarseRows; ++J)
        for (int I = 0; I < coarseColumns; ++I) {
            if (flat[std::size_t(J) * std::size_t(coarseColumns) + std::size_t(I)])
                continue;
            int i0, i1, j0, j1;
            cellRange(I, J, i0, i1, j0, j1);
            for (int j = j0; j < j1; ++j)
                for (int i = i0; i < i1; ++i)
                    fineCell(i, j);
        }
    // A flat cell is one fan from its middle over the points its fine neighbours put on its sides.
    const auto existing = [&](int i, int j, std::vector<std::uint32_t>& ring) {
        const std::int64_t at = index[std::size_t(j) * std::size_t(columns) + std::size_t(i)];
        if (at >= 0)
            ring.push_back(std::uint32_t(at));
    };
    for (int J = 0; J < coarseRows; ++J)
        for (int I = 0; I < coarseColumns; ++I) {
            if (!flat[std::size_t(J) * std::size_t(coarseColumns) + std::size_t(I)])
                continue;
            int i0, i1, j0, j1;
            cellRange(I, J, i0, i1, j0, j1);
            lattice(i0, j0);
            lattice(i1, j0);
            lattice(i1, j1);
            lattice(i0, j1);
            std::vector<std::uint32_t> ring;
            for (int i = i0; i < i1; ++i)
                existing(i, j0, ring);
            for (int j = j0; j < j1; ++j)
                existing(i1, j, ring);
            for (int i = i1; i > i0; --i)
                existing(i, j1, ring);
            for (int j = j1; j > j0; --j)
                existing(i0, j, ring);
            const auto middle = std::uint32_t(body.points.size());
            const double mx = kLeft + 0.5 * (i0 + i1) * cell, my = kBack + 0.5 * (j0 + j1) * cell;
            body.points.emplace_back(float(mx), float(my), float(jaw.SurfaceZ(mx, my)));
            body.crownOf.push_back(0);
            body.rise.push_back(0.0f);
            body.plan.push_back(body.points.back());
            for (std::size_t k = 0; k < ring.size(); ++k)
                triangle(middle, ring[k], ring[(k + 1) % ring.size()]);
        }
    // The rim counter-clockwise from above, walled down to the bottom ring.
    std::vector<std::uint32_t> rim;
    for (int i = 0; i + 1 < columns; ++i)
        existing(i, 0, rim);
    for (int j = 0; j + 1 < rows; ++j)
        existing(columns - 1, j, rim);
    for (int i = columns - 1; i > 0; --i)
        existing(i, rows - 1, rim);
    for (int j = rows - 1; j > 0; --j)
        existing(0, j, rim);
    const auto bottom = std::uint32_t(body.points.size());
    for (std::uint32_t p : rim)
        body.points.emplace_back(body.points[p].x, body.points[p].y, float(jaw.BottomZ()));
    const auto middle = std::uint32_t(body.points.size());
    body.points.emplace_back(float(0.5 * (kLeft + kRight)), float(0.5 * (kBack + kFront)), float(jaw.BottomZ()));
    body.crownOf.resize(body.points.size(), -1);
    body.rise.resize(body.points.size(), 0.0f);
    for (std::size_t k = body.plan.size(); k < body.points.size(); ++k)
        body.plan.push_back(body.points[k]);
    const auto n = std::uint32_t(rim.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t p = rim[k], q = rim[(k + 1) % n], pb = bottom + k, qb = bottom + (k + 1) % n;
        triangle(p, pb, q);
        triangle(q, pb, qb);
        triangle(middle, qb, pb);
    }
    // A hole in the gum beside a crown, as scans have where the scanner saw nothing: the gum's faces
    // round a place out of its distal buccal corner go.
    for (int fdi : settings.gumHoles) {
        const Crown* crown = jaw.FindCrown(fdi);
        if (!crown)
            continue;
        const double distal = crown->arc > 0.0 ? 0.0 : kPi;
        const Zelk::Math::Point hole = jaw.FootInPlane(fdi, distal + (crown->arc > 0.0 ? 1.0 : -1.0) * kPi / 4.0, kHoleOut);
        std::vector<std::uint32_t> kept;
        for (std::size_t k = 0; k + 2 < body.triangles.size(); k += 3) {
            const std::uint32_t a = body.triangles[k], b = body.triangles[k + 1], c = body.triangles[k + 2];
            const Zelk::Math::Point m = (body.plan[a] + body.plan[b] + body.plan[c]) / 3.0f;
            if (body.crownOf[a] == 0 && body.crownOf[b] == 0 && body.crownOf[c] == 0
                && std::hypot(m.x - hole.x, m.y - hole.y) < kHoleRadius)
                continue;
            kept.insert(kept.end(), { a, b, c });
        }
        body.triangles.swap(kept);
    }
    // Holes on the feet themselves: every face whose middle lies inside goes, whoever's it is.
    std::vector<std::pair<Zelk::Math::Point, double>> footHoles;
    for (const Settings::FootHole& h : settings.footHoles)
        if (jaw.FindCrown(h.fdi))
            footHoles.emplace_back(jaw.FootInPlane(h.fdi, h.direction, h.out), h.across / 2.0);
    if (settings.contactHoles > 0.0)
        for (const Crown& crown : jaw.GetCrowns())
            for (const Contact& contact : ContactDirections(jaw, crown))
                if (contact.fdi > crown.fdi)
                    footHoles.emplace_back(jaw.FootInPlane(crown.fdi, contact.direction, 0.0), settings.contactHoles / 2.0);
    if (!footHoles.empty()) {
        std::vector<std::uint32_t> kept;
        for (std::size_t k = 0; k + 2 < body.triangles.size(); k += 3) {
            const std::uint32_t a = body.triangles[k], b = body.triangles[k + 1], c = body.triangles[k + 2];
            const bool onBody = body.crownOf[a] >= 0 && body.crownOf[b] >= 0 && body.crownOf[c] >= 0;
            const auto inside = [&](std::uint32_t p) {
                return std::any_of(footHoles.begin(), footHoles.end(), [&](const auto& hole) {
                    return std::hypot(body.plan[p].x - hole.first.x, body.plan[p].y - hole.first.y) < hole.second;
                });
            };
            if (onBody && (inside(a) || inside(b) || inside(c)))
                continue;
            kept.insert(kept.end(), { a, b, c });
        }
        body.triangles.swap(kept);
        // The corners no face holds any more are off the surface: no crown has them.
        std::vector<char> held(body.points.size(), 0);
        for (std::uint32_t p : body.triangles)
            held[p] = 1;
        for (std::size_t p = 0; p < held.size(); ++p)
            if (!held[p])
                body.crownOf[p] = -1;
    }
    if (settings.evenFaces)
        SplitLongCrownEdges(jaw, body, [cell](const Zelk::Math::Point&) { return kEvenEdge * cell; });
    if (settings.unevenFinest > 0.0) {
        // Patches a few millimetres across where the scanner meshed finer, down to the finest.
        const double finest = settings.unevenFinest;
        SplitLongCrownEdges(jaw, body, [cell, finest](const Zelk::Math::Point& p) {
            const double t = 0.5 + 0.5 * std::sin(0.9 * p.x + 1.7) * std::sin(0.7 * p.y + 0.4);
            return finest + (cell - finest) * std::clamp(2.0 * t, 0.0, 1.0);
        });
    }
    if (settings.shuffled) {
        // Corners and faces in an order unrelated to the grid's, as a scanner's file has them.
        std::vector<std::uint32_t> order(body.points.size());
        for (std::uint32_t k = 0; k < order.size(); ++k)
            order[k] = k;
        for (std::size_t k = order.size(); k > 1; --k)
            std::swap(order[k - 1], order[std::size_t(Jitter(int(k), 11, 5) * double(k)) % k]);
        const auto reorder = [&order](auto& values) {
            std::remove_reference_t<decltype(values)> moved(values.size());
            for (std::size_t k = 0; k < order.size(); ++k)
                moved[order[k]] = values[k];
            values.swap(moved);
        };
        reorder(body.points);
        reorder(body.crownOf);
        reorder(body.rise);
        reorder(body.plan);
        for (std::uint32_t& corner : body.triangles)
            corner = order[corner];
        const std::size_t faces = body.triangles.size() / 3;
        for (std::size_t k = faces; k > 1; --k) {
            const std::size_t other = std::size_t(Jitter(int(k), 13, 9) * double(k)) % k;
            std::swap_ranges(body.triangles.begin() + std::ptrdiff_t(3 * (k - 1)), body.triangles.begin() + std::ptrdiff_t(3 * k),
                body.triangles.begin() + std::ptrdiff_t(3 * other));
        }
    }
    return body;
}

// The face of the body's surface seen first from the occlusal side at (x, y), -1 for none, with the
// surface's z there. A bucket grid over the faces' boxes, so faces of any size and order are found.
class FaceLocator {
public:
    FaceLocator(const Body& body, bool upper)
        : m_body(body), m_upper(upper)
    {
        m_columns = int((kRight - kLeft) / kBucket) + 3;
        m_rows = int((kFront - kBack) / kBucket) + 3;
        m_buckets.resize(std::size_t(m_columns) * std::size_t(m_rows));
        for (std::size_t f = 0; f < body.triangles.size() / 3; ++f) {
            const Zelk::Math::Point& a = body.points[body.triangles[3 * f]];
            const Zelk::Math::Point& b = body.points[body.triangles[3 * f + 1]];
            const Zelk::Math::Point& c = body.points[body.triangles[3 * f + 2]];
            const double nz = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
            if ((upper ? -nz : nz) <= 0.0)
                continue; // faces away from the occlusal side
            const int i0 = Column(std::min({ a.x, b.x, c.x })), i1 = Column(std::max({ a.x, b.x, c.x }));
            const int j0 = Row(std::min({ a.y, b.y, c.y })), j1 = Row(std::max({ a.y, b.y, c.y }));
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    m_buckets[std::size_t(j) * std::size_t(m_columns) + std::size_t(i)].push_back(std::uint32_t(f));
        }
    }
    int FaceUnder(double x, double y, float& z) const
    {
        int best = -1;
        for (std::uint32_t f : m_buckets[std::size_t(Row(y)) * std::size_t(m_columns) + std::size_t(Column(x))]) {
            const Zelk::Math::Point& a = m_body.points[m_body.triangles[3 * f]];
            const Zelk::Math::Point& b = m_body.points[m_body.triangles[3 * f + 1]];
            const Zelk::Math::Point& c = m_body.points[m_body.triangles[3 * f + 2]];
            const double d = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
            const double u = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / d;
            const double v = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / d;
            if (u < -1e-9 || v < -1e-9 || u + v > 1.0 + 1e-9)
                continue;
            const float h = float(a.z + u * (b.z - a.z) + v * (c.z - a.z));
            if (best < 0 || (m_upper ? h < z : h > z)) {
                best = int(f);
                z = h;
            }
        }
        return best;
    }

private:
    static constexpr double kBucket = 1.0;
    int Column(double x) const { return std::clamp(int(std::floor((x - kLeft) / kBucket)) + 1, 0, m_columns - 1); }
    int Row(double y) const { return std::clamp(int(std::floor((y - kBack) / kBucket)) + 1, 0, m_rows - 1); }
    const Body& m_body;
    bool m_upper = false;
    int m_columns = 0, m_rows = 0;
    std::vector<std::vector<std::uint32_t>> m_buckets;
};

// How a user clicks round a crown: so many points, each out mm past the foot (negative: up the
// crown), evenly round or hurried; with onNeighbour, the click on the mesial side put 1 mm past the
// foot, onto the neighbour's crown; with atContacts, the click nearest each neighbour put in the
// valley where both feet meet, where that neighbour's click goes too. Clicked by eye, the points go
// evenly round an ellipse drawn over the crown as the occlusal view shows it, its axes the screen's:
// centred on the box round the crown seen from above, out mm wider than that box each way (as
// hurried users click, the ellipse cuts inside the crown's corners and reaches past its contacts),
// and taller further out above and below it.
struct Clicking {
    int points = 12;
    double out = 0.0;
    bool uneven = false;
    bool onNeighbour = false;
    bool atContacts = false;
    bool byEye = false;
    double taller = 0.0; // by eye: the ellipse this much further out than out above and below the crown
    // Degrees the view is turned from the occlusal side toward the crown's buccal side, as a user
    // turns the model to see the crown: each click where that view's ray at its place meets the
    // surface first (behind a crown, its side or its top over the foot).
    double viewTurn = 0.0;
    // A perspective camera: its eye this far from the crown's middle (mm), by crown anywhere from
    // eyeNear to eyeFar; 0 an orthographic one.
    double eyeNear = 0.0, eyeFar = 0.0;
    // How far a hurried hand strays from each place across the screen (mm, seeded by crown and click).
    double jitter = 0.0;
};

// The directions (radians, as FootInPlane takes them) of the clicks round a crown; the first where
// the crown turns from the arch's line towards its lingual side.
inline std::vector<double> ClickDirections(int fdi, const Clicking& clicking)
{
    std::vector<double> directions;
    for (int k = 0; k < clicking.points; ++k) {
        double step = double(k);
        if (clicking.uneven)
            step += 0.8 * (Jitter(fdi, k, 17) - 0.5);
        directions.push_back(-kPi / 2.0 + 0.3 + 2.0 * kPi * step / clicking.points);
    }
    return directions;
}

// The mesial direction along the arch for a crown: towards the midline.
inline double MesialDirection(const Crown& crown) { return crown.arc > 0.0 ? kPi : 0.0; }

// Where a user clicks round a crown: the direction (as FootInPlane takes it) and how far past the
// foot. The clicks of ClickDirections out as clicked; with onNeighbour the one nearest the mesial
// direction 1 mm past the foot on the neighbour; with atContacts the one nearest each neighbour it
// meets in the valley where both feet meet.
struct ClickPlace {
    double direction = 0.0;
    double out = 0.0;
};
// The box round a crown seen from above, in plan: its middle and half its size along x and y.
struct PlanBox {
    double x = 0.0, y = 0.0, halfX = 0.0, halfY = 0.0;
};
inline PlanBox CrownBoxInPlan(const Jaw& jaw, const Crown& crown)
{
    double cx = 0.0, cy = 0.0;
    FromArch(jaw.IsUpper(), crown.arc, crown.out, cx, cy);
    constexpr double kStep = 0.05;
    const double reach = std::max(crown.width, 2.0 * crown.depth);
    double left = 1e9, right = -1e9, back = 1e9, front = -1e9;
    for (double x = cx - reach; x <= cx + reach; x += kStep)
        for (double y = cy - reach; y <= cy + reach; y += kStep)
            if (jaw.CrownAt(x, y) == crown.fdi) {
                left = std::min(left, x);
                right = std::max(right, x);
                back = std::min(back, y);
                front = std::max(front, y);
            }
    return { 0.5 * (left + right), 0.5 * (back + front), 0.5 * (right - left), 0.5 * (front - back) };
}

// The clicks by eye as places from the crown's centre: each ellipse point's direction in arch
// coordinates and how far it lies past the foot that way.
inline std::vector<ClickPlace> EyeClickPlaces(const Jaw& jaw, const Crown& crown, const Clicking& clicking)
{
    const PlanBox box = CrownBoxInPlan(jaw, crown);
    std::vector<ClickPlace> places;
    for (int k = 0; k < clicking.points; ++k) {
        const double t = -kPi / 2.0 + 0.3 + 2.0 * kPi * k / clicking.points;
        const double x = box.x + (box.halfX + clicking.out) * std::cos(t), y = box.y + (box.halfY + clicking.out + clicking.taller) * std::sin(t);
        double s = 0.0, r = 0.0;
        ToArch(jaw.IsUpper(), x, y, s, r);
        const double direction = std::atan2(r - crown.out, s - crown.arc);
        double foot = 0.0;
        while (foot < 20.0 && jaw.CrownAtArch(crown.arc + foot * std::cos(direction), crown.out + foot * std::sin(direction)) == crown.fdi)
            foot += 0.01;
        places.push_back({ direction, std::hypot(s - crown.arc, r - crown.out) - foot });
    }
    return places;
}

inline std::vector<ClickPlace> ClickPlaces(const Jaw& jaw, int fdi, const Clicking& clicking)
{
    if (clicking.byEye) {
        const Crown* crown = jaw.FindCrown(fdi);
        return crown ? EyeClickPlaces(jaw, *crown, clicking) : std::vector<ClickPlace>();
    }
    std::vector<ClickPlace> places;
    for (double direction : ClickDirections(fdi, clicking))
        places.push_back({ direction, clicking.out });
    const Crown* crown = jaw.FindCrown(fdi);
    if (!crown)
        return places;
    const auto nearest = [&places](double towards) {
        std::size_t best = 0;
        for (std::size_t k = 1; k < places.size(); ++k)
            if (std::abs(std::remainder(places[k].direction - towards, 2.0 * kPi))
                < std::abs(std::remainder(places[best].direction - towards, 2.0 * kPi)))
                best = k;
        return best;
    };
    if (places.empty())
        return places;
    if (clicking.onNeighbour)
        places[nearest(MesialDirection(*crown))] = { MesialDirection(*crown), 1.0 };
    if (clicking.atContacts)
        for (const Contact& c : ContactDirections(jaw, *crown))
            places[nearest(c.direction)] = { c.direction, 0.0 };
    return places;
}

// Standard settings: the family the segmentation is tried on.
inline std::vector<Settings> Family()
{
    std::vector<Settings> family;
    Settings plain;
    plain.name = "plain";
    family.push_back(plain);
    Settings s;
    s = {};
    s.name = "noise 0.02 shuffled";
    s.noise = 0.02;
    s.shuffled = true;
    family.push_back(s);
    s.name = "noise 0.05 shuffled";
    s.noise = 0.05;
    family.push_back(s);
    s = {};
    s.name = "meeting at the feet";
    s.contactOverlap = 0.0;
    family.push_back(s);
    s.name = "overlapping 0.8";
    s.contactOverlap = 0.8;
    family.push_back(s);
    s = {};
    s.name = "turned and tipped 15";
    s.turn = 15.0;
    s.tip = 15.0;
    family.push_back(s);
    s = {};
    s.name = "crowded incisors";
    s.crowdedIncisors = true;
    family.push_back(s);
    s = {};
    s.name = "missing 26 and 35";
    s.missing = { 26, 35 };
    family.push_back(s);
    s = {};
    s.name = "400k faces";
    s.cell = 0.164;
    family.push_back(s);
    s = {};
    s.name = "decimated";
    s.decimated = true;
    family.push_back(s);
    s = {};
    s.name = "half arch";
    s.missing = { 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37 };
    family.push_back(s);
    s = {};
    s.name = "molars tipped 25";
    s.molarTip = 25.0;
    family.push_back(s);
    s = {};
    s.name = "soft fillet 0.75";
    s.fillet = 0.75;
    family.push_back(s);
    s = {};
    s.name = "bumps on four crowns";
    s.bumps = { 13, 23, 33, 43 };
    family.push_back(s);
    s = {};
    s.name = "bulging 0.3";
    s.bulge = 0.3;
    family.push_back(s);
    s.name = "bulging 0.6";
    s.bulge = 0.6;
    family.push_back(s);
    // As fine as a scan, so that the foot's wall is no longer one ring of tall faces.
    s.name = "bulging 0.6 on 0.1 mm cells";
    s.cell = 0.1;
    family.push_back(s);
    s.name = "bulging 0.3 on 0.1 mm cells";
    s.bulge = 0.3;
    family.push_back(s);
    // The bulging kinds again, meshed evenly up the sides as a scanner meshes them.
    s.name = "bulging 0.6, even faces";
    s.cell = 0.3;
    s.bulge = 0.6;
    s.evenFaces = true;
    family.push_back(s);
    s.name = "bulging 0.3, even faces";
    s.bulge = 0.3;
    family.push_back(s);
    s.evenFaces = false;
    s.cell = 0.1;
    // Read as a scan file is read: mirrored in x with the file's corner order, so facing in.
    s.name = "bulging 0.6 on 0.1 mm cells, facing in";
    s.bulge = 0.6;
    s.facesInward = true;
    family.push_back(s);
    s = {};
    s.name = "noise 0.02 shuffled, facing in";
    s.noise = 0.02;
    s.shuffled = true;
    s.facesInward = true;
    family.push_back(s);
    // As crowns are shaped and scanned in the field: bulging far over their foot, undercut crowns on
    // tipped molars, a hole in the gum beside two crowns, chipped incisal corners, long contacts
    // and a deep bite.
    s = {};
    s.name = "bulging 0.9";
    s.bulge = 0.9;
    family.push_back(s);
    s.name = "bulging 0.6, molars tipped 25";
    s.bulge = 0.6;
    s.molarTip = 25.0;
    family.push_back(s);
    s = {};
    s.name = "a hole in the gum beside 13 and 43";
    s.gumHoles = { 13, 43 };
    family.push_back(s);
    s = {};
    s.name = "chipped incisal corners";
    s.chipped = { 11, 21, 31, 41 };
    family.push_back(s);
    s = {};
    s.name = "long contacts";
    s.longContacts = true;
    family.push_back(s);
    s = {};
    s.name = "deep overbite 4";
    s.overbite = 4.0;
    family.push_back(s);
    // Neighbours tipped into the gaps of lost teeth; a scan's uneven mesh, cells from 0.05 to 0.6
    // mm, its crowns bulging.
    s = {};
    s.name = "neighbours tipped 25 into a gap";
    s.missing = { 36, 46 };
    s.gapTip = 25.0;
    family.push_back(s);
    s = {};
    s.name = "bulging 0.6, uneven cells 0.05-0.6";
    s.bulge = 0.6;
    s.cell = 0.6;
    s.unevenFinest = 0.05;
    family.push_back(s);
    // Kinds again as an importer reads them.
    std::vector<Settings> imported;
    for (const char* kind : { "noise 0.02 shuffled", "bulging 0.6 on 0.1 mm cells", "meeting at the feet", "crowded incisors",
             "decimated", "half arch", "molars tipped 25", "bulging 0.6" })
        for (const Settings& f : family)
            if (f.name == kind) {
                imported.push_back(f);
                imported.back().name += ", imported";
                imported.back().imported = true;
            }
    family.insert(family.end(), imported.begin(), imported.end());
    return family;
}

// The setting of the family of that name; null when there is none.
inline const Settings* FindSetting(const std::string& name)
{
    static const std::vector<Settings> family = Family();
    for (const Settings& s : family)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace GeneratedJaws
