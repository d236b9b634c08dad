#pragma once

#include "programs/Qerdan/Oggetto.h"

#include <QDate>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QTableWidget;
class QWidget;

namespace Qerdan {

// The one project of the program: the picture of the teeth with its scales, the units and
// calculations placed on it, the bracket set, and the view state the working windows share. Its file
// is the project name with ".qerdan", a database made from the template "Qerdan.new" on every save,
// with the previous file kept as ".bak".
class Progetto {
public:
    static constexpr int kNameLength = 60;

    // The folder holding "Qerdan.new" and "new.bin".
    explicit Progetto(const QString& settingsFolder);

    QString nome;
    QString cartellaProgetto; // without a trailing separator
    QString pathProgetto; // the file without its extension; empty until the first save
    QString note;
    QDate dataCreazione, dataUltimaModifica;
    float scalaImmagine = 0.f; // pixels per mm
    float vettoriScala = 1.f; // pixels per g
    float vettoriSpessore = 1.f;
    float spessoreWireCalc = 0.f;
    float assiCentroX = 0.f, assiCentroY = 0.f, assiRotazione = 0.f;
    float zoom = 1.f;
    int16_t hScroll = 0, vScroll = 0;
    bool hideBitmap = false, hideLabels = false;
    float spostamentoOgg = 0.f;
    QImage picture;
    // Heard whenever another project's picture takes the place of this one's (new, loaded or
    // handed-over project): the image page drops its undo history then.
    std::function<void()> projectReplaced;

    // Opens the properties dialog after a name collision the user did not want to overwrite; true when
    // the user confirmed it (the save then tries again). Unset: the save stops.
    std::function<bool()> propertiesDialog;

    // A new object under the key (its number then drives the counter) or the next "n_Key"; a unit
    // gets its bracket point and centre of resistance at (10, 10). Null when the key is taken.
    Oggetto* Add(int32_t tipo, const QString& key = QString());
    Oggetto* Item(int index) const; // 1-based
    Oggetto* Item(const QString& key) const;
    int Count() const { return static_cast<int>(m_objects.size()); }
    bool Remove(int index);
    bool Remove(const QString& key);
    Oggetto& QerdanBracket() { return m_bracket; }
    const Oggetto& QerdanBracket() const { return m_bracket; }

    void NewProject();
    // Whether there is a project of the user's to save: one read from or written to its file, handed
    // over by the arch-diagram program, or given units, a note or a picture since it was made new.
    // The new project of a start is none: leaving it asks nothing.
    bool HasUsersProject() const;
    // Reads pathProgetto + ".qerdan". A file that is no project, or whose project or object records
    // hold broken values, is refused: the reason is shown and a fresh new project takes its place.
    // Elements that cannot be loaded are left out and listed in Warnings().
    bool LoadProject(QWidget* parent, QString& error);
    // Writes cartellaProgetto/nome.qerdan through a temporary file beside it, keeping the previous file
    // as ".bak"; a failed save leaves both files as they were.
    bool SaveProject(QWidget* parent, QString& error);
    // The hand-over of the arch-diagram program: name, scale and picture from the temporary folder.
    bool NewProjectExternal(const QString& temporaryFolder, QString& error);
    const QStringList& Warnings() const { return m_warnings; }
    const QString& SettingsFolder() const { return m_settingsFolder; }

    // The selection the working windows share: the unit or calculation they edit and its element.
    // Removing or replacing objects clears it.
    Oggetto* currentObject = nullptr;
    Elemento* currentElement = nullptr;

    // The list modes of FillList.
    static constexpr int kListDrawing = 1;
    static constexpr int kListAnalysis = 2;
    static constexpr int kListCalculator = 3;
    // One row per unit (modes 1 and 2) or per calculation (mode 3): key, name, three pictures. An
    // empty list clears the current object; the grid shows only with rows. The width in twips.
    void FillList(QTableWidget* grid, float width, int mode);
    // The bracket set's list of brackets and wires, likewise.
    void FillQerdanBracket(QTableWidget* grid, float width);
    static void HFGrid_hide_all_selection(QTableWidget* grid);

    // "None" (data 0), then the units by name with their key numbers; selects selectId, else "None".
    void FillCboOggetti(QComboBox* combo, int selectId) const;
    void AggiornaScala(float oldScale, float newScale);
    // The single force of the unit whose key is id + "_Key"; false when there is no such unit or its
    // movement has no single force.
    bool VettoreSingolo(int id, Older::PictureSurface& pic, const AnalysisContext& context, float& x0, float& y0,
        float& x1, float& y1);
    // The movement analysis of every visible unit, a passive one taking the reactions when
    // passiveUnit is set; false (nothing drawn) within 0.1 s of the last one.
    bool Analizza(Older::PictureSurface& pic, const AnalysisContext& context, bool showFinalPosition, bool passiveUnit);
    // The drawing page's picture: cleared, then every visible unit with its elements.
    void Draw(Older::PictureSurface& pic, const DrawContext& context) const;
    // The element under the point (picture pixels) of the last visible, unlocked unit that has one
    // there, null when none; every unit's elements learn whether they are the one being edited.
    // Then Draw. The element's unit goes to owner.
    Elemento* Seleziona(Older::PictureSurface& pic, const DrawContext& context, float x, float y,
        Oggetto** owner = nullptr);
    // The vector calculator's picture: cleared, then the calculation (a sum, subtraction or couple
    // replacement) drawn and reported; nothing more without one or when it is hidden.
    void Calc(Older::PictureSurface& pic, Oggetto* calculation, const CalcContext& context) const;
    // The calculation's element under the point, null when none or without a calculation; then Calc.
    Elemento* SelezionaCalc(Older::PictureSurface& pic, Oggetto* calculation, const CalcContext& context, float x,
        float y) const;
    // The wire calculator's picture: cleared, the report box emptied, then the bracket set's brackets
    // and wires in their order, each visible wire reporting its block. A wire that lacks a bracket
    // is skipped with a log line. Construction lines: the circle a wire's entry node keeps to.
    void DrawQerdanBracket(Older::PictureSurface& pic, const DrawContext& context, bool constructionLines);
    // The same analysis at once, however recent the last one.
    void AnalizzaNow(Older::PictureSurface& pic, const AnalysisContext& context, bool showFinalPosition,
        bool passiveUnit);
    // False when the last analysis ran less than 0.1 s ago (a monotonic clock, so midnight does not
    // matter); true and the clock restarted otherwise.
    bool AnalysisDue();

    // Replaces forbidden file-name characters by "_"; true when any was replaced.
    static bool SanitizeProjectName(QString& name);

    // Tests only: called after each object record the save writes; returning true fails the save there.
    static std::function<bool(int)>& WriteFailureSeam();

private:
    void ClearObjects();
    void TakeContent(Progetto& other);
    bool ReadFile(const QString& file, QString& error);
    bool WriteFile(const QString& file, QString& error);
    QImage BlankPicture() const;
    // The picture a new project starts with, to tell it from one put in its place.
    qint64 m_newPictureKey = 0;

    QString m_settingsFolder;
    std::vector<std::unique_ptr<Oggetto>> m_objects;
    Oggetto m_bracket;
    int m_counter = 0;
    QStringList m_warnings;
    QElapsedTimer m_lastAnalysis;
};

} // namespace Qerdan
