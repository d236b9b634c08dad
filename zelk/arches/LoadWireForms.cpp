/*
 * Reads the wire hub's forms into newly allocated shapes that the returned list owns. A small
 * table of function pointers chooses the upper or lower jaw's queries once, so one set of nested
 * loops over libraries, wires and points serves both jaws.
 */
#include "zelk/arches/LoadWireForms.h"

#include "related_projects/wirehub/WireHub.h"

#include <QString>

namespace Zelk::Arches {

namespace {

struct JawQueries {
    int (*size)(int);
    int (*id)(int, int);
    const char* (*name)(int, int);
    int (*pointsSize)(int, int);
    void (*points)(int, int, int, float*, float*, float*);
};

} // namespace

std::vector<std::unique_ptr<ArchShape>> LoadWireForms(bool upper)
{
    const JawQueries q = upper
        ? JawQueries { GetMaxillaWiresSize, GetMaxillaWireID, GetMaxillaWireName, GetMaxillaWirePointsSize,
              GetMaxillaWirePoints }
        : JawQueries { GetMandibleWiresSize, GetMandibleWireID, GetMandibleWireName, GetMandibleWirePointsSize,
              GetMandibleWirePoints };
    std::vector<std::unique_ptr<ArchShape>> shapes;
    for (int i = 0; i < GetNumberOfWiresLibrary(); ++i) {
        const int library = GetWirehubID(i);
        for (int j = 0; j < q.size(library); ++j) {
            auto shape = std::make_unique<ArchShape>();
            // j is only a position in the library. Name, point count and points are asked for by
            // the wire's id, so the id has to be read first.
            shape->WireID = q.id(library, j);
            const char* name = q.name(library, shape->WireID);
            if (name)
                shape->Name = QString::fromLatin1(name).toStdWString();
            for (int k = 0; k < q.pointsSize(library, shape->WireID); ++k) {
                Math::Point p(0.0f, 0.0f, 0.0f);
                q.points(library, shape->WireID, k, &p.x, &p.y, &p.z);
                shape->Points.push_back(p);
            }
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

} // namespace Zelk::Arches
