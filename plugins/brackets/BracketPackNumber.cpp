// The library number of one pack of the family, given by the build.
extern const int kBracketPackNumber;
const int kBracketPackNumber = ZELK_PACK_NUMBER;
