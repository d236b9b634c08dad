/*
 * Feeds arbitrary bytes through the template reader and, if they are accepted, saves the result
 * and reads it back for comparison. Refusals are fine as long as they give a reason. Name,
 * question texts and proposals must survive the round trip; answers are not compared.
 */
#include "InterviewFuzzTarget.h"

#include "zelk/interview/Interview.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>

namespace ZelkTest {

bool FuzzInterviewTemplate(const std::uint8_t* data, std::size_t size)
{
    using Zelk::Interview::Interview;
    const QString path = WriteFuzzFile(QStringLiteral("template.xml"), FuzzBytes(data, size));
    Interview read;
    QString error;
    if (!read.LoadInterview(path, &error))
        return !error.isEmpty();
    const QString folder = QDir(FuzzScratchFolder()).filePath(QStringLiteral("interviews"));
    QDir().mkpath(folder);
    // A name that is no file name is refused with its reason.
    if (read.GetTemplatePath(folder).isEmpty())
        return !read.SaveInterview(folder, &error) && !error.isEmpty();
    if (!read.SaveInterview(folder, &error))
        return false;
    Interview again;
    if (!again.LoadInterview(read.GetTemplatePath(folder), &error))
        return false;
    // Removed before the comparisons, so that a mismatch leaves no file behind.
    QFile::remove(read.GetTemplatePath(folder));
    // Equal counts must be settled first, because the loop below uses one index for both lists.
    if (again.name != read.name || again.questions.size() != read.questions.size())
        return false;
    for (std::size_t i = 0; i < read.questions.size(); ++i)
        if (again.questions[i].question != read.questions[i].question
            || again.questions[i].templateText != read.questions[i].templateText)
            return false;
    return true;
}

} // namespace ZelkTest
