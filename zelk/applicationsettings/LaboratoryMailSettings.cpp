#include "zelk/applicationsettings/LaboratoryMailSettings.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/SecretStore.h"

#include <QSettings>

#include <memory>

namespace Zelk::ApplicationSettings {

namespace {

SecretStore* g_secretStore = nullptr;
const QString kPasswordKey = QStringLiteral("LaboratoryMailPassword");

} // namespace

void LaboratoryMailSettings::SetSecretStore(SecretStore* store) { g_secretStore = store; }

bool LaboratoryMailSettings::IsComplete() const
{
    return !host.isEmpty() && !account.isEmpty() && !sender.isEmpty() && !inbox.isEmpty() && port > 0 && port < 65536;
}

LaboratoryMailSettings LaboratoryMailSettings::Read()
{
    LaboratoryMailSettings mail;
    const std::unique_ptr<QSettings> store = ApplicationSettings::Instance().OpenStore();
    mail.host = store->value(QStringLiteral("LaboratoryMail/Host")).toString();
    mail.account = store->value(QStringLiteral("LaboratoryMail/Account")).toString();
    mail.sender = store->value(QStringLiteral("LaboratoryMail/Sender")).toString();
    mail.inbox = store->value(QStringLiteral("LaboratoryMail/Inbox")).toString();
    mail.feedback = store->value(QStringLiteral("LaboratoryMail/Feedback")).toString();
    mail.port = store->value(QStringLiteral("LaboratoryMail/Port"), 465).toInt();
    if (g_secretStore)
        g_secretStore->Read(kPasswordKey, mail.password);
    return mail;
}

bool LaboratoryMailSettings::Write() const
{
    const std::unique_ptr<QSettings> store = ApplicationSettings::Instance().OpenStore();
    store->setValue(QStringLiteral("LaboratoryMail/Host"), host);
    store->setValue(QStringLiteral("LaboratoryMail/Account"), account);
    store->setValue(QStringLiteral("LaboratoryMail/Sender"), sender);
    store->setValue(QStringLiteral("LaboratoryMail/Inbox"), inbox);
    store->setValue(QStringLiteral("LaboratoryMail/Feedback"), feedback);
    store->setValue(QStringLiteral("LaboratoryMail/Port"), port);
    return g_secretStore && g_secretStore->Write(kPasswordKey, password);
}

} // namespace Zelk::ApplicationSettings
