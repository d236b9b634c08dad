#include "programs/Byx/Options.h"

#include "programs/Byx/QerdanHandOver.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PasswordHash.h"
#include "programs/older/PrivatePath.h"
#include "programs/older/SystemSettings.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Byx {

namespace {

using Older::IniFile;

const QString kSection = QStringLiteral("Opzioni");
const QString kDigestMark = QStringLiteral("sha256$");

QString Digest(const QByteArray& salt, const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The earliest form: each character as three decimal digits of its code in the local code page, the
// password itself.
bool DecodeEarliest(const QString& stored, QString& password)
{
    static const QRegularExpression kEarliest(QStringLiteral("^(\\d{3})+$"));
    if (!kEarliest.match(stored).hasMatch())
        return false;
    std::string bytes;
    for (int i = 0; i < stored.size(); i += 3)
        bytes.push_back(static_cast<char>(stored.mid(i, 3).toInt()));
    password = QString::fromStdWString(Zelk::Utils::StringUtils::LocalToWString(bytes));
    return true;
}

// A position beyond the screen (less a margin) or negative is put at 0.
QString ClampPosition(const QString& value, int limit)
{
    const int position = Options::LeadingNumber(value);
    return position < 0 || position > limit - 1000 ? QStringLiteral("0") : value;
}

} // namespace

int Options::LeadingNumber(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = kNumber.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

OptionsRecord Options::Load(const QString& iniPath, const QString& programFolder, const QSize& screenTwips)
{
    OptionsRecord o;
    o.curante = IniFile::Read(iniPath, kSection, QStringLiteral("Curante"), o.curante);
    o.lingua = Older::LanguageTable::StartCode(IniFile::Read(iniPath, kSection, QStringLiteral("Lingua")));
    o.spessoreLinea = static_cast<int16_t>(LeadingNumber(IniFile::Read(iniPath, kSection, "SpessoreLinea", "1")));
    o.spessorePunto = static_cast<int16_t>(LeadingNumber(IniFile::Read(iniPath, kSection, "SpessorePunto", "6")));
    o.messaggiAperturaFilePrecedentiVersioni = static_cast<int16_t>(
        LeadingNumber(IniFile::Read(iniPath, kSection, "MessaggiAperturaFilePrecedentiVersioni", "0")));
    o.pathQerdan = IniFile::Read(iniPath, kSection, QStringLiteral("PathQerdan"));
    const QLatin1String qerdan(QerdanHandOver::kProgramName);
    if (!QFileInfo::exists(QDir(o.pathQerdan).filePath(qerdan)) && QFileInfo::exists(QDir(programFolder).filePath(qerdan)))
        o.pathQerdan = programFolder;
    o.offsetCanino = IniFile::ReadSingle(iniPath, kSection, QStringLiteral("OffsetCanino"), "1.5", 0.2f, 4.f);
    o.distanzaArchi = IniFile::ReadSingle(iniPath, kSection, QStringLiteral("DistanzaArchi"), "1.5", 0.2f, 4.f);
    o.misureDentiForm = IniFile::Read(iniPath, kSection, QStringLiteral("MisureDentiForm"), "0");
    const QString halfWidth = QString::number(screenTwips.width() / 2);
    const QString halfHeight = QString::number(screenTwips.height() / 2);
    o.misureDentiFormLeft = ClampPosition(IniFile::Read(iniPath, kSection, "MisureDentiFormLeft", halfWidth),
        screenTwips.width());
    o.misureDentiFormTop = ClampPosition(IniFile::Read(iniPath, kSection, "MisureDentiFormTop", halfHeight),
        screenTwips.height());
    o.showViewFormTop = IniFile::Read(iniPath, kSection, QStringLiteral("ShowViewFormTop"), halfWidth);
    o.showViewFormLeft = IniFile::Read(iniPath, kSection, QStringLiteral("ShowViewFormLeft"), halfHeight);
    o.sonoUnBetaTester = IniFile::Read(iniPath, kSection, QStringLiteral("SonoUnBetaTester"), "0");
    o.iniPath = iniPath;
    // An installation's password is read first; the user's file cannot take it away.
    o.password = Older::SystemSettings::Read(kSection, QStringLiteral("Num"));
    o.passwordFromSystem = !o.password.isEmpty();
    if (!o.passwordFromSystem)
        o.password = IniFile::Read(iniPath, kSection, QStringLiteral("Num"), QString(), 512);
    QString earliest;
    if (!o.passwordFromSystem && DecodeEarliest(o.password, earliest)) {
        o.password = PasswordDigest(earliest);
        if (!SavePassword(o, iniPath))
            Zelk::Utils::Log("Options: the password of %s stays in its earliest form", qPrintable(iniPath));
    }
    Older::LanguageTable::SetCode(o.lingua);
    return o;
}

bool Options::Save(const OptionsRecord& o, const QString& iniPath)
{
    bool ok = IniFile::Write(iniPath, kSection, QStringLiteral("Curante"), o.curante);
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("Lingua"), o.lingua) && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("SpessoreLinea"), QString::number(o.spessoreLinea)) && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("SpessorePunto"), QString::number(o.spessorePunto)) && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("MessaggiAperturaFilePrecedentiVersioni"),
             QString::number(o.messaggiAperturaFilePrecedentiVersioni))
        && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("PathQerdan"), o.pathQerdan) && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("OffsetCanino"), IniFile::FormatNumber(o.offsetCanino)) && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("DistanzaArchi"), IniFile::FormatNumber(o.distanzaArchi))
        && ok;
    ok = IniFile::Write(iniPath, kSection, QStringLiteral("SonoUnBetaTester"), o.sonoUnBetaTester) && ok;
    return ok;
}

bool Options::SavePassword(const OptionsRecord& o, const QString& iniPath)
{
    if (o.passwordFromSystem) {
        Zelk::Utils::Log("Options: the password is set by the installation; %s keeps its own", qPrintable(iniPath));
        return false;
    }
    // The digest is for the user's eyes alone, in a file made by this write as in one copied earlier.
    return IniFile::Write(iniPath, kSection, QStringLiteral("Num"), o.password) && Older::PrivatePath::Restrict(iniPath);
}

QString Options::PasswordDigest(const QString& password)
{
    if (password.isEmpty())
        return QString();
    return Older::PasswordHash::Make(password);
}

bool Options::CheckPassword(OptionsRecord& o, const QString& typed)
{
    if (!PasswordMatches(o, typed))
        return false;
    if (!o.password.isEmpty() && !Older::PasswordHash::IsHash(o.password) && !o.passwordFromSystem && !o.iniPath.isEmpty()) {
        const QString earlier = o.password;
        o.password = PasswordDigest(typed);
        if (!SavePassword(o, o.iniPath))
            o.password = earlier;
    }
    return true;
}

bool Options::PasswordMatches(const OptionsRecord& o, const QString& typed)
{
    if (o.password.isEmpty())
        return typed.isEmpty();
    if (Older::PasswordHash::IsHash(o.password))
        return Older::PasswordHash::Matches(o.password, typed);
    // The earlier salted SHA-256.
    if (o.password.startsWith(kDigestMark)) {
        const QStringList parts = o.password.mid(kDigestMark.size()).split(QLatin1Char('$'));
        return parts.size() == 2 && Digest(QByteArray::fromHex(parts[0].toLatin1()), typed) == parts[1];
    }
    QString earliest;
    return DecodeEarliest(o.password, earliest) && earliest == typed;
}

} // namespace Byx
