#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Layers {

class DicomStream;

// One DICOM file (with or without its preamble, or a bare data set) read into the few fields the
// volume needs, and, unless only the header is asked for, its frames as 16-bit samples + 8000H.
// One object reads one file: a second LoadFile would mix two files.
class DicomLoader {
public:
    struct Frame {
        std::vector<std::uint16_t> samples;
    };
    struct Rescale {
        float slope = 1.0f;
        float intercept = 0.0f;
    };
    // Where one frame of a multi-frame file lies, as its item of the per-frame groups gives it, or
    // the file's own orientation and spacing where the item gives none.
    struct FramePlane {
        Math::Point position;
        bool hasPosition = false;
        Math::Vector orientation[2];
        float pixelSpacing[2] = { 0.0f, 0.0f };
        // Its Frame Acquisition Number, and a frame of reference its item gives; else the file's.
        std::int32_t acquisitionNumber = -1;
        bool hasAcquisitionNumber = false;
        std::string frameOfReferenceUID;
    };

    DicomLoader();
    ~DicomLoader();
    DicomLoader(const DicomLoader&) = delete;
    DicomLoader& operator=(const DicomLoader&) = delete;

    // True when the file was consumed to its last byte and at least one known element was read.
    bool LoadFile(const std::wstring& path, bool headerOnly);
    // The same for the bytes of a file already in memory.
    bool LoadBuffer(const std::uint8_t* data, std::size_t size, bool headerOnly);

    std::string GetNameBeforeComma() const;
    std::string GetNameAfterComma() const;
    // The patient's family and given names in UTF-8, decoded by the declared character set. DICOM
    // separates them with "^" (the first group of the value, before any "="); a value without one is
    // split at its first comma.
    std::string GetPatientLastName() const;
    std::string GetPatientFirstName() const;
    unsigned GetImagePositionCount() const { return unsigned(imagePositions.size()); }
    float GetImagePositionX(unsigned index) const;
    float GetImagePositionY(unsigned index) const;
    float GetImagePositionZ(unsigned index) const;
    // Frame k's rescale: its own where the per-frame groups give it, else the file's.
    Rescale GetFrameRescale(std::size_t frame) const;
    // Whether the file is a DICOMDIR: a directory of other files, no image.
    bool IsDirectory() const { return mediaStorageClassUID == "1.2.840.10008.1.3.10"; }
    // Whether Image Type (0008,0008) names the image a localizer (a scout).
    bool IsLocalizer() const;
    // After a header-only read: whether the pixel data passed over can hold the frames the header
    // claims (native data their bytes, compressed data the fewest bytes its coding needs), so that nothing is made for a claimed image before its pixels are there. False
    // sets failure.
    bool HoldsItsPixels();
    // Orientations (row and column directions) of one stack agree to a thousandth in each component:
    // one scanner writes them alike, and slices a fraction of a degree apart are of another stack.
    static bool SameOrientation(const Math::Vector a[2], const Math::Vector b[2]);
    // Pixel spacings of one stack agree to a thousandth of their size.
    static bool SameSpacing(const float a[2], const float b[2]);

    bool headerOnly = false;
    bool elementRecorded = false;
    std::vector<Frame> frames;
    // Every frame's position, or the file's one; empty when not every frame gives one.
    std::vector<Math::Point> imagePositions;
    // One per frame when the per-frame groups place any frame; empty otherwise. imageOrientation and
    // pixelSpacing are then those of most frames.
    std::vector<FramePlane> framePlanes;
    std::string patientName;
    // (0008,0005) as read, e.g. "ISO_IR 100"; empty when the file declares none.
    std::string specificCharacterSet;
    std::string patientBirthDate;
    float sliceThickness = 0.0f;
    float spacingBetweenSlices = 0.0f;
    float pixelSpacing[2] = { 0.0f, 0.0f };
    // The file's rescale: the shared groups' where they give it, else the data set's.
    float rescaleSlope = 1.0f;
    float rescaleIntercept = 0.0f;
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    // As the file gives them: a frame's samples are its stored bytes or words, which the series
    // loader masks to bitsStored below highBit.
    std::uint16_t bitsAllocated = 0;
    std::uint16_t bitsStored = 0;
    std::uint16_t highBit = 0;
    // 0 unsigned, 1 two's complement.
    std::uint16_t pixelRepresentation = 0;
    std::uint16_t numberOfFrames = 1;
    std::uint16_t samplesPerPixel = 0;
    // (0028,0006): 0 samples of a pixel side by side, 1 one plane per sample.
    std::uint16_t planarConfiguration = 0;
    // (0028,0004) without its pad, e.g. "MONOCHROME2", "RGB"; empty when the file gives none.
    std::string photometricInterpretation;
    std::int32_t instanceNumber = -1;
    bool hasInstanceNumber = false;
    // (0020,0012) of the data set itself.
    std::int32_t acquisitionNumber = -1;
    bool hasAcquisitionNumber = false;
    // 0 implicit VR little endian, 1 explicit VR little endian, 2 explicit VR big endian.
    std::int32_t transferSyntax = 1;
    // 0 native, 1 lossless JPEG, 2 JPEG baseline or extended, 3 JPEG 2000, 4 a syntax not decoded.
    std::int32_t pixelEncoding = 0;
    std::string transferSyntaxUID;
    // (0002,0002) of the file's meta information.
    std::string mediaStorageClassUID;
    std::string patientOrientation;
    std::string seriesInstanceUID;
    std::string studyInstanceUID;
    // (0020,0052) of the data set itself; empty when it gives none.
    std::string frameOfReferenceUID;
    // (0008,0008) as read, its values joined by "\\".
    std::string imageType;
    Math::Vector imageOrientation[2];
    std::string studyTime;
    std::string studyDate;
    std::string imageAreaDoseProduct;
    // Why the file was refused, in a few words for the user (also logged); empty when it was not, or
    // when nothing in it reads as DICOM.
    std::string failure;

private:
    enum class Encoding { Guess, Implicit };
    struct Element;

