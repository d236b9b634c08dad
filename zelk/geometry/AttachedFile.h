#pragma once

#include <string>

namespace Zelk::Geometry {

// A file carried along with a model; its bytes are plain in memory.
struct AttachedFile {
    std::wstring name;
    std::string data;

    // Complements every byte: files store the data so.
    void InvertData()
    {
        for (char& byte : data)
            byte = static_cast<char>(~static_cast<unsigned char>(byte));
    }
};

} // namespace Zelk::Geometry
