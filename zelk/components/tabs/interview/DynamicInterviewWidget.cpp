/*
 * Lays out an interview as a dialog, one numbered question at a time, and turns a confirmed edit
 * into a revised interview. The constructor reads the questions once and builds their editors; the
 * OK slot reads the right-hand editors back by the same index. Editing and viewing share this
 * layout, so the read-only flag and the interview's filled state together decide which text goes
 * where and whether OK produces a new version.
 */
#include "zelk/components/tabs/interview/DynamicInterviewWidget.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

QTextEdit* MakeEditor(const std::wstring& text, bool readOnly, QWidget* parent)
{
    auto* editor = new QTextEdit(parent);
    // Plain, so that an answer that looks like markup is kept as typed.
    editor->setPlainText(QString::fromStdWString(text));
    editor->setReadOnly(readOnly);
    return editor;
}

} // namespace

DynamicInterviewWidget::DynamicInterviewWidget(Interview::Interview* interview, QWidget* parent, bool readOnly)
    : QDialog(parent)
    , m_interview(interview)
    , m_readOnly(readOnly)
{
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setMinimumSize(800, 600);
    setWindowTitle(readOnly ? tr("Interview - READONLY") : tr("Interview"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    // Without an interview the dialog holds just its buttons, and GetDateEdit returns null.
    if (m_interview) {
        auto* dateRow = new QHBoxLayout;
        dateRow->addWidget(new QLabel(tr("Interview date:"), content));
        m_date = new QDateEdit(QDate(static_cast<int>(m_interview->year), static_cast<int>(m_interview->month),
                                   static_cast<int>(m_interview->day)),
            content);
        dateRow->addWidget(m_date);
        layout->addLayout(dateRow);
        const bool superseded = m_interview->IsFilled();
        for (std::size_t i = 0; i < m_interview->questions.size(); ++i) {
            const Interview::InterviewQuestion& q = m_interview->questions[i];
            // A template just loaded proposes its answer until one is given.
            const std::wstring& answer = q.answer.empty() ? q.templateText : q.answer;
            const std::wstring& previous = q.templateText;
            auto* label = new QLabel(QString::number(i + 1) + ") " + QString::fromStdWString(q.question), content);
            layout->addWidget(label);
            m_labels.push_back(label);
            // A view with no earlier text has nothing to compare, so one editor is enough. The
            // null keeps both vectors at one entry per question, so index i still means question
            // i.
            if (m_readOnly && previous.empty()) {
                m_first.push_back(MakeEditor(answer, true, content));
                m_second.push_back(nullptr);
                layout->addWidget(m_first.back());
                continue;
            }
            // A current interview under edit shows its answer as it stands beside the editable
            // copy; a view or a filled interview shows the earlier text. With templateText "none"
            // and answer "asthma", editing a current one puts "asthma" on both sides, while a view
            // puts "none" on the left.
            const std::wstring& left = !m_readOnly && !superseded ? answer : previous;
            auto* row = new QHBoxLayout;
            m_first.push_back(MakeEditor(left, true, content));
            m_second.push_back(MakeEditor(answer, m_readOnly, content));
            row->addWidget(m_first.back());
            row->addWidget(m_second.back());
            layout->addLayout(row);
            // Red where the last revision changed the answer.
            if (m_readOnly && answer != previous)
                label->setStyleSheet(QStringLiteral("QLabel { background-color: red; color: white }"));
        }
    }
    scroll->setWidget(content);

    m_ok = new QPushButton(tr("OK"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(scroll);
    dialogLayout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &DynamicInterviewWidget::OkButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DynamicInterviewWidget::~DynamicInterviewWidget() = default;

void DynamicInterviewWidget::OkButtonClickedSlot()
{
    // Accepting here leaves m_newVersion null, so a caller has to test GetNewVersion as well as
    // the dialog's result.
    if (m_readOnly || !m_interview || m_interview->IsFilled()) {
        accept();
        return;
    }
    // The right editors are non-null here, since the constructor stores null only in read-only
    // mode, which has already returned. Unchanged answers are passed on as well.
    std::vector<Interview::QuestionEdit> edits;
    for (std::size_t i = 0; i < m_interview->questions.size(); ++i)
        edits.push_back({m_interview->questions[i].question, m_second[i]->toPlainText().toStdWString()});
    // The date editor is only shown: a new version is dated today.
    m_newVersion = std::make_unique<Interview::Interview>(Interview::ReviseInterview(*m_interview, edits));
    accept();
}

} // namespace Zelk::Components
