/*
 * Loads a file into a string with one read, and saves one through a callback that fills a scratch
 * file, which then takes the target's place by a rename.
 */
#include "zelk/meshlib/FileBytes.h"

#include <fstream>
#include <system_error>

namespace MeshLib {

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return false;
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    if (size < 0)
        return false;
    stream.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    // An empty file skips the read and counts as a success with an empty string.
    if (size > 0 && !stream.read(bytes.data(), size))
        return false;
    return true;
}

bool WriteFileSafely(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write)
{
    std::filesystem::path scratch = path;
    scratch += ".part~";
    bool written = false;
    {
        std::ofstream stream(scratch, std::ios::binary | std::ios::trunc);
        if (!stream)
            return false;
        written = write(stream);
        // Buffered bytes can fail as late as this flush, so the stream state is judged after it.
        stream.flush();
        written = written && static_cast<bool>(stream);
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(scratch, path, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(scratch, error);
    return false;
}

} // namespace MeshLib
