/*
 * Turns an XML definition into the points, lines, functions and help pictures of a Cephalometry.
 * LoadDefinition reads the file's bytes and hands them to ReadDefinition, which parses them,
 * clears the old lists and refills them in file order. A missing attribute gets a default instead
 * of stopping the load: the Validate functions log it and turn the result false, yet the record is
 * kept. The check for cycles comes last because it needs the complete lists. A false result
 * therefore does not tell by itself whether the old definition is still in place.
 */
#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/cephalometry/CephalometryEvaluation.h"
#include "zelk/cephalometry/CephalometryHelpPictures.h"
#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

namespace Zelk::Cephalometry {

namespace {

// The fallback stands in for a missing attribute only. One that is present but holds no number
// reads as 0, so Arg1="x" gives 0 and not the -1 that means none.
int ReadInt(const QDomElement& element, const char* name, int fallback)
{
    return element.hasAttribute(name) ? element.attribute(name).toInt() : fallback;
}

float ReadFloat(const QDomElement& element, const char* name, float fallback)
{
    // toFloat expects a decimal point whatever the user's language, which matches how the
    // definition writer prints floats.
    return element.hasAttribute(name) ? element.attribute(name).toFloat() : fallback;
}

// "1" and "01" are true.
bool ReadIntFlag(const QDomElement& element, const char* name, bool fallback)
{
    // A value other than 1 is false even where the fallback is true, so ShowIt="yes" hides a point
    // while leaving ShowIt out shows it.
    return element.hasAttribute(name) ? element.attribute(name).toInt() == 1 : fallback;
}

// Only the text "1" is true.
bool ReadTextFlag(const QDomElement& element, const char* name, bool fallback)
{
    return element.hasAttribute(name) ? element.attribute(name) == QLatin1String("1") : fallback;
}

std::wstring ReadText(const QDomElement& element, const char* name)
{
    return element.attribute(name).toStdWString();
}

// An analysis the program ships names its points, lines and values in English and says so
// (Texts="program"); those names and descriptions are shown in the user's language.
std::wstring ReadShownText(const QDomElement& element, const char* name, bool programTexts)
{
    const QString text = element.attribute(name);
    if (!programTexts || text.isEmpty())
        return text.toStdWString();
    // The English text itself is the lookup key, so rewording it in a shipped file loses its
    // translation; translate then returns the text unchanged.
    return QCoreApplication::translate("Cephalometry", text.toUtf8().constData()).toStdWString();
}

// Tests presence alone, so an empty value passes. Each call adds its own message, which lets one
// log entry name all the attributes an element lacks.
void CheckRequiredAttribute(const QDomElement& element, const char* name, QStringList& errors)
{
    if (!element.hasAttribute(name))
        errors << QStringLiteral("missing attribute ") + QLatin1String(name);
}

QString AttributeOrUnknown(const QDomElement& element, const char* name)
{
    return element.hasAttribute(name) ? element.attribute(name) : QStringLiteral("unknown");
}

void LogValidationErrors(const char* kind, const QString& path, const QDomElement& element, const QStringList& errors)
{
    // All placeholders are filled by one arg call, so a name that itself contains %1 is not
    // expanded again.
    const QString message = QStringLiteral("Error in cephalometry file %1: %2 with name '%3' (ID: %4) has following "
                                           "validation errors: %5")
                                .arg(path, QLatin1String(kind), AttributeOrUnknown(element, "Name"),
                                    AttributeOrUnknown(element, "ID"), errors.join(QStringLiteral(", ")));
    // The finished message goes in as an argument and not as the format, because a path or name
    // may contain percent signs.
    Utils::Log("%s", message.toUtf8().constData());
}

bool ValidatePointElement(const QDomElement& element, const QString& path)
{
    QStringList errors;
    // Having the attribute is what counts, not its value: Function="0" still needs Arg1 and Arg2.
    // The definition writer puts out all three for each point.
    if (element.hasAttribute("Function")) {
        CheckRequiredAttribute(element, "Arg1", errors);
        CheckRequiredAttribute(element, "Arg2", errors);
    }
    if (errors.isEmpty())
        return true;
    LogValidationErrors("Point", path, element, errors);
    return false;
}

bool ValidateFunctionElement(const QDomElement& element, const QString& path)
{
    QStringList errors;
    CheckRequiredAttribute(element, "Task", errors);
    // Task decides which other attributes are needed, so without it only the missing Task is
    // reported. Task 4, for example, needs ARG1, ARG2, ARG3 and Angle. A task without a case below
    // needs just the first two arguments, and ReadFunction fills the others with -1 when they are
    // absent.
    if (errors.isEmpty()) {
        CheckRequiredAttribute(element, "ARG1", errors);
        CheckRequiredAttribute(element, "ARG2", errors);
        switch (element.attribute("Task").toInt()) {
        case 2:
            CheckRequiredAttribute(element, "Sign", errors);
            break;
        case 4:
            CheckRequiredAttribute(element, "ARG3", errors);
            CheckRequiredAttribute(element, "Angle", errors);
            break;
        case 5:
            CheckRequiredAttribute(element, "Angle", errors);
            break;
        case 6:
            CheckRequiredAttribute(element, "ARG3", errors);
            break;
        case 8:
            CheckRequiredAttribute(element, "ARG3", errors);
            CheckRequiredAttribute(element, "ARG4", errors);
            break;
        default:
            break;
        }
    }
    if (errors.isEmpty())
        return true;
    LogValidationErrors("Function", path, element, errors);
    return false;
}

// Builds a usable point from whatever attributes exist. Arguments default to -1, the value for no
// reference, because 0 would name a real record. The default colour is green, and a point is
// visible unless the file says otherwise.
CephalometryPoint ReadPoint(const QDomElement& element, bool programTexts)
{
    CephalometryPoint point;
    point.id = ReadInt(element, "ID", 0);
    point.name = ReadShownText(element, "Name", programTexts);
    point.sign = ReadText(element, "Sign");
    point.description = ReadShownText(element, "Desc", programTexts);
    point.helpPictureId = ReadInt(element, "HelpPictureID", 0);
    point.pictureX = ReadInt(element, "PictureX", 0);
    point.pictureY = ReadInt(element, "PictureY", 0);
    point.function = ReadInt(element, "Function", 0);
    point.arguments[0] = ReadInt(element, "Arg1", -1);
    point.arguments[1] = ReadInt(element, "Arg2", -1);
    point.argument3 = ReadFloat(element, "Arg3", 0.0f);
    point.colour[0] = ReadInt(element, "ColorR", 0);
    point.colour[1] = ReadInt(element, "ColorG", 255);
    point.colour[2] = ReadInt(element, "ColorB", 0);
    point.toothPoint = ReadIntFlag(element, "ToothPoint", false);
    point.shown = ReadIntFlag(element, "ShowIt", true);
    // A definition carries no traced positions, so a point starts out unplaced.
    point.placed = false;
    return point;
}

CephalometryLine ReadLine(const QDomElement& element, bool programTexts)
{
    CephalometryLine line;
    line.id = ReadInt(element, "ID", 0);
    line.name = ReadShownText(element, "Name", programTexts);
    line.sign = ReadText(element, "Sign");
    line.firstPointId = ReadInt(element, "P1", -1);
    line.secondPointId = ReadInt(element, "P2", -1);
    line.colour[0] = ReadInt(element, "ColorR", 0);
    line.colour[1] = ReadInt(element, "ColorG", 0);
    line.colour[2] = ReadInt(element, "ColorB", 255);
    // The attribute is spelled this way in the files and by the definition writer; changing it on
    // one side alone would make each line read back as 0 here.
    line.parallel = ReadInt(element, "Pararel", 0);
    line.endFirst = ReadTextFlag(element, "EndFirst", false);
    line.endSecond = ReadTextFlag(element, "EndSecond", false);
    // Lines use the strict text flag where points use the numeric one: ShowIt="01" shows a point
    // but hides a line.
    line.shown = ReadTextFlag(element, "ShowIt", true);
    return line;
}

CephalometryFunction ReadFunction(const QDomElement& element, bool programTexts)
{
    CephalometryFunction function;
    function.id = ReadInt(element, "ID", 0);
    function.name = ReadShownText(element, "Name", programTexts);
    function.sign = ReadText(element, "Sign");
    function.task = ReadInt(element, "Task", 0);
    function.expected = ReadFloat(element, "Exp", 0.0f);
    function.deviation = ReadFloat(element, "Dev", 0.0f);
    // Functions spell their arguments in capitals, points as Arg1 and Arg2. XML attribute names
    // are case sensitive, so the two cannot be exchanged.
    const char* const names[4] = { "ARG1", "ARG2", "ARG3", "ARG4" };
    for (int i = 0; i < 4; ++i)
        function.arguments[i] = ReadInt(element, names[i], -1);
    function.angle = ReadTextFlag(element, "Angle", false);
    return function;
}

// Calls read for each child element of the container with exactly that tag; other nodes are skipped.
template <typename Read>
void ForEachElement(const QDomElement& container, const QString& tag, Read read)
{
    // A missing container arrives as a null element whose first child is null too, so an absent
    // section simply gives an empty list.
    for (QDomNode node = container.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == tag)
            read(element);
    }
}

} // namespace

