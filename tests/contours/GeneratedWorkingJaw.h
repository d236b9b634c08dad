#pragma once

// A jaw of the generated family as a working mesh, its faces and vertices as the generator made them.
#include "JawClipping.h"

#include "support/GeneratedJaws.h"

#include <gtest/gtest.h>

#include <string>

namespace ContourTest {

inline WorkingJaw GeneratedWorkingJaw(const std::string& setting, bool upper = false)
{
    const GeneratedJaws::Settings* chosen = GeneratedJaws::FindSetting(setting);
    EXPECT_NE(chosen, nullptr) << setting;
    const GeneratedJaws::Body body
        = GeneratedJaws::MakeBody(GeneratedJaws::Jaw(chosen ? *chosen : GeneratedJaws::Settings(), upper));
    WorkingJaw jaw;
    for (const Zelk::Math::Point& p : body.points) {
        jaw.vertices.emplace_back();
        jaw.vertices.back().vertex.position = Zelk::Math::PointD(p);
    }
    for (std::size_t t = 0; t + 2 < body.triangles.size(); t += 3) {
        jaw.faces.emplace_back();
        for (int c = 0; c < 3; ++c)
            jaw.faces.back().face.indices[c] = body.triangles[t + static_cast<std::size_t>(c)];
    }
    return jaw;
}

} // namespace ContourTest
