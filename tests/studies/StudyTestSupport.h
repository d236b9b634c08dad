#pragma once

#include "support/RecordingProgress.h"
#include "zelk/utils/Progress.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace ZelkTest {

// A tetrahedron with distinct positions, flags and extras, for round trips, appended to the model.
Zelk::Geometry::GeometryObject* AddTetrahedron(Zelk::Geometry::Geometry& model, int type, const std::wstring& name);
// The mesh objects of the model in list order; empty for null.
std::vector<Zelk::Geometry::GeometryObject*> ObjectsOf(const Zelk::Geometry::Geometry* model);

// The study file without what every save must change: the save counts of its checksum chunks are
// zeroed and its version-history chunk is left out. A file whose chunks do not add up gives "".
std::string WithoutSaveFields(const std::string& file);
// The save count of every checksum chunk, in file order.
std::vector<std::uint32_t> SaveCounts(const std::string& file);
// A saved study of one tooth with a bracket whose kept slot point and distance to the crown's edge
// are the ones given.
std::string StudyWithBracketSlot(float x, float y, float z, float distanceToEdge);


// Collects the Qt debug messages sent while it lives.
class QtMessageCollector {
public:
    QtMessageCollector();
    ~QtMessageCollector();
    QtMessageCollector(const QtMessageCollector&) = delete;
    QtMessageCollector& operator=(const QtMessageCollector&) = delete;
    const std::vector<std::string>& Messages() const;
};

// Points the log into a scratch file for the lifetime of the scope; Read returns what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string Read() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace ZelkTest
