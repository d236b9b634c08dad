// Default values of the settings object and the default lookup tables.
#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Zelk::ApplicationSettings {

namespace {

// Fills the settings object with its built-in values and gives range-checked access to the setup
// factors and status colours. SetDefaults is the full start; SetGeneralDefaults is the smaller
// reset inside it, and TakePreferences with RestorePreferences can keep and bring back what that
// reset replaces. The layout must be known before the colours, since SetDefaultColors reads
// m_layout. The keys put into the tables here also decide what a settings file can change, because
// LoadSettings updates existing entries of these tables and adds none.
Math::Color FromBytes(int red, int green, int blue)
{
    // Maps 0 to 255 onto 0 to 1, so 127 becomes about 0.498. Alpha is fixed at 1.
    return Math::Color(float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f, 1.0f);
}

} // namespace

// The image path, export image path, remembered login and the two grid positions get no value
// here: SetGeneralDefaults carries them over, so they keep what the object already held.
void ApplicationSettings::SetDefaults()
{
    SetDefaultLayout();
    SetGeneralDefaults();
    ResetLanguage();
    ResetShortcuts();
    // SetGeneralDefaults also carries over this path, the measurement sizes and
    // forceRepresentation, so their starting values have to be given in this method.
    m_general.attachementPath = GetAttachmentsDirectory();
    m_statusColors[0] = QColor(Qt::green);
    m_statusColors[1] = QColor(Qt::red);
    m_statusColors[2] = QColor(QStringLiteral("orange"));
    m_statusColors[3] = QColor(Qt::cyan);
    m_general.measureementPlaneSize = 4.0f;
    m_general.measureementOpacity = 0.5f;
    m_general.measureementDotSize = 2.0f;
    m_general.forceRepresentation = 0;
    SetDefaultSetupFactors();
}

// Rebuilds all four tables for the 32 FDI numbers 11 to 18, 21 to 28, 31 to 38 and 41 to 48. Tooth
// 11 gets 2, 1, 1 and 10 across the tables; tooth 13 gets 1, 10, 10 and 10.
void ApplicationSettings::SetDefaultSetupFactors()
{
    // Tables A to D: the central incisors of both jaws and the lower laterals, then every other tooth.
    static const float kFront[4] = { 2.0f, 1.0f, 1.0f, 10.0f };
    static const float kOther[4] = { 1.0f, 10.0f, 10.0f, 10.0f };
    for (int table = 0; table < 4; ++table) {
        m_setupFactors[table].clear();
        for (const int quadrant : { 10, 20, 30, 40 }) {
            for (int tooth = 1; tooth <= 8; ++tooth) {
                const int fdi = quadrant + tooth;
                const bool front = fdi == 11 || fdi == 12 || fdi == 21 || fdi == 31 || fdi == 32 || fdi == 41;
                // The key is the converted code, not the FDI number, so GetSetupFactor and
                // SetSetupFactor must be given the result of the same conversion.
                m_setupFactors[table][GetSetupFactorToothCode(fdi)] = front ? kFront[table] : kOther[table];
            }
        }
    }
}

// An unknown table or tooth code yields 1.0 rather than an error.
float ApplicationSettings::GetSetupFactor(int table, int toothCode) const
{
    if (table < 0 || table >= 4)
        return 1.0f;
    const auto found = m_setupFactors[table].find(toothCode);
    return found == m_setupFactors[table].end() ? 1.0f : found->second;
}

// Changes existing entries only. A bad table, an unknown code or a call before the tables are
// filled is silently ignored.
void ApplicationSettings::SetSetupFactor(int table, int toothCode, float factor)
{
    if (table < 0 || table >= 4)
        return;
    const auto found = m_setupFactors[table].find(toothCode);
    if (found != m_setupFactors[table].end())
        found->second = factor;
}

// An index outside 0 to 3 gives a default QColor, which callers can detect with isValid().
QColor ApplicationSettings::GetStatusColor(int index) const
{
    return index >= 0 && index < 4 ? m_statusColors[index] : QColor();
}

void ApplicationSettings::SetStatusColor(int index, const QColor& color)
{
    if (index >= 0 && index < 4)
        m_statusColors[index] = color;
}

// Gathers the members that SetGeneralDefaults replaces, so a reset can be undone. Language,
// layout, shortcuts, status colours and setup factors are not included. A member added to that
// reset needs a line here and in RestorePreferences.
ApplicationSettings::Preferences ApplicationSettings::TakePreferences() const
{
    Preferences p;
    p.general = m_general;
    p.useOpenPath = m_useOpenPath;
    p.useUpdatePath = m_useUpdatePath;
    p.workingDirectory = m_workingDirectory;
    p.colors = m_colors;
    p.thicknesses = m_thicknesses;
    p.planeSizes = m_planeSizes;
    p.arches = m_arches;
    p.pivots = m_pivotMeasurements;
    p.resetSoftwareGUI = m_resetSoftwareGUI;
    p.toothNumbering = m_toothNumbering;
    p.toothValues = m_toothValues;
    p.orderServiceRememberLogin = m_orderServiceRememberLogin;
    p.orderServiceLogin = m_orderServiceLogin;
    return p;
}

