#pragma once

#include "programs/Byx_old/case/SharedObjects.h"
#include "programs/Byx_old/model/Bitmap2D.h"
#include "programs/Byx_old/model/Figures2D.h"
#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/model/ToothDrafts.h"
#include "programs/Byx_old/model/Vista.h"

#include <QString>

#include <array>
#include <memory>

namespace ByxOld {

// The teeth of one arch as drawn in the second stage, the initial teeth made from them when the arch
// is confirmed, and their final places.
struct ArchTeeth {
    std::shared_ptr<Incisivo> incisor = std::make_shared<Incisivo>();
    std::shared_ptr<Molare> leftMolar = std::make_shared<Molare>();
    std::shared_ptr<Molare> rightMolar = std::make_shared<Molare>();
    std::shared_ptr<Dente> initialIncisor;
    std::shared_ptr<Dente> initialLeftMolar;
    std::shared_ptr<Dente> initialRightMolar;
    std::shared_ptr<X2D> leftMesial;
    std::shared_ptr<X2D> rightMesial;
    // Where the incisor displacement puts them: copies of the initial teeth and mesial marks, and
    // the cervical point's mark on the occlusal view.
    std::shared_ptr<Dente> finalIncisor;
    std::shared_ptr<Dente> finalLeftMolar;
    std::shared_ptr<Dente> finalRightMolar;
    std::shared_ptr<X2D> finalLeftMesial;
    std::shared_ptr<X2D> finalRightMesial;
    std::shared_ptr<X2D> cervicalMark = std::make_shared<X2D>();
};

// What one run of the program works on: the case handed over, its three pictures stacked on one
// canvas, the scale and the reference lines, and the views drawn over them.
struct Workspace {
    QString handOver;
    QString patientLabel;
    QString caseName;
    QString xrayDate;
    QString caseLabel;
    QString caseFolder;
    QString workingCaseFolder;

    std::shared_ptr<Bitmap2D> upper = std::make_shared<Bitmap2D>();
    std::shared_ptr<Bitmap2D> xray = std::make_shared<Bitmap2D>();
    std::shared_ptr<Bitmap2D> lower = std::make_shared<Bitmap2D>();

    // Canvas size in drawing units; the scale in drawing units per millimetre.
    double W = 0.0;
    double H = 0.0;
    double scale = 0.0;
    double upperAngle = 0.0;
    double xrayAngle = 0.0;
    double lowerAngle = 0.0;
    // A point of the upper occlusal picture and its counterpart on the lower one.
    double xA1 = 0.0, yA1 = 0.0, xA2 = 0.0, yA2 = 0.0;
    double dxA = 0.0;

    std::shared_ptr<Segmento3D> upperMidline = std::make_shared<Segmento3D>();
    std::shared_ptr<Segmento3D> xrayLine = std::make_shared<Segmento3D>();
    std::shared_ptr<Segmento3D> lowerMidline = std::make_shared<Segmento3D>();

    SharedObjects objects;
    // 0 upper, 1 lower.
    std::array<ArchTeeth, 2> teeth;

    // The stage worked on: 0 view alignment ... 6 teeth on the arches; replaying while the stage
    // loader rebuilds the stored work.
    int stageIndex = 0;
    bool replaying = false;
    // View alignment: 1 upper pair, 2 lower pair, 3 confirmed, 0 done; the marks as the stage left them.
    int alignmentPhase = 1;
    float alignmentSnapshot[16] = {};

    // The three pictures; the current stage's own view is drawn over it.
    Vista baseView;
    std::shared_ptr<Vista> overlay;
};

// The case's stored work, in the working case folder.
QString StateFile(const Workspace& workspace);

// "CORVANE: <program> - Rel. M.m.r_year - <patient> - <case>".
QString WindowTitle(const Workspace& workspace);

} // namespace ByxOld
