// Stands in for the model library where a test chooses its answers: each call is appended to the
// file named by BYX_STANDIN_LOG, the model count is BYX_STANDIN_MODELS and every other routine
// answers BYX_STANDIN_RESULT (missing: 0).
#include <cstdlib>
#include <fstream>
#include <string>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int StandInNumber(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 0;
}

void StandInRecord(const std::string& line)
{
    const char* path = std::getenv("BYX_STANDIN_LOG");
    if (!path)
        return;
    std::ofstream log(path, std::ios::app);
    log << line << '\n';
}

} // namespace

STANDIN_EXPORT int PlxGetModelNames(char* modelFile, char* buffer, int size)
{
    StandInRecord(std::string("names ") + modelFile);
    if (buffer && size > 0)
        buffer[0] = '\0';
    return StandInNumber("BYX_STANDIN_MODELS");
}

STANDIN_EXPORT int PlxCreateObjects(char* modelFile, char* folder, int resolution, int modelIndex)
{
    StandInRecord(std::string("create ") + modelFile + ' ' + folder + ' ' + std::to_string(resolution) + ' '
        + std::to_string(modelIndex));
    return StandInNumber("BYX_STANDIN_RESULT");
}

// The arch files are read as the library would, so that the log shows which of them were there.
STANDIN_EXPORT int PlxSaveCoordinates(char* modelFile, char* folder, int modelIndex)
{
    std::string line = std::string("save ") + modelFile + ' ' + folder + ' ' + std::to_string(modelIndex);
    for (const char* name : {"upper.txt", "lower.txt", "teeth.txt"})
        line += std::string(" ") + name + (std::ifstream(std::string(folder) + name).good() ? "" : "-missing");
    StandInRecord(line);
    return StandInNumber("BYX_STANDIN_RESULT");
}
