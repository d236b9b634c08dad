#pragma once

#include "zelk/Version.h"
#include "zelk/geometry/Color.h"

#include <QColor>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QSettings;
class QSharedMemory;
class QTranslator;
class QVariant;

namespace Zelk::ApplicationSettings {

// The one process-wide settings object. Only what the core services use lives here so far; the
// preferences, tables and the settings file join it later.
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

    // Version numbers in the order major, minor, year, patch; shown as major.minor.patch_year.
    int GetVersionMajor() const { return m_versionMajor; }
    int GetVersionMinor() const { return m_versionMinor; }
    int GetVersionYear() const { return m_versionYear; }
    int GetVersionPatch() const { return m_versionPatch; }
    void SetVersionNumbers(int major, int minor, int year, int patch);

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
    // whoever writes into a missing folder meets the failure there.
    void CreateWorkingDirectories() const;
    // The folder of the file dialogs: OpenPath when its use flag is set, else WorkingDirectory
    // (the models folder until a dialog changes it).
    std::wstring GetOpenPath() const;
    void SetOpenPath(const std::wstring& path, bool use);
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

    // Skin ("Layout"): 0 dark, 1 light, 2 beige, 3 moon, 4 grey, 5 tovan. A skin this edition does not
    // offer falls back to the default one.
    int GetLayout() const { return m_layout; }
    void SetLayout(int layout);
    // The skin's resource prefix followed by name; the name alone for an unknown skin.
    QString GetLayoutResourcePath(const QString& name) const;
    // The skin's style sheet resource (":/light.qss" for every skin without one of its own).
    static QString GetStyleSheetPath(int layout);

    // Language number: 1 English ... 14 German, 0 not chosen yet. Kept in the platform store until
    // the settings file takes it over; the setter stores it at once.
    int GetLanguage() const { return m_language; }
    void SetLanguage(int language);
    struct TranslationFiles {
        QString program; // without ".qm", inside ":/language/"
        QString qt; // empty: no Qt translation for this language
    };
    // One table for the start-up and the switch at run time; unknown numbers read as English.
    static TranslationFiles GetTranslationFiles(int language);
    // Loads and installs both translators for the current language; a file that is missing leaves
    // the texts untranslated. Needs the application object.
    void InstallTranslators();
    QTranslator* GetProgramTranslator() const { return m_programTranslator.get(); }
    QTranslator* GetQtTranslator() const { return m_qtTranslator.get(); }

    // Keys of the General section that the start-up and the main window read.
    bool GetDecimalSeparator() const { return m_decimalSeparator; } // "DecimalSeparator": 1 dot
    void SetDecimalSeparator(bool dot) { m_decimalSeparator = dot; }
    bool GetAllowOnly1Copy() const { return m_allowOnly1Copy; } // "AllowOnly1Copy"
    void SetAllowOnly1Copy(bool only) { m_allowOnly1Copy = only; }
    bool GetDisableUpdate() const { return m_disableUpdate; } // "DisableUpdate"
    void SetDisableUpdate(bool disable) { m_disableUpdate = disable; }
    bool GetResetSoftwareGUI() const { return m_resetSoftwareGUI; } // "ResetSoftwareGUI"
    void SetResetSoftwareGUI(bool reset) { m_resetSoftwareGUI = reset; }

    // Keyboard shortcuts by index: key-sequence text and group (0, 1: the user may change it; 2: fixed).
    struct Shortcut {
        QString keys;
        int group = 0;
    };
    // Empties the table and puts the defaults back.
    void SetDefaultShortcuts();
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

    // FTP order server account, fixed at start-up from the installation's configuration; no value
    // is built into the program.
    QString orderServerHost;
    QString orderServerUser;
    QString orderServerPassword;
    quint16 orderServerPort = 21;
    // Base HTTPS address of the laboratory's order service (REST) and host of the update service.
    QString orderServiceAddress;
    QString updateHost;

    // Scrambling key of the library archives (16 bytes). It is part of their file format: an archive
    // written with one key cannot be read with another.
    QByteArray archiveKey = QByteArray("\x5A\x17\xC3\x8E\x21\x9B\x64\xF0\x3D\xA2\x77\x0C\xE9\x45\xB8\x16", 16);

    // Transform gizmo: design and sizes (mm), read at every hit test and draw of the gizmo.
    bool GetCustomGizmosDesign() const { return m_customGizmosDesign; }
    void SetCustomGizmosDesign(bool custom) { m_customGizmosDesign = custom; }
    float GetGizmosRadius() const { return m_gizmosRadius; }
    void SetGizmosRadius(float radius) { m_gizmosRadius = radius; }
    float GetCustomGizmosLineLength() const { return m_customGizmosLineLength; }
    float GetCustomGizmosLineWidth() const { return m_customGizmosLineWidth; }
    float GetCustomGizmosArrowheadLength() const { return m_customGizmosArrowheadLength; }
    float GetCustomGizmosArrowheadWidth() const { return m_customGizmosArrowheadWidth; }
    void SetCustomGizmosSizes(float lineLength, float lineWidth, float arrowheadLength, float arrowheadWidth)
    {
        m_customGizmosLineLength = lineLength;
        m_customGizmosLineWidth = lineWidth;
        m_customGizmosArrowheadLength = arrowheadLength;
        m_customGizmosArrowheadWidth = arrowheadWidth;
    }
    // View switch: faces not of the original scan are faded and left out of STL exports. Read by
    // export jobs on worker threads.
    bool GetHideNotOriginal() const { return m_hideNotOriginal.load(); }
    void SetHideNotOriginal(bool hide) { m_hideNotOriginal.store(hide); }

