/*
 * Puts the scene's brackets into an XML text joined by hand and writes it as UTF-8. Execute calls
 * BuildDocument, which asks the catalogue for texts by library, type and torque number and the
 * bracket for its placement. Nothing goes to disk before the whole text stands in memory.
 * GetToothName also serves the larger XML export, so both files name teeth alike.
 */
#include "zelk/geometry/GeometryJobSaveBracketsXml.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/XmlNumberText.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <QSaveFile>

namespace Zelk::Geometry {

namespace {

QString Escaped(const QString& text)
{
    QString out = text.toHtmlEscaped(); // &, <, > and "
    return out;
}

QString Decimal(float value) { return XmlDecimalText(value); }

// Begins with a blank so that calls can be chained straight after the element name. Escaping
// happens here, so callers pass raw text; escaping it beforehand would turn an ampersand into a
// doubled escape.
QString Attribute(const char* name, const QString& value)
{
    return QStringLiteral(" ") + QLatin1String(name) + QStringLiteral("=\"") + Escaped(value) + QStringLiteral("\"");
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str(), static_cast<int>(text.size())); }

} // namespace

QString GeometryJobSaveBracketsXml::GetToothName(int index)
{
    const int fdi = Math::FdiOfToothIndex(index);
    return fdi == 0 ? QStringLiteral("none") : QString::number(fdi);
}

QString GeometryJobSaveBracketsXml::BuildDocument(const Geometry& scene)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n");
    for (int i = 0; i < 32; ++i) {
        const Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(i);
        // The catalogue lookups below need a library and a type number, so a bracket lacking
        // either is left out, as is one without a position or not in use.
        if (!bracket || bracket->GetLibraryNr() < 0 || bracket->GetBracketNr() == -1 || !bracket->IsPositionDefined()
            || !bracket->IsUsed())
            continue;
        // Refused by its crown's short cut: it has no place on the tooth to order it by.
        if (bracket->IsOffsetBeyondCut() && !bracket->IsUsedAndPositioned())
            continue;
        const Brackets::BracketSettings& s = bracket->GetSettings();
        const int library = s.library, number = s.type, torque = s.tork;
        xml += QStringLiteral("\t<Bracket");
        xml += Attribute("Tooth", GetToothName(i));
        xml += Attribute("CatalogNumber", FromUtf8(Brackets::BracketCatalogue::GetCatalogNumber(library, number, torque)));
        xml += Attribute("AdditionalInfo", FromUtf8(Brackets::BracketCatalogue::GetAdditionalInfo(library, number, torque)));
        xml += Attribute("LibraryName", FromUtf8(Brackets::BracketCatalogue::GetLibraryName(library)));
        xml += Attribute("TorkName", FromUtf8(Brackets::BracketCatalogue::GetTorqueName(library, number, torque)));
        xml += Attribute("Angulation", Decimal(bracket->GetAngulation()));
        // The attribute names, this spelling included, are what a reader of the file looks for;
        // renaming one changes the format.
        xml += Attribute("DistanseToEdge", Decimal(bracket->GetDistanceToEdge()));
        xml += Attribute("OnRefine", bracket->IsAfterPositioningMode() ? QStringLiteral("1") : QStringLiteral("0"));
        xml += Attribute("SlotPlay", Decimal(s.slotPlay));
        xml += Attribute("Attention", s.attention ? QStringLiteral("1") : QStringLiteral("0"));
        xml += QStringLiteral("></Bracket>\n");
    }
    xml += QStringLiteral("</BracketSet>\n");
    return xml;
}

bool GeometryJobSaveBracketsXml::Execute()
{
    const Geometry* scene = GetScene();
    if (!scene)
        return false;
    // QSaveFile writes to a temporary file beside the target and swaps it in on commit.
    QSaveFile file(QString::fromStdWString(m_path));
    if (!file.open(QIODevice::WriteOnly)) {
        Utils::Log("GeometryJobSaveBracketsXml: cannot write %s", qPrintable(file.fileName()));
        return false;
    }
    const QByteArray bytes = BuildDocument(*scene).toUtf8();
    // After a short write commit is not reached, and the destructor then discards the temporary
    // file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("GeometryJobSaveBracketsXml: writing %s failed", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace Zelk::Geometry
