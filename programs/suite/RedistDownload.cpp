#include "programs/suite/RedistDownload.h"

#include "programs/suite/PackageFetch.h"
#include "programs/suite/Transfer.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterTexts.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>

namespace Suite {

RedistDownload::RedistDownload(const UpdateOptions& options, const QString& baseAddress, const QString& language)
    : m_options(options)
    , m_base(baseAddress)
    , m_language(language)
    , m_idleLimitMs(Transfer::kIdleLimitMs)
{
}

QString RedistDownload::RedistPath(const UpdateOptions& options)
{
    return QDir(options.RedistFolder()).filePath(QStringLiteral("AU_Redist"));
}

void RedistDownload::Monitor(const QString& line) const
{
    if (monitor)
        monitor(line);
}

bool RedistDownload::Run(QString& error)
{
    const QString folder = m_options.RedistFolder();
    if (!m_options.EnsureRedistFolder() || !QFileInfo(folder).isDir()) {
        error = QStringLiteral("La cartella specificata per i files ridistribuibili non esiste. Su opzioni impostarne una corretta.");
        return false;
    }
    const QString target = RedistPath(m_options);
    const QString fresh = target + QStringLiteral(".new");
    QDir(fresh).removeRecursively();
    if (!QDir().mkpath(fresh)) {
        error = UpdaterTexts::Get(UpdaterText::FolderNotCreated, m_language).arg(QDir::toNativeSeparators(fresh));
        return false;
    }
    auto fail = [&](const QString& reason) {
        Zelk::Utils::Log("RedistDownload: %s", qPrintable(reason));
        QDir(fresh).removeRecursively();
        error = reason;
        Monitor(QString());
        Monitor(QStringLiteral("----------- Collegamento con il server concluso ------------------------------"));
        return false;
    };

    Transfer transfer(m_options);
    transfer.SetIdleLimit(m_idleLimitMs);
    transfer.onState = [this](UpdaterText state) { Monitor(UpdaterTexts::Get(state, m_language)); };
    QString reason;
    if (m_base.isEmpty())
        return fail(
            UpdaterTexts::Get(UpdaterText::NoUpdateSite, m_language).arg(QDir::toNativeSeparators(m_options.FilePath())));
    const QString listPath = QDir(fresh).filePath(QStringLiteral("Action.aup"));
    if (!PackageFetch::FetchList(transfer, m_base, m_options, listPath, reason))
        return fail(UpdaterTexts::Get(UpdaterText::ListNotFetched, m_language).arg(reason));
    for (const QString& section : UpdateModule::ObjectSections(listPath)) {
        PackageObject object;
        if (!UpdateModule::ReadObjectInfo(listPath, section, QString(), object, reason))
            return fail(reason);
        if (object.status != 1)
            continue;
        Monitor(QStringLiteral("----------- %1 --------------------------------------------").arg(object.zipFile));
        const QString file = QDir(fresh).filePath(object.zipFile);
        if (!PackageFetch::Fetch(transfer, m_base, object, m_options, file, reason)) {
            Monitor(QStringLiteral("Operazione su %1 non riuscita").arg(object.realName));
            return fail(reason);
        }
    }
    const QString old = target + QStringLiteral(".old");
    QDir(old).removeRecursively();
    if (QFileInfo::exists(target) && !QDir().rename(target, old))
        return fail(UpdaterTexts::Get(UpdaterText::FolderNotReplaced, m_language).arg(QDir::toNativeSeparators(target)));
    if (!QDir().rename(fresh, target)) {
        QDir().rename(old, target);
        return fail(UpdaterTexts::Get(UpdaterText::FolderNotReplaced, m_language).arg(QDir::toNativeSeparators(target)));
    }
    QDir(old).removeRecursively();
    Monitor(QString());
    Monitor(QStringLiteral("----------- Collegamento con il server concluso ------------------------------"));
    return true;
}

} // namespace Suite