    // Measurement grid: planes shown ("GridXY", "GridYZ", "GridZX"), frame position in mm
    // ("XPosGrid", ...) and rotation in degrees ("XRotGrid", ...), in the settings dialog's axes.
    bool GetGridXY() const { return m_gridPlanes[0]; }
    bool GetGridYZ() const { return m_gridPlanes[1]; }
    bool GetGridZX() const { return m_gridPlanes[2]; }
    void SetGridPlanes(bool xy, bool yz, bool zx) { m_gridPlanes[0] = xy, m_gridPlanes[1] = yz, m_gridPlanes[2] = zx; }
    float GetXPosGrid() const { return m_gridPosition[0]; }
    float GetYPosGrid() const { return m_gridPosition[1]; }
    float GetZPosGrid() const { return m_gridPosition[2]; }
    void SetGridPosition(float x, float y, float z) { m_gridPosition[0] = x, m_gridPosition[1] = y, m_gridPosition[2] = z; }
    float GetXRotGrid() const { return m_gridRotation[0]; }
    float GetYRotGrid() const { return m_gridRotation[1]; }
    float GetZRotGrid() const { return m_gridRotation[2]; }
    void SetGridRotation(float x, float y, float z) { m_gridRotation[0] = x, m_gridRotation[1] = y, m_gridRotation[2] = z; }
    // The colour stored under an index (1: the grid); opaque grey 127/255 when there is none.
    Geometry::Color GetColor(int index) const
    {
        const auto found = m_colors.find(index);
        constexpr float kGrey = 127.0f / 255.0f;
        return found == m_colors.end() ? Geometry::Color(kGrey, kGrey, kGrey, 1.0f) : found->second;
    }
    // Black over a colour whose red is above 0.49, white otherwise; for text drawn over it.
    Geometry::Color GetContrastColor(int index) const;
    // Lookups never insert; an absent index gives the table's fallback.
    int GetThickness(int index) const;
    int GetPlaneSize(int index) const;
    double GetPivotMeasurement(int index) const;
    double GetToothValue(int tooth) const;
    void SetColor(int index, const Geometry::Color& color) { m_colors[index] = color; }
    // Display switches read by scene objects while they fill their buffers and draw: scan colours
    // without the colour multipliers, force vectors and screw axes, the biomechanics plane.
    bool GetShowScanColors() const { return m_showScanColors; }
    void SetShowScanColors(bool show) { m_showScanColors = show; }
    bool GetScrewMovement() const { return m_screwMovement; }
    void SetScrewMovement(bool on) { m_screwMovement = on; }
    bool GetBiomechanicsPlane() const { return m_biomechanicsPlane; }
    void SetBiomechanicsPlane(bool on) { m_biomechanicsPlane = on; }
    // Force unit: 0 gram-force, 1 newton-millimetre, 2 newton-centimetre.
    int GetForceUnit() const { return m_forceUnit; }
    void SetForceUnit(int unit) { m_forceUnit = unit; }
    float ConvertForceFromGf(float gramForce) const;
    float ConvertForceToGf(float value) const;
    std::wstring GetForceUnitShortName() const;
    std::wstring GetForceUnitName() const;
    // Organisation of the platform settings store in which the main window keeps its colour sliders.
    std::wstring GetCompanyName() const;
    // SoftTissueMovementMultiplier (default 1.0); the setter writes the platform settings store at
    // once, under the organisation and the product name.
    float GetSoftTissueMovementMultiplier() const { return m_softTissueMovementMultiplier; }
    void SetSoftTissueMovementMultiplier(float multiplier);
    // "MoveAndRotateImplantsIn3DView" and "AutoRotateModelBracket", both off by default.
    bool GetMoveAndRotateImplantsIn3DView() const { return m_moveAndRotateImplantsIn3DView; }
    void SetMoveAndRotateImplantsIn3DView(bool on) { m_moveAndRotateImplantsIn3DView = on; }
    bool GetAutoRotateModelBracket() const { return m_autoRotateModelBracket; }
    void SetAutoRotateModelBracket(bool on) { m_autoRotateModelBracket = on; }
    // "ShowBracketsInArchTab", off by default: the arches tab shows the brackets too.
    bool GetShowBracketsInArchTab() const { return m_showBracketsInArchTab; }
    void SetShowBracketsInArchTab(bool on) { m_showBracketsInArchTab = on; }
    // Warning and critical levels of a tooth's movement between its start and its set-up (mm, or
    // degrees for rotations); a movement that reaches a level is graded by it.
    struct MovementThresholds {
        float rootWarning = 4.0f; // "RootMovementWarning"
        float rootCritical = 6.0f; // "RootMovementCritical"
        float apWarning = 2.0f; // "APMovementWarning"
        float apCritical = 4.0f; // "APMovementCritical"
        float incisorsExtrusionWarning = 2.5f; // "IncisorsExtrusionWarning"
        float incisorsExtrusionCritical = 3.5f; // "IncisorsExtrusionCritical"
        float incisorsIntrusionWarning = 2.5f; // "IncisorsIntrusionWarning"
        float incisorsIntrusionCritical = 3.0f; // "IncisorsIntrusionCritical"
        float molarsExtIntWarning = 0.5f; // "MolarsExtIntWarning"
        float molarsExtIntCritical = 1.0f; // "MolarsExtIntCritical"
        float centralIncisorsRotationWarning = 40.0f; // "UpperCentralIncisorsAndLowerIncisorsWarning"
        float centralIncisorsRotationCritical = 50.0f; // "UpperCentralIncisorsAndLowerIncisorsCritical"
        float caninesPremolarsRotationWarning = 45.0f; // "CaninesAndPremolarsWarning"
        float caninesPremolarsRotationCritical = 55.0f; // "CaninesAndPremolarsCritical"
        float lateralIncisorsRotationWarning = 30.0f; // "UpperLateralIncisorsWarning"
        float lateralIncisorsRotationCritical = 40.0f; // "UpperLateralIncisorsCritical"
        float molarsRotationWarning = 20.0f; // "MolarsWarning"
        float molarsRotationCritical = 30.0f; // "MolarsCritical"
    };
    const MovementThresholds& GetMovementThresholds() const { return m_movementThresholds; }
    void SetMovementThresholds(const MovementThresholds& thresholds) { m_movementThresholds = thresholds; }

