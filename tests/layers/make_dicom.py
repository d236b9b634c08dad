#!/usr/bin/python3
"""Writes small explicit-VR little-endian DICOM files for the volume tests.

Reads a JSON list of file descriptions from its first argument. Each file's samples follow
value(x, y) = (seed * 1000 + y * 13 + x * 7 + (x * y) % 11) mod 2^bits, stored as unsigned words (or
bytes for 8 bits allocated); with "signed" the value is taken two's complement at "bits"; "noise" adds
a fixed pseudo-random amount below it; "allocated" and "highbit" give other bits allocated and high
bit; "study" and "imagetype" give the Study Instance UID and Image Type (a list); "frames" makes a
multi-frame file of that many copies of the image; "nopixels" leaves the pixel data out, "pixelbytes"
gives it that many zero bytes instead, whatever the image claims; "linear": [per column, per row, constant]
makes every sample that sum at its column and row; "like" takes the rows, columns, plane and
spacing of that real file where the description gives none."""
import array
import json
import sys

from pydicom import dcmread
from pydicom.dataset import Dataset, FileMetaDataset
from pydicom.uid import ExplicitVRLittleEndian, generate_uid


def sample(x, y, seed, bits):
    return (seed * 1000 + y * 13 + x * 7 + (x * y) % 11) % (1 << bits)


def write(desc):
    if desc.get("like"):
        real = dcmread(desc["like"])
        desc.setdefault("rows", real.Rows)
        desc.setdefault("columns", real.Columns)
        desc.setdefault("position", list(real.ImagePositionPatient))
        desc.setdefault("orientation", list(real.ImageOrientationPatient))
        desc.setdefault("spacing", list(real.PixelSpacing))
        desc.setdefault("thickness", real.SliceThickness)
    rows, cols = desc["rows"], desc["columns"]
    bits = desc.get("bits", 16)
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = "1.2.840.10008.5.1.4.1.1.2"
    meta.MediaStorageSOPInstanceUID = generate_uid()
    meta.TransferSyntaxUID = ExplicitVRLittleEndian
    ds = Dataset()
    ds.file_meta = meta
    ds.SOPClassUID = meta.MediaStorageSOPClassUID
    ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
    ds.PatientName = desc.get("patient", "Doe,John")
    ds.PatientBirthDate = "19800102"
    ds.StudyDate = "20240315"
    ds.StudyTime = "101112"
    ds.Modality = "CT"
    ds.StudyInstanceUID = desc.get("study", "1.2.3")
    ds.SeriesInstanceUID = desc.get("series", "1.2.3.4")
    if desc.get("imagetype") is not None:
        ds.ImageType = desc["imagetype"]
    if desc.get("instance") is not None:
        ds.InstanceNumber = desc["instance"]
    if desc.get("position") is not None:
        ds.ImagePositionPatient = desc["position"]
    ds.ImageOrientationPatient = desc.get("orientation", [1, 0, 0, 0, 1, 0])
    ds.PixelSpacing = desc.get("spacing", [0.5, 0.5])
    ds.SliceThickness = desc.get("thickness", 1.0)
    ds.SamplesPerPixel = 1
    ds.PhotometricInterpretation = "MONOCHROME2"
    ds.Rows, ds.Columns = rows, cols
    ds.BitsAllocated = desc.get("allocated", 8 if bits <= 8 else 16)
    ds.BitsStored = bits
    ds.HighBit = desc.get("highbit", bits - 1)
    ds.PixelRepresentation = 1 if desc.get("signed") else 0
    if "slope" in desc:
        ds.RescaleSlope = desc["slope"]
    if "intercept" in desc:
        ds.RescaleIntercept = desc["intercept"]
    if "frames" in desc:
        ds.NumberOfFrames = desc["frames"]
    if desc.get("nopixels"):
        ds.save_as(desc["path"], write_like_original=False)
        return
    if "pixelbytes" in desc:
        ds.PixelData = bytes(desc["pixelbytes"])
        ds.save_as(desc["path"], write_like_original=False)
        return
    values = [sample(x, y, desc.get("seed", 0), bits) for y in range(rows) for x in range(cols)]
    if desc.get("noise"):
        # A fixed pseudo-random walk of the given amplitude on top of the ramp, so every code length occurs.
        state, amplitude, mask = desc.get("seed", 0) + 1, desc["noise"], (1 << bits) - 1
        noisy = []
        for value in values:
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            noisy.append((value + (state >> 8) % amplitude) & mask)
        values = noisy
    if "values" in desc:
        values = desc["values"]
    if "linear" in desc:
        per_column, per_row, constant = desc["linear"]
        values = [per_column * x + per_row * y + constant for y in range(rows) for x in range(cols)]
    if ds.BitsAllocated <= 8:
        ds.PixelData = bytes(values) * desc.get("frames", 1)
    else:
        ds.PixelData = array.array("H", values).tobytes() * desc.get("frames", 1)
    ds.save_as(desc["path"], write_like_original=False)


def main():
    with open(sys.argv[1]) as spec:
        for desc in json.load(spec):
            write(desc)


if __name__ == "__main__":
    main()
