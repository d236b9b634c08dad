#pragma once

#include <QSize>
#include <QString>

namespace Byx {

// The options of the arch-diagram program, section "Opzioni" of the shared "Byx.ini".
struct OptionsRecord {
    QString curante = QStringLiteral("Nome e Cognome del medico");
    QString lingua = QStringLiteral("EN");
    int16_t spessoreLinea = 1; // pixels
    int16_t spessorePunto = 6; // pixels
    int16_t messaggiAperturaFilePrecedentiVersioni = 0;
    QString pathQerdan;
    // Empty: no data protection; else the PBKDF2 digest (or an earlier form, rewritten once read).
    QString password;
    // The password comes from the installation's system-wide settings: it cannot be changed here.
    bool passwordFromSystem = false;
    // The file the options were read from, where an earlier password form is rewritten.
    QString iniPath;
    float offsetCanino = 1.5f; // mm
    float distanzaArchi = 1.5f; // mm
    QString misureDentiForm = QStringLiteral("0");
    QString misureDentiFormLeft, misureDentiFormTop; // twips
    QString showViewFormLeft, showViewFormTop; // twips
    QString sonoUnBetaTester = QStringLiteral("0");
    // The debug tools, switched on for the run in the options window (not stored).
    bool debugTools = false;
};

class Options {
public:
    // Reads every option; screenTwips is the screen's size for the window-position defaults. Sets the
    // language of the texts.
    static OptionsRecord Load(const QString& iniPath, const QString& programFolder, const QSize& screenTwips);
    // Writes the options the options window edits (not the password nor the window positions).
    static bool Save(const OptionsRecord& options, const QString& iniPath);
    static bool SavePassword(const OptionsRecord& options, const QString& iniPath);

    static bool PasswordIsSet(const OptionsRecord& options) { return !options.password.isEmpty(); }
    // Exact and case-sensitive; with no password set only the empty text matches.
    static bool PasswordMatches(const OptionsRecord& options, const QString& typed);
    // The value kept for a new password: a slow salted digest; empty for an empty password.
    static QString PasswordDigest(const QString& password);
    // As PasswordMatches; a match of an earlier digest form rewrites it as a PBKDF2 digest.
    static bool CheckPassword(OptionsRecord& options, const QString& typed);
    // The value of the text's leading digits (with a sign), 0 without any.
    static int LeadingNumber(const QString& text);
};

} // namespace Byx