    // Another program started this one with a file to open (set at start-up); a plain save writes
    // back to that file. The Save-As flag is set by the interface before a Save As and cleared by a
    // save that succeeded, possibly on the saving thread.
    bool StartedWithHandOverFile = false; // the started-by-caller flag
    std::wstring HandOverPath;
    std::atomic<bool> SaveAsRunning { false };
    // The pictures of the handed-over order's offline folder were taken into the study.
    bool OfflineOrderPicturesImported = false;

private:
    ApplicationSettings();
    ~ApplicationSettings();

    std::wstring GetSubDirectory(const wchar_t* name) const;

    int m_versionMajor = ZELK_VERSION_MAJOR;
    int m_versionMinor = ZELK_VERSION_MINOR;
    int m_versionYear = ZELK_VERSION_YEAR;
    int m_versionPatch = ZELK_VERSION_FOURTH;

    bool m_customGizmosDesign = true;         // "customGizmosDesign"
    float m_gizmosRadius = 10.0f;             // "gizmosRadius"
    float m_customGizmosLineLength = 3.0f;    // "customGizmosLineLength"
    float m_customGizmosLineWidth = 0.1f;     // "customGizmosLineWidth"
    float m_customGizmosArrowheadLength = 1.0f; // "customGizmosArrowheadLength"
    float m_customGizmosArrowheadWidth = 0.2f;  // "customGizmosArrowheadWidth"
    std::atomic<bool> m_hideNotOriginal { false };
    bool m_gridPlanes[3] = { false, false, false };
    float m_gridPosition[3] = { 0.0f, 0.0f, 0.0f };
    float m_gridRotation[3] = { 0.0f, 0.0f, 0.0f };
    std::map<int, Geometry::Color> m_colors;
    bool m_showScanColors = false;
    bool m_screwMovement = false;
    bool m_biomechanicsPlane = false;
    int m_forceUnit = 0;

    mutable std::mutex m_documentsMutex; // guards m_documentsOverride
    std::wstring m_documentsOverride;

    std::vector<std::pair<std::string, std::uint32_t>> m_fileSignatures;
    int m_betaNumber = 0;
    float m_softTissueMovementMultiplier = 1.0f;
    bool m_moveAndRotateImplantsIn3DView = false;
    bool m_autoRotateModelBracket = false;
    bool m_showBracketsInArchTab = false;
    MovementThresholds m_movementThresholds;

    std::map<int, int> m_thicknesses;
    std::map<int, int> m_planeSizes;
    std::map<int, double> m_pivotMeasurements;
    std::map<int, double> m_toothValues;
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
    bool m_decimalSeparator = false;
    bool m_allowOnly1Copy = true;
    bool m_disableUpdate = false;
    bool m_resetSoftwareGUI = false;
};

} // namespace Zelk::ApplicationSettings
