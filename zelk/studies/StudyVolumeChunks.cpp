// The study's volume: one chunk per slice, voxel size, value ranges, view parameters, the DICOM texts
// and the source file names.
#include "zelk/studies/Study.h"

#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/history/commands/HistoryCommandLayerMask.h"
#include "zelk/history/commands/HistoryCommandLayerMaskContainer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerFilterDICOMBuffer.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <algorithm>
#include <climits>
#include <new>
#include <ostream>
#include <vector>

namespace Zelk::Studies {

using Layers::LayerContainerViewState;
using Layers::PanoramicCurves;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// zlib cannot expand a block by more than about 1032 to 1; anything above is a hostile size.
constexpr std::uint64_t kMaxInflateRatio = 1032;

// Reads the view parameter fields while the payload has bytes left; the first failure keeps its
// error number for the log line.
class BoundedReader {
public:
    // Holds a reference, so the ChunkInput must outlive the reader; bytes read through either move
    // the same position.
    explicit BoundedReader(ChunkInput& in)
        : m_in(in)
    {
    }
    // Turns false for good after a failure, which makes the Read calls that follow do nothing.
    // Callers can therefore list their reads without checking each one.
    bool HasMore() const { return m_failed == 0 && m_in.GetRemaining() > 0; }
    // 0 stands for no failure, so the error numbers passed to Read must not be 0.
    int GetFailure() const { return m_failed; }

    // False has two meanings. If the payload is already used up, the value keeps its former
    // content and no error is recorded; if bytes remain but the field cannot be read, the error
    // number is kept. A chunk that ends right after slicesDistance thus still loads and leaves the
    // later settings alone.
    template <class Value> bool Read(Value& value, int error)
    {
        if (!HasMore())
            return false;
        if (ReadOne(value))
            return true;
        m_failed = error;
        return false;
    }
    // The four triples of a section, errors first to first + 3.
    void Section(Layers::LayerSection& section, int first)
    {
        // With first = 35 the four triples use errors 35 to 38, which is why the caller numbers
        // its next section from 39.
        Read(section.thickness, first);
        Read(section.center, first + 1);
        Read(section.rotation, first + 2);
        // The view rotation is reached through a getter and a setter, so it is read into a copy
        // and set after the whole triple has arrived.
        Math::Vector view = section.GetViewRotation();
        if (Read(view, first + 3))
            section.SetViewRotation(view);
    }

private:
    bool ReadOne(Math::Point& value) { return m_in.ReadPoint(value); }
    // Goes through a point because that is the triple ChunkInput offers; the target is assigned
    // after a successful read.
    bool ReadOne(Math::Vector& value)
    {
        Math::Point point;
        if (!m_in.ReadPoint(point))
            return false;
        value = Math::Vector(point.x, point.y, point.z);
        return true;
    }
    bool ReadOne(float& value) { return m_in.ReadFloat(value); }
    bool ReadOne(std::int32_t& value) { return m_in.ReadI32(value); }
    bool ReadOne(std::uint32_t& value) { return m_in.ReadU32(value); }

