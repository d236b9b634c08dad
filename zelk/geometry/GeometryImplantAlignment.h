#pragma once

namespace Zelk::Geometry {

class Geometry;

// Making the selected implant follow the leading implant, or its abutment the leading abutment.
// GUI thread.

// Turns the selected implant so that its axis is parallel to the leading implant's, the middle of
// its body staying in place; one undo step. Nothing without a selected or a leading implant.
void AlignToLeading(Geometry& scene);

enum class AbutmentAlignment {
    Aligned,
    // No selected implant, no leading abutment, or no abutment to set.
    Nothing,
    // The top segment would lean more than 45 degrees; nothing changed. The caller warns: "Can not
    // align selected abutment: top segment angle would be too wide" (title "Warning").
    TooWide,
};

// Sets the top-segment angles of the selected implant's abutment so that the segment points the way
// the leading abutment's does; one undo step.
AbutmentAlignment AlignAbutment(Geometry& scene);

} // namespace Zelk::Geometry
