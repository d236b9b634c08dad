// A series of ordinary pictures, where the settings allow one: each picture a slice of grey levels.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/Progress.h"

#include <QImage>
#include <QString>

#include <map>
#include <memory>

namespace Zelk::Layers {

// Turns a list of picture files into the layers of a volume. ExecutePlainImages first asks
// PlainImagesAllowed, then decodes each file through LoadPlainImage and holds the fitting ones in
// a map sorted by path. Only when the number of slices is known does it make the layers, which
// CopyImageToLayer fills with grey samples. The columns and rows must be set before the call, as
// they decide which pictures fit.
bool LayerContainerDICOMLoader::s_plainImagesForced = false;

bool LayerContainerDICOMLoader::PlainImagesAllowed()
{
    return s_plainImagesForced || ApplicationSettings::ApplicationSettings::Instance().IsPlainImageImportEnabled();
}

bool LayerContainerDICOMLoader::LoadPlainImage(Images::ImageBuffer& image, const std::wstring& filePath)
{
    const QImage picture(QString::fromStdWString(filePath));
    // QImage is null when the file is absent or cannot be decoded.
    if (picture.isNull())
        return false;
    // Other depths (1-bit, 16-bit grey, 24-bit) are brought to 32 bits first, so any picture Qt reads is one.
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        || picture.format() == QImage::Format_Indexed8)
        return image.FillFromImage(picture);
    return image.FillFromImage(picture.convertToFormat(QImage::Format_RGB32));
}

bool LayerContainerDICOMLoader::CopyImageToLayer(const Images::ImageBuffer& image, Layer& layer)
{
    // The loop below is bounded by the layer's samples and not by the picture, so equal sizes keep
    // the pixel pointer inside the image.
    if (image.GetFormat() != 0 || std::uint32_t(image.GetWidth()) != layer.GetWidth()
        || std::uint32_t(image.GetHeight()) != layer.GetHeight())
        return false;
    const std::uint8_t* pixel = image.GetPixels();
    for (std::uint16_t& sample : layer.GetSamples()) {
        // Equal weights make the order of the colour channels irrelevant, and multiplying before
        // dividing keeps the fraction of 8/3. Black gives 31744, a grey of 128 gives 384 * 8 / 3 +
        // 31744 = 32768, and white gives 33784, so 16 bits never overflow.
        sample = std::uint16_t((pixel[0] + pixel[1] + pixel[2]) * 8 / 3 + 0x7C00);
        pixel += 4;
    }
    return true;
}

bool LayerContainerDICOMLoader::ExecutePlainImages(
    LayerContainer* volume, const std::vector<std::wstring>& names, const std::wstring& folder)
{
    if (!PlainImagesAllowed()) {
        DicomLog("LayerContainerDICOMLoader::Execute Unsupported image handling");
        return false;
    }
    // Paths in ascending order, as the slices follow them.
    std::map<std::wstring, std::unique_ptr<Images::ImageBuffer>> images;
    for (const std::wstring& name : names) {
        // Joined without a separator, so folder has to end with its own.
        const std::wstring filePath = folder + name;
        auto image = std::make_unique<Images::ImageBuffer>(0);
        const bool loaded = LoadPlainImage(*image, filePath);
        // Stepped before the checks, so a skipped file counts too; each slice made steps once
        // more.
        if (progress)
            progress->Step();
        if (!loaded) {
            DicomLog("LayerContainerDICOMLoader::Execute Error during loading %ls file", filePath.c_str());
            continue;
        }
        if (image->GetWidth() != columns || image->GetHeight() != rows) {
            DicomLog("Can not add dicom [%ls]", filePath.c_str());
            DicomLog("Required columns %d and it is: %d", columns, image->GetWidth());
            DicomLog("Required rows %d and it is: %d", rows, image->GetHeight());
            continue;
        }
        // The order is that of text: 10.png comes before 2.png. A name listed twice yields one
        // slice.
        images[filePath] = std::move(image);
    }
    volumeDimensions[0] = columns;
    volumeDimensions[1] = rows;
    volumeDimensions[2] = int(images.size());
    for (auto& entry : images) {
        Layer* layer = volume->AddLayer();
        if (!layer || !layer->Allocate(std::uint32_t(columns), std::uint32_t(rows), 16)) {
            DicomLog("LayerContainerDICOMLoader::Execute Create layer data error");
            return false;
        }
        CopyImageToLayer(*entry.second, *layer);
        // Frees each picture once copied, so memory falls as the layers grow.
        entry.second.reset();
        volume->AddFileName(entry.first);
        if (progress)
            progress->Step();
    }
    volume->RecalculateMinMax();
    DicomLog("Loading DICOM(s) finished");
    return true;
}

} // namespace Zelk::Layers