    bool ReadStream(const std::string& name);
    bool ReadFilePrefix();
    bool ReadNextElement(bool& inSequence, Encoding encoding, int depth);
    bool ReadExplicitLength(Element& element);
    bool ReadElementValue(Element& element, Encoding encoding, int depth);
    bool ReadSequence(std::uint32_t tag, std::uint64_t length, Encoding encoding, int depth);
    bool ReadItems(std::uint64_t end, Encoding encoding, int depth);
    // Undefined lengths run to their delimiter; itemBytes, where given, adds up their items' lengths.
    bool SkipValue(std::uint64_t length, std::uint64_t* itemBytes = nullptr);
    bool ReadKnownElement(const Element& element);
    bool ReadText(std::uint64_t length, std::string& out);
    bool ReadUnsigned16(std::uint64_t length, std::uint16_t& field);
    bool ReadTransferSyntax(std::uint64_t length);
    bool ReadImagePosition(std::uint64_t length);
    bool ReadPixelSpacing(std::uint64_t length);
    bool ReadImageOrientation(std::uint64_t length);
    bool ReadRescale(std::uint64_t length, bool slope);

    // Pixel readers.
    bool ReadPixelData(std::uint64_t length);
    bool ReadRawPixelData(std::uint64_t length);
    bool ReadJPEGLosslessFirstOrderReadDataAsSequence();
    bool Refuse(const std::string& reason);
    // A value longer than the bytes left: the file was cut short.
    bool EndsEarly(std::uint64_t length);
    // A fault in the file's structure, given as the reason when nothing more telling was.
    bool Damaged(const std::string& reason);
    // The per-frame positions replace the file's own once every frame gave one; the orientation and
    // spacing most frames give replace the file's.
    void TakeFramePlanes();
    // The plane of the per-frame item being read; null for an item beyond the frames.
    FramePlane* CurrentFramePlane();
    // The shared groups' rescale replaces the data set's.
    void TakeSharedRescale();
    bool ReadRLECompressedPixelData(std::uint64_t length);

    std::unique_ptr<DicomStream> m_stream;
    bool m_implicitDataSet = false;
    bool m_pixelDataRead = false;
    // What a header-only read passed over: the pixel data element, its length (undefined when
    // encapsulated) and the bytes of its items.
    bool m_pixelDataSeen = false;
    // The data set's own pixel data was reached: the last element read.
    bool m_topPixelData = false;
    bool m_privateRle = false;
    std::uint64_t m_pixelDataLength = 0;
    std::uint64_t m_pixelItemBytes = 0;
    bool m_prefixFound = false;
    // The element being read, for the reason of a file that ends inside it.
    std::uint32_t m_currentTag = 0;
    // Items of the Per-frame Functional Groups: the depth of their delimiters while inside, and the
    // item (frame) being read, -1 outside.
    int m_perFrameDepth = -1;
    int m_frameItem = -1;
    // What the items gave, by frame; an orientation or spacing not given is zero.
    std::vector<FramePlane> m_framePlanes;
    // A rescale of the shared groups, or of one frame; a value not given leaves the file's.
    struct GivenRescale {
        Rescale value;
        bool hasSlope = false;
        bool hasIntercept = false;
    };
    bool m_inShared = false;
    GivenRescale m_sharedRescale;
    std::vector<GivenRescale> m_frameRescales;
};

} // namespace Zelk::Layers
