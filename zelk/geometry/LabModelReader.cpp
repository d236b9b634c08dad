/*
 * Loads a laboratory model file into a LabModel: it checks the header, walks the chunks, routes
 * each one to its reader and then takes the steps that need the whole model. Control runs from
 * LoadZELKFile through LoadZELKBuffer and its dispatch lambda to ReadChunk, and a false result
 * from there ends the load. A second pass over the same bytes computes the digest, after which the
 * bracket axes are checked and tooth measurements are bound to brackets. The chunk readers share
 * m_model, and some fill in records that an earlier chunk created, so the order of chunks in the
 * file matters.
 */
#include "zelk/geometry/LabModelReader.h"

#include "zelk/brackets/BracketVectors.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelDigest.h"
#include "zelk/geometry/LabModelReplace.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkReader.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>

namespace Zelk::Geometry {

using Utils::ChunkInput;
using Utils::ChunkReader;

// The first object of the type wins when several share it; -1 means that none was found.
int LabModel::FindObject(int type) const
{
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].type == type)
            return static_cast<int>(i);
    return -1;
}

bool LabModel::HasSeparateTeeth() const
{
    for (const LabObject& object : objects)
        if (GeometryObjectTypes::IsToothType(object.type))
            return true;
    return false;
}

bool LabBracket::HasAllMeasurementPoints(bool incisorOrCanine) const
{
    // With incisorOrCanine set, points 0 to 2 are enough and point 3 is not looked at, whatever
    // its flag says.
    return std::all_of(measurementPoints, measurementPoints + (incisorOrCanine ? 3 : 4),
        [](const LabObjectPoint& p) { return p.defined; });
}

bool LabBracket::HasAllReferencePoints() const
{
    for (const LabObjectPoint& p : referencePoints)
        if (!p.defined)
            return false;
    return true;
}

// The model is held by reference and must outlive the reader, while the matrix is copied.
LabModelReader::LabModelReader(LabModel& model, const Math::Matrix& globalMatrix)
    : m_model(model)
    , m_globalMatrix(globalMatrix)
{
}

bool LabModelReader::CheckHeader(const char* data, std::size_t size, std::uint8_t& version)
{
    // The size test comes first so that neither the comparison nor data[3] reads past a short
    // buffer. Once the letters match, version is written even if the result is false, for example
    // for version 2.
    if (size < 4 || std::memcmp(data, "QVR", 3) != 0)
        return false;
    version = static_cast<std::uint8_t>(data[3]);
    return version == 1 || version == 3 || version == 4;
}

int LabModelReader::GetTypeOfLabKey(std::uint8_t jaw, std::uint8_t part)
{
    // Jaw 0x81 with part 7 gives 256 + 7 = 263, which shifts to 0x10700; jaw 0 with part 7 gives
    // 0x700. Any jaw value other than 1 after masking counts as the upper jaw.
    const int key = ((jaw & 0x7F) == 1 ? 256 : 0) + part;
    return key << 8;
}

Math::Point LabModelReader::TurnIntoScene(const Math::Point& p)
{
    return Math::Point(-p.y, p.x, p.z);
}

int LabModelReader::GetFdiOfToothIndex(int toothIndex) { return Math::FdiOfToothIndex(toothIndex); }

int LabModelReader::GetTypeOfToothIndex(int toothIndex)
{
    return Math::ToothTypeOfFdi(GetFdiOfToothIndex(toothIndex));
}

int LabModelReader::FindObjectOfLabKey(std::uint8_t jaw, std::uint8_t part) const
{
    return m_model.FindObject(GetTypeOfLabKey(jaw, part));
}

// The point is written only after all fields have been read, so a failed read leaves it unchanged.
// Without a flag byte in the record the point counts as defined. The position stays in the
// laboratory's frame; LoadZELKLabToothMeasurements, for one, turns it after the call.
bool LabModelReader::ReadObjectPoint(ChunkInput& in, LabObjectPoint& point, bool withFlag)
{
    Math::Point position;
    bool defined = true;
    std::uint8_t jaw = 0;
    std::uint8_t part = 0;
    if (!in.ReadPoint(position))
        return false;
    if (withFlag) {
        std::uint8_t flag = 0;
        if (!in.ReadU8(flag))
            return false;
        defined = flag != 0;
    }
    if (!in.ReadU8(jaw) || !in.ReadU8(part))
        return false;
    point.position = position;
    point.defined = defined;
    point.type = GetTypeOfLabKey(jaw, part);
    return true;
}

