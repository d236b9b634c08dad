#pragma once

#include "programs/Qerdan/Elemento.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Qerdan {

class Progetto;

// "Wire property": a wire between two brackets of the bracket set, its wire chosen from the wire
// table by material, its arc type, and an optional activation given as the force and moment at one
// bracket, which bends the wire's ends by the angles that give them.
class WireDialog : public QDialog {
    Q_OBJECT
public:
    // The wire, or a new one for null; true once Ok stored it. The wire table is "Qerdan.cfg" of
    // the settings folder.
    // The sketch is where an activation's end shaping shows its construction.
    static bool Display(Progetto& project, Elemento* wire, const QString& wireDatabase, QWidget* parent = nullptr,
        const EndSketch& sketch = {});

private:
    WireDialog(Progetto& project, Elemento* wire, const QString& wireDatabase, QWidget* parent);
    EndSketch m_sketch;
    void FillFili();
    void FillArcType();
    void EnableOk();
    void ClearSide(int side);
    void ClearLinearActivation();
    void ShowDirection(QLineEdit* box, QLabel* glyph, bool force);
    void SalvaFilo();
    // The activation from the side's force and moment; false, with a message, when it cannot be made.
    bool CalcoloAttivazione(Elemento& wire, int side);

    Progetto& m_project;
    Elemento* m_wire;
    QString m_database;
    bool m_saved = false;
    QLineEdit* m_name = nullptr;
    QPushButton* m_colour = nullptr;
    QComboBox* m_bracket[2] = {};
    QTableWidget* m_wires = nullptr;
    QButtonGroup* m_material = nullptr;
    QTableWidget* m_arcs = nullptr;
    QLineEdit* m_force[2] = {};
    QLineEdit* m_moment[2] = {};
    QLabel* m_forceGlyph[2] = {};
    QLabel* m_momentGlyph[2] = {};
    QLineEdit* m_linear[2] = {};
    QLabel* m_angle[2] = {};
    QPushButton* m_ok = nullptr;
};

} // namespace Qerdan
