#!/usr/bin/env python3
"""The reference for bench/volume_surface: VTK's vtkFlyingEdges3D on the same 200 x 512 x 512 phantom
at the same threshold, on one thread. Prints VTK<TAB>median seconds of 3<TAB>triangles
(Debian: python3-vtk9, python3-numpy; run with /usr/bin/python3)."""
import statistics
import time

import numpy as np
import vtk
from vtk.util import numpy_support

SIDE, DEPTH, VOXEL = 512, 200, 0.3
BALLS = [(0, 0, 0, 25), (40, 20, 5, 15), (-40, -30, -10, 10)]

z, y, x = np.meshgrid((np.arange(DEPTH) - DEPTH // 2) * VOXEL, (np.arange(SIDE) - SIDE // 2) * VOXEL,
                      (np.arange(SIDE) - SIDE // 2) * VOXEL, indexing="ij")
best = np.full(x.shape, -1e9, dtype=np.float32)
for bx, by, bz, radius in BALLS:
    best = np.maximum(best, radius - np.sqrt((x - bx) ** 2 + (y - by) ** 2 + (z - bz) ** 2))
samples = np.clip(32768.0 + 1000.0 * best, 0, 65535).astype(np.uint16)
del x, y, z, best

image = vtk.vtkImageData()
image.SetDimensions(SIDE, SIDE, DEPTH)
image.SetSpacing(VOXEL, VOXEL, VOXEL)
array = numpy_support.numpy_to_vtk(samples.ravel(), deep=False, array_type=vtk.VTK_UNSIGNED_SHORT)
image.GetPointData().SetScalars(array)

vtk.vtkSMPTools.Initialize(1)
times = []
triangles = 0
for _ in range(3):
    surface = vtk.vtkFlyingEdges3D()
    surface.SetInputData(image)
    surface.SetValue(0, 32767.5)
    surface.ComputeNormalsOff()
    surface.ComputeGradientsOff()
    surface.ComputeScalarsOff()
    start = time.perf_counter()
    surface.Update()
    times.append(time.perf_counter() - start)
    triangles = surface.GetOutput().GetNumberOfPolys()
print(f"VTK\t{statistics.median(times):.3f}\t{triangles}")