// Puts back the whole of m_general, including the fields that a general reset would have kept.
// Nothing reaches the disk until SaveSettings runs.
void ApplicationSettings::RestorePreferences(const Preferences& p)
{
    m_general = p.general;
    m_useOpenPath = p.useOpenPath;
    m_useUpdatePath = p.useUpdatePath;
    m_workingDirectory = p.workingDirectory;
    m_colors = p.colors;
    m_thicknesses = p.thicknesses;
    m_planeSizes = p.planeSizes;
    m_arches = p.arches;
    m_pivotMeasurements = p.pivots;
    m_resetSoftwareGUI = p.resetSoftwareGUI;
    m_toothNumbering = p.toothNumbering;
    m_toothValues = p.toothValues;
    m_orderServiceRememberLogin = p.orderServiceRememberLogin;
    m_orderServiceLogin = p.orderServiceLogin;
}

// Starts from a fresh GeneralValues and copies the kept fields into it, so a field added to that
// type is reset unless it is listed here.
void ApplicationSettings::SetGeneralDefaults()
{
    // These General keys keep their values through a reset.
    GeneralValues values;
    values.imagePath = m_general.imagePath;
    values.attachementPath = m_general.attachementPath;
    values.exportImagePath = m_general.exportImagePath;
    values.rememberedLogin = m_general.rememberedLogin;
    values.yPosGrid = m_general.yPosGrid;
    values.zPosGrid = m_general.zPosGrid;
    values.forceRepresentation = m_general.forceRepresentation;
    values.measureementPlaneSize = m_general.measureementPlaneSize;
    values.measureementOpacity = m_general.measureementOpacity;
    values.measureementDotSize = m_general.measureementDotSize;
    // Translated once and stored as text, so a later change of language does not alter it.
    values.userPictureTag[0] = QCoreApplication::translate("QLabel", "Set_Me_In_Settings").toStdWString();
    m_general = values;

    m_useOpenPath = false;
    m_useUpdatePath = false;
    m_workingDirectory = GetModelsDirectory();
    SetDefaultColors();
    SetDefaultThicknesses();
    SetDefaultPlaneSizes();
    SetDefaultArches();
    SetDefaultPivots();
    m_resetSoftwareGUI = false;
    m_toothNumbering = 1;
    // Teeth 1 to 7 of each quadrant get an entry, 28 in all. There is none for 18, 28, 38 or 48,
    // so a file entry for those is skipped on load.
    m_toothValues.clear();
    for (const int quadrant : { 10, 20, 30, 40 })
        for (int tooth = 1; tooth <= 7; ++tooth)
            m_toothValues[quadrant + tooth] = 2.5;
    m_orderServiceRememberLogin = false;
    m_orderServiceLogin.clear();
}

// Replacing the translators destroys the old ones, and Qt removes a destroyed translator from the
// application. The new ones are empty and are not installed here.
void ApplicationSettings::ResetLanguage()
{
    m_language = 1;
    m_programTranslator = std::make_unique<QTranslator>();
    m_qtTranslator = std::make_unique<QTranslator>();
}

void ApplicationSettings::SetDefaultColors()
{
    m_colors.clear();
    // Layouts 0 and 2 to 5 get background 0 with grid 127; others, such as layout 1, get the two
    // values swapped.
    const bool darkBackground = m_layout == 0 || (m_layout >= 2 && m_layout <= 5);
    const int background = darkBackground ? 0 : 127;
    const int grid = darkBackground ? 127 : 0;
    m_colors[0] = FromBytes(background, background, background);
    m_colors[1] = FromBytes(grid, grid, grid);
    static const int kFixed[][4] = {
        { 2, 127, 127, 255 }, { 3, 0, 0, 178 }, { 4, 127, 255, 127 }, { 5, 0, 76, 0 }, { 6, 0, 0, 255 },
        { 7, 255, 0, 0 }, { 8, 255, 1, 3 }, { 9, 0, 110, 254 }, { 10, 255, 0, 240 }, { 11, 0, 110, 254 },
        { 12, 255, 0, 240 }, { 13, 0, 0, 192 }, { 14, 192, 0, 0 }, { 15, 0, 0, 192 }, { 16, 192, 0, 0 },
        { 17, 0, 0, 192 }, { 18, 192, 0, 0 }, { 19, 255, 0, 0 }, { 20, 0, 0, 255 }, { 21, 0, 255, 0 },
        { 22, 20, 152, 69 }, { 23, 0, 0, 0 }, { 24, 0, 0, 0 }, { 25, 145, 48, 48 }, { 26, 255, 255, 76 },
        { 28, 255, 0, 0 }, { 29, 233, 188, 182 }, { 30, 20, 255, 13 }, { 31, 113, 113, 113 },
        { 32, 240, 240, 10 }, { 33, 255, 255, 255 }, { 34, 255, 255, 255 },
    };
    for (const auto& row : kFixed)
        m_colors[row[0]] = FromBytes(row[1], row[2], row[3]);
    // Colour 27 has three variants, so layout 0 is separated here from layouts 2 to 5 although
    // they share a background. With it, indexes 0 to 34 are all filled.
    if (m_layout == 0)
        m_colors[27] = FromBytes(202, 50, 129);
    else if (m_layout >= 2 && m_layout <= 5)
        m_colors[27] = FromBytes(255, 204, 0);
    else
        m_colors[27] = FromBytes(226, 220, 188);
}

