#include "OlderFuzzTargets.h"

#include "programs/older/MetafilePicture.h"
#include "tests/support/FuzzFiles.h"

namespace ZelkTest {

// Case pictures that are metafiles: whatever the bytes, a picture comes back or a reason does, and a
// picture is never larger than the reader allows.
bool FuzzMetafile(const std::uint8_t* data, std::size_t size)
{
    QString error;
    const QImage picture = Older::MetafilePicture::Read(FuzzBytes(data, size), error);
    if (picture.isNull())
        return !error.isEmpty();
    return picture.width() <= 8192 && picture.height() <= 8192;
}

} // namespace ZelkTest
