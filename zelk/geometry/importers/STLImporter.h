#pragma once

#include "zelk/geometry/importers/GeometryObjectImporter.h"

namespace Zelk::Geometry::Importers {

// STL files, binary or ASCII (binary records and ASCII facets read in place,
// anything else by the mesh library's reader). One object per file; corners at
// identical positions become one vertex, so the object is a shared-vertex mesh. Each face keeps the
// normal stored in the file (unless the options ask for made normals) and is smooth when its area is
// below 1.
class STLImporter : public GeometryObjectImporter {
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;
    // Replaces the target's arrays; every face smooth. On failure the target's arrays may be gone.
    bool ImportInto(GeometryObject* target) override;
    // Corners are welded by their exact bits.
    bool GivesDistinctPositions() const override { return true; }
    bool MakesNormals() const override { return true; }
    bool LeavesNothingToWeld() const override { return m_nothingToWeld; }

private:
    bool ReadInto(GeometryObject& object, bool allSmooth);
    // streamText: ASCII text is read facet by facet; textRefused when it did not read so whole.
    bool ReadFrom(GeometryObject& object, bool allSmooth, bool streamText, bool& textRefused);

    bool m_nothingToWeld = false;
};

} // namespace Zelk::Geometry::Importers
