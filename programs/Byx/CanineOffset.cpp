#include "programs/Byx/CanineOffset.h"

#include <cmath>

namespace Byx {

namespace {

double OffsetToothWidth(const ProjectRecord& record, int tooth)
{
    const MeasureRecord& d = record.dente[std::size_t(tooth)];
    const double width = double(d.mis) + (record.usaVariazioni ? double(d.var) : 0.0);
    return double(d.enabled) * width;
}

bool InArch(int index) { return index >= 0 && index < kArchSamples; }

} // namespace

bool CanineOffset::Build(ProjectRecord& record, ArchPoints& arch, int canineNeighbour, int direction, int archEnd,
    int offsetIndex, int from, int to, float shift)
{
    if ((direction != 1 && direction != -1) || !InArch(from) || !InArch(to) || archEnd < 0 || archEnd > 8
        || offsetIndex < 0 || offsetIndex > 3)
        return false;
    // A missing tooth moves the offset one tooth back.
    int carrier = 0;
    int found = 0;
    for (int n = canineNeighbour - 3; n <= canineNeighbour + 3; ++n) {
        if (OffsetToothWidth(record, n) != 0.0 && ++found == 4) {
            carrier = n;
            break;
        }
    }
    if (carrier == 0)
        return false;
    const double p = record.allinea.pxPerMm;
    const double width = OffsetToothWidth(record, carrier);
    const double offset = record.occ.offsetCanino;
    const double reach = width * width - offset * offset;
    if (!(reach >= 0.0) || !(p > 0.0))
        return false;
    const PointXYZ mesial = record.dente[std::size_t(carrier)].p1n;
    const PointXYZ distal = record.dente[std::size_t(carrier)].p2n;
    const PointXYZ o{float(double(mesial.x) - std::sqrt(reach) * p), float(double(distal.y) + p * offset * direction), 0.f};
    const PointXYZ end = record.occ.arco[std::size_t(archEnd)];
    if (mesial.x - o.x == 0.f || o.x - end.x == 0.f)
        return false;

    const int step = -direction;
    const auto beyond = [&](int index) { return (index - to) * step > 0; };
    int i = from;
    while (!beyond(i) && !(arch[std::size_t(i)].x < mesial.x + 1.f))
        i += step;
    if (beyond(i))
        return false;
    record.occ.offCanP[std::size_t(offsetIndex)] = o;
    // Behind the carrier's mesial point: the straight step out to the offset point...
    for (; !beyond(i) && !(arch[std::size_t(i)].x < o.x); i += step) {
        PointXYZ& a = arch[std::size_t(i)];
        a.y = mesial.y + (mesial.x - a.x) / (mesial.x - o.x) * (o.y - mesial.y);
    }
    if (beyond(i))
        i = to;
    // ... then straight on to the arch end.
    for (int c = i; !beyond(c); c += step) {
        PointXYZ& a = arch[std::size_t(c)];
        a.y = o.y + (o.x - a.x) / (o.x - end.x) * (end.y + shift - o.y);
    }
    // The posterior part again as a curve with the arch's tangents.
    const float k = record.occ.arcoCurvoSiNo != 0 ? 1.f : 0.f;
    const PointXYZ t5{k * record.occ.arco[5].x, k * record.occ.arco[5].y, 0.f};
    const PointXYZ t6{k * record.occ.arco[6].x, k * record.occ.arco[6].y, 0.f};
    const PointXYZ m5{t5.x, -t5.y, 0.f};
    const PointXYZ m6{t6.x, -t6.y, 0.f};
    const PointXYZ atSplit = arch[std::size_t(i)];
    const PointXYZ atEnd = arch[std::size_t(to)];
    if (carrier < 18)
        ArchLayout::SampleSegment(arch, atEnd, t5, t6, atSplit, 0, i);
    else if (carrier < 28)
        ArchLayout::SampleSegment(arch, atSplit, m6, m5, atEnd, i, 160 - i);
    else if (carrier < 38)
        ArchLayout::SampleSegment(arch, atSplit, m6, m5, atEnd, i, 320 - i);
    else if (carrier < 48)
        ArchLayout::SampleSegment(arch, atEnd, t5, t6, atSplit, 160, i - 160);
    return true;
}

} // namespace Byx
