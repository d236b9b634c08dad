#pragma once

#include "zelk/interview/InterviewQuestion.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Interview {

// A filled questionnaire built from an interview template.
struct Interview {
    // Dated today.
    Interview();

    // The question at index; null past the end.
    InterviewQuestion* GetQuestion(std::size_t index);
    void AddQuestion(std::wstring question, std::wstring templateText);
    // Out-of-range indices do nothing.
    void RemoveQuestion(std::size_t index);
    void SwapQuestions(std::size_t first, std::size_t second);
    void ClearQuestions() { questions.clear(); }

    bool IsFilled() const { return kind != 0; }
    void SetFilled(bool filled) { kind = filled ? 1 : 0; }

    // Reads a template file: the name of its root element and its Question elements in file order
    // (without the answers, not filled). False, with the reason in error, for a file that cannot be
    // opened or does not parse; the record keeps what it held then.
    bool LoadInterview(const QString& path, QString* error = nullptr);
    // Writes the questionnaire as the template file named after it in folder (the interview folder
    // of the settings when empty), replacing one of that name. False, with the reason, for a name
    // that is no file name (a folder separator, "..", a control character, too long) or a file that
    // cannot be written.
    bool SaveInterview(const QString& folder = QString(), QString* error = nullptr) const;
    // The template file's path in folder for this name; empty for a name that is no file name.
    QString GetTemplatePath(const QString& folder) const;

    std::uint32_t day = 0;
    std::uint32_t month = 0;
    std::uint32_t year = 0;
    std::wstring name;
    // Not 0 once the questionnaire was filled in and accepted: it then shows its stored answers.
    std::int32_t kind = 0;
    std::vector<InterviewQuestion> questions;
};

// What the questionnaire form holds for one question when it is accepted.
struct QuestionEdit {
    std::wstring question;
    std::wstring answer;
};

// The one rule for an accepted questionnaire form. The shown record is marked filled and its name
// gets " zmieniony" (once); the returned revision, dated today under the shown record's old name,
// takes per question the form's question and answer, and as template text what stood in the answer
// box before the edit: the shown answer, or the template's proposal where none was given yet. So a
// revision's template text is the previous revision's answer, and a view can mark what changed.
Interview ReviseInterview(Interview& shown, const std::vector<QuestionEdit>& edits);

} // namespace Zelk::Interview
