#pragma once

namespace Plexa {

class CMyObject;

// Gives every sub-object its own faces from the shared face array and the ascending list of the
// vertices they use. False when memory runs out.
bool BuildObjectFaceLists(CMyObject& object);
// Face normals, and vertex normals summed over the smooth faces of every sub-object.
bool ComputeNormals(CMyObject& object);
// The boxes of every sub-object and of all used vertices, in the sub-objects' own frames.
bool ComputeBounds(CMyObject& object);

} // namespace Plexa
