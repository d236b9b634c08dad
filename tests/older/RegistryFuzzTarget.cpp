/*
 * Feeds arbitrary bytes to the older programs' registry as the user's settings file, inside a
 * scratch configuration folder. The XDG variables are pointed at that folder once per process;
 * every call then replaces the file, reads a bounded part of what it lists, writes one value and
 * reads it through a second object. The result is false only when a write that reported success
 * does not read back.
 */
#include "OlderFuzzTargets.h"

#include "programs/older/Registry.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>

namespace ZelkTest {

namespace {

QString ConfigFolder()
{
    // The initialiser runs on the first call only, and that call comes before the first Registry
    // is made.
    static const QString folder = [] {
        const QString user = QDir(FuzzScratchFolder()).filePath(QStringLiteral("config"));
        const QString system = QDir(FuzzScratchFolder()).filePath(QStringLiteral("system"));
        QDir().mkpath(user + QStringLiteral("/Corvane/registry"));
        qputenv("XDG_CONFIG_HOME", user.toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", system.toLocal8Bit());
        return user;
    }();
    return folder;
}

} // namespace

const char* FuzzRegistryFile()
{
    return "Corvane/registry/HKEY_CURRENT_USER.ini";
}

// The registry's settings file as a user may edit it: every key and value it lists reads, and a
// value written reads back.
bool FuzzRegistry(const std::uint8_t* data, std::size_t size)
{
    using Older::Registry;
    const QString file = QDir(ConfigFolder()).filePath(QString::fromLatin1(FuzzRegistryFile()));
    {
        // The inner block closes the file, so its bytes are on disk before the registry reads
        // them.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        out.write(FuzzBytes(data, size));
    }
    Registry registry;
    registry.classKey = Registry::HKEY_CURRENT_USER;
    QStringList sections;
    int count = 0;
    registry.EnumerateSections(sections, count);
    // Eight keys with eight values each limit a run to 64 reads, however much the input lists.
    for (const QString& section : sections.mid(0, 8)) {
        registry.sectionKey = section;
        QStringList values;
        int valueCount = 0;
        registry.EnumerateValues(values, valueCount);
        for (const QString& value : values.mid(0, 8)) {
            registry.valueKey = value;
            // The result is dropped: any answer will do as long as the read returns.
            registry.Value();
        }
    }
    registry.sectionKey = QStringLiteral("Software\\Zelk\\Fuzz");
    registry.valueKey = QStringLiteral("Text");
    registry.valueType = Registry::REG_SZ;
    if (!registry.SetValue(QStringLiteral("written")))
        return true; // a file the settings cannot rewrite stays as it was
    // A fresh object, so the answer cannot come from fields the writer still holds.
    Registry back;
    back.classKey = Registry::HKEY_CURRENT_USER;
    back.sectionKey = registry.sectionKey;
    back.valueKey = registry.valueKey;
    return back.Value() == QVariant(QStringLiteral("written"));
}

} // namespace ZelkTest
