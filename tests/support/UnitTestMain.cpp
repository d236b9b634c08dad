/*
 * Hands the command line to RunTests, with "offscreen" as third argument.
 */
#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return ZelkTest::RunTests(argc, argv, "offscreen");
}
