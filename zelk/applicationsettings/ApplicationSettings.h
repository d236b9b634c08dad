#pragma once

#include "zelk/Version.h"
#include "zelk/applicationsettings/GeneralValues.h"
#include "zelk/math/Color.h"
#include "zelk/math/ToothCodes.h"

#include <QColor>
#include <QString>

#include <atomic>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QLocale;
class QSettings;
class QSharedMemory;
class QTranslator;
class QVariant;

namespace Zelk::ApplicationSettings {

class SecretStore;

// A named database connection of the settings file.
struct DatabaseConnection {
    std::wstring name;
    std::wstring address;
    std::wstring user;
    std::wstring password;
};

// The one process-wide settings object: every user preference, kept in the per-user XML settings file
// (read once at construction, written in full by SaveSettings). Passwords live in a secret store, never
// in the file. GUI thread, except where a member says otherwise.
class ApplicationSettings {
public:
    // Created on first use (thread-safe), never null, destroyed at process exit.
    static ApplicationSettings& Instance();

    ApplicationSettings(const ApplicationSettings&) = delete;
    ApplicationSettings& operator=(const ApplicationSettings&) = delete;

    // Product name in its display form (log lines, window titles) and its one-word form (folder and
    // file names).
    std::wstring GetProductTitle() const;
    std::wstring GetProductName() const;

    // The platform settings store that holds the program's own keys (company and product name).
    std::unique_ptr<QSettings> OpenStore() const;
    // Loads hand stored values back on every open: an equal value is not written again, so they
    // cost no file write.
    static void WriteIfChanged(QSettings& store, const QString& key, const QVariant& value);

    // The settings file, "<Product>Settings.xml" in the application data folder.
    std::wstring GetSettingsFilePath() const;
    // Reads the file over the current values; what it lacks keeps its value, and a missing or unreadable
    // file changes nothing but the language (see there). Runs once at construction, after SetDefaults.
    void LoadSettings();
    // Writes every value into a temporary file that then replaces the settings file, so a failed or
    // interrupted save leaves the previous file whole. Saves from different threads do not overlap.
    bool SaveSettings();
    // Called after the new file is written and before it replaces the old one (tests only).
    void SetSaveInterruptForTests(std::function<void()> hook) { m_saveInterrupt = std::move(hook); }
    // Where passwords are kept. Not owned; null keeps them for this run only.
    void SetSecretStore(SecretStore* store);

    // Defaults: everything, the General keys and tables a user may reset, and the parts alone.
    void SetDefaults();
    void SetGeneralDefaults();
    void ResetLanguage();
    void SetDefaultLayout() { m_layout = GetDefaultLayout(); }
    void ResetShortcuts();
    void SetDefaultColors();
    void SetDefaultThicknesses();
    void SetDefaultPlaneSizes();
    void SetDefaultArches();
    void SetDefaultPivots();
    // The four per-tooth set-up factor tables (A to D); never stored.
    void SetDefaultSetupFactors();

    // Everything the settings dialog's reset to defaults changes. The dialog takes one when it opens
    // and puts it back on Cancel, so a reset counts only once the user confirms it.
    struct Preferences;
    Preferences TakePreferences() const;
    void RestorePreferences(const Preferences& preferences);

    // The General section. The settings dialog changes it as a whole and then saves.
    const GeneralValues& GetGeneral() const { return m_general; }
    GeneralValues& ChangeGeneral() { return m_general; }

    // Version numbers in the order major, minor, year, patch; shown as major.minor.patch_year.
    int GetVersionMajor() const { return m_versionMajor; }
    int GetVersionMinor() const { return m_versionMinor; }
    int GetVersionYear() const { return m_versionYear; }
    int GetVersionPatch() const { return m_versionPatch; }
    void SetVersionNumbers(int major, int minor, int year, int patch);
    // Whether the calendar has passed the release year. The calendar's year is today's unless
    // FixCalendarYear set one (0 gives today's back), for runs that must not depend on the date.
    bool IsVersionOutdated() const;
    void FixCalendarYear(int year) { m_fixedCalendarYear = year; }

