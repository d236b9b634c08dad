/*
 * Reads VRML 2.0 text and makes one GeometryObject for each Shape whose IndexedFaceSet yields
 * triangles. Import checks the header, then a Reader pulls tokens from a Tokenizer in a single
 * forward pass, descending recursively through the nodes and handing each child the placement
 * matrix built so far. Nothing is read twice, so every reading or skipping method must take
 * exactly the tokens of its own construct, or whatever follows is misread. Errors at any depth are
 * thrown as exceptions and end in Import, which logs them and returns no objects at all.
 */
#include "zelk/geometry/importers/VRMLImporter.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/geometry/importers/ObjImporter.h"
#include "zelk/math/Matrix.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelk::Geometry::Importers {

namespace {

// Splits the text into the words, numbers, strings and brackets of VRML; commas and comments are
// white space.
class Tokenizer {
public:
    // Keeps pointers into the caller's text, not a copy, so the buffer must outlive the tokenizer.
    // No terminating zero is needed, as reads are checked against m_end.
    Tokenizer(const char* data, std::size_t size) : m_data(data), m_end(data + size) { }

    bool AtEnd()
    {
        SkipSpace();
        return m_data >= m_end;
    }
    // The next token without taking it.
    const std::string& Peek()
    {
        // One token of lookahead is held in m_token, so repeated calls read the text only once.
        // The result refers to that member, and its content changes when a later token is read.
        if (!m_peeked) {
            m_token = Read();
            m_peeked = true;
        }
        return m_token;
    }
    // Returns a copy because the next read overwrites m_token. At the end of the text the token is
    // empty; the loops in Reader test for that, so a file cut off inside a node throws instead of
    // looping forever.
    std::string Next()
    {
        Peek();
        m_peeked = false;
        return m_token;
    }
    void Expect(const char* token)
    {
        if (Next() != token)
            throw std::runtime_error(std::string("expected ") + token);
    }
    double NextNumber()
    {
        const std::string token = Next();
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        // strtod stops at the first character it cannot use, so the whole token must have been
        // consumed: "1.5x" stops after three of four characters and throws. The empty token needs
        // its own test, since there both pointers are equal.
        if (token.empty() || end != token.c_str() + token.size())
            throw std::runtime_error("malformed number '" + token.substr(0, 32) + "'");
        return value;
    }
    std::size_t GetOffset(const char* start) const { return std::size_t(m_data - start); }

private:
    void SkipSpace()
    {
        while (m_data < m_end) {
            const char c = *m_data;
            if (c == '#') {
                while (m_data < m_end && *m_data != '\n')
                    ++m_data;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') {
                ++m_data;
            } else {
                break;
            }
        }
    }
    std::string Read()
    {
        SkipSpace();
        if (m_data >= m_end)
            return std::string();
        const char c = *m_data;
        if (c == '[' || c == ']' || c == '{' || c == '}')
            return std::string(1, *m_data++);
        if (c == '"') {
            const char* start = ++m_data;
            // A backslash takes the following character with it, so an escaped quote does not end
            // the string; the backslash itself stays in the token. The bound check keeps a
            // backslash in the last byte from stepping past m_end.
            while (m_data < m_end && *m_data != '"')
                m_data += *m_data == '\\' && m_data + 1 < m_end ? 2 : 1;
            std::string text(start, m_data);
            if (m_data < m_end)
                ++m_data;
            return text;
        }
        const char* start = m_data;
        // The character that ends a word is left for the next read, so "point[0,1" gives point, [,
        // 0 and 1. The first character cannot be one of these, which means a word is never empty
        // and reading always advances.
        while (m_data < m_end) {
            const char d = *m_data;
            if (d == ' ' || d == '\t' || d == '\r' || d == '\n' || d == ',' || d == '#' || d == '[' || d == ']'
                || d == '{' || d == '}' || d == '"')
                break;
            ++m_data;
        }
        return std::string(start, m_data);
    }

