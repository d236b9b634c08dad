/*
 * Turns an F1 key press into a handbook page. The event filter picks the widget to ask about,
 * PageFor climbs from it through its parents, and the two tables translate a tab index or a class
 * name into a page name. The page then goes to the open callback. The window is reached only
 * through the three callbacks given at construction; from MainWindow itself the code takes just
 * the tab indices.
 */
#include "mainwindow/HelpTopics.h"

#include "mainwindow/MainWindow.h"

#include "zelk/utils/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QStringList>

#include <cstring>

namespace Vexa {

namespace {

struct TabTopic {
    int tab;
    const char* page;
};

// Every tab the window makes; the auto set-up tab, never offered, and the filter tab, which has no
// button, stand with the pages whose work they share.
const TabTopic kTabTopics[] = {
    { MainWindow::PicturesTab, "tab-pictures.html" },
    { MainWindow::Objects3DTab, "tab-object3d.html" },
    { MainWindow::VectorsTab, "tab-vectors.html" },
    { MainWindow::AutoSetupTab, "tab-autosetup.html" },
    { MainWindow::ArticulatorTab, "tab-articulator.html" },
    { MainWindow::AnalysisTab, "tab-analysis.html" },
    { MainWindow::IPATab, "tab-ipa.html" },
    { MainWindow::MotionTab, "tab-motionbar.html" },
    { MainWindow::CephalometryTab, "tab-cephalometry.html" },
    { MainWindow::SegmentationTab, "tab-setup.html" },
    { MainWindow::AlignersTab, "tab-aligners.html" },
    { MainWindow::NotesTab, "tab-notes.html" },
    { MainWindow::ArchesTab, "tab-arches.html" },
    { MainWindow::MeasurementsTab, "tab-measurement.html" },
    { MainWindow::RusianTab, "tab-rus.html" },
    { MainWindow::InterviewTab, "tab-interview.html" },
    { MainWindow::GuideTab, "tab-guide.html" },
    { MainWindow::FilterTab, "tab-pictures.html" },
    { MainWindow::SurgeryTab, "tab-surgery.html" },
    { MainWindow::WaferTab, "tab-wafer.html" },
    { MainWindow::ImplantsTab, "tab-implants.html" },
};

struct DialogTopic {
    const char* className;
    const char* page;
};

// Matched letter for letter with QMetaObject::className(), namespace included. No compiler check
// ties a row to its class, so after a renaming the dialog would quietly fall back to the contents
// page.
const DialogTopic kDialogTopics[] = {
    { "Zelk::Components::InterviewWizard", "wizard-interview.html" },
    { "Zelk::Components::DoctorInterviewWizard", "wizard-doctor-interview.html" },
    { "Zelk::Components::TreatmentScheduleWizard", "wizard-treatment-schedule.html" },
    { "Zelk::Components::DiagnosticWizard", "wizard-diagnosis.html" },
    { "Zelk::Components::RusianCardWizard", "wizard-card.html" },
    { "Zelk::Components::CephalometryWizard", "wizard-cephalometry.html" },
    { "Zelk::Components::ApplicationSettingsDialog", "dialogs.html#settings" },
    { "Zelk::Components::ShortcutsDialog", "dialogs.html#shortcuts" },
    { "Zelk::Components::LanguageDialog", "dialogs.html#language" },
    { "Zelk::Components::ModelInfoDialog", "dialogs.html#model-information" },
    { "Zelk::Components::MenageModelWidget", "dialogs.html#manage-models" },
    { "Zelk::Components::LockStudyDialog", "dialogs.html#lock-study" },
    { "Zelk::Components::PersonalInformationDialog", "dialogs.html#personal-information" },
    { "Zelk::Components::TakePictureDialog", "tab-pictures.html#take-picture" },
    { "Zelk::Components::STLImportDialog", "import.html#models" },
    { "Zelk::Components::SemiAutomaticSetupDialog", "tab-setup.html#semiautomatic" },
    { "Zelk::Components::TeethSegmentationBatchDialog", "segmentation.html#batch" },
    { "Zelk::Components::AnalyseSemiProDialog", "segmentation.html" },
};

} // namespace

// The callbacks are called without a test for emptiness, so each must hold a function that stays
// valid while the filter is installed.
HelpTopics::HelpTopics(QObject* parent, std::function<int(const QWidget*)> tabOf, std::function<int()> shownTab,
    std::function<void(const QString&)> open)
    : QObject(parent)
    , m_tabOf(std::move(tabOf))
    , m_shownTab(std::move(shownTab))
    , m_open(std::move(open))
{
}

QString HelpTopics::TabPage(int tabIndex)
{
    // Rows are found by their index value, not by their position, so the table may stand in any
    // order.
    for (const TabTopic& topic : kTabTopics)
        if (topic.tab == tabIndex)
            return QLatin1String(topic.page);
    return QString();
}

QString HelpTopics::DialogPage(const char* className)
{
    for (const DialogTopic& topic : kDialogTopics)
        if (std::strcmp(topic.className, className) == 0)
            return QLatin1String(topic.page);
    return QString();
}

QStringList HelpTopics::DialogClasses()
{
    QStringList names;
    for (const DialogTopic& topic : kDialogTopics)
        names << QLatin1String(topic.className);
    return names;
}

QString HelpTopics::PageFor(const QWidget* widget) const
{
    // The nearest tab, wizard or dialog around the focus answers; a dialog without a place of its
    // own gives the contents: the dialogs' page would open at its first section, another dialog's.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // Asked before the class names, so a tab answers by its index. As the climb starts at the
        // innermost widget, a dialog whose parent is a tab still answers before that tab.
        const int tab = m_tabOf(w);
        if (tab >= 0)
            return TabPage(tab);
        // Climbing the base classes lets a subclass of a listed dialog open the page of its base.
        for (const QMetaObject* meta = w->metaObject(); meta; meta = meta->superClass()) {
            const QString page = DialogPage(meta->className());
            if (!page.isEmpty())
                return page;
        }
        // parentWidget() also leads out of a dialog into the window that owns it. Stopping here
        // keeps an unlisted dialog from showing the page of a tab behind it.
        if (qobject_cast<const QDialog*>(w))
            return QStringLiteral("index.html");
    }
    // The main window with the focus on a view, a tool bar or the tab selector: the tab in front,
    // which the user has just chosen or is working with.
    const QString shown = TabPage(m_shownTab());
    // With no tab in front, m_shownTab gives -1, TabPage finds no row and the contents page opens.
    return shown.isEmpty() ? QStringLiteral("index.html") : shown;
}

bool HelpTopics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift+F1 and other combinations pass through. Qt offers a key press to the QWindow before
    // the widget, and the filter on the application sees both; the widget test lets the first go
    // by and makes the cast below valid.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    const auto* target = static_cast<QWidget*>(watched);
    // The help window's own keys are its own.
    if (qobject_cast<const Zelk::Utils::HelpWindow*>(target->window()))
        return false;
    // The focus counts only when it lies in the window that received the key; with no focus, or
    // one in another window, the receiving widget is asked instead.
    const QWidget* focus = QApplication::focusWidget();
    m_open(PageFor(focus && focus->window() == target->window() ? focus : target));
    // Consumes the key, so neither the widget nor its parents handle the same F1 again.
    return true;
}

} // namespace Vexa
