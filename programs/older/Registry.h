#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace Older {

// The registry of the Windows-born programs, kept in settings files: one file per root key. The
// user's own files (under the XDG configuration folder) are read first and take every write; the
// installation's files in the XDG configuration directories are read only. One object is set to a
// root, a key path and a value name, then reads or writes that value or works on the key.
// Failures leave the error number and description in LastError() and return false.
class Registry {
public:
    enum Root : uint32_t {
        HKEY_CLASSES_ROOT = 0x80000000u,
        HKEY_CURRENT_USER = 0x80000001u,
        HKEY_LOCAL_MACHINE = 0x80000002u,
        HKEY_USERS = 0x80000003u,
    };
    enum Type : int32_t {
        REG_SZ = 1,
        REG_EXPAND_SZ = 2,
        REG_BINARY = 3,
        REG_DWORD = 4,
        REG_DWORD_BIG_ENDIAN = 5,
        REG_MULTI_SZ = 7,
    };
    static constexpr int32_t kObjectErrorBase = static_cast<int32_t>(0x80040000u);

    struct Error {
        int32_t number = 0;
        QString source;
        QString description;
    };

    uint32_t classKey = 0;
    QString sectionKey;
    QString valueKey;
    int32_t valueType = 0;
    QVariant defaultValue;

    // The value, or defaultValue when it cannot be read; valueType takes the stored type. A value that
    // only a Windows installation writes is answered from the suite's settings (the language).
    QVariant Value();
    // Writes by valueType: texts (expand form when they hold "%...%"), byte arrays, whole numbers.
    bool SetValue(const QVariant& value);
    bool KeyExists() const;
    bool CreateKey();
    bool DeleteKey();
    bool DeleteValue();
    // Names from index 1 (index 0 unused, as the callers count from 1).
    bool EnumerateSections(QStringList& names, int& count);
    bool EnumerateValues(QStringList& names, int& count);

    // Registers the extension with its document class and verbs, and the same as a desktop entry and
    // a mime type of the XDG data folder, so the desktop opens such files with the program.
    bool CreateEXEAssociation(const QString& exePath, const QString& className, const QString& classDescription,
        const QString& association, const QString& openMenuText = QString(), bool supportPrint = false,
        const QString& printMenuText = QString(), bool supportNew = false, const QString& newMenuText = QString(),
        bool supportInstall = false, const QString& installMenuText = QString(), int defaultIconIndex = -1);
    // Triples of verb, menu text and command; the class must be registered. Nothing is written when
    // the items are not triples.
    bool CreateAdditionalEXEAssociations(const QString& className, const QStringList& items);

    const Error& LastError() const { return m_error; }
    // The stored bytes of a value the way a raw reader sees them (tests and tools).
    static QString SourceName();

private:
    // The answer for a value that no file holds.
    QVariant InstalledValue();

    bool Fail(int32_t number, const QString& description);
    bool WriteRaw(uint32_t root, const QString& section, const QString& name, int32_t type, const QByteArray& bytes);
    bool SetClassValue(const QString& path, const QString& text);

    Error m_error;
};

} // namespace Older
