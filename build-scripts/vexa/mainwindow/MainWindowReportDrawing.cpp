// Drawing pieces the printed reports share: a picture fitted into a box, a ruled table under a
// title and subtitle, and one tooth measurement as a report line.
#include "mainwindow/MainWindow.h"

#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/Measurement.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Vexa {

QRect MainWindow::FitImageRect(int x, int y, int boxWidth, int boxHeight, int imageWidth, int imageHeight, float factor)
{
    if (imageWidth <= 0 || imageHeight <= 0)
        return QRect(x + boxWidth / 2, y + boxHeight / 2, 0, 0);
    const float m = std::min(static_cast<float>(boxHeight) / static_cast<float>(imageHeight),
                        static_cast<float>(boxWidth) / static_cast<float>(imageWidth))
        * factor;
    const int w = static_cast<int>(m * static_cast<float>(imageWidth));
    const int h = static_cast<int>(m * static_cast<float>(imageHeight));
    return QRect(x + (boxWidth - w) / 2, y + (boxHeight - h) / 2, w, h);
}

void MainWindow::DrawReportTable(QPainter& painter, int x, int y, int width, int height,
    std::vector<std::vector<QString>> rows, const QString& title, const QString& subtitle)
{
    const int n = static_cast<int>(rows.size());
    if (n == 0)
        return;
    const int t = height / (n + 3);
    painter.drawText(QRect(x, y + t, width, t), Qt::AlignCenter, title);
    painter.drawText(QRect(x, y + 2 * height / (n + 3), width, t), Qt::AlignCenter, subtitle);
    const int m = 3 * height / (n + 3);
    const int body = height - m;
    for (int i = 0; i <= n; ++i) {
        QPen pen = painter.pen();
        // The rule under the first data row is thick.
        pen.setWidth(i == 2 ? 2 : 1);
        painter.setPen(pen);
        const int ruleY = y + m + body * i / n;
        painter.drawLine(x, ruleY, x + width, ruleY);
    }
    // The columns follow the first row; a first row without cells draws no vertical rules.
    const int k = static_cast<int>(rows.front().size());
    for (int j = 0; k > 0 && j <= k; ++j)
        painter.drawLine(x + width * j / k, y + m, x + width * j / k, y + height);
    QFont font = painter.font();
    for (int i = 0; i < n; ++i) {
        font.setWeight(i == 0 || i == n - 1 ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        const int cells = static_cast<int>(rows[i].size());
        for (int j = 0; j < cells; ++j)
            painter.drawText(QRect(x + width * j / cells, y + m + body * i / n, width / cells, body / n),
                Qt::AlignCenter, rows[i][j]);
    }
    font.setWeight(QFont::Normal);
    painter.setFont(font);
}

QString MainWindow::ToothMeasurementLine(const Zelk::Geometry::Geometry* scene, unsigned measurementIndex,
    const QString& label)
{
    // Looked up without creating: printing adds no records to the study.
    const Zelk::Measurements::Measurement* measurement
        = scene ? Zelk::Geometry::MeasuringOf(*scene).FindToothMeasurement(measurementIndex) : nullptr;
    if (!measurement || !measurement->IsComplete())
        return QString();
    return label + QStringLiteral(": ")
        + QString::fromStdWString(Zelk::Geometry::GeometryMeasurements::GetDescription(*scene, *measurement))
        + QLatin1Char('\n');
}

} // namespace Vexa
