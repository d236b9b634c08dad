/*
 * Collects the distinct context and text pairs Qt passes to a translator, then writes them sorted,
 * one to a line; one mutex guards the set in both steps.
 */
#include "support/TranslationLookups.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

namespace ZelkTest {

namespace {

QByteArray Escaped(QByteArray text)
{
    // Backslashes go first, or those added for line feeds and tabs would be doubled.
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\t', "\\t");
}

} // namespace

QString LookupRecorder::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (context && sourceText && *sourceText) {
        QMutexLocker locker(&m_mutex);
        m_asked.emplace(QByteArray(context), QByteArray(sourceText));
    }
    // A null string tells Qt that this translator has no answer.
    return QString();
}

bool LookupRecorder::Write(const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    if (m_asked.empty())
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const auto& entry : m_asked)
        file.write(Escaped(entry.first) + '\t' + Escaped(entry.second) + '\n');
    // The target file is replaced only here, so a failed write leaves the old one.
    return file.commit();
}

} // namespace ZelkTest