    // The user's documents folder: an override when one is set (tests, portable installs), else the
    // ZELK_DOCUMENTS_DIR environment variable, else the system's documents location. Empty when none
    // is known, which makes every working folder relative.
    std::wstring GetDocumentsDirectory() const;
    // An empty path removes the override.
    void SetDocumentsDirectory(const std::wstring& path);

    // Working folders inside the documents folder, each ending with a separator. The getters build
    // the path afresh on every call and never create anything.
    std::wstring GetApplicationDataDirectory() const;
    std::wstring GetImagesDirectory() const;
    std::wstring GetAutosaveDirectory() const;
    std::wstring GetLogsDirectory() const;
    std::wstring GetModelsDirectory() const;
    std::wstring GetDBModelsDirectory() const;
    std::wstring GetTemporaryDirectory() const;
    std::wstring GetMacroDirectory() const;
    std::wstring GetInterviewDirectory() const;
    std::wstring GetCephalometryDirectory() const;
    std::wstring GetAttachmentsDirectory() const;
    std::wstring GetUploadDirectory() const;
    std::wstring GetPalettesDirectory() const;
    // Makes the standard folders one level at a time, data folder first; failures are not reported,
    // whoever writes into a missing folder meets the failure there. A folder made now gets the files
    // the program ships in the folder of the same name beside it (in shippedRoot when one is given):
    // a fresh install starts with the standard cephalometric analysis.
    void CreateWorkingDirectories(const std::wstring& shippedRoot = std::wstring()) const;
    // The folder of the file dialogs: OpenPath when its use flag is set, else WorkingDirectory
    // (the models folder until a dialog changes it).
    std::wstring GetOpenPath() const;
    void SetOpenPath(const std::wstring& path, bool use);
    bool GetUseOpenPath() const { return m_useOpenPath; }
    // The stored folder, whether its use flag is set or not.
    const std::wstring& GetStoredOpenPath() const { return m_openPath; }
    std::wstring GetWorkingDirectory() const;
    void SetWorkingDirectory(const std::wstring& path);

    // Last-opened models: always four entries, most recent first, unused ones empty. The study's
    // load adds to it on the loading thread, so the list has a lock of its own.
    static constexpr unsigned kLastOpenedCount = 4;
    void AddLastOpenedModel(const std::wstring& path);
    // Positions above 3 read position 3.
    std::wstring GetLastOpenedModel(unsigned position) const;
    void ClearLastOpenedModels();
    void SetSkipLastOpenedModels(bool skip);
    // While set, an opened file is no file of the user's own (a downloaded copy, say).
    bool IsSkippingLastOpenedModels() const;

    // Skin ("Layout"): 0 dark, 1 light, 2 beige, 3 moon, 4 grey, 5 tovan. A skin this edition does not
    // offer falls back to the default one.
    int GetLayout() const { return m_layout; }
    // StoreLayout keeps the number only; SetLayout also recolours the background (0), the grid (1) and
    // role 27 for the skin.
    void StoreLayout(int layout);
    void SetLayout(int layout);
    // The skin's resource prefix followed by name; the name alone for an unknown skin.
    QString GetLayoutResourcePath(const QString& name) const;
    // The skin's style sheet resource (":/light.qss" for every skin without one of its own).
    static QString GetStyleSheetPath(int layout);

    // Language number: 1 English ... 14 German, 0 not chosen yet. A start without a settings file takes
    // it from the platform store (0 on a first start, so the user is asked). The setter saves at once.
    int GetLanguage() const { return m_language; }
    void SetLanguage(int language);
    struct TranslationFiles {
        QString program; // without ".qm", inside ":/language/"
        QString qt; // empty: no Qt translation for this language
    };
    // One table for the start-up and the switch at run time; unknown numbers read as English.
    static TranslationFiles GetTranslationFiles(int language);
    // The language number of a locale's language (the desktop's: QLocale::system()), 0 when the
    // program has no translation in it.
    static int GetLanguageOfLocale(const QLocale& locale);
    // The locale of the interface's numbers and dates: with dot the neutral one (a dot, no group
    // separators); otherwise the system's, and, where the system has no locale of a country (the C
    // locale), the one of the chosen language, so a program in Polish does not write its dates in
    // English.
    static QLocale GetInterfaceLocale(bool dot, int language, const QLocale& system);
    // The same for the settings as they stand and the desktop's locale.
    QLocale GetInterfaceLocale() const;
    // Loads and installs both translators for the current language, the desktop's while none is
    // chosen; a file that is missing leaves the texts untranslated. Needs the application object.
    void InstallTranslators();
    QTranslator* GetProgramTranslator() const { return m_programTranslator.get(); }
    QTranslator* GetQtTranslator() const { return m_qtTranslator.get(); }