    const char* m_data;
    const char* m_end;
    std::string m_token;
    bool m_peeked = false;
};

bool IsNumberStart(const std::string& token)
{
    // Only the first character decides; the full check is left to NextNumber. The cast is needed
    // because std::isdigit is undefined for negative char values.
    return !token.empty() && (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-' || token[0] == '+'
        || token[0] == '.');
}

struct FaceSet {
    // Flat x, y, z triples: point n starts at 3 * n.
    std::vector<double> points;
    // Indices of points, not of doubles; a negative value ends a polygon.
    std::vector<std::int64_t> coordIndex;
    bool ccw = true;
};

class Reader {
public:
    // The tokenizer and the options are held by reference and must outlive the reader. The scene
    // is passed to every object created.
    Reader(Tokenizer& tokens, const ImportOptions& options, Geometry* scene)
        : m_tokens(tokens), m_options(options), m_scene(scene)
    {
    }

    void ReadFile()
    {
        while (!m_tokens.AtEnd())
            ReadStatement(Math::Matrix());
    }
    std::vector<std::unique_ptr<GeometryObject>>& GetObjects() { return m_objects; }

private:
    // A node, a DEF'd node, a USE, a ROUTE or a PROTO at the top or in a children list.
    void ReadStatement(const Math::Matrix& placement)
    {
        std::string token = m_tokens.Next();
        if (token == "DEF") {
            m_tokens.Next();
            token = m_tokens.Next();
        }
        if (token == "USE") {
            // A node used again: its first reading is the only one placed.
            m_tokens.Next();
            return;
        }
        if (token == "ROUTE") {
            // The form is "ROUTE a.x TO b.y"; a dot does not split a word, so three tokens remain.
            for (int i = 0; i < 3; ++i)
                m_tokens.Next();
            return;
        }
        if (token == "PROTO" || token == "EXTERNPROTO") {
            // After the name, PROTO has an interface in [ ] and a body in { }, while EXTERNPROTO
            // has an interface and then a URL value. Shapes inside a PROTO body are therefore not
            // imported.
            m_tokens.Next();
            SkipBlock();
            if (token == "PROTO")
                SkipBlock();
            else
                SkipValue();
            return;
        }
        if (token.empty() || token == "]" || token == "}")
            throw std::runtime_error("unexpected '" + token + "'");
        ReadNode(token, placement);
    }

    void ReadNode(const std::string& type, const Math::Matrix& placement)
    {
        // The opening brace is taken here for all branches, so each of them starts inside the node
        // and has to take the closing brace itself.
        m_tokens.Expect("{");
        if (type == "Transform")
            ReadTransform(placement);
        else if (type == "Group" || type == "Anchor" || type == "Billboard" || type == "Collision" || type == "Switch"
            || type == "LOD")
            ReadGroup(placement);
        else if (type == "Shape")
            ReadShape(placement);
        else
            SkipFields();
    }

    void ReadGroup(const Math::Matrix& placement)
    {
        while (m_tokens.Peek() != "}") {
            const std::string field = m_tokens.Next();
            if (field.empty())
                throw std::runtime_error("end of file inside a node");
            // Switch keeps its children in "choice" and LOD in "level". Every alternative is read,
            // not just a selected one, and all get the parent's placement unchanged.
            if (field == "children" || field == "choice" || field == "level")
                ReadChildren(placement);
            else
                SkipValue();
        }
        m_tokens.Next();
    }

    void ReadChildren(const Math::Matrix& placement)
    {
        // VRML lets a list of one node be written without brackets.
        if (m_tokens.Peek() != "[") {
            ReadStatement(placement);
            return;
        }
        m_tokens.Next();
        while (m_tokens.Peek() != "]") {
            if (m_tokens.Peek().empty())
                throw std::runtime_error("end of file inside a children list");
            ReadStatement(placement);
        }
        m_tokens.Next();
    }

    void ReadTransform(const Math::Matrix& placement)
    {
        // These defaults make Compose leave the parent's placement unchanged in effect: no shift,
        // unit scale and zero angles.
        double translation[3] = { 0, 0, 0 }, center[3] = { 0, 0, 0 }, scale[3] = { 1, 1, 1 };
        double rotation[4] = { 0, 0, 1, 0 }, scaleOrientation[4] = { 0, 0, 1, 0 };
        // Children are placed by the fields read before them, as the writers we know put them first.
        while (m_tokens.Peek() != "}") {
            const std::string field = m_tokens.Next();
            if (field.empty())
                throw std::runtime_error("end of file inside a node");
            if (field == "translation")
                ReadNumbers(translation, 3);
            else if (field == "center")
                ReadNumbers(center, 3);
            else if (field == "scale")
                ReadNumbers(scale, 3);
            else if (field == "rotation")
                ReadNumbers(rotation, 4);
            else if (field == "scaleOrientation")
                ReadNumbers(scaleOrientation, 4);
            else if (field == "children") {
                ReadChildren(Compose(placement, translation, center, rotation, scale, scaleOrientation));
            } else
                SkipValue();
        }
        m_tokens.Next();
    }