bool Cephalometry::LoadDefinition(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("Can not open cephalometry file %ls: %ls", path.c_str(),
            file.errorString().toStdWString().c_str());
        return false;
    }
    return ReadDefinition(file.readAll(), path);
}

// Returns false in two different situations. Broken XML leaves the earlier definition untouched,
// whereas a failed validation or a cycle is found when the new definition has already replaced it.
bool Cephalometry::ReadDefinition(const QByteArray& xml, const std::wstring& path)
{
    const QString pathText = QString::fromStdWString(path);
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, &error, &line, &column) || document.documentElement().isNull()) {
        // The definition stays as it was.
        Utils::Log("Can not load cephalometry due to invalid XML file %ls: %ls at line %d, column %d", path.c_str(),
            error.toStdWString().c_str(), line, column);
        return false;
    }
    const QDomElement root = document.documentElement();
    bool valid = true;
    // A root without UseR clears the flag, while a root without Name keeps the name the object
    // already had.
    m_useR = root.attribute("UseR") == QLatin1String("1");
    if (root.hasAttribute("Name"))
        m_name = root.attribute("Name").toStdWString();
    const bool programTexts = root.attribute("Texts") == QLatin1String("program");

    // Cleared only now that the XML has parsed; the loops below append, so without this a second
    // load would add to the first.
    m_points.clear();
    m_lines.clear();
    m_functions.clear();
    m_helpPictures.clear();
    ForEachElement(root.firstChildElement("Points"), QStringLiteral("Point"), [&](const QDomElement& element) {
        // The validator stands left of && on purpose: with valid first, the first faulty element
        // would short-circuit the rest and their errors would go unlogged.
        valid = ValidatePointElement(element, pathText) && valid;
        m_points.push_back(ReadPoint(element, programTexts));
    });
    ForEachElement(root.firstChildElement("Lines"), QStringLiteral("Line"),
        [&](const QDomElement& element) { m_lines.push_back(ReadLine(element, programTexts)); });
    ForEachElement(root.firstChildElement("Functions"), QStringLiteral("Function"), [&](const QDomElement& element) {
        valid = ValidateFunctionElement(element, pathText) && valid;
        m_functions.push_back(ReadFunction(element, programTexts));
    });
    // A point's help picture ID indexes this list.
    for (int i = 0; i < CephalometryHelpPictures::kCount; ++i)
        m_helpPictures.push_back(CephalometryHelpPictures::GetEncoded(i));

    if (CephalometryEvaluation(*this).HasCycle()) {
        Utils::Log("Error in cephalometry file %ls: derived points or sums of functions refer to themselves",
            path.c_str());
        valid = false;
    }
    return valid;
}

} // namespace Zelk::Cephalometry
