#pragma once

namespace Zelk::Geometry {

// What a change of one field of the scene's parameter block does besides storing the value, as the
// field table gives it: whether it records the block for undo first (and then an equal value, or
// one within GeometryParameters::kPlacementTolerance, changes nothing) and which notifications
// follow. Every field has a rule, named for what the field is (the four names below); kPlain, no
// rule at all, is what the generated code tests against.
// Inside a ParameterChange the setter compares and marks; the change records once and notifies once.
enum ParameterRule : unsigned {
    kPlain = 0,
    kUndo = 1u << 0,
    kUndoWithin = 1u << 1,
    kNotifyModified = 1u << 2,
    kNotifyRepaint = 1u << 3,
    kNotifyComponents = 1u << 4,
    kNotifyGeometry = 1u << 5,
    // Compares first, so that an equal value is no change; on its own nothing is recorded or sent.
    kCompare = 1u << 7,
    kNotifyAll = kNotifyModified | kNotifyRepaint | kNotifyComponents | kNotifyGeometry,
    // What a field is names its rule; a row that needs other notifications says why beside it.
    // An edit of the plan: an undo step, then the study is marked modified and the tabs and the
    // views refresh.
    kEdit = kUndo | kNotifyModified | kNotifyComponents | kNotifyRepaint,
    // An edit of the plan placed by dragging (a picture's placement): as kEdit, but a move within
    // GeometryParameters::kPlacementTolerance is none.
    kPlacement = kUndoWithin | kNotifyModified | kNotifyComponents | kNotifyRepaint,
    // A selection, a tool's state (what a pick tool collects, the tool itself) or a display switch:
    // an undo step of its own, then the tabs and the views refresh; the study stays unmodified.
    kWorkingState = kUndo | kNotifyComponents | kNotifyRepaint,
    // View state: the tabs and the views refresh; nothing is recorded and the study stays
    // unmodified.
    kView = kNotifyComponents | kNotifyRepaint,
    // For a ParameterChange only: it sends nothing, its caller notifies the whole operation. A bit of
    // its own, so that a field's rule handed to a change never reads as this.
    kCallerNotifies = 1u << 8,
    // For a ParameterChange only: what the fields record goes into the change's set, and nowhere
    // when it has none (no undo step of its own).
    kIntoSetOnly = 1u << 9,
    // For a ParameterChange only: the fields an operation stores on its way, when the operation
    // records and refreshes its whole change itself.
    kStoreOnly = kCallerNotifies | kIntoSetOnly,
};

} // namespace Zelk::Geometry
