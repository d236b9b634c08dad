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
    // Empty: no data protection; else the salted digest (or the earlier three-digit form).
    QString password;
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
    // The value kept for a new password: a salted digest; empty for an empty password.
    static QString PasswordDigest(const QString& password);
    // The value of the text's leading digits (with a sign), 0 without any.
    static int LeadingNumber(const QString& text);
};

} // namespace Byx
