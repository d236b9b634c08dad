/*
 * Small helpers without state of their own: INI access through Older::IniFile, number parsing, the
 * folder dialog and version texts. Failures come back as plain values, such as 0 or the start
 * folder, so callers need no error path.
 */
#include "programs/suite/CommonCode.h"

#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace Suite {

QString CommonCode::IniRead(const QString& section, const QString& key, const QString& file, bool stripComment)
{
    QString value = Older::IniFile::Read(file, section, key);
    if (stripComment) {
        // Cuts at the first semicolon, even inside a path: "C:/Dati ; nota" becomes "C:/Dati"
        // after the trim below.
        const int semicolon = value.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            value.truncate(semicolon);
    }
    return value.trimmed();
}

bool CommonCode::IniWrite(const QString& section, const QString& key, const QString& value, const QString& file)
{
    return Older::IniFile::Write(file, section, key, value);
}

int CommonCode::LeadingNumber(const QString& text, int limit)
{
    // Anchored at the start, so "12abc" gives 12 and "abc12" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).trimmed().toDouble();
    // Too large a value becomes 0 and is not clamped: 40000 gives 0 under the default limit. The
    // test comes before the rounding, which keeps the cast in range.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(limit))
        return 0;
    return static_cast<int>(std::lround(value));
}

QString CommonCode::GetFolder(const QString& startFolder, QWidget* owner)
{
    const QString chosen = Zelk::Components::UserDialogs::Current().GetExistingDirectory(
        owner, QCoreApplication::translate("Suite", "Selezionare una cartella"), startFolder);
    if (chosen.isEmpty())
        return startFolder;
    QString folder = QDir::fromNativeSeparators(chosen);
    // A drive root such as "C:/" already ends in the separator and must not get a second one.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString CommonCode::NoVersionText() { return QStringLiteral("Informazioni sulla versione non disponibili"); }

QString CommonCode::FileVersion(const QString& path)
{
    const QString version = Zelk::Utils::FileUtils::GetFileVersionText(path);
    return version.isEmpty() ? NoVersionText() : version;
}

} // namespace Suite
