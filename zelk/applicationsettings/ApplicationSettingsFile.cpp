// The per-user XML settings file: reading it over the defaults and writing it whole.
#include "zelk/applicationsettings/ApplicationSettings.h"

#include "zelk/applicationsettings/GeneralKeys.h"
#include "zelk/applicationsettings/SecretStore.h"
#include "zelk/applicationsettings/SettingsValue.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <mutex>

namespace Zelk::ApplicationSettings {

namespace {

using T = SettingsValueType;

// Reads the user's XML settings over the values already in the object and writes the complete
// document back through a temporary file. Missing sections and attributes mostly leave the current
// value, so the defaults must be in place before LoadSettings. Passwords and the guide part
// scrambling take a separate route: FetchSecret reads them from the secret store on first use,
// ChangeSecret records a new value in memory, and StoreSecrets passes changed ones on when
// SaveSettings runs. Two sets steer this: m_knownSecrets holds keys whose value in memory counts,
// m_dirtySecrets those still to be stored.
QString Text(const char* latin) { return QLatin1String(latin); }

// The first child of the root with this exact name.
QDomElement Section(const QDomElement& root, const char* name) { return root.firstChildElement(Text(name)); }

// Leaves the target untouched when the attribute is absent. A null element has no attributes, so
// callers can pass a section that was not found. True means that the attribute was present, not
// that its text could be parsed.
bool ReadAttribute(const QDomElement& element, const char* name, T type, const SettingsValueTarget& target)
{
    if (!element.hasAttribute(Text(name)))
        return false;
    ParseSettingsValue(type, element.attribute(Text(name)), target);
    return true;
}

// Takes the same name, type and target as ReadAttribute; both sides must use the same type for a
// value to survive a save and a load.
void WriteAttribute(QDomElement& element, const char* name, T type, const SettingsValueTarget& target)
{
    element.setAttribute(Text(name), FormatSettingsValue(type, target));
}

// Callers check that Index is present first; without it the result could be 0, which is a valid
// key in some tables.
int ReadIndex(const QDomElement& element)
{
    int index = 0;
    ParseSettingsValue(T::Unsigned, element.attribute(QStringLiteral("Index")), &index);
    return index;
}

// A keyed table: every child element with Index and Value changes an entry that exists; nothing is
// added.
template <typename Value>
void ReadTable(const QDomElement& section, T type, std::map<int, Value>& table)
{
    // A missing section is a null element without children, so the loop does not run and the table
    // keeps its values.
    for (QDomElement entry = section.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (!entry.hasAttribute(QStringLiteral("Value")) || !entry.hasAttribute(QStringLiteral("Index")))
            continue;
        // Entries are matched by Index alone and the tag name is ignored. When an index occurs
        // twice, the later entry wins.
        const auto found = table.find(ReadIndex(entry));
        if (found == table.end())
            continue;
        ParseSettingsValue(type, entry.attribute(QStringLiteral("Value")), &found->second);
    }
}

// Names each child by prefix and key, such as Color_27 with Index 27. The map is taken by value,
// so the pointers handed to the formatter lead into a private copy and not into the live settings.
template <typename Value>
QDomElement WriteTable(QDomDocument& document, const char* section, const char* prefix, T type,
    std::map<int, Value> table)
{
    QDomElement element = document.createElement(Text(section));
    for (auto& entry : table) {
        QDomElement child = document.createElement(Text(prefix) + QString::number(entry.first));
        child.setAttribute(QStringLiteral("Index"), QString::number(entry.first));
        WriteAttribute(child, "Value", type, &entry.second);
        element.appendChild(child);
    }
    return element;
}

QDomElement SingleValueSection(QDomDocument& document, const char* name, const char* attribute, T type,
    const SettingsValueTarget& target)
{
    QDomElement element = document.createElement(Text(name));
    WriteAttribute(element, attribute, type, target);
    return element;
}

// These names identify values already held in users' secret stores. After a rename, the stored
// value would no longer be found.
const QString kSmsApiPassKey = QStringLiteral("SmsApiPass");
const QString kOrderServerPasswordKey = QStringLiteral("OrderServerPassword");
const QString kGuidePartKey = QStringLiteral("GuidePartScrambling");
// The guide part files' scrambling until an installation sets its own.
constexpr char kDefaultGuidePartHex[] = "5a3c96e10f7b24d8a1c3e56b9d0248f7" "3b9e51c7";
// Gives each connection its own entry: the key main becomes DatabasePassword/main. StoreSecrets
// rebuilds these names to find the connection that a changed key belongs to.
QString DatabasePasswordKey(const std::wstring& key)
{
    return QStringLiteral("DatabasePassword/") + QString::fromStdWString(key);
}

} // namespace

// The parts are joined as they are, with no separator added between directory and product name.
std::wstring ApplicationSettings::GetSettingsFilePath() const
{
    return GetApplicationDataDirectory() + GetProductName() + L"Settings.xml";
}

// Table entries and shortcuts can only be changed if their keys already exist, so an object
// without defaults would lose those parts of the file. Repeated loads overlay the current state;
// they do not reset it first.
void ApplicationSettings::LoadSettings()
{
    QFile file(QString::fromStdWString(GetSettingsFilePath()));
    // Every failure to open the file ends here, and everything except the language keeps the value
    // it had.
    if (!file.open(QIODevice::ReadOnly)) {
        // No settings file yet: the language chosen before the file existed, else 0 so the user is
        // asked.
        m_language = OpenStore()->value(QStringLiteral("Language"), 0).toInt();
        return;
    }
    QDomDocument document;
    // A malformed file is read as far as it parsed.
    (void)document.setContent(&file);
    const QDomElement root = document.documentElement();

    // General: the first key with the element's name decides; its last occurrence wins.
    std::vector<SettingsBinding> general = BindGeneralKeys(m_general);
    const QDomElement generalSection = Section(root, "General");
    for (QDomElement key = generalSection.firstChildElement(); !key.isNull(); key = key.nextSiblingElement()) {
        const QString name = key.tagName();
        for (const SettingsBinding& binding : general) {
            if (name != QLatin1String(binding.name))
                continue;
            // The binding's target points into m_general, so this writes the field itself.
            ReadAttribute(key, "Value", binding.type, binding.target);
            // The binding has bypassed the setter. Passing the number through it gives a value
            // from the file the same handling as one set by the program.
            if (name == QLatin1String("SharpenFactor"))
                SetSharpenFactor(m_general.sharpenFactor);
            break;
        }
    }

    ReadTable(Section(root, "Colors"), T::Colour, m_colors);
    ReadTable(Section(root, "Thickness"), T::Unsigned, m_thicknesses);
    ReadTable(Section(root, "PlanesSize"), T::Unsigned, m_planeSizes);
    ReadTable(Section(root, "Arches"), T::Bool, m_arches);
    ReadTable(Section(root, "PivotMeasurements"), T::Double, m_pivotMeasurements);

    // Cleared even when the file has no Tabs section, so the order is then empty. Otherwise the
    // order of the Tab elements is the order of the tabs.
    m_tabsOrder.clear();
    const QDomElement tabs = Section(root, "Tabs");
    for (QDomElement tab = tabs.firstChildElement(QStringLiteral("Tab")); !tab.isNull();
         tab = tab.nextSiblingElement(QStringLiteral("Tab"))) {
        int type = 0;
        if (ReadAttribute(tab, "Value", T::Int, &type))
            m_tabsOrder.push_back(type);
    }

    const QDomElement paths = Section(root, "Paths");
    for (QDomElement path = paths.firstChildElement(); !path.isNull(); path = path.nextSiblingElement()) {
        if (path.tagName() == QLatin1String("OpenPath")) {
            ReadAttribute(path, "Value", T::Bool, &m_useOpenPath);
            ReadAttribute(path, "Path", T::String, &m_openPath);
            // SaveSettings does not write this attribute under OpenPath. Where a file has it, it
            // is read after the General section and so replaces an image path given there.
            ReadAttribute(path, "ImagePath", T::String, &m_general.imagePath);
        } else if (path.tagName() == QLatin1String("UpdatePath")) {
            ReadAttribute(path, "Value", T::Bool, &m_useUpdatePath);
            ReadAttribute(path, "Path", T::String, &m_updatePath);
        }
    }

    // Starts from the current layout, so StoreLayout receives that value again when the file has
    // none.
    int layout = m_layout;
    ReadAttribute(Section(root, "Layout"), "Value", T::Unsigned, &layout);
    StoreLayout(layout);

    {
        // The inner block releases the mutex before the remaining sections are read.
        std::lock_guard<std::mutex> lock(m_lastOpenedMutex);
        const QDomElement models = Section(root, "LastOpenedModels");
        for (QDomElement model = models.firstChildElement(QStringLiteral("Model")); !model.isNull();
             model = model.nextSiblingElement(QStringLiteral("Model"))) {
            if (!model.hasAttribute(QStringLiteral("Index")) || !model.hasAttribute(QStringLiteral("Path")))
                continue;
            int slot = 0;
            ParseSettingsValue(T::Int, model.attribute(QStringLiteral("Index")), &slot);
            // The list has four slots; any other index is dropped.
            if (slot >= 0 && slot < static_cast<int>(kLastOpenedCount))
                m_lastOpened[slot] = model.attribute(QStringLiteral("Path")).toStdWString();
        }
    }

    const QDomElement databases = Section(root, "Database");
    for (QDomElement entry = databases.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        // All five attributes must be present, though they may be empty; an entry lacking one is
        // skipped whole.
        const char* const names[] = { "Index", "DatabaseName", "DatabaseAddress", "DatabaseUsername",
            "DatabasePassword" };
        bool complete = true;
        for (const char* name : names)
            complete = complete && entry.hasAttribute(Text(name));
        if (!complete)
            continue;
        const std::wstring key = entry.attribute(QStringLiteral("Index")).toStdWString();
        // The first entry for a key wins, and a connection already in memory is not replaced by
        // the file.
        if (m_databases.count(key))
            continue;
        DatabaseConnection connection;
        connection.name = entry.attribute(QStringLiteral("DatabaseName")).toStdWString();
        connection.address = entry.attribute(QStringLiteral("DatabaseAddress")).toStdWString();
        connection.user = entry.attribute(QStringLiteral("DatabaseUsername")).toStdWString();
        m_databases[key] = connection;
        // A password written by an older program moves into the secret store at the next save.
        const QString plain = entry.attribute(QStringLiteral("DatabasePassword"));
        // An empty password must not be marked as known. FetchSecret would then return the empty
        // text and never ask the secret store, where the real password lies.
        if (!plain.isEmpty()) {
            m_databases[key].password = plain.toStdWString();
            m_knownSecrets.insert(DatabasePasswordKey(key));
            m_dirtySecrets.insert(DatabasePasswordKey(key));
        }
    }

    const QDomElement orderService = Section(root, "HalvecAPI");
    // The login and its flag are taken together or not at all.
    if (orderService.hasAttribute(QStringLiteral("RememberLogin")) && orderService.hasAttribute(QStringLiteral("Login"))) {
        m_orderServiceLogin = orderService.attribute(QStringLiteral("Login")).toStdWString();
        ParseSettingsValue(T::Flag, orderService.attribute(QStringLiteral("RememberLogin")), &m_orderServiceRememberLogin);
    }
    ReadAttribute(Section(root, "WorkingDirectory"), "Path", T::String, &m_workingDirectory);
    ReadAttribute(Section(root, "SmsApiLogin"), "Value", T::String, &m_smsApiLogin);
    QString smsPassword;
    const QDomElement smsPass = Section(root, "SmsApiPass");
    // As with the databases, the empty value that SaveSettings writes must leave the key unknown,
    // so that GetSmsApiPass still reads the store.
    if (smsPass.hasAttribute(QStringLiteral("Value")) && !(smsPassword = smsPass.attribute(QStringLiteral("Value"))).isEmpty()) {
        m_smsApiPass = smsPassword.toStdWString();
        m_knownSecrets.insert(kSmsApiPassKey);
        m_dirtySecrets.insert(kSmsApiPassKey);
    }
    ReadAttribute(Section(root, "ResetSoftwareGUI"), "Value", T::Bool, &m_resetSoftwareGUI);
    ReadAttribute(Section(root, "DatabaseServer"), "Value", T::String, &m_databaseServer);

    const QDomElement shortcuts = Section(root, "Shortcuts");
    for (QDomElement entry = shortcuts.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (!entry.hasAttribute(QStringLiteral("Value")) || !entry.hasAttribute(QStringLiteral("Index"))
            || !entry.hasAttribute(QStringLiteral("Membership")))
            continue;
        const auto found = m_shortcuts.find(ReadIndex(entry));
        if (found == m_shortcuts.end())
            continue;
        // Shortcuts belong to group 0 or 1, the only ones written; an entry of another is ignored,
        // as a save would drop it.
        int group = -1;
        // The group starts at -1, so it is rejected below unless the parser sets it to 0 or 1.
        ParseSettingsValue(T::Int, entry.attribute(QStringLiteral("Membership")), &group);
        if (group != 0 && group != 1)
            continue;
        // Keys and group are assigned only after all checks, so a rejected entry changes neither.
        found->second.keys = entry.attribute(QStringLiteral("Value"));
        found->second.group = group;
    }
    ReadTable(Section(root, "Teeth"), T::Double, m_toothValues);

    const QDomElement language = Section(root, "Language");
    ReadAttribute(language, "Value", T::Unsigned, &m_language);

    const QDomElement orderServer = Section(root, "OrderServer");
    if (!orderServer.isNull()) {
        orderServerHost = orderServer.attribute(QStringLiteral("Host"), orderServerHost);
        orderServerUser = orderServer.attribute(QStringLiteral("User"), orderServerUser);
        int port = orderServerPort;
        // The port is checked as an int before it is narrowed. Cast directly to 16 bits, 70000
        // would turn into 4464; here it is refused and the current port stays.
        if (ReadAttribute(orderServer, "Port", T::Unsigned, &port) && port > 0 && port <= 65535)
            orderServerPort = static_cast<quint16>(port);
        // Unlike its neighbours, this setting does not keep its current value when the attribute
        // is missing: anything but 1 turns it off. That fits SaveSettings, which writes the
        // attribute only when it is on.
        orderServerAllowPlain = orderServer.attribute(QStringLiteral("AllowPlain")).trimmed() == QLatin1String("1");
        orderServerCaFile = orderServer.attribute(QStringLiteral("CaFile"), orderServerCaFile);
    }
}

// Builds the whole document in memory before the file is opened. The mutex is held to the end, so
// two saves cannot overlap. True is returned only after the new file has been committed.
bool ApplicationSettings::SaveSettings()
{
    std::lock_guard<std::mutex> saveLock(m_saveMutex);
    // Keys that could not be stored stay marked as changed and are tried again at the next save.
    StoreSecrets();

    QDomDocument document(QDomImplementation().createDocumentType(QStringLiteral("settings"), QString(), QString()));
    QDomElement root = document.createElement(QStringLiteral("ApplicationSettings"));
    document.appendChild(root);

    QDomElement general = document.createElement(QStringLiteral("General"));
    // Loading and saving share these bindings, so a key added to BindGeneralKeys is both read and
    // written.
    for (const SettingsBinding& binding : BindGeneralKeys(m_general)) {
        QDomElement key = document.createElement(Text(binding.name));
        WriteAttribute(key, "Value", binding.type, binding.target);
        general.appendChild(key);
    }
    root.appendChild(general);
    root.appendChild(WriteTable(document, "Colors", "Color_", T::Colour, m_colors));
    root.appendChild(WriteTable(document, "Thickness", "Thickness_", T::Unsigned, m_thicknesses));
    root.appendChild(WriteTable(document, "PlanesSize", "PlaneSize_", T::Unsigned, m_planeSizes));
    root.appendChild(WriteTable(document, "Arches", "Arches_", T::Bool, m_arches));
    root.appendChild(WriteTable(document, "PivotMeasurements", "Pivot_", T::Double, m_pivotMeasurements));

    QDomElement paths = document.createElement(QStringLiteral("Paths"));
    QDomElement openPath = document.createElement(QStringLiteral("OpenPath"));
    WriteAttribute(openPath, "Value", T::Bool, &m_useOpenPath);
    WriteAttribute(openPath, "Path", T::String, &m_openPath);
    paths.appendChild(openPath);
    QDomElement updatePath = document.createElement(QStringLiteral("UpdatePath"));
    WriteAttribute(updatePath, "Value", T::Bool, &m_useUpdatePath);
    WriteAttribute(updatePath, "Path", T::String, &m_updatePath);
    paths.appendChild(updatePath);
    root.appendChild(paths);

    QDomElement tabs = document.createElement(QStringLiteral("Tabs"));
    for (int type : m_tabsOrder) {
        QDomElement tab = document.createElement(QStringLiteral("Tab"));
        WriteAttribute(tab, "Value", T::Int, &type);
        tabs.appendChild(tab);
    }
    root.appendChild(tabs);
    root.appendChild(SingleValueSection(document, "Layout", "Value", T::Unsigned, &m_layout));

    QDomElement models = document.createElement(QStringLiteral("LastOpenedModels"));
    // Empty slots are left out, but Index keeps the position: if only slot 2 is used, a single
    // Model with Index 2 is written.
    for (unsigned slot = 0; slot < kLastOpenedCount; ++slot) {
        const std::wstring path = GetLastOpenedModel(slot);
        if (path.empty())
            continue;
        QDomElement model = document.createElement(QStringLiteral("Model"));
        model.setAttribute(QStringLiteral("Path"), QString::fromStdWString(path));
        model.setAttribute(QStringLiteral("Index"), QString::number(slot));
        models.appendChild(model);
    }
    root.appendChild(models);
    // Left out when empty, so the next load keeps the value the object starts with.
    if (!m_databaseServer.empty())
        root.appendChild(SingleValueSection(document, "DatabaseServer", "Value", T::String, &m_databaseServer));
    root.appendChild(SingleValueSection(document, "SmsApiLogin", "Value", T::String, &m_smsApiLogin));
    // Passwords live in the secret store; the file keeps the section with an empty value.
    std::wstring noPassword;
    root.appendChild(SingleValueSection(document, "SmsApiPass", "Value", T::String, &noPassword));
    root.appendChild(SingleValueSection(document, "ResetSoftwareGUI", "Value", T::Bool, &m_resetSoftwareGUI));
    // Left out when empty, so the default models directory stays in force at the next load.
    if (!m_workingDirectory.empty())
        root.appendChild(SingleValueSection(document, "WorkingDirectory", "Path", T::String, &m_workingDirectory));

    QDomElement shortcuts = document.createElement(QStringLiteral("Shortcuts"));
    for (const auto& entry : m_shortcuts) {
        if (entry.second.group != 0 && entry.second.group != 1)
            continue;
        QDomElement shortcut = document.createElement(QStringLiteral("Shortcut"));
        shortcut.setAttribute(QStringLiteral("Index"), QString::number(entry.first));
        shortcut.setAttribute(QStringLiteral("Value"), entry.second.keys);
        shortcut.setAttribute(QStringLiteral("Membership"), QString::number(entry.second.group));
        shortcuts.appendChild(shortcut);
    }
    root.appendChild(shortcuts);
    QDomElement teeth = document.createElement(QStringLiteral("Teeth"));
    for (auto entry : m_toothValues) {
        QDomElement tooth = document.createElement(QStringLiteral("Tooth"));
        tooth.setAttribute(QStringLiteral("Index"), QString::number(entry.first));
        WriteAttribute(tooth, "Value", T::Double, &entry.second);
        teeth.appendChild(tooth);
    }
    root.appendChild(teeth);
    root.appendChild(SingleValueSection(document, "Language", "Value", T::Unsigned, &m_language));

    QDomElement databases = document.createElement(QStringLiteral("Database"));
    int number = 0;
    for (const auto& entry : m_databases) {
        // The number only makes the tag names distinct and may shift as connections are added.
        // Loading identifies a connection by its Index.
        QDomElement database = document.createElement(QStringLiteral("Database_") + QString::number(number++));
        database.setAttribute(QStringLiteral("Index"), QString::fromStdWString(entry.first));
        database.setAttribute(QStringLiteral("DatabaseName"), QString::fromStdWString(entry.second.name));
        database.setAttribute(QStringLiteral("DatabaseAddress"), QString::fromStdWString(entry.second.address));
        database.setAttribute(QStringLiteral("DatabaseUsername"), QString::fromStdWString(entry.second.user));
        // The attribute has to exist although it is empty, because LoadSettings skips a connection
        // that lacks it.
        database.setAttribute(QStringLiteral("DatabasePassword"), QString());
        databases.appendChild(database);
    }
    root.appendChild(databases);

    QDomElement orderService = document.createElement(QStringLiteral("HalvecAPI"));
    WriteAttribute(orderService, "RememberLogin", T::Flag, &m_orderServiceRememberLogin);
    WriteAttribute(orderService, "Login", T::String, &m_orderServiceLogin);
    root.appendChild(orderService);

    QDomElement orderServer = document.createElement(QStringLiteral("OrderServer"));
    orderServer.setAttribute(QStringLiteral("Host"), orderServerHost);
    orderServer.setAttribute(QStringLiteral("User"), orderServerUser);
    orderServer.setAttribute(QStringLiteral("Port"), QString::number(orderServerPort));
    if (orderServerAllowPlain)
        orderServer.setAttribute(QStringLiteral("AllowPlain"), QStringLiteral("1"));
    if (!orderServerCaFile.isEmpty())
        orderServer.setAttribute(QStringLiteral("CaFile"), orderServerCaFile);
    root.appendChild(orderServer);

    const QString path = QString::fromStdWString(GetSettingsFilePath());
    // QSaveFile does not create directories, so the first save needs this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside the old file and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The document holds only a doctype and the root element, so the XML declaration is put in
    // front by hand.
    QByteArray text = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += document.toString(1).toUtf8();
    // A short write drops the temporary file and leaves the previous settings as they were.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    // Runs when the text has been written but the old file is still in place, just before the
    // replacement.
    if (m_saveInterrupt)
        m_saveInterrupt();
    return file.commit();
}

// Only the pointer is kept, so the store must stay alive while it is set. With null, secrets
// remain in memory and changed keys wait.
void ApplicationSettings::SetSecretStore(SecretStore* store)
{
    m_secretStore = store;
    // Passwords known so far go to the new store at the next save.
    m_dirtySecrets.insert(m_knownSecrets.begin(), m_knownSecrets.end());
}

// Fills value from the store once per key. A known key returns true at once, even if its value is
// empty, because it may have been cleared on purpose. On failure value is left alone and the key
// stays unknown, so the next call asks the store again.
bool ApplicationSettings::FetchSecret(const QString& key, std::wstring& value)
{
    if (m_knownSecrets.count(key))
        return true;
    QString secret;
    if (!m_secretStore || !m_secretStore->Read(key, secret))
        return false;
    value = secret.toStdWString();
    m_knownSecrets.insert(key);
    return true;
}

// Marking the key as known keeps a later FetchSecret from overwriting the new value with the old
// one in the store; marking it as changed queues it for StoreSecrets.
void ApplicationSettings::ChangeSecret(const QString& key, std::wstring& value, const std::wstring& secret)
{
    value = secret;
    m_knownSecrets.insert(key);
    m_dirtySecrets.insert(key);
}

// Looks up the current value of each changed key and writes it. Without a store the result is true
// only if nothing is waiting.
bool ApplicationSettings::StoreSecrets()
{
    if (!m_secretStore)
        return m_dirtySecrets.empty();
    bool stored = true;
    // The loop header does not advance the iterator, because erase already returns the next one;
    // only a failed key is stepped over.
    for (auto it = m_dirtySecrets.begin(); it != m_dirtySecrets.end();) {
        // A key that matches no connection keeps this empty value and is therefore removed from
        // the store below.
        std::wstring value;
        if (*it == kSmsApiPassKey)
            value = m_smsApiPass;
        else if (*it == kOrderServerPasswordKey)
            value = m_orderServerPassword.toStdWString();
        else if (*it == kGuidePartKey)
            value = m_guidePartHex;
        else
            for (const auto& entry : m_databases)
                if (DatabasePasswordKey(entry.first) == *it)
                    value = entry.second.password;
        // An empty value means removal, and the comma expression counts that as done whatever
        // Remove returns.
        const bool ok = value.empty() ? (m_secretStore->Remove(*it), true)
                                      : m_secretStore->Write(*it, QString::fromStdWString(value));
        if (ok) {
            it = m_dirtySecrets.erase(it);
        } else {
            stored = false;
            ++it;
        }
    }
    return stored;
}

// The first call may read the secret store. If that fails, the result is whatever the member
// holds.
std::wstring ApplicationSettings::GetSmsApiPass()
{
    FetchSecret(kSmsApiPassKey, m_smsApiPass);
    return m_smsApiPass;
}

// An empty password removes the stored entry at the next save.
void ApplicationSettings::SetSmsApiPass(const std::wstring& password)
{
    ChangeSecret(kSmsApiPassKey, m_smsApiPass, password);
}

QString ApplicationSettings::GetOrderServerPassword()
{
    // The order-service sessions log in from worker threads, several at a time.
    static std::mutex lock;
    const std::lock_guard<std::mutex> held(lock);
    // The member is a QString while FetchSecret fills a wide string, hence the local copy. If the
    // fetch finds nothing, the current password passes through unchanged.
    std::wstring value = m_orderServerPassword.toStdWString();
    FetchSecret(kOrderServerPasswordKey, value);
    m_orderServerPassword = QString::fromStdWString(value);
    return m_orderServerPassword;
}

// ChangeSecret is called for its two marks; the local value is discarded. StoreSecrets reads the
// member set on the last line.
void ApplicationSettings::SetOrderServerPassword(const QString& password)
{
    std::wstring value;
    ChangeSecret(kOrderServerPasswordKey, value, password.toStdWString());
    m_orderServerPassword = password;
}

namespace {

// The 20 bytes of a stored guide part scrambling, or the default's.
QByteArray GuidePartBytes(bool stored, const std::wstring& hex)
{
    const QByteArray bytes = QByteArray::fromHex(QString::fromStdWString(hex).toLatin1());
    // Any length other than 20 bytes falls back to the default, so callers can rely on bytes 0 to
    // 19 being there.
    return stored && bytes.size() == 20 ? bytes : QByteArray::fromHex(kDefaultGuidePartHex);
}

} // namespace

QByteArray ApplicationSettings::GetGuidePartKey()
{
    // The text is passed by reference, so GuidePartBytes sees what FetchSecret has just put into
    // the member, whichever argument is evaluated first.
    return GuidePartBytes(FetchSecret(kGuidePartKey, m_guidePartHex), m_guidePartHex).left(16);
}

// Joins the last four bytes, most significant first: 12 34 56 78 in hex gives 0x12345678.
std::uint32_t ApplicationSettings::GetGuidePartTrailerMask()
{
    const QByteArray bytes = GuidePartBytes(FetchSecret(kGuidePartKey, m_guidePartHex), m_guidePartHex);
    std::uint32_t mask = 0;
    // The cast to an unsigned byte matters: a negative char would be sign-extended and set the
    // higher bits of the mask.
    for (int i = 16; i < 20; ++i)
        mask = (mask << 8) | std::uint8_t(bytes[i]);
    return mask;
}

// Packs key and mask into the layout that the two getters take apart, kept as hex because secrets
// are text. A longer key is cut to 16 bytes. A shorter one makes the total less than 20, so the
// getters would return the default instead.
void ApplicationSettings::SetGuidePartScrambling(const QByteArray& key, std::uint32_t trailerMask)
{
    QByteArray bytes = key.left(16);
    // Appends the mask from its highest byte down: 0x01020304 adds 01, 02, 03 and 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((trailerMask >> shift) & 0xFF));
    ChangeSecret(kGuidePartKey, m_guidePartHex, QString::fromLatin1(bytes.toHex()).toStdWString());
}

// Passwords are fetched only now, when the connections are asked for. One that the store cannot
// supply stays as it is in the returned copy.
std::map<std::wstring, DatabaseConnection> ApplicationSettings::GetDatabaseConnections()
{
    for (auto& entry : m_databases)
        FetchSecret(DatabasePasswordKey(entry.first), entry.second.password);
    return m_databases;
}

// Does nothing if the key exists, so this cannot be used to edit a connection or its password.
void ApplicationSettings::AddDatabaseConnection(const std::wstring& key, const DatabaseConnection& connection)
{
    if (m_databases.count(key))
        return;
    m_databases[key] = connection;
    // The password was already copied with the connection; this call marks it as known and due to
    // be stored.
    ChangeSecret(DatabasePasswordKey(key), m_databases[key].password, connection.password);
}

} // namespace Zelk::ApplicationSettings