bool LabModelReader::LoadZELKFile(const std::wstring& path, Utils::Progress* progress, bool dropPictures)
{
    const QString qpath = QString::fromStdWString(path);
    QFile file(qpath);
    const qint64 fileSize = file.exists() ? file.size() : 0;
    if (fileSize <= 0) {
        // With no size to run over, a range of 0 to 1 and a single step bring the progress to its
        // end.
        if (progress) {
            progress->SetRange(0, 1);
            progress->Step();
        }
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("Can not open file '%s' for reading", qpath.toUtf8().constData());
        if (progress)
            progress->SetValue(static_cast<int>(fileSize));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // The name is the part after the last backslash, or after the last slash when there is none.
    std::size_t cut = path.rfind(L'\\');
    // A path that mixes both separators is cut at the last backslash only, so "a\b/c" gives the
    // name "b/c".
    if (cut == std::wstring::npos)
        cut = path.rfind(L'/');
    const std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
    Utils::Log("Loading Zelk model from '%ls'", path.c_str());
    return LoadZELKBuffer(
        bytes.constData(), static_cast<std::size_t>(bytes.size()), name, progress, dropPictures);
}

bool LabModelReader::LoadZELKBuffer(const char* data, std::size_t size, const std::wstring& name,
    Utils::Progress* progress, bool dropPictures)
{
    // Progress counts in int, so a larger size is capped before the cast instead of wrapping to a
    // wrong or negative value.
    const int progressEnd = static_cast<int>(std::min<std::size_t>(size, 0x7FFFFFFF));
    if (progress)
        progress->SetRange(0, progressEnd);
    // Whatever happens, the progress ends at the file size.
    struct ProgressEnd {
        Utils::Progress* progress;
        int end;
        ~ProgressEnd()
        {
            if (progress)
                progress->SetValue(end);
        }
    } progressGuard { progress, progressEnd };

    std::uint8_t version = 0;
    if (!CheckHeader(data, size, version)) {
        Utils::Log("Unknown Zelk model file");
        return false;
    }
    // The model is emptied only after the header has been accepted, so an unknown file leaves the
    // former contents in place. A failure further down leaves a partly filled model, and callers
    // must not use it.
    m_model = LabModel();
    m_meshRead = false;
    m_faceIndexInObject.clear();
    m_faceObjectType.clear();

    std::uint32_t failedId = 0;
    const auto dispatch = [&](std::uint32_t id, ChunkInput& in) {
        // In a version 1 file only the mesh chunk is read and the other chunks are skipped.
        // Versions 3 and 4 go through ReadChunk.
        if (version == 1) {
            if (id != kChunkMesh)
                return ChunkReader::ChunkResult::Skip;
            return LoadCompressedZELKData(in, m_chunkOffset, progress, true)
                ? ChunkReader::ChunkResult::Read
                : ChunkReader::ChunkResult::Failed;
        }
        Utils::Log("Loading chunk %u\t%zu", static_cast<unsigned>(id), in.GetSize());
        return ReadChunk(id, in, m_chunkOffset, progress) ? ChunkReader::ChunkResult::Read
                                                          : ChunkReader::ChunkResult::Failed;
    };
    // Starts just past the four header bytes, the same offset that is given to ReadChunks.
    // onPosition moves it along, and dispatch passes the current value on to the readers.
    m_chunkOffset = 4;
    const auto onPosition = [&](std::size_t position) {
        m_chunkOffset = position;
        if (progress)
            progress->SetValue(static_cast<int>(std::min<std::size_t>(position, 0x7FFFFFFF)));
    };
    if (!ChunkReader::ReadChunks(data, size, 4, dispatch, onPosition, &failedId)) {
        Utils::Log("Geometry::LoadZELKFile read error in chunk %u", static_cast<unsigned>(failedId));
        return false;
    }

    // Pictures are read first and removed afterwards, so a picture chunk whose reader returns
    // false ends the load even when dropPictures is set.
    if (dropPictures) {
        m_model.pictures.clear();
        m_model.regionNotes.clear();
    }
    if (!LabModelDigest::Compute(data, size, m_model.computedDigest, m_model.storedDigest)) {
        Utils::Log("Geometry::LoadZELKFile digest read error");
        return false;
    }
    // Differing digests do not fail the load; they only leave original false. A false result from
    // Compute, by contrast, has already ended it above.
    m_model.original = std::memcmp(m_model.computedDigest, m_model.storedDigest, 16) == 0;

    m_faceIndexInObject.clear();
    m_faceObjectType.clear();
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity for as long as the model lives.
    for (LabObject& object : m_model.objects)
        std::vector<std::uint32_t>().swap(object.facePermutation);
    // This has to run before BindBracketMeasurements, which overwrites reference points 0 and 1 of
    // some brackets. In the other order the check could swap the points that were just bound.
    CheckLabBracketsAxes();
    m_model.name = name;
    // The binding gives points the type code of a single tooth, which has an object to refer to
    // only when the model holds separate teeth.
    if (m_model.HasSeparateTeeth())
        BindBracketMeasurements();
    return true;
}

bool LabModelReader::ReadChunk(
    std::uint32_t id, ChunkInput& in, std::size_t chunkOffset, Utils::Progress* progress)
{
    switch (id) {
    case kChunkMesh:
        return LoadCompressedZELKData(in, chunkOffset, progress, false);
    case kChunkToothGeometry:
        return LoadZELKToothGeometry(in);
    case kChunkObjectNameAndColor:
        return LoadZELKObjectNameAndColor(in);
    case kChunkLabToothMeasurements:
        return LoadZELKLabToothMeasurements(in);
    case kChunkObjectState:
        return LoadZELKObjectState(in);
    case kChunkXRay:
        return LoadZELKXRayImage(in);
    case kChunkFrontXRay:
        return LoadZELKFrontXRayImage(in);
    case kChunkMeasurements:
        // Both measurement chunks share one reader and differ only in the first id, 0 or 54.
        return LoadZELKMeasurements(0, in);
    case kChunkMeasurements54:
        return LoadZELKMeasurements(54, in);
    case kChunkToothMeasurements:
        return LoadZELKToothMeasurements(in);
    case kChunkSymmetry:
        return LoadZELKSymetry(in);
    case kChunkArches:
        return LoadZELKArches(in);
    case kChunkPointToPoint:
        return LoadZELKPointToPointMeasurements(in);
    case kChunkPointToPlane:
        return LoadZELKPointToPlaneMeasurements(in);
    case kChunkAngle:
        return LoadZELKAngleMeasurements(in);
    case kChunkOverbite:
        return LoadZELKOverbite(in);
    case kChunkOverjet:
        return LoadZELKOverjet(in);
    case kChunkGuides:
        return LoadZELKGuides(in);
    case kChunkParIndex:
        return LoadZELKPARIndex(in);
    case kChunkForceVectorUpper:
        return LoadZELKGavartArchUpper(in);
    case kChunkForceVectorLower:
        return LoadZELKGavartArchLower(in);
    case kChunkForceVectorPoints:
        return LoadZELKGavartArchPoints(in);
    case kChunkArchesOffsets:
        return LoadZELKArchesOffsets(in);
    case kChunkRegions:
        return LoadZELKRegions(in);
    case kChunkGrid:
        return LoadZELKGrid(in);
    case kChunkLabBrackets:
        return LoadZELKLabBrackets(in);
    case kChunkLabBracketsAxisRevert:
        return LoadZELKLabBracketsIsAxisRevert(in);
    case kChunkToothContour:
        return LoadZELKToothContours(in);
    case kChunkImage:
        return LoadZELKImageData(in);
    case kChunkDescription:
        return LoadZELKDescription(in);
    case kChunkAttachedFile:
        return LoadZELKAttachedFile(in);
    case kChunkComment:
        return LoadZELKComment(in);
    case kChunkIpa:
        return LoadZELKIPA(in);
    case kChunkModificationCounter:
        return LoadZELKModificationCounter(in);
    default:
        // The digest-fed chunks and the digest itself are read by the digest pass only.
        Utils::Log("Skipped chunk %x", static_cast<unsigned>(id));
        // Skipping the rest counts as success, so an id without a reader does not stop the load.
        return in.Skip(in.GetRemaining());
    }
}

void LabModelReader::CheckLabBracketsAxes()
{
    for (auto& entry : m_model.brackets) {
        LabBracket& bracket = entry.second;
        // The check compares reference points with measurement points, so it needs both.
        // toothMeasured is set only by LoadZELKLabToothMeasurements; without that chunk the
        // brackets stay as they were read.
        if (!bracket.HasAllReferencePoints() || !bracket.toothMeasured)
            continue;
        const Math::Point measurement[4] = { bracket.measurementPoints[0].position,
            bracket.measurementPoints[1].position, bracket.measurementPoints[2].position,
            bracket.measurementPoints[3].position };
        // The modulo picks the first three teeth of each group of eight: numbers 2 and 10 pass, 3
        // and 11 do not. The swap exchanges whole points, so flag and type move along with the
        // position.
        if (Brackets::AreReferencePointsReversed(
                measurement, bracket.toothNumber % 8 <= 2, bracket.referencePoints[0].position))
            std::swap(bracket.referencePoints[0], bracket.referencePoints[1]);
    }
}

void LabModelReader::BindBracketMeasurements()
{
    for (int i = 0; i < 32; ++i) {
        const auto bracket = m_model.brackets.find(i);
        const auto measurement = m_model.toothMeasurements.find(i);
        // Measurements with a referenceId of 0 or more are left alone. Those made by
        // CreateToothMeasurementsFromBrackets have keys from 76 up and are never met by this loop,
        // which ends at 31.
        if (bracket == m_model.brackets.end() || measurement == m_model.toothMeasurements.end()
            || measurement->second.referenceId >= 0)
            continue;
        LabToothMeasurement& m = measurement->second;
        for (LabObjectPoint& p : m.points)
            p.type = GetTypeOfToothIndex(i);
        // The measurement's points become the bracket's reference points 0 and 1.
        for (int k = 0; k < 2; ++k) {
            bracket->second.referencePoints[k].position = m.points[k].position;
            bracket->second.referencePoints[k].type = m.points[k].type;
            bracket->second.referencePoints[k].defined = true;
        }
    }
}

// Turns measurement points 0 and 1 of each sufficiently measured bracket into a tooth measurement
// of kind 0. It is called when the laboratory tooth measurements have been read, so the bracket
// records must be in the model by then.
void LabModelReader::CreateToothMeasurementsFromBrackets()
{
    // Asked while chunks are still being read, so only objects loaded up to this point count.
    const bool teeth = m_model.HasSeparateTeeth();
    for (const auto& entry : m_model.brackets) {
        const LabBracket& bracket = entry.second;
        // As a study's load counts them: an incisor's height is there with its three points.
        if (!bracket.HasAllMeasurementPoints(Brackets::ToothBracket::IsIncisorOrCanineNumber(entry.first)))
            continue;
        // Keys 0 to 15 belong to the upper jaw, 16 to 31 to the lower.
        const bool lower = entry.first >= 16;
        LabToothMeasurement m;
        m.kind = 0;
        m.visible = true;
        for (int k = 0; k < 2; ++k) {
            m.points[k].position = bracket.measurementPoints[k].position;
            m.points[k].defined = true;
            // These are the codes GetTypeOfLabKey forms: part 7 when there are separate teeth,
            // part 0 otherwise, with 0x10000 added for the lower jaw.
            m.points[k].type = teeth ? (lower ? 0x10700 : 0x700) : (lower ? 0x10000 : 0);
        }
        // The offset puts the entries at keys 76 to 107, away from the keys 0 to 31 that
        // BindBracketMeasurements searches. An entry already stored under the key is replaced.
        m_model.toothMeasurements[76 + entry.first] = m;
    }
}

bool LabModelReader::ReplaceModelFromFile(
    const std::wstring& path, LabModel& target, Utils::Progress* progress, const Math::Matrix& globalMatrix)
{
    LabModel loaded;
    // The reader works on the temporary model through a reference, so a load that breaks off
    // halfway spoils only that one and target is not touched.
    LabModelReader reader(loaded, globalMatrix);
    if (!reader.LoadZELKFile(path, progress, false))
        return false;
    ReplaceModelObjects(target, loaded, globalMatrix);
    return true;
}

} // namespace Zelk::Geometry
