#pragma once

#include "BracketMeshBlob.h"

#include <cstddef>
#include <cstdint>

namespace Zelk::OpenGL {
class VertexBuffer;
}

namespace Zelk::BracketPacks {

// The constant geometry of one bracket, read in place from the pack's embedded tables: body, critical
// points, jig and inverted jig. The body is drawn from a vertex buffer built on the first draw.
class BracketMeshModule {
public:
    // Points the module at its tables in the block; false (and empty tables) when the block does not
    // hold them whole.
    bool Attach(const std::uint32_t* block, std::size_t words, int module);

    int GetCount(BracketMeshBlob::Table table) const { return static_cast<int>(m_tables[table].count); }
    // Nothing written for an index at or beyond the count.
    void GetPoint(BracketMeshBlob::Table table, unsigned index, float* x, float* y, float* z) const;
    void GetFace(BracketMeshBlob::Table table, unsigned index, int* a, int* b, int* c) const;

    // Draws the body with positions and flat normals in the current context. The first draw builds
    // the buffer without a lock: first draws of one module must not overlap.
    void Draw();

private:
    struct TableView {
        std::uint32_t count = 0;
        const std::uint32_t* data = nullptr;
    };

    void BuildBuffer();

    TableView m_tables[BracketMeshBlob::kTablesPerModule];
    // Kept until the process ends, also past the pack's unload: its GL names belong to the context.
    OpenGL::VertexBuffer* m_buffer = nullptr;
};

} // namespace Zelk::BracketPacks