// The keys have gaps: 7 has no thickness, for example, and cannot gain one from the settings file.
void ApplicationSettings::SetDefaultThicknesses()
{
    m_thicknesses = { { 2, 2 }, { 3, 3 }, { 4, 2 }, { 5, 3 }, { 6, 2 }, { 8, 2 }, { 9, 1 }, { 10, 1 }, { 11, 1 },
        { 12, 1 }, { 20, 2 }, { 21, 2 }, { 23, 1 }, { 24, 1 }, { 28, 2 }, { 29, 2 }, { 30, 2 } };
}

void ApplicationSettings::SetDefaultPlaneSizes() { m_planeSizes = { { 3, 2 }, { 5, 2 } }; }

// Enables 103 forms, 1 to 107 without the four skipped numbers. Partner lookups cannot simply be
// reversed: 5 leads to 38, yet it is 36 that leads to 5, and 38 has no entry of its own. Forms 101
// to 107 are their own partners.
void ApplicationSettings::SetDefaultArches()
{
    m_arches.clear();
    for (int form = 1; form <= 107; ++form)
        if (form != 11 && form != 31 && form != 32 && form != 90)
            m_arches[form] = true;
    // Upper forms and their lower partners; the map is not symmetric everywhere.
    static const int kPartners[][2] = {
        { 1, 33 }, { 2, 34 }, { 4, 37 }, { 5, 38 }, { 6, 39 }, { 7, 40 }, { 8, 41 }, { 9, 42 }, { 10, 43 },
        { 12, 44 }, { 13, 45 }, { 15, 46 }, { 16, 47 }, { 17, 48 }, { 21, 49 }, { 22, 50 }, { 23, 51 },
        { 24, 52 }, { 25, 53 }, { 26, 54 }, { 27, 55 }, { 28, 56 }, { 29, 57 }, { 30, 58 }, { 65, 61 },
        { 64, 60 }, { 63, 59 }, { 66, 62 },
        { 33, 1 }, { 34, 2 }, { 35, 3 }, { 37, 4 }, { 36, 5 }, { 39, 6 }, { 40, 7 }, { 41, 8 }, { 42, 9 },
        { 43, 10 }, { 44, 12 }, { 45, 13 }, { 46, 15 }, { 47, 16 }, { 48, 17 }, { 49, 21 }, { 50, 22 },
        { 51, 23 }, { 52, 24 }, { 53, 25 }, { 54, 26 }, { 55, 27 }, { 56, 28 }, { 57, 29 }, { 58, 30 },
        { 61, 65 }, { 60, 64 }, { 59, 63 }, { 62, 66 },
        { 71, 72 }, { 73, 74 }, { 75, 76 }, { 77, 78 }, { 79, 80 }, { 81, 82 }, { 83, 84 }, { 85, 86 },
        { 98, 99 },
        { 101, 101 }, { 102, 102 }, { 103, 103 }, { 104, 104 }, { 105, 105 }, { 106, 106 }, { 107, 107 },
    };
    // Only missing pairs are added, so a second run leaves the map as the first made it.
    for (const auto& pair : kPartners)
        m_archPartners.emplace(pair[0], pair[1]);
}

// Fills four blocks of eight keys and leaves the last key of each (7, 15, 23 and 31) absent. Keys
// 0 and 8 both get 1.69, keys 16 and 24 both get 1.68.
void ApplicationSettings::SetDefaultPivots()
{
    m_pivotMeasurements.clear();
    static const double kUpper[] = { 1.69, 1.7, 1.91, 1.77, 1.81, 1.92, 1.89 };
    static const double kLower[] = { 1.68, 1.8, 1.74, 2.01, 2.06, 2.11, 2.14 };
    for (int index = 0; index < 7; ++index) {
        m_pivotMeasurements[index] = kUpper[index];
        m_pivotMeasurements[8 + index] = kUpper[index];
        m_pivotMeasurements[16 + index] = kLower[index];
        m_pivotMeasurements[24 + index] = kLower[index];
    }
}

} // namespace Zelk::ApplicationSettings
