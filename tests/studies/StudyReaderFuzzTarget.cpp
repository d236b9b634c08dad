#include "StudyReaderFuzzTarget.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/studies/Study.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace ZelkTest {

namespace {

// Every face of every model names an existing vertex.
bool FacesHoldTogether(const Zelk::Studies::Study& study)
{
    for (std::size_t i = 0; i < study.GetGeometryCount(); ++i) {
        const Zelk::Geometry::Geometry* model = study.GetGeometry(static_cast<unsigned>(i));
        if (!model)
            return false;
        for (const Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*model).GetObjects()) {
            const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
            if (!object)
                continue;
            for (unsigned f = 0; f < object->GetFaceCount(); ++f)
                for (std::uint32_t corner : object->GetFaces()[f].indices)
                    if (corner >= object->GetVertexCount())
                        return false;
        }
    }
    return true;
}

// The saved bytes without what every save changes: the version history and the save counts.
std::string WithoutSaveFields(const std::string& file)
{
    std::string out = file.substr(0, 4);
    for (std::size_t at = 4; at + 8 <= file.size();) {
        std::uint32_t id = 0;
        std::uint32_t size = 0;
        std::memcpy(&id, file.data() + at, 4);
        std::memcpy(&size, file.data() + at + 4, 4);
        std::string chunk = file.substr(at, 8 + std::size_t(size));
        if (id == 0xB00 && size >= 4)
            chunk.replace(8, 4, 4, '\0');
        if (id != 0x2700)
            out += chunk;
        at += 8 + std::size_t(size);
    }
    return out;
}

// The program's way in: the file opened as the case, which pairs, prepares and measures its models.
// What opens holds together and saves.
bool OpensAsCase(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelk-study-fuzz-" + std::to_string(::getpid()) + ".vexa");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!file)
            return false;
    }
    Zelk::Studies::Study study(false);
    study.SetSourceModelFile(path.wstring(), nullptr);
    const bool opened = study.Load();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!FacesHoldTogether(study))
        return false;
    std::string saved;
    return !opened || study.SaveStudyToBuffer(saved);
}

} // namespace

bool FuzzStudyReader(const std::uint8_t* data, std::size_t size)
{
    if (!OpensAsCase(data, size))
        return false;
    Zelk::Studies::Study study(false);
    const bool loaded = study.LoadStudyFromBuffer(reinterpret_cast<const char*>(data), size, false);
    // Whatever was read must be usable.
    if (!FacesHoldTogether(study))
        return false;
    if (!loaded)
        return true;
    // What the reader accepts, the writer writes so that it opens again to the same study.
    std::string first;
    if (!study.SaveStudyToBuffer(first))
        return false;
    Zelk::Studies::Study reopened(false);
    if (!reopened.LoadStudyFromBuffer(first.data(), first.size(), false))
        return false;
    std::string second;
    if (!reopened.SaveStudyToBuffer(second))
        return false;
    return WithoutSaveFields(first) == WithoutSaveFields(second);
}

} // namespace ZelkTest
