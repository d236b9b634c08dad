/*
 * Lets a calculation run against plain maps: a test fills objects, the calculation looks them up
 * by code, and the test then reads names and updates. Erasing an entry makes later lookups fail,
 * as for a removed object.
 */
#pragma once

#include "zelk/math/GavartVectorsScene.h"
#include "zelk/math/Point.h"

#include <map>
#include <string>
#include <utility>

namespace ZelkTest {

// Scene objects by type code: a position, and a tip for vector objects. Records renames and
// result updates.
class GavartFakeScene : public Zelk::Math::GavartVectorsScene {
public:
    std::map<unsigned, std::pair<Zelk::Math::Point, Zelk::Math::Point>> objects;
    std::map<unsigned, std::wstring> names;
    int updates = 0;

    bool GetObjectPosition(unsigned code, Zelk::Math::Point& position) const override
    {
        const auto it = objects.find(code);
        if (it == objects.end())
            return false;
        position = it->second.first;
        return true;
    }
    bool GetVectorObject(unsigned code, Zelk::Math::Point& position, Zelk::Math::Point& tip) const override
    {
        // Any stored code succeeds, even a point-like one whose tip equals its position. On
        // failure both outputs stay untouched.
        const auto it = objects.find(code);
        if (it == objects.end())
            return false;
        position = it->second.first;
        tip = it->second.second;
        return true;
    }
    void RenameObject(unsigned code, const std::wstring& name) override
    {
        // Unknown codes leave no entry, so an empty names map means no existing object was
        // renamed.
        if (objects.count(code))
            names[code] = name;
    }
    void UpdateResults(Zelk::Math::GavartVectors&) override { ++updates; }
};

} // namespace ZelkTest