    ChunkInput& m_in;
    int m_failed = 0;
};

// BoundedReader takes vectors back through ReadPoint, so these three floats must keep the layout
// of a stored point.
void WriteVector(ChunkOutput& out, const Math::Vector& vector)
{
    out.WriteFloat(vector.x);
    out.WriteFloat(vector.y);
    out.WriteFloat(vector.z);
}

// The order has to match BoundedReader::Section: thickness, center, rotation, view rotation.
void WriteSection(ChunkOutput& out, const Layers::LayerSection& section)
{
    WriteVector(out, section.thickness);
    out.WritePoint(section.center);
    WriteVector(out, section.rotation);
    WriteVector(out, section.GetViewRotation());
}

// Uses nine errors, first to first + 8. The current layout passes 5 and continues with 14, the old
// one passes 9 and continues with 18.
void ReadCrossSectionValues(BoundedReader& reader, LayerContainerViewState& parameters, int first)
{
    // The limit that follows is applied even if no value was read. A stored 0.05 becomes 0.1 and
    // 12 becomes 8; a NaN fails the comparison and also ends as 0.1.
    reader.Read(parameters.slicesDistance, first);
    // A distance of 0 stalls the walk along the curve: kept to what the views can step.
    parameters.slicesDistance = parameters.slicesDistance >= 0.1f ? std::min(parameters.slicesDistance, 8.0f) : 0.1f;
    reader.Read(parameters.panoramicThickness, first + 1);
    reader.Read(parameters.slicesThickness, first + 2);
    reader.Read(parameters.slicesPaneSize, first + 3);
    reader.Read(parameters.currentCrossSection, first + 4);
    reader.Read(parameters.slicesRotation, first + 5);
    reader.Read(parameters.slicesColumns, first + 6);
    reader.Read(parameters.slicesRows, first + 7);
    reader.Read(parameters.slicesPosition, first + 8);
}

// Tooth position records of the current jaw, errors base + 100 x i + 0 to 4.
void ReadToothPositions(BoundedReader& reader, PanoramicCurves::Curve& curve, std::uint32_t count, int base)
{
    // The count comes from the file, but the loop also ends with the payload or the first failure,
    // so a huge count costs no extra rounds.
    for (std::uint32_t i = 0; i < count && reader.HasMore(); ++i) {
        PanoramicCurves::ToothPositionOnCurve position;
        // The cap holds the product at 2000000000, below the largest 32-bit int, so the error
        // number cannot overflow for a large index.
        const int error = base + 100 * int(i < 20000000 ? i : 20000000);
        // A record is appended after all five fields were read. One that stops at a field boundary
        // is dropped without an error, because Read does not treat the end of the payload as a
        // failure.
        if (!reader.Read(position.position, error) || !reader.Read(position.direction, error + 1)
            || !reader.Read(position.toothNumber, error + 2) || !reader.Read(position.halfWidth, error + 3)
            || !reader.Read(position.distance, error + 4))
            return;
        curve.toothPositions.push_back(position);
    }
}

// Field order and the two counts are what LoadChunkLAYER_CONTAINER_PARAMETERS expects for one jaw;
// a field inserted here shifts whatever follows it in the chunk.
void WriteCurve(ChunkOutput& out, const PanoramicCurves::Curve& curve)
{
    WriteVector(out, curve.planeVectorA);
    WriteVector(out, curve.planeVectorB);
    out.WriteU32(static_cast<std::uint32_t>(curve.controlPoints.size()));
    for (const Math::Point& point : curve.controlPoints)
        out.WritePoint(point);
    out.WriteU32(static_cast<std::uint32_t>(curve.toothPositions.size()));
    for (const PanoramicCurves::ToothPositionOnCurve& position : curve.toothPositions) {
        out.WritePoint(position.position);
        WriteVector(out, position.direction);
        out.WriteI32(position.toothNumber);
        out.WriteFloat(position.halfWidth);
        out.WriteFloat(position.distance);
    }
}

// The constant false lets loaders log and leave in a single return statement.
bool LogFailure(const char* text, int error)
{
    Utils::Log("%s read error(%d)", text, error);
    return false;
}

// A panoramic control point no scan can hold would only send the curve walk far away.
bool IsRefusedControlPoint(const char* chunk, std::uint32_t index, const Math::Point& point)
{
    // True means refused: the loaders then give up the whole chunk instead of skipping the point.
    if (PanoramicCurves::IsPlausibleControlPoint(point))
        return false;
    Utils::Log("%s panoramic control point %u (%g, %g, %g) is not finite or lies outside any scanned volume", chunk,
        index, double(point.x), double(point.y), double(point.z));
    return true;
}

// The length prefix lets an empty text keep its place as 4 zero bytes, so the texts after it stay
// in their fields on loading.
void WriteByteString(ChunkOutput& out, const std::string& text)
{
    out.WriteU32(static_cast<std::uint32_t>(text.size()));
    out.WriteBytes(text.data(), text.size());
}

} // namespace

