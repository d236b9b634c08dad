/*
 * Fixes the numbers by which chunks of a study file are told apart. The values are part of the
 * saved format: changing one makes existing files unreadable for that chunk, and reusing one makes
 * two kinds collide. The list is grouped by subject and not sorted by value, so a new id has to be
 * searched for in the whole list. The clinical card's reader also compares its ids by size, so
 * there a later version needs a larger number.
 */
#pragma once

#include <cstdint>

namespace Zelk::Studies {

// Chunk kinds of the study file that this library reads or writes so far. Where the low four bits
// are a per-kind version, the first and last id of the kind are given.
namespace StudyChunkIds {

constexpr std::uint32_t kPointToPointMeasurement = 0x41;
constexpr std::uint32_t kDicomBitmap = 0x100;
constexpr std::uint32_t kComparison = 0x202;
// Ids 0x300 to 0x303 belong to different kinds, so the low four bits are not a version in this
// block.
constexpr std::uint32_t kGeometryObjectOld = 0x300;
constexpr std::uint32_t kGeometryGroupOld = 0x301;
constexpr std::uint32_t kGeometry302 = 0x302;
constexpr std::uint32_t kGeometry303 = 0x303;
// The kind covers 0x310 to 0x312, and the version is the id's low four bits: 0x312 & 0xF is 2.
constexpr std::uint32_t kGeometryObjectFirst = 0x310;
// Lies below the last id of the kind, so code that accepts the kind must test the range and not
// just this value.
constexpr std::uint32_t kGeometryObjectWritten = 0x311;
constexpr std::uint32_t kGeometryObjectLast = 0x312;
constexpr std::uint32_t kGeometryGroupFirst = 0x320;
constexpr std::uint32_t kGeometryGroup = 0x324;
constexpr std::uint32_t kGeometryObjectSurgery = 0x331;
constexpr std::uint32_t kGeometryObjectSurgeryScale = 0x340;
constexpr std::uint32_t kGeometryObjectNamedMatrices = 0x350;
constexpr std::uint32_t kGeometryObjectTextures = 0x360;
// The old measurement kinds sit side by side at 0x400 to 0x402, while the later ones take a block
// of sixteen each, which leaves room for versions.
constexpr std::uint32_t kPointToPointMeasurementOld = 0x400;
constexpr std::uint32_t kAngleMeasurementOld = 0x401;
constexpr std::uint32_t kPointToPlaneMeasurementOld = 0x402;
constexpr std::uint32_t kPointToPointMeasurementMacro = 0x410;
constexpr std::uint32_t kAngleMeasurement = 0x420;
constexpr std::uint32_t kPointToPlaneMeasurement = 0x430;
constexpr std::uint32_t kOverjetMeasurement = 0x460;
constexpr std::uint32_t kOverbiteMeasurement = 0x470;
constexpr std::uint32_t kPlaneToPlaneMeasurement = 0x480;
constexpr std::uint32_t kSegmentMeasurement = 0x490;
constexpr std::uint32_t kSegmentAreaMeasurement = 0x4A0;
constexpr std::uint32_t kReferencePointMeasurement = 0x4B0;
constexpr std::uint32_t kGeometryNamedMatrices = 0x4D0;
constexpr std::uint32_t kCustomPlaneOld = 0x500;
constexpr std::uint32_t kCustomPlaneFirst = 0x510;
constexpr std::uint32_t kCustomPlane = 0x511;
constexpr std::uint32_t kSymetryAxisPoints = 0x700;
constexpr std::uint32_t kSymetryUpperJawPoints = 0x710;
constexpr std::uint32_t kSymetryLowerJawPoints = 0x720;
constexpr std::uint32_t kGrid = 0xA00;
constexpr std::uint32_t kNoteText = 0xA10;
constexpr std::uint32_t kGuideLine = 0xA20;
constexpr std::uint32_t kChecksum = 0xB00;
constexpr std::uint32_t kCustomViewLayoutOld = 0x1010;
constexpr std::uint32_t kCustomViewLayout = 0x1011;
constexpr std::uint32_t kPivotPoints = 0x1860;
// The range runs from here to 0x1872 and so includes 0x1871, which has no constant of its own.
constexpr std::uint32_t kNextGeometryFirst = 0x1870;
constexpr std::uint32_t kNextGeometryWritten = 0x1872;
constexpr std::uint32_t kZeroModel = 0x1890;
constexpr std::uint32_t kVersionHistory = 0x2700;
constexpr std::uint32_t kGeometryGroupMatrix = 0x2820;
// Needs more than 16 bits, so an id must not be narrowed to a 16-bit type.
constexpr std::uint32_t kGeometryObjectVertexExtra = 0x39441;

// Volume, picture, attached-file and note chunks.
constexpr std::uint32_t kVoxelSize = 0x200;
// Shares the block 0x200 to 0x209 with voxel size, comparison, names, birth date and scan data;
// each of these is a kind of its own.
constexpr std::uint32_t kFilterRange = 0x201;
constexpr std::uint32_t kFirstName = 0x203;
constexpr std::uint32_t kLastName = 0x204;
constexpr std::uint32_t kBirthDate = 0x205;
constexpr std::uint32_t kScanData = 0x209;
constexpr std::uint32_t kFilterRange2 = 0x210;
constexpr std::uint32_t kLayerContainerParametersOld = 0x1C00;
constexpr std::uint32_t kLayerContainerFiles = 0x1C10;
constexpr std::uint32_t kLayerContainerParameters = 0x1D00;
constexpr std::uint32_t kLayerContainerParametersMandibleOld = 0x1D10;
constexpr std::uint32_t kGeometryPictures = 0x4C0;
// The kind spans 0x600 to 0x604; 0x610 already belongs to the attached files.
constexpr std::uint32_t kInternalImageFirst = 0x600;
constexpr std::uint32_t kInternalImage = 0x604;
constexpr std::uint32_t kAttachedFiles = 0x610;
constexpr std::uint32_t kRegionNotesFirst = 0x620;
constexpr std::uint32_t kRegionNotes = 0x623;
// Has the same upper digits as the region notes, 0x620 to 0x623. Masking off the low four bits
// would therefore mix up the two kinds.
constexpr std::uint32_t kConsultationNotes = 0x629;
constexpr std::uint32_t kGeometryAttachementFiles = 0x1900;
constexpr std::uint32_t kCephalometry = 0x1101;
constexpr std::uint32_t kCephalometryPoint = 0x1202;
constexpr std::uint32_t kCephalometryLine = 0x1301;
constexpr std::uint32_t kCephalometryFunction = 0x1401;
constexpr std::uint32_t kCephalometryImage = 0x1500;
constexpr std::uint32_t kCephalometrySoftTissue = 0x1551;
constexpr std::uint32_t kCephalometryHelpLine = 0x1560;
// The block 0x2500 to 0x2506 is shared by setup distances, attachment types, attachment brackets,
// additional attachments and this kind. Compare whole ids here: 0x2503 and 0x2505 are one kind,
// and 0x2504 between them is another.
constexpr std::uint32_t kCephalometryDiagnosis = 0x2504;
constexpr std::uint32_t kToothMeasurement = 0x440;
constexpr std::uint32_t kParIndex = 0x800;
constexpr std::uint32_t kMacroProgram = 0xC00;
constexpr std::uint32_t kPhantoms = 0x2400;
constexpr std::uint32_t kBeforeTreatmentOld = 0xE30;
constexpr std::uint32_t kBeforeTreatment = 0xE31;
constexpr std::uint32_t kInsertParameters = 0x1A00;
constexpr std::uint32_t kLocks = 0x1B00;
// The clinical card: three versions (0x1B12 is none), and the answers the card chunk has no room
// for, in a chunk of their own after it that older readers skip.
constexpr std::uint32_t kClinicalCardFirst = 0x1B10;
// From this version on the card holds cephValues40to45; a 0x1B10 chunk goes without them.
constexpr std::uint32_t kClinicalCardSecond = 0x1B11;
// The version that SaveRusianData writes, and the first that ends with the fill date.
constexpr std::uint32_t kClinicalCard = 0x1B13;
// Lies in the same block as the card versions but is a different chunk, so a range test for the
// card must end at 0x1B13.
constexpr std::uint32_t kClinicalCardExtras = 0x1B18;
constexpr std::uint32_t kModelState = 0x960;
constexpr std::uint32_t kConeSize = 0x1850;
constexpr std::uint32_t kToothMeasurementPointToPTP = 0x450;
constexpr std::uint32_t kToothMeasurementPointToLine = 0x1B20;
// The upper and lower reference points of the tooth-measurement table (ids 126, 127); readers that
// do not know the id skip it.
constexpr std::uint32_t kToothMeasurementReferencePoint = 0x451;
constexpr std::uint32_t kAlignersMatrices = 0x2300;
constexpr std::uint32_t kAlignersDistances = 0x2450;
constexpr std::uint32_t kSetupDistances = 0x2500;
constexpr std::uint32_t kSpecialPoint = 0xE20;
constexpr std::uint32_t kAttachmentVectors = 0x2200;
constexpr std::uint32_t kBeforeSetupLengthsOld = 0x1B40;
constexpr std::uint32_t kBeforeSetupLengths = 0x1B41;
constexpr std::uint32_t kLabText = 0xE00;
constexpr std::uint32_t kBracketAttention = 0x4140;
constexpr std::uint32_t kToothContour = 0x900;
constexpr std::uint32_t kToothContourFirstSaved = 0x1700;
constexpr std::uint32_t kToothContourSecondSaved = 0x1750;
constexpr std::uint32_t kSegmentationStep = 0x1600;
constexpr std::uint32_t kSegmentationObject = 0x1650;


// Brackets, attachments, motion appliances, aligner limits and the patient record.
constexpr std::uint32_t kLabBracket958 = 0x958;
constexpr std::uint32_t kLabBracket959 = 0x959;
constexpr std::uint32_t kLabBracket95A = 0x95A;
constexpr std::uint32_t kLabBracket1020 = 0x1020;
constexpr std::uint32_t kLabBracket = 0x1021;
// The bracket versions and the slot chunk 0x1023 are neighbours; the slot holds separate data and
// must not be taken for a newer version.
constexpr std::uint32_t kLabBracketPlaySlot = 0x1022;
// A bracket's slot point and its distance to the crown's edge, as the seat left them; a file without
// it has them cut again on opening, and readers that do not know the id skip it.
constexpr std::uint32_t kLabBracketSlot = 0x1023;
constexpr std::uint32_t kLabBracketOffsets = 0x1800;
constexpr std::uint32_t kBracketsOnWire = 0x1810;
constexpr std::uint32_t kIpa = 0xE10;
constexpr std::uint32_t kAttachmentBrackets2502 = 0x2502;
constexpr std::uint32_t kAttachmentBrackets2510 = 0x2510;
constexpr std::uint32_t kAttachmentBrackets = 0x2511;
constexpr std::uint32_t kMotion = 0x1D60;
constexpr std::uint32_t kAttachmentTypes = 0x2501;
constexpr std::uint32_t kDsdAdditionalAttachments2503 = 0x2503;
constexpr std::uint32_t kDsdAdditionalAttachments2505 = 0x2505;
constexpr std::uint32_t kDsdAdditionalAttachments = 0x2506;
constexpr std::uint32_t kAlignersParameters = 0x2600;
constexpr std::uint32_t kAlignersLimitations = 0x2610;
constexpr std::uint32_t kAlignersMaxMovRot = 0x2620;
// The range starts at 0xF01, so its lowest version digit is 1 and not 0.
constexpr std::uint32_t kImplantFirst = 0xF01;
constexpr std::uint32_t kImplant = 0xF09;
constexpr std::uint32_t kJawMotion = 0x1000;
constexpr std::uint32_t kModelColors = 0x4123;
constexpr std::uint32_t kSoftTissueMultiplier = 0x4150;
constexpr std::uint32_t kMaxillaArch = 0x630;
// The points are a chunk of their own next to the arch, not version 1 of it; the mandible pair is
// built the same way.
constexpr std::uint32_t kMaxillaArchPoints = 0x631;
constexpr std::uint32_t kMandibleArch = 0x640;
constexpr std::uint32_t kMandibleArchPoints = 0x641;
constexpr std::uint32_t kArchCurveUpper = 0x2000;
constexpr std::uint32_t kArchCurveLower = 0x2100;
constexpr std::uint32_t kGavartArchUpper = 0xD00;
constexpr std::uint32_t kGavartArchLower = 0xD10;
constexpr std::uint32_t kGavartArchPoints = 0xD20;
constexpr std::uint32_t kGavartArchToothParameters = 0xD30;
constexpr std::uint32_t kGavartVectors = 0x2800;
constexpr std::uint32_t kGavartVectorsFlag = 0x2810;
constexpr std::uint32_t kPersonalInformation1880 = 0x1880;
constexpr std::uint32_t kPersonalInformation1881 = 0x1881;
constexpr std::uint32_t kPersonalInformation = 0x1882;
// Not known to older readers, which pass it over.
constexpr std::uint32_t kGuardians = 0x18A0;

} // namespace StudyChunkIds

} // namespace Zelk::Studies
