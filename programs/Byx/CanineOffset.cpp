#include "programs/Byx/CanineOffset.h"

#include <cmath>

namespace Byx {

namespace {

bool InArch(int index) { return index >= 0 && index < kArchSamples; }

} // namespace

bool CanineOffset::Build(ProjectRecord& record, ArchPoints& arch, int canineNeighbour, int direction, int archEnd,
    int offsetIndex, int from, int to, float shift)
{
    if ((direction != 1 && direction != -1) || !InArch(from) || !InArch(to) || archEnd < 0 || archEnd > 8
        || offsetIndex < 0 || offsetIndex > 3)
        return false;
    const int carrier = FindCarrier(record, canineNeighbour);
    if (carrier == 0)
        return false;
    const double p = record.allinea.pxPerMm;
    const double width = CarrierWidth(record, carrier);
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

    const int i = Bend(arch, from, to, direction, mesial, o, PointXYZ{end.x, end.y + shift, end.z});
    if (i < 0)
        return false;
    record.occ.offCanP[std::size_t(offsetIndex)] = o;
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

int CanineOffset::FindCarrier(const ProjectRecord& record, int canineNeighbour)
{
    // A missing tooth moves the offset one tooth back.
    int found = 0;
    for (int n = canineNeighbour - 3; n <= canineNeighbour + 3; ++n)
        if (CarrierWidth(record, n) != 0.0 && ++found == 4)
            return n;
    return 0;
}

double CanineOffset::CarrierWidth(const ProjectRecord& record, int tooth)
{
    if (tooth < 0 || tooth >= int(record.dente.size()))
        return 0.0;
    const MeasureRecord& d = record.dente[std::size_t(tooth)];
    return double(d.enabled) * (double(d.mis) + (record.usaVariazioni ? double(d.var) : 0.0));
}

} // namespace Byx
