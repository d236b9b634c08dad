/*
 * Fills a window with the measures of one analysis and passes clicks and typed text back to it.
 * UpdateRows rebuilds the rows and the diagnosis box from the analysis; the item in column 1 of a
 * row also carries, as hidden data roles, the measure's definition and result.
 * OnResultTableClicked reads those roles to highlight the measure without computing it again, so
 * both methods must agree on the role numbers. The analysis pointer may be null, and then the
 * refresh and both slots do nothing.
 */
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDifference.h"
#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/components/tabframe/FloatingOpacity.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

constexpr int kColumns = 7;

QString Number(float value)
{
    return QLocale().toString(double(value), 'f', 2);
}

// An angle stays the same at any scale, so UpdateRows computes these tasks even on an uncalibrated
// picture.
bool IsAngleTask(int task)
{
    return task == 4 || task == 5 || task == 10;
}

} // namespace

CephalometryLiveTable::CephalometryLiveTable(Cephalometry::Cephalometry* analysis, QWidget* parent)
    : QDialog(parent)
    , m_analysis(analysis)
{
    setWindowTitle(tr("Cephalometry results"));
    setMinimumWidth(550);
    setMinimumHeight(700);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    FloatingOpacity::Install(this);

    m_tableView = new QTableView(this);
    m_model = new QStandardItemModel(0, kColumns, m_tableView);
    m_model->setHorizontalHeaderLabels({ tr("Name"), tr("Sign"), tr("Unit"), tr("Value"), tr("Expected"),
        tr("Deviation"), tr("Difference") });
    m_tableView->setModel(m_model);
    m_tableView->resizeRowsToContents();
    m_tableView->resizeColumnsToContents();
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_tableView, &QTableView::clicked, this, &CephalometryLiveTable::OnResultTableClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tableView, 1);
    auto* group = new QGroupBox(tr("Diagnosis"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_diagnosis = new QTextEdit(group);
    groupLayout->addWidget(m_diagnosis);
    layout->addWidget(group, 0);
    connect(m_diagnosis, &QTextEdit::textChanged, this, &CephalometryLiveTable::OnDiagnosisTextEditEdited);
}

void CephalometryLiveTable::UpdateRows()
{
    if (!m_analysis)
        return;
    const Cephalometry::CephalometryScene* scene = m_analysis->GetScene();
    const bool calibrated = scene && scene->IsPictureCalibrated();
    // The table marks the second landmark in red on every refresh.
    if (m_analysis->FindPointById(1))
        for (Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
            if (point.id == 1) {
                point.colour[0] = 255;
                point.colour[1] = 0;
                point.colour[2] = 0;
                break;
            }
    const std::vector<Cephalometry::CephalometryFunction>& functions = m_analysis->GetFunctions();
    const int count = static_cast<int>(functions.size());
    // A later analysis may have more measures than the first one shown.
    m_model->setRowCount(0);
    // Dropping to zero rows first discards the old items: a heading sets only column 0, so it
    // would otherwise keep the cells of a measure that stood in that row before.
    m_model->setRowCount(count);
    QStringList rowTitles;
    for (int i = 0; i < count; ++i)
        rowTitles << QString::number(i);
    m_model->setVerticalHeaderLabels(rowTitles);
    for (int i = 0; i < count; ++i) {
        const Cephalometry::CephalometryFunction& f = functions[std::size_t(i)];
        m_model->setItem(i, 0, new QStandardItem(QString::fromStdWString(f.name)));
        // Task 7 is a heading: it gets a name only, and a click on its row later finds no item in
        // column 1.
        if (f.task == 7)
            continue;
        auto* sign = new QStandardItem(QString::fromStdWString(f.sign));
        // Roles +0 to +4 hold the task and its arguments, +5 and +6 the value and the angle flag
        // once there is a value, +7 the measure's index.
        sign->setData(f.task, Qt::UserRole + 0);
        for (int a = 0; a < 4; ++a)
            sign->setData(f.arguments[a], Qt::UserRole + 1 + a);
        sign->setData(i, Qt::UserRole + 7);
        std::wstring unit;
        // Task 13 takes its unit from the function its first argument refers to, or none if that
        // function is not found.
        if (f.task == 13) {
            const Cephalometry::CephalometryFunction* summed = m_analysis->GetFunction(f.arguments[0]);
            unit = summed ? Cephalometry::Cephalometry::GetShownUnit(summed->task) : L"none";
        } else {
            unit = Cephalometry::Cephalometry::GetShownUnit(f.task);
        }
        // A dash in both columns means no value: either the picture is not calibrated and the task
        // is no angle, or the analysis returned nothing. Roles +5 and +6 then stay unset and read
        // back as 0 and false.
        QString valueText = QStringLiteral("-");
        QString stars = QStringLiteral("-");
        if (calibrated || IsAngleTask(f.task)) {
            const Cephalometry::MeasureValue value = m_analysis->GetFunctionValue(
                f.task, f.arguments[0], f.arguments[1], f.arguments[2], f.arguments[3], f.angle);
            if (value) {
                sign->setData(double(*value), Qt::UserRole + 5);
                sign->setData(f.angle, Qt::UserRole + 6);
                valueText = Number(*value);
                stars = QString::fromStdWString(Cephalometry::GetDifferenceStars(*value, f.expected, f.deviation));
            }
        }
        m_model->setItem(i, 1, sign);
        m_model->setItem(i, 2, new QStandardItem(QString::fromStdWString(unit)));
        m_model->setItem(i, 3, new QStandardItem(valueText));
        m_model->setItem(i, 4, new QStandardItem(Number(f.expected)));
        m_model->setItem(i, 5, new QStandardItem(Number(f.deviation)));
        m_model->setItem(i, 6, new QStandardItem(stars));
    }
    {
        // setPlainText emits textChanged, which would run OnDiagnosisTextEditEdited and mark the
        // study modified on a mere refresh.
        const QSignalBlocker blocker(m_diagnosis);
        m_diagnosis->setPlainText(QString::fromStdWString(m_analysis->GetDiagnosis()));
    }
    m_tableView->resizeColumnsToContents();
}

void CephalometryLiveTable::OnResultTableClicked(const QModelIndex& index)
{
    if (!m_analysis)
        return;
    const QStandardItem* item = m_model->item(index.row(), 1);
    // A heading row has no item here; the empty QVariant turns into 0 or false, so the call below
    // still gets defined arguments.
    const auto role = [item](int offset) { return item ? item->data(Qt::UserRole + offset) : QVariant(); };
    m_analysis->HighlightMeasure(role(0).toInt(), role(1).toInt(), role(2).toInt(), role(3).toInt(),
        role(4).toInt(), index.row(), role(5).toFloat(), role(6).toBool(), role(7).toInt());
}

void CephalometryLiveTable::OnDiagnosisTextEditEdited()
{
    if (!m_analysis)
        return;
    m_analysis->SetDiagnosis(m_diagnosis->toPlainText().toStdWString());
    // The study file keeps the diagnosis: closing must ask to save it.
    if (Cephalometry::CephalometryScene* scene = m_analysis->GetScene())
        scene->NotifyModified();
}

} // namespace Zelk::Components
