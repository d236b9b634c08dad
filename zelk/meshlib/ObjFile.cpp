#include "zelk/meshlib/ObjFile.h"

#include "zelk/meshlib/TextScanner.h"

#include <limits>

namespace MeshLib {

namespace {

bool Fail(std::string* error, const char* reason, std::size_t line)
{
    if (error)
        *error = std::string(reason) + " (line " + std::to_string(line) + ")";
    return false;
}

bool Fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return false;
}

// UTF-16 text (with or without its byte-order mark) has a zero byte beside every ASCII
// character; read as bytes it would give no command at all.
bool LooksLikeUtf16(const char* data, std::size_t size)
{
    if (size >= 2 && ((data[0] == '\xFF' && data[1] == '\xFE') || (data[0] == '\xFE' && data[1] == '\xFF')))
        return true;
    const std::size_t probe = size < 4096 ? size : 4096;
    for (std::size_t i = 0; i < probe; ++i) {
        if (data[i] == '\0')
            return true;
    }
    return false;
}

} // namespace

bool ParseObj(const char* data, std::size_t size, ObjData& obj, std::string* error)
{
    if (LooksLikeUtf16(data, size))
        return Fail(error, "text is UTF-16 or holds zero bytes; OBJ files are read as ASCII or UTF-8");
    if (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF') {
        data += 3;
        size -= 3;
    }
    ObjData result;
    TextScanner scanner(data, size);
    std::size_t lineNumber = 0;
    std::size_t coloredVertices = 0;
    while (!scanner.AtEnd()) {
        ++lineNumber;
        const std::string_view command = scanner.NextWordOnLine();
        if (command == "v") {
            double values[6];
            int count = 0;
            for (std::string_view word = scanner.NextWordOnLine(); !word.empty() && word[0] != '#' && count < 6;
                 word = scanner.NextWordOnLine()) {
                std::size_t consumed = 0;
                if (!TextScanner::ParseLeadingDouble(word, values[count], consumed)) {
                    // Words after the position are optional extras.
                    if (count >= 3)
                        break;
                    return Fail(error, "bad vertex number", lineNumber);
                }
                ++count;
            }
            if (count < 3)
                return Fail(error, "vertex with fewer than three numbers", lineNumber);
            result.positions.insert(result.positions.end(), values, values + 3);
            if (count == 6) {
                // Vertices before the first coloured one stay white.
                result.colors.resize((result.GetVertexCount() - 1) * 3, 1.0f);
                for (int k = 3; k < 6; ++k)
                    result.colors.push_back(static_cast<float>(values[k]));
                ++coloredVertices;
            } else if (coloredVertices > 0) {
                result.colors.insert(result.colors.end(), 3, 1.0f);
            }
        } else if (command == "f") {
            const std::int64_t available = static_cast<std::int64_t>(result.GetVertexCount());
            std::uint32_t corners = 0;
            for (std::string_view word = scanner.NextWordOnLine(); !word.empty() && word[0] != '#';
                 word = scanner.NextWordOnLine()) {
                std::int64_t index = 0;
                std::size_t consumed = 0;
                if (!TextScanner::ParseLeadingInt64(word, index, consumed) ||
                    (consumed < word.size() && word[consumed] != '/'))
                    return Fail(error, "bad face index", lineNumber);
                if (index < 0)
                    index += available + 1;
                if (index < 1 || index > available)
                    return Fail(error, "face index out of range", lineNumber);
                result.faceIndices.push_back(static_cast<std::uint32_t>(index - 1));
                if (corners == std::numeric_limits<std::uint32_t>::max())
                    return Fail(error, "face too long", lineNumber);
                ++corners;
            }
            result.faceSizes.push_back(corners);
        }
        scanner.SkipOneLine();
    }
    if (result.positions.empty() && result.faceSizes.empty())
        return Fail(error, "no vertices and no faces");
    if (coloredVertices > 0)
        result.colors.resize(result.GetVertexCount() * 3, 1.0f);
    obj = std::move(result);
    return true;
}

} // namespace MeshLib
