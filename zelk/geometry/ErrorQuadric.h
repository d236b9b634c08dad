#pragma once

#include <cmath>

namespace Zelk::Geometry {

// The weighted sum of squared distances from a point to a set of planes: what moving a vertex
// there costs a simplification, each plane being one of the faces (or open borders) the vertex
// stands for. Points are taken relative to an origin near the mesh so that the terms stay small.
struct ErrorQuadric {
    double xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0;
    double x = 0.0, y = 0.0, z = 0.0;
    double c = 0.0;
    double weight = 0.0;

    // The plane n . p + d = 0, n of unit length; share is what it adds to the weight the mean
    // divides by.
    void AddPlane(double nx, double ny, double nz, double d, double w, double share)
    {
        xx += w * nx * nx, xy += w * nx * ny, xz += w * nx * nz;
        yy += w * ny * ny, yz += w * ny * nz, zz += w * nz * nz;
        x += w * nx * d, y += w * ny * d, z += w * nz * d;
        c += w * d * d;
        weight += share;
    }

    ErrorQuadric& operator+=(const ErrorQuadric& o)
    {
        xx += o.xx, xy += o.xy, xz += o.xz, yy += o.yy, yz += o.yz, zz += o.zz;
        x += o.x, y += o.y, z += o.z;
        c += o.c;
        weight += o.weight;
        return *this;
    }

    // The mean squared distance to the planes, by weight.
    double MeanSquare(double px, double py, double pz) const
    {
        const double sum = px * (xx * px + xy * py + xz * pz) + py * (xy * px + yy * py + yz * pz)
            + pz * (xz * px + yz * py + zz * pz) + 2.0 * (x * px + y * py + z * pz) + c;
        return weight > 0.0 ? std::fabs(sum) / weight : 0.0;
    }
};

} // namespace Zelk::Geometry
