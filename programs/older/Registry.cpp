/*
 * Keeps registry keys and values in INI files, one per root, and reads, writes, lists and deletes
 * them through QSettings. The caller sets classKey, sectionKey and valueKey first, and the methods
 * work on what those fields hold. Reading goes through the files of the configuration folders in
 * order, skipping those IniFile::IsPlainFile refuses, and the first one holding the value answers;
 * writing and deleting touch just the user's file. Encode and Decode turn type and bytes into one
 * line of text and back. Failures go through Fail, which keeps them for LastError.
 */
#include "programs/older/Registry.h"

#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <functional>
#include <memory>
#include <set>

namespace Older {

namespace {

// Written into a section as an entry of its own, so that a key without values still has something
// in the file; EnumerateValues leaves it out.
const QString kKeyMark = QStringLiteral(".key");
// Stands in for the empty name of a key's default value, since an entry in the file needs a name.
const QString kDefaultName = QStringLiteral("@");

QString RootName(uint32_t root)
{
    switch (root) {
    case Registry::HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case Registry::HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Registry::HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    default:
        // The empty name makes Files and UserFile yield nothing, so an unknown root has no file to
        // read or write.
        return QString();
    }
}

QString FileName(uint32_t root)
{
    return QStringLiteral("Corvane/registry/") + RootName(root) + QStringLiteral(".ini");
}

// The user's file first, then the installation's files, most important first.
QStringList Files(uint32_t root)
{
    QStringList files;
    if (RootName(root).isEmpty())
        return files;
    // standardLocations puts the writable folder first, which makes the user's values win over the
    // installation's.
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& dir : dirs)
        files << QDir(dir).filePath(FileName(root));
    return files;
}

QString UserFile(uint32_t root)
{
    if (RootName(root).isEmpty())
        return QString();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(FileName(root));
}

// QSettings separates levels with "/", so "\Software\Byx\" loses its outer separators and becomes
// "Software/Byx".
QString Group(const QString& section)
{
    QString group = section;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.startsWith(QLatin1Char('/')))
        group.remove(0, 1);
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

QString ValueName(const QString& name)
{
    return name.isEmpty() ? kDefaultName : name;
}

QString KeyPath(const QString& section, const QString& name)
{
    const QString group = Group(section);
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// A stored value is "hex(<type>):<bytes>", as registry exports write it; "dword:<8 hex digits>" and a
// plain text are read too, for values written by hand.
bool Decode(const QString& stored, int32_t& type, QByteArray& bytes)
{
    // For example "hex(4):2a000000" gives type 4 and the bytes 2a 00 00 00; commas between bytes
    // are dropped.
    static const QRegularExpression hex(QStringLiteral("^hex\\((\\d+)\\):([0-9a-fA-F,]*)$"));
    const auto match = hex.match(stored);
    if (match.hasMatch()) {
        type = match.captured(1).toInt();
        bytes = QByteArray::fromHex(match.captured(2).remove(QLatin1Char(',')).toLatin1());
        return true;
    }
    if (stored.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        // "dword:0000002a" is read in base 16 as 42 and laid out lowest byte first, 2a 00 00 00,
        // the order Bytes32 reads for REG_DWORD.
        const uint32_t n = stored.mid(6).toUInt(&ok, 16);
        if (!ok)
            return false;
        type = Registry::REG_DWORD;
        bytes = QByteArray(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
        return true;
    }
    type = Registry::REG_SZ;
    // The added terminator is the one Value cuts off again; without it the text would lose its
    // last character.
    bytes = stored.toLocal8Bit() + '\0';
    return true;
}

QString Encode(int32_t type, const QByteArray& bytes)
{
    return QStringLiteral("hex(%1):%2").arg(type).arg(QString::fromLatin1(bytes.toHex()));
}

// A stored value shorter than four bytes reads as if zeros followed it.
uint32_t Bytes32(const QByteArray& bytes, bool reversed)
{
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) {
        const int at = reversed ? 3 - i : i;
        // The cast to an unsigned byte stops a byte of 0x80 or more from being sign-extended over
        // the higher bits.
        const auto byte = at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : uint8_t(0);
        n |= static_cast<uint32_t>(byte) << (8 * i);
    }
    return n;
}

QString ExpandEnvironment(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("%([^%]+)%"));
    QString out;
    int last = 0;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QByteArray name = m.captured(1).toLocal8Bit();
        // A reference to an unset variable stays as written, percent signs included.
        out += qEnvironmentVariableIsSet(name.constData()) ? qEnvironmentVariable(name.constData()) : m.captured(0);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// SetValue writes a dword just for these types; text, doubles, unsigned int and long long are not
// among them.
bool IsWholeNumber(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

// The entries of the section in every file of the class, each once, in the order first seen, after
// the empty first entry the callers expect; count leaves that one out.
void ListEntries(uint32_t classKey, const QString& sectionKey, QStringList& names, int& count,
    const std::function<QStringList(const QSettings&)>& entries)
{
    names = QStringList { QString() };
    count = 0;
    std::set<QString> seen;
    for (const QString& file : Files(classKey)) {
        if (!IniFile::IsPlainFile(file))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        const QString group = Group(sectionKey);
        if (!group.isEmpty())
            settings.beginGroup(group);
        for (const QString& name : entries(settings))
            if (seen.insert(name).second) {
                names << name;
                ++count;
            }
    }
}

} // namespace

QString Registry::SourceName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".cRegistry");
}

