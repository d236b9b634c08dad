/*
 * Serialises an analysis to XML and saves it in one step. Write builds a document with the
 * sections Points, Lines and Functions in list order, using one helper per kind of record, and
 * Save puts the resulting bytes on disk. Element and attribute names, including their case, have
 * to match what ReadDefinition looks for, since a name it does not find silently becomes a default
 * there.
 */
#include "zelk/cephalometry/CephalometryDefinitionWriter.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/utils/Log.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSaveFile>

namespace Zelk::Cephalometry {

namespace {

QString Flag(bool value)
{
    // Has to be exactly "1" for true, as the reader's text flags accept no other spelling.
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString Text(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Floats in the short form the reader parses: at most six significant digits.
QString Float(float value)
{
    // 12.34567 becomes 12.3457. The decimal point does not depend on the user's language.
    return QString::number(value, 'g', 6);
}

// Writes its attributes even when they equal the reader's defaults. A hidden point depends on
// this, because a missing ShowIt reads as shown.
QDomElement WritePoint(QDomDocument& document, const CephalometryPoint& point)
{
    QDomElement e = document.createElement(QStringLiteral("Point"));
    e.setAttribute(QStringLiteral("ID"), point.id);
    e.setAttribute(QStringLiteral("Name"), Text(point.name));
    e.setAttribute(QStringLiteral("Sign"), Text(point.sign));
    e.setAttribute(QStringLiteral("Desc"), Text(point.description));
    e.setAttribute(QStringLiteral("HelpPictureID"), point.helpPictureId);
    e.setAttribute(QStringLiteral("PictureX"), point.pictureX);
    e.setAttribute(QStringLiteral("PictureY"), point.pictureY);
    e.setAttribute(QStringLiteral("Function"), point.function);
    e.setAttribute(QStringLiteral("Arg1"), point.arguments[0]);
    e.setAttribute(QStringLiteral("Arg2"), point.arguments[1]);
    e.setAttribute(QStringLiteral("Arg3"), Float(point.argument3));
    e.setAttribute(QStringLiteral("ColorR"), point.colour[0]);
    e.setAttribute(QStringLiteral("ColorG"), point.colour[1]);
    e.setAttribute(QStringLiteral("ColorB"), point.colour[2]);
    e.setAttribute(QStringLiteral("ShowIt"), Flag(point.shown));
    return e;
}

QDomElement WriteLine(QDomDocument& document, const CephalometryLine& line)
{
    QDomElement e = document.createElement(QStringLiteral("Line"));
    e.setAttribute(QStringLiteral("ID"), line.id);
    e.setAttribute(QStringLiteral("Sign"), Text(line.sign));
    e.setAttribute(QStringLiteral("Name"), Text(line.name));
    e.setAttribute(QStringLiteral("P1"), line.firstPointId);
    e.setAttribute(QStringLiteral("P2"), line.secondPointId);
    e.setAttribute(QStringLiteral("ColorR"), line.colour[0]);
    e.setAttribute(QStringLiteral("ColorG"), line.colour[1]);
    e.setAttribute(QStringLiteral("ColorB"), line.colour[2]);
    e.setAttribute(QStringLiteral("Pararel"), line.parallel);
    e.setAttribute(QStringLiteral("EndFirst"), Flag(line.endFirst));
    e.setAttribute(QStringLiteral("EndSecond"), Flag(line.endSecond));
    e.setAttribute(QStringLiteral("ShowIt"), Flag(line.shown));
    return e;
}

// The four arguments are written whatever the task uses, with -1 for the empty ones, so the
// reader's check for required attributes finds them.
QDomElement WriteFunction(QDomDocument& document, const CephalometryFunction& f)
{
    QDomElement e = document.createElement(QStringLiteral("Function"));
    e.setAttribute(QStringLiteral("ID"), f.id);
    e.setAttribute(QStringLiteral("Name"), Text(f.name));
    e.setAttribute(QStringLiteral("Sign"), Text(f.sign));
    e.setAttribute(QStringLiteral("Task"), f.task);
    e.setAttribute(QStringLiteral("Exp"), Float(f.expected));
    e.setAttribute(QStringLiteral("Dev"), Float(f.deviation));
    e.setAttribute(QStringLiteral("ARG1"), f.arguments[0]);
    e.setAttribute(QStringLiteral("ARG2"), f.arguments[1]);
    e.setAttribute(QStringLiteral("ARG3"), f.arguments[2]);
    e.setAttribute(QStringLiteral("ARG4"), f.arguments[3]);
    e.setAttribute(QStringLiteral("Angle"), Flag(f.angle));
    return e;
}

} // namespace

QByteArray CephalometryDefinitionWriter::Write(const Cephalometry& analysis)
{
    QDomDocument document;
    // The root gets no Texts attribute, so the names, which may already be translated, are read
    // back literally and not looked up again.
    QDomElement root = document.createElement(QStringLiteral("Cephalometry"));
    root.setAttribute(QStringLiteral("Name"), Text(analysis.GetName()));
    root.setAttribute(QStringLiteral("UseR"), analysis.GetUseR() ? 1 : 0);
    document.appendChild(root);
    QDomElement points = document.createElement(QStringLiteral("Points"));
    for (const CephalometryPoint& point : analysis.GetPoints())
        points.appendChild(WritePoint(document, point));
    QDomElement lines = document.createElement(QStringLiteral("Lines"));
    for (const CephalometryLine& line : analysis.GetLines())
        lines.appendChild(WriteLine(document, line));
    QDomElement functions = document.createElement(QStringLiteral("Functions"));
    for (const CephalometryFunction& f : analysis.GetFunctions())
        functions.appendChild(WriteFunction(document, f));
    root.appendChild(points);
    root.appendChild(lines);
    root.appendChild(functions);
    // The document holds no XML declaration of its own, so one is put in front; toByteArray
    // delivers UTF-8, as the declaration says.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + document.toByteArray(1);
}

bool CephalometryDefinitionWriter::Save(const Cephalometry& analysis, const std::wstring& path, QString& error)
{
    QSaveFile file(QString::fromStdWString(path));
    const QByteArray bytes = Write(analysis);
    // The order matters: commit is reached only after the file opened and took every byte. If an
    // earlier step fails, the uncommitted QSaveFile drops its data when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // Set on failure only; after a success the caller's string keeps its old content.
        error = file.errorString();
        Utils::Log("Can not save cephalometry file %ls: %ls", path.c_str(), error.toStdWString().c_str());
        return false;
    }
    return true;
}

} // namespace Zelk::Cephalometry
