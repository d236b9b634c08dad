#pragma once

#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace Zelk::Layers {

// Where the chosen file gives no frame of reference or acquisition number, nothing says which of the
// others' is the volume's: the first file's is the one the others are told against.
struct LayerContainerDICOMLoader::SeriesMatch {
    std::string frameOfReference;
    QString frameFile;
    QStringList otherFrames;
    std::int32_t acquisition = 0;
    QString acquisitionFile;
    QStringList otherAcquisitions;
};

} // namespace Zelk::Layers
