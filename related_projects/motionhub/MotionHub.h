/*
 * Declares the C interface of the motion hub. A caller first asks for the number of packs, turns
 * positions into library numbers and then passes such a number to every other query. Unknown
 * numbers raise no error: they give a fallback value or leave the outputs alone.
 */
#pragma once

// The motion hub: the motion appliances of every motion pack beside the program, each query with the
// pack's library number first, then length, variation, right side and upper jaw.
extern "C" {
// The first query loads the packs, so it may take longer than later ones.
int GetNumberOfMotionhub();
// position counts from 0 in ascending order of library number: with packs 7 and 3 filed, position
// 0 gives 3 and position 1 gives 7.
int GetMotionhubID(int position);
const char* GetMotionhubName(int library);
const char* GetMotionhubVersion(int library);
// false also when no pack has the number.
bool GetAvalibleMotion(int library, int length, int variation, bool right, bool upper);
int GetNumberOfAvalibleVariations(int library, int length, bool right, bool upper);
const char* GetNameOfVariation(int library, int length, int variation, bool right, bool upper);
int GetMotionLength(int library, int length, int variation, bool right, bool upper);
const char* GetMotionLengthName(int library, int length, int variation, bool right, bool upper);
const char* GetMotionCatalogNr(int library, int length, int variation, bool right, bool upper);
const char* GetMotionCatalogNrAdditonalInfo(int library, int length, int variation, bool right, bool upper);
// Counts are 0 for an unknown pack; they bound the index of the matching AtIndex query.
int GetNumberOfVerticesForArm(int library, int length, int variation, bool right, bool upper);
int GetNumberOfVerticesForHead(int library, int length, int variation, bool right, bool upper);
int GetNumberOfFaceForArm(int library, int length, int variation, bool right, bool upper);
int GetNumberOfFaceForHead(int library, int length, int variation, bool right, bool upper);
int GetNumberOfCriticalPointsForArm(int library, int length, int variation, bool right, bool upper);
int GetNumberOfCriticalPointsForHead(int library, int length, int variation, bool right, bool upper);
// Writes one element through the three pointers, which stay untouched when no pack has the number.
void GetVerticeForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z);
void GetVerticeForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z);
void GetFaceForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, int* a, int* b, int* c);
void GetFaceForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, int* a, int* b, int* c);
void GetCriticalPointsForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z);
void GetCriticalPointsForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z);
void OGLRenderArm(int library, int length, int variation, bool right, bool upper);
void OGLRenderHead(int library, int length, int variation, bool right, bool upper);
}
