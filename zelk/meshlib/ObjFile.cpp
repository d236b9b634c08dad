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

// The line's rest without blanks at either end.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && TextScanner::IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && TextScanner::IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A 1-based or negative index against the count read so far; false when it is out of range.
bool ResolveIndex(std::int64_t index, std::int64_t available, std::uint32_t& out)
{
    if (index < 0)
        index += available + 1;
    if (index < 1 || index > available)
        return false;
    out = static_cast<std::uint32_t>(index - 1);
    return true;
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
    bool textured = false; // some corner named a texture coordinate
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
        } else if (command == "vt") {
            float uv[2] = { 0.0f, 0.0f };
            int count = 0;
            for (std::string_view word = scanner.NextWordOnLine(); !word.empty() && word[0] != '#' && count < 2;
                 word = scanner.NextWordOnLine()) {
                double value = 0.0;
                std::size_t consumed = 0;
                if (!TextScanner::ParseLeadingDouble(word, value, consumed))
                    return Fail(error, "bad texture coordinate", lineNumber);
                uv[count++] = static_cast<float>(value);
            }
            // A one-number coordinate (a line texture) is no use to a surface: not counted.
            if (count == 2)
                result.textureCoordinates.insert(result.textureCoordinates.end(), uv, uv + 2);
        } else if (command == "f") {
            const std::int64_t available = static_cast<std::int64_t>(result.GetVertexCount());
            const std::int64_t availableUV = static_cast<std::int64_t>(result.textureCoordinates.size() / 2);
            std::uint32_t corners = 0;
            for (std::string_view word = scanner.NextWordOnLine(); !word.empty() && word[0] != '#';
                 word = scanner.NextWordOnLine()) {
                std::int64_t index = 0;
                std::size_t consumed = 0;
                if (!TextScanner::ParseLeadingInt64(word, index, consumed) ||
                    (consumed < word.size() && word[consumed] != '/'))
                    return Fail(error, "bad face index", lineNumber);
                std::uint32_t vertex = 0;
                if (!ResolveIndex(index, available, vertex))
                    return Fail(error, "face index out of range", lineNumber);
                result.faceIndices.push_back(vertex);
                std::uint32_t uv = ObjData::kNoTexture;
                if (consumed + 1 < word.size() && word[consumed + 1] != '/') {
                    // Readers of the shape alone must not lose a file to its texture part: a
                    // texture number that is bad or out of range leaves the corner untextured.
                    const std::string_view rest = word.substr(consumed + 1);
                    std::size_t used = 0;
                    std::uint32_t resolved = 0;
                    if (TextScanner::ParseLeadingInt64(rest, index, used) && (used == rest.size() || rest[used] == '/')
                        && ResolveIndex(index, availableUV, resolved))
                        uv = resolved;
                    else
                        ++result.badTextureCorners;
                }
                if (uv != ObjData::kNoTexture && !textured) {
                    result.faceTextureIndices.assign(result.faceIndices.size() - 1, ObjData::kNoTexture);
                    textured = true;
                }
                if (textured)
                    result.faceTextureIndices.push_back(uv);
                if (corners == std::numeric_limits<std::uint32_t>::max())
                    return Fail(error, "face too long", lineNumber);
                ++corners;
            }
            result.faceSizes.push_back(corners);
        } else if (command == "o" || command == "mtllib" || command == "usemtl") {
            ObjStatement statement;
            statement.kind = command == "o" ? ObjStatement::Object
                : command == "mtllib"       ? ObjStatement::MaterialLibrary
                                            : ObjStatement::UseMaterial;
            std::string_view text = Trim(scanner.TakeLine());
            if (statement.kind == ObjStatement::Object) {
                std::size_t blank = 0;
                while (blank < text.size() && !TextScanner::IsSpace(text[blank]))
                    ++blank;
                text = text.substr(0, blank);
            }
            statement.text = std::string(text);
            statement.vertex = result.GetVertexCount();
            statement.face = result.GetFaceCount();
            result.statements.push_back(std::move(statement));
        }
        scanner.SkipOneLine();
    }
    if (result.positions.empty() && result.faceSizes.empty())
        return Fail(error, "no vertices and no faces");
    if (coloredVertices > 0)
        result.colors.resize(result.GetVertexCount() * 3, 1.0f);
    if (!result.faceTextureIndices.empty())
        result.faceTextureIndices.resize(result.faceIndices.size(), ObjData::kNoTexture);
    obj = std::move(result);
    return true;
}

} // namespace MeshLib
