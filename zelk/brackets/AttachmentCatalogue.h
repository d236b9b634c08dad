#pragma once

#include <string>
#include <vector>

namespace Zelk::Brackets {

// One attachment library as its pack files it: the library number, its kind (0 classic, 1
// recessed, 2 other), its preview picture (a PNG in base64) and its sizes, each a name and the
// pack's own size code.
struct AttachmentLibrary {
    int number = -1;
    int kind = -1;
    std::string picture;
    std::vector<std::string> sizeNames;
    std::vector<int> sizeCodes;
};

// The attachment libraries that the attachment hub has filed, in the hub's order (ascending
// library number). Tests may substitute a provider; a null provider restores the hub.
class AttachmentCatalogue {
public:
    using Provider = std::vector<AttachmentLibrary> (*)();

    static void SetProvider(Provider provider);
    static std::vector<AttachmentLibrary> GetLibraries();
};

} // namespace Zelk::Brackets
