#pragma once

#include <QString>

#include <functional>

namespace Suite {

class UpdateOptions;

// Fills the folder of redistributable files ("AU_Redist" in RedistFolder) from the update site: the
// package list and every offered package. The new set is gathered beside the old one and swapped in
// only when all of it arrived and passed its checks (length, digest and, when the settings name a
// key, signature), so a failed or refused download leaves the last good set as it was.
class RedistDownload {
public:
    RedistDownload(const UpdateOptions& options, const QString& baseAddress, const QString& language);
    // Lines for the monitor box, in the order they happen.
    std::function<void(const QString& line)> monitor;
    // Idle limit of each transfer, in milliseconds.
    void SetIdleLimit(int milliseconds) { m_idleLimitMs = milliseconds; }
    static QString RedistPath(const UpdateOptions& options);
    // False with the message for the user when the folder is missing or anything failed.
    bool Run(QString& error);

private:
    void Monitor(const QString& line) const;
    const UpdateOptions& m_options;
    QString m_base;
    QString m_language;
    int m_idleLimitMs;
};

} // namespace Suite
