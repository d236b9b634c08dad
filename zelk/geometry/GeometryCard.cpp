/*
 * Works out where a study's medical card PDF goes and runs the job that writes it. Reading the
 * study's path and making the job are left to two functions registered through
 * SetMedicalCardServices. Until they are set, the path comes out empty and GenerateMedicalCard
 * logs the reason and returns false.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryJob.h"
#include "zelk/geometry/MedicalCardPath.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

namespace Zelk::Geometry {

namespace {

StudyPathReader g_studyPathReader = nullptr;
MedicalCardJobFactory g_cardJobFactory = nullptr;

} // namespace

void SetMedicalCardServices(StudyPathReader pathReader, MedicalCardJobFactory factory)
{
    g_studyPathReader = pathReader;
    g_cardJobFactory = factory;
}

std::wstring GetMedicalCardPath(const std::wstring& studyPath)
{
    const std::wstring name = Utils::FileUtils::GetFileName(studyPath);
    // An empty result tells the callers that no card can be placed.
    if (name.empty())
        return std::wstring();
    // Only the file name loses its extension: a dot in a folder name stays.
    return Utils::FileUtils::GetDirectory(studyPath) + Utils::FileUtils::ChangeExtension(name, L"_card.pdf");
}

std::wstring GetMedicalCardPathOf(const Studies::Study* study)
{
    return GetMedicalCardPath(g_studyPathReader ? g_studyPathReader(study) : std::wstring());
}

bool Geometry::GenerateMedicalCard(Studies::Study* study)
{
    const std::wstring output = GetMedicalCardPathOf(study);
    if (output.empty()) {
        Utils::Log("Geometry::GenerateMedicalCard the study has no file path");
        return false;
    }
    // The job is owned here and destroyed on return, so its result is read before that.
    std::unique_ptr<GeometryJob> job = g_cardJobFactory ? g_cardJobFactory(*this, study, output) : nullptr;
    if (!job) {
        Utils::Log("Geometry::GenerateMedicalCard no card job");
        return false;
    }
    job->Run(m_progress, QCoreApplication::translate("QLabel", "Generating medical card...").toStdWString());
    // Sent whether or not the job succeeded; success is reported only through the return value.
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    NotifyModified();
    return job->GetResult();
}

} // namespace Zelk::Geometry
