#pragma once

#include "programs/Byx_old/stages/ArchPlacement.h"
#include "programs/Byx_old/windows/MainWindow.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace ByxOld {

class Stage320;
class Vista;
struct Workspace;

// The last stage: the mesio-distal width of each of the 28 teeth, measured with two clicks on an
// occlusal picture or typed into the width table; OK stores the table and lays the teeth along the
// two arch curves, which the superimposed-arch, Bolton and class windows then read.
class Stage330 : public StageInput {
public:
    // A chain link: the two contact points a tooth lies between.
    struct Link {
        ArchPlacement::Point first;
        ArchPlacement::Point second;
    };

    Stage330(Workspace& workspace, MainWindow& window, const Stage320& arches);
    ~Stage330() override;

    // Enters the stage and restores its stored table.
    void Avvio_Misure();
    // A press at a drawing point.
    void Click_Misura(Qt::MouseButton button, double x, double y);
    void Toolbar330_Comando(const QString& key, bool pressed);
    // Picker index 0..13 of the arch whose picker is shown.
    void Seleziona_Dente(int picker, bool selected);
    void Annulla_Misura();
    // Tooth index 1..14, arch code 2 upper or 1 lower.
    void Azzera_Misura_Dente(int tooth, int archCode);
    // The table into the widths; true when complete, and then stored.
    bool Leggi_Tabella_Misure(bool showMessage);
    bool Salva_Misure();
    void Carica_Misure();
    // Lays both arches' teeth along their curves; false when a tooth does not fit.
    bool Disponi_Denti();
    bool Salva_Posizioni_Finali();

    // "Molare2_Sup_D" for 17, "Canino_Inf_S" for 33.
    static QString KeyStem(int tooth, bool upper);
    // A measured width as the table shows it: hundredths cut, not rounded, after one blank.
    static QString WidthText(double distance, double scale);

    int SelectedArch() const { return m_arch; }
    int SelectedTooth() const { return m_tooth; }
    int PointFlags() const { return m_flags; }
    // 0 upper, 1 lower; k 0..15.
    double Width(int arch, int k) const { return m_widths[static_cast<size_t>(arch)][static_cast<size_t>(k)]; }
    // Rows 0 and 1 the upper arch's first and second points, 2 and 3 the lower arch's.
    ArchPlacement::Point Measured(int row, int picker) const { return m_points[static_cast<size_t>(row)][static_cast<size_t>(picker)]; }
    const ArchPlacement::WidthSums& Sums() const { return m_sums; }
    // 0 upper, 1 lower; m 0..13.
    const Link& LinkOf(int arch, int m) const { return m_links[static_cast<size_t>(arch)][static_cast<size_t>(m)]; }
    const std::shared_ptr<Vista>& View() const { return m_view; }
    // The own curve is the upper arch's.
    bool OwnIsUpper() const;

    std::function<void(int first, int last, const QString& title)> openHints;
    // The superimposed-arch, Bolton and class windows.
    std::function<void()> openSuperimposed, openBolton, openClass;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void Key(const QString& key, bool pressed) override;

private:
    QAction* Button(const char* key) const;
    void SetCellColour(int archCode, int tooth, bool measured);
    void ShowReferences(bool shown);

    Workspace& m_w;
    MainWindow& m_window;
    const Stage320& m_arches;
    std::shared_ptr<Vista> m_view;
    std::array<std::array<double, 16>, 2> m_widths {};
    std::array<std::array<ArchPlacement::Point, 14>, 4> m_points {};
    int m_arch = -1;
    int m_tooth = -1;
    int m_flags = 0;
    std::array<bool, 8> m_referenceShown {};
    std::array<std::array<Link, 14>, 2> m_links {};
    ArchPlacement::WidthSums m_sums;
};

} // namespace ByxOld
