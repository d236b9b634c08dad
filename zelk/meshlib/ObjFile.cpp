/*
 * Reads Wavefront OBJ text line by line and hands each vertex, texture coordinate, face and
 * statement to a receiver. ReadObj does the parsing and checking and turns face indices into
 * 0-based ones against the counts read so far, so the order of lines matters. ParseObj runs it
 * with an ObjStore, which collects everything into a local ObjData that replaces the caller's on
 * success. CountObjLines is a separate quick pass that looks at the command words alone.
 */
#include "zelk/meshlib/ObjFile.h"

#include "zelk/meshlib/TextScanner.h"

#include <limits>
#include <vector>

namespace MeshLib {

namespace {

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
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
    // Looks at the first 4096 bytes at most, so the cost stays the same for large files.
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
    // With 5 vertices read, -1 becomes 5 and gives 0-based 4, and -5 gives 0. Index 0 and -6 both
    // fail the range check below, -6 because it becomes 0.
    if (index < 0)
        index += available + 1;
    if (index < 1 || index > available)
        return false;
    out = static_cast<std::uint32_t>(index - 1);
    return true;
}

} // namespace

namespace {

// The reader's lines after a UTF-8 byte-order mark.
void SkipByteOrderMark(const char*& data, std::size_t& size)
{
    if (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF') {
        data += 3;
        size -= 3;
    }
}

// Keeps everything the reader finds, as ObjData holds it.
class ObjStore : public ObjReceiver {
public:
    // Holds a reference, so the ObjData must outlive the store. Colours and texture indices stay
    // empty until the first one turns up, and earlier entries are then filled in so that they stay
    // parallel to the vertices and corners.
    explicit ObjStore(ObjData& data) : m_data(data) { }

    bool AddVertex(const double* position, const double* color) override
    {
        m_data.positions.insert(m_data.positions.end(), position, position + 3);
        if (color) {
            // Vertices before the first coloured one stay white.
            m_data.colors.resize((m_data.GetVertexCount() - 1) * 3, 1.0f);
            for (int k = 0; k < 3; ++k)
                m_data.colors.push_back(static_cast<float>(color[k]));
            ++m_coloredVertices;
        } else if (m_coloredVertices > 0) {
            m_data.colors.insert(m_data.colors.end(), 3, 1.0f);
        }
        return true;
    }
    bool AddTextureCoordinate(const float* uv) override
    {
        m_data.textureCoordinates.insert(m_data.textureCoordinates.end(), uv, uv + 2);
        return true;
    }
    bool AddFace(const std::uint32_t* vertices, const std::uint32_t* textures, std::size_t corners) override
    {
        if (!m_textured) {
            for (std::size_t c = 0; c < corners && !m_textured; ++c)
                m_textured = textures[c] != ObjData::kNoTexture;
            // Must run before this face's corners are added, because the size of faceIndices is
            // the number of earlier corners. After two untextured triangles it writes 6 entries of
            // kNoTexture.
            if (m_textured)
                m_data.faceTextureIndices.assign(m_data.faceIndices.size(), ObjData::kNoTexture);
        }
        m_data.faceIndices.insert(m_data.faceIndices.end(), vertices, vertices + corners);
        if (m_textured)
            m_data.faceTextureIndices.insert(m_data.faceTextureIndices.end(), textures, textures + corners);
        m_data.faceSizes.push_back(static_cast<std::uint32_t>(corners));
        return true;
    }
    bool AddStatement(const ObjStatement& statement) override
    {
        m_data.statements.push_back(statement);
        return true;
    }

    // To be called once ReadObj has succeeded; the bad corners are counted there and not by the
    // store.
    void Finish(std::size_t badTextureCorners)
    {
        m_data.badTextureCorners = badTextureCorners;
        if (m_coloredVertices > 0)
            m_data.colors.resize(m_data.GetVertexCount() * 3, 1.0f);
    }

private:
    ObjData& m_data;
    std::size_t m_coloredVertices = 0;
    bool m_textured = false;
};

} // namespace

