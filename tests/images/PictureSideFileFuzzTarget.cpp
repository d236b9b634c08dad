#include "PictureSideFileFuzzTarget.h"

#include "zelk/images/PictureSideFile.h"

using Zelk::Images::PictureSideFile;

namespace ZelkTest {

bool FuzzPictureSideFile(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QString model = QStringLiteral("left over");
    QString description = QStringLiteral("left over");
    if (!PictureSideFile::Parse(bytes, model, description))
        return model.isEmpty() && description.isEmpty();
    // What a side file held is written back when the user edits the picture's description.
    QString again;
    QString againDescription;
    return PictureSideFile::Parse(PictureSideFile::Compose(model, description), again, againDescription)
        && again == model && againDescription == description;
}

} // namespace ZelkTest
