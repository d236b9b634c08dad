#pragma once

#include "programs/Qerdan/Oggetto.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace Older {
class PictureSurface;
}

namespace Qerdan {

class Elemento;
class Progetto;

// What the dialogs ask of the working windows that open them. Unset members do nothing (the tick box
// reads as cleared).
struct PopUpHost {
    // The analysis window's "Passive unit" box.
    std::function<bool()> passiveUnit;
    std::function<void(bool)> setPassiveUnit;
    // The image window: a new blank picture, borders added around the picture.
    std::function<void(int width, int height)> newImage;
    std::function<void(int16_t left, int16_t right, int16_t top, int16_t bottom)> addBorders;
    // "Program config".
    std::function<void()> programConfig;
    // Where a unit's live update and a new calculation's single force are drawn, and how.
    Older::PictureSurface* picture = nullptr;
    AnalysisContext context;
};

// The program's small modal dialogs on the pages of one window: scales, project, unit, image size,
// new calculation, bracket, image borders and moment. Each operation makes a fresh window, fills its
// page from the model and shows it; Ok writes the values back. A text that is no number never
// reaches the model: the page's Ok stays disabled until every checked box holds a valid one.
class QerdanPopUp : public QDialog {
    Q_OBJECT
public:
    enum Page : int { kScales, kProject, kUnit, kImageSize, kCalculation, kBracket, kBorders, kMoment, kPageCount };
    static constexpr int kNameLength = 30;

    // On return segment and force hold the confirmed values, or the given ones after Cancel. Ok
    // rescales the project's vectors so that they keep their forces.
    static void DefinisciScale(Progetto& project, float& segment, float& force, QWidget* parent = nullptr);
    static int ProprietaProgetto(Progetto& project, const PopUpHost& host, QWidget* parent = nullptr);
    // Each change of a value the analysis uses is written into the unit and redrawn on the host's
    // picture at once, so Cancel keeps what was already shown.
    static void NomeOggetto(Progetto& project, Oggetto& unit, const PopUpHost& host, QWidget* parent = nullptr);
    static int Display_SetImage(Progetto& project, const PopUpHost& host, QWidget* parent = nullptr);
    static void NomeCalcolo(Progetto& project, Oggetto& calculation, const PopUpHost& host, QWidget* parent = nullptr);
    static void Display_Bracket(Progetto& project, Elemento& bracket, const PopUpHost& host, QWidget* parent = nullptr);
    static void BordoImmagine(Progetto& project, const PopUpHost& host, QWidget* parent = nullptr);
    // Cancel removes the moment from the project's current object: the vector calculator opens this
    // right after making a new one.
    static void Display_Momento(Progetto& project, Elemento& moment, const PopUpHost& host, QWidget* parent = nullptr);

    // False when the text is no number; else the number compared with value by "=", ">", ">=", "<"
    // or "<="; any other operator is false.
    static bool CheckNumericValue(const QString& text, const QString& op, double value);

    int CurrentPage() const;

private:
    QerdanPopUp(Progetto& project, const PopUpHost& host, QWidget* parent);
    void Initialize_Form(int page, const QString& title);
    void EnabledOk();
    void ModificaVista();
    void Oggetto_Save();
    void Step(int button);
    void CopyTopBorder();
    void ImageSizeLabels();
    void MomentSense();
    void PickColour(QPushButton* swatch);
    QPushButton* Ok(int page) const { return m_ok[page]; }

    QWidget* MakeScales();
    QWidget* MakeProject();
    QWidget* MakeUnit();
    QWidget* MakeImageSize();
    QWidget* MakeCalculation();
    QWidget* MakeBracket();
    QWidget* MakeBorders();
    QWidget* MakeMoment();
    void AddButtons(QWidget* page, int index);

    Progetto& m_project;
    PopUpHost m_host;
    Oggetto* m_object = nullptr;
    Elemento* m_element = nullptr;
    bool m_filling = false;

    QStackedWidget* m_pages = nullptr;
    QPushButton* m_ok[kPageCount] = {};
    QPushButton* m_cancel[kPageCount] = {};
    // scales
    QLineEdit* m_segment = nullptr;
    QLineEdit* m_force = nullptr;
    // project
    QLineEdit* m_projectName = nullptr;
    QLineEdit* m_created = nullptr;
    QLineEdit* m_modified = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLineEdit* m_measureScale = nullptr;
    QLabel* m_vectorScale = nullptr;
    // unit
    QLineEdit* m_unitName = nullptr;
    QLineEdit* m_root = nullptr;
    QCheckBox* m_passive = nullptr;
    QPushButton* m_unitColour = nullptr;
    QLineEdit* m_unitForce = nullptr;
    QLineEdit* m_traslaX = nullptr;
    QLineEdit* m_traslaY = nullptr;
    QLineEdit* m_rotation = nullptr;
    // image size
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_pixelsPerMm = nullptr;
    QLabel* m_widthMm = nullptr;
    QLabel* m_heightMm = nullptr;
    // calculation
    QComboBox* m_calcType = nullptr;
    QComboBox* m_calcUnit = nullptr;
    QLineEdit* m_calcName = nullptr;
    // bracket
    QLineEdit* m_bracketName = nullptr;
    QLineEdit* m_bracketRotation = nullptr;
    QPushButton* m_bracketColour = nullptr;
    // borders: top, left, right, lower
    QLineEdit* m_border[4] = {};
    QCheckBox* m_equalBorders = nullptr;
    // moment
    QLineEdit* m_momentName = nullptr;
    QLineEdit* m_momentValue = nullptr;
    QRadioButton* m_clockwise = nullptr;
    QRadioButton* m_counterClockwise = nullptr;
    QLabel* m_senseLabel = nullptr;
};

} // namespace Qerdan
