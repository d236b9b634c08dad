/*
 * Looks for a reason why the path cannot be read: an empty one means true, any other is shown
 * after the path and returns false.
 */
#include "programs/older/ChosenFile.h"

#include "programs/older/FileReason.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QDir>
#include <QString>

namespace Older {

bool ChosenFile::Readable(QWidget* parent, const QString& title, const QString& path)
{
    const QString reason = FileReason::ForReading(path);
    if (reason.isEmpty())
        return true;
    Zelk::Components::UserDialogs::Current().ShowWarning(parent, title, QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
    return false;
}

} // namespace Older
