#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace Zelk::ApplicationSettings {

// One message of the maker's message service, as the start-up takes it from the server's list.
struct ServerMessage {
    int id = 0;
    QString message;
    QString href;
    QString url;
};

// Which server messages the user asked not to see again, kept in "<Product>Messages.xml" beside the
// settings file so that such messages are dropped at later starts. The list holds the newest 50
// records, most recent first. GUI thread only.
class MessageHistory {
public:
    static constexpr std::size_t kLimit = 50;

    struct Record {
        int id = 0;
        bool skip = false;
    };

    // The program's history, made by the start-up (SetUp) or on first use. Each call reads the file
    // again, so a change another copy of the program made is seen.
    static MessageHistory& Instance();
    // Makes the program's history now, kept in the given file (the default one beside the settings
    // file when none is given); a history already made for another file is saved and replaced.
    static void SetUp();
    static void SetUp(const std::wstring& filePath);
    // The file of the program's history: application data folder, product name, "Messages.xml".
    static std::wstring GetDefaultFilePath();

    // A history kept in the given file; the file is read, or made empty when it is missing.
    explicit MessageHistory(std::wstring filePath);
    // Saves a last time.
    ~MessageHistory();
    MessageHistory(const MessageHistory&) = delete;
    MessageHistory& operator=(const MessageHistory&) = delete;

    // A new id goes first, the oldest records beyond the limit are dropped and the file is saved; a
    // known id changes nothing.
    void AddMessage(int id, bool skip);
    // False for an unknown id.
    bool IsDontShowAgain(int id) const;
    // Changes a known id and saves; nothing for an unknown one.
    void SetDontShowAgain(int id, bool skip);
    void MarkShownInSession(int id) { m_shownInSession[id] = true; }
    bool WasShownInSession(int id) const { return m_shownInSession.count(id) != 0; }

    // Replaces the list from the file; false when the file cannot be read or has no "Messages".
    // Records without a positive id are passed over.
    bool Load();
    // Writes the whole list, replacing the file only once the new one is complete; false when it
    // could not be written, and the old file is then unchanged.
    bool Save() const;

    const std::vector<Record>& GetRecords() const { return m_records; }
    const std::wstring& GetFilePath() const { return m_filePath; }

    // The messages the pop-up shows, in their order: those marked not to be shown again are dropped,
    // the others are registered (a no-op for a known id).
    std::vector<ServerMessage> SelectMessagesToShow(const std::vector<ServerMessage>& messages);

private:
    std::wstring m_filePath;
    std::vector<Record> m_records;
    std::map<int, bool> m_shownInSession;
};

} // namespace Zelk::ApplicationSettings