// Creates the container on first use, so loaders can call this in whatever order the chunks
// arrive, and asking for the volume of a study that has none produces an empty one.
Layers::LayerContainer& Study::GetLayerContainer()
{
    if (!m_layerContainer) {
        // The factories are static settings of LayerContainer and are installed before the first
        // container of this study exists, so that its edits can make their history commands from
        // the start.
        Layers::LayerContainer::SetCommandFactory(&History::Layers::HistoryCommandLayerContainer::Make);
        Layers::LayerContainer::SetMaskCommandFactory(&History::Layers::HistoryCommandLayerMaskContainer::Make);
        Layers::LayerContainer::SetMaskBytesCommandFactory(&History::Layers::HistoryCommandLayerMask::Make);
        m_layerContainer = std::make_shared<Layers::LayerContainer>();
        m_layerContainer->AddObserver(this);
    }
    return *m_layerContainer;
}

// Slices go out first, one chunk each, then the settings and texts. With no layers the loop writes
// nothing, but the remaining chunks are still written. A failure returns at once and leaves
// earlier chunks in the stream.
bool Study::SaveLayerContainer(std::ostream& out)
{
    Layers::LayerContainer& volume = GetLayerContainer();
    // Shared by all slices and never shrunk, so slices of equal size cause one allocation.
    std::vector<char> packed;
    for (std::size_t i = 0; i < volume.GetLayerCount(); ++i) {
        const Layers::Layer* layer = volume.GetLayer(i);
        if (!layer)
            continue;
        // Samples take 2 bytes whatever the bit depth: a 512 by 512 slice gives 524288 bytes.
        const std::uint64_t bytes = layer->GetSampleCount() * 2;
        // Compress takes the source length as an int, hence the upper limit. The sample vector
        // must also have the full count, or the compressor would read past its end.
        if (bytes > std::uint64_t(INT_MAX) || layer->GetSamples().size() != layer->GetSampleCount()) {
            Utils::Log("Study::SaveLayerContainer Memory allocation error");
            return false;
        }
        // The bound is the worst case for data that does not shrink, so the buffer is sized before
        // compressing instead of retrying.
        const unsigned bound = Utils::GetCompressBound(static_cast<unsigned>(bytes));
        if (packed.size() < bound) {
            try {
                packed.resize(bound);
            } catch (const std::bad_alloc&) {
                Utils::Log("Study::SaveLayerContainer Memory allocation error");
                return false;
            }
        }
        // Goes in as the capacity of the buffer and comes back as the packed length. The buffer
        // may be larger than this slice needs, so the chunk must take length bytes and not
        // packed.size().
        unsigned length = static_cast<unsigned>(packed.size());
        if (!Utils::Compress(packed.data(), &length, layer->GetSamples().data(), static_cast<int>(bytes))) {
            Utils::Log("Study::SaveLayerContainer compression error");
            return false;
        }
        // No packed length is stored; the loader takes what follows the three header numbers as
        // the packed block, so nothing may be appended after it.
        ChunkOutput chunk;
        chunk.WriteU32(layer->GetWidth());
        chunk.WriteU32(layer->GetHeight());
        chunk.WriteU32(layer->GetBits());
        chunk.WriteBytes(packed.data(), length);
        if (!chunk.WriteChunk(out, StudyChunkIds::kDicomBitmap))
            return false;
        // Counts written slices; a missing layer is skipped above and does not advance the
        // progress.
        if (m_progress)
            m_progress->Step();
    }

    ChunkOutput voxel;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    volume.GetVoxelSize(0, x, y, z);
    voxel.WriteFloat(x);
    voxel.WriteFloat(y);
    voxel.WriteFloat(z);
    ChunkOutput ranges;
    // Image range before volume range, low index first: LoadChunkFILTERRANGE2 copies the four
    // numbers into m_filterRanges in this order.
    ranges.WriteU16(volume.viewState.imageRange[0]);
    ranges.WriteU16(volume.viewState.imageRange[1]);
    ranges.WriteU16(volume.viewState.volumeRange[0]);
    ranges.WriteU16(volume.viewState.volumeRange[1]);

    LayerContainerViewState& parameters = volume.GetViewState();
    PanoramicCurves& curves = parameters.panoramicCurves;
    // GetCurrentCurve depends on the selected jaw, so writing both curves has to switch it. The
    // user's selection is remembered here and put back after the loop.
    const int savedJaw = curves.GetCurrentJaw();
    ChunkOutput view;
    // Section 2 leads the chunk while 0 and 1 close it; the loader reads them in the same unusual
    // order.
    WriteSection(view, parameters.sections[2]);
    view.WriteFloat(parameters.slicesDistance);
    view.WriteFloat(parameters.panoramicThickness);
    view.WriteFloat(parameters.slicesThickness);
    view.WriteFloat(parameters.slicesPaneSize);
    view.WriteI32(parameters.currentCrossSection);
    view.WriteI32(parameters.slicesRotation);
    view.WriteI32(parameters.slicesColumns);
    view.WriteI32(parameters.slicesRows);
    view.WriteI32(parameters.slicesPosition);
    view.WriteI32(parameters.slicesGridMode);
    for (int jaw = 0; jaw < 2; ++jaw) {
        curves.SetCurrentJaw(jaw);
        WriteCurve(view, curves.GetCurrentCurve());
    }
    curves.SetCurrentJaw(savedJaw);
    WriteSection(view, parameters.sections[0]);
    WriteSection(view, parameters.sections[1]);

    // A stripped save keeps the chunks but none of the scanned person's data.
    const bool strip = m_withoutPersonalData;
    // Passing an empty text instead of leaving out the record keeps the number and order of the
    // scan texts the same in both kinds of save.
    const std::string noText;
    ChunkOutput scan;
    for (const std::string& text : volume.scanTexts)
        WriteByteString(scan, strip ? noText : text);
    ChunkOutput files;
    files.WriteU32(static_cast<std::uint32_t>(volume.GetFileNames().size()));
    for (const std::wstring& name : volume.GetFileNames())
        files.WriteText(name);

    // The name and date chunks hold the bare text with no length in front, so their loader uses
    // the payload size as the text length.
    return voxel.WriteChunk(out, StudyChunkIds::kVoxelSize)
        && ranges.WriteChunk(out, StudyChunkIds::kFilterRange2)
        && view.WriteChunk(out, StudyChunkIds::kLayerContainerParameters)
        && ChunkOutput::WriteChunk(out, StudyChunkIds::kFirstName, strip ? noText : volume.GetFirstName())
        && ChunkOutput::WriteChunk(out, StudyChunkIds::kLastName, strip ? noText : volume.GetLastName())
        && ChunkOutput::WriteChunk(out, StudyChunkIds::kBirthDate, strip ? noText : volume.GetBirthDate())
        && scan.WriteChunk(out, StudyChunkIds::kScanData)
        && files.WriteChunk(out, StudyChunkIds::kLayerContainerFiles);
}

