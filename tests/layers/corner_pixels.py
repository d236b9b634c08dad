#!/usr/bin/python3
"""Prints, as JSON, where pydicom says the corner pixels of each frame of the given files lie in the
patient and the value each holds.

For every file: {"path": ..., "frames": [[corner, ...], ...], "oblique": off the patient's axes, "rows": ...,
"columns": ...} with a corner as
{"position": [x, y, z], "value": v}, the position Image Position plus column x column spacing along
the row direction plus row x row spacing along the column direction, the value the stored sample
(shifted down from its high bit, masked to its stored bits, two's complement where signed) rescaled;
or {"path": ..., "skip": why} for a file that gives no plane or no grey pixels pydicom decodes."""
import json
import sys

import numpy
from pydicom import dcmread


def first(ds, sequence, keyword):
    """The value of keyword in the first item of sequence within ds, or None."""
    items = getattr(ds, sequence, None)
    if not items:
        return None
    return getattr(items[0], keyword, None)


def frame_planes(ds, frames):
    """(position, orientation, spacing) of each frame, from the functional groups or the data set."""
    shared = ds.SharedFunctionalGroupsSequence[0] if "SharedFunctionalGroupsSequence" in ds else None
    per_frame = ds.PerFrameFunctionalGroupsSequence if "PerFrameFunctionalGroupsSequence" in ds else None
    planes = []
    for k in range(frames):
        own = per_frame[k] if per_frame is not None and k < len(per_frame) else None
        def group(sequence, keyword, top):
            for item in (own, shared):
                if item is not None:
                    value = first(item, sequence, keyword)
                    if value is not None:
                        return value
            return getattr(ds, top, None)
        position = group("PlanePositionSequence", "ImagePositionPatient", "ImagePositionPatient")
        orientation = group("PlaneOrientationSequence", "ImageOrientationPatient", "ImageOrientationPatient")
        spacing = group("PixelMeasuresSequence", "PixelSpacing", "PixelSpacing")
        planes.append((position, orientation, spacing))
    return planes


def rescale(ds, k):
    per_frame = ds.PerFrameFunctionalGroupsSequence if "PerFrameFunctionalGroupsSequence" in ds else None
    shared = ds.SharedFunctionalGroupsSequence[0] if "SharedFunctionalGroupsSequence" in ds else None
    for item in ((per_frame[k] if per_frame is not None and k < len(per_frame) else None), shared):
        if item is not None:
            slope = first(item, "PixelValueTransformationSequence", "RescaleSlope")
            if slope is not None:
                intercept = first(item, "PixelValueTransformationSequence", "RescaleIntercept")
                return float(slope), float(intercept or 0)
    return float(getattr(ds, "RescaleSlope", 1) or 1), float(getattr(ds, "RescaleIntercept", 0) or 0)


def describe(path):
    ds = dcmread(path, force=True)
    if int(getattr(ds, "SamplesPerPixel", 1)) != 1:
        return {"skip": "not grey"}
    frames = int(getattr(ds, "NumberOfFrames", 1) or 1)
    planes = frame_planes(ds, frames)
    if any(p is None or o is None or s is None for p, o, s in planes):
        return {"skip": "no plane"}
    try:
        pixels = ds.pixel_array
    except Exception as error:  # no handler for its transfer syntax
        return {"skip": "pixels not decoded: %s" % error}
    pixels = pixels.reshape((frames, ds.Rows, ds.Columns))
    allocated, stored, high = ds.BitsAllocated, ds.BitsStored, ds.HighBit
    words = pixels.astype(numpy.int64) & ((1 << allocated) - 1)
    words = (words >> (high + 1 - stored)) & ((1 << stored) - 1)
    if ds.PixelRepresentation == 1:
        words = numpy.where(words >= 1 << (stored - 1), words - (1 << stored), words)
    # Off the patient's axes by more than a hundredth: no axis-aligned volume holds its pixels where
    # the file puts them.
    oblique = any(min(abs(float(v)), abs(1 - abs(float(v)))) > 0.01 for _, o, _ in planes for v in o)
    out = []
    for k, (position, orientation, spacing) in enumerate(planes):
        ipp = numpy.array([float(v) for v in position])
        row = numpy.array([float(v) for v in orientation[:3]])
        column = numpy.array([float(v) for v in orientation[3:]])
        row_spacing, column_spacing = float(spacing[0]), float(spacing[1])
        slope, intercept = rescale(ds, k)
        corners = []
        for r in (0, ds.Rows - 1):
            for c in (0, ds.Columns - 1):
                where = ipp + c * column_spacing * row + r * row_spacing * column
                value = float(words[k, r, c]) * slope + intercept
                corners.append({"position": [float(x) for x in where], "value": value})
        out.append(corners)
    return {"frames": out, "oblique": oblique, "rows": int(ds.Rows), "columns": int(ds.Columns)}


def main():
    result = []
    for path in sys.argv[1:]:
        entry = {"path": path}
        try:
            entry.update(describe(path))
        except Exception as error:
            entry["skip"] = "not read: %s" % error
        result.append(entry)
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main()
