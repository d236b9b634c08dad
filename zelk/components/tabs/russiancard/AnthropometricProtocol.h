#pragma once

#include <QDate>
#include <QString>

#include <array>

class QPainter;
class QPrinter;

namespace Zelk::Components {

// The two-page anthropometric protocol of a study's models: the mesio-distal tooth sizes, the arch
// dimensions of the clinical card against norms derived from them (page 1) and the conclusions
// (page 2), written as an A4 PDF at 600 dpi.
class AnthropometricProtocol {
public:
    // The teeth in the order the size table draws them, and their tooth-measurement ids.
    static constexpr int kTeeth = 24;
    static const std::array<int, kTeeth> kFdiNumbers;
    static const std::array<int, kTeeth> kMeasurementIds;

    struct Input {
        QString surname;
        QString firstName;
        QDate birthDate; // null or invalid: no age is printed
        QDate today;
        std::array<float, kTeeth> widths {}; // in kFdiNumbers order, 0 for a tooth not measured
        std::array<float, 12> archSizes {}; // the card's arch dimensions, in the card's order
    };

    explicit AnthropometricProtocol(const Input& input);

    // "Пациент: <surname> <first name>, <age> лет," in completed years.
    QString GetPatientLine() const;

    // The texts of a page 1 row (1 to 19): value, norm and deviation of the upper, then the lower
    // arch; a cell the row does not write is empty.
    std::array<QString, 6> GetValueRow(int row) const;
    // The page 2 row of the same number (the rows with a norm): conclusion, deviation and
    // reliability mark of each arch.
    std::array<QString, 6> GetConclusionRow(int row) const;
    // The rows of page 2, in page order.
    static const std::array<int, 16> kConclusionRows;
    // The size table's cell of the tooth at kFdiNumbers index i.
    QString GetWidthText(int index) const;

    // Writes the file beside a temporary name and then puts it in place, so that a failed run
    // leaves an earlier protocol as it was. False with the reason on failure.
    bool Write(const QString& path, QString* error) const;

private:
    struct Arch {
        bool present = false;
        bool ratio = false;
        float value = 0.0f;
        bool hasNorm = false;
        double norm = 0.0;
        bool guarded = false; // page 1 writes the norm only
        bool plainNormUnit = false; // "mm" without the space
    };
    struct Row {
        Arch upper;
        Arch lower;
    };
    Row Parameter(int row) const;
    void Paint(QPainter& painter, int width, int height, QPrinter& printer) const;

    Input m_input;
    float m_su12 = 0, m_su6 = 0, m_su4 = 0, m_sl12 = 0, m_sl6 = 0, m_sl4 = 0;
};

} // namespace Zelk::Components
