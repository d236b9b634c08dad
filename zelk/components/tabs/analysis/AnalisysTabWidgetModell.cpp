// The Modell page (five findings on the first molars, each measured, expected and its deviation)
// and the Russian page (a numbered reference picture beside the fields that measure its ten
// distances). No scene offers either analysis yet; both pages show as soon as one is current.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/analysis/ValuePageBuilder.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/ModellAnalyse.h"
#include "zelk/measurements/RusianAnalyse.h"
#include "zelk/studies/RusianData.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

QString Number(float value) { return QLocale().toString(static_cast<double>(value), 'f', 1); }

// The distances of the Russian analysis: the field's name and its tooth measurement.
struct RusianField {
    const char* name;
    int id;
};
const RusianField kRusianFields[10] = { { "2", 109 }, { "3", 110 }, { "4", 111 }, { "5", 112 }, { "6", 113 },
    { "7", 114 }, { "8", 115 }, { "9", 116 }, { "10", 117 }, { "11", 118 } };

// A drawn stand-in for the reference picture: the two arches from above with the distances
// numbered as the fields are named.
QImage RusianReferencePicture()
{
    QImage picture(270, 380, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawArc(QRect(35, 20, 200, 300), 0, 180 * 16);
    painter.drawArc(QRect(45, 200, 180, 260), 0, 180 * 16);
    painter.setPen(QPen(Qt::darkBlue, 1));
    for (int i = 0; i < 10; ++i) {
        const int y = 40 + i * 32;
        painter.drawLine(60, y, 210, y);
        painter.drawText(QRect(215, y - 10, 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromLatin1(kRusianFields[i].name));
    }
    return picture;
}

} // namespace

void AnalisysTabWidget::CreateModellPage()
{
    ValuePageBuilder b(*this, m_modellPage, m_modell, QMargins(), -1);
    const std::vector<int> sources[5] = { { 128 }, { 129, 133 }, { 134, 130 }, { 131 }, { 132 } };
    for (int finding = 0; finding < 5; ++finding) {
        const int row = finding * 2;
        // Rows 0 and 2 have only their first heading bold.
        for (int column = 0; column < 3; ++column)
            b.Label(row, column * 2, 2, column == 0 || finding >= 2);
        b.Result(row + 1, 0, sources[finding]);
        b.Value(row + 1, 2);
        b.Value(row + 1, 4);
        // The angle rows hold degrees, as the angle measurements give them.
        const QString unit = finding < 3 ? tr("[mm]") : tr("[deg]");
        for (int column = 1; column <= 5; column += 2)
            b.GetLayout()->addWidget(new QLabel(unit, m_modellPage), row + 1, column);
    }
    for (QLineEdit* field : m_modell.values) {
        field->setMinimumSize(35, 20);
        field->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void AnalisysTabWidget::RetranslateModellPage()
{
    const QString names[5] = { tr("Transpalatinal width"), tr("Transverse Discrepancy"), tr("Difference"),
        tr("One Six rotation against Two Three"), tr("Two Six rotation against One Three") };
    for (int finding = 0; finding < 5; ++finding) {
        const auto first = static_cast<std::size_t>(finding * 3);
        m_modell.labels[first]->setText(names[finding]);
        m_modell.labels[first + 1]->setText(tr("Expected"));
        m_modell.labels[first + 2]->setText(tr("Deviation"));
    }
}

void AnalisysTabWidget::UpdateModellPage()
{
    auto* modell = CurrentAnalysisAs<Measurements::ModellAnalyse>();
    if (!modell)
        return;
    m_grid->setVisible(true);
    const Measurements::ModellAnalyse::Row rows[5] = { modell->GetTranspalatinalWidth(),
        modell->GetTransverseDiscrepancy(), modell->GetDifference(), modell->GetOneSixRotation(),
        modell->GetTwoSixRotation() };
    std::size_t i = 0;
    for (const auto& row : rows)
        for (float value : { row.measured, row.expected, row.deviation })
            m_modell.values[i++]->setText(Number(value));
}

void AnalisysTabWidget::CreateRusianPage()
{
    QGridLayout* unused = nullptr;
    m_rusianPage = AddPage(unused, QMargins(0, 0, 0, 0), -1);
    // Wider than the other pages: it must not widen the stack while another page is shown.
    m_rusianPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QWidget* container = unused->parentWidget();
    delete unused;
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    // The picture viewer comes with the page's first showing: no scene offers the analysis yet.
    m_rusianPictureHolder = new QWidget(container);
    m_rusianPictureHolder->setFixedWidth(270);
    m_rusianPictureHolder->setMinimumHeight(380);
    auto* holder = new QVBoxLayout(m_rusianPictureHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_rusianPictureHolder, 0);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        const int gridRow = i < 5 ? i : i + 2;
        grid->addWidget(new QLabel(QString::number(i + 1), container), gridRow, 0);
        auto* field = new MeasurementEdit(QString::fromLatin1(kRusianFields[i].name), kRusianFields[i].id, container);
        field->setReadOnly(true);
        field->setMinimumWidth(75);
        field->setMaximumWidth(75);
        connect(field, &MeasurementEdit::FocusIn, this, &AnalisysTabWidget::MeasurementFocusInSlot);
        connect(field, &MeasurementEdit::DoubleClick, this, &AnalisysTabWidget::MeasurementDoubleClickSlot);
        grid->addWidget(field, gridRow, 1, 1, 2);
        field->setText(QStringLiteral("0.0"));
        // The grid's refresh gives them their looks as it does its own fields.
        m_rusianFields.push_back(field);
    }
    row->addLayout(grid, 0);
}

void AnalisysTabWidget::UpdateRusianPage()
{
    Geometry::Geometry* scene = CurrentScene();
    if (!scene || !CurrentAnalysisAs<const Measurements::RusianAnalyse>())
        return;
    if (!m_rusianPictureHolder->findChild<ViewPictureWidget*>()) {
        auto* picture = new ViewPictureWidget(nullptr, false, false);
        picture->SetImage(RusianReferencePicture());
        picture->setFixedWidth(270);
        picture->setMinimumHeight(380);
        m_rusianPictureHolder->layout()->addWidget(picture);
    }
    Studies::RusianData* card = Geometry::RecordsOf(*scene).GetClinicalCard();
    for (MeasurementEdit* field : m_rusianFields) {
        // Read without making: a refresh leaves the scene's table as it found it.
        const Measurements::Measurement* m
            = Geometry::MeasurementsOf(scene)->FindToothMeasurement(static_cast<unsigned>(field->GetId()));
        const bool complete = m && m->IsComplete();
        const float value = complete ? Geometry::MeasurementsOf(scene)->GetMeasurementValue(*m) : 0.0f;
        field->setText(Number(value));
        if (complete && card)
            card->dentalArchSizes[static_cast<std::size_t>(field->GetId() - 108)] = value;
    }
}

} // namespace Zelk::Components