    // Keys of the General section that the start-up and the main window read.
    bool GetDecimalSeparator() const { return m_general.decimalSeparator; } // "DecimalSeparator": 1 dot
    void SetDecimalSeparator(bool dot) { m_general.decimalSeparator = dot; }
    bool GetAllowOnly1Copy() const { return m_general.allowOnly1Copy; } // "AllowOnly1Copy"
    void SetAllowOnly1Copy(bool only) { m_general.allowOnly1Copy = only; }
    bool GetDisableUpdate() const { return m_general.disableUpdate; } // "DisableUpdate"
    void SetDisableUpdate(bool disable) { m_general.disableUpdate = disable; }
    bool GetResetSoftwareGUI() const { return m_resetSoftwareGUI; } // "ResetSoftwareGUI"
    void SetResetSoftwareGUI(bool reset) { m_resetSoftwareGUI = reset; }

    // Keyboard shortcuts by index: key-sequence text and group (0, 1: the user may change it; 2: fixed).
    struct Shortcut {
        QString keys;
        int group = 0;
    };
    // The empty text (no shortcut) for an index without an entry.
    QString GetShortcut(int index) const;
    const std::map<int, Shortcut>& GetShortcuts() const { return m_shortcuts; }
    void SetShortcut(int index, const QString& keys, int group) { m_shortcuts[index] = Shortcut { keys, group }; }

    // Edition answers: fixed for this build, never stored.
    std::wstring GetEditionSuffix() const { return std::wstring(); }
    std::wstring GetSupportEmail() const;
    int GetDefaultLayout() const { return 0; }
    bool IsDarkLayoutAvailable() const { return true; }
    bool IsLightLayoutAvailable() const { return true; }
    bool IsBeigeLayoutAvailable() const { return false; }
    bool IsMoonLayoutAvailable() const { return false; }
    bool IsGreyLayoutAvailable() const { return false; }
    bool IsWireSetAllowed(int /*wireLibraryId*/) const { return true; }
    bool IsPlainImageImportEnabled() const { return false; }
    bool IsBoneLevelOffsetEnabled() const { return false; }
    bool IsCDContainerEnabled() const { return false; }
    bool HideImplantLayerKind() const { return false; }
    int GetToolBarIconSize() const { return 64; }
    QColor GetPositiveColor() const { return QColor(120, 255, 120); }
    QColor GetNegativeColor() const { return QColor(255, 120, 120); }
    // "major.minor.patch_year" followed by the edition suffix.
    std::wstring GetVersionText() const;

    // Study files: 3-byte file-type signatures (the low 24 bits of a file's header, first byte lowest).
    // The study writer uses the "vexa" one; the reader accepts "vexa", "qvs" (keyed "qvr") and "vexa2".
    std::uint32_t GetFileSignature(const std::string& key) const;
    std::uint32_t GetStudySignature() const { return GetFileSignature("vexa"); }
    std::vector<std::pair<std::string, std::uint32_t>> GetReadableStudySignatures() const;
    QString GetStudyFileExtension() const { return QStringLiteral("vexa"); }
    // A beta build puts its beta number into the study's version history.
    bool IsBetaVersion() const { return m_betaNumber > 0; }
    int GetBetaNumber() const { return m_betaNumber; }
    void SetBetaNumber(int beta) { m_betaNumber = beta; }

    // Order-service account state, written by the REST client and the account dialog (GUI thread).
    bool LoggedIn = false;
    QString Token;
    QString UserId;
    // Hand-over block shared with a calling program; not owned, null unless the start-up made one.
    QSharedMemory* SharedMemory = nullptr;

