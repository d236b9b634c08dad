/*
 * Builds a volume from a single grey picture held as a private copy. SetImage has to supply the
 * picture before Execute, which clears the container, adds one slice per picture row and finally
 * resets the value windows. Each picture pixel is spread over a whole slice row, so the volume
 * does not vary along its width.
 */
#include "zelk/layers/LayerContainerXRayLoader.h"

#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/Log.h"

namespace Zelk::Layers {

LayerContainerXRayLoader::LayerContainerXRayLoader()
    : m_image(std::make_unique<Images::ImageBuffer>(0))
{
}

LayerContainerXRayLoader::~LayerContainerXRayLoader() = default;

void LayerContainerXRayLoader::SetImage(const Images::ImageBuffer& picture)
{
    if (picture.GetFormat() != 0) {
        Utils::Log("LayerContainerXRayLoader::SetImage Unsupported image format (%d)", picture.GetFormat());
        // Drops any earlier picture too, so a later Execute fails instead of importing the old
        // one.
        m_image->Resize(0, 0);
        return;
    }
    m_image->CopyFrom(picture.GetPixels(), picture.GetWidth(), picture.GetHeight());
}

bool LayerContainerXRayLoader::Execute(LayerContainer* container)
{
    m_width = m_image->GetWidth();
    m_height = m_image->GetHeight();
    m_layerWidth = 80;
    if (!container || m_width <= 0 || m_height <= 0)
        return false;
    m_voxelSizeX = m_voxelSizeY = m_voxelSizeZ = 0.25f;
    container->Clear();
    container->SetVoxelSize(m_voxelSizeX, m_voxelSizeY, m_voxelSizeZ);
    bool result = true;
    for (int i = 0; i < m_height; ++i) {
        Layer* layer = container->AddLayer();
        if (!layer)
            continue;
        // The slice's height is the picture's width, because picture columns become slice rows.
        if (!layer->Allocate(std::uint32_t(m_layerWidth), std::uint32_t(m_width), 16)) {
            // The series loader's words: the X-ray import reports through the same text.
            Utils::Log("LayerContainerDICOMLoader::Execute Create layer data error");
            result = false;
            break;
        }
        std::uint16_t* samples = layer->GetSamples().data();
        for (int j = 0; j < m_width; ++j) {
            // The first byte of a grey pixel is its level; stored as 5 b - 32708 modulo 65536.
            const std::uint8_t b = m_image->GetPixel(m_width - 1 - j, i)[0];
            // Grey 0 is stored as 32828 and grey 255 as 34103, that is 60 and 1335 above 0x8000.
            const std::uint16_t value = std::uint16_t(0x8000 + 60 + 5 * int(b));
            std::fill(samples + std::size_t(j) * std::size_t(m_layerWidth),
                samples + std::size_t(j + 1) * std::size_t(m_layerWidth), value);
        }
    }
    container->ResetValueRanges(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
    return result;
}

} // namespace Zelk::Layers
