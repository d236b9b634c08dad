#include "zelk/brackets/AttachmentCatalogue.h"

#include "related_projects/attachmenthub/AttachHub.h"

#include <algorithm>

namespace Zelk::Brackets {

namespace {

// The hub's arrays are the pack's own and may be missing: a library without them lists no size.
std::vector<AttachmentLibrary> ReadHubLibraries()
{
    std::vector<AttachmentLibrary> libraries;
    const int count = A_GetNumberOfLibrary();
    for (int i = 0; i < count; ++i) {
        AttachmentLibrary library;
        library.number = A_GetLibraryID(i);
        library.kind = A_GetType(library.number);
        const int pictureLength = A_GetImage(library.number, nullptr, 0);
        if (pictureLength > 0) {
            library.picture.resize(static_cast<std::size_t>(pictureLength));
            library.picture.resize(static_cast<std::size_t>(
                std::clamp(A_GetImage(library.number, library.picture.data(), pictureLength), 0, pictureLength)));
        }
        const int sizes = A_GetNumberOfAttachments(library.number);
        const char* const* names = A_GetNames(library.number);
        const int* codes = A_GetSizes(library.number);
        if (sizes > 0 && names && codes)
            for (int k = 0; k < sizes; ++k) {
                library.sizeNames.push_back(names[k]);
                library.sizeCodes.push_back(codes[k]);
            }
        libraries.push_back(std::move(library));
    }
    return libraries;
}

// Set on the GUI thread before the dialogs that read it run.
AttachmentCatalogue::Provider g_provider = &ReadHubLibraries;

} // namespace

void AttachmentCatalogue::SetProvider(Provider provider)
{
    g_provider = provider ? provider : &ReadHubLibraries;
}

std::vector<AttachmentLibrary> AttachmentCatalogue::GetLibraries()
{
    std::vector<AttachmentLibrary> libraries = g_provider();
    // A pack whose name and code lists differ in length keeps only the pairs it has.
    for (AttachmentLibrary& library : libraries) {
        const std::size_t pairs = std::min(library.sizeNames.size(), library.sizeCodes.size());
        library.sizeNames.resize(pairs);
        library.sizeCodes.resize(pairs);
    }
    return libraries;
}

} // namespace Zelk::Brackets
