// Builds the settings dialog (which fills its pages from the settings) and presses OK (which stores
// them and writes the settings file), under an X server (xvfb-run). The settings file goes to a
// scratch folder. Prints
// BUILD<TAB>median milliseconds of 21
// OK<TAB>median milliseconds of 21
#include "zelk/components/window/ApplicationSettingsDialog.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", QDir(scratch.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("ZELK_DOCUMENTS_DIR", QDir(scratch.path()).filePath(QStringLiteral("documents")).toLocal8Bit());
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    std::vector<double> build;
    std::vector<double> ok;
    for (int run = 0; run < 21; ++run) {
        auto start = std::chrono::steady_clock::now();
        Zelk::Components::ApplicationSettingsDialog dialog(nullptr, nullptr);
        build.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        dialog.GetOkButton()->click();
        ok.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("BUILD\t%.2f\nOK\t%.2f\n", Median(build), Median(ok));
    return 0;
}
