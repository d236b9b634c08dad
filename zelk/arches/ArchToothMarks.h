#pragma once

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Arches {

// Where an arch's table finds the mark of a bracketed tooth: the middle of the bracket's front-back
// points on the tooth as the scene shows it. The scene implements it.
class ArchToothMarks {
public:
    // The mark of a tooth id (0..31) in the scene's coordinates and the type code of its tooth
    // object; false when the scene holds no bracket for it or its tooth object is missing, hidden or
    // no tooth. forPicking: the tooth object is looked up by the bracket's number, else by the
    // tooth's own type.
    virtual bool GetToothMark(int toothId, bool forPicking, Math::Point& mark, int& typeCode) const = 0;

protected:
    ~ArchToothMarks() = default;
};

class ArchToothTable;

// The marks of the table's teeth, its first side from its first start id and then its second side,
// each side from the central incisor to the third molar.
// Drawn as blue spheres with the given alpha, in the current OpenGL context.
void DrawToothMarks(const ArchToothTable& table, const ArchToothMarks& marks, float alpha);
// The type code of the first tooth whose mark, taken through m with its depth dropped, lies within
// 0.02 of (x, y); -1 for none.
int FindToothMarkAt(const ArchToothTable& table, const ArchToothMarks& marks, float x, float y, const Math::Matrix& m);

} // namespace Zelk::Arches
