/*
 * Gives the scene's part headers one common set of names for pointers, references and function
 * signatures without pulling in the class definitions. Code that calls members, takes a size or
 * derives from one of these types must include the defining header itself. The standard headers
 * and SceneModes.h come along for whoever includes this one.
 */
#pragma once

// The types the scene's parts name, declared only, so that a part header stays small.

#include "zelk/geometry/SceneModes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QPointF;
class QString;

namespace Zelk::Arches {
class Arch;
class ArchCurve;
// Keep class or struct as in the definition: compilers warn about a mismatch, and MSVC encodes the
// keyword in mangled names, which can break linking.
struct GavartArch;
} // namespace Zelk::Arches
namespace Zelk::Brackets {
class BracketScene;
class Motion;
class ToothBracket;
struct ToothSurface;
} // namespace Zelk::Brackets
namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours
namespace Zelk::History {
class HistorySet;
class HistoryUpdateCounter;
} // namespace Zelk::History
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Math {
class BoundingBox;
struct Color;
struct GeometryObjectPoint;
class MD5;
class Matrix;
class Point;
class Vector;
struct VolumePoint;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class Analyse;
class CustomPlane;
struct GuideLine;
struct MacroPrograms;
class Measurement;
class MeasurementScene;
class PARIndexAnalyse;
struct Symetry;
} // namespace Zelk::Measurements
namespace Zelk::NamedMatrices {
class NamedMatricesManager;
}
namespace Zelk::OpenGL {
class BigImageWithMatrix;
}
namespace Zelk::Notes {
struct NoteAttachment;
struct RegionNote;
} // namespace Zelk::Notes
namespace Zelk::Studies {
struct RusianData;
class Study;
} // namespace Zelk::Studies
namespace Zelk::Utils {
class Progress;
}
namespace Zebris {
// This namespace stands beside Zelk, not inside it; declaring it within Zelk would name a
// different type.
struct JawMotionData;
}

namespace Zelk::Geometry {

// A std::unique_ptr to a type declared here needs the full definition wherever its destructor is
// instantiated.
struct AttachedFile;
class AxisHandle;
class Geometry;
class GeometryConfirmation;
class GeometryGroup;
class GeometryObject;
class GeometryObjectBracket;
class GeometryObjectScene;
class GeometryObserver;
class GeometryParameters;
class Grid;
class Moveable;
class PickToolHandler;
struct LabModel;
struct ToothLayoutRequest;
class SceneDisplayState;
class SceneImplant;
class SceneTreatmentState;
class Selection;
class SetupDistances;
struct SetupStepState;

} // namespace Zelk::Geometry