bool Study::LoadChunkDICOMBITMAP(ChunkInput& in)
{
    std::uint32_t width = 0, height = 0, bits = 0;
    if (!in.ReadU32(width))
        return LogFailure("Study::LoadChunkDICOMBITMAP", 1);
    if (!in.ReadU32(height))
        return LogFailure("Study::LoadChunkDICOMBITMAP", 2);
    if (!in.ReadU32(bits))
        return LogFailure("Study::LoadChunkDICOMBITMAP", 3);
    // Samples are held in 16 bits, so a greater depth has no room; below 8 the format is unknown
    // to the loader.
    if (bits < 8 || bits > 16) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Unknown bits format (%d)", static_cast<int>(bits));
        return false;
    }
    // What is left after the header is the packed block. The check that follows scales with it:
    // 1000 packed bytes allow 1000 x 1032 + 64 = 1032064 bytes, so a 512 by 512 slice with 524288
    // passes and a 1024 by 1024 one with 2097152 is refused.
    const std::size_t packedSize = in.GetRemaining();
    const std::uint64_t samples = std::uint64_t(width) * height;
    const std::uint64_t expected = samples * 2;
    // Sizes come from the file: refuse what no packed block of this length can unpack to, and what
    // the unpacker cannot count, before anything is allocated.
    if (expected > std::uint64_t(packedSize) * kMaxInflateRatio + 64 || expected > std::uint64_t(UINT_MAX)
        || packedSize > std::size_t(INT_MAX)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error (2)");
        return false;
    }
    std::vector<char> packed;
    std::vector<std::uint16_t> unpacked;
    try {
        packed.resize(packedSize);
    } catch (const std::bad_alloc&) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error");
        return false;
    }
    try {
        unpacked.resize(static_cast<std::size_t>(samples));
    } catch (const std::bad_alloc&) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error (2)");
        return false;
    }
    if (!in.ReadBytes(packed.data(), packedSize))
        return LogFailure("Study::LoadChunkDICOMBITMAP", 4);
    // Passed in as the room in the output buffer in bytes and returned as the number of bytes
    // unpacked.
    unsigned length = static_cast<unsigned>(expected);
    if (!Utils::Uncompress(unpacked.data(), &length, packed.data(), static_cast<int>(packedSize))) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Uncompress error");
        return false;
    }
    // A block that unpacks to less would leave the rest of the slice at zero, so a short result is
    // refused and not shown as image data.
    if (length != expected) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Uncompress error. Expected size = %d but get %d",
            static_cast<int>(expected), static_cast<int>(length));
        return false;
    }
    // The layer is added after the data has unpacked to the right size, so a damaged block adds no
    // slice to the volume.
    Layers::Layer* layer = GetLayerContainer().AddLayer();
    if (!layer) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Layer memory error");
        return false;
    }
    if (!layer->Allocate(width, height, bits)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error in layer creation");
        return false;
    }
    // The filter is given the address of the unpacked samples, so that vector must stay alive and
    // unresized until Apply returns. The size is a number of samples, not bytes.
    Layers::LayerFilterDICOMBuffer filter;
    filter.SetBuffer(unpacked.data(), unpacked.size());
    if (!filter.Apply(*layer)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Create layer data error");
        return false;
    }
    return true;
}

