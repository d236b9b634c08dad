#!/usr/bin/env python3
"""Writes the older arch-diagram program's four tooth templates (programs/Byx_old/templates/):
typical outlines of an upper and a lower central incisor and of an upper and a lower first molar,
as a lateral X-ray shows them facing right, in drawing-surface twips (150 to the millimetre).

Each file: the vertex count, the reference point (the incisal edge; the molar's mesial contact),
then the vertices, each "colour, visible, x, y, z, pen" closed by bytes 255 and the last by 254,
lines ended by CR LF.

Usage: scripts/make-tooth-templates.py [folder]
"""
import math
import os
import sys

TWIPS_PER_MM = 150


def incisor(labial, lingual, length, tilt_degrees, downwards):
    """Outline points (along the axis from the edge, across: + labial) turned onto the picture."""
    tilt = math.radians(tilt_degrees)
    # The axis runs from the edge to the apex: up and back for the upper tooth, down and back for
    # the lower one; the labial side faces forward (right).
    axis = (-math.sin(tilt), math.cos(tilt) if downwards else -math.cos(tilt))
    across = (-axis[1], axis[0]) if not downwards else (axis[1], -axis[0])
    points = labial + [(length, 0.0)] + list(reversed(lingual))
    return [(u * axis[0] + v * across[0], u * axis[1] + v * across[1]) for u, v in points]


UPPER_INCISOR = incisor(
    labial=[(0, 0.3), (1, 1.6), (3, 2.8), (6, 3.5), (9, 3.6), (10.5, 3.4), (14, 2.8), (18, 1.9), (21, 1.0), (23, 0.3)],
    lingual=[(0, -0.3), (1, -0.5), (3, -1.0), (5, -1.6), (7, -2.6), (8.5, -3.6), (10.5, -3.2), (14, -2.6), (18, -1.8),
             (21, -1.0), (23, -0.3)],
    length=23.5, tilt_degrees=20, downwards=False)
LOWER_INCISOR = incisor(
    labial=[(0, 0.2), (1, 1.0), (3, 1.9), (6, 2.6), (9, 2.8), (12, 2.4), (16, 1.6), (19, 0.9), (21, 0.3)],
    lingual=[(0, -0.2), (1, -0.5), (3, -1.2), (5, -2.0), (7, -2.8), (9, -2.7), (12, -2.3), (16, -1.6), (19, -0.9),
             (21, -0.3)],
    length=21.5, tilt_degrees=25, downwards=True)
# The upper first molar from its mesial contact point: the crown's cusps below (the occlusal plane),
# the mesial and distal roots above, the distal side behind (left).
UPPER_MOLAR = [(0, 0.5), (-0.5, 2.0), (-2, 2.8), (-3.5, 2.2), (-5, 2.0), (-6.5, 2.8), (-8.5, 2.2), (-9.8, 0.5),
               (-9.8, -1.5), (-9.2, -3.5), (-9.8, -7), (-9.5, -11), (-8.5, -14), (-7.5, -11.5), (-6.0, -5.5),
               (-4.5, -11.5), (-4.0, -14.5), (-2.5, -13), (-0.8, -8), (-0.3, -3.5), (0, -1.5)]
# The lower first molar: the same crown turned over, its roots below and a little longer.
LOWER_MOLAR = [(x, -y * 1.05 if y < -3.5 else -y) for x, y in UPPER_MOLAR]


def line(x, y):
    fields = ["0", "-1", str(x), str(y), "0", "1"]
    return b"\xff".join(f.encode("ascii") for f in fields) + b"\xfe"


def write(path, outline):
    points = [(round(x * TWIPS_PER_MM), round(y * TWIPS_PER_MM)) for x, y in outline]
    reference = (0, 0)
    body = [str(len(points)).encode("ascii"), line(*reference)] + [line(x, y) for x, y in points]
    with open(path, "wb") as f:
        f.write(b"".join(item + b"\r\n" for item in body))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "programs", "Byx_old",
                                                                 "templates")
    os.makedirs(folder, exist_ok=True)
    for name, outline in (("TEMPL001.TEM", UPPER_INCISOR), ("TEMPL002.TEM", LOWER_INCISOR), ("TEMPL003.TEM", UPPER_MOLAR),
                          ("TEMPL004.TEM", LOWER_MOLAR)):
        assert len(outline) <= 31, name  # the editor's limit
        write(os.path.join(folder, name), outline)


if __name__ == "__main__":
    main()