    // FTP order server account, kept in the settings file ("OrderServer"); its password is in the
    // secret store (GetOrderServerPassword). No value is built into the program.
    QString orderServerHost;
    QString orderServerUser;
    quint16 orderServerPort = 21;
    // TLS is used whenever the server offers it; a server without TLS is refused unless this is set
    // ("AllowPlain" = 1). The certificates trusted for the server in PEM ("CaFile"); empty: the system's.
    bool orderServerAllowPlain = false;
    QString orderServerCaFile;
    // Base HTTPS address of the laboratory's order service (REST) and host of the update service.
    QString orderServiceAddress;
    QString updateHost;

    // Scrambling key (16 bytes) and trailer constant of the guide part files written for the
    // laboratory, which must use the same two values to read them. This is obfuscation towards the
    // receiving side, not protection: the defaults are in the program. Kept in the secret store as
    // 40 hex digits (the key, then the constant most significant byte first); the defaults stand in
    // while the store holds no well-formed value.
    QByteArray GetGuidePartKey();
    std::uint32_t GetGuidePartTrailerMask();
    void SetGuidePartScrambling(const QByteArray& key, std::uint32_t trailerMask);

    // Transform gizmo: design and sizes (mm), read at every hit test and draw of the gizmo.
    bool GetCustomGizmosDesign() const { return m_general.customGizmosDesign; }
    void SetCustomGizmosDesign(bool custom) { m_general.customGizmosDesign = custom; }
    float GetGizmosRadius() const { return m_general.gizmosRadius; }
    void SetGizmosRadius(float radius) { m_general.gizmosRadius = radius; }
    float GetCustomGizmosLineLength() const { return m_general.customGizmosLineLength; }
    float GetCustomGizmosLineWidth() const { return m_general.customGizmosLineWidth; }
    float GetCustomGizmosArrowheadLength() const { return m_general.customGizmosArrowheadLength; }
    float GetCustomGizmosArrowheadWidth() const { return m_general.customGizmosArrowheadWidth; }
    void SetCustomGizmosLineLength(float length) { m_general.customGizmosLineLength = length; }
    void SetCustomGizmosLineWidth(float width) { m_general.customGizmosLineWidth = width; }
    void SetCustomGizmosArrowheadLength(float length) { m_general.customGizmosArrowheadLength = length; }
    void SetCustomGizmosArrowheadWidth(float width) { m_general.customGizmosArrowheadWidth = width; }
    void SetCustomGizmosSizes(float lineLength, float lineWidth, float arrowheadLength, float arrowheadWidth)
    {
        m_general.customGizmosLineLength = lineLength;
        m_general.customGizmosLineWidth = lineWidth;
        m_general.customGizmosArrowheadLength = arrowheadLength;
        m_general.customGizmosArrowheadWidth = arrowheadWidth;
    }
    // View switch: faces not of the original scan are faded and left out of STL exports. Read by
    // export jobs on worker threads.
    bool GetHideNotOriginal() const { return m_hideNotOriginal.load(); }
    void SetHideNotOriginal(bool hide) { m_hideNotOriginal.store(hide); }

