#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Plexa::Models {

// A study file read whole and checked: its bytes and the top-level records with the model section
// each lies in (-1 before the first model separator).
struct ModelFile {
    struct Record {
        std::uint32_t id = 0;
        std::size_t offset = 0; // of the record's header
        std::size_t length = 0; // header and payload
        int section = -1;
    };
    std::string bytes;
    std::vector<Record> records;
    std::vector<std::string> names;
};

// kOk, or the result code saying why the file cannot be used (missing, unreadable, not a study, a
// newer format). A readable file without models is kOk with no names.
int ReadModelFile(const std::string& path, ModelFile& file);

// The file of folder whose name equals name without regard to case; empty when there is none.
std::string FindInFolder(const std::string& folder, const std::string& name);

} // namespace Plexa::Models
