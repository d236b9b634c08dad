/*
 * Edits an interview's questions in a modal dialog and saves the result as a template. The slots
 * change m_interview first and then rebuild the visible list from it, which keeps a row number
 * usable as a question index. The buttons switch between an adding state and an editing state,
 * entered when a row becomes current. ExecAndWrite drives the whole: it shows the dialog, and
 * after CreateClickedSlot has stored the name and accepted, it checks for an existing file and
 * saves, or shows the dialog again.
 */
#include "zelk/components/tabs/interview/InterviewWizard.h"

#include "zelk/components/controls/ButtonFace.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/interview/Interview.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

InterviewWizard::InterviewWizard(const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setMinimumSize(800, 600);
    setWindowTitle(title);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    m_nameLabel = new QLabel(tr("Interview name:"), this);
    m_name = new QLineEdit(this);
    m_questionLabel = new QLabel(tr("Question:"), this);
    m_answerLabel = new QLabel(tr("Template answear"), this);
    m_question = new QTextEdit(this);
    m_answer = new QTextEdit(this);
    m_list = new QListWidget(this);
    m_list->setWordWrap(true);
    m_add = new QPushButton(tr("Add question"), this);
    m_save = new QPushButton(tr("Save question"), this);
    m_remove = new QPushButton(tr("Remove question"), this);
    m_up = new QPushButton(this);
    SetButtonFace(m_up, QStringLiteral("arrow_up.png"), tr("Move up"));
    m_down = new QPushButton(this);
    SetButtonFace(m_down, QStringLiteral("arrow_down.png"), tr("Move down"));
    m_create = new QPushButton(tr("Create"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    // Enter in the name box creates the interview, not the first question button.
    m_create->setDefault(true);

    // Fires for row changes made by code as well as by the user. Move relies on that to load the
    // moved question, while RefreshQuestionList blocks it.
    connect(m_list, &QListWidget::currentRowChanged, this, &InterviewWizard::SelectQuestionOnClick);
    connect(m_add, &QPushButton::clicked, this, &InterviewWizard::AddQuestionClickedSlot);
    connect(m_save, &QPushButton::clicked, this, &InterviewWizard::SaveQuestionClickedSlot);
    connect(m_remove, &QPushButton::clicked, this, &InterviewWizard::RemoveQuestionClickedSlot);
    connect(m_up, &QPushButton::clicked, this, &InterviewWizard::MoveQuestionUpClickedSlot);
    connect(m_down, &QPushButton::clicked, this, &InterviewWizard::MoveQuestionDownClickedSlot);
    connect(m_create, &QPushButton::clicked, this, &InterviewWizard::CreateClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_name);
    layout->addLayout(nameRow);
    auto* middle = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(m_questionLabel, 0, 0);
    grid->addWidget(m_answerLabel, 2, 0);
    grid->addWidget(m_question, 0, 1, 2, 2);
    grid->addWidget(m_answer, 2, 1, 2, 2);
    grid->addWidget(m_add, 4, 0, 1, 3);
    grid->addWidget(m_save, 5, 0, 1, 3);
    middle->addLayout(grid);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_list);
    listColumn->addWidget(m_remove);
    middle->addLayout(listColumn);
    auto* moveColumn = new QVBoxLayout;
    moveColumn->addWidget(m_up);
    moveColumn->addWidget(m_down);
    middle->addLayout(moveColumn);
    layout->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The slots use m_interview without a null check, so it must exist before the first row change
    // or click can arrive; the list is still empty up to here.
    m_interview = std::make_unique<Interview::Interview>();
}

InterviewWizard::~InterviewWizard() = default;

void InterviewWizard::RefreshQuestionList()
{
    // Rebuilding moves the current row; the editors keep what they show.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    // Labels count from 1 while rows count from 0: questions[0] is shown as "1) ...".
    for (std::size_t i = 0; i < m_interview->questions.size(); ++i)
        m_list->addItem(QString::number(i + 1) + QStringLiteral(") ")
            + QString::fromStdWString(m_interview->questions[i].question));
    // Leaves no row current, so a rebuild ends the selection. A caller that wants one, as Move
    // does, must set it afterwards.
    m_list->setCurrentRow(-1);
}

// Used when the editors hold text that belongs to no stored question, so saving over one and
// removing one are switched off. The arrows stay enabled because Move checks its rows itself.
void InterviewWizard::SetAddingState()
{
    m_add->setText(tr("Add question"));
    m_add->setEnabled(true);
    m_remove->setEnabled(false);
    m_save->setVisible(false);
    m_save->setEnabled(false);
}

// Add stays available here and stores the edited text as a further question, leaving the selected
// one as it was.
void InterviewWizard::SetEditingState()
{
    m_add->setText(tr("Save question as new"));
    m_add->setEnabled(true);
    m_remove->setEnabled(true);
    m_save->setVisible(true);
    m_save->setEnabled(true);
}

void InterviewWizard::ClearEditors()
{
    m_question->clear();
    m_answer->clear();
}

void InterviewWizard::SelectQuestionOnClick(int)
{
    // The row is read from the list, not from the slot's argument. With no current row the cast
    // turns -1 into the largest size_t, so GetQuestion has to accept an index out of range; its
    // result counts only after the row check below.
    Interview::InterviewQuestion* question = m_interview->GetQuestion(static_cast<std::size_t>(m_list->currentRow()));
    if (m_list->currentRow() < 0 || !question)
        return;
    // Text typed but not yet stored is replaced by the selected question's text.
    SetEditingState();
    m_question->setPlainText(QString::fromStdWString(question->question));
    m_answer->setPlainText(QString::fromStdWString(question->templateText));
}

void InterviewWizard::AddQuestionClickedSlot()
{
    if (m_question->toPlainText().isEmpty()) {
        UserDialogs::Current().ShowCritical(this, tr("Adding question error"), tr("Question is empty"));
        return;
    }
    m_interview->AddQuestion(m_question->toPlainText().toStdWString(), m_answer->toPlainText().toStdWString());
    // The rebuild is silent, so it does not reload the editors; they are emptied separately before
    // the dialog returns to adding.
    RefreshQuestionList();
    ClearEditors();
    SetAddingState();
}

void InterviewWizard::SaveQuestionClickedSlot()
{
    // Must be read before RefreshQuestionList, which resets the current row to -1.
    const int row = m_list->currentRow();
    if (row < 0) {
        Utils::Log("Something wents wrong with add question SaveQuestionClickedSlot");
        return;
    }
    if (m_question->toPlainText().isEmpty()) {
        UserDialogs::Current().ShowCritical(this, tr("Saving question error"), tr("Question is empty"));
        return;
    }
    // The pointer leads into the interview itself, so assigning through it changes the stored
    // question in place and keeps its position.
    if (Interview::InterviewQuestion* question = m_interview->GetQuestion(static_cast<std::size_t>(row))) {
        question->question = m_question->toPlainText().toStdWString();
        question->templateText = m_answer->toPlainText().toStdWString();
    }
    RefreshQuestionList();
    ClearEditors();
    SetAddingState();
}

void InterviewWizard::RemoveQuestionClickedSlot()
{
    const int row = m_list->currentRow();
    Interview::InterviewQuestion* question = m_interview->GetQuestion(static_cast<std::size_t>(row));
    if (row < 0 || !question)
        return;
    // Left in the editors so that "Add question" can put it back at the end.
    m_question->setPlainText(QString::fromStdWString(question->question));
    m_answer->setPlainText(QString::fromStdWString(question->templateText));
    // Comes after both texts are copied out: question points into the interview and may not
    // outlive the removal.
    m_interview->RemoveQuestion(static_cast<std::size_t>(row));
    RefreshQuestionList();
    SetAddingState();
    m_question->setFocus();
}

void InterviewWizard::Move(int from, int to)
{
    const int count = static_cast<int>(m_interview->questions.size());
    // Covers the ends of the list and a missing selection. With three questions, row 2 down asks
    // for 3 and row 0 up asks for -1; no current row gives from = -1. Each leaves the order
    // unchanged.
    if (from < 0 || to < 0 || from >= count || to >= count)
        return;
    m_interview->SwapQuestions(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    RefreshQuestionList();
    // The refresh has dropped its signal blocker by now, so this runs SelectQuestionOnClick, which
    // loads the moved question and enters the editing state. Keeping the row current lets repeated
    // arrow presses carry the same question further.
    m_list->setCurrentRow(to);
    // The moved question stays shown, but editing it needs another click on its row.
    SetAddingState();
}

void InterviewWizard::MoveQuestionUpClickedSlot()
{
    const int row = m_list->currentRow();
    Move(row, row - 1);
}

void InterviewWizard::MoveQuestionDownClickedSlot()
{
    const int row = m_list->currentRow();
    Move(row, row + 1);
}

void InterviewWizard::CreateClickedSlot()
{
    // Returning without accept() keeps the dialog open with everything typed so far.
    if (m_name->text().isEmpty()) {
        UserDialogs::Current().ShowCritical(this, tr("Creating error"), tr("Name is empty"));
        return;
    }
    // Stored before accept() because ExecAndWrite asks the interview for its path and saves it as
    // soon as the dialog returns.
    m_interview->name = m_name->text().toStdWString();
    accept();
}

bool InterviewWizard::ExecAndWrite(const QString& folder)
{
    UserDialogs& dialogs = UserDialogs::Current();
    // An empty folder means the interview directory from the application settings.
    const QString directory = folder.isEmpty()
        ? QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetInterviewDirectory())
        : folder;
    // Each round shows this same dialog with its contents kept, so after a refusal or a failed
    // save the user can change the name and try again. Cancelling ends the loop.
    while (dialogs.ExecDialog(this)) {
        const QString path = m_interview->GetTemplatePath(directory);
        // The question is asked only for a path that exists. An empty path goes straight on to
        // SaveInterview. Answering no reaches continue, which shows the dialog again without
        // writing.
        if (!path.isEmpty() && QFileInfo::exists(path)
            && !dialogs.AskYesNo(this, tr("Interview exists"),
                tr("An interview named \"%1\" exists already. Replace it?").arg(m_name->text())))
            continue;
        QString error;
        if (m_interview->SaveInterview(directory, &error))
            return true;
        // The message joins the save error with the folder and the name as typed, and the loop
        // then goes round again.
        dialogs.ShowCritical(this, tr("Interview"), error + QStringLiteral("\n") + QDir(directory).filePath(m_name->text()));
    }
    return false;
}

} // namespace Zelk::Components
