#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Implants {

// One part of an implant (body, abutment, sleeve, ...): a turned profile of steps, or a mesh file.
class ImplantLayer {
public:
    ImplantLayer() = default;
    virtual ~ImplantLayer() = default;
    virtual std::unique_ptr<ImplantLayer> Clone() const { return std::make_unique<ImplantLayer>(*this); }

    // The sum of the step heights.
    double GetLength() const;
    // A catalogue profile: one radius more than heights, each segment from one radius to the next.
    bool IsCatalogueProfile() const { return radiusVector.size() == heightVector.size() + 1; }
    // Sides of the turned mesh: a catalogue profile has a fixed number, a stepped one its own.
    std::uint32_t GetSidesAround() const { return IsCatalogueProfile() ? kCatalogueSides : numberOfSegments; }
    static constexpr std::uint32_t kCatalogueSides = 40;
    // Sets the outer-radius override and its flag.
    void update(double value)
    {
        outerRadius = value;
        outerRadiusOverride = true;
    }
    // The side triangles of the turned profile (three corners each); false when the profile cannot
    // be turned. A layer with a mesh file or without a profile has no triangles of its own.
    bool BuildMesh();

    std::uint32_t numberOfSegments = 0;
    double offset = 0.0;
    std::vector<double> radiusVector;
    std::vector<double> heightVector;
    double topSegmentAngle = 0.0; // degrees
    double rotationAngle = 0.0; // degrees
    bool outerRadiusOverride = false;
    double outerRadius = 0.0;
    bool derived = false;
    std::wstring fileName;
    std::string meshFile;
    std::vector<Math::Point> triangles;
};

// The guide sleeve (layer type 9): one sleeve, or two at sleeveSpacing from each other.
class GuidingLayer : public ImplantLayer {
public:
    std::unique_ptr<ImplantLayer> Clone() const override { return std::make_unique<GuidingLayer>(*this); }

    bool dual = false;
    float sleeveSpacing = 0.0f;
};

} // namespace Zelk::Implants
