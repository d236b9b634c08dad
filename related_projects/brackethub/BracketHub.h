#pragma once

// The bracket hub: the bracket catalogue and geometry of every bracket pack beside the program, each
// query with the pack's library number first. Texts belong to the pack (or the hub) and stay valid
// while the program runs.
extern "C" {
int GetNumberOfLibrary();
int GetLibraryID(int position);
const char* GetLibraryName(int library);
const char* GetLibraryVersion(int library);
int GetNumberOfAvalibleTorks(int library, int tooth);
const char* GetNameOfTork(int library, int tooth, int torque);
float GetTorkValue(int library, int tooth, int torque);
bool IsBracketAvalible(int library, int tooth, int torque);
bool IsLingual(int library, int tooth, int torque);
const char* GetCatalogNr(int library, int tooth, int torque);
const char* GetCatalogNrAdditonalInfo(int library, int tooth, int torque);
float GetDistansToEdge(int library, int tooth, int torque);
int GetNOBP(int library, int tooth, int torque);
int GetNOBF(int library, int tooth, int torque);
int GetNOCP(int library, int tooth, int torque);
int GetNOJP(int library, int tooth, int torque);
int GetNOJF(int library, int tooth, int torque);
void GetBP(int library, int tooth, int torque, unsigned index, float* x, float* y, float* z);
void GetBF(int library, int tooth, int torque, unsigned index, int* a, int* b, int* c);
void GetCP(int library, int tooth, int torque, unsigned index, float* x, float* y, float* z);
void GetJP(int library, int tooth, int torque, unsigned index, float* x, float* y, float* z);
void GetJF(int library, int tooth, int torque, unsigned index, int* a, int* b, int* c);
void OGLR(int library, int tooth, int torque);
bool GetAcceptWire(int library, int wire);
}
