/*
 * Saves one macro program as XML and loads programs from two XML layouts. Write builds a DOM tree
 * and replaces the target file in one go. Read only fetches the bytes; Parse picks the layout by
 * the root element, turns each item element into a MacroProgramItem through the matching reader,
 * and hands the programs over at the end. Both readers create their measurements through
 * MacroPrograms::CreateMeasurement.
 */
#include "zelk/measurements/MacroProgramFile.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace Zelk::Measurements {

namespace {

// An item of the "Macro" layout is read only if it has all of these, so a name added here must
// also be set in Write, or items just written would be left out on import.
const char* const kItemAttributes[] = { "Mandible", "Maxilla", "RotateX", "RotateY", "RotateZ", "TranslationX",
    "TranslationY", "TranslationZ", "Scale", "Type", "Name" };

QString Number(float value)
{
    // QString::number ignores the locale: the file always has a point.
    return QString::number(static_cast<double>(value), 'f', 3);
}

// 0 when the text is no number. Files written by earlier versions under a comma locale carry a
// comma; it reads as the point it stood for.
float ReadNumber(const QString& text)
{
    bool ok = false;
    double value = text.toDouble(&ok);
    // "12,5" fails the first conversion and is retried as "12.5". "1.234,5" becomes "1.234.5",
    // fails again and gives 0.
    if (!ok)
        value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? static_cast<float>(value) : 0.0f;
}

int ReadInteger(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

float ReadThousandths(const QString& text)
{
    // "1500" gives 1.5. The text must be a whole number: "1.5" fails the integer conversion and
    // gives 0.
    return static_cast<float>(ReadInteger(text) * 0.001);
}

// Tests presence only; an attribute with empty text passes, and the number readers then turn it
// into 0.
bool HasAll(const QDomElement& element, const QStringList& names)
{
    for (const QString& name : names)
        if (!element.hasAttribute(name))
            return false;
    return true;
}

QStringList ItemAttributes()
{
    QStringList names;
    for (const char* name : kItemAttributes)
        names << QString::fromLatin1(name);
    return names;
}

// Expects an element that passed HasAll with the item attributes. A Type that is unknown or no
// number still yields a point-to-point measurement.
MacroProgramItem ReadMacroItem(const QDomElement& e)
{
    MacroProgramItem item;
    item.measurement
        = MacroPrograms::CreateMeasurement(ReadInteger(e.attribute("Type")), e.attribute("Name").toStdWString());
    item.scale = ReadNumber(e.attribute("Scale"));
    item.rotate[0] = ReadNumber(e.attribute("RotateX"));
    item.rotate[1] = ReadNumber(e.attribute("RotateY"));
    item.rotate[2] = ReadNumber(e.attribute("RotateZ"));
    item.translation[0] = ReadNumber(e.attribute("TranslationX"));
    item.translation[1] = ReadNumber(e.attribute("TranslationY"));
    item.translation[2] = ReadNumber(e.attribute("TranslationZ"));
    // Only an exact "Y" switches a jaw on; any other text, lower case included, switches it off.
    item.maxilla = e.attribute("Maxilla") == QLatin1String("Y");
    item.mandible = e.attribute("Mandible") == QLatin1String("Y");
    return item;
}

// This layout has no type, so each item becomes a point-to-point measurement. View data comes from
// optional child elements: without a usable one, the item keeps its defaults of no rotation, no
// translation and scale 1. The jaws differ, since a missing attribute reads as false although the
// item's default is true.
MacroProgramItem ReadProgramsItem(const QDomElement& e)
{
    MacroProgramItem item;
    item.measurement = MacroPrograms::CreateMeasurement(0, e.attribute("Name").toStdWString());
    item.maxilla = e.attribute("Maxilla") == QLatin1String("true");
    item.mandible = e.attribute("Mandible") == QLatin1String("true");
    QStringList matrixNames;
    for (int i = 0; i < 16; ++i)
        matrixNames << QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0'));
    for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // A matrix lacking even one of its sixteen attributes is ignored as a whole, so the
        // rotation is never built from a partial matrix.
        if (tag == QLatin1String("RMatrix") && HasAll(child, matrixNames)) {
            Math::Matrix matrix;
            for (int i = 0; i < 16; ++i)
                matrix[i] = ReadInteger(child.attribute(matrixNames[i])) * 0.001;
            // The stored frame is a quarter turn about z from the camera's.
            matrix.RotateZ(-90.0f);
            Math::Vector angles;
            matrix.GetEulerAngles(angles);
            item.rotate[0] = angles.x;
            item.rotate[1] = angles.y;
            item.rotate[2] = angles.z;
        } else if (tag == QLatin1String("Translate") && HasAll(child, { "X", "Y", "Z" })) {
            item.translation[0] = ReadThousandths(child.attribute("X"));
            item.translation[1] = ReadThousandths(child.attribute("Y"));
            item.translation[2] = ReadThousandths(child.attribute("Z"));
        } else if (tag == QLatin1String("Scale") && child.hasAttribute("X")) {
            // The item has a single scale, so X alone is read.
            item.scale = ReadThousandths(child.attribute("X"));
        }
    }
    return item;
}

} // namespace