    // Measurement grid: planes shown ("GridXY", "GridYZ", "GridZX"), frame position in mm
    // ("XPosGrid", ...) and rotation in degrees ("XRotGrid", ...), in the settings dialog's axes.
    bool GetGridXY() const { return m_general.gridXY; }
    bool GetGridYZ() const { return m_general.gridYZ; }
    bool GetGridZX() const { return m_general.gridZX; }
    void SetGridXY(bool shown) { m_general.gridXY = shown; }
    void SetGridPlanes(bool xy, bool yz, bool zx) { m_general.gridXY = xy, m_general.gridYZ = yz, m_general.gridZX = zx; }
    float GetXPosGrid() const { return m_general.xPosGrid; }
    float GetYPosGrid() const { return m_general.yPosGrid; }
    float GetZPosGrid() const { return m_general.zPosGrid; }
    void SetGridPosition(float x, float y, float z) { m_general.xPosGrid = x, m_general.yPosGrid = y, m_general.zPosGrid = z; }
    float GetXRotGrid() const { return m_general.xRotGrid; }
    float GetYRotGrid() const { return m_general.yRotGrid; }
    float GetZRotGrid() const { return m_general.zRotGrid; }
    void SetGridRotation(float x, float y, float z) { m_general.xRotGrid = x, m_general.yRotGrid = y, m_general.zRotGrid = z; }
    // The colour stored under an index (1: the grid); opaque grey 127/255 when there is none.
    Math::Color GetColor(int index) const
    {
        const auto found = m_colors.find(index);
        constexpr float kGrey = 127.0f / 255.0f;
        return found == m_colors.end() ? Math::Color(kGrey, kGrey, kGrey, 1.0f) : found->second;
    }
    // Black over a colour whose red is above 0.49, white otherwise; for text drawn over it.
    Math::Color GetContrastColor(int index) const;
    // Lookups never insert; an absent index gives the table's fallback.
    int GetThickness(int index) const;
    int GetPlaneSize(int index) const;
    double GetPivotMeasurement(int index) const;
    double GetToothValue(int tooth) const;
    void SetColor(int index, const Math::Color& color) { m_colors[index] = color; }
    // Display switches read by scene objects while they fill their buffers and draw: scan colours
    // without the colour multipliers, force vectors and screw axes, the biomechanics plane.
    bool GetShowScanColors() const { return m_showScanColors; }
    void SetShowScanColors(bool show) { m_showScanColors = show; }
    bool GetScrewMovement() const { return m_screwMovement; }
    void SetScrewMovement(bool on) { m_screwMovement = on; }
    bool GetBiomechanicsPlane() const { return m_biomechanicsPlane; }
    void SetBiomechanicsPlane(bool on) { m_biomechanicsPlane = on; }
    // Force unit: 0 gram-force, 1 newton-millimetre, 2 newton-centimetre.
    int GetForceUnit() const { return m_general.forceRepresentation; }
    void SetForceUnit(int unit) { m_general.forceRepresentation = unit; }
    float ConvertForceFromGf(float gramForce) const;
    float ConvertForceToGf(float value) const;
    std::wstring GetForceUnitShortName() const;
    std::wstring GetForceUnitName() const;
    // Organisation of the platform settings store in which the main window keeps its colour sliders.
    std::wstring GetCompanyName() const;
    // SoftTissueMovementMultiplier (default 1.0); the setter writes the platform settings store at
    // once, under the organisation and the product name.
    float GetSoftTissueMovementMultiplier() const { return m_general.softTissueMovementMultiplier; }
    void SetSoftTissueMovementMultiplier(float multiplier);
    // The soft tissue's per-tooth values by tooth type code, for the program's run only (never
    // saved): how strongly the gum follows the tooth, and how far it reaches front to back,
    // mesially and distally and in depth. Every value starts at 1.
    enum class SoftTissueValue { Adjustment, FrontBackRange, MesialDistalRange, DepthRange };
    float GetSoftTissueValue(SoftTissueValue which, int toothType) const
    {
        const auto& table = m_softTissue[static_cast<int>(which)];
        const auto found = table.find(toothType);
        return found == table.end() ? 1.0f : found->second;
    }
    void SetSoftTissueValue(SoftTissueValue which, int toothType, float value)
    {
        m_softTissue[static_cast<int>(which)][toothType] = value;
    }
    // "MoveAndRotateImplantsIn3DView" and "AutoRotateModelBracket", both off by default.
    bool GetMoveAndRotateImplantsIn3DView() const { return m_general.moveAndRotateImplantsIn3DView; }
    void SetMoveAndRotateImplantsIn3DView(bool on) { m_general.moveAndRotateImplantsIn3DView = on; }
    bool GetAutoRotateModelBracket() const { return m_general.autoRotateModelBracket; }
    void SetAutoRotateModelBracket(bool on) { m_general.autoRotateModelBracket = on; }
    // "ShowStrippingForAllTeeth", off by default: the brackets tab's stripping switch at start.
    bool GetShowStrippingForAllTeeth() const { return m_general.showStrippingForAllTeeth; }
    void SetShowStrippingForAllTeeth(bool on) { m_general.showStrippingForAllTeeth = on; }
    // "ShowBracketsInArchTab", off by default: the arches tab shows the brackets too.
    bool GetShowBracketsInArchTab() const { return m_general.showBracketsInArchTab; }
    void SetShowBracketsInArchTab(bool on) { m_general.showBracketsInArchTab = on; }
    // "ShowTips", off by default: the tabs with hints show them in their tip dialog.
    bool GetShowTips() const { return m_general.showTips; }
    void SetShowTips(bool on) { m_general.showTips = on; }
    using MovementThresholds = Zelk::ApplicationSettings::MovementThresholds;
    const MovementThresholds& GetMovementThresholds() const { return m_general.thresholds; }
    void SetMovementThresholds(const MovementThresholds& thresholds) { m_general.thresholds = thresholds; }

