#pragma once

#include <string>

namespace Zelk::Notes {

// A file attached in the notes tab: the name without its folder, the extension from the last full
// stop on (empty when there is none), and the file's bytes.
struct NoteAttachment {
    std::wstring fileName;
    std::wstring extension;
    std::string data;
};

} // namespace Zelk::Notes
