#include "ImplantCatalogueFuzzTarget.h"

#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "tests/support/FuzzFiles.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

namespace ZelkTest {

bool FuzzImplantCatalogue(const std::uint8_t* data, std::size_t size)
{
    // The catalogue is read from a file and the library saved, both in the scratch folder.
    static const QString folder = FuzzScratchFolder();
    Zelk::Implants::ImplantsLibrary& library = *Zelk::Implants::ImplantsLibrary::Instance();
    static const std::wstring libraryPath = (folder + QStringLiteral("/FuzzImplants.il")).toStdWString();
    if (library.GetLibraryPath() != libraryPath)
        library.OpenLibrary(libraryPath);

    const QString path = WriteFuzzFile(QStringLiteral("catalogue.xml"), FuzzBytes(data, size));

    const std::size_t before = library.GetDefinitionCount();
    if (!library.Import(path.toStdWString(), Zelk::Implants::ImplantsLibrary::OverwriteLibrary, false))
        return library.GetDefinitionCount() == before;

    for (std::size_t i = 0; i < library.GetDefinitionCount(); ++i) {
        const Zelk::Implants::ImplantDefinition* definition = library.GetDefinition(i);
        if (!definition)
            return false;
        for (const auto& [type, layer] : definition->layers) {
            std::string reason;
            if (layer && !layer->HasReadableProfile(reason))
                return false;
        }
        // An implant outside any scene, as the study reader builds one; a profile that does not fit
        // its segment count only makes Generate false.
        Zelk::Implants::Implant implant(nullptr);
        implant.ExchangeDefinition(std::make_unique<Zelk::Implants::ImplantDefinition>(*definition));
        implant.Generate();
    }
    return true;
}

} // namespace ZelkTest
