/*
 * Hands the command line to RunProgram and returns its exit code.
 */
#include "application/StartUp.h"

int main(int argc, char* argv[]) { return Vexa::RunProgram(argc, argv); }
