#pragma once

// The attachment hub: category, offered sizes and codes, preview picture and meshes of every
// attachment pack beside the program, each query with the pack's library number first.
extern "C" {
int A_GetNumberOfLibrary();
int A_GetLibraryID(int position);
const char* A_GetLibraryVersion(int library);
int A_GetType(int library);
int A_GetNumberOfAttachments(int library);
// The pack's own arrays, parallel, A_GetNumberOfAttachments long, the names NUL-terminated; never
// freed by the caller. Null for a number not filed.
const char* const* A_GetNames(int library);
const int* A_GetSizes(int library);
// The preview picture, a 512 x 512 PNG in base64: copies at most size bytes of its text into buffer,
// and a closing NUL when there is room, and returns the text's whole length (0 for a number not
// filed). A null buffer or a size of 0 only asks for the length.
int A_GetImage(int library, char* buffer, int size);
int A_GetNOBP(int library, int code);
int A_GetNOBF(int library, int code);
int A_GetNOCP(int library, int code);
void A_GetBP(int library, int code, int index, float* x, float* y, float* z);
void A_GetBF(int library, int code, int index, int* a, int* b, int* c);
void A_GetCP(int library, int code, int index, float* x, float* y, float* z);
float A_GetDistansToEdge(int library, int code);
void A_OGLR(int library, int code);
}
