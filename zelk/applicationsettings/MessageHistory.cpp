#include "zelk/applicationsettings/MessageHistory.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace Zelk::ApplicationSettings {

namespace {

std::unique_ptr<MessageHistory>& Program()
{
    static std::unique_ptr<MessageHistory> history;
    return history;
}

} // namespace

std::wstring MessageHistory::GetDefaultFilePath()
{
    const ApplicationSettings& settings = ApplicationSettings::Instance();
    return settings.GetApplicationDataDirectory() + settings.GetProductName() + L"Messages.xml";
}

void MessageHistory::SetUp()
{
    if (!Program())
        SetUp(GetDefaultFilePath());
}

void MessageHistory::SetUp(const std::wstring& filePath)
{
    if (Program() && Program()->GetFilePath() == filePath)
        return;
    Program().reset();
    Program() = std::make_unique<MessageHistory>(filePath);
}

MessageHistory& MessageHistory::Instance()
{
    SetUp();
    Program()->Load();
    return *Program();
}

MessageHistory::MessageHistory(std::wstring filePath) : m_filePath(std::move(filePath))
{
    if (QFileInfo::exists(QString::fromStdWString(m_filePath)))
        Load();
    else
        Save();
}

MessageHistory::~MessageHistory() { Save(); }

void MessageHistory::AddMessage(int id, bool skip)
{
    for (const Record& record : m_records)
        if (record.id == id)
            return;
    m_records.insert(m_records.begin(), Record { id, skip });
    if (m_records.size() > kLimit)
        m_records.resize(kLimit);
    Save();
}

bool MessageHistory::IsDontShowAgain(int id) const
{
    for (const Record& record : m_records)
        if (record.id == id)
            return record.skip;
    return false;
}

void MessageHistory::SetDontShowAgain(int id, bool skip)
{
    for (Record& record : m_records) {
        if (record.id == id) {
            record.skip = skip;
            Save();
            return;
        }
    }
}

bool MessageHistory::Load()
{
    m_records.clear();
    QFile file(QString::fromStdWString(m_filePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    // A malformed file yields what parsed, usually nothing; the next save replaces it.
    (void)document.setContent(&file);
    const QDomElement messages = document.documentElement().firstChildElement(QStringLiteral("Messages"));
    if (messages.isNull())
        return false;
    for (QDomElement msg = messages.firstChildElement(QStringLiteral("Msg")); !msg.isNull();
         msg = msg.nextSiblingElement(QStringLiteral("Msg"))) {
        bool ok = false;
        const int id = msg.attribute(QStringLiteral("id")).toInt(&ok, 10);
        if (!ok || id <= 0)
            continue;
        bool skipOk = false;
        const bool skip = msg.attribute(QStringLiteral("skip")).toInt(&skipOk, 10) == 1 && skipOk;
        m_records.push_back(Record { id, skip });
    }
    return true;
}

bool MessageHistory::Save() const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("MessageHistory"));
    document.appendChild(root);
    QDomElement messages = document.createElement(QStringLiteral("Messages"));
    root.appendChild(messages);
    for (const Record& record : m_records) {
        QDomElement msg = document.createElement(QStringLiteral("Msg"));
        msg.setAttribute(QStringLiteral("id"), QString::number(record.id));
        msg.setAttribute(QStringLiteral("skip"), record.skip ? QStringLiteral("1") : QStringLiteral("0"));
        messages.appendChild(msg);
    }
    const QString path = QString::fromStdWString(m_filePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += document.toString(1).toUtf8();
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::vector<ServerMessage> MessageHistory::SelectMessagesToShow(const std::vector<ServerMessage>& messages)
{
    std::vector<ServerMessage> shown;
    shown.reserve(messages.size());
    for (const ServerMessage& message : messages) {
        if (IsDontShowAgain(message.id))
            continue;
        AddMessage(message.id, false);
        shown.push_back(message);
    }
    return shown;
}

} // namespace Zelk::ApplicationSettings
