#pragma once

// The wire hub: the wire forms of both jaws of every wire pack beside the program, as point lists, each
// query with the pack's library number first.
extern "C" {
int GetNumberOfWiresLibrary();
int GetWirehubID(int position);
const char* GetWirehubVersion(int library);
int GetMaxillaWiresSize(int library);
int GetMandibleWiresSize(int library);
int GetMaxillaWireID(int library, int position);
int GetMandibleWireID(int library, int position);
const char* GetMaxillaWireName(int library, int wire);
const char* GetMandibleWireName(int library, int wire);
int GetMaxillaWirePointsSize(int library, int wire);
int GetMandibleWirePointsSize(int library, int wire);
void GetMaxillaWirePoints(int library, int wire, int index, float* x, float* y, float* z);
void GetMandibleWirePoints(int library, int wire, int index, float* x, float* y, float* z);
bool GetAcceptWireByWirehub(int wire);
}
