#pragma once

// Manual segmentation of the generated jaw family (support/GeneratedJaws.h) through the steps a user
// takes, and each cut crown measured against the generator's own crown.
#include "ScannedJawsSegmentation.h"

#include "support/GeneratedJaws.h"

#include <algorithm>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <tuple>
#include <vector>

namespace JawFamilySegmentation {

using ScannedJawsSegmentation::Geometry;
using ScannedJawsSegmentation::GeometryObject;

// What every crown's check of one jaw looks up in the jaw's scan, made once for the jaw: the point at
// each place (the last of those at one place), the faces round each point and each crown's area.
struct ScanIndex {
    explicit ScanIndex(const GeneratedJaws::Body& body);
    std::shared_ptr<const std::vector<Zelk::Math::Point>> points;
    struct PlaceHash {
        std::size_t operator()(const std::tuple<float, float, float>& p) const;
    };
    std::unordered_map<std::tuple<float, float, float>, std::uint32_t, PlaceHash> pointAt;
    // The faces round point p (each by its first index in the body's triangles) are
    // facesRound[roundStart[p] .. roundStart[p + 1]).
    std::vector<std::uint32_t> roundStart, facesRound;
    std::map<int, double> crownArea; // mm², of the faces whose three corners are on the crown
};

// Both jaws of the setting in the scene (upper type 0, lower 0x10000), with their bodies.
struct Jaws {
    explicit Jaws(const GeneratedJaws::Settings& settings);
    GeneratedJaws::Jaw upper, lower;
    GeneratedJaws::Body upperBody, lowerBody;
    const GeneratedJaws::Jaw& Of(bool isUpper) const { return isUpper ? upper : lower; }
    const GeneratedJaws::Body& BodyOf(bool isUpper) const { return isUpper ? upperBody : lowerBody; }
    // The crown each point of a body's surface belongs to (0 the gum, -1 off the surface).
    std::vector<int> upperCrownOf, lowerCrownOf;
    const ScanIndex& IndexOf(bool isUpper) const;

private:
    mutable std::shared_ptr<const ScanIndex> m_upperIndex, m_lowerIndex;
};
void AddJaws(Geometry& scene, const Jaws& jaws);

// The teeth of the jaws, ascending.
std::vector<int> Teeth(const Jaws& jaws);

// Where on the screen the user clicks round the crown's foot, each through its camera: the step's
// view from the occlusal side or turned toward the crown, orthographic or in perspective, the hand
// straying as the clicking says. Each place is where the generator's surface stands over the foot
// (or past it, or up the crown), and the pick takes whatever the ray meets first.
std::vector<ScreenClicks::ScreenClick> FootClicks(const Jaws& jaws, bool upper, int fdi, const GeneratedJaws::Clicking& clicking);

// Where the clicks meet the jaw, picked as the view picks but given to nothing: the places a
// written-in line or a look at the clicks needs.
std::vector<Zelk::Math::GeometryObjectPoint> Picked(Geometry& scene, const std::vector<ScreenClicks::ScreenClick>& clicks, bool upper);

// Every crown of both jaws clicked on the screen and traced, the contours accepted; the teeth whose
// contour did not trace come back, and each tooth's points as picked go to clicked when given.
using ClicksOfTeeth = std::map<int, std::vector<Zelk::Math::GeometryObjectPoint>>;
std::vector<int> ContourAllTeeth(
    Geometry& scene, const Jaws& jaws, const GeneratedJaws::Clicking& clicking, ClicksOfTeeth* clicked = nullptr);

// The traced points of each tooth, in the generator's frame.
using TracedLineMap = std::map<int, std::vector<Zelk::Math::Point>>;
TracedLineMap TracedLines(Geometry& scene, const Jaws& jaws);

// How far, in plan, the traced points stray past the corridor of the clicks: the band round each
// chord between two clicks one after the other, half the chord wide either side. Positive outside
// every chord's band, the worst point's figure.
double CorridorExcess(const std::vector<Zelk::Math::Point>& traced, const std::vector<Zelk::Math::GeometryObjectPoint>& clicks);
// How deep, in plan, the traced points reach inside the polygon of another tooth's clicks; 0 when none does.
double DepthInsideClicks(const std::vector<Zelk::Math::Point>& traced, const std::vector<Zelk::Math::GeometryObjectPoint>& clicks);


// How far a traced line climbs its own crown's wall over the gum, where the foot meets the gum (no
// other crown within kContactReach in plan): each point's height over the gum where it stands. The
// line's highest point there, and the share of its length there standing more than kUpTheWall up:
// a line that dips onto the crown and back between corners at the foot leaves the gum hanging down
// the wall in slivers.
constexpr double kContactReach = 1.0;
constexpr double kUpTheWall = 0.2;
struct LineRise {
    double top = 0.0; // mm
    double shareUp = 0.0; // of the line's length
    double length = 0.0; // mm
};
LineRise RiseOverFoot(const GeneratedJaws::Jaw& jaw, int fdi, const std::vector<Zelk::Math::Point>& traced);
// Every traced line of both jaws measured so: the worst line's top and share, and the share of all
// the lines' length together. Printed by the family's rows, not held to a bar: on the uneven cells
// of a scan-like mesh the lines still stand up the wall over a third of their length.
struct JawsLineRise {
    double top = 0.0;
    int topTooth = 0;
    double worstShare = 0.0;
    int worstShareTooth = 0;
    double share = 0.0;
};
JawsLineRise TracedLinesRise(const TracedLineMap& lines, const Jaws& jaws);
std::ostream& operator<<(std::ostream& out, const JawsLineRise& rise);

// Whether a point lies on a surface, to within a distance: its faces in buckets of that size, the
// point held against those of its bucket and the ones round it.
class SurfaceNearness {
public:
    SurfaceNearness(const std::vector<Zelk::Math::Point>& points, const std::vector<std::uint32_t>& triangles, double within);
    // Shares the points rather than copying them: a jaw's scan held against many crowns.
    SurfaceNearness(std::shared_ptr<const std::vector<Zelk::Math::Point>> points, const std::vector<std::uint32_t>& triangles,
        double within);
    static SurfaceNearness Of(const GeometryObject& object, double within);
    bool Holds(const Zelk::Math::Point& p) const;

private:
    std::tuple<int, int, int> Cell(const Zelk::Math::Point& p) const;
    std::shared_ptr<const std::vector<Zelk::Math::Point>> m_points;
    std::vector<std::uint32_t> m_triangles;
    double m_within = 0.0;
    std::map<std::tuple<int, int, int>, std::vector<unsigned>> m_buckets;
};

// How far in from its foot a crown may be short of the scan (mm, in plan).
constexpr double kFootBand = 0.5;
// How near the cut tooth's surface a point of the scan counts as held where the tooth's top cannot
// tell (mm): the cut border's smoothing moves the corners round it by up to a grid cell.
constexpr double kHeldWithin = 0.3;
// How far in height the tooth's face over a point of its own crown, seen from the occlusal side,
// may lie from it for the point to count as held (mm) where the crowns do not bulge.
constexpr double kOverWithin = 1.0;

// How near a scan face a face of the cut tooth with new corners lies where the cut split that face:
// its corners keep to the face's plane.
constexpr double kOnScanFace = 0.05;

// A cut tooth measured against the generator's crown.
struct CrownCheck {
    int fdi = 0;
    bool found = false;
    int pieces = 0;
    int openEdges = 0; // edges of one face only
    int ownArea = 0; // the scan's points on the generator's crown
    double missed = 0.0; // fraction of it not in the cut tooth
    // Fraction of it not in the cut tooth more than kFootBand inside its foot, seen from the occlusal
    // side: a point counts as in the tooth where it lies within kHeldWithin of its surface or the
    // tooth's first face over it lies within kOverWithin in height. The clean-up of the cut border
    // takes the faces round it where the foot curves: on these jaws the foot's wall is one ring of
    // tall faces, at most a grid cell wide in plan. On bulging crowns, whose side hangs over the
    // foot, the face over a point counts only on the scan's surface, and a point more than
    // kFootBand up the side counts as that far in.
    double missedInside = 0.0;
    double footBand = kFootBand; // the band it was measured with
    int worstNeighbour = 0;
    double neighbourShare = 0.0; // the largest fraction of a neighbour's crown in the cut tooth
    // The same counted by the tooth's own faces: the area of those lying on a neighbour's true crown
    // (its surface there, as the generator made it) over that crown's area in the scan; each face
    // by the area of its own pieces on it (PiecesOnCrowns), where the crowns do not bulge.
    int worstFaceNeighbour = 0;
    double neighbourFaceShare = 0.0;
    double NeighbourShare() const { return std::max(neighbourShare, neighbourFaceShare); }
    // With the tooth's clicks given: how far in plan its faces on a neighbour's true crown reach
    // outside the polygon of those clicks, the worst face's middle (0 when all lie inside it). Where
    // clicks themselves lie on a neighbour the cut may take that much of it and keep to them.
    double neighbourPastClicks = 0.0;
    double gumPastClicks = 0.0; // the same of its faces on the gum
    std::string Describe() const;
};
// The band in from the foot is footBand rather than kFootBand where given.
// The area of the triangle a-b-c (mm²).
double TriangleArea(const Zelk::Math::Point& a, const Zelk::Math::Point& b, const Zelk::Math::Point& c);

// The area of the face a-b-c on each crown but `except` (mm²), by its own pieces, each on the crown
// its middle lies on where it lies on the scan's surface (within that much in height); none on the gum.
std::map<int, double> PiecesOnCrowns(const GeneratedJaws::Jaw& jaw, const Zelk::Math::Point& a, const Zelk::Math::Point& b,
    const Zelk::Math::Point& c, double within, int except);
CrownCheck CheckCrown(const Geometry& scene, const Jaws& jaws, int fdi, const std::vector<Zelk::Math::Point>* clicks = nullptr,
    double footBand = kFootBand);

// How high over the gum the jaw left by the cut may stand where a crown stood (mm): the crown's foot,
// up to the band a crown may be short of the scan.
constexpr double kOverFoot = kFootBand;
// The pieces the jaw's faces are counted in, each by where its middle lies (mm).
constexpr double kOverPiece = 0.1;
// The jaw left by the cut where a crown stood: its faces' parts standing more than kOverFoot over the
// crown's foot (as the scan has it) within the crown's region, the crown's wall the jaw kept and the
// closing's fill that rises to it. Counted by area on the generator's surface, not by the scan's
// points, which are few up a coarse wall. Only the scan's share tells a wall kept up the crown: with
// the border at the foot the closing's fill under a crown still stands up to 3 mm over it (it spans
// from the papillae and the tall faces across a coarse foot).
struct JawOverCrown {
    double area = 0.0; // mm², of the scan's and the closing's faces hanging together with the scan's
    double scanArea = 0.0, fillArea = 0.0; // of it on the scan's faces, and on the closing's
    double fillApart = 0.0; // the closing's over the foot apart from the scan's
    double top = 0.0; // the highest the scan's faces stand over the foot (mm)
    Zelk::Math::Point at; // where, in the generator's frame
};
std::map<int, JawOverCrown> JawOverCrowns(const Geometry& scene, const Jaws& jaws, bool upper);
// How much of a crown's wall (JawOverCrown's scanArea, mm²) the jaw keeps at most where the cut runs
// round its foot: on a coarse grid the line runs along the one tall face across the foot, and the
// jaw keeps a sliver of it (up to 1.9 mm² on 33 with 12 clicks on the foot, under 1 mm² elsewhere).
// More is the crown's surface left on the jaw.
constexpr double kJawUpTheCrown = 2.5;

} // namespace JawFamilySegmentation
