#!/usr/bin/python3
"""Rewrites the native pixel data of real DICOM files for the reader's tests.

  planar IN OUT         colour samples side by side become one plane per sample, frame by frame
  pad IN OUT BYTES      the pixel data gets BYTES zero bytes more (a negative count cuts it short)
  frames OUT IN...      one multi-frame file of single-frame files of one size, in the given order;
                        frame k has its rows turned round by 7 k, so that a file given twice still
                        makes frames that differ
  slices SOURCE DIR ORIENTATION [--from N] Z...
                        single-frame files DIR/s0.dcm... of the source's pixels with their rows turned
                        round by 7 k, numbered from 1, at the patient coordinate given on the axis
                        the normal follows (orientation as "1\\0\\0\\0\\1\\0": z); with --from the
                        files are DIR/sN.dcm... and k and the numbers start at N, so that a second
                        set beside the first has pixels of its own
  tag DIR KEYWORD VALUE K...
                        DIR/sK.dcm get this value of the data set's KEYWORD, or lose it for "-"
  shrink DIR K...       DIR/sK.dcm keep the top left quarter of their image (half the rows and columns)
  enhanced [--mixed] OUT IN...
                        one enhanced CT file of single-frame files, frames in the given order: each
                        frame's position in the Per-frame Functional Groups, pixel spacing, thickness
                        and orientation in the Shared Functional Groups, none at the top level; the
                        files' rescale in the Shared groups when they all give one, else in each
                        frame's groups; with --mixed the first file's in the Shared groups and a
                        frame's own only where it differs; each file's acquisition number as its
                        frame's Frame Acquisition Number, and, where the files' frames of reference
                        differ, each one's in its frame's item
  enhanced-each LIST    the same for each [OUT, [IN...]] of the JSON file LIST
  rescale DIR SLOPE INTERCEPT...
                        DIR/s0.dcm, s1.dcm... get these rescale slopes and intercepts, a pair each
  unplace DIR K...      DIR/sK.dcm lose their Image Position (Patient)
  number DIR N...       DIR/s0.dcm, s1.dcm... get these instance numbers
  spacing DIR K ROW COLUMN
                        DIR/sK.dcm gets this pixel spacing
  localizer SOURCE OUT  a coronal localizer (scout) of the study of the file SOURCE, in a series of
                        its own, as scanners write the scout beside the series
  planes IN OUT [--unplace K...] [--tilt K...]
                        the enhanced file IN with frame K's Plane Position taken out (--unplace), or
                        every frame's orientation in its own groups and frame K's turned 15 degrees
                        about the patient's X axis (--tilt, with or without frames)
  oddui IN OUT          the Series Instance UID gets an odd length and no pad byte
  cut IN OUT BYTES      the file's first BYTES bytes
"""
import json
import math
import sys

from pydicom import dcmread
from pydicom.datadict import dictionary_VR
from pydicom.dataset import Dataset
from pydicom.sequence import Sequence


def planar(source, target):
    ds = dcmread(source)
    samples = ds.SamplesPerPixel
    size = ds.Rows * ds.Columns * samples
    frames = int(getattr(ds, "NumberOfFrames", 1) or 1)
    data = bytes(ds.PixelData)
    out = bytearray()
    for f in range(frames):
        frame = data[f * size:(f + 1) * size]
        for s in range(samples):
            out += frame[s::samples]
    ds.PixelData = bytes(out) + data[frames * size:]
    ds.PlanarConfiguration = 1
    ds.save_as(target, write_like_original=False)


def pad(source, target, count):
    ds = dcmread(source)
    data = bytes(ds.PixelData)
    ds.PixelData = data + bytes(count) if count >= 0 else data[:count]
    ds.save_as(target, write_like_original=False)


def frames(target, sources):
    first = dcmread(sources[0])
    row = first.Columns * first.SamplesPerPixel * first.BitsAllocated // 8
    size = row * first.Rows
    data = b""
    for k, name in enumerate(sources):
        frame = bytes(dcmread(name).PixelData)[:size]
        turn = (7 * k * row) % size
        data += frame[turn:] + frame[:turn]
    first.PixelData = data
    first.NumberOfFrames = len(sources)
    first.save_as(target, write_like_original=False)


def turned(data, row, k):
    turn = (7 * k * row) % len(data)
    return data[turn:] + data[:turn]


def normal_axis(orientation):
    r, c = [float(v) for v in orientation[:3]], [float(v) for v in orientation[3:]]
    n = [r[1] * c[2] - r[2] * c[1], r[2] * c[0] - r[0] * c[2], r[0] * c[1] - r[1] * c[0]]
    return max(range(3), key=lambda i: abs(n[i]))