    // Another program started this one with a file to open (set at start-up); a plain save writes
    // back to that file. The Save-As flag is set by the interface before a Save As and cleared by a
    // save that succeeded, possibly on the saving thread.
    bool StartedWithHandOverFile = false; // the started-by-caller flag
    std::wstring HandOverPath;
    std::atomic<bool> SaveAsRunning { false };
    // The pictures of the handed-over order's offline folder were taken into the study.
    bool OfflineOrderPicturesImported = false;

    // Plain General values and their setters; "saves" marks the setters that write the file at once.
    bool GetAllowEditTabs() const { return m_general.allowEditTabs; }
    void SetAllowEditTabs(bool allow) { m_general.allowEditTabs = allow; }
    bool GetAppendNameInPictureDialog() const { return m_general.appendNameInPictureDialog; }
    void SetAppendNameInPictureDialog(bool append); // saves
    std::wstring GetAttachementPath() const { return m_general.attachementPath; }
    void SetAttachementPath(const std::wstring& path) { m_general.attachementPath = path; }
    float GetBoneThickness() const { return m_general.boneThickness; }
    void SetBoneThickness(float thickness) { m_general.boneThickness = thickness; }
    int GetConeSize() const { return m_general.coneSize; }
    void SetConeSize(int size) { m_general.coneSize = size; }
    std::wstring GetExportImagePath() const { return m_general.exportImagePath; }
    void SetExportImagePath(const std::wstring& path); // saves
    bool GetFilterAdjustmentsColapse() const { return m_general.filterAdjustmentsColapse; }
    void SetFilterAdjustmentsColapse(bool collapsed); // saves
    std::wstring GetImagePath() const { return m_general.imagePath; }
    void SetImagePath(const std::wstring& path) { m_general.imagePath = path; }
    float GetOffsetStep() const { return m_general.offsetStep; }
    void SetOffsetStep(float step) { m_general.offsetStep = step; }
    float GetRotationStep() const { return m_general.rotationStep; }
    void SetRotationStep(float step); // saves
    float GetTranslationStep() const { return m_general.translationStep; }
    void SetTranslationStep(float step); // saves
    float GetSafetyZoneSize() const { return m_general.safetyZoneSize; }
    void SetSafetyZoneSize(float size); // saves
    int GetSharpenFactor() const { return m_general.sharpenFactor; }
    // Clamped to 0..5.
    void SetSharpenFactor(int factor);
    bool GetShow3DObjectsOutlineAnd2DProjection() const { return m_general.show3DObjectsOutlineAnd2DProjection; }
    void SetShow3DObjectsOutlineAnd2DProjection(bool show); // saves
    bool GetShowInfoAboutNewVersion() const { return m_general.showInfoAboutNewVersion; }
    void SetShowInfoAboutNewVersion(bool show) { m_general.showInfoAboutNewVersion = show; }
    bool GetRememberLogin() const { return m_general.rememberLogin; }
    void SetRememberLogin(bool remember) { m_general.rememberLogin = remember; }
    std::wstring GetRememberedLogin() const { return m_general.rememberedLogin; }
    void SetRememberedLogin(const std::wstring& login) { m_general.rememberedLogin = login; }
    void SetXRotGrid(float degrees) { m_general.xRotGrid = degrees; }
    // Value windows of the next volume: image start and end, volume start and end.
    void SetValueRanges(int imageStart, int imageEnd, int volumeStart, int volumeEnd);
    // Tooth numbering, kept for this run only: 0 FDI, 1 Palmer, 2 Universal.
    int GetToothNumbering() const { return m_toothNumbering; }
    void SetToothNumbering(int numbering) { m_toothNumbering = numbering; }

