#pragma once

#include <string>

// The attachment hub: category, offered sizes and codes, preview picture and meshes of every
// attachment pack beside the program, each query with the pack's library number first.
extern "C" {
int A_GetNumberOfLibrary();
int A_GetLibraryID(int position);
const char* A_GetLibraryVersion(int library);
int A_GetType(int library);
int A_GetNumberOfAttachments(int library);
// The pack's own arrays, parallel, A_GetNumberOfAttachments long; never freed by the caller.
const std::string* A_GetNames(int library);
const int* A_GetSizes(int library);
// The preview picture: a 512 x 512 PNG in base64; empty for a number not filed.
std::string A_GetImage(int library);
int A_GetNOBP(int library, int code);
int A_GetNOBF(int library, int code);
int A_GetNOCP(int library, int code);
void A_GetBP(int library, int code, int index, float* x, float* y, float* z);
void A_GetBF(int library, int code, int index, int* a, int* b, int* c);
void A_GetCP(int library, int code, int index, float* x, float* y, float* z);
float A_GetDistansToEdge(int library, int code);
void A_OGLR(int library, int code);
}