bool Study::LoadChunkVOXELSIZE(ChunkInput& in)
{
    // The three sizes are collected first, so a short chunk leaves the container's voxel size
    // unchanged.
    float size[3] = { 0.0f, 0.0f, 0.0f };
    for (int i = 0; i < 3; ++i)
        if (!in.ReadFloat(size[i]))
            return LogFailure("Study::LoadChunkVOXELSIZE", i + 1);
    GetLayerContainer().SetVoxelSize(size[0], size[1], size[2]);
    Utils::Log("Voxel sizes %.4f x %.4f x %.4f", double(size[0]), double(size[1]), double(size[2]));
    return true;
}

// This form holds one pair, which is used for the image range and the volume range alike: 100 and
// 900 are kept as 100, 900, 100, 900. The save writes the four-value form.
bool Study::LoadChunkFILTERRANGE(ChunkInput& in)
{
    std::uint16_t range[2] = { 0, 0 };
    for (int i = 0; i < 2; ++i)
        if (!in.ReadU16(range[i]))
            return LogFailure("Study::LoadChunkFILTERRANGE", i + 1);
    m_filterRanges[0] = m_filterRanges[2] = range[0];
    m_filterRanges[1] = m_filterRanges[3] = range[1];
    return true;
}

// The range loaders merely store their numbers; this hands them to the volume. It has to run after
// the slices are loaded, since without layers it returns and changes nothing.
void Study::ApplyStoredValueRanges()
{
    Layers::LayerContainer& volume = GetLayerContainer();
    if (volume.GetLayerCount() == 0)
        return;
    volume.ResetValueRanges(m_filterRanges[0], m_filterRanges[1], m_filterRanges[2], m_filterRanges[3], true);
}

bool Study::LoadChunkFILTERRANGE2(ChunkInput& in)
{
    // Read into a local array so that a chunk cut after two numbers does not mix new and old
    // ranges.
    std::uint16_t ranges[4] = { 0, 0, 0, 0 };
    for (int i = 0; i < 4; ++i)
        if (!in.ReadU16(ranges[i]))
            return LogFailure("Study::LoadChunkFILTERRANGE2", i + 1);
    for (int i = 0; i < 4; ++i)
        m_filterRanges[i] = ranges[i];
    return true;
}