def slices(source, folder, orientation, zs, first=0):
    for k, z in enumerate(zs, first):
        ds = dcmread(source)
        row = ds.Columns * ds.BitsAllocated // 8
        ds.PixelData = turned(bytes(ds.PixelData), row, k)
        ds.InstanceNumber = k + 1
        ds.ImageOrientationPatient = orientation.split("\\")
        position = [float(v) for v in ds.ImagePositionPatient]
        position[normal_axis(ds.ImageOrientationPatient)] = z
        ds.ImagePositionPatient = position
        ds.save_as("%s/s%d.dcm" % (folder, k), write_like_original=False)


def rescale_of(ds):
    if "RescaleSlope" not in ds and "RescaleIntercept" not in ds:
        return None
    return (str(getattr(ds, "RescaleSlope", "1")), str(getattr(ds, "RescaleIntercept", "0")))


def transformation(value):
    item = Dataset()
    item.RescaleIntercept = value[1]
    item.RescaleSlope = value[0]
    item.RescaleType = "HU"
    return Sequence([item])


def enhanced(target, sources, mixed=False):
    first = dcmread(sources[0])
    rescales = [rescale_of(dcmread(name)) for name in sources]
    references = set(str(getattr(dcmread(name), "FrameOfReferenceUID", "")) for name in sources)
    shared_rescale = rescales[0] if mixed or len(set(rescales)) == 1 else None
    data = b""
    frames = []
    for k, name in enumerate(sources):
        ds = dcmread(name)
        data += bytes(ds.PixelData)
        position = Dataset()
        position.ImagePositionPatient = ds.ImagePositionPatient
        item = Dataset()
        item.PlanePositionSequence = Sequence([position])
        content = Dataset()
        content.InStackPositionNumber = int(ds.InstanceNumber)
        if "AcquisitionNumber" in ds:
            content.FrameAcquisitionNumber = int(ds.AcquisitionNumber)
        item.FrameContentSequence = Sequence([content])
        if len(references) > 1:
            item.FrameOfReferenceUID = ds.FrameOfReferenceUID
        if rescales[k] is not None and rescales[k] != shared_rescale:
            item.PixelValueTransformationSequence = transformation(rescales[k])
        frames.append(item)
    measures = Dataset()
    measures.PixelSpacing = first.PixelSpacing
    measures.SliceThickness = first.SliceThickness
    orientation = Dataset()
    orientation.ImageOrientationPatient = first.ImageOrientationPatient
    shared = Dataset()
    shared.PixelMeasuresSequence = Sequence([measures])
    shared.PlaneOrientationSequence = Sequence([orientation])
    if shared_rescale is not None:
        shared.PixelValueTransformationSequence = transformation(shared_rescale)
    if len(references) > 1:
        delattr(first, "FrameOfReferenceUID")
    for keyword in ("ImagePositionPatient", "ImageOrientationPatient", "PixelSpacing", "SliceThickness",
                    "InstanceNumber", "RescaleSlope", "RescaleIntercept", "RescaleType", "AcquisitionNumber"):
        if keyword in first:
            delattr(first, keyword)
    first.SharedFunctionalGroupsSequence = Sequence([shared])
    first.PerFrameFunctionalGroupsSequence = Sequence(frames)
    first.SOPClassUID = "1.2.840.10008.5.1.4.1.1.2.1"
    first.file_meta.MediaStorageSOPClassUID = first.SOPClassUID
    first.NumberOfFrames = len(sources)
    first.PixelData = data
    first.save_as(target, write_like_original=False)


def tag(folder, keyword, value, ks):
    for k in ks:
        name = "%s/s%d.dcm" % (folder, k)
        ds = dcmread(name)
        if value == "-":
            delattr(ds, keyword)
        elif dictionary_VR(keyword) in ("US", "UL", "SS", "SL"):
            setattr(ds, keyword, int(value))
        else:
            setattr(ds, keyword, value)
        ds.save_as(name, write_like_original=False)


def shrink(folder, ks):
    for k in ks:
        name = "%s/s%d.dcm" % (folder, k)
        ds = dcmread(name)
        size = ds.BitsAllocated // 8
        rows, columns = ds.Rows // 2, ds.Columns // 2
        data = bytes(ds.PixelData)
        row = ds.Columns * size
        ds.PixelData = b"".join(data[r * row:r * row + columns * size] for r in range(rows))
        ds.Rows, ds.Columns = rows, columns
        ds.save_as(name, write_like_original=False)


