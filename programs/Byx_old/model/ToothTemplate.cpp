#include "programs/Byx_old/model/ToothTemplate.h"

#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace ByxOld {

namespace {

QString g_folder;

// A point's text form as the template files carry it on every machine: numbers with a point.
QString TemplateLine(const Punto3D& p)
{
    const QChar field(0xFF), end(0xFE);
    const auto number = [](double v) { return QLocale::c().toString(v, 'g', 15); };
    return number(p.colore) + field + number(p.visibile ? -1 : 0) + field + number(p.X) + field + number(p.Y) + field + number(p.Z)
        + field + number(p.sezPenna) + end;
}

QByteArray TemplateBytes(const QString& text)
{
    return QByteArray::fromStdString(Zelk::Utils::StringUtils::WStringToLocal(text.toStdWString()));
}

} // namespace

QString ToothTemplate::Folder()
{
    return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
}

void ToothTemplate::SetFolder(const QString& folder)
{
    g_folder = folder;
}

bool ToothTemplate::Read(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The template %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    // One byte a character in the files' code page, the separators 255 and 254 among them.
    const QStringList lines = QString::fromStdWString(Zelk::Utils::StringUtils::LocalToWString(file.readAll().toStdString())).split(QStringLiteral("\r\n"));
    bool ok = false;
    const int count = lines.value(0).trimmed().toInt(&ok);
    if (!ok || count < 0 || count > lines.size() - 2) {
        error = QStringLiteral("The template %1 is not a tooth template: it does not hold the vertices it counts").arg(path);
        return false;
    }
    reference = Punto3D();
    reference.SetDescrittore(lines[1]);
    points.clear();
    for (int i = 0; i < count; ++i) {
        Punto3D p;
        p.SetDescrittore(lines[2 + i]);
        points.push_back(p);
    }
    return true;
}

bool ToothTemplate::Write(const QString& path, QString& error) const
{
    QByteArray bytes = QByteArray::number(static_cast<int>(points.size())) + "\r\n" + TemplateBytes(TemplateLine(reference)) + "\r\n";
    for (const Punto3D& p : points)
        bytes += TemplateBytes(TemplateLine(p)) + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("The template %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ByxOld
