#!/usr/bin/python3
"""Writes a CBCT-like series for the DICOM load benchmark: N slices of SIZE x SIZE 12-bit samples
(smooth anatomy-like ramps with noise) as native files; compress them with dcmcjpeg afterwards.
Usage: make_lossless_series.py FOLDER [N] [SIZE]"""
import array
import os
import sys

from pydicom.dataset import Dataset, FileMetaDataset
from pydicom.uid import ExplicitVRLittleEndian, generate_uid


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    size = int(sys.argv[3]) if len(sys.argv) > 3 else 512
    os.makedirs(folder, exist_ok=True)
    series = generate_uid()
    state = 12345
    for z in range(count):
        values = array.array("H", bytes(2 * size * size))
        for y in range(size):
            row = y * size
            base = (y * 3 + z * 5) % 2000 + 500
            for x in range(size):
                state = (state * 1103515245 + 12345) & 0x7FFFFFFF
                values[row + x] = (base + ((x * y) >> 9) % 1500 + (state >> 20) % 48) & 0x0FFF
        meta = FileMetaDataset()
        meta.MediaStorageSOPClassUID = "1.2.840.10008.5.1.4.1.1.2"
        meta.MediaStorageSOPInstanceUID = generate_uid()
        meta.TransferSyntaxUID = ExplicitVRLittleEndian
        ds = Dataset()
        ds.file_meta = meta
        ds.SOPClassUID = meta.MediaStorageSOPClassUID
        ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
        ds.PatientName = "Bench,Series"
        ds.Modality = "CT"
        ds.SeriesInstanceUID = series
        ds.InstanceNumber = z + 1
        ds.ImagePositionPatient = [0, 0, 0.3 * z]
        ds.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
        ds.PixelSpacing = [0.3, 0.3]
        ds.SliceThickness = 0.3
        ds.SamplesPerPixel = 1
        ds.PhotometricInterpretation = "MONOCHROME2"
        ds.Rows = ds.Columns = size
        ds.BitsAllocated = 16
        ds.BitsStored = 12
        ds.HighBit = 11
        ds.PixelRepresentation = 0
        ds.PixelData = values.tobytes()
        ds.save_as(os.path.join(folder, "slice%04d.dcm" % z), write_like_original=False)


if __name__ == "__main__":
    main()