bool ReadObj(const char* data, std::size_t size, ObjReceiver& receiver, ObjReadCounts& counts, std::string* error)
{
    counts = ObjReadCounts();
    if (LooksLikeUtf16(data, size))
        return Fail(error, "text is UTF-16 or holds zero bytes; OBJ files are read as ASCII or UTF-8");
    // Kept from before the byte-order mark is skipped, so the offsets given to Reach count from
    // the start of the caller's data.
    const char* const begin = data;
    SkipByteOrderMark(data, size);
    TextScanner scanner(data, size);
    std::size_t lineNumber = 0;
    // One face's corners, kept from face to face.
    std::vector<std::uint32_t> cornerVertices;
    std::vector<std::uint32_t> cornerTextures;
    constexpr std::size_t kReachLines = 4096;
    while (!scanner.AtEnd()) {
        ++lineNumber;
        if (lineNumber % kReachLines == 0)
            receiver.Reach(static_cast<std::size_t>(data - begin) + scanner.GetOffset());
        const std::string_view command = scanner.NextWordOnLine();
        if (command == "v") {
            // Position first, then colour. The colour is passed on when all six numbers are there:
            // "v 1 2 3 1" has four and counts as uncoloured. A seventh word ends the loop without
            // being parsed.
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
            if (!receiver.AddVertex(values, count == 6 ? values + 3 : nullptr))
                return false;
            ++counts.vertices;
        } else if (command == "vt") {
            float uv[2] = { 0.0f, 0.0f };
            int count = 0;
            // Stops after two numbers, so a third coordinate on the line is ignored.
            for (std::string_view word = scanner.NextWordOnLine(); !word.empty() && word[0] != '#' && count < 2;
                 word = scanner.NextWordOnLine()) {
                double value = 0.0;
                std::size_t consumed = 0;
                if (!TextScanner::ParseLeadingDouble(word, value, consumed))
                    return Fail(error, "bad texture coordinate", lineNumber);
                uv[count++] = static_cast<float>(value);
            }
            // A one-number coordinate (a line texture) is no use to a surface: not counted.
            if (count == 2) {
                if (!receiver.AddTextureCoordinate(uv))
                    return false;
                ++counts.textureCoordinates;
            }
        } else if (command == "f") {
            // Taken anew for each face, so a face can refer to vertices above it in the text but
            // not to later ones. Negative indices count back from this point too.
            const auto available = static_cast<std::int64_t>(counts.vertices);
            const auto availableUV = static_cast<std::int64_t>(counts.textureCoordinates);
            cornerVertices.clear();
            cornerTextures.clear();
            for (std::string_view word = scanner.NextWordOnLine(); !word.empty() && word[0] != '#';
                 word = scanner.NextWordOnLine()) {
                std::int64_t index = 0;
                std::size_t consumed = 0;
                // The vertex number must fill the word or be followed by a slash, so "7x" is
                // refused.
                if (!TextScanner::ParseLeadingInt64(word, index, consumed) ||
                    (consumed < word.size() && word[consumed] != '/'))
                    return Fail(error, "bad face index", lineNumber);
                std::uint32_t vertex = 0;
                if (!ResolveIndex(index, available, vertex))
                    return Fail(error, "face index out of range", lineNumber);
                std::uint32_t uv = ObjData::kNoTexture;
                // For "7/2/5" the rest is "2/5" and the texture number is 2. "7//5" and "7/" name
                // no texture and are not counted as bad. The normal's number is not looked at.
                if (consumed + 1 < word.size() && word[consumed + 1] != '/') {
                    // Readers of the shape alone must not lose a file to its texture part: a
                    // texture number that is bad or out of range leaves the corner untextured.
                    const std::string_view rest = word.substr(consumed + 1);
                    std::size_t used = 0;
                    std::uint32_t resolved = 0;
                    // Reusing index is fine here, as the vertex number has already been resolved
                    // into vertex.
                    if (TextScanner::ParseLeadingInt64(rest, index, used) && (used == rest.size() || rest[used] == '/')
                        && ResolveIndex(index, availableUV, resolved))
                        uv = resolved;
                    else
                        ++counts.badTextureCorners;
                }
                // ObjStore keeps the corner count of a face in 32 bits.
                if (cornerVertices.size() == std::numeric_limits<std::uint32_t>::max())
                    return Fail(error, "face too long", lineNumber);
                cornerVertices.push_back(vertex);
                cornerTextures.push_back(uv);
            }
            // No least number of corners is asked for, so a receiver must be ready for faces with
            // fewer than three.
            if (!receiver.AddFace(cornerVertices.data(), cornerTextures.data(), cornerVertices.size()))
                return false;
            ++counts.faces;
        } else if (command == "o" || command == "mtllib" || command == "usemtl") {
            ObjStatement statement;
            statement.kind = command == "o" ? ObjStatement::Object
                : command == "mtllib"       ? ObjStatement::MaterialLibrary
                                            : ObjStatement::UseMaterial;
            std::string_view text = Trim(scanner.TakeLine());
            if (statement.kind == ObjStatement::Object) {
                // "o left arm" gives the name "left", while the text of the other two kinds keeps
                // its inner blanks, as file names may hold them.
                std::size_t blank = 0;
                while (blank < text.size() && !TextScanner::IsSpace(text[blank]))
                    ++blank;
                text = text.substr(0, blank);
            }
            statement.text = std::string(text);
            // The counts place the statement among the data: with face 12, it stands before the
            // face of 0-based index 12.
            statement.vertex = counts.vertices;
            statement.face = counts.faces;
            if (!receiver.AddStatement(statement))
                return false;
        }
        // Drops whatever the branches above left on the line, and whole lines with other commands,
        // such as normals, groups and comments.
        scanner.SkipOneLine();
    }
    // Vertices alone are enough, so a point cloud is accepted.
    if (counts.vertices == 0 && counts.faces == 0)
        return Fail(error, "no vertices and no faces");
    return true;
}

bool ParseObj(const char* data, std::size_t size, ObjData& obj, std::string* error)
{
    // Reading into a local result leaves the caller's data as it was when anything fails.
    ObjData result;
    ObjStore store(result);
    ObjReadCounts counts;
    if (!ReadObj(data, size, store, counts, error))
        return false;
    store.Finish(counts.badTextureCorners);
    obj = std::move(result);
    return true;
}

void CountObjLines(const char* data, std::size_t size, std::size_t& vertices, std::size_t& faces)
{
    vertices = 0;
    faces = 0;
    SkipByteOrderMark(data, size);
    TextScanner scanner(data, size);
    while (!scanner.AtEnd()) {
        // Nothing after the command word is checked, so the counts are upper limits for what
        // ReadObj delivers.
        const std::string_view command = scanner.NextWordOnLine();
        if (command == "v")
            ++vertices;
        else if (command == "f")
            ++faces;
        scanner.SkipOneLine();
    }
}

} // namespace MeshLib