    // Table entries. Changing an arch form changes its partner form of the other jaw too; a pivot
    // measurement changes only when it exists; a tooth value is added when absent.
    bool IsArchVisible(int archForm) const;
    void SetArchVisible(int archForm, bool visible);
    void SetPivotMeasurement(int index, double value);
    void SetToothValue(int tooth, double value);
    const std::map<int, Shortcut>& GetShortcutTable() const { return m_shortcuts; }
    // Set-up factor of table 0..3 (A..D) for a tooth's object type code (Math::ToothTypeOfFdi); 1 for
    // an absent tooth or table. The contour tab changes them for this run only.
    static int GetSetupFactorToothCode(int fdiTooth) { return Math::ToothTypeOfFdi(fdiTooth); }
    float GetSetupFactor(int table, int toothCode) const;
    void SetSetupFactor(int table, int toothCode, float factor);
    // Status colours 0..3 of the interview and clinical-card parts (green, red, orange, cyan by default).
    QColor GetStatusColor(int index) const;
    void SetStatusColor(int index, const QColor& color);
    // Entries of the indexed tables, for the settings dialog and its tests.
    const std::map<int, Math::Color>& GetColorTable() const { return m_colors; }
    const std::map<int, int>& GetThicknessTable() const { return m_thicknesses; }
    const std::map<int, int>& GetPlaneSizeTable() const { return m_planeSizes; }
    const std::map<int, bool>& GetArchTable() const { return m_arches; }
    const std::map<int, int>& GetArchPartners() const { return m_archPartners; }
    const std::map<int, double>& GetPivotTable() const { return m_pivotMeasurements; }
    const std::map<int, double>& GetToothTable() const { return m_toothValues; }
    // The settings dialog replaces these tables as a whole.
    void SetColorTable(std::map<int, Math::Color> table) { m_colors = std::move(table); }
    void SetThicknessTable(std::map<int, int> table) { m_thicknesses = std::move(table); }
    void SetPlaneSizeTable(std::map<int, int> table) { m_planeSizes = std::move(table); }

    // Update location of the settings dialog ("UpdatePath").
    bool GetUseUpdatePath() const { return m_useUpdatePath; }
    std::wstring GetUpdatePath() const { return m_updatePath; }
    void SetUpdatePath(const std::wstring& path, bool use) { m_updatePath = path, m_useUpdatePath = use; }
    // Order of the right-panel tabs by their type ids. Saves.
    const std::vector<int>& GetTabsOrder() const { return m_tabsOrder; }
    void SetTabsOrder(const std::vector<int>& tabTypes);

    // Outside accounts. Passwords are fetched from the secret store on first use and written back to
    // it by the next save.
    std::wstring GetDatabaseServer() const { return m_databaseServer; }
    void SetDatabaseServer(const std::wstring& address); // saves
    // The current connection: its address becomes "DatabaseServer"; the rest is kept for this run.
    void SetCurrentDatabase(const DatabaseConnection& connection);
    DatabaseConnection GetCurrentDatabase() const { return m_currentDatabase; }
    // Named connections, ordered by key; the first one stored under a key stays.
    std::map<std::wstring, DatabaseConnection> GetDatabaseConnections();
    void AddDatabaseConnection(const std::wstring& key, const DatabaseConnection& connection);
    std::wstring GetSmsApiLogin() const { return m_smsApiLogin; }
    void SetSmsApiLogin(const std::wstring& login) { m_smsApiLogin = login; }
    std::wstring GetSmsApiPass();
    void SetSmsApiPass(const std::wstring& password);
    // Login of the laboratory's order service ("HalvecAPI"); its password is never kept.
    bool GetOrderServiceRememberLogin() const { return m_orderServiceRememberLogin; }
    std::wstring GetOrderServiceLogin() const { return m_orderServiceLogin; }
    void SetOrderServiceLogin(const std::wstring& login, bool remember)
    {
        m_orderServiceLogin = login;
        m_orderServiceRememberLogin = remember;
    }
    QString GetOrderServerPassword();
    void SetOrderServerPassword(const QString& password);

private:
    ApplicationSettings();
    ~ApplicationSettings();

