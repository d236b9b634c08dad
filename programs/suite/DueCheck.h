#pragma once

#include "programs/suite/UpdateModule.h"

#include <QString>

#include <atomic>
#include <chrono>

namespace Suite {

// Whether an object of the package list is due on this computer, by its type: a file version, the
// version a database holds, a help file's date, or the file's absence. Nothing is due whose offered
// version is not newer than the installed one.
class DueCheck {
public:
    struct Result {
        bool found = false;
        bool due = false;
        bool showsInstalled = false; // the type has an installed version to report
        // The installed program or database gives no version that can be read: not due, as nothing
        // says the offer is newer, unless the user chooses to install it over that copy.
        bool unreadable = false;
        QString installed;
        QString error; // why the installed version could not be read
    };
    // When the version queries of one check must end: one deadline for all of them together, and a
    // flag another thread sets to stop them at once.
    struct Limits {
        std::chrono::steady_clock::time_point deadline;
        const std::atomic<bool>* cancelled = nullptr;
        int seconds = 0; // the length of the check, for the reason
        static Limits Within(int milliseconds, const std::atomic<bool>* cancelled = nullptr);
        bool Over() const;
    };
    static Result Check(const PackageObject& object, const Limits& limits = Limits::Within(kTimeLimitMs));
    // The types whose installed version is the file's version.
    static bool IsProgramType(const QString& type);
    // Whole versions compared field by field as numbers, every field counting: "1.10.00" is after
    // "1.9.00", "3.10.2025" before "3.10.2026.0". An offer that is no version is never newer; any
    // version is newer than an installed file without one.
    static bool IsNewerVersion(const QString& offered, const QString& installed);
    // The first field of the first row of the version query on the database, opened read-only. The
    // query is one SELECT statement or a table name reading one table with no function beside max,
    // min, count, coalesce, ifnull, nullif, lower, upper, length and substr; anything else (a second
    // table, recursion, a pragma, a write, printf and the rest) is refused, and a query still running
    // at the deadline or when cancelled is stopped. False with the reason, naming the database.
    static constexpr int kTimeLimitMs = 2000;
    static bool DatabaseVersion(const QString& databasePath, const QString& query, QString& version, QString& error,
        const Limits& limits = Limits::Within(kTimeLimitMs));
};

} // namespace Suite
