// The six-pane custom view layout. Every model's run carries a copy; on reading, the last one stands.
#include "zelk/studies/Study.h"

#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"

#include <ostream>

namespace Zelk::Studies {

using Layout = Components::CustomViewWidgetLayout;

std::unique_ptr<Layout> Study::LoadChunkCUSTOM_VIEW_LAYOUT(Utils::ChunkInput& in, std::uint32_t id)
{
    auto layout = std::make_unique<Layout>();
    // The driver notices a short payload from the failed stream; fields not read keep their
    // construction values.
    for (auto& kind : layout->contentKinds)
        in.ReadI32(kind);
    for (auto& key : layout->noteKeys)
        in.ReadU8(key);
    for (auto& number : layout->pictureNumbers)
        in.ReadI32(number);
    for (auto& direction : layout->viewDirections)
        in.ReadI32(direction);
    if (id >= StudyChunkIds::kCustomViewLayout)
        for (auto& index : layout->modelIndices)
            in.ReadI32(index);
    // A damaged or hostile file must not steer a pane outside what the panes can show.
    Components::CustomViewPanes::ClampToRanges(*layout);
    return layout;
}

bool Study::SaveChunkCUSTOM_VIEW_LAYOUT(std::ostream& out)
{
    Utils::ChunkOutput chunk;
    for (std::int32_t kind : m_customViewLayout.contentKinds)
        chunk.WriteI32(kind);
    for (std::uint8_t key : m_customViewLayout.noteKeys)
        chunk.WriteU8(key);
    for (std::int32_t number : m_customViewLayout.pictureNumbers)
        chunk.WriteI32(number);
    for (std::int32_t direction : m_customViewLayout.viewDirections)
        chunk.WriteI32(direction);
    for (std::int32_t index : m_customViewLayout.modelIndices)
        chunk.WriteI32(index);
    return chunk.WriteChunk(out, StudyChunkIds::kCustomViewLayout);
}

} // namespace Zelk::Studies