// Returns false so that callers can return the call itself; the error stays in LastError until the
// next failure, as a success does not clear it.
bool Registry::Fail(int32_t number, const QString& description)
{
    m_error = { number, SourceName(), description };
    Zelk::Utils::Log("Registry: error %d: %s", number, qPrintable(description));
    return false;
}

QVariant Registry::Value()
{
    for (const QString& file : Files(classKey)) {
        if (!IniFile::IsPlainFile(file))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        const QString path = KeyPath(sectionKey, ValueName(valueKey));
        if (!settings.contains(path))
            continue;
        int32_t type = 0;
        QByteArray bytes;
        // Text that cannot be decoded ends the search: later files are not asked and valueType
        // keeps its old value.
        if (!Decode(settings.value(path).toString(), type, bytes))
            return defaultValue;
        valueType = type;
        switch (type) {
        case REG_DWORD:
            // The cast gives the signed number, so ff ff ff ff reads as -1.
            return static_cast<int32_t>(Bytes32(bytes, false));
        case REG_DWORD_BIG_ENDIAN:
            return static_cast<int32_t>(Bytes32(bytes, true));
        case REG_SZ:
        case REG_EXPAND_SZ:
        case REG_MULTI_SZ: {
            // The final terminator is dropped; a multi-string keeps its inner ones.
            const int size = std::max(1, static_cast<int>(bytes.size()));
            // The four bytes "Byx\0" give "Byx"; no bytes at all count as size 1 and give an empty
            // text.
            const QString text = QString::fromLocal8Bit(bytes.left(size - 1));
            return type == REG_EXPAND_SZ ? ExpandEnvironment(text) : text;
        }
        default:
            return bytes;
        }
    }
    return InstalledValue();
}

QVariant Registry::InstalledValue()
{
    // An installation on Windows writes the suite's language machine-wide; here the suite's programs
    // share it through the "Lingua" of Byx.ini, so that answers for it: 0 Italian, 10000 English.
    if (classKey == HKEY_LOCAL_MACHINE && valueKey.compare(QLatin1String("DefLanguage"), Qt::CaseInsensitive) == 0
        && sectionKey.compare(QLatin1String("Software\\Corvane Applications\\Programmi"), Qt::CaseInsensitive) == 0) {
        const QString ini = SettingsFolder::IniFilePath();
        // Reached when no registry file holds the value, so a DefLanguage stored there comes
        // first; without a code the caller's defaultValue is returned.
        const QString code = IniFile::Read(ini, QStringLiteral("Opzioni"), QStringLiteral("Lingua"));
        if (!code.isEmpty()) {
            valueType = REG_DWORD;
            return static_cast<int32_t>(LanguageTable::FromCode(code) == Language::English ? 10000 : 0);
        }
    }
    return defaultValue;
}