    static Math::Matrix Compose(const Math::Matrix& placement, const double t[3], const double c[3], const double r[4],
        const double s[3], const double so[4])
    {
        // T * C * R * SR * S * -SR * -C, applied after the placement of the parent.
        Math::Matrix m = placement;
        // T and C are merged into one shift. With translation x = 5, center x = 1 and scale 2, a
        // point at x = 2 goes to 1, then 2, then 8, while the center itself lands on 6.
        m.Translate(float(t[0] + c[0]), float(t[1] + c[1]), float(t[2] + c[2]));
        Rotate(m, r);
        Rotate(m, so);
        m.Scale(float(s[0]), float(s[1]), float(s[2]));
        // The same axis with the opposite angle undoes scaleOrientation, so the scale acts along
        // turned axes without leaving the children turned.
        const double back[4] = { so[0], so[1], so[2], -so[3] };
        Rotate(m, back);
        m.Translate(float(-c[0]), float(-c[1]), float(-c[2]));
        return m;
    }

    static void Rotate(Math::Matrix& m, const double r[4])
    {
        // The fourth value is the angle in radians. The axis need not have unit length; a zero
        // axis is left out before the division below.
        const double length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        if (length == 0.0 || r[3] == 0.0)
            return;
        const double x = r[0] / length, y = r[1] / length, z = r[2] / length;
        const double co = std::cos(r[3]), si = std::sin(r[3]), t = 1.0 - co;
        // Only the 3x3 rotation part is filled in, so this relies on a default Matrix being the
        // identity. A quarter turn about z gives m[1] = 1 and m[4] = -1, taking x to y.
        Math::Matrix turn;
        // Column-major: element (row, column) at column * 4 + row.
        turn.m[0] = t * x * x + co;
        turn.m[1] = t * x * y + si * z;
        turn.m[2] = t * x * z - si * y;
        turn.m[4] = t * x * y - si * z;
        turn.m[5] = t * y * y + co;
        turn.m[6] = t * y * z + si * x;
        turn.m[8] = t * x * z + si * y;
        turn.m[9] = t * y * z - si * x;
        turn.m[10] = t * z * z + co;
        m.Multiply(turn);
    }

    void ReadShape(const Math::Matrix& placement)
    {
        FaceSet set;
        bool hasGeometry = false;
        while (m_tokens.Peek() != "}") {
            const std::string field = m_tokens.Next();
            if (field.empty())
                throw std::runtime_error("end of file inside a shape");
            // With one token of lookahead the type behind a DEF cannot be seen yet, so DEF is let
            // in here and the type is tested after the name is taken.
            if (field == "geometry" && (m_tokens.Peek() == "IndexedFaceSet" || m_tokens.Peek() == "DEF")) {
                if (m_tokens.Peek() == "DEF") {
                    m_tokens.Next();
                    m_tokens.Next();
                }
                if (m_tokens.Next() != "IndexedFaceSet") {
                    // For "geometry DEF B Box { ... }" the type is already taken, so only its
                    // block is left to skip.
                    SkipBlock();
                    continue;
                }
                m_tokens.Expect("{");
                ReadFaceSet(set);
                hasGeometry = true;
            } else {
                SkipValue();
            }
        }
        m_tokens.Next();
        if (hasGeometry)
            AddObject(set, placement);
    }