    std::wstring GetSubDirectory(const wchar_t* name) const;

    int m_versionMajor = ZELK_VERSION_MAJOR;
    int m_versionMinor = ZELK_VERSION_MINOR;
    int m_versionYear = ZELK_VERSION_YEAR;
    int m_versionPatch = ZELK_VERSION_FOURTH;
    int m_fixedCalendarYear = 0;

    std::atomic<bool> m_hideNotOriginal { false };
    std::map<int, Math::Color> m_colors;
    bool m_showScanColors = false;
    bool m_screwMovement = false;
    bool m_biomechanicsPlane = false;

    mutable std::mutex m_documentsMutex; // guards m_documentsOverride
    std::wstring m_documentsOverride;

    std::vector<std::pair<std::string, std::uint32_t>> m_fileSignatures;
    int m_betaNumber = 0;

    std::map<int, int> m_thicknesses;
    std::map<int, int> m_planeSizes;
    std::map<int, double> m_pivotMeasurements;
    std::map<int, double> m_toothValues;
    std::map<int, float> m_softTissue[4];
    std::map<int, Shortcut> m_shortcuts;

    mutable std::mutex m_lastOpenedMutex; // guards m_lastOpened and m_skipLastOpened
    std::wstring m_lastOpened[kLastOpenedCount];
    bool m_skipLastOpened = false;
    std::wstring m_openPath;
    bool m_useOpenPath = false;
    std::wstring m_workingDirectory;

    int m_layout = 0;
    int m_language = 0;
    std::unique_ptr<QTranslator> m_programTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    bool m_resetSoftwareGUI = false;
    GeneralValues m_general;
    // A password from the secret store, once per run; false when neither known nor stored.
    bool FetchSecret(const QString& key, std::wstring& value);
    void ChangeSecret(const QString& key, std::wstring& value, const std::wstring& secret);
    // Writes changed passwords to the store; false when one could not be kept.
    bool StoreSecrets();

    std::function<void()> m_saveInterrupt;
    std::mutex m_saveMutex; // serialises SaveSettings
    SecretStore* m_secretStore = nullptr;
    std::set<QString> m_knownSecrets; // fetched from the store or set in this run
    std::set<QString> m_dirtySecrets; // changed since the last save
    std::map<int, bool> m_arches;
    std::map<int, int> m_archPartners;
    int m_toothNumbering = 1;
    bool m_useUpdatePath = false;
    std::wstring m_updatePath;
    std::vector<int> m_tabsOrder;
    std::wstring m_databaseServer;
    DatabaseConnection m_currentDatabase;
    std::map<std::wstring, DatabaseConnection> m_databases;
    std::wstring m_smsApiLogin;
    std::wstring m_smsApiPass;
    QString m_orderServerPassword;
    std::wstring m_guidePartHex;
    bool m_orderServiceRememberLogin = false;
    std::wstring m_orderServiceLogin;
    std::map<int, float> m_setupFactors[4];
    QColor m_statusColors[4];
};

struct ApplicationSettings::Preferences {
    GeneralValues general;
    bool useOpenPath = false;
    bool useUpdatePath = false;
    std::wstring workingDirectory;
    std::map<int, Math::Color> colors;
    std::map<int, int> thicknesses;
    std::map<int, int> planeSizes;
    std::map<int, bool> arches;
    std::map<int, double> pivots;
    bool resetSoftwareGUI = false;
    int toothNumbering = 1;
    std::map<int, double> toothValues;
    bool orderServiceRememberLogin = false;
    std::wstring orderServiceLogin;
};

} // namespace Zelk::ApplicationSettings
