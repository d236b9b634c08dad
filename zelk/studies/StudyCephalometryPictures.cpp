// Projection pictures of the CBCT volume that stand in for a cephalogram.
#include "zelk/studies/Study.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerFilterMIPAverage.h"
#include "zelk/layers/LayerFilterMIPMax.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QByteArray>
#include <QImage>

#include <memory>

namespace Zelk::Studies {

namespace {

// The picture's stored bytes as JPEG; false when the image cannot be encoded.
bool StoreImage(Images::InternalImage& picture, const QImage& image, const std::wstring& name,
    const std::wstring& description)
{
    // A null image is refused before anything is encoded, and QImage::save reports formats or
    // sizes it cannot write. In both cases the picture itself has not been touched yet.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG"))
        return false;
    // The name and description enter the picture only through this call, so a caller that stores a
    // second time has to pass the current ones again.
    if (!picture.Allocate(std::size_t(bytes.size()), name, description))
        return false;
    picture.GetData().assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

QImage DecodedImage(const Images::InternalImage& picture)
{
    const std::string& data = picture.GetData();
    // No format is given, so Qt detects it from the bytes. Empty data gives a null image, which is
    // how ProjectCephalometryPictures notices a picture that was not filled.
    return QImage::fromData(reinterpret_cast<const uchar*>(data.data()), int(data.size()));
}

} // namespace

// Runs the filter over the volume, stretches the samples to 8-bit grey, scales to millimetres and
// stores a JPEG. The caller owns the result, which is not null even when projection or encoding
// failed; only a stored picture is marked calibrated here.
Images::InternalImage* Study::GenerateCephalometryPicture(Layers::LayerFilterMIP& filter)
{
    // Along the volume's x axis: the picture's x is the volume's y, its y the volume's z.
    filter.Init(&GetLayerContainer(), 2);
    // The sample size in millimetres becomes the scale factor: 400 samples at 0.25 give a picture
    // 100 pixels wide.
    float horizontal = 1.0f;
    float vertical = 1.0f;
    float depth = 1.0f;
    filter.GetVoxelSize(horizontal, vertical, depth);
    Layers::Layer projection;
    auto picture = std::make_unique<Images::InternalImage>(-1);
    if (filter.Apply(projection)) {
        const int width = int(projection.GetWidth());
        const int height = int(projection.GetHeight());
        const std::uint16_t low = projection.GetMinimum();
        const std::uint16_t high = projection.GetMaximum();
        QImage image(width, height, QImage::Format_ARGB32);
        const std::vector<std::uint16_t>& samples = projection.GetSamples();
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const std::uint16_t value = samples[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                // Maps minimum to 0 and maximum to 255: with low 100 and high 1100, a value of 600
                // gives 500 * 255 / 1000 = 127. The widening keeps the product in range, and a
                // flat projection becomes black instead of dividing by zero.
                const int grey = high > low ? int((std::uint32_t(value - low) * 255u) / std::uint32_t(high - low)) : 0;
                line[x] = qRgba(grey, grey, grey, 255);
            }
        }
        // One pixel per millimetre.
        const QImage scaled = image.scaled(int(float(width) * horizontal), int(float(height) * vertical),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Named in the user's language, as the user names pictures; the name is the picture's own after.
        if (StoreImage(*picture, scaled, QCoreApplication::translate("Study", "Generated").toStdWString(),
                QCoreApplication::translate("Study", "Generated cephalometry picture").toStdWString()))
            picture->SetCalibrated(true);
    }
    return picture.release();
}

// Makes the average picture, then the maximum one, and mirrors both. After false the vector can
// still hold pictures, so callers must drop it whole.
bool Study::ProjectCephalometryPictures(std::vector<std::unique_ptr<Images::InternalImage>>& pictures)
{
    Layers::LayerFilterMIPAverage average;
    Layers::LayerFilterMIPMax maximum;
    pictures.emplace_back(GenerateCephalometryPicture(average));
    pictures.emplace_back(GenerateCephalometryPicture(maximum));
    if (!GetCurrentGeometry())
        return false;
    for (auto& picture : pictures) {
        const QImage decoded = DecodedImage(*picture);
        // A projection that does not decode drops both.
        if (decoded.isNull())
            return false;
        // Read before the picture is stored again and put back afterwards, so the mark does not
        // depend on what the new allocation does to it.
        const bool calibrated = picture->IsCalibrated();
        // Flips left to right only, then encodes a second time under the same name and
        // description.
        if (!StoreImage(*picture, decoded.mirrored(true, false), picture->GetName(), picture->GetDescription()))
            return false;
        picture->SetCalibrated(calibrated);
        picture->SetCephalogram(true);
    }
    return true;
}

void Study::GenerateCephalometryPictures()
{
    std::vector<std::unique_ptr<Images::InternalImage>> pictures;
    // Nothing has reached the model yet, so a failure of either picture leaves it unchanged.
    if (!ProjectCephalometryPictures(pictures))
        return;
    Geometry::Geometry* model = GetCurrentGeometry();
    // Both pictures share one set, which makes them a single history step.
    auto* set = new History::HistorySet();
    for (auto& picture : pictures)
        RecordsOf(*model).AddInternalImage(picture.release(), set, true);
    History::HistoryManager::Instance().AddHistorySet(set);
    Repaint();
    ComponentsChanged();
}

// Fills in the pictures without a history step, and does nothing if the model already has a
// calibrated picture.
void Study::GenerateMissingCephalometryPictures()
{
    Geometry::Geometry* model = GetCurrentGeometry();
    if (!model)
        return;
    for (const Images::InternalImage* picture : RecordsOf(*model).GetInternalImages())
        if (picture->IsCalibrated())
            return;
    std::vector<std::unique_ptr<Images::InternalImage>> pictures;
    if (!ProjectCephalometryPictures(pictures))
        return;
    for (auto& picture : pictures)
        RecordsOf(*model).InsertInternalImage(picture.release(), -1);
    Repaint();
    ComponentsChanged();
}

} // namespace Zelk::Studies