bool Study::LoadChunkDicomText(ChunkInput& in, std::uint32_t id)
{
    // Serves the log line alone; the dispatcher passes just these three ids, so the last case
    // stands for the birth date.
    const char* name = id == StudyChunkIds::kFirstName ? "FIRSTNAME"
        : id == StudyChunkIds::kLastName               ? "LASTNAME"
                                                       : "BIRTHDATE";
    std::string text(in.GetRemaining(), '\0');
    if (!in.ReadBytes(text.data(), text.size())) {
        Utils::Log("Study::LoadChunk%s read error(1)", name);
        return false;
    }
    // Cuts the text at its first zero byte, so a payload of A, B, 0, C gives AB; without a zero
    // byte the full payload is kept.
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    Layers::LayerContainer& volume = GetLayerContainer();
    if (id == StudyChunkIds::kFirstName)
        volume.SetFirstName(std::move(text));
    else if (id == StudyChunkIds::kLastName)
        volume.SetLastName(std::move(text));
    else
        volume.SetBirthDate(std::move(text));
    return true;
}

bool Study::LoadChunkSCANDATA(ChunkInput& in)
{
    Layers::LayerContainer& volume = GetLayerContainer();
    // A chunk may end after one or two texts; the fields that are not reached keep what they had.
    for (int field = 0; field < 3 && in.GetRemaining() > 0; ++field) {
        std::uint32_t count = 0;
        // The length is compared with the bytes left after it, before the string is allocated, so
        // a false length costs no memory.
        if (!in.ReadU32(count) || count > in.GetRemaining()) {
            Utils::Log("Study::LoadChunkSCANDATA read error(%d)", field + 1);
            return false;
        }
        std::string text(count, '\0');
        if (!in.ReadBytes(text.data(), count)) {
            Utils::Log("Study::LoadChunkSCANDATA read error(%d)", field + 1);
            return false;
        }
        volume.scanTexts[field] = std::move(text);
    }
    return true;
}

// Three names need at least 12 bytes after the count. Names are appended to those the container
// has, and the ones read before a failure stay.
bool Study::LoadChunkLAYER_CONTAINER_FILES(ChunkInput& in)
{
    std::uint32_t count = 0;
    // Every name takes at least its length.
    if (!in.ReadU32(count) || std::uint64_t(count) * 4 > in.GetRemaining())
        return LogFailure("Study::LoadChunkLAYER_CONTAINER_FILES", 1);
    Layers::LayerContainer& volume = GetLayerContainer();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::wstring name;
        if (!in.ReadText(name))
            return LogFailure("Study::LoadChunkLAYER_CONTAINER_FILES", 2);
        volume.AddFileName(std::move(name));
    }
    return true;
}

