#pragma once

namespace Zelk::History {

// What an undo command holds and what its swap does, named where the command is made: one list for
// every command that takes a kind, so that a maker reads what it records. Kinds live in memory
// only; no study file stores one.
enum Kind : int {
    // A copy of the target's state (or of the part the command names), exchanged with the live one.
    kState = 0,
    // The command holds what left its place (a contour's point, a contour out of its scene's map)
    // and puts it back on undo, after which it is kAdded.
    kRemoved = 1,
    // What joined is in its place and comes out on undo, after which the command holds it as
    // kRemoved.
    kAdded = 2,
    // A contour's finished flag and its edited-by-hand mark, exchanged with the contour's.
    kFinishedFlag = 3,
    kHandEditedMark = 4,
    // A bracket's settings as kState, and the bracket placed on its tooth again afterwards.
    kStateAndSeat = 5,
    // A volume's columns mirrored, its layers reversed, its rows mirrored: each its own inverse, so
    // the command keeps nothing.
    kColumnsMirrored = 6,
    kLayersReversed = 7,
    kRowsMirrored = 8,
};

} // namespace Zelk::History
