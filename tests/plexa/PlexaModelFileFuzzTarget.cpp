/*
 * Writes the fuzzer's bytes to a file and runs the viewer's reader and the model library's reader
 * over it; the result judges the library's records alone, while the viewer's loads need just to
 * return.
 */
#include "PlexaModelFileFuzzTarget.h"

#include "programs/plexa/PlexaModelFile.h"
#include "programs/plexa/PlexaModelFileReader.h"
#include "programs/plexa/PlexaObject.h"
#include "tests/support/FuzzFiles.h"

#include <memory>
#include <string>
#include <vector>

namespace ZelkTest {

bool FuzzPlexaModelFile(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("model.qvr"), FuzzBytes(data, size));
    const std::wstring wide = path.toStdWString();
    std::vector<std::wstring> names;
    if (Plexa::ReadModelNames(wide.c_str(), names)) {
        // At most three models are loaded, so a long name list cannot make a run slow; -1 asks for
        // what precedes the first separator.
        const int models = static_cast<int>(std::min<std::size_t>(names.size(), 3));
        for (int model = -1; model < models; ++model) {
            auto object = std::make_unique<Plexa::CMyObject>();
            Plexa::LoadModelFile(*object, wide.c_str(), model);
        }
    }
    Plexa::Models::ModelFile file;
    if (Plexa::Models::ReadModelFile(path.toStdString(), file) != 0)
        return true;
    // The offset is compared first, so the subtraction cannot wrap below zero.
    for (const Plexa::Models::ModelFile::Record& record : file.records)
        if (record.offset > file.bytes.size() || record.length > file.bytes.size() - record.offset
            || record.section >= static_cast<int>(file.names.size()))
            return false;
    return true;
}

} // namespace ZelkTest
