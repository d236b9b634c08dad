#!/usr/bin/python3
"""Rewrites the native pixel data of real DICOM files for the reader's tests.

  planar IN OUT         colour samples side by side become one plane per sample, frame by frame
  pad IN OUT BYTES      the pixel data gets BYTES zero bytes more (a negative count cuts it short)
  frames OUT IN...      one multi-frame file of single-frame files of one size, in the given order;
                        frame k has its rows turned round by 7 k, so that a file given twice still
                        makes frames that differ
"""
import sys

from pydicom import dcmread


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


def main():
    command = sys.argv[1]
    if command == "planar":
        planar(sys.argv[2], sys.argv[3])
    elif command == "pad":
        pad(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif command == "frames":
        frames(sys.argv[2], sys.argv[3:])
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
