/*
 * Works out the molar and canine classes from the workspace's reference points and stored widths,
 * shows them as labels over a schematic picture, and saves them as text on OK. Open_ runs
 * ComputeClasses before the dialog appears. The four result labels are the only place the classes
 * are kept: FileText reads them back from there, and Accept writes that text to class.txt. The
 * order of the labels therefore ties the constructor, the computation and the file together.
 */
#include "programs/Byx_old/windows/ClassWindow.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/stages/ClassGeometry.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/older/FileLookup.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>

namespace ByxOld {

namespace {

const QString kClassCrLf = QStringLiteral("\r\n");

// The black picture with both arches drawn and the labels over it.
class ClassPicture : public QWidget {
public:
    explicit ClassPicture(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Picture1"));
        setFixedSize(420, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // -90 with a span of 180 is the right half of the ellipse. The rectangle's centre is at x
        // = 120, and the arch runs from there to its tip at x = 320.
        painter.setPen(QPen(QColor(200, 200, 200), 3));
        // The upper arch above, the lower one below, the incisors to the right.
        painter.drawArc(QRect(-80, 40, 400, 100), -90 * 16, 180 * 16);
        painter.drawArc(QRect(-80, 160, 400, 100), -90 * 16, 180 * 16);
    }
};

} // namespace

ClassWindow::ClassWindow(const Workspace& workspace, int firstRegion, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_w(workspace)
    , m_firstRegion(firstRegion)
{
    setObjectName(QStringLiteral("frmClasse"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new ClassPicture(this);
    layout->addWidget(picture);
    // The index is the label number used by ComputeClasses and FileText: 0 canine right, 1 canine
    // left, 2 molar right, 3 molar left. A caption stays in its label until a result replaces it.
    const char* const captions[4] = { "Classe canina DX:", "Classe canina SX:", "Classe molare DX:", "Classe molare SX:" };
    const QPoint places[4] = { { 230, 40 }, { 230, 220 }, { 10, 40 }, { 10, 250 } };
    for (int i = 0; i < 4; ++i) {
        m_results[i] = new QLabel(QString::fromLatin1(captions[i]), picture);
        m_results[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_results[i]->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        m_results[i]->setGeometry(QRect(places[i], QSize(185, 20)));
    }
    for (int i = 0; i < 2; ++i) {
        m_sides[i] = new QLabel(picture);
        m_sides[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        m_sides[i]->setStyleSheet(i == 0 ? QStringLiteral("color: blue; font: bold 24pt;") : QStringLiteral("color: red; font: bold 24pt;"));
        // As tall as a line of its large letter in the user's font, the lower one on the bottom edge.
        m_sides[i]->ensurePolished();
        const int height = std::max(36, m_sides[i]->fontMetrics().height());
        m_sides[i]->setGeometry(QRect(QPoint(10, i == 0 ? 2 : picture->height() - 2 - height), QSize(60, height)));
    }
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->hide();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    connect(m_ok, &QPushButton::clicked, this, &ClassWindow::Accept);
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::Open_(const QString& caseFolder)
{
    // The results must be in the labels, and the folder set, before the dialog runs, because
    // Accept uses both while it is still open.
    ComputeClasses();
    setWindowTitle(TextTable::Text(160));
    m_sides[0]->setText(TextTable::Text(179));
    m_sides[1]->setText(TextTable::Text(180));
    m_folder = caseFolder;
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
}

void ClassWindow::ComputeClasses()
{
    // Outside 1 to 4 there are no curves to measure against, and the labels keep their captions.
    if (m_firstRegion < 1 || m_firstRegion > 4)
        return;
    const bool ownUpper = m_firstRegion <= 2;
    const QString file = StateFile(m_w);
    const auto width = [&](const char* key) {
        return LeadingNumber(CaseIni::Leggi_Testo_Ini(QStringLiteral("E330"), QString::fromLatin1(key), QString(), file));
    };
    // X and Y are picture centres, so taking off half the extent gives the left and top edge of
    // the upper picture and the top edge of the lower one.
    const ClassGeometry::Frame frame { m_w.upper->X - m_w.upper->dx() / 2, m_w.upper->Y - m_w.upper->dy() / 2,
        m_w.lower->Y - m_w.lower->dy() / 2, m_w.scale };
    // Reference points: own canine S, D, opposite canine S, D, own first molar S, D, opposite S, D.
    const int upperBase = ownUpper ? 0 : 2, lowerBase = ownUpper ? 2 : 0;
    struct RowInput {
        ClassGeometry::Row row;
        int label;
        int reference; // 0 canine S, 1 canine D, 4 first molar S, 5 first molar D
        const char* lowerWidth;
        const char* upperWidth;
    } rows[] = { { ClassGeometry::RightMolar, 2, 5, "Misura_Molare1_Inf_D", "Misura_Molare1_Sup_D" },
        { ClassGeometry::RightCanine, 0, 1, "Misura_Canino_Inf_D", "Misura_Canino_Sup_D" },
        { ClassGeometry::LeftMolar, 3, 4, "Misura_Molare1_Inf_S", "Misura_Molare1_Sup_S" },
        { ClassGeometry::LeftCanine, 1, 0, "Misura_Canino_Inf_S", "Misura_Canino_Sup_S" } };
    for (const RowInput& r : rows) {
        QLabel* label = m_results[r.label];
        // A class needs the widths of both opposing teeth. A zero on either side puts text 170 in
        // this label, and the loop goes on with the other rows.
        if (width(r.lowerWidth) == 0 || width(r.upperWidth) == 0) {
            label->setText(TextTable::Text(170));
            continue;
        }
        // Both pointers are dereferenced directly, so the reference points of a row must exist
        // once its two widths are set.
        const X2D& upper = *m_w.objects.referencePoints[static_cast<size_t>(r.reference + upperBase)];
        const X2D& lower = *m_w.objects.referencePoints[static_cast<size_t>(r.reference + lowerBase)];
        const double e = ClassGeometry::Displacement(upper.x0(), upper.y0(), lower.x0(), lower.y0(), frame, ClassGeometry::RuleOf(r.row, ownUpper));
        label->setText(ClassGeometry::ClassText(e, r.row == ClassGeometry::RightMolar && ownUpper));
    }
}

QString ClassWindow::FileText() const
{
    // The labels are taken in falling order, 3 to 0, to match texts 175 to 178: left molar, right
    // molar, left canine, right canine. Changing one order without the other would put a class
    // under the wrong caption.
    return TextTable::Text(160) + kClassCrLf + QString(36, QLatin1Char('-')) + kClassCrLf + TextTable::Text(175) + m_results[3]->text()
        + kClassCrLf + TextTable::Text(176) + m_results[2]->text() + kClassCrLf + TextTable::Text(177) + m_results[1]->text() + kClassCrLf
        + TextTable::Text(178) + m_results[0]->text() + kClassCrLf;
}

void ClassWindow::Accept()
{
    const QString text = FileText();
    m_text->setText(text);
    const QString path = Older::FileLookup::Path(m_folder, QStringLiteral("class.txt"));
    QSaveFile file(path);
    // The bytes are in the local code page, which is how the printout decodes the file again. The
    // extra line end leaves a blank last line, and the printout skips blank lines of this file.
    const std::string bytes = Zelk::Utils::StringUtils::WStringToLocal((text + kClassCrLf).toStdWString());
    // QSaveFile writes to a temporary file and replaces the old one only in commit, so a failed
    // open, a short write or a failed commit leaves an earlier class.txt as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size())
        && file.commit();
    // The window closes in any case; the class is only lost from the file.
    if (!written) {
        Zelk::Utils::Log("Byx_old: the classes could not be written to %s: %s", qPrintable(path), qPrintable(file.errorString()));
        Zelk::Components::UserDialogs::Current().ShowWarning(this, TextTable::Text(160), WriteFailedText(path));
    }
    accept();
}

} // namespace ByxOld
