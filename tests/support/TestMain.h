#pragma once

namespace ZelkTest {

// Runs the test program on the given Qt platform (unless QT_QPA_PLATFORM is already set), with a
// scratch folder as working and documents folder. Listing the tests needs no display.
int RunTests(int argc, char** argv, const char* platform);

} // namespace ZelkTest
