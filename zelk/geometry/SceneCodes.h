#pragma once

#include "zelk/geometry/SceneForward.h"

// Type codes, tooth indices and names of the scene's items that need no scene.
namespace Zelk::Geometry {

// The code of an item of the lists: its Renderable type, -1 for an item without one.
int GetItemType(const Moveable* item);
// Serial-0 code of a tooth index 0 to 31; -1 for any other index.
int GetTypeOfToothIndex(unsigned toothIndex);
// Tooth index of a tooth code of any serial; 99999 for every other code.
int GetToothIndexOfType(unsigned code);
// The tooth's mesh in its own coordinates, for placing its appliances.
Brackets::ToothSurface GetToothSurface(const GeometryObject& tooth);
// A name usable as one file-name component: no separators, no "..", no control characters.
std::wstring MakeExportFileName(const std::wstring& name);

} // namespace Zelk::Geometry
