#pragma once

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// One object made of the teeth, attachments and jaw of one jaw: the teeth are united first, then
// the attachments (an attachment of type 2 is cut out as a recess), then the jaw or gingiva object.
// The upper merge takes visible objects only, the lower one hidden objects too. The new object gets
// a type of its own, is named "Upper atachement" or "Lower atachement" and is appended to the
// scene; the sources stay as they were. No undo step: the object stays until deleted by hand. A
// union without result leaves what was merged so far. GUI thread.
GeometryObject* MergeJawObjects(Geometry& scene, bool upper);

} // namespace Zelk::Geometry
