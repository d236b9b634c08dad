#pragma once

#include <string>

namespace Zelk::Math {
class Point;
}

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Arches {

// What an arch needs of the scene that owns it; the scene implements it.
class ArchScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() {}
    // The measured mesio-distal width of a tooth id (0..31) when its tooth-width measurement exists,
    // is complete and not skipped; false otherwise. A scene without measurements has none.
    virtual bool GetToothWidth(int toothId, float& width) const
    {
        (void)toothId;
        (void)width;
        return false;
    }
    // The value of a tooth id's width measurement whenever the scene holds one, complete, skipped or
    // not; a scene that only knows measured widths gives those.
    virtual bool GetToothMeasurementValue(int toothId, float& value) const { return GetToothWidth(toothId, value); }
    // Where a bracketed tooth's mark lies in the world (the middle of its bracket's reference points 2
    // and 3 through the tooth object's world matrix) with the tooth object's type code; false when the
    // scene holds no bracket for the tooth id or no visible tooth object of it.
    virtual bool GetToothMark(int toothId, Math::Point& mark, int& typeCode) const
    {
        (void)toothId;
        (void)mark;
        (void)typeCode;
        return false;
    }
    // Places the bracketed teeth on the wires again after an arch changed.
    virtual void PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set)
    {
        (void)checkCollisions;
        (void)resetPosition;
        (void)set;
    }
    // Text at a screen position (the coordinates the projection gives), drawn by every view.
    virtual void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize)
    {
        (void)x;
        (void)y;
        (void)text;
        (void)colour;
        (void)pointSize;
    }

    virtual void NotifyGeometryChanged() {}
    // A point (index 0 or 1) of a tooth id's width measurement in the tooth's own coordinates; false
    // when that point is not set.
    virtual bool GetToothWidthPoint(int toothId, int index, Math::Point& point) const
    {
        (void)toothId;
        (void)index;
        (void)point;
        return false;
    }
    // Places the bracketed teeth on both jaws' arch curves in the "Temporary layout" stage.
    virtual void ApplyTemporaryLayout() {}
    // Whether the scene holds an object of a type code.
    virtual bool HasObjectOfType(int typeCode) const
    {
        (void)typeCode;
        return false;
    }
    // Whether the meshes of the objects of two type codes collide where they are now.
    virtual bool IsCollisionBetweenTypes(int typeA, int typeB)
    {
        (void)typeA;
        (void)typeB;
        return false;
    }
    // A tooth's value on an arch (target 2: the arch curve of its jaw, kind 1 mesial, 2 distal
    // space), recorded into the set when one is given; the teeth of the temporary layout follow.
    virtual void SetToothArchValue(int toothType, int target, int kind, float value, History::HistorySet* set)
    {
        (void)toothType;
        (void)target;
        (void)kind;
        (void)value;
        (void)set;
    }

protected:
    ~ArchScene() = default;
};

} // namespace Zelk::Arches
