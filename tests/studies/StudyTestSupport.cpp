/*
 * Builds small meshes and saved studies for the tests, takes study files apart, and catches Qt
 * messages and log output. A study file is read as four leading bytes followed by chunks, each
 * with a 4-byte id, a 4-byte payload size and the payload. One walker goes through the chunks and
 * hands them to a visitor, and the helpers that compare, patch or count all build on it. The two
 * capture classes redirect process-wide state in their constructors and put it back in their
 * destructors, so their lifetimes have to nest. The collected Qt messages sit in one static list
 * that collectors share.
 */
#include "StudyTestSupport.h"

#include "support/TempDir.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QtGlobal>

#include <cstring>
#include <memory>

namespace ZelkTest {

namespace {

std::vector<std::string>& CollectedMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

// One slot for the whole process, so only one collector may live at a time: a second would store
// Collect itself as the handler to go back to.
QtMessageHandler g_previousHandler = nullptr;

// Qt takes a plain function pointer here, so the messages go to the static list and not to a
// collector object. They are not passed on to the previous handler.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    CollectedMessages().push_back(message.toStdString());
}

} // namespace

Zelk::Geometry::GeometryObject* AddTetrahedron(Zelk::Geometry::Geometry& model, int type, const std::wstring& name)
{
    auto* object = new Zelk::Geometry::GeometryObject(&model, false, NamedMatricesOf(&model));
    ItemsOf(model).AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    object->SetNameValue(name);
    object->CreateVertices(4);
    object->CreateFaces(4);
    const float positions[4][3]
        = { { 0.1f, 0.2f, 0.3f }, { 10.5f, -1.25f, 3.0f }, { -2.0f, 7.75f, 1.0e-3f }, { 1.0f, 1.0f, 9.0f } };
    for (int i = 0; i < 4; ++i) {
        auto& v = object->GetVertices()[i];
        v.position = Zelk::Math::Point(positions[i][0], positions[i][1], positions[i][2]);
        v.sourceColor = Zelk::Geometry::Color(0.25f * i, 0.5f, 1.0f / 3.0f, 1.0f);
        v.original = i % 2;
    }
    const unsigned corners[4][3] = { { 0, 2, 1 }, { 0, 1, 3 }, { 1, 2, 3 }, { 2, 0, 3 } };
    for (int i = 0; i < 4; ++i) {
        auto& f = object->GetFaces()[i];
        for (int k = 0; k < 3; ++k)
            f.indices[k] = corners[i][k];
        f.flags = static_cast<std::uint8_t>(i == 1 ? 3 : 1);
        // Region ids come out as 0, 7, 14 and 21, and only face 2 is marked, so faces that change
        // places in a round trip can be told apart.
        f.regionId = static_cast<std::uint8_t>(i * 7);
        f.original = i % 2;
        f.marked = i == 2;
    }
    // Normals and bounds depend on the positions and corner indices, so they are worked out once
    // both are filled in.
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    return object;
}

std::vector<Zelk::Geometry::GeometryObject*> ObjectsOf(const Zelk::Geometry::Geometry* model)
{
    std::vector<Zelk::Geometry::GeometryObject*> objects;
    if (!model)
        return objects;
    // The list can hold items that are not meshes; the cast gives null for those and they are
    // skipped.
    for (Zelk::Geometry::Moveable* item : ItemsOf(*model).GetObjects())
        if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
            objects.push_back(object);
    return objects;
}

