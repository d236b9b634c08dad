#pragma once

#include <string>

namespace Zelk::Studies {

class Study;

// A 3D object of the samples inside the study volume's window, added to the current scene as one
// undo step: a new object type, the name, and the inverse of the scene's matrix as its transform.
// True at once without a current scene. False when the volume gave no surface; memoryFailure then
// says whether memory was the cause.
bool CreateObjectFromVolume(Study& study, const std::wstring& name, int quality, bool& memoryFailure);

} // namespace Zelk::Studies
