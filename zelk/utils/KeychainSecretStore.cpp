/*
 * Reads, writes and removes secrets through QtKeychain's jobs. Each method sets up a job on its
 * stack, and RunJob waits for it in a nested event loop, during which other events of the program
 * are handled too.
 */
#include "zelk/utils/KeychainSecretStore.h"

#include "zelk/utils/Log.h"

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace Zelk::Utils {

namespace {

// Runs the job to its end; false (with a log line naming the key, never the secret) when it failed.
bool RunJob(QKeychain::Job& job, const QString& key, const char* what)
{
    if (!QCoreApplication::instance()) {
        Zelk::Utils::Log("Secret store not reachable before the program has started: %s %s", what,
            key.toUtf8().constData());
        return false;
    }
    // The job lives on the caller's stack and is read after the loop, so it must not delete
    // itself.
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError)
        return true;
    // A key without an entry is an ordinary answer: the caller gets false, but nothing is logged.
    if (job.error() != QKeychain::EntryNotFound)
        Zelk::Utils::Log("Secret store failed to %s %s: %s", what, key.toUtf8().constData(),
            job.errorString().toUtf8().constData());
    return false;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service)
    : m_service(service)
{
}

bool KeychainSecretStore::Read(const QString& key, QString& secret)
{
    QKeychain::ReadPasswordJob job(m_service);
    if (!RunJob(job, key, "read"))
        return false;
    // Set only on success; otherwise the caller's string keeps its value.
    secret = job.textData();
    return true;
}

bool KeychainSecretStore::Write(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setTextData(secret);
    return RunJob(job, key, "write");
}

bool KeychainSecretStore::Remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(m_service);
    return RunJob(job, key, "remove");
}

} // namespace Zelk::Utils
