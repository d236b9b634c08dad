#pragma once

#include "zelk/history/HistoryCommand.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Undo of a face brush stroke on one object: the flag and label bytes of every face the stroke
// touched, as they were before it. Filled while the stroke runs; each swap exchanges the bytes
// with the faces'. Holds a reference on the object.
class HistoryCommandFaceFlags : public History::HistoryCommand {
public:
    // The scene may be null; it must outlive the command.
    HistoryCommandFaceFlags(History::HistorySet* set, Geometry* scene, GeometryObject* object);
    ~HistoryCommandFaceFlags() override;

    // Remembers the face's bytes now, before the brush writes them; an index beyond the faces is
    // ignored.
    void AddFaceFlags(std::uint32_t faceIndex);
    std::size_t GetFaceCount() const { return m_faces.size(); }

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    struct Entry {
        std::uint32_t face;
        std::uint8_t flags;
        std::uint8_t label;
    };

    Geometry* m_scene;
    GeometryObject* m_object;
    std::vector<Entry> m_faces;
};

} // namespace Zelk::Geometry
