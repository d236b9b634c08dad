#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace Zelk::Layers {
class LayerContainer;
}

namespace ZelkTest {

// What loading a chosen file's series gave: the loader's answer, the volume's files (absolute
// paths) and the log lines of the load.
struct SeriesLoad {
    bool ok = false;
    std::wstring notice, failure;
    QStringList files;
    std::string log;
};

// Loads the series of the chosen file, its folder or the file alone, into volume.
SeriesLoad LoadSeries(Zelk::Layers::LayerContainer& volume, const QString& chosen, bool folder);

} // namespace ZelkTest
