#!/usr/bin/env python3
"""The reference for bench/render_section: VTK's vtkImageReslice on the same 200 x 512 x 512 volume,
the same oblique plane, a 20-slice mean slab with trilinear sampling, on one thread.
Prints VTK<TAB>median seconds of 5<TAB>checksum of the samples (Debian: python3-vtk9, python3-numpy)."""
import statistics
import time

import numpy as np
import vtk
from vtk.util import numpy_support

SIDE, DEPTH, VOXEL = 512, 200, 0.3

z, y, x = np.meshgrid(np.arange(DEPTH, dtype=np.uint32), np.arange(SIDE, dtype=np.uint32),
                      np.arange(SIDE, dtype=np.uint32), indexing="ij")
samples = (0x8000 + ((x * 7 + y * 13 + z * 29) ^ (x * y)) % 3000).astype(np.uint16)
del x, y, z

image = vtk.vtkImageData()
image.SetDimensions(SIDE, SIDE, DEPTH)
image.SetSpacing(VOXEL, VOXEL, VOXEL)
# Centred as the suite's volume: index i lies at (i - n / 2) x voxel.
image.SetOrigin(-SIDE // 2 * VOXEL, -SIDE // 2 * VOXEL, -DEPTH // 2 * VOXEL)
array = numpy_support.numpy_to_vtk(samples.ravel(), deep=False, array_type=vtk.VTK_UNSIGNED_SHORT)
image.GetPointData().SetScalars(array)


def unit(v):
    v = np.asarray(v, dtype=float)
    return v / np.linalg.norm(v)


u = unit([1.0, 0.0, 0.3])
v = unit([0.0, 1.0, 0.2])
n = unit(np.cross(u, v))

reslice = vtk.vtkImageReslice()
reslice.SetInputData(image)
reslice.SetResliceAxesDirectionCosines(*u, *v, *n)
reslice.SetResliceAxesOrigin(0.0, 0.0, 0.0)
reslice.SetOutputDimensionality(2)
reslice.SetOutputSpacing(VOXEL, VOXEL, VOXEL)
reslice.SetOutputOrigin(-256 * VOXEL, -256 * VOXEL, 0.0)
reslice.SetOutputExtent(0, 511, 0, 511, 0, 0)
reslice.SetInterpolationModeToLinear()
# 20 slices spread over the 6 mm slab, their mean.
reslice.SetSlabModeToMean()
reslice.SetSlabNumberOfSlices(20)
reslice.SetSlabSliceSpacingFraction(6.0 / 19 / VOXEL)
reslice.SetNumberOfThreads(1)
if hasattr(reslice, "SetEnableSMP"):
    reslice.SetEnableSMP(False)

seconds = []
for _ in range(5):
    reslice.Modified()
    start = time.perf_counter()
    reslice.Update()
    seconds.append(time.perf_counter() - start)
out = numpy_support.vtk_to_numpy(reslice.GetOutput().GetPointData().GetScalars())
print("VTK\t%.4f\t%d" % (statistics.median(seconds), int(out.astype(np.uint64).sum())))
