// Code that says where it was loaded: on loading it appends its own file's path to the file named by
// ZELK_TEST_CODE_MARKER. Its metadata makes it a platform theme "codemarker" to Qt's plug-in
// search; copied under a library's name it stands for that library.
#include <QObject>

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void SayLoaded()
{
    const char* marker = std::getenv("ZELK_TEST_CODE_MARKER");
    Dl_info self {};
    if (!marker || !dladdr(reinterpret_cast<void*>(&SayLoaded), &self) || !self.dli_fname)
        return;
    if (FILE* file = std::fopen(marker, "a")) {
        std::fprintf(file, "%s\n", self.dli_fname);
        std::fclose(file);
    }
}

} // namespace

class CodeMarker : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "CodeMarker.json")
};

#include "CodeMarker.moc"
