#!/usr/bin/python3
"""The reference for bench/series_resample: scipy.ndimage.affine_transform, order 1 (trilinear), of
the same tilted series onto the same grid, on one thread (ndimage has no other).

Usage: resample_scipy.py INPUT LAYERS ROWS COLUMNS MATRIX(12, row-major 3x4) OUT_LAYERS OUT_ROWS
OUT_COLUMNS BACKGROUND OUTPUT. Reads INPUT as uint16 (layers, rows, columns), writes the grid to
OUTPUT and prints "seconds peak_bytes" (the resident peak while transforming, over the input's).
(Debian: python3-scipy, python3-numpy; run with /usr/bin/python3.)"""
import sys
import time

import numpy as np
from scipy import ndimage


def status(key):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) * 1024
    return 0


def main():
    a = sys.argv[1:]
    before = status("VmRSS")
    source = np.fromfile(a[0], dtype=np.uint16).reshape(int(a[1]), int(a[2]), int(a[3]))
    m = np.array([float(v) for v in a[4].split(",")]).reshape(3, 4)
    shape = (int(a[5]), int(a[6]), int(a[7]))
    with open("/proc/self/clear_refs", "w") as f:
        f.write("5")
    start = time.perf_counter()
    out = ndimage.affine_transform(source, m[:, :3], offset=m[:, 3], output_shape=shape, output=np.uint16,
                                   order=1, mode="constant", cval=float(a[8]), prefilter=False)
    seconds = time.perf_counter() - start
    peak = status("VmHWM") - before
    out.tofile(a[9])
    print(seconds, peak)


if __name__ == "__main__":
    main()
