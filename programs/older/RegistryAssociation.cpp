// Document types: the class keys of the registry, and the desktop entry and mime type that let the
// desktop open the files with the program.
#include "programs/older/Registry.h"

#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace Older {

namespace {

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The class name is lower-cased, so "ByxFile" gives "application/x-byxfile"; the same type has to
// appear in the package, the entry and the defaults list.
QString MimeType(const QString& className)
{
    return QStringLiteral("application/x-") + className.toLower();
}

// The defaults list names this file by className plus ".desktop", so both must keep the same form.
QString DesktopFile(const QString& className)
{
    return QDir(DataHome()).filePath(QStringLiteral("applications/") + className + QStringLiteral(".desktop"));
}

// QSaveFile writes beside the target and replaces it at commit, so a failed write leaves the old
// file whole.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Zelk::Utils::Log("Registry: cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// Menu texts carry Windows accelerators ("&Open").
QString MenuText(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

// A desktop entry's Exec: the quoted program and the words of the command, the file as %f.
QString DesktopCommand(const QString& command)
{
    QString exec = command;
    // For example "/opt/byx" /p "%1" becomes "/opt/byx" /p %f; the quotes go too, as a desktop
    // entry does not allow %f inside quotes.
    exec.replace(QStringLiteral("\"%1\""), QStringLiteral("%f"));
    return exec;
}

// Adds the verb to the entry's Actions list and appends its group; the entry must already be
// there, else nothing happens.
void AddDesktopAction(const QString& className, const QString& verb, const QString& text, const QString& command)
{
    const QString path = DesktopFile(className);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString content = QString::fromUtf8(file.readAll());
    file.close();
    QStringList lines = content.split(QLatin1Char('\n'));
    bool listed = false;
    for (QString& line : lines)
        if (line.startsWith(QLatin1String("Actions="))) {
            // Whole items are compared: "add" joins "Actions=print;" to make "Actions=print;add;",
            // and a verb already listed is not named twice.
            if (!line.split(QLatin1Char('=')).value(1).split(QLatin1Char(';')).contains(verb))
                line += verb + QLatin1Char(';');
            listed = true;
        }
    if (!listed) {
        // Before the first action group, in the entry's own group.
        int at = lines.indexOf(QRegularExpression(QStringLiteral("^\\[Desktop Action .*")));
        if (at < 0)
            at = lines.size();
        // Steps back over blank lines so that the new line follows the last entry of its group
        // directly.
        while (at > 0 && lines[at - 1].isEmpty())
            --at;
        lines.insert(at, QStringLiteral("Actions=") + verb + QLatin1Char(';'));
    }
    content = lines.join(QLatin1Char('\n'));
    if (!content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    // The three texts are filled in by one call, so a "%1" inside one of them is not taken for a
    // place to fill.
    content += QStringLiteral("\n[Desktop Action %1]\nName=%2\nExec=%3\n").arg(verb, MenuText(text), DesktopCommand(command));
    WriteWhole(path, content.toUtf8());
}

} // namespace

// Sets the key's default value under HKEY_CLASSES_ROOT and again under SOFTWARE\Classes of
// HKEY_LOCAL_MACHINE, where Windows keeps machine-wide classes. SetValue works on the object's
// fields, so the caller's section, value name and type are saved here and put back.
bool Registry::SetClassValue(const QString& path, const QString& text)
{
    const QString saved = sectionKey;
    const QString savedName = valueKey;
    const int32_t savedType = valueType;
    valueKey.clear();
    valueType = REG_SZ;
    classKey = HKEY_CLASSES_ROOT;
    sectionKey = path;
    bool ok = SetValue(text);
    classKey = HKEY_LOCAL_MACHINE;
    sectionKey = QStringLiteral("SOFTWARE\\Classes\\") + path;
    // SetValue stands before ok, so the second write is tried even when the first failed.
    ok = SetValue(text) && ok;
    sectionKey = saved;
    valueKey = savedName;
    valueType = savedType;
    return ok;
}

bool Registry::CreateEXEAssociation(const QString& exePath, const QString& className, const QString& classDescription,
    const QString& association, const QString& openMenuText, bool supportPrint, const QString& printMenuText,
    bool supportNew, const QString& newMenuText, bool supportInstall, const QString& installMenuText,
    int defaultIconIndex)
{
    QString e = exePath.trimmed();
    if (!e.startsWith(QLatin1Char('"')))
        e.prepend(QLatin1Char('"'));
    // A lone quote both starts and ends with one; the size check gives it its partner, so an empty
    // path becomes a pair of quotes.
    if (!e.endsWith(QLatin1Char('"')) || e.size() == 1)
        e.append(QLatin1Char('"'));
    // The place where the shell puts the file's path, stored as it stands; DesktopCommand turns it
    // into %f.
    const QString file = QStringLiteral("\"%1\"");
    struct Verb {
        bool wanted;
        QString name;
        QString text;
        QString command;
    };
    // "open" must stay first: the desktop entry takes its Exec from verbs[0] and the loop for
    // actions starts at 1.
    const Verb verbs[] = {
        { true, QStringLiteral("open"), openMenuText.isEmpty() ? QStringLiteral("&Open") : openMenuText, e + QLatin1Char(' ') + file },
        { supportPrint, QStringLiteral("print"), printMenuText.isEmpty() ? QStringLiteral("&Print") : printMenuText,
            e + QStringLiteral(" /p ") + file },
        { supportInstall, QStringLiteral("add"),
            installMenuText.isEmpty() ? QStringLiteral("&Install ") + association : installMenuText, e + QStringLiteral(" /a ") + file },
        { supportNew, QStringLiteral("new"), newMenuText.isEmpty() ? QStringLiteral("&New") : newMenuText, e + QStringLiteral(" /n ") + file },
    };
    // The extension's key names the class, and the class key holds the description and the verbs.
    bool ok = SetClassValue(QLatin1Char('.') + association, className);
    ok = SetClassValue(className, classDescription) && ok;
    for (const Verb& verb : verbs) {
        if (!verb.wanted)
            continue;
        ok = SetClassValue(className + QStringLiteral("\\shell\\") + verb.name, verb.text) && ok;
        ok = SetClassValue(className + QStringLiteral("\\shell\\") + verb.name + QStringLiteral("\\command"), verb.command) && ok;
    }
    if (defaultIconIndex >= 0)
        ok = SetClassValue(className + QStringLiteral("\\DefaultIcon"), e + QLatin1Char(',') + QString::number(defaultIconIndex)) && ok;
    // The desktop's files are written once every class value is in place.
    if (!ok)
        return false;

    // The desktop's side: the type of the extension, the entry that opens it, and the default.
    const QString mime = MimeType(className);
    const QString mimeDir = QDir(DataHome()).filePath(QStringLiteral("mime"));
    const QString package = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n    <glob pattern=\"*.%3\"/>\n  </mime-type>\n"
        "</mime-info>\n")
                                .arg(mime, classDescription.toHtmlEscaped(), association.toLower());
    if (!WriteWhole(QDir(mimeDir).filePath(QStringLiteral("packages/") + className + QStringLiteral(".xml")), package.toUtf8()))
        return false;
    // Run after the package is written, since the tool builds its database from the packages
    // folder; its result does not stop the rest.
    QProcess::execute(QStringLiteral("update-mime-database"), { mimeDir });
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nMimeType=%3;\nNoDisplay=true\n")
                        .arg(classDescription, DesktopCommand(verbs[0].command), mime);
    // Writes the entry anew, dropping actions from an earlier call; the loop below, and
    // CreateAdditionalEXEAssociations if used, add theirs afterwards.
    if (!WriteWhole(DesktopFile(className), entry.toUtf8()))
        return false;
    for (size_t i = 1; i < sizeof(verbs) / sizeof(verbs[0]); ++i)
        if (verbs[i].wanted)
            AddDesktopAction(className, verbs[i].name, verbs[i].text, verbs[i].command);
    const QString defaults = QDir(DataHome()).filePath(QStringLiteral("applications/mimeapps.list"));
    QStringList lines;
    QFile existing(defaults);
    if (existing.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(existing.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    existing.close();
    // An earlier default for this type is taken out first, so repeated calls leave one line for
    // it.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(mime + QLatin1Char('=')); }),
        lines.end());
    int group = lines.indexOf(QStringLiteral("[Default Applications]"));
    if (group < 0) {
        lines << QStringLiteral("[Default Applications]");
        group = lines.size() - 1;
    }
    lines.insert(group + 1, mime + QLatin1Char('=') + className + QStringLiteral(".desktop"));
    return WriteWhole(defaults, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

bool Registry::CreateAdditionalEXEAssociations(const QString& className, const QStringList& items)
{
    // Six items make two verbs; an empty list passes this check and adds none.
    if (items.size() % 3 != 0)
        return Fail(kObjectErrorBase + 27052,
            QStringLiteral("Invalid parameter list passed to CreateAdditionalEXEAssociations - expected Name/Text/Command"));
    sectionKey = className;
    if (!KeyExists())
        return Fail(kObjectErrorBase + 27053, QStringLiteral("Error - attempt to create additional associations before class defined."));
    bool ok = true;
    for (int i = 0; i + 2 < items.size(); i += 3) {
        const QString verb = className + QStringLiteral("\\shell\\") + items[i];
        // A failed write does not end the loop; the remaining verbs are still tried and the result
        // is false.
        ok = SetClassValue(verb, items[i + 1]) && ok;
        ok = SetClassValue(verb + QStringLiteral("\\command"), items[i + 2]) && ok;
        AddDesktopAction(className, items[i], items[i + 1], items[i + 2]);
    }
    return ok;
}

} // namespace Older
