#pragma once

#include "programs/Byx/ProjectRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Byx {

// The sampled arches of the arch diagram, in picture pixels at zoom 1: indices 0-160 the upper arch
// (midline 80), 160-320 the lower arch (midline 240), four segments of 40 steps each.
constexpr int kArchSamples = 321;
using ArchPoints = std::array<PointXYZ, kArchSamples>;

// A tooth laid on the arch, for its marks: mesial point in the tooth's colour, distal point green.
struct LaidTooth {
    int tooth = 0;
    PointXYZ mesial, distal;
    uint32_t colour = 0; // 0x00BBGGRR
    float width = 0.f; // pixels
};

// The geometry of the arch diagram: sampling the arch, laying the teeth along it, fitting an incisor
// outline between two points and the point lists of the bone bases. Points keep their z, distances
// are taken in x and y.
class ArchLayout {
public:
    // One Bezier segment from p0 to p3 with the control points p0 + d1 and p3 + d2, sampled into
    // arch[start .. start + steps]; indices past the arch are left out.
    static void SampleSegment(ArchPoints& arch, PointXYZ p0, PointXYZ d1, PointXYZ d2, PointXYZ p3, int start, int steps);

    // Lays the teeth first..last of a quadrant along the arch from index start towards end (direction
    // +1 or -1), each with its width Mis (+ Var with the record's usaVariazioni) at the record's scale:
    // each tooth's P1n and P2n become its mesial and distal point, and the next tooth starts at the
    // distal point. A disabled tooth or one without width keeps (0, 0) and is skipped; from the first
    // tooth that does not fit on the rest of the arch on, every tooth of the call stays at (0, 0),
    // tooShort (when given) is set and each such tooth is added to unfitted (when given).
    static std::vector<LaidTooth> LayTeeth(ProjectRecord& record, const ArchPoints& arch, int first, int last,
        int start, int end, int direction, bool* tooShort = nullptr, std::vector<int>* unfitted = nullptr);
    // The same on an arch of any number of samples (the export's finer arch).
    static std::vector<LaidTooth> LayTeeth(ProjectRecord& record, const std::vector<PointXYZ>& arch, int first,
        int last, int start, int end, int direction, bool* tooShort = nullptr, std::vector<int>* unfitted = nullptr);

    // The outline points 1.. of the template, scaled, shifted and turned so that its reference points
    // (the indices in element 0) lie on a and b. Empty for a template without two distinct reference
    // points or for a == b.
    static std::vector<PointXYZ> FitOutline(const std::vector<PointXYZ>& outline, PointXYZ a, PointXYZ b);
    // The built-in outlines of an upper and a lower incisor (element 0: the reference indices).
    static const std::vector<PointXYZ>& UpperIncisor();
    static const std::vector<PointXYZ>& LowerIncisor();
    // A template from its text: "A|B|x1|y1|x2|y2..." with a point as the decimal separator, sized as
    // the project's outlines are (a last (0, 0) element closes the built-in ones).
    static std::vector<PointXYZ> OutlineFromText(const QString& text);

    // Appends the point to a bone-base drawing, "x|y|x|y..." of whole pixels (rounded down).
    static void AggiungiPunto(QString& list, float x, float y);
    // The segments of a bone-base drawing shifted by the offset: pairs of points, none for fewer than
    // two points. Values that are no numbers read 0.
    static std::vector<std::array<PointXYZ, 2>> BoneBaseSegments(const QString& list, PointXYZ offset);

    // The canine offset point k of the tooth (no caller in the program).
    static void PuntoOffsetCanino(ProjectRecord& record, int tooth, float sign, int k);

    // The laid teeth first..last as the export into the model reads them: per tooth the mesial and the
    // distal point in millimetres from the model's origin (origin: the picture origin in model mm),
    // six numbers each followed by ";" but the last. A tooth that is absent, 1 mm wide or less, or
    // among the unfitted (LayTeeth left it at (0, 0), which would be the model's origin) gives six
    // times 100.
    static QString ElencoDenti(const ProjectRecord& record, int first, int last, PointXYZ origin,
        const std::vector<int>& unfitted = {});
    // A number of the export: six decimals and a point, whatever the regional separator.
    static QString CV(double value);

    // The colour a laid tooth is marked with: red for the canines, blue for the first molars, green
    // for the others.
    static uint32_t ToothColour(int tooth);
};

} // namespace Byx
