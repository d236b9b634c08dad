#pragma once

namespace Zelk::Geometry {

// What a change of one field of the scene's parameter block does besides storing the value, as the
// field table gives it: whether it records the block for undo first (and then an equal value, or
// one within GeometryParameters::kPlacementTolerance, changes nothing) and which notifications
// follow. Every field has a rule; kPlain, no rule at all, is what the generated code tests against.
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
    // A caller that does not record (record = false) only stores: no notification either.
    kQuietUnrecorded = 1u << 6,
    // An edit of the plan: an undo step, then the study is marked modified and the tabs and the
    // views refresh.
    kEdit = kUndo | kNotifyModified | kNotifyComponents | kNotifyRepaint,
    // A display change kept with the study: an undo step, then the study is marked modified and the
    // objects, the tabs and the views refresh.
    kDisplay = kUndo | kNotifyAll,
    // View state: the tabs and the views refresh; nothing is recorded and the study stays unmodified.
    kView = kNotifyComponents | kNotifyRepaint,
    // What only the views draw, such as a picture's opacity: a repaint, nothing recorded.
    kRepaintView = kNotifyRepaint,
    // A display switch: an undo step of its own, then the tabs and the views refresh.
    kSwitch = kUndo | kNotifyComponents | kNotifyRepaint,
    // What a pick tool collects and how it collects it (the superimposition's point lists and its
    // single mode, the coordinate-system points, the cutting polygon, the wafer plane, the
    // drill-guide region): an undo step of its own, then the tabs and the views refresh; the study stays
    // unmodified.
    kPicking = kUndo | kNotifyComponents | kNotifyRepaint,
    // The selection (the selected object or group, the object a tool works on): an undo step of its
    // own, then the tabs and the views refresh; the study stays unmodified.
    kSelection = kUndo | kNotifyComponents | kNotifyRepaint,
    // What only the objects' drawing shows, such as the movement handles: the objects are drawn
    // again; nothing recorded, the study not marked modified.
    kObjectsView = kNotifyGeometry,
    // An edit of the set-up's stages: an undo step, then the study is marked modified and the objects
    // and the tabs refresh.
    kStaging = kUndo | kNotifyModified | kNotifyGeometry | kNotifyComponents,
    // What a tab keeps with the study for its own drawing, written from its own refresh: compared and
    // stored, nothing recorded and nothing sent (the tab that writes it already shows it).
    kTabOwned = kCompare,
    // An edit when the caller records it; otherwise a plain store, for a refresh that brings the
    // field in line with what the views already show.
    kEditWhenRecorded = kEdit | kQuietUnrecorded,
    // A display change kept with the study when the caller records it; otherwise a plain store, for
    // an operation that records the block and notifies its whole change itself.
    kDisplayWhenRecorded = kDisplay | kQuietUnrecorded,
    // A picture placement: an undo step of its own unless the move is within the tolerance, then
    // the study, the tabs and the views hear of it.
    kPlacement = kUndoWithin | kNotifyModified | kNotifyComponents | kNotifyRepaint,
    // For a ParameterChange only: it sends nothing, its caller notifies the whole operation. A bit of
    // its own, so that a field's rule handed to a change never reads as this.
    kCallerNotifies = 1u << 8,
};

} // namespace Zelk::Geometry