namespace {

std::uint32_t U32At(const std::string& bytes, std::size_t at)
{
    // Lowest byte first. Each char goes through uint8_t because char may be signed: 0x80 would
    // otherwise widen to 0xFFFFFF80 and spoil the upper bytes. The caller makes sure that four
    // bytes are there.
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8
        | std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 | std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

// Calls visit(id, chunk start, payload size) for every chunk; false when the sizes do not add up.
template <class Visit>
bool WalkChunks(const std::string& file, Visit visit)
{
    // Skips the four leading bytes. A file of four bytes or fewer has no chunks and counts as
    // whole, so a caller that needs those bytes checks the length itself.
    std::size_t at = 4;
    while (at < file.size()) {
        if (file.size() - at < 8)
            return false;
        const std::uint32_t id = U32At(file, at);
        const std::uint32_t size = U32At(file, at + 4);
        // Compares by subtraction, which cannot wrap since at least 8 bytes remain. With 18 bytes
        // left, a size of 10 just fits and 11 fails. Chunks visited before a failure have already
        // been handed out.
        if (file.size() - at - 8 < size)
            return false;
        visit(id, at, size);
        at += 8 + std::size_t(size);
    }
    return true;
}

constexpr std::uint32_t kChecksumChunk = 0xB00;
constexpr std::uint32_t kVersionHistoryChunk = 0x2700;

} // namespace

std::string WithoutSaveFields(const std::string& file)
{
    if (file.size() < 4)
        return std::string();
    std::string out = file.substr(0, 4);
    const bool whole = WalkChunks(file, [&](std::uint32_t id, std::size_t at, std::uint32_t size) {
        if (id == kVersionHistoryChunk)
            return;
        std::string chunk = file.substr(at, 8 + std::size_t(size));
        // Offset 8 is past the id and size, where the save count starts. Four zero bytes replace
        // four, so the chunk keeps its length and its size field stays right.
        if (id == kChecksumChunk && size >= 4)
            chunk.replace(8, 4, 4, '\0');
        out += chunk;
    });
    // Chunks gathered before a break are dropped, so a damaged file never passes for a shorter
    // whole one.
    return whole ? out : std::string();
}

std::string StudyWithBracketSlot(float x, float y, float z, float distanceToEdge)
{
    constexpr int kToothIndex = 3;
    constexpr std::uint32_t kSlotChunk = 0x1023;
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    AddTetrahedron(model, Zelk::Geometry::GetTypeOfToothIndex(kToothIndex), L"crown");
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&model, kToothIndex, 0);
    bracket->GetSettings().use = true;
    model.SetToothBracket(kToothIndex, std::move(bracket));
    std::string saved;
    if (!study.SaveStudyToBuffer(saved))
        return std::string();
    const float values[4] = { x, y, z, distanceToEdge };
    // Overwrites bytes in place, so no chunk size changes. The 20 payload bytes are 4 for the
    // tooth and 16 for the four floats, which puts the floats at 8 + 4 = 12 from the chunk's
    // start.
    WalkChunks(saved, [&](std::uint32_t id, std::size_t at, std::uint32_t size) {
        // The tooth, then the point and the distance.
        if (id == kSlotChunk && size == 20)
            std::memcpy(&saved[at + 12], values, sizeof values);
    });
    return saved;
}

std::vector<std::uint32_t> SaveCounts(const std::string& file)
{
    std::vector<std::uint32_t> counts;
    // The walker's result is not used: a file that breaks off gives the counts found up to that
    // point.
    WalkChunks(file, [&](std::uint32_t id, std::size_t at, std::uint32_t size) {
        if (id == kChecksumChunk && size >= 4)
            counts.push_back(U32At(file, at + 8));
    });
    return counts;
}

QtMessageCollector::QtMessageCollector()
{
    // Emptied before the handler goes in, so leftovers from an earlier collector are gone and no
    // new message is lost.
    CollectedMessages().clear();
    g_previousHandler = qInstallMessageHandler(Collect);
}

QtMessageCollector::~QtMessageCollector()
{
    qInstallMessageHandler(g_previousHandler);
}

const std::vector<std::string>& QtMessageCollector::Messages() const
{
    // Refers to the live list: it grows with further messages and is emptied when the next
    // collector is made.
    return CollectedMessages();
}

struct LogCapture::Data {
    TempDir dir;
    std::wstring previousPrefix;
};

LogCapture::LogCapture()
    : m_data(std::make_unique<Data>())
{
    m_data->previousPrefix = Zelk::Utils::GetLogFilePrefix();
    Zelk::Utils::SetLogFilePrefix((m_data->dir.Path() + QStringLiteral("/Vexaplan")).toStdWString());
}

// Defined here because unique_ptr needs the full Data type to destroy it. The body runs before
// m_data goes, so the old prefix is back before the scratch directory object is destroyed.
LogCapture::~LogCapture()
{
    Zelk::Utils::SetLogFilePrefix(m_data->previousPrefix);
}

std::string LogCapture::Read() const
{
    // Asks for the file name at the time of reading. A file that cannot be opened gives an empty
    // string, just as an empty log does.
    QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

} // namespace ZelkTest
