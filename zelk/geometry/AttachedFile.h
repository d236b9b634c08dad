#pragma once

#include <new>
#include <stdexcept>
#include <string>

namespace Zelk::Geometry {

// A file carried along with a model; its bytes are plain in memory.
struct AttachedFile {
    std::wstring name;
    std::string data;

    // Drops the current bytes, then makes room for size bytes (zeroed) under the name for the reader
    // to fill. False, with no bytes, for a negative size or when the memory cannot be had.
    bool Allocate(int size, const std::wstring& fileName)
    {
        std::string().swap(data);
        if (size < 0)
            return false;
        try {
            data.resize(static_cast<std::size_t>(size));
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
        name = fileName;
        return true;
    }

    // Complements every byte: files store the data so.
    void InvertData()
    {
        for (char& byte : data)
            byte = static_cast<char>(~static_cast<unsigned char>(byte));
    }
};

} // namespace Zelk::Geometry
