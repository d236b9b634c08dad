#include "OlderFuzzTargets.h"

#include "programs/older/IniFile.h"
#include "tests/support/FuzzFiles.h"

#include <utility>
#include <vector>

namespace ZelkTest {

// Byx.ini, AutomaticUpdate.ini, the update lists, Casi.ini, hand-over files: whatever a file holds,
// a key written reads back, other keys written at once read back too, and no section is lost.
bool FuzzIniFile(const std::uint8_t* data, std::size_t size)
{
    using Older::IniFile;
    const QString path = WriteFuzzFile(QStringLiteral("fuzz.ini"), FuzzBytes(data, size));
    const QStringList before = IniFile::Sections(path);
    for (const QString& section : before.mid(0, 4))
        for (const char* key : {"Directory", "NomeCaso", "Versione"})
            IniFile::Read(path, section, QString::fromLatin1(key));
    IniFile::ReadSingle(path, before.value(0), QStringLiteral("Zoom"), QStringLiteral("1"), 0.1f, 10.f);

    // Into a section of the file when it has one, else into a new one; a section name the writer
    // refuses (a line break, a NUL, "]") is only read.
    const QString section = before.isEmpty() ? QStringLiteral("Fuzz") : before.first();
    if (section.contains(QLatin1Char(']')) || section.contains(QLatin1Char('\r')) || section.contains(QLatin1Char('\n'))
        || section.contains(QChar(0)) || section.trimmed() != section || section.isEmpty())
        return true;
    if (!IniFile::Write(path, section, QStringLiteral("ZelkKey"), QStringLiteral("one value")))
        return false;
    if (IniFile::Read(path, section, QStringLiteral("ZelkKey")) != QStringLiteral("one value"))
        return false;
    const std::vector<std::pair<QString, QString>> keys = {{QStringLiteral("ZelkA"), QStringLiteral("1")},
        {QStringLiteral("ZelkB"), QStringLiteral("2,5")}};
    if (!IniFile::Write(path, QStringLiteral("ZelkSection"), keys))
        return false;
    if (IniFile::Read(path, QStringLiteral("ZelkSection"), QStringLiteral("ZelkB")) != QStringLiteral("2,5")
        || IniFile::Read(path, section, QStringLiteral("ZelkKey")) != QStringLiteral("one value"))
        return false;
    const QStringList after = IniFile::Sections(path);
    for (const QString& name : before)
        if (!after.contains(name, Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace ZelkTest
