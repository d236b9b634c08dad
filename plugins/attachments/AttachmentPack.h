#pragma once

#include "plugins/packmesh/PackMesh.h"

#include <string>
#include <vector>

namespace Zelk::AttachmentPacks {

// One attachment size: its body with critical points, and the jig (the body itself or a small cube).
struct AttachmentMesh {
    int code = 0;
    PackMeshes::PackMesh body;
    PackMeshes::PackMesh jig;
};

// The catalogue of one attachment pack, made once when the library loads and only read afterwards.
class AttachmentPack {
public:
    // The pack's own number, 1000 to 1008; an unknown number makes an empty pack.
    explicit AttachmentPack(int libraryNumber);
    AttachmentPack(const AttachmentPack&) = delete;
    AttachmentPack& operator=(const AttachmentPack&) = delete;

    int GetLibraryNumber() const { return m_libraryNumber; }
    int GetType() const { return m_type; }
    int GetNumberOfAttachments() const { return static_cast<int>(m_names.size()); }
    // NUL-terminated, GetNumberOfAttachments long.
    const char* const* GetNames() const { return m_nameTexts.data(); }
    const int* GetSizes() const { return m_codes.data(); }
    // The base64 text of the 512 x 512 RGBA preview picture.
    const std::string& GetImage() const { return m_image; }
    // Null for a code the pack does not carry.
    AttachmentMesh* Find(int code);

private:
    int m_libraryNumber;
    int m_type = 0;
    std::vector<std::string> m_names;
    std::vector<const char*> m_nameTexts;
    std::vector<int> m_codes;
    std::vector<AttachmentMesh> m_modules;
    std::string m_image;
};

} // namespace Zelk::AttachmentPacks
