#pragma once

namespace Zelk::Geometry {

class Geometry;

// Unites every tooth of the scene that has attachments with them into one new object, in the
// order of the object list as it stood at the call. The new object is named after the tooth with
// " + attachments", has the tooth's type code plus one and stands just before the first object of
// the tooth's type code; the tooth and its attachments are hidden (one undo step each) and marked as
// replaced. A union that fails stops the whole command; what was built before stays. Returns the
// number of objects made. GUI thread: the unions run on it.
int CombineTeethWithAttachments(Geometry& scene);

} // namespace Zelk::Geometry