def rescale(folder, values):
    for k in range(len(values) // 2):
        name = "%s/s%d.dcm" % (folder, k)
        ds = dcmread(name)
        ds.RescaleSlope = values[2 * k]
        ds.RescaleIntercept = values[2 * k + 1]
        ds.save_as(name, write_like_original=False)


def unplace(folder, ks):
    for k in ks:
        name = "%s/s%d.dcm" % (folder, k)
        ds = dcmread(name)
        del ds.ImagePositionPatient
        ds.save_as(name, write_like_original=False)


def number(folder, numbers):
    for k, n in enumerate(numbers):
        name = "%s/s%d.dcm" % (folder, k)
        ds = dcmread(name)
        ds.InstanceNumber = n
        ds.save_as(name, write_like_original=False)


def spacing(folder, k, row, column):
    name = "%s/s%d.dcm" % (folder, k)
    ds = dcmread(name)
    ds.PixelSpacing = [row, column]
    ds.save_as(name, write_like_original=False)


def localizer(source, target):
    ds = dcmread(source)
    ds.ImageType = ["ORIGINAL", "PRIMARY", "LOCALIZER"]
    ds.SeriesInstanceUID = ds.SeriesInstanceUID + ".9"
    ds.SOPInstanceUID = ds.SOPInstanceUID + ".9"
    ds.file_meta.MediaStorageSOPInstanceUID = ds.SOPInstanceUID
    ds.ImageOrientationPatient = ["1", "0", "0", "0", "0", "-1"]
    ds.InstanceNumber = 1
    ds.save_as(target, write_like_original=False)


def planes(source, target, unplaced, tilted, own):
    ds = dcmread(source)
    frames = ds.PerFrameFunctionalGroupsSequence
    for k in unplaced:
        del frames[k].PlanePositionSequence
    if own:
        shared = ds.SharedFunctionalGroupsSequence[0]
        orientation = [float(v) for v in shared.PlaneOrientationSequence[0].ImageOrientationPatient]
        del shared.PlaneOrientationSequence
        c, s = math.cos(math.radians(15)), math.sin(math.radians(15))
        for k, item in enumerate(frames):
            own = list(orientation)
            if k in tilted:
                for d in (0, 3):
                    y, z = own[d + 1], own[d + 2]
                    own[d + 1], own[d + 2] = c * y - s * z, s * y + c * z
            plane = Dataset()
            plane.ImageOrientationPatient = ["%.6f" % v for v in own]
            item.PlaneOrientationSequence = Sequence([plane])
    ds.save_as(target, write_like_original=False)


def oddui(source, target):
    ds = dcmread(source)
    ds.SeriesInstanceUID = "1.2.3.45"
    ds.save_as(target, write_like_original=False)
    with open(target, "rb") as f:
        data = f.read()
    element = b"\x20\x00\x0e\x00UI\x08\x001.2.3.45"
    assert data.count(element) == 1
    with open(target, "wb") as f:
        f.write(data.replace(element, b"\x20\x00\x0e\x00UI\x07\x001.2.3.4"))


def cut(source, target, count):
    with open(source, "rb") as f:
        data = f.read()
    with open(target, "wb") as f:
        f.write(data[:count])


def main():
    command = sys.argv[1]
    if command == "planar":
        planar(sys.argv[2], sys.argv[3])
    elif command == "pad":
        pad(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif command == "frames":
        frames(sys.argv[2], sys.argv[3:])
    elif command == "slices":
        first, zs = 0, sys.argv[5:]
        if zs and zs[0] == "--from":
            first, zs = int(zs[1]), zs[2:]
        slices(sys.argv[2], sys.argv[3], sys.argv[4], [float(z) for z in zs], first)
    elif command == "tag":
        tag(sys.argv[2], sys.argv[3], sys.argv[4], [int(k) for k in sys.argv[5:]])
    elif command == "shrink":
        shrink(sys.argv[2], [int(k) for k in sys.argv[3:]])
    elif command == "enhanced":
        mixed = sys.argv[2] == "--mixed"
        arguments = sys.argv[3:] if mixed else sys.argv[2:]
        enhanced(arguments[0], arguments[1:], mixed)
    elif command == "enhanced-each":
        with open(sys.argv[2]) as listing:
            for target, sources in json.load(listing):
                enhanced(target, sources)
    elif command == "rescale":
        rescale(sys.argv[2], sys.argv[3:])
    elif command == "unplace":
        unplace(sys.argv[2], [int(k) for k in sys.argv[3:]])
    elif command == "number":
        number(sys.argv[2], [int(n) for n in sys.argv[3:]])
    elif command == "spacing":
        spacing(sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5])
    elif command == "localizer":
        localizer(sys.argv[2], sys.argv[3])
    elif command == "planes":
        unplaced, tilted, into = [], [], None
        own = "--tilt" in sys.argv[4:]
        for argument in sys.argv[4:]:
            if argument in ("--unplace", "--tilt"):
                into = unplaced if argument == "--unplace" else tilted
            else:
                into.append(int(argument))
        planes(sys.argv[2], sys.argv[3], unplaced, tilted, own)
    elif command == "oddui":
        oddui(sys.argv[2], sys.argv[3])
    elif command == "cut":
        cut(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
