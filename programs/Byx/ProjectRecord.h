#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Byx {

// A point of the project's pictures, in pixels of the source picture at zoom 1 (x right, y down);
// 2D points use x and y.
struct PointXYZ {
    float x = 0.f, y = 0.f, z = 0.f;
};

// One tooth, free measurement or 3D measurement.
struct MeasureRecord {
    QString des;
    int16_t vis = 0;
    float mis = 0.f; // mm
    float var = 0.f; // mm
    int16_t enabled = 0; // 1: in use
    PointXYZ p1, p2; // measured end points
    PointXYZ p1n, p2n; // mesial and distal points as laid on the arch
};

// One row of the drawn objects' table.
struct ObjectRecord {
    int32_t vista = 0;
    int16_t numOggetto = 0;
    int32_t tipo = 0;
    uint32_t coloreLinea = 0, coloreInterno = 0, coloreTesto = 0; // 0x00BBGGRR
    int16_t spessore = 0;
    int16_t fontSize = 0;
    QString text;
    QString elencoPunti;
};

struct ImageRecord {
    QImage picture;
    float w = 0.f, h = 0.f;
};

// The open project of the arch-diagram program, as its database stores it. Booleans are kept as the
// stored numbers: -1 true, 0 false.
struct ProjectRecord {
    bool modificato = false;
    int16_t completatoAl = 0;
    int16_t versioneNum = 0;

    struct Patient {
        int32_t id = 0;
        QString nome, cognome;
        QDate nascita;
        QString sesso, note, eta, path;
    } paziente;

    struct Record {
        QString id, oggetto, caption;
        QDate data;
        float eta = 0.f;
        QString note, path;
    } radio;

    struct Case {
        QString id, caption;
        QDate dataInizio, dataUltimaModifica;
        QString path; // the project folder
        QString protetto;
        int32_t modelNumber = 0;
    } caso;

    ImageRecord sup, inf, rad;

    struct Alignment {
        float pxPerMm = 0.f;
        PointXYZ po1, po2;
        float poAlfa = 0.f;
        PointXYZ as1, as2;
        float asAlfa = 0.f;
        PointXYZ all;
        float allAlfa = 0.f;
        std::array<PointXYZ, 4> allPSup{}, allPInf{}; // elements 1-3 used
    } allinea;

    // Indexed by FDI number; 11-18, 21-28, 31-38 and 41-48 used.
    std::array<MeasureRecord, 51> dente{};

    struct Diagram {
        PointXYZ allSup, allInf;
        std::array<PointXYZ, 5> allIncSup{}, allIncInf{};
        std::array<PointXYZ, 9> arco{};
        float distanzaArchi = 0.f, offsetCanino = 0.f; // mm
        int16_t offsetCaninoSiNo = 0, arcoCurvoSiNo = 0;
        std::array<PointXYZ, 4> offCanP{};
        PointXYZ curvatura;
        PointXYZ basOssSup, basOssInf;
        QString basOssSupDis, basOssInfDis;
        // Not stored: the pictures turned for the diagram, the incisor outlines (element 0 holds the
        // indices of their two reference points; empty: the built-in ones), the height of the
        // occlusal plane on the X-ray, and whether the symmetry axis changed since the final arch.
        QImage immagineLavoroSup, immagineLavoroRad, immagineLavoroInf;
        std::vector<PointXYZ> sagomaIncisivoSup, sagomaIncisivoInf;
        float pianoOcclusale = 0.f;
        bool symmetryAxisChanged = false;
    } occ;

    struct ViewParameters {
        int16_t dx = 0, dy = 0;
        float mX = 0.f, mY = 0.f;
    };
    struct Model {
        int16_t isModel3D = 0;
        QString file;
        int16_t dpi = 0;
        std::array<PointXYZ, 42> p{};
        std::array<PointXYZ, 4> offCanP{};
        std::array<ViewParameters, 5> par{};
        int16_t tipoArco = 0;
    } model3D;

    std::array<MeasureRecord, 10> misura{}, misura3D{};
    // The free measurement being taken (not stored).
    int16_t misuraCorrente = 0;
    // Circles around each tooth laid on the arch, to check its width (debug tools; not stored).
    bool visualizzaCirconferenze = false;

    struct Notes {
        QString noteBrevi, lavoro, diagnosi;
    } nota;

    std::vector<ObjectRecord> oggetti;
    // The kind of drawing object the object picker chose last (not stored).
    ObjectRecord oggettoScelto;
    bool usaVariazioni = true;
    bool concluso = false;
    // The lower arch or the bone bases were moved by hand: no 3D arch can follow (not stored).
    bool arco3DImpossibile = false;
};

// The FDI numbers of the stored teeth, in their order.
inline const std::array<int, 32>& StoredTeeth()
{
    static const std::array<int, 32> teeth = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32,
        33, 34, 35, 36, 37, 38, 41, 42, 43, 44, 45, 46, 47, 48};
    return teeth;
}

} // namespace Byx