    void ReadFaceSet(FaceSet& set)
    {
        while (m_tokens.Peek() != "}") {
            const std::string field = m_tokens.Next();
            if (field.empty())
                throw std::runtime_error("end of file inside a face set");
            if (field == "coord" && m_tokens.Peek() != "USE") {
                if (m_tokens.Peek() == "DEF") {
                    m_tokens.Next();
                    m_tokens.Next();
                }
                m_tokens.Next(); // Coordinate
                m_tokens.Expect("{");
                while (m_tokens.Peek() != "}") {
                    const std::string inner = m_tokens.Next();
                    if (inner == "point")
                        ReadNumberArray(set.points);
                    else if (inner.empty())
                        throw std::runtime_error("end of file inside coordinates");
                    else
                        SkipValue();
                }
                m_tokens.Next();
            } else if (field == "coordIndex") {
                // Indices go through the shared number reader as doubles, which hold whole numbers
                // exactly up to 2^53.
                std::vector<double> values;
                ReadNumberArray(values);
                set.coordIndex.reserve(values.size());
                for (double v : values)
                    set.coordIndex.push_back(static_cast<std::int64_t>(v));
            } else if (field == "ccw") {
                set.ccw = m_tokens.Next() != "FALSE";
            } else {
                SkipValue();
            }
        }
        m_tokens.Next();
    }

    void AddObject(const FaceSet& set, const Math::Matrix& placement)
    {
        if (set.points.size() % 3 != 0)
            throw std::runtime_error("coordinates not in threes");
        const std::size_t count = set.points.size() / 3;
        std::vector<std::uint32_t> polygon;
        std::vector<std::uint32_t> triangles;
        // The loop runs one step past the end and supplies a -1 there, closing a last polygon that
        // has no terminator: 0 1 2 3 -1 4 5 6 gives a quad and a triangle.
        for (std::size_t i = 0; i <= set.coordIndex.size(); ++i) {
            const std::int64_t index = i < set.coordIndex.size() ? set.coordIndex[i] : -1;
            if (index >= 0) {
                // Checked before the narrowing cast, and also for polygons that are later dropped
                // for having fewer than three corners.
                if (std::size_t(index) >= count)
                    throw std::runtime_error("coordinate index out of range");
                polygon.push_back(static_cast<std::uint32_t>(index));
                continue;
            }
            if (polygon.size() >= 3) {
                if (!set.ccw)
                    std::reverse(polygon.begin(), polygon.end());
                TriangulatePolygon(set.points.data(), polygon.data(), polygon.size(), triangles);
            }
            polygon.clear();
        }
        // The nothrow form turns a failed allocation into a null that shares the error below.
        // Faces are not created for an empty triangle list; such an object is still stored, and
        // Import leaves it out.
        std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(m_scene, false));
        if (!object || !object->CreateVertices(static_cast<unsigned>(count))
            || (!triangles.empty() && !object->CreateFaces(static_cast<unsigned>(triangles.size() / 3))))
            throw std::runtime_error("memory error");
        RenderableVertex* vertices = object->GetVertices();
        // All points become vertices, even unused ones, so the indices from the file stay valid
        // without remapping.
        for (std::size_t v = 0; v < count; ++v) {
            Math::Point p(float(set.points[3 * v]), float(set.points[3 * v + 1]), float(set.points[3 * v + 2]));
            p.Transform(placement);
            // Placement comes first, in the file's own space; then x is mirrored and the options
            // apply. With scale 10 and offset 1, a placed coordinate of 2 becomes -19 in x but 21
            // in y.
            vertices[v].position = Math::Point(-p.x * m_options.scale + m_options.offset.x,
                p.y * m_options.scale + m_options.offset.y, p.z * m_options.scale + m_options.offset.z);
        }
        RenderableFace* faces = object->GetFaces();
        for (std::size_t f = 0; f < triangles.size() / 3; ++f)
            for (int c = 0; c < 3; ++c)
                faces[f].indices[m_options.flipWinding ? 2 - c : c] = triangles[3 * f + std::size_t(c)];
        m_objects.push_back(std::move(object));
    }

    void ReadNumbers(double* out, int count)
    {
        for (int i = 0; i < count; ++i)
            out[i] = m_tokens.NextNumber();
    }
    void ReadNumberArray(std::vector<double>& out)
    {
        // A single value may stand without brackets. Values are appended, and out is not cleared
        // first.
        if (m_tokens.Peek() != "[") {
            out.push_back(m_tokens.NextNumber());
            return;
        }
        m_tokens.Next();
        while (m_tokens.Peek() != "]") {
            if (m_tokens.Peek().empty())
                throw std::runtime_error("end of file inside an array");
            out.push_back(m_tokens.NextNumber());
        }
        m_tokens.Next();
    }