// Errors follow the stored order: section 2 has 1 to 4, the cross-section values 5 to 13, the grid
// mode 14, the jaws start at 15 and 25, and sections 0 and 1 take 35 to 42. Values are stored as
// they are read, so a failure leaves the earlier ones applied.
bool Study::LoadChunkLAYER_CONTAINER_PARAMETERS(ChunkInput& in)
{
    LayerContainerViewState& parameters = GetLayerContainer().GetViewState();
    PanoramicCurves& curves = parameters.panoramicCurves;
    BoundedReader reader(in);
    reader.Section(parameters.sections[2], 1);
    ReadCrossSectionValues(reader, parameters, 5);
    // Unlike the values before it, the grid mode does not survive a chunk that ends early: the
    // local starts at 0 and is assigned regardless.
    std::int32_t gridMode = 0;
    reader.Read(gridMode, 14);
    parameters.slicesGridMode = gridMode;
    for (int jaw = 0; jaw < 2; ++jaw) {
        const int base = jaw == 0 ? 0 : 10;
        // Must come before GetCurrentCurve, which returns the curve of the selected jaw.
        curves.SetCurrentJaw(jaw);
        PanoramicCurves::Curve& curve = curves.GetCurrentCurve();
        reader.Read(curve.planeVectorA, 15 + base);
        reader.Read(curve.planeVectorB, 16 + base);
        // Starts at 0 so that a payload that ends here yields no points.
        std::uint32_t points = 0;
        reader.Read(points, 17 + base);
        for (std::uint32_t i = 0; i < points && reader.HasMore(); ++i) {
            Math::Point point;
            // The third point of the second jaw, with i = 2 and base = 10, reports error 228.
            if (!reader.Read(point, 100 * int(i < 20000000 ? i : 20000000) + 18 + base))
                break;
            if (IsRefusedControlPoint("Study::LoadChunkLAYER_CONTAINER_PARAMETERS", i, point))
                return false;
            curve.controlPoints.push_back(point);
            curves.CalculateTeethPositions();
        }
        // ReadToothPositions appends, so entries left by the calculation above must go first, or
        // they would stand beside the stored records.
        curve.toothPositions.clear();
        std::uint32_t positions = 0;
        reader.Read(positions, 19 + base);
        ReadToothPositions(reader, curve, positions, 20 + base);
    }
    // The selected jaw is not part of the chunk, so a load ends on jaw 0.
    curves.SetCurrentJaw(0);
    reader.Section(parameters.sections[0], 35);
    reader.Section(parameters.sections[1], 39);
    // One check at the end is enough because the reader keeps its first error and turns later
    // reads into no-ops.
    if (reader.GetFailure())
        return LogFailure("Study::LoadChunkLAYER_CONTAINER_PARAMETERS", reader.GetFailure());
    return true;
}

// This layout holds one set of control points and one pair of plane vectors for both jaws, and no
// tooth positions. The points come before the vectors here, the reverse of the current layout.
bool Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD(ChunkInput& in)
{
    LayerContainerViewState& parameters = GetLayerContainer().GetViewState();
    PanoramicCurves& curves = parameters.panoramicCurves;
    BoundedReader reader(in);
    reader.Section(parameters.sections[2], 1);
    curves.SetCurrentJaw(0);
    std::uint32_t points = 0;
    reader.Read(points, 5);
    for (std::uint32_t i = 0; i < points && reader.HasMore(); ++i) {
        Math::Point point;
        // With a factor of 10 in place of 100 the index cap is ten times higher and the product
        // again stays at 2000000000.
        if (!reader.Read(point, 10 * int(i < 200000000 ? i : 200000000) + 6))
            break;
        if (IsRefusedControlPoint("Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD", i, point))
            return false;
        curves.AddPointToBothJaws(point);
    }
    Math::Vector a;
    Math::Vector b;
    reader.Read(a, 7);
    reader.Read(b, 8);
    // Both jaws receive the same plane, and their tooth positions are calculated because the chunk
    // has none to read. The calculation follows the assignment so that it runs with the new plane
    // in place.
    for (int jaw : { 0, 1 }) {
        curves.SwitchJaw(jaw);
        curves.GetCurrentCurve().planeVectorA = a;
        curves.GetCurrentCurve().planeVectorB = b;
        curves.CalculateTeethPositions();
    }
    curves.SwitchJaw(0);
    ReadCrossSectionValues(reader, parameters, 9);
    std::int32_t gridMode = 0;
    reader.Read(gridMode, 18);
    parameters.slicesGridMode = gridMode;
    if (reader.GetFailure())
        return LogFailure("Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD", reader.GetFailure());
    return true;
}