// A null name creates the key alone; an empty but non-null name writes the default value "@".
bool Registry::WriteRaw(uint32_t root, const QString& section, const QString& name, int32_t type, const QByteArray& bytes)
{
    const QString file = UserFile(root);
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    if (QFileInfo::exists(file) && !IniFile::IsPlainFile(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    // Marked at each write, so the key still exists after its last value is deleted.
    settings.setValue(KeyPath(section, kKeyMark), 1);
    if (!name.isNull())
        settings.setValue(KeyPath(section, ValueName(name)), Encode(type, bytes));
    // Writes the file now, so that the status tells whether the change reached it.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool Registry::SetValue(const QVariant& value)
{
    const QString failure = QStringLiteral("Failed to set registry value Key: '%1',Section: '%2',Key: '%3' to value: '%4'")
                                .arg(static_cast<int32_t>(classKey))
                                .arg(sectionKey, valueKey, value.toString());
    int32_t type = 0;
    QByteArray bytes;
    switch (valueType) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        const QString text = value.toString();
        static const QRegularExpression reference(QStringLiteral("%.+%"), QRegularExpression::DotMatchesEverythingOption);
        // The text decides, not valueType: "%HOME%/byx" is stored as REG_EXPAND_SZ and "50%" as
        // REG_SZ.
        type = reference.match(text).hasMatch() ? REG_EXPAND_SZ : REG_SZ;
        // An empty text is stored without bytes, as "hex(1):", and Value reads it back as empty.
        if (!text.isEmpty())
            bytes = text.toLocal8Bit() + '\0';
        break;
    }
    case REG_BINARY:
        if (value.userType() != QMetaType::QByteArray)
            return Fail(26001, QString());
        type = REG_BINARY;
        bytes = value.toByteArray();
        break;
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {
        if (!IsWholeNumber(value))
            return true;
        const auto n = static_cast<uint32_t>(value.toInt());
        // Both dword types are stored as REG_DWORD, which matches the lowest-first byte order
        // written here.
        type = REG_DWORD;
        bytes = QByteArray(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
        break;
    }
    default:
        return true;
    }
    // valueKey may be null for the default value, but WriteRaw takes null as no value at all, so
    // it is made empty.
    if (!WriteRaw(classKey, sectionKey, valueKey.isNull() ? QStringLiteral("") : valueKey, type, bytes))
        return Fail(26001, failure);
    return true;
}

bool Registry::KeyExists() const
{
    const QString group = Group(sectionKey);
    for (const QString& file : Files(classKey)) {
        if (!IniFile::IsPlainFile(file))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        if (group.isEmpty())
            return true;
        settings.beginGroup(group);
        // allKeys includes entries of subkeys, so a key that holds just subkeys exists too.
        if (!settings.allKeys().isEmpty())
            return true;
    }
    return false;
}

bool Registry::CreateKey()
{
    if (!WriteRaw(classKey, sectionKey, QString(), 0, QByteArray()))
        return Fail(26001, QStringLiteral("Failed to create registry Key: '") + sectionKey);
    return true;
}

bool Registry::DeleteKey()
{
    const QString failure = QStringLiteral("Failed to delete registry Key: '%1',Section: '%2")
                                .arg(static_cast<int32_t>(classKey))
                                .arg(sectionKey);
    const QString file = UserFile(classKey);
    const QString group = Group(sectionKey);
    // An empty group is refused because QSettings::remove would then clear the whole file.
    if (file.isEmpty() || group.isEmpty() || !IniFile::IsPlainFile(file))
        return Fail(26001, failure);
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(group);
    const bool present = !settings.allKeys().isEmpty();
    // remove needs the full path from the top of the file, so the group is left first; it takes
    // the subkeys along.
    settings.endGroup();
    if (!present)
        return Fail(26001, failure);
    settings.remove(group);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Fail(26001, failure);
    return true;
}

bool Registry::DeleteValue()
{
    const QString file = UserFile(classKey);
    const QString where = QStringLiteral("%1',Section: '%2").arg(static_cast<int32_t>(classKey)).arg(sectionKey);
    // KeyExists also looks in the installation's files, but the value itself must be in the user's
    // file; once deleted there, an installed one shows through again.
    if (file.isEmpty() || !IniFile::IsPlainFile(file) || !KeyExists())
        return Fail(26001, QStringLiteral("Failed to open key '") + where + QStringLiteral("' for delete access"));
    QSettings settings(file, QSettings::IniFormat);
    const QString path = KeyPath(sectionKey, ValueName(valueKey));
    const QString failure = QStringLiteral("Failed to delete registry Key: '") + where + QStringLiteral("',Key: '") + valueKey;
    if (!settings.contains(path))
        return Fail(26001, failure);
    settings.remove(path);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Fail(26001, failure);
    return true;
}

bool Registry::EnumerateSections(QStringList& names, int& count)
{
    ListEntries(classKey, sectionKey, names, count, [](const QSettings& settings) { return settings.childGroups(); });
    return true;
}

bool Registry::EnumerateValues(QStringList& names, int& count)
{
    ListEntries(classKey, sectionKey, names, count, [](const QSettings& settings) {
        QStringList values;
        // The default value is listed under an empty name, which can be put in valueKey to read
        // it.
        for (const QString& key : settings.childKeys())
            if (key != kKeyMark)
                values << (key == kDefaultName ? QString() : key);
        return values;
    });
    return true;
}

} // namespace Older