    // The rest of a node whose fields are not used.
    void SkipFields()
    {
        while (m_tokens.Peek() != "}") {
            if (m_tokens.Next().empty())
                throw std::runtime_error("end of file inside a node");
            SkipValue();
        }
        m_tokens.Next();
    }
    // One field value: an array, a node (with DEF or USE), or a run of plain values.
    void SkipValue()
    {
        // This refers to the tokenizer's own token, so it is stale once Next has been called and
        // another token read; the tests after DEF call Peek again for that reason.
        const std::string& next = m_tokens.Peek();
        if (next == "[") {
            SkipBlock();
            return;
        }
        if (next == "USE") {
            m_tokens.Next();
            m_tokens.Next();
            return;
        }
        if (next == "DEF") {
            m_tokens.Next();
            m_tokens.Next();
        }
        if (m_tokens.Peek() == "NULL" || m_tokens.Peek() == "TRUE" || m_tokens.Peek() == "FALSE") {
            m_tokens.Next();
            return;
        }
        if (!IsNumberStart(m_tokens.Peek()) && m_tokens.Peek() != "}" && !m_tokens.Peek().empty()) {
            // A word: a node type followed by its block, or a string value.
            m_tokens.Next();
            if (m_tokens.Peek() == "{")
                SkipBlock();
            return;
        }
        // A run such as "1 0 0" ends at the next field name or brace, which stays for the caller.
        // On "}" or the end of the text nothing is taken.
        while (IsNumberStart(m_tokens.Peek()))
            m_tokens.Next();
    }
    void SkipBlock()
    {
        const std::string open = m_tokens.Next();
        if (open != "[" && open != "{")
            throw std::runtime_error("expected a block");
        // Both bracket kinds share one counter, so "[ 1 { 2 } ]" goes 1, 2, 1, 0.
        int depth = 1;
        while (depth > 0) {
            const std::string token = m_tokens.Next();
            if (token.empty())
                throw std::runtime_error("end of file inside a block");
            if (token == "[" || token == "{")
                ++depth;
            else if (token == "]" || token == "}")
                --depth;
        }
    }

    Tokenizer& m_tokens;
    const ImportOptions& m_options;
    Geometry* m_scene;
    std::vector<std::unique_ptr<GeometryObject>> m_objects;
};

} // namespace

std::vector<GeometryObject*> VRMLImporter::Import()
{
    ImportFile file(QString::fromStdWString(GetPath()));
    const bool opened = file.Open();
    ByteProgress progress(GetProgress(), opened ? file.GetSize() : 0);
    Utils::ProgressValueGuard guard(GetProgress(), progress.GetFinal());
    try {
        if (!opened)
            throw std::runtime_error("Can't open file");
        // The signature is exactly 10 characters, and a shorter file just gives a shorter string
        // that fails the test. The tokenizer still starts at the first byte, since the header line
        // begins with # and is skipped as a comment.
        const std::string header(file.GetData(), std::min<std::size_t>(file.GetSize(), 10));
        if (header.rfind("#VRML V2.0", 0) != 0)
            throw std::runtime_error("Wrong file type");
        Tokenizer tokens(file.GetData(), file.GetSize());
        Reader reader(tokens, GetOptions(), GetGeometry());
        reader.ReadFile();
        std::vector<GeometryObject*> objects;
        // Ownership passes to the caller through the raw pointers. Objects without faces stay in
        // the reader and are destroyed with it.
        for (auto& object : reader.GetObjects())
            if (object->GetFaceCount() > 0)
                objects.push_back(object.release());
        if (objects.empty())
            throw std::runtime_error("no faces");
        // Released entries remain in the reader's list as null pointers, so its size still counts
        // every shape read.
        if (objects.size() < reader.GetObjects().size())
            Utils::Log("VRMLImporter: %d shapes without faces left out of %ls",
                static_cast<int>(reader.GetObjects().size() - objects.size()), GetPath().c_str());
        return objects;
    } catch (const std::exception& error) {
        // An error late in the file also discards the shapes read before it, because the reader
        // still owns them while the exception unwinds.
        Utils::Log("Exception \"%s\" while reading file: %ls", error.what(), GetPath().c_str());
    }
    return {};
}

} // namespace Zelk::Geometry::Importers