// Supplies a separate curve for jaw 1 and leaves jaw 0 alone. It has to be read after the shared
// old chunk, which fills both jaws and would otherwise add its points to this curve.
bool Study::LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD(ChunkInput& in)
{
    PanoramicCurves& curves = GetLayerContainer().GetViewState().panoramicCurves;
    BoundedReader reader(in);
    curves.SetCurrentJaw(1);
    PanoramicCurves::Curve& curve = curves.GetCurrentCurve();
    std::uint32_t points = 0;
    reader.Read(points, 1);
    // Drops points already present, such as those the shared old chunk put in both jaws, so that
    // the two curves are not joined into one.
    curve.controlPoints.clear();
    for (std::uint32_t i = 0; i < points && reader.HasMore(); ++i) {
        Math::Point point;
        if (!reader.Read(point, 100 * int(i < 20000000 ? i : 20000000) + 2))
            break;
        if (IsRefusedControlPoint("Study::LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD", i, point))
            return false;
        curve.controlPoints.push_back(point);
        curves.CalculateTeethPositions();
    }
    reader.Read(curve.planeVectorA, 3);
    reader.Read(curve.planeVectorB, 4);
    std::uint32_t positions = 0;
    reader.Read(positions, 5);
    // The stored positions replace the calculated ones; if the payload ends before them, the list
    // stays empty.
    curve.toothPositions.clear();
    ReadToothPositions(reader, curve, positions, 6);
    curves.SetCurrentJaw(0);
    if (reader.GetFailure())
        return LogFailure("Study::LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD", reader.GetFailure());
    return true;
}

} // namespace Zelk::Studies

namespace Zelk::Studies {

// Uses the same codes as DispatchTreatmentChunk: 1 read, -1 failed, 0 unknown. Single ids are
// tried first, then the id ranges, then the other dispatchers.
int Study::DispatchVolumeAndPictureChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    switch (id) {
    case StudyChunkIds::kDicomBitmap:
        return result(LoadChunkDICOMBITMAP(in));
    case StudyChunkIds::kVoxelSize:
        return result(LoadChunkVOXELSIZE(in));
    case StudyChunkIds::kFilterRange:
        return result(LoadChunkFILTERRANGE(in));
    case StudyChunkIds::kFilterRange2:
        return result(LoadChunkFILTERRANGE2(in));
    case StudyChunkIds::kFirstName:
    case StudyChunkIds::kLastName:
    case StudyChunkIds::kBirthDate:
        return result(LoadChunkDicomText(in, id));
    case StudyChunkIds::kScanData:
        return result(LoadChunkSCANDATA(in));
    case StudyChunkIds::kLayerContainerFiles:
        return result(LoadChunkLAYER_CONTAINER_FILES(in));
    case StudyChunkIds::kLayerContainerParameters:
        return result(LoadChunkLAYER_CONTAINER_PARAMETERS(in));
    case StudyChunkIds::kLayerContainerParametersOld:
        return result(LoadChunkLAYER_CONTAINER_PARAMETERS_OLD(in));
    case StudyChunkIds::kLayerContainerParametersMandibleOld:
        return result(LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD(in));
    case StudyChunkIds::kGeometryPictures:
        return result(LoadChunkGEOMETRY_PICTURES(in));
    case StudyChunkIds::kAttachedFiles:
        return result(LoadChunkATTACHEDFILES(in));
    case StudyChunkIds::kGeometryAttachementFiles:
        return result(LoadChunkGeometryAttachementFiles(in));
    // Shares the reader of the region notes, which receives the id and can tell the two apart;
    // this id is matched before the range test below.
    case StudyChunkIds::kConsultationNotes:
        return result(LoadChunkREGIONNOTES(in, id));
    default:
        break;
    }
    // Both ends of the range belong to it, and the id goes along because one loader serves the
    // whole range.
    if (id >= StudyChunkIds::kInternalImageFirst && id <= StudyChunkIds::kInternalImage)
        return result(LoadChunkINTERNALIMAGE(in, id));
    if (id >= StudyChunkIds::kRegionNotesFirst && id <= StudyChunkIds::kRegionNotes)
        return result(LoadChunkREGIONNOTES(in, id));
    // A nonzero answer, including -1 for a failed load, ends the search, so a damaged chunk is not
    // offered to the next dispatcher.
    if (const int handled = DispatchCephalometryChunk(id, in))
        return handled;
    if (const int handled = DispatchToothMeasurementChunk(id, in))
        return handled;
    // Last in the chain, so its 0 means that no dispatcher recognised the id.
    return DispatchTreatmentChunk(id, in);
}

} // namespace Zelk::Studies
