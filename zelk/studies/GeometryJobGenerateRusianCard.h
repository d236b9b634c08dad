#pragma once

#include <QString>

#include "zelk/geometry/GeometryJob.h"

#include <string>

namespace Zelk::Studies {
struct PersonalInformation;
struct RusianData;
} // namespace Zelk::Studies

namespace Zelk::Geometry {

// Writes a study's clinical card as a nine-page A4 PDF at 600 dpi: each page is the form's page
// (its labels as text) with the card's values drawn over it. The file appears whole or not at all: it is
// written beside the target and moved into its place when complete, so a failed run leaves an
// earlier card as it was.
class GeometryJobGenerateRusianCard : public GeometryJob {
public:
    explicit GeometryJobGenerateRusianCard(Geometry* scene);

    // The record and the patient data are read, not owned; info may be null (no number printed).
    void SetCardData(std::wstring outputPath, const Studies::RusianData* card, const Studies::PersonalInformation* info);
    // The form's page (1 to 9) that the values are printed over, shipped beside the program.
    static QString FormPagePath(int page);
    // Another folder of form pages, for every card printed from now on; empty: the one beside the
    // program. Tests of the values alone give a folder without pages.
    static void SetFormFolder(const QString& folder);

protected:
    // False, with a log line, without a card record or when the file cannot be written.
    bool Execute() override;

private:
    std::wstring m_outputPath;
    const Studies::RusianData* m_card = nullptr;
    const Studies::PersonalInformation* m_info = nullptr;
};

// Gives the scene the study's file path and this job, as the program does at start-up.
void RegisterMedicalCardServices();

} // namespace Zelk::Geometry