bool MacroProgramFile::Write(const MacroProgram& program, const QString& path, const QDateTime& now)
{
    QDomDocument document;
    QDomElement root = document.createElement("Macro");
    // Time, Date and Application are informative: Parse does not read them.
    root.setAttribute("Time", now.time().toString(QStringLiteral("HH:mm:ss")));
    root.setAttribute("Date", now.date().toString(QStringLiteral("yyyy.MM.dd")));
    root.setAttribute("Application", "Zelk");
    document.appendChild(root);
    QDomElement element = document.createElement("MacroProgram");
    element.setAttribute("Name", QString::fromStdWString(program.name));
    root.appendChild(element);
    for (const MacroProgramItem& item : program.items) {
        QDomElement e = document.createElement("MacroProgramItem");
        // An item without a measurement is written with an empty name and Type 0, so it comes back
        // as an unnamed point-to-point measurement.
        e.setAttribute("Name", item.measurement ? QString::fromStdWString(item.measurement->GetName()) : QString());
        e.setAttribute("Scale", Number(item.scale));
        e.setAttribute("RotateX", Number(item.rotate[0]));
        e.setAttribute("RotateY", Number(item.rotate[1]));
        e.setAttribute("RotateZ", Number(item.rotate[2]));
        e.setAttribute("TranslationX", Number(item.translation[0]));
        e.setAttribute("TranslationY", Number(item.translation[1]));
        e.setAttribute("TranslationZ", Number(item.translation[2]));
        e.setAttribute("Maxilla", item.maxilla ? "Y" : "N");
        e.setAttribute("Mandible", item.mandible ? "Y" : "N");
        e.setAttribute("Type", QString::number(MacroPrograms::GetMeasurementType(item.measurement.get())));
        element.appendChild(e);
    }
    // The declaration names UTF-8, which is the encoding toByteArray produces; the two must stay
    // in step.
    const QByteArray bytes = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + document.toByteArray(1);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit renames it over the target. After a failed
    // open or a short write commit is not reached, and the temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("MacroPrograms::ExportMacroProgram %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

bool MacroProgramFile::Read(const QString& path, std::vector<MacroProgram>& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("MacroPrograms::ImportMacroProgram %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    return Parse(file.readAll(), path, out);
}

bool MacroProgramFile::Parse(const QByteArray& bytes, const QString& name, std::vector<MacroProgram>& out)
{
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, &error, &line, &column)) {
        Utils::Log("MacroPrograms::ImportMacroProgram %s: not readable XML (%s at line %d, column %d)",
            qUtf8Printable(name), qUtf8Printable(error), line, column);
        return false;
    }
    const QDomElement root = document.documentElement();
    // This flag selects the tags, the attribute check and the item reader below; the root must be
    // one of the two names.
    const bool macro = root.tagName() == QLatin1String("Macro");
    if (!macro && root.tagName() != QLatin1String("MeasurementsPrograms")) {
        Utils::Log("MacroPrograms::ImportMacroProgram %s: no macro programs (root element \"%s\")",
            qUtf8Printable(name), qUtf8Printable(root.tagName()));
        return false;
    }
    const QString programTag = macro ? QStringLiteral("MacroProgram") : QStringLiteral("Program");
    const QString itemTag = macro ? QStringLiteral("MacroProgramItem") : QStringLiteral("Item");
    const QStringList itemAttributes = ItemAttributes();
    // Programs are gathered here and reach out only in the last loop, so the early returns cannot
    // leave a half-filled list.
    std::vector<MacroProgram> read;
    int skipped = 0;
    for (QDomElement p = root.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
        // Other elements and programs without a Name are passed over without a log line.
        if (p.tagName() != programTag || !p.hasAttribute("Name"))
            continue;
        MacroProgram program;
        program.name = p.attribute("Name").toStdWString();
        for (QDomElement e = p.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() != itemTag)
                continue;
            // Only this layout is checked; the other reader copes with absent parts itself.
            if (macro && !HasAll(e, itemAttributes)) {
                ++skipped;
                continue;
            }
            program.items.push_back(macro ? ReadMacroItem(e) : ReadProgramsItem(e));
        }
        // A program is kept even when no item was read for it.
        read.push_back(std::move(program));
    }
    if (skipped > 0)
        Utils::Log("MacroPrograms::ImportMacroProgram %s: %d item(s) without all attributes left out",
            qUtf8Printable(name), skipped);
    // Names are not compared with those already in out: importing a file twice lists its programs
    // twice.
    for (MacroProgram& program : read)
        out.push_back(std::move(program));
    return true;
}

} // namespace Zelk::Measurements
