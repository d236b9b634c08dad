#include "programs/older/FileReason.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"

#include <QFileDevice>

namespace Older {

QString FileReason::Of(const QFileDevice& file)
{
    Zelk::Utils::Log("FileReason: %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    switch (file.error()) {
    case QFileDevice::ReadError:
        return LanguageTable::Pick("il file non si può leggere", "the file cannot be read");
    case QFileDevice::WriteError:
        return LanguageTable::Pick("il file non si può scrivere", "the file cannot be written");
    case QFileDevice::ResourceError:
        return LanguageTable::Pick("il disco è pieno o il sistema non ha risorse libere",
            "the disk is full or the system has no free resources");
    case QFileDevice::PermissionsError:
        return LanguageTable::Pick("accesso negato", "access denied");
    case QFileDevice::OpenError:
        return LanguageTable::Pick("il file non si apre", "the file cannot be opened");
    default:
        return LanguageTable::Pick("errore del file", "file error");
    }
}

} // namespace Older
