// A CT series and an X-ray picture reach the DICOM layout the way a user brings them in: the File
// menu's imports, the View menu, the Views tool bar and the layout's shortcut.
#include "HandbookPages.h"
#include "PageLanguage.h"
#include "MainWindowFileCommandsFixture.h"

#include "layers/DicomTestSupport.h"
#include "support/ActiveWindow.h"
#include "support/ListUserActions.h"
#include "support/PdfProbe.h"

#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"
#include "zelk/components/tabs/filter/FilterTabWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/implantlibrary/ImplantInserter.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/components/volume/PanoramicWidget.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"
#include "translations/LanguageResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QJsonArray>
#include <QKeySequence>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QRegularExpression>
#include <QStatusBar>
#include <QListWidget>
#include <QPainter>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QFontMetrics>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <numeric>
#include <cmath>

using Vexa::MainWindow;
using Zelk::Components::DICOMViewWidget;
using Zelk::Components::DICOMWidget;

namespace {

constexpr int kSize = 32;
constexpr int kSlices = 24;
constexpr int kTissue = 1000;
constexpr int kBone = 3000;

// A block of tissue with a brighter cube in its middle; the edge slices hold air.
bool IsBone(int x, int y, int z)
{
    return x >= 12 && x < 20 && y >= 12 && y < 20 && z >= 8 && z < 16;
}

// A series of kSlices files of kSize x kSize samples, a millimetre apart up the slices, each sample
// as given. orientation: the files' axes, none when empty; unplaced: the slice whose file gives no
// position.
bool WriteSeries(const ZelkTest::TempDir& scratch, const QString& folder, const QString& patient,
    int (*sample)(int column, int row, int slice), const QJsonArray& orientation = {}, int unplaced = -1)
{
    QDir().mkpath(folder);
    QJsonArray list;
    for (int z = 0; z < kSlices; ++z) {
        QJsonArray values;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                values.append(sample(x, y, z));
        QJsonObject object;
        object["path"] = QDir(folder).filePath(QStringLiteral("ct%1.dcm").arg(z, 3, 10, QLatin1Char('0')));
        object["rows"] = kSize;
        object["columns"] = kSize;
        object["bits"] = 16;
        object["instance"] = z + 1;
        object["patient"] = patient;
        if (z != unplaced)
            object["position"] = QJsonArray { 0.0, 0.0, double(z) };
        if (!orientation.isEmpty())
            object["orientation"] = orientation;
        object["spacing"] = QJsonArray { 1.0, 1.0 };
        object["thickness"] = 1.0;
        object["values"] = values;
        list.append(object);
    }
    return ZelkTest::MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch);
}

// The phantom's series; unplaced: the slice whose file gives no position.
bool WritePhantom(const ZelkTest::TempDir& scratch, const QString& folder, int unplaced = -1)
{
    return WriteSeries(scratch, folder, QStringLiteral("Phantom,Cube"),
        [](int x, int y, int z) { return IsBone(x, y, z) ? kBone : kTissue; }, {}, unplaced);
}

// A series of kSlices files of kSize x kSize pixels of a millimetre, each file's first pixel a
// millimetre higher up Z, its rows along row and its columns along column (a gantry's tilt or a turned
// series); the pixels whose patient position (mm, as the files give it) is bone hold bone.
bool WriteTurnedSeries(const ZelkTest::TempDir& scratch, const QString& folder, const double row[3],
    const double column[3], const std::function<bool(const double p[3])>& bone)
{
    QDir().mkpath(folder);
    QJsonArray list;
    for (int z = 0; z < kSlices; ++z) {
        QJsonArray values;
        for (int r = 0; r < kSize; ++r)
            for (int col = 0; col < kSize; ++col) {
                double p[3];
                for (int a = 0; a < 3; ++a)
                    p[a] = (a == 2 ? z : 0) + col * row[a] + r * column[a];
                values.append(bone(p) ? kBone : kTissue);
            }
        list.append(QJsonObject { { "path", QDir(folder).filePath(QStringLiteral("ct%1.dcm").arg(z, 3, 10, QLatin1Char('0'))) },
            { "rows", kSize }, { "columns", kSize }, { "bits", 16 }, { "instance", z + 1 },
            { "patient", QStringLiteral("Phantom,Tilted") }, { "position", QJsonArray { 0.0, 0.0, double(z) } },
            { "orientation", QJsonArray { row[0], row[1], row[2], column[0], column[1], column[2] } },
            { "spacing", QJsonArray { 1.0, 1.0 } }, { "thickness", 1.0 }, { "values", values } });
    }
    return ZelkTest::MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch);
}

// A coronal scout of the phantom's study, in a series of its own.
bool WriteScout(const ZelkTest::TempDir& scratch, const QString& path)
{
    QJsonObject object;
    object["path"] = path;
    object["rows"] = kSlices;
    object["columns"] = kSize;
    object["bits"] = 16;
    object["instance"] = 1;
    object["patient"] = QStringLiteral("Phantom,Cube");
    object["series"] = QStringLiteral("1.2.3.4.9");
    object["imagetype"] = QJsonArray { QStringLiteral("ORIGINAL"), QStringLiteral("PRIMARY"), QStringLiteral("LOCALIZER") };
    object["position"] = QJsonArray { 0.0, 16.0, 23.0 };
    object["orientation"] = QJsonArray { 1, 0, 0, 0, 0, -1 };
    object["spacing"] = QJsonArray { 1.0, 1.0 };
    return ZelkTest::MakeDicomFiles(QJsonDocument(QJsonArray { object }).toJson(QJsonDocument::Compact), scratch);
}

// A series whose files say where the patient lies: rows run to the patient's left, columns to the
// back, and the slices' positions rise to the head. Its far ends are marked in greys of their own:
// the head end, the left side and, over most of the height and width, the back.
constexpr int kMarkedTissue = 0;
constexpr int kMarkedBack = 2000;
constexpr int kMarkedLeft = 4000;
constexpr int kMarkedHead = 6000;

int MarkedSample(int column, int row, int slice)
{
    if (slice >= 19)
        return kMarkedHead;
    if (column >= 23)
        return kMarkedLeft;
    if (row >= 23 && column >= 8 && slice >= 4)
        return kMarkedBack;
    return kMarkedTissue;
}

bool WriteMarkedSeries(const ZelkTest::TempDir& scratch, const QString& folder)
{
    return WriteSeries(scratch, folder, QStringLiteral("Phantom,Marked"), MarkedSample, QJsonArray { 1, 0, 0, 0, 1, 0 });
}

// A letter of the orientation cube as the slice view draws it: white, in the view's 8-point font.
QImage LetterInk(const QString& letter, const QFont& font)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(4, 18, letter);
    return image;
}

// The ink of a picture: its near-white pixels, cropped to their bounds.
struct Ink {
    QRect bounds;
    std::vector<bool> set; // row by row inside bounds
    bool At(int x, int y) const { return set[std::size_t(y * bounds.width() + x)]; }
};

bool IsInk(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) > 150 && qBlue(pixel) > 150; }

Ink InkOf(const std::vector<QPoint>& points)
{
    Ink ink;
    for (const QPoint& p : points)
        ink.bounds |= QRect(p, QSize(1, 1));
    ink.set.assign(std::size_t(ink.bounds.width() * ink.bounds.height()), false);
    for (const QPoint& p : points)
        ink.set[std::size_t((p.y() - ink.bounds.top()) * ink.bounds.width() + p.x() - ink.bounds.left())] = true;
    return ink;
}

// The pixels of each patch of ink (8-connected) inside the box.
std::vector<std::vector<QPoint>> InkPatches(const QImage& image, const QRect& box)
{
    std::vector<std::vector<QPoint>> patches;
    std::vector<bool> seen(std::size_t(box.width() * box.height()), false);
    const auto index = [&](const QPoint& p) { return std::size_t((p.y() - box.top()) * box.width() + p.x() - box.left()); };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint start(x, y);
            if (seen[index(start)] || !IsInk(image.pixel(start)))
                continue;
            std::vector<QPoint> patch { start }, open { start };
            seen[index(start)] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!box.contains(q) || seen[index(q)] || !IsInk(image.pixel(q)))
                            continue;
                        seen[index(q)] = true;
                        patch.push_back(q);
                        open.push_back(q);
                    }
            }
            patches.push_back(patch);
        }
    return patches;
}

// How many pixels differ between two inks laid on each other by their top-left corners.
int InkDifference(const Ink& a, const Ink& b)
{
    const int w = std::max(a.bounds.width(), b.bounds.width()), h = std::max(a.bounds.height(), b.bounds.height());
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inA = x < a.bounds.width() && y < a.bounds.height() && a.At(x, y);
            const bool inB = x < b.bounds.width() && y < b.bounds.height() && b.At(x, y);
            differing += inA != inB;
        }
    return differing;
}

// The letters the orientation cube shows in the view's bottom-left corner, each by where it stands
// from the cube's centre: "up", "down", "left", "right" or "front" (the face turned to the viewer).
std::map<std::string, QString> CubeLetters(const QImage& picture, const QFont& font)
{
    static const QString kLetters[] = { QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("R"),
        QStringLiteral("A"), QStringLiteral("P") };
    const QPoint centre(40, picture.height() - 40);
    std::map<std::string, QString> found;
    for (const std::vector<QPoint>& patch : InkPatches(picture, QRect(0, picture.height() - 90, 90, 90))) {
        const Ink ink = InkOf(patch);
        // The cube's edges are longer than a letter is high.
        if (ink.bounds.width() > 14 || ink.bounds.height() > 14 || patch.size() < 6)
            continue;
        QString best;
        int bestDifference = std::numeric_limits<int>::max();
        for (const QString& letter : kLetters) {
            const QImage drawn = LetterInk(letter, font);
            std::vector<QPoint> points;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (IsInk(drawn.pixel(x, y)))
                        points.emplace_back(x, y);
            const int difference = InkDifference(ink, InkOf(points));
            if (difference < bestDifference) {
                bestDifference = difference;
                best = letter;
            }
        }
        if (bestDifference > 4)
            continue;
        const QPoint d = ink.bounds.center() - centre;
        const std::string where = std::abs(d.x()) < 10 && std::abs(d.y()) < 10 ? "front"
            : std::abs(d.y()) > std::abs(d.x())                               ? (d.y() < 0 ? "up" : "down")
                                                                              : (d.x() < 0 ? "left" : "right");
        found[where] = best;
    }
    return found;
}

// The patient directions by letter, in the files' frame: x to the left, y to the back, z to the head.
Zelk::Math::Vector PatientDirection(const QString& letter)
{
    static const std::map<QString, Zelk::Math::Vector> directions { { QStringLiteral("L"), { 1, 0, 0 } },
        { QStringLiteral("R"), { -1, 0, 0 } }, { QStringLiteral("P"), { 0, 1, 0 } }, { QStringLiteral("A"), { 0, -1, 0 } },
        { QStringLiteral("H"), { 0, 0, 1 } }, { QStringLiteral("F"), { 0, 0, -1 } } };
    return directions.at(letter);
}

QString OppositeOf(const QString& letter)
{
    const Zelk::Math::Vector d = PatientDirection(letter);
    for (const char* other : { "L", "R", "P", "A", "H", "F" }) {
        const Zelk::Math::Vector o = PatientDirection(QString::fromLatin1(other));
        if (o.x == -d.x && o.y == -d.y && o.z == -d.z)
            return QString::fromLatin1(other);
    }
    return QString();
}

QMenu* MenuTitled(QMenuBar* bar, const QString& title)
{
    for (QAction* entry : bar->actions())
        if (entry->menu() && entry->text() == title)
            return entry->menu();
    return nullptr;
}

QToolBar* ToolBarTitled(QWidget* window, const QString& title)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->windowTitle() == title)
            return bar;
    return nullptr;
}

int Grey(QRgb pixel) { return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3; }

// The grey the slices draw a file's value in, through the volume's window (samples are stored
// 32768 up).
int WindowGrey(const Zelk::Layers::LayerContainer& volume, int value)
{
    const std::uint16_t* window = volume.viewState.imageRange;
    const double level = (value + 32768.0 - window[0]) * 255.0 / (double(window[1]) - window[0]);
    return int(std::lround(std::clamp(level, 0.0, 255.0)));
}

class DicomLayoutRoadTest : public MainWindowFileCommandsTest {
protected:
    void SetUp() override
    {
        MainWindowFileCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_window->resize(1100, 860);
        ASSERT_TRUE(ShowWindow());
    }
    DICOMViewWidget* Dicom() const
    {
        return qobject_cast<DICOMViewWidget*>(m_window->GetLayout(MainWindow::DicomView));
    }
    QAction* ImportDicomEntry() const
    {
        QMenu* file = MenuTitled(m_window->menuBar(), QStringLiteral("&File"));
        if (!file)
            return nullptr;
        for (QAction* entry : file->actions())
            if (entry->text() == QStringLiteral("Import DICOM files"))
                return entry;
        return nullptr;
    }
    void ImportPhantom()
    {
        const QString folder = m_dir.FilePath(QStringLiteral("phantom"));
        ASSERT_TRUE(WritePhantom(m_dir, folder)) << "python3-pydicom from scripts/install-deps.sh";
        ImportFile(QDir(folder).filePath(QStringLiteral("ct012.dcm")));
    }
    // File > "Import DICOM files" on the chosen file, its whole folder without the question; a
    // volume of layers layers (any count: -1) comes of it.
    void ImportFile(const QString& chosen, int layers = kSlices)
    {
        QAction* import = ImportDicomEntry();
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(import->isEnabled());
        m_dialogs.nextFile = chosen;
        // No to saving the case before; the whole folder loads without the question.
        m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
        Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = false;
        import->trigger();
        Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = true;
        QApplication::processEvents();
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        if (layers >= 0) {
            ASSERT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), unsigned(layers))
                << m_dialogs.questions.join(QLatin1Char('\n')).toStdString();
        }
    }
    // File > "Print drill guide report", confirmed, printed into the PDF. aroundPaint, when given,
    // runs before the pages are drawn and returns the check to run after them.
    void PrintDrillGuideReport(const QString& pdf, std::function<std::function<void()>()> aroundPaint = {})
    {
        m_dialogs.beforeAccept = [pdf, aroundPaint](QDialog* dialog) {
            if (auto* guide = qobject_cast<Zelk::Components::DrillGuideDialog*>(dialog)) {
                guide->GetConfirmation()->click();
                return;
            }
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            const std::function<void()> after = aroundPaint ? aroundPaint() : std::function<void()>();
            emit preview->paintRequested(preview->printer());
            if (after)
                after();
        };
        QMenu* file = MenuTitled(m_window->menuBar(), QStringLiteral("&File"));
        ASSERT_NE(file, nullptr);
        QAction* print = nullptr;
        for (QAction* entry : file->actions())
            if (entry->text() == QStringLiteral("Print drill guide report"))
                print = entry;
        ASSERT_NE(print, nullptr);
        ASSERT_TRUE(print->isEnabled());
        print->trigger();
        m_dialogs.beforeAccept = nullptr;
    }
    // The drill-guide report printed into the PDF and read back, word by word.
    QStringList PrintedDrillGuideWords(const QString& pdf)
    {
        PrintDrillGuideReport(pdf);
        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
            words << word.text;
        return words;
    }
};

} // namespace

TEST_F(DicomLayoutRoadTest, TheLayoutStandsBesideTheOtherLayouts)
{
    QAction* dicom = m_window->GetAction(MainWindow::Action::DicomView);
    QMenu* view = MenuTitled(m_window->menuBar(), QStringLiteral("&View"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(dicom));
    const int menuPlace = view->actions().indexOf(dicom);
    const int oneView = view->actions().indexOf(m_window->GetAction(MainWindow::Action::OneView));
    // Within the layouts' group: no separator between it and the other layouts.
    for (int i = std::min(menuPlace, oneView); i < std::max(menuPlace, oneView); ++i)
        EXPECT_FALSE(view->actions().at(i)->isSeparator());

    QToolBar* views = ToolBarTitled(m_window.get(), QStringLiteral("Views"));
    ASSERT_NE(views, nullptr);
    EXPECT_TRUE(views->actions().contains(dicom));

    // The shortcut works from the main window, and the layout shows with the layout's tick.
    ASSERT_NE(m_window->GetCurrentLayout(), Dicom());
    // Through the window system, as a key press reaches the program.
    ASSERT_TRUE(PressKey(Qt::Key_7, Qt::AltModifier));
    ZelkTest::WaitForEffect([&] { return m_window->GetCurrentLayout() == Dicom() && Dicom()->isVisible(); });
    EXPECT_EQ(m_window->GetCurrentLayout(), Dicom());
    EXPECT_TRUE(dicom->isChecked());
    EXPECT_TRUE(Dicom()->isVisible());

    // The tool-bar button leads back from another layout.
    view->actions().at(oneView)->trigger();
    EXPECT_NE(m_window->GetCurrentLayout(), Dicom());
    EXPECT_FALSE(dicom->isChecked());
    auto* button = qobject_cast<QToolButton*>(views->widgetForAction(dicom));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(m_window->GetCurrentLayout(), Dicom());
}

TEST_F(DicomLayoutRoadTest, AnImportedSeriesShowsInEveryView)
{
    // The 3D view of the DICOM layout on a new, empty case: the reference of an empty scene.
    m_window->GetAction(MainWindow::Action::NewModelFile)->trigger();
    m_window->GetAction(MainWindow::Action::DicomView)->trigger();
    QApplication::processEvents();
    const QImage empty = Dicom()->Get3DView()->ScreenShot();
    ASSERT_FALSE(empty.isNull());
    m_window->GetAction(MainWindow::Action::OneView)->trigger();

    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    // The import brings the layout that shows a volume.
    EXPECT_EQ(m_window->GetCurrentLayout(), Dicom());
    EXPECT_TRUE(m_window->GetAction(MainWindow::Action::DicomView)->isChecked());
    QTest::qWait(50);

    // Each slice view cuts through the middle of the volume: the bone cube at the centre, tissue
    // beside it, both in the grey the image window gives their samples. The reference lines cross
    // at the centre, so the pixels are taken a few pixels off them.
    const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    const std::uint16_t* window = volume.viewState.imageRange;
    ASSERT_LT(window[0], window[1]);
    const auto expectedGrey = [&](int x, int y, int z) {
        const std::uint16_t sample = volume.GetLayer(unsigned(z))->GetSamples()[std::size_t(y) * kSize + std::size_t(x)];
        const double level = (double(sample) - window[0]) * 255.0 / (double(window[1]) - window[0]);
        return int(std::lround(std::clamp(level, 0.0, 255.0)));
    };
    const int boneGrey = expectedGrey(16, 16, 12);
    const int tissueGrey = expectedGrey(4, 16, 12);
    EXPECT_GT(boneGrey, tissueGrey + 40);
    for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() }) {
        SCOPED_TRACE(slice == Dicom()->GetCoronalView() ? "coronal" : slice == Dicom()->GetAxialView() ? "axial" : "sagittal");
        ASSERT_GT(slice->width(), 100);
        const QImage picture = slice->grab().toImage();
        const float scale = slice->GetViewState().scale;
        ASSERT_GT(scale, 0.0f);
        const QPoint centre(picture.width() / 2 + 5, picture.height() / 2 + 5);
        const QPoint beside(centre.x() + int(10.0f / scale), centre.y());
        ASSERT_LT(beside.x(), picture.width());
        for (const QPoint& at : { centre, beside }) {
            const QRgb pixel = picture.pixel(at);
            EXPECT_EQ(qRed(pixel), qBlue(pixel)) << "grey, not tinted";
            EXPECT_EQ(qGreen(pixel), qBlue(pixel)) << "grey, not tinted";
        }
        EXPECT_NEAR(Grey(picture.pixel(centre)), boneGrey, 4) << "bone at the centre";
        EXPECT_NEAR(Grey(picture.pixel(beside)), tissueGrey, 4) << "tissue beside the cube";
    }

    // The 3D view draws the volume pass: its picture is not the empty scene's.
    const QImage drawn = Dicom()->Get3DView()->ScreenShot();
    drawn.save(QStringLiteral("/tmp/h81a-3d.png"));
    empty.save(QStringLiteral("/tmp/h81a-3d-empty.png"));
    ASSERT_EQ(drawn.size(), empty.size());
    // The middle of the view, where the volume stands after the layout's reset.
    int changed = 0, counted = 0;
    for (int y = drawn.height() * 2 / 5; y < drawn.height() * 3 / 5; y += 2)
        for (int x = drawn.width() * 2 / 5; x < drawn.width() * 3 / 5; x += 2, ++counted)
            changed += Grey(drawn.pixel(x, y)) > Grey(empty.pixel(x, y)) + 10;
    EXPECT_GT(changed, counted / 2) << "the volume covers the middle of the 3D view";
}

// A series taken with the gantry tilted 20 degrees and one turned 30 degrees about the patient's
// long axis, imported from the menu: the warning names the tilt or the turn, and each slice view shows
// the bone cube the files put, square with the patient's axes, in the middle of the volume: bone at
// the middle and towards the cube's four corners (a sheared or turned stack shows tissue at two or
// four of them), tissue beyond the cube.
TEST_F(DicomLayoutRoadTest, TiltedAndTurnedSeriesShowTheirBoneWhereTheFilesPutIt)
{
    struct Case {
        const char* name;
        double row[3], column[3];
        const char* warned;
    };
    const double c20 = std::cos(20 * Zelk::Math::kPi / 180), s20 = std::sin(20 * Zelk::Math::kPi / 180);
    const double c30 = std::cos(30 * Zelk::Math::kPi / 180), s30 = std::sin(30 * Zelk::Math::kPi / 180);
    const Case cases[] = {
        { "gantry tilted 20 degrees", { 1, 0, 0 }, { 0, c20, s20 }, "the gantry tilted by 20.0 degrees" },
        { "turned 30 degrees about Z", { c30, s30, 0 }, { -s30, c30, 0 }, "turned 30.0 degrees" },
    };
    constexpr double kHalfCube = 8.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slices a millimetre apart up Z, pixels of a millimetre; the cube about the series' middle.
        const double middle[3] = { 15.5 * (c.row[0] + c.column[0]), 15.5 * (c.row[1] + c.column[1]),
            11.5 + 15.5 * (c.row[2] + c.column[2]) };
        const QString folder = m_dir.FilePath(QString::fromLatin1(c.name).replace(' ', '-'));
        ASSERT_TRUE(WriteTurnedSeries(m_dir, folder, c.row, c.column, [&](const double p[3]) {
            bool inside = true;
            for (int a = 0; a < 3; ++a)
                inside = inside && std::fabs(p[a] - middle[a]) < kHalfCube;
            return inside;
        }));
        m_dialogs.warnings.clear();
        ImportFile(QDir(folder).filePath(QStringLiteral("ct012.dcm")), -1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings.front().contains(QLatin1String(c.warned))) << m_dialogs.warnings.front().toStdString();
        EXPECT_EQ(m_window->GetCurrentLayout(), Dicom());
        QTest::qWait(50);

        const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
        ASSERT_LT(volume.viewState.imageRange[0], volume.viewState.imageRange[1]);
        const int boneGrey = WindowGrey(volume, kBone), tissueGrey = WindowGrey(volume, kTissue);
        ASSERT_GT(boneGrey, tissueGrey + 40);
        for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() }) {
            SCOPED_TRACE(slice == Dicom()->GetCoronalView() ? "coronal" : slice == Dicom()->GetAxialView() ? "axial" : "sagittal");
            const QImage picture = slice->grab().toImage();
            const float scale = slice->GetViewState().scale; // mm per pixel
            ASSERT_GT(scale, 0.0f);
            const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
            const auto at = [&](double right, double down) {
                return Grey(picture.pixel(QPointF(centre.x() + right / scale, centre.y() + down / scale).toPoint()));
            };
            // The reference lines cross at the middle: the points lie off them.
            const auto isBone = [&](int g) { return std::abs(g - boneGrey) < std::abs(g - tissueGrey); };
            EXPECT_TRUE(isBone(at(0.5, 0.5))) << at(0.5, 0.5);
            for (const double right : { -6.2, 6.2 })
                for (const double down : { -6.2, 6.2 })
                    EXPECT_TRUE(isBone(at(right, down))) << "towards the corner " << right << " " << down << ": " << at(right, down);
            for (const double right : { -11.0, 11.0 })
                EXPECT_FALSE(isBone(at(right, 2.0))) << "beyond the cube " << right << ": " << at(right, 2.0);
        }
    }
}

// Each slice view of a series shows, in its orientation cube, the patient's directions the files
// give: the letter beside each side of the cube names the end of the patient the image shows on that
// side (found by the greys the series marks its head, left and back with), the letter opposite names
// the other end, and the face turned to the user is the side of the patient the view looks from.
TEST_F(DicomLayoutRoadTest, TheOrientationCubeNamesThePatientsSidesAsTheImageShowsThem)
{
    const QString folder = m_dir.FilePath(QStringLiteral("marked"));
    ASSERT_TRUE(WriteMarkedSeries(m_dir, folder)) << "python3-pydicom from scripts/install-deps.sh";
    ImportFile(QDir(folder).filePath(QStringLiteral("ct012.dcm")));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(m_window->GetCurrentLayout(), Dicom());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Dicom()->isVisible(); }, ZelkTest::kEffectWaitMs));
    QTest::qWait(50);

    const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    const std::uint16_t* window = volume.viewState.imageRange;
    ASSERT_LT(window[0], window[1]);
    // The volume's four sample values, in the order of the files' values: tissue, back, left, head.
    std::set<std::uint16_t> values;
    for (unsigned z = 0; z < volume.GetLayerCount(); ++z)
        values.insert(volume.GetLayer(z)->GetSamples().begin(), volume.GetLayer(z)->GetSamples().end());
    ASSERT_EQ(values.size(), 4u);
    const std::vector<std::uint16_t> ordered(values.begin(), values.end());
    const auto greyOf = [&](std::uint16_t sample) {
        const double level = (double(sample) - window[0]) * 255.0 / (double(window[1]) - window[0]);
        return int(std::lround(std::clamp(level, 0.0, 255.0)));
    };
    const std::pair<int, QString> marks[] = { { greyOf(ordered[3]), QStringLiteral("H") },
        { greyOf(ordered[2]), QStringLiteral("L") }, { greyOf(ordered[1]), QStringLiteral("P") } };
    const int tissue = greyOf(ordered[0]);
    for (const auto& mark : marks) {
        ASSERT_GT(std::abs(mark.first - tissue), 20) << "the marks stand out of the tissue";
        for (const auto& other : marks) {
            if (&other != &mark) {
                ASSERT_GT(std::abs(mark.first - other.first), 20) << "each mark has a grey of its own";
            }
        }
    }
    // The patient's end a pixel shows, when it is marked.
    const auto markAt = [&](const QImage& picture, const QPoint& at) {
        const int grey = Grey(picture.pixel(at));
        for (const auto& mark : marks)
            if (std::abs(grey - mark.first) <= 4)
                return mark.second;
        return QString();
    };

    const QFont letterFont(Dicom()->GetAxialView()->font().family(), 8, QFont::Normal);
    const QString none = QStringLiteral("none");
    for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() }) {
        const char* name = slice == Dicom()->GetCoronalView() ? "coronal" : slice == Dicom()->GetAxialView() ? "axial" : "sagittal";
        SCOPED_TRACE(name);
        ASSERT_GT(slice->width(), 200);
        ASSERT_GT(slice->height(), 200);
        const QImage picture = slice->grab().toImage();
        const float scale = slice->GetViewState().scale;
        ASSERT_GT(scale, 0.0f);
        // 10 mm from the section's centre towards each side of the view, 3 mm off the reference lines.
        const QPoint centre(picture.width() / 2, picture.height() / 2);
        const int far = int(10.0f / scale), off = int(3.0f / scale);
        const std::pair<const char*, QPoint> ends[] = { { "up", centre + QPoint(off, -far) }, { "down", centre + QPoint(off, far) },
            { "left", centre + QPoint(-far, -off) }, { "right", centre + QPoint(far, -off) } };
        std::map<std::string, QString> shown;
        for (const auto& end : ends) {
            const QString mark = markAt(picture, end.second);
            if (!mark.isEmpty())
                shown[end.first] = mark;
        }
        // Two of the three marks show in each view, on two sides that are not opposite.
        ASSERT_EQ(shown.size(), 2u);
        const auto opposite = [](const std::string& side) {
            return side == "up" ? std::string("down") : side == "down" ? std::string("up") : side == "left" ? std::string("right") : std::string("left");
        };
        std::map<std::string, QString> expected;
        for (const auto& side : shown) {
            expected[side.first] = side.second;
            expected[opposite(side.first)] = OppositeOf(side.second);
        }
        ASSERT_EQ(expected.size(), 4u);

        const std::map<std::string, QString> letters = CubeLetters(picture, letterFont);
        for (const char* side : { "up", "down", "left", "right" })
            EXPECT_EQ(letters.count(side) ? letters.at(side) : none, expected.at(side))
                << "the cube's letter at its " << side << " side";
        // The view looks at the patient along right x down; the face turned to the user is the end the
        // user stands at.
        const Zelk::Math::Vector right = PatientDirection(expected.at("right")), down = PatientDirection(expected.at("down"));
        const Zelk::Math::Vector into = right.Cross(down);
        QString facing;
        for (const char* letter : { "L", "R", "P", "A", "H", "F" }) {
            const Zelk::Math::Vector d = PatientDirection(QString::fromLatin1(letter));
            if (d.x == -into.x && d.y == -into.y && d.z == -into.z)
                facing = QString::fromLatin1(letter);
        }
        EXPECT_EQ(letters.count("front") ? letters.at("front") : none, facing) << "the face turned to the user";
    }
}

// The set-up tab in front asks its segmentation question when the user goes to it, not over an
// import made from the File menu: the series comes in with no question and the volume is drawn.
TEST_F(DicomLayoutRoadTest, AnImportWhileTheSetupTabIsInFrontAsksNoSegmentationQuestion)
{
    int modeDialogs = 0;
    m_dialogs.beforeAccept = [&modeDialogs](QDialog* dialog) {
        if (qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog)) {
            ++modeDialogs;
            dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        }
    };
    m_window->GetAction(MainWindow::Action::NewModelFile)->trigger();
    QAction* setup = TabSelectorAction(QStringLiteral("Setup"));
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible() && setup->isEnabled());
    setup->trigger();
    ASSERT_TRUE(m_window->GetTab(MainWindow::SegmentationTab)->isVisible());
    const int asked = modeDialogs;

    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(modeDialogs, asked);
    EXPECT_EQ(m_window->GetCurrentLayout(), Dicom());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Dicom()->isVisible(); }, 10000));
    // Going to the set-up tab is the user's act in it: the question comes then.
    ASSERT_TRUE(setup->isEnabled());
    setup->trigger();
    EXPECT_EQ(modeDialogs, asked + 1);
}

TEST_F(DicomLayoutRoadTest, ACalibratedXRayShowsAsAVolume)
{
    // A grey picture: a light square on a mid-grey ground.
    QImage xray(200, 160, QImage::Format_RGB32);
    xray.fill(qRgb(90, 90, 90));
    for (int y = 50; y < 110; ++y)
        for (int x = 70; x < 130; ++x)
            xray.setPixel(x, y, qRgb(220, 220, 220));
    const QString path = m_dir.FilePath(QStringLiteral("xray.png"));
    ASSERT_TRUE(xray.save(path));

    QMenu* file = MenuTitled(m_window->menuBar(), QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    QAction* import = nullptr;
    for (QAction* entry : file->actions())
        if (entry->text() == QStringLiteral("Import XRay file"))
            import = entry;
    ASSERT_NE(import, nullptr);
    m_dialogs.nextFile = path;
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    import->trigger();
    auto* viewer = m_window->findChild<Zelk::Components::ViewPictureWidget*>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer->window(), ZelkTest::kEffectWaitMs));
    QPushButton* calibrate = nullptr;
    QPushButton* ok = nullptr;
    for (QPushButton* button : viewer->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Calibrate"))
            calibrate = button;
        if (button->text() == QStringLiteral("Ok"))
            ok = button;
    }
    ASSERT_NE(calibrate, nullptr);
    ASSERT_NE(ok, nullptr);

    // Each right click is told before it is made; the hint stands in the calibration panel.
    QLabel* hint = viewer->GetHintLabel();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Right mouse click to pick first calibration point"));
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(50, 80));
    EXPECT_EQ(hint->text(), QStringLiteral("Right mouse click to pick second calibration point"));
    EXPECT_FALSE(calibrate->isEnabled());
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(150, 80));
    EXPECT_EQ(hint->text(), QStringLiteral("Set the distance of the points in Length [mm] and press Calibrate"));
    ASSERT_TRUE(calibrate->isEnabled());
    calibrate->click();
    EXPECT_EQ(hint->text(), QStringLiteral("Right mouse click to pick first calibration point"));
    ASSERT_TRUE(ok->isEnabled());
    ok->click();

    // The picture becomes the volume of a new study, shown in the DICOM layout.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->GetStudy() && m_window->GetStudy()->GetLayerContainer().GetLayerCount() > 0; },
        ZelkTest::kEffectWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetCurrentLayout() == Dicom(); }, ZelkTest::kEffectWaitMs));
    // The views draw on later turns of the event loop.
    const auto centreGrey = [](const QImage& picture, int offset) {
        return Grey(picture.pixel(picture.width() / 2 + offset, picture.height() / 2 + offset));
    };
    for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() })
        EXPECT_TRUE(QTest::qWaitFor([&] { return centreGrey(slice->grab().toImage(), 5) > 30; }, ZelkTest::kEffectWaitMs))
            << centreGrey(slice->grab().toImage(), 5) << ", the picture's grey at the centre of the slice";
    EXPECT_TRUE(QTest::qWaitFor([&] { return centreGrey(Dicom()->Get3DView()->ScreenShot(), 0) > 30; }, ZelkTest::kEffectWaitMs))
        << "the volume in the 3D view";
    const QImage drawn = Dicom()->Get3DView()->ScreenShot();

    // Saved and opened again, the case shows the same greys: the light square and its darker ground
    // in the slices, the volume in the 3D view, and no picture the user did not make.
    const auto slicePicture = [this](DICOMWidget* slice) { return slice->grab().toImage(); };
    std::vector<QImage> before;
    for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() })
        before.push_back(slicePicture(slice));
    const QString saved = m_dir.FilePath(QStringLiteral("xray.vexa"));
    m_dialogs.nextSaveFile = saved;
    m_window->GetAction(MainWindow::Action::SaveStudyAs)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, ZelkTest::kEffectWaitMs));
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() == nullptr; }, ZelkTest::kEffectWaitMs));
    m_dialogs.nextFile = saved;
    m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->GetStudy() && m_window->GetStudy()->GetLayerContainer().GetLayerCount() > 0; }, ZelkTest::kEffectWaitMs));
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_TRUE(RecordsOf(*m_window->GetStudy()->GetCurrentGeometry()).GetInternalImages().empty());
    m_window->GetAction(MainWindow::Action::DicomView)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetCurrentLayout() == Dicom(); }, ZelkTest::kEffectWaitMs));
    // The share of a slice's pixels whose grey moved by more than a few levels.
    const auto changed = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return 1.0;
        int moved = 0, counted = 0;
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2, ++counted)
                moved += std::abs(Grey(a.pixel(x, y)) - Grey(b.pixel(x, y))) > 12;
        return counted ? double(moved) / counted : 1.0;
    };
    int index = 0;
    for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() }) {
        SCOPED_TRACE(index);
        const QImage& old = before[std::size_t(index++)];
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed(slicePicture(slice), old) < 0.05; }, ZelkTest::kEffectWaitMs))
            << changed(slicePicture(slice), old) << " of the slice changed";
        int darkest = 255;
        const QImage now = slicePicture(slice);
        for (int y = now.height() / 4; y < now.height() * 3 / 4; y += 2)
            for (int x = now.width() / 4; x < now.width() * 3 / 4; x += 2)
                darkest = std::min(darkest, Grey(now.pixel(x, y)));
        EXPECT_LT(darkest, 200) << "the ground stays darker than the square, not plain white";
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Grey(Dicom()->Get3DView()->ScreenShot().pixel(drawn.width() / 2, drawn.height() / 2)) > 30; }, ZelkTest::kEffectWaitMs))
        << "the volume in the 3D view again";
}

namespace {

// The drill guide report of a case with a volume: the command makes the panoramic layout, shows it
// and prints each visible implant on it, so the implant page holds the layout's picture.
TEST_F(DicomLayoutRoadTest, DrillGuideReportPrintsTheImplantOnThePanoramicLayout)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    auto* implant = new Zelk::Implants::Implant(&scene);
    Zelk::Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
    body->SetHeightVector({ 8.0 });
    body->SetRadiusVector({ 2.0, 2.0 });
    implant->GetImplantParameters().name = L"probe";
    implant->Generate();
    Zelk::Math::Matrix place;
    place.Translate(16, 16, 12);
    implant->Zelk::Geometry::Moveable::SetMatrix(place);
    ItemsOf(scene).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    History().Clear();

    const QString pdf = m_dir.FilePath(QStringLiteral("guide.pdf"));
    PrintDrillGuideReport(pdf, [] {
        const int before = History().GetUndoCount();
        return [before] {
            EXPECT_EQ(History().GetUndoCount(), before) << "the painter takes its changes back";
            EXPECT_EQ(History().GetRedoCount(), 0);
        };
    });
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_NE(qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout()), nullptr)
        << "the report shows the panoramic layout, and it stays";
    // The cover, the overview, the implant, then the pictures the import left in the scene.
    const int pages = 3 + static_cast<int>(RecordsOf(scene).GetInternalImages().size());
    EXPECT_TRUE(ZelkTest::PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << ZelkTest::PdfInfo(pdf).toStdString();
    bool named = false;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
        named = named || (word.page == 3 && word.text == QStringLiteral("probe"));
    EXPECT_TRUE(named);
    // The picture box of the implant page, below the data lines and above the foot.
    const QImage page = ZelkTest::PdfPageImage(pdf, 3);
    ASSERT_FALSE(page.isNull());
    const QRect box(page.width() / 10, page.height() * 2 / 5, page.width() * 8 / 10, page.height() / 4);
    int dark = 0;
    for (int y = box.top(); y < box.bottom(); y += 8)
        for (int x = box.left(); x < box.right(); x += 8)
            dark += qGray(page.pixel(x, y)) < 60 ? 1 : 0;
    EXPECT_GT(dark, 100);

    // The switch is the last step: one undo goes back to the layout the user came from.
    Trigger(MainWindow::Action::Undo);
    EXPECT_EQ(m_window->GetCurrentLayout(), Dicom());
}

} // namespace

namespace {

// The implants library of the test, in a folder of its own; the idle library comes back at the end.
class TestLibrary {
public:
    TestLibrary(const QString& path, const QString& idle) : m_idle(idle)
    {
        Zelk::Implants::ImplantsLibrary::Instance()->OpenLibrary(path.toStdWString());
    }
    ~TestLibrary()
    {
        Zelk::Implants::ImplantsLibrary::Instance()->OpenLibrary(m_idle.toStdWString());
    }
    TestLibrary(const TestLibrary&) = delete;
    TestLibrary& operator=(const TestLibrary&) = delete;

private:
    QString m_idle;
};

// A library implant of producer P, line One, 4 mm wide and that long.
Zelk::Implants::ImplantDefinition LibraryImplant(double length)
{
    Zelk::Implants::ImplantDefinition definition;
    definition.producer = L"P";
    definition.line = L"One";
    definition.name = L"P" + std::to_wstring(int(length));
    Zelk::Implants::ImplantLayer& body = *definition.GetLayer(0);
    body.SetHeightVector({ length });
    body.SetRadiusVector({ 2.0, 2.0 });
    return definition;
}

// Picks the library row of that model and presses "Use".
void UseLibraryRow(Zelk::Components::ImplantsLibraryDialog* dialog, const QString& model)
{
    ASSERT_NE(dialog, nullptr);
    const QSortFilterProxyModel* rows = dialog->GetProxy();
    bool found = false;
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, Zelk::Components::ImplantsLibraryDialog::ModelColumn).data().toString() == model) {
            dialog->GetView()->selectionModel()->select(
                rows->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            found = true;
        }
    ASSERT_TRUE(found) << model.toStdString();
    ASSERT_TRUE(dialog->GetUseButton()->isEnabled());
    QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
}

} // namespace

// Implants are planned on a CT series: the implants tab, the panoramic and the implant layouts wait
// for a volume, then take the user from the curve to an implant that the case keeps.
TEST_F(DicomLayoutRoadTest, AnImplantIsPlannedOnTheSeriesAndKeptByTheCase)
{
    using Zelk::Implants::ImplantsLibrary;
    const TestLibrary testLibrary(m_dir.FilePath(QStringLiteral("Implants.il")), m_dir.FilePath(QStringLiteral("Idle.il")));
    for (double length : { 8.0, 10.0 })
        ASSERT_TRUE(ImplantsLibrary::Instance()->AddDefinition(LibraryImplant(length)));

    QAction* panoramic = m_window->GetAction(MainWindow::Action::PanoramicView);
    QAction* implantView = m_window->GetAction(MainWindow::Action::ImplantView);
    ASSERT_NE(panoramic, nullptr);
    ASSERT_NE(implantView, nullptr);
    // Beside the DICOM layout in the View menu and on the Views tool bar.
    QMenu* view = MenuTitled(m_window->menuBar(), QStringLiteral("&View"));
    ASSERT_NE(view, nullptr);
    const int dicomPlace = view->actions().indexOf(m_window->GetAction(MainWindow::Action::DicomView));
    EXPECT_EQ(view->actions().indexOf(panoramic), dicomPlace + 1);
    EXPECT_EQ(view->actions().indexOf(implantView), dicomPlace + 2);
    QToolBar* views = ToolBarTitled(m_window.get(), QStringLiteral("Views"));
    ASSERT_NE(views, nullptr);
    EXPECT_TRUE(views->actions().contains(panoramic));
    EXPECT_TRUE(views->actions().contains(implantView));

    // A case of models only has no volume to plan in.
    m_window->GetAction(MainWindow::Action::NewModelFile)->trigger();
    QAction* implantsButton = TabSelectorAction(QStringLiteral("Implants"));
    ASSERT_NE(implantsButton, nullptr);
    EXPECT_TRUE(implantsButton->isVisible());
    EXPECT_FALSE(implantsButton->isEnabled());
    EXPECT_FALSE(panoramic->isEnabled());
    EXPECT_FALSE(implantView->isEnabled());

    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(panoramic->isEnabled());
    EXPECT_TRUE(implantView->isEnabled());
    auto* tab = ShowTabFromSelector<Zelk::Components::ImplantsTabWidget>(QStringLiteral("Implants"), MainWindow::ImplantsTab);
    ASSERT_NE(tab, nullptr) << "the implants tab comes with its button";
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_TRUE(implantsButton->isChecked());

    // The curve: the axial view's curve box answered "Maxilla" lays the jaw's default curve.
    const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    const auto points = [&] { return volume.viewState.panoramicCurves.GetCurrentCurve().controlPoints.size(); };
    ASSERT_EQ(m_window->GetCurrentLayout(), Dicom());
    Dicom()->GetAxialView()->ApplyPanoramicCurveChoice(1);
    EXPECT_GE(points(), 3u);
    EXPECT_GT(volume.GetPanoramicCurveLength(), 0.0f);

    // The panoramic layout from its tool-bar button.
    auto* panoramicButton = qobject_cast<QToolButton*>(views->widgetForAction(panoramic));
    ASSERT_NE(panoramicButton, nullptr);
    QTest::mouseClick(panoramicButton, Qt::LeftButton);
    auto* layout = qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(panoramic->isChecked());
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::DicomView)->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return layout->isVisible(); }, 20000));
    EXPECT_TRUE(tab->isVisible()) << "the implants tab stands beside the layout";
    EXPECT_GE(points(), 3u) << "the layout keeps the curve";

    // An implant from the library, by the tab's "Add implant".
    Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    QAction* add = tab->GetAction("Add implant");
    ASSERT_NE(add, nullptr);
    auto* addButton = qobject_cast<QToolButton*>(tab->GetMainToolBar()->widgetForAction(add));
    ASSERT_NE(addButton, nullptr);
    ASSERT_TRUE(addButton->isEnabled());
    QTest::mouseClick(addButton, Qt::LeftButton);
    UseLibraryRow(tab->GetLibraryDialog(), QStringLiteral("P10"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    auto* implant = static_cast<Zelk::Implants::Implant*>(ItemsOf(scene).GetImplants().front());
    EXPECT_DOUBLE_EQ(implant->GetBodyLength(false), 10.0);

    // Its row in the tab's list shows the implant's colour and its lock, in both skins: the row's
    // picture over the list's ground has parts that stand out of it.
    for (const char* skin : { "Light", "Dark" }) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        ASSERT_FALSE(HasFatalFailure());
        QListWidget* list = tab->GetList();
        const auto standsOut = [list](bool lockHalf) {
            if (list->count() != 1)
                return 1.0;
            const QColor ground = list->palette().color(QPalette::Base);
            QImage row(list->iconSize(), QImage::Format_ARGB32);
            row.fill(ground);
            QPainter(&row).drawPixmap(0, 0, list->item(0)->icon().pixmap(list->iconSize()));
            double best = 1.0;
            const int half = row.width() / 2;
            for (int y = 0; y < row.height(); ++y)
                for (int x = lockHalf ? half : 0; x < (lockHalf ? row.width() : half); ++x)
                    best = std::max(best, Zelk::Components::ContrastRatio(row.pixelColor(x, y), ground));
            return best;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return standsOut(false) >= 3.0; }, ZelkTest::kEffectWaitMs)) << "the colour " << standsOut(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return standsOut(true) >= 3.0; }, ZelkTest::kEffectWaitMs)) << "the lock " << standsOut(true);
        if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
            m_window->grab().save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS"))
                + QStringLiteral("implants-list-%1.png").arg(QLatin1String(skin)));
    }

    // The properties bar follows it; its length button gives it the library's other length.
    AppliancesOf(scene).SetSelectedImplant(0, nullptr);
    QToolBar* bar = m_window->findChild<QToolBar*>(QStringLiteral("ImplantPropertiesToolbar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isEnabled(); }, 20000));
    QToolButton* length = nullptr;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->toolTip() == QStringLiteral("Length"))
            length = button;
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->text(), QStringLiteral("10.0"));
    QTest::mouseClick(length, Qt::LeftButton);
    Zelk::Components::ImplantsLibraryDialog* lengths = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (lengths = bar->findChild<Zelk::Components::ImplantsLibraryDialog*>()) && lengths->isVisible(); }, 20000));
    UseLibraryRow(lengths, QStringLiteral("P8"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return length->text() == QStringLiteral("8.0"); }, 20000)) << length->text().toStdString();
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);

    // Saved and opened again, the case has its implant and its curve.
    const std::size_t curve = points();
    const QString saved = m_dir.FilePath(QStringLiteral("implant.vexa"));
    m_dialogs.nextSaveFile = saved;
    Trigger(MainWindow::Action::SaveStudyAs);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 10000));
    Trigger(MainWindow::Action::CloseStudy);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() == nullptr; }, 10000));
    m_dialogs.nextFile = saved;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->GetStudy() && m_window->GetStudy()->GetLayerContainer().GetLayerCount() > 0; }, 20000));
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    const Zelk::Geometry::Geometry& reopened = *m_window->GetStudy()->GetCurrentGeometry();
    ASSERT_EQ(ItemsOf(reopened).GetImplants().size(), 1u);
    EXPECT_DOUBLE_EQ(static_cast<Zelk::Implants::Implant*>(ItemsOf(reopened).GetImplants().front())->GetBodyLength(false), 8.0);
    EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().viewState.panoramicCurves.GetCurrentCurve().controlPoints.size(), curve);
    EXPECT_TRUE(TabSelectorAction(QStringLiteral("Implants"))->isEnabled());

    // The implant layout shows the reopened case from the View menu.
    view->actions().at(view->actions().indexOf(implantView))->trigger();
    auto* implantLayout = qobject_cast<Zelk::Components::ImplantViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(implantLayout, nullptr);
    EXPECT_TRUE(implantView->isChecked());
    EXPECT_FALSE(panoramic->isChecked());

    // Its 3D view frames the case: the implant fills a good part of the view's middle, not a dot
    // in a view of a whole metre.
    Zelk::Components::GLWidget* view3D = implantLayout->Get3DView();
    ASSERT_NE(view3D, nullptr);
    const auto drawnMiddle = [view3D] {
        const QImage shot = view3D->ScreenShot();
        const QRgb ground = shot.pixel(shot.width() / 2, 2);
        int drawn = 0, counted = 0;
        for (int y = shot.height() / 3; y < shot.height() * 2 / 3; ++y)
            for (int x = shot.width() / 3; x < shot.width() * 2 / 3; ++x, ++counted)
                drawn += std::abs(qGray(shot.pixel(x, y)) - qGray(ground)) > 24;
        return counted ? double(drawn) / counted : 0.0;
    };
    ZelkTest::WaitForEffect([&] { return drawnMiddle() > 0.02; });
    EXPECT_GT(drawnMiddle(), 0.02);
}

namespace {

// A desktop without a keyring running, while it lives: every read and write of a secret fails.
class NoKeyring : public Zelk::ApplicationSettings::SecretStore {
public:
    explicit NoKeyring(Zelk::ApplicationSettings::SecretStore* before) : m_before(before)
    {
        Zelk::ApplicationSettings::ApplicationSettings::Instance().SetSecretStore(this);
    }
    ~NoKeyring() override { Zelk::ApplicationSettings::ApplicationSettings::Instance().SetSecretStore(m_before); }
    bool Read(const QString&, QString&) override { return false; }
    bool Write(const QString&, const QString&) override { return false; }
    bool Remove(const QString&) override { return false; }

private:
    Zelk::ApplicationSettings::SecretStore* m_before;
};

// The action's button on a tool bar, a shown one first.
QToolButton* ToolButtonFor(QWidget* window, QAction* action)
{
    QToolButton* found = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            if (!found || (button->isVisible() && !found->isVisible()))
                found = button;
    return found;
}

// Types a model into the implant creator as the user does: its producer, line and name, a body of
// two segments.
void TypeModel(Zelk::Components::ImplantsCreatorDialog* creator, const QString& producer, const QString& line,
    const QString& name)
{
    // The user types into the window once it is the active one: before that, Tab moves no focus out
    // of the segments box, so its typed count is never taken (seen on two loaded cores).
    ASSERT_TRUE(ZelkTest::ShowActive(creator));
    QTest::keyClicks(creator->GetProducerEdit(), producer);
    QTest::keyClicks(creator->GetLineEdit(), line);
    QTest::keyClicks(creator->GetNameEdit(), name);
    ASSERT_EQ(creator->GetLayerCombo()->currentIndex(), 0) << "the implant body";
    Zelk::Components::SpinBox* segments = creator->GetSegmentsSpinBox();
    ASSERT_TRUE(segments->isEnabled());
    segments->setFocus();
    // Typed only once the box has the focus, and taken once Tab has carried the focus on.
    ZelkTest::WaitForEffect([segments] { return segments->hasFocus(); });
    ASSERT_TRUE(segments->hasFocus());
    QTest::keyClick(segments, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(segments, QStringLiteral("2"));
    QTest::keyClick(segments, Qt::Key_Tab);
    ZelkTest::WaitForEffect([segments] { return !segments->hasFocus(); });
    ASSERT_FALSE(segments->hasFocus()) << "Tab leaves the segments box";
    ASSERT_EQ(segments->value(), 2);
}

} // namespace

// A fresh install on a desktop without a keyring: the library in the settings folder is made empty
// at its first use; the user makes the first implant model in the library's creator ("Open implants
// library", "Create new implant", "Save"), "Add implant" offers it on the panoramic layout, and the
// drill-guide report printed from the File menu names the model and gives its size.
TEST_F(DicomLayoutRoadTest, TheFirstImplantModelIsMadeInTheLibraryOfAFreshInstall)
{
    using Zelk::Implants::ImplantsLibrary;
    const NoKeyring keyring(&m_secrets);
    const QString libraryPath = QString::fromStdWString(Settings::Instance().GetApplicationDataDirectory()
        + Settings::Instance().GetProductName() + L"Implants.il");
    ASSERT_FALSE(QFileInfo::exists(libraryPath));
    const TestLibrary testLibrary(libraryPath, m_dir.FilePath(QStringLiteral("Idle.il")));
    ASSERT_EQ(ImplantsLibrary::Instance()->GetDefinitionCount(), 0u);
    EXPECT_TRUE(ImplantsLibrary::Instance()->GetLastError().isEmpty()) << ImplantsLibrary::Instance()->GetLastError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(libraryPath)) << "a first start makes the empty library";

    m_window->GetAction(MainWindow::Action::NewModelFile)->trigger();
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    auto* tab = ShowTabFromSelector<Zelk::Components::ImplantsTabWidget>(QStringLiteral("Implants"), MainWindow::ImplantsTab);
    ASSERT_NE(tab, nullptr);
    // The program shows these dialogs without waiting; the test's dialogs record them, and the
    // test shows them as the program's own would.
    const auto showRecorded = [this](QDialog* dialog) {
        if (!dialog || !m_dialogs.shownDialogs.contains(dialog))
            return false;
        if (!dialog->isVisible())
            dialog->show();
        return QTest::qWaitForWindowExposed(dialog);
    };
    const auto button = [tab](const char* name) {
        QAction* action = tab->GetAction(name);
        return action ? qobject_cast<QToolButton*>(tab->GetMainToolBar()->widgetForAction(action)) : nullptr;
    };

    // The library in its manage mode: empty, with its commands to fill it enabled.
    QToolButton* open = button("Open implants library");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    Zelk::Components::ImplantsLibraryDialog* library = tab->GetLibraryDialog();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(showRecorded(library));
    EXPECT_EQ(library->GetProxy()->rowCount(), 0);
    EXPECT_TRUE(library->GetOkButton()->isVisible());
    ASSERT_NE(library->GetCreateAction(), nullptr);
    EXPECT_TRUE(library->GetCreateAction()->isEnabled());
    ASSERT_NE(library->GetImportAction(), nullptr);
    EXPECT_TRUE(library->GetImportAction()->isEnabled());
    auto* toolBar = library->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    auto* create = qobject_cast<QToolButton*>(toolBar->widgetForAction(library->GetCreateAction()));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);

    // The creator: names typed, a body of two segments, "Save".
    Zelk::Components::ImplantsCreatorDialog* creator = library->GetCreatorDialog();
    ASSERT_NE(creator, nullptr);
    ASSERT_TRUE(showRecorded(creator) || QTest::qWaitForWindowExposed(creator));
    TypeModel(creator, QStringLiteral("Clinic"), QStringLiteral("Standard"), QStringLiteral("S4"));
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(creator->GetSaveButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([creator] { return !creator->isVisible(); }, ZelkTest::kEffectWaitMs)) << "Save accepts";
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([library] { return library->GetProxy()->rowCount() == 1; }, ZelkTest::kEffectWaitMs));
    EXPECT_EQ(library->GetProxy()->index(0, Zelk::Components::ImplantsLibraryDialog::ModelColumn).data().toString(),
        QStringLiteral("S4"));
    EXPECT_TRUE(QFileInfo::exists(libraryPath)) << "the library is kept on disk";
    QTest::mouseClick(library->GetOkButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([library] { return !library->isVisible(); }, ZelkTest::kEffectWaitMs));

    // On the panoramic layout "Add implant" offers it and places it.
    QToolButton* panoramic = ToolButtonFor(m_window.get(), m_window->GetAction(MainWindow::Action::PanoramicView));
    ASSERT_NE(panoramic, nullptr);
    ASSERT_TRUE(panoramic->isEnabled());
    QTest::mouseClick(panoramic, Qt::LeftButton);
    ASSERT_NE(qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout()), nullptr);
    QToolButton* add = button("Add implant");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    m_dialogs.shownDialogs.clear();
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(showRecorded(library));
    UseLibraryRow(library, QStringLiteral("S4"));
    ASSERT_FALSE(HasFatalFailure());
    const Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    EXPECT_EQ(static_cast<Zelk::Implants::Implant*>(ItemsOf(scene).GetImplants().front())->GetDefinition()->name, L"S4");

    // The drill-guide report, printed to a file and read back.
    const QString pdf = m_dir.FilePath(QStringLiteral("guide.pdf"));
    const QStringList words = PrintedDrillGuideWords(pdf);
    ASSERT_FALSE(HasFatalFailure());
    // The implant page names the library model (producer, line, model) and gives its body's size.
    const QString text = words.join(' ');
    const Zelk::Implants::ImplantDefinition* model = ImplantsLibrary::Instance()->GetDefinition(0);
    ASSERT_NE(model, nullptr);
    const Zelk::Implants::ImplantLayer* body = model->GetLayer(0);
    ASSERT_NE(body, nullptr);
    const double length = std::accumulate(body->heightVector.begin(), body->heightVector.end(), 0.0);
    ASSERT_GT(body->GetFirstRadius(), 0.0);
    ASSERT_GT(length, 0.0);
    const auto twoDecimals = [](double value) { return QString::number(value, 'f', 2); };
    for (const QString& line : { QStringLiteral("Producer : Clinic"), QStringLiteral("Line : Standard"),
             QStringLiteral("Implant : S4"),
             QStringLiteral("Implant diameter : %1").arg(twoDecimals(2.0 * body->GetFirstRadius())),
             QStringLiteral("Implant height : %1").arg(twoDecimals(length)) })
        EXPECT_TRUE(text.contains(line + QLatin1Char(' '))) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
}

// A folder of the phantom's series, one slice without its position, and the scout of its study, which
// the user chooses: the series loads, and the warning after the import names the scout and the
// slice placed by its number, in the program's language.
TEST_F(DicomLayoutRoadTest, AScoutChosenLoadsTheSeriesAndTheWarningSaysSo)
{
    const QString folder = m_dir.FilePath(QStringLiteral("phantom"));
    ASSERT_TRUE(WritePhantom(m_dir, folder, 5));
    ASSERT_TRUE(WriteScout(m_dir, QDir(folder).filePath(QStringLiteral("scout.dcm"))));
    const struct {
        const char* language;
        QString warning;
    } cases[] = {
        { nullptr,
            QStringLiteral("Loading warning / The series was loaded with these remarks:\nscout.dcm is a localizer (scout) and was left out; the series of its study "
                           "beside it was loaded; 1 of 24 slices give no position; each was placed by its instance "
                           "number between its neighbours (ct005.dcm)") },
        { "fr",
            QStringLiteral("Avertissement de chargement / La série a été chargée avec ces remarques :\nscout.dcm est un repérage (scout) et a été écarté ; la série "
                           "de son étude à côté a été chargée; 1 des 24 coupes ne donnent pas de position ; chacune a "
                           "été placée par son numéro d'instance entre ses voisines (ct005.dcm)") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language ? c.language : "en");
        QTranslator translator;
        if (c.language) {
            ASSERT_TRUE(translator.load(
                ZelkTest::ProgramLanguageFile(c.language)));
            QCoreApplication::installTranslator(&translator);
        }
        m_dialogs.warnings.clear();
        m_dialogs.nextFile = QDir(folder).filePath(QStringLiteral("scout.dcm"));
        m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
        Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = false;
        QAction* import = ImportDicomEntry();
        ASSERT_NE(import, nullptr);
        import->trigger();
        Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = true;
        QApplication::processEvents();
        QCoreApplication::removeTranslator(&translator);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
        EXPECT_EQ(volume.GetLayerCount(), unsigned(kSlices)) << "the axial series, not the scout";
        EXPECT_EQ(m_dialogs.warnings, QStringList { c.warning });
    }
}

// The Filters tab after an import, as the user finds it: "Create" under "Create 3D object" builds the
// surface of the volume window behind the progress dialog "Creating 3D object", which counts its
// steps; the object stands in the Objects 3D tab, and one undo takes it away again.
TEST_F(DicomLayoutRoadTest, FiltersTabCreatesTheVolumesSurface)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    auto* filters = m_window->findChild<Zelk::Components::FilterTabWidget*>();
    ASSERT_NE(filters, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([filters] { return filters->isVisible(); }, 20000)) << "the import shows the Filters tab";
    QPushButton* create = filters->GetCreateButton();
    ASSERT_TRUE(create->isVisible());
    ASSERT_TRUE(create->isEnabled());
    Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    const std::size_t before = ItemsOf(scene).GetObjects().size();
    const int criticalsBefore = m_dialogs.criticals.size();
    const int undosBefore = History().GetUndoCount();

    // What the progress dialog shows while the work runs: each step it is given moves its bar, in
    // the window's thread, however slowly the work goes.
    QStringList labels;
    int highest = 0, maximum = 0;
    QProgressDialog* progress = m_window->GetProgressDialog();
    auto* bar = progress->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    const QMetaObject::Connection watch = QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
        if (!progress->isVisible())
            return;
        if (!labels.contains(progress->labelText()))
            labels << progress->labelText();
        highest = std::max(highest, value);
        maximum = std::max(maximum, progress->maximum());
    });
    QTest::mouseClick(create, Qt::LeftButton, Qt::NoModifier, create->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ItemsOf(scene).GetObjects().size() == before + 1; }, 20000))
        << ItemsOf(scene).GetObjects().size() << " objects; " << m_dialogs.criticals.join('\n').toStdString();
    QObject::disconnect(watch);
    EXPECT_EQ(m_dialogs.criticals.size(), criticalsBefore);
    EXPECT_TRUE(labels.contains(QStringLiteral("Creating 3D object"))) << labels.join(", ").toStdString();
    EXPECT_GT(maximum, 1) << "steps, not only a busy bar";
    EXPECT_GT(highest, 0);
    EXPECT_EQ(History().GetUndoCount(), undosBefore + 1) << "one undo step";

    // The Objects 3D tab lists it.
    auto* objects = ShowTabFromSelector<Zelk::Components::Objects3DTabWidget>(QStringLiteral("Object 3D"), MainWindow::Objects3DTab);
    ASSERT_NE(objects, nullptr);
    const auto listed = [objects] {
        int n = 0;
        for (QListWidget* list : objects->findChildren<QListWidget*>())
            for (int row = 0; row < list->count(); ++row)
                n += list->item(row)->text().startsWith(QStringLiteral("Volume range"));
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == 1; }, ZelkTest::kEffectWaitMs)) << listed();
    // A row the user sees and ticks as any object's: its check box hides the surface.
    QListWidget* rowList = nullptr;
    QListWidgetItem* row = nullptr;
    for (QListWidget* list : objects->findChildren<QListWidget*>())
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(QStringLiteral("Volume range"))) {
                rowList = list;
                row = list->item(r);
            }
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(rowList->isVisible());
    EXPECT_FALSE(row->isHidden());
    EXPECT_EQ(row->checkState(), Qt::Checked);
    Zelk::Geometry::Moveable* surface = ItemsOf(scene).GetObjects().back();
    ASSERT_TRUE(surface->IsVisible());
    const QRect box = rowList->visualItemRect(row);
    QTest::mouseClick(rowList->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(box.left() + box.height() / 2, box.center().y()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !surface->IsVisible(); }, ZelkTest::kEffectWaitMs)) << "the row's check box hides the surface";
    Trigger(MainWindow::Action::Undo);
    EXPECT_TRUE(surface->IsVisible());
    Trigger(MainWindow::Action::Undo);
    EXPECT_EQ(ItemsOf(scene).GetObjects().size(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == 0; }, ZelkTest::kEffectWaitMs)) << "undo takes it out of the list";
}

namespace {

// Answers the next modal item choice with the item, once the window system shows it; an empty
// item cancels it. look sees the dialog first.
void AnswerItemChoice(const QString& item, std::function<void(QInputDialog*)> look = {})
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, item, look] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (look)
            look(dialog);
        if (item.isEmpty()) {
            dialog->reject();
        } else {
            dialog->setTextValue(item);
            dialog->accept();
        }
        poll->deleteLater();
    });
    poll->start(20);
}


} // namespace

// The panoramic layout's slice view: its "Panoramic curve" text answered "Maxilla" lays the jaw's
// default curve, "Remove all points" clears it and the pick tool's clicks place a curve of the
// user's own. Saved and opened again, the case shows that curve and the text says so.
// A case of a series alone, saved and opened again from the File menu, comes back on the layout
// its import showed: its slices and the Filters tab, not six empty 3D views. A case with models
// still opens on the six views.
TEST_F(DicomLayoutRoadTest, ACaseOfASeriesAloneOpensAgainOnItsSlices)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    const QString saved = m_dir.FilePath(QStringLiteral("series alone.vexa"));
    m_dialogs.nextSaveFile = saved;
    Trigger(MainWindow::Action::SaveStudyAs);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ZelkTest::WaitForEffect([&] { return QFileInfo::exists(saved); });
    ASSERT_TRUE(QFileInfo::exists(saved));
    Trigger(MainWindow::Action::CloseStudy);
    ASSERT_EQ(m_window->GetStudy(), nullptr);

    const struct {
        QString path;
        bool slices;
    } rows[] = { { saved, true }, { m_studyPath, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        m_dialogs.nextFile = row.path;
        m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
        Trigger(MainWindow::Action::LoadZELKFile);
        ASSERT_NE(m_window->GetStudy(), nullptr);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        QApplication::processEvents();
        EXPECT_EQ(m_window->GetCurrentLayout() == Dicom(), row.slices);
        EXPECT_EQ(Dicom()->isVisible(), row.slices);
        EXPECT_EQ(m_window->GetTab(MainWindow::FilterTab)->IsTabVisible(), row.slices);
        EXPECT_EQ(m_window->GetCurrentLayout() == m_window->GetLayout(MainWindow::SixView), !row.slices);
    }
}

// A case of a series opened in a window that never showed its slices has nothing to undo: the
// slices' first fit to their panes was an undo step, and undone it left the slices blank.
TEST_F(DicomLayoutRoadTest, ACaseOfASeriesOpenedInANewWindowHasNothingToUndo)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    const QString saved = m_dir.FilePath(QStringLiteral("series.vexa"));
    m_dialogs.nextSaveFile = saved;
    Trigger(MainWindow::Action::SaveStudyAs);
    ZelkTest::WaitForEffect([&] { return QFileInfo::exists(saved); });
    ASSERT_TRUE(QFileInfo::exists(saved));
    Trigger(MainWindow::Action::CloseStudy);

    // The next day's window, as the program starts again.
    m_window.reset();
    History().Clear();
    OpenWindow(1100, 860);
    ASSERT_TRUE(ShowWindow());
    m_dialogs.nextFile = saved;
    Trigger(MainWindow::Action::LoadZELKFile);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    ZelkTest::WaitForEffect([&] { return m_window->GetCurrentLayout() == Dicom() && Dicom()->isVisible(); });
    ASSERT_EQ(m_window->GetCurrentLayout(), Dicom());
    QApplication::processEvents();
    m_window->ComponentsChanged();
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::Undo)->isEnabled());
    EXPECT_EQ(History().GetUndoCount(), 0);
}

// The slices' corner writes the slab's thickness in the numbers of the rest of the window: a German
// desktop's comma ("Th: 0.00 mm" stood beside "0,00" in the object tab), the point where the
// settings choose it.
TEST_F(DicomLayoutRoadTest, TheSlicesWriteTheirThicknessInTheWindowsNumbers)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    const QLocale kept;
    const std::pair<QLocale, const char*> rows[] = { { QLocale(QLocale::German, QLocale::Germany), "Th: 0,00 mm" },
        { QLocale::c(), "Th: 0.00 mm" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.second);
        QLocale::setDefault(row.first);
        for (DICOMWidget* slice : { Dicom()->GetCoronalView(), Dicom()->GetAxialView(), Dicom()->GetSagittalView() }) {
            ASSERT_TRUE(slice->isVisible());
            slice->repaint();
            EXPECT_FALSE(slice->GetThicknessTextRect().isEmpty());
            EXPECT_EQ(slice->GetThicknessText(), QLatin1String(row.second));
        }
    }
    QLocale::setDefault(kept);
}

TEST_F(DicomLayoutRoadTest, APanoramicCurveIsClickedInAndComesBackWithTheCase)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    QAction* panoramic = m_window->GetAction(MainWindow::Action::PanoramicView);
    const auto showPanoramic = [&]() -> Zelk::Components::PanoramicViewWidget* {
        QToolButton* button = ToolButtonFor(m_window.get(), panoramic);
        if (!button || !button->isEnabled())
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        auto* layout = qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout());
        if (layout)
            ZelkTest::WaitForEffect([&] {
                return layout->isVisible() && !layout->GetSliceView()->GetPanoramicCurveTextRect().isEmpty();
            });
        return layout;
    };
    Zelk::Components::PanoramicViewWidget* layout = showPanoramic();
    ASSERT_NE(layout, nullptr);
    DICOMWidget* slice = layout->GetSliceView();
    ASSERT_FALSE(slice->GetPanoramicCurveTextRect().isEmpty());
    EXPECT_EQ(slice->GetPanoramicCurveText(), QStringLiteral("Panoramic curve: Off"));

    const auto curve = [this]() -> const Zelk::Layers::PanoramicCurves& {
        return m_window->GetStudy()->GetLayerContainer().viewState.panoramicCurves;
    };
    AnswerItemChoice(QStringLiteral("Maxilla"));
    QTest::mouseClick(slice, Qt::LeftButton, Qt::NoModifier, slice->GetPanoramicCurveTextRect().center());
    ZelkTest::WaitForEffect([&] { return slice->GetPanoramicCurveText() == QStringLiteral("Panoramic curve: Maxilla"); });
    EXPECT_EQ(slice->GetPanoramicCurveText(), QStringLiteral("Panoramic curve: Maxilla"));
    EXPECT_EQ(curve().GetCurrentJaw(), 0);
    EXPECT_EQ(curve().GetCurve(0).controlPoints.size(), 5u) << "the default curve";

    const QPoint middle(slice->width() / 2, slice->height() / 2);
    const QStringList offered = ZelkTest::RightClickMenu(slice, { QStringLiteral("Remove all points") }, QPoint(middle.x(), slice->height() - 10));
    EXPECT_TRUE(offered.contains(QStringLiteral("Remove all points"))) << offered.join(", ").toStdString();
    ASSERT_TRUE(curve().GetCurve(0).controlPoints.empty());

    QToolButton* pick = ToolButtonFor(m_window.get(), m_window->GetAction(MainWindow::Action::PickPoint));
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->isEnabled());
    QTest::mouseClick(pick, Qt::LeftButton);
    ASSERT_EQ(slice->GetViewState().viewTool, int(Zelk::Components::ImageWidget::PickPoint));
    const int undos = History().GetUndoCount();
    const QPoint clicks[] = { middle + QPoint(-slice->width() / 4, 0), middle + QPoint(0, -slice->height() / 5),
        middle + QPoint(slice->width() / 4, 0) };
    for (const QPoint& at : clicks)
        QTest::mouseClick(slice, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(curve().GetCurve(0).controlPoints.size(), 3u);
    EXPECT_EQ(History().GetUndoCount(), undos + 3) << "one step per point";
    EXPECT_EQ(slice->GetPanoramicPointMarks().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(slice->GetPanoramicPointMarks()[i].x, clicks[i].x(), 1.5) << i;
        EXPECT_NEAR(slice->GetPanoramicPointMarks()[i].y, clicks[i].y(), 1.5) << i;
    }
    EXPECT_GT(m_window->GetStudy()->GetLayerContainer().GetPanoramicCurveLength(), 0.0f);
    Trigger(MainWindow::Action::Undo);
    EXPECT_EQ(curve().GetCurve(0).controlPoints.size(), 2u);
    Trigger(MainWindow::Action::Redo);
    ASSERT_EQ(curve().GetCurve(0).controlPoints.size(), 3u);
    const std::vector<Zelk::Math::Point> placed = curve().GetCurve(0).controlPoints;

    const QString saved = m_dir.FilePath(QStringLiteral("curve.vexa"));
    m_dialogs.nextSaveFile = saved;
    Trigger(MainWindow::Action::SaveStudyAs);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ZelkTest::WaitForEffect([&] { return QFileInfo::exists(saved); });
    ASSERT_TRUE(QFileInfo::exists(saved));
    Trigger(MainWindow::Action::CloseStudy);
    ZelkTest::WaitForEffect([this] { return m_window->GetStudy() == nullptr; });
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    m_dialogs.nextFile = saved;
    Trigger(MainWindow::Action::OpenStudy);
    ZelkTest::WaitForEffect(
        [this] { return m_window->GetStudy() && m_window->GetStudy()->GetLayerContainer().GetLayerCount() > 0; });
    ASSERT_NE(m_window->GetStudy(), nullptr);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_EQ(curve().GetCurve(0).controlPoints, placed);

    if (m_window->GetCurrentLayout() != layout || !layout->isVisible()) {
        ASSERT_EQ(showPanoramic(), layout);
    }
    slice->update();
    ZelkTest::WaitForEffect([&] { return slice->GetPanoramicPointMarks().size() == 3u; });
    EXPECT_EQ(slice->GetPanoramicCurveText(), QStringLiteral("Panoramic curve: Maxilla"));
    EXPECT_EQ(slice->GetPanoramicPointMarks().size(), 3u) << "the reopened curve is drawn";
}

// In French the curve choice's title, "Définir la courbe panoramique", is not elided by the window
// manager: the dialog is as wide as the title in bold beside the title bar's icon and three buttons.
TEST_F(DicomLayoutRoadTest, TheCurveChoiceIsWideEnoughForItsTitle)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    QTranslator french;
    ASSERT_TRUE(french.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_fr.qm")));
    QCoreApplication::installTranslator(&french);
    DICOMWidget* axial = Dicom()->GetAxialView();
    axial->update();
    ZelkTest::WaitForEffect([&] { return axial->GetPanoramicCurveText().startsWith(QStringLiteral("Courbe")); });
    QString title;
    int width = 0, needed = 0;
    AnswerItemChoice(QString(), [&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        width = dialog->width();
        QFont bold = dialog->font();
        bold.setBold(true);
        const int bar = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
        needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * bar;
    });
    QTest::mouseClick(axial, Qt::LeftButton, Qt::NoModifier, axial->GetPanoramicCurveTextRect().center());
    ZelkTest::WaitForEffect([&] { return !title.isEmpty(); });
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(title, QStringLiteral("Définir la courbe panoramique"));
    EXPECT_GE(width, needed);
    EXPECT_TRUE(axial->GetPanoramicCurveText().endsWith(QStringLiteral("Off"))) << "cancelled: still off";
}

// A CT case just imported, on a machine without a print service: Measurements > "Print
// measurements" and its shortcut Shift+M, pressed over the 3D view, both bring up the preview of
// the model's measurements.
TEST_F(DicomLayoutRoadTest, PrintMeasurementsShowsItsPreviewFromTheMenuAndTheShortcut)
{
    ImportPhantom();
    ASSERT_FALSE(HasFatalFailure());
    QMenu* menu = m_window->findChild<QMenu*>(QStringLiteral("MeasurementsMenu"));
    ASSERT_NE(menu, nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Print measurements"))
            entry = action;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled()) << "a case is open";
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Shift+M")));

    // The preview as the user sees it: up on the screen, its page drawn.
    QStringList seen;
    int printed = 0;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview, ZelkTest::kEffectWaitMs));
        const QString pdf = m_dir.FilePath(QStringLiteral("measurements-%1.pdf").arg(++printed));
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        emit preview->paintRequested(preview->printer());
        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
            words << word.text;
        QFile::remove(pdf);
        seen << preview->windowTitle() + QStringLiteral(" | ") + words.join(' ');
        preview->hide();
    };
    const int runs = m_dialogs.dialogsRun;
    menu->popup(m_window->mapToGlobal(QPoint(40, 40)));
    // The click goes to the open menu itself: it waits for the menu to be the open popup, not for the
    // X server, which other programs' windows can keep busy, to say the popup is drawn.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu && menu->isVisible(); },
        ZelkTest::kEffectWaitMs))
        << "the menu did not open";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_dialogs.dialogsRun == runs + 1; }, ZelkTest::kEffectWaitMs)) << "from the menu";

    auto* view = m_window->GetCurrentLayout()->findChild<Zelk::Components::GLWidget*>();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() / 2, view->height() / 2));
    ASSERT_TRUE(PressKey(Qt::Key_M, Qt::ShiftModifier));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_dialogs.dialogsRun == runs + 2; }, ZelkTest::kEffectWaitMs)) << "from the shortcut";
    m_dialogs.beforeAccept = nullptr;

    ASSERT_EQ(seen.size(), 2);
    for (const QString& shown : seen) {
        EXPECT_TRUE(shown.contains(QStringLiteral("Model measurements"))) << shown.toStdString();
        // Nothing is measured on the CT case yet: the analyses say so.
        EXPECT_TRUE(shown.contains(QStringLiteral("Bolton entire index: not measured"))) << shown.toStdString();
    }
}

namespace {

// The entry of a menu of the bar that shows the text.
QAction* MenuEntryShowing(QMenuBar* bar, const QString& shown)
{
    for (QAction* menu : bar->actions())
        if (menu->menu())
            for (QAction* entry : menu->menu()->actions())
                if (HandbookPages::Displayed(entry->text()) == shown)
                    return entry;
    return nullptr;
}

// The implant page's road, in each language the handbook has pages for: the program's texts in that
// language, installed before the window is made as a user's start installs them.
class ImplantPageRoadTest : public DicomLayoutRoadTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_language.Install(GetParam())) << GetParam();
        DicomLayoutRoadTest::SetUp();
    }
    PageLanguage m_language;
};

} // namespace

// The handbook's implant page, step by step in its words, on a fresh library: a CT imported and made
// a 3D object, the panoramic curve laid from the axial pane's text, a model made in the library, an
// implant of it placed from the panoramic view's menu, and the drill-guide report printed and read
// back with the model on its implant page.
TEST_P(ImplantPageRoadTest, AnImplantIsPlannedOnTheCurveAndItsDrillGuidePrintedAsThePageSays)
{
    using Zelk::Implants::ImplantsLibrary;
    HandbookPages::Road road(QLatin1String(GetParam()), QStringLiteral("tab-implants.html"));
    const TestLibrary testLibrary(m_dir.FilePath(QStringLiteral("Implants.il")), m_dir.FilePath(QStringLiteral("Idle.il")));
    ASSERT_EQ(ImplantsLibrary::Instance()->GetDefinitionCount(), 0u);

    // File > "Import DICOM files" on the phantom's series.
    const QString folder = m_dir.FilePath(QStringLiteral("phantom"));
    ASSERT_TRUE(WritePhantom(m_dir, folder)) << "python3-pydicom from scripts/install-deps.sh";
    QAction* import = MenuEntryShowing(m_window->menuBar(), road.Take("Import DICOM files"));
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->isEnabled());
    m_dialogs.nextFile = QDir(folder).filePath(QStringLiteral("ct012.dcm"));
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = false;
    import->trigger();
    Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = true;
    ASSERT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), unsigned(kSlices));

    // "Create" under "Create 3D object" in the filters tab.
    auto* filters = m_window->findChild<Zelk::Components::FilterTabWidget*>();
    ASSERT_NE(filters, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([filters] { return filters->isVisible(); }, 20000));
    QPushButton* create = filters->GetCreateButton();
    EXPECT_EQ(HandbookPages::Displayed(create->text()), road.Take("Create"));
    Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    const std::size_t objects = ItemsOf(scene).GetObjects().size();
    QTest::mouseClick(create, Qt::LeftButton, Qt::NoModifier, create->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ItemsOf(scene).GetObjects().size() == objects + 1; }, 20000)) << "the 3D object";

    // "Implants" in the tab selector.
    auto* tab = ShowTabFromSelector<Zelk::Components::ImplantsTabWidget>(road.Take("Implants"), MainWindow::ImplantsTab);
    ASSERT_NE(tab, nullptr);

    // A left click on the axial pane's "Panoramic curve: Off", the jaw chosen.
    DICOMWidget* axial = Dicom()->GetAxialView();
    ASSERT_TRUE(Dicom()->isVisible());
    ZelkTest::WaitForEffect([axial] { return !axial->GetPanoramicCurveTextRect().isEmpty(); });
    ASSERT_FALSE(axial->GetPanoramicCurveTextRect().isEmpty()) << "the text is drawn";
    const QString curveText = road.Take("Panoramic curve");
    EXPECT_EQ(axial->GetPanoramicCurveText(), curveText + QStringLiteral(": ") + road.Take("Off"));
    const QString maxilla = road.Take("Maxilla");
    AnswerItemChoice(maxilla);
    QTest::mouseClick(axial, Qt::LeftButton, Qt::NoModifier, axial->GetPanoramicCurveTextRect().center());
    ZelkTest::WaitForEffect([&] { return axial->GetPanoramicCurveText() == curveText + QStringLiteral(": ") + maxilla; });
    EXPECT_EQ(axial->GetPanoramicCurveText(), curveText + QStringLiteral(": ") + maxilla);
    const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    EXPECT_GE(volume.viewState.panoramicCurves.GetCurve(0).controlPoints.size(), 3u) << "the jaw's curve";

    // The library to manage: "Open implants library", "Create new implant", the model typed, "Save", "Ok".
    const auto shownRecorded = [this](QDialog* dialog) {
        if (!dialog || !m_dialogs.shownDialogs.contains(dialog))
            return false;
        if (!dialog->isVisible())
            dialog->show();
        return QTest::qWaitForWindowExposed(dialog);
    };
    QAction* open = tab->GetAction("Open implants library");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(HandbookPages::Displayed(open->text()), road.Take("Open implants library"));
    auto* openButton = qobject_cast<QToolButton*>(tab->GetMainToolBar()->widgetForAction(open));
    ASSERT_NE(openButton, nullptr);
    QTest::mouseClick(openButton, Qt::LeftButton);
    Zelk::Components::ImplantsLibraryDialog* library = tab->GetLibraryDialog();
    ASSERT_TRUE(shownRecorded(library));
    auto* libraryBar = library->findChild<QToolBar*>();
    ASSERT_NE(libraryBar, nullptr);
    EXPECT_EQ(HandbookPages::Displayed(library->GetCreateAction()->text()), road.Take("Create new implant"));
    auto* createModel = qobject_cast<QToolButton*>(libraryBar->widgetForAction(library->GetCreateAction()));
    ASSERT_NE(createModel, nullptr);
    ASSERT_TRUE(createModel->isEnabled());
    QTest::mouseClick(createModel, Qt::LeftButton);
    Zelk::Components::ImplantsCreatorDialog* creator = library->GetCreatorDialog();
    ASSERT_NE(creator, nullptr);
    ASSERT_TRUE(shownRecorded(creator) || QTest::qWaitForWindowExposed(creator));
    TypeModel(creator, QStringLiteral("Clinic"), QStringLiteral("Standard"), QStringLiteral("S4"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(HandbookPages::Displayed(creator->GetSaveButton()->text()), road.Take("Save"));
    QTest::mouseClick(creator->GetSaveButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([library] { return library->GetProxy()->rowCount() == 1; }, ZelkTest::kEffectWaitMs));
    EXPECT_EQ(HandbookPages::Displayed(library->GetOkButton()->text()), road.Take("Ok"));
    QTest::mouseClick(library->GetOkButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([library] { return !library->isVisible(); }, ZelkTest::kEffectWaitMs));

    // "Panoramic view" from the Views tool bar.
    QAction* panoramic = m_window->GetAction(MainWindow::Action::PanoramicView);
    EXPECT_EQ(HandbookPages::Displayed(panoramic->text()), road.Take("Panoramic view"));
    QToolButton* panoramicButton = ToolButtonFor(m_window.get(), panoramic);
    ASSERT_NE(panoramicButton, nullptr);
    ASSERT_TRUE(panoramicButton->isEnabled());
    QTest::mouseClick(panoramicButton, Qt::LeftButton);
    auto* layout = qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    Zelk::Components::PanoramicWidget* view = layout->GetPanoramicView();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 20000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));

    // A right click on the panoramic view, "Add maxilla implant", the new model, "Use implant".
    const QString addUpper = road.Take("Add maxilla implant");
    const QString use = road.Take("Use implant");
    QStringList chooser;
    bool chosen = false;
    auto* poll = new QTimer(view);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        auto* dialog = qobject_cast<Zelk::Components::ImplantsLibraryDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        for (int row = 0; row < dialog->GetProxy()->rowCount(); ++row)
            chooser << dialog->GetProxy()->index(row, Zelk::Components::ImplantsLibraryDialog::ModelColumn).data().toString();
        EXPECT_EQ(HandbookPages::Displayed(dialog->GetUseButton()->text()), use);
        EXPECT_FALSE(dialog->GetCreateAction()->isEnabled()) << "greyed while choosing";
        chosen = chooser.contains(QStringLiteral("S4"));
        if (chosen)
            UseLibraryRow(dialog, QStringLiteral("S4"));
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(20);
    const QStringList offered = ZelkTest::RightClickMenu(view, { addUpper }, view->rect().center());
    delete poll;
    EXPECT_TRUE(offered.contains(addUpper)) << offered.join(", ").toStdString();
    EXPECT_TRUE(chosen) << "the chooser lists the library as it is now: " << chooser.join(", ").toStdString();
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    const auto* implant = static_cast<Zelk::Implants::Implant*>(ItemsOf(scene).GetImplants().front());
    EXPECT_EQ(implant->GetDefinition()->name, L"S4");
    EXPECT_EQ(implant->GetImplantParameters().jaw, 0);

    // File > "Print drill guide report", "I have created panoramic curve" ticked, "Print", the pages
    // printed into a PDF and read back.
    QAction* print = MenuEntryShowing(m_window->menuBar(), road.Take("Print drill guide report"));
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    const QString confirmation = road.Take("I have created panoramic curve");
    const QString printButton = road.Take("Print");
    const QString pdf = m_dir.FilePath(QStringLiteral("guide.pdf"));
    bool confirmed = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (auto* guide = qobject_cast<Zelk::Components::DrillGuideDialog*>(dialog)) {
            EXPECT_EQ(HandbookPages::Displayed(guide->GetConfirmation()->text()), confirmation);
            guide->GetConfirmation()->click();
            for (QPushButton* button : guide->findChildren<QPushButton*>())
                if (HandbookPages::Displayed(button->text()) == printButton && button->isEnabled())
                    confirmed = true;
            return;
        }
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr);
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        emit preview->paintRequested(preview->printer());
    };
    print->trigger();
    m_dialogs.beforeAccept = nullptr;
    EXPECT_TRUE(confirmed) << "Print is offered once the curve is confirmed";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
        words << word.text;
    for (const char* name : { "Clinic", "Standard", "S4" })
        EXPECT_TRUE(words.contains(QLatin1String(name))) << name << " in " << words.join(' ').toStdString();
    EXPECT_TRUE(road.Finished());
}

INSTANTIATE_TEST_SUITE_P(Handbook, ImplantPageRoadTest, ::testing::Values("en", "pl"));

namespace {

// The centre of the pixels a view draws in the grey of bone, each among four of that grey (no
// letter's edge); false when it draws none.
bool BoneCentre(const QImage& picture, int boneGrey, int tissueGrey, QPointF& centre)
{
    const auto isBone = [&](int x, int y) {
        const QRgb pixel = picture.pixel(x, y);
        const int g = Grey(pixel);
        return qRed(pixel) == qBlue(pixel) && qGreen(pixel) == qBlue(pixel) && std::abs(g - boneGrey) < std::abs(g - tissueGrey)
            && std::abs(g - boneGrey) < 25;
    };
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 1; y + 1 < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x)
            if (isBone(x, y) && isBone(x - 1, y) && isBone(x + 1, y) && isBone(x, y - 1) && isBone(x, y + 1)) {
                sx += x;
                sy += y;
                ++count;
            }
    if (count < 20)
        return false;
    centre = QPointF(sx / count, sy / count);
    return true;
}

} // namespace

// A series taken with the gantry tilted 20 degrees holds a bone marker off its middle. The curve is
// clicked through the marker where the panoramic layout's slice shows it, an implant is added on the
// marker where the panoramic view shows it and the drill-guide report is printed: the implant stands
// where the files put the marker, within half a voxel and the clicks' slack.
TEST_F(DicomLayoutRoadTest, AnImplantOnATiltedSeriesStandsOnTheBoneWhereTheFilesPutIt)
{
    const TestLibrary testLibrary(m_dir.FilePath(QStringLiteral("Implants.il")), m_dir.FilePath(QStringLiteral("Idle.il")));
    ASSERT_TRUE(Zelk::Implants::ImplantsLibrary::Instance()->AddDefinition(LibraryImplant(10.0)));
    const double c20 = std::cos(20 * Zelk::Math::kPi / 180), s20 = std::sin(20 * Zelk::Math::kPi / 180);
    const double row[3] = { 1, 0, 0 }, column[3] = { 0, c20, s20 };
    // The marker's centre in the patient (mm): off the middle across, at about the middle's height.
    const double marker[3] = { 10.0, 20.0, 17.0 };
    constexpr double kHalfMarker = 3.0;
    const QString folder = m_dir.FilePath(QStringLiteral("tilted-marker"));
    ASSERT_TRUE(WriteTurnedSeries(m_dir, folder, row, column, [&](const double p[3]) {
        return std::fabs(p[0] - marker[0]) < kHalfMarker && std::fabs(p[1] - marker[1]) < kHalfMarker
            && std::fabs(p[2] - marker[2]) < kHalfMarker;
    })) << "python3-pydicom from scripts/install-deps.sh";
    m_dialogs.warnings.clear();
    ImportFile(QDir(folder).filePath(QStringLiteral("ct012.dcm")), -1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.front().contains(QLatin1String("the gantry tilted by 20.0 degrees")))
        << m_dialogs.warnings.front().toStdString();
    ASSERT_NE(ShowTabFromSelector<Zelk::Components::ImplantsTabWidget>(QStringLiteral("Implants"), MainWindow::ImplantsTab), nullptr);

    // The panoramic layout from the Views tool bar; its slice's curve text answered "Maxilla", the
    // default curve removed and the pick tool's three clicks across the marker.
    QToolButton* panoramicButton = ToolButtonFor(m_window.get(), m_window->GetAction(MainWindow::Action::PanoramicView));
    ASSERT_NE(panoramicButton, nullptr);
    ASSERT_TRUE(panoramicButton->isEnabled());
    QTest::mouseClick(panoramicButton, Qt::LeftButton);
    auto* layout = qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    DICOMWidget* slice = layout->GetSliceView();
    ZelkTest::WaitForEffect([&] { return layout->isVisible() && !slice->GetPanoramicCurveTextRect().isEmpty(); });
    ASSERT_FALSE(slice->GetPanoramicCurveTextRect().isEmpty());
    AnswerItemChoice(QStringLiteral("Maxilla"));
    QTest::mouseClick(slice, Qt::LeftButton, Qt::NoModifier, slice->GetPanoramicCurveTextRect().center());
    ZelkTest::WaitForEffect([&] { return slice->GetPanoramicCurveText() == QStringLiteral("Panoramic curve: Maxilla"); });
    const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    const auto& curve = volume.viewState.panoramicCurves.GetCurve(0);
    ZelkTest::RightClickMenu(slice, { QStringLiteral("Remove all points") }, QPoint(slice->width() / 2, slice->height() - 10));
    ASSERT_TRUE(curve.controlPoints.empty());
    QToolButton* pick = ToolButtonFor(m_window.get(), m_window->GetAction(MainWindow::Action::PickPoint));
    ASSERT_NE(pick, nullptr);
    QTest::mouseClick(pick, Qt::LeftButton);
    // The greys of bone and tissue through the volume's window.
    ASSERT_LT(volume.viewState.imageRange[0], volume.viewState.imageRange[1]);
    const int boneGrey = WindowGrey(volume, kBone), tissueGrey = WindowGrey(volume, kTissue);
    ASSERT_GT(boneGrey, tissueGrey + 40);
    QPointF onSlice;
    ZelkTest::WaitForEffect([&] { return BoneCentre(slice->grab().toImage(), boneGrey, tissueGrey, onSlice); });
    ASSERT_TRUE(BoneCentre(slice->grab().toImage(), boneGrey, tissueGrey, onSlice)) << "the marker in the slice";
    const int across = slice->width() / 4;
    for (const int dx : { -across, 0, across })
        QTest::mouseClick(slice, Qt::LeftButton, Qt::NoModifier, onSlice.toPoint() + QPoint(dx, 0));
    ASSERT_EQ(curve.controlPoints.size(), 3u);

    // A right click on the marker in the panoramic view, "Add maxilla implant", the model, "Use implant".
    Zelk::Components::PanoramicWidget* view = layout->GetPanoramicView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QPointF onSection;
    ZelkTest::WaitForEffect([&] { return BoneCentre(view->grab().toImage(), boneGrey, tissueGrey, onSection); });
    ASSERT_TRUE(BoneCentre(view->grab().toImage(), boneGrey, tissueGrey, onSection)) << "the marker in the panoramic view";
    bool chosen = false;
    auto* poll = new QTimer(view);
    QObject::connect(poll, &QTimer::timeout, poll, [&chosen, poll] {
        auto* dialog = qobject_cast<Zelk::Components::ImplantsLibraryDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        UseLibraryRow(dialog, QStringLiteral("P10"));
        chosen = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(20);
    const QStringList offered = ZelkTest::RightClickMenu(view, { QStringLiteral("Add maxilla implant") }, onSection.toPoint());
    delete poll;
    ASSERT_TRUE(chosen) << offered.join(", ").toStdString() << " at " << onSection.x() << " " << onSection.y();
    Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);

    // File > "Print drill guide report", read back with the implant's model on its page.
    const QString pdf = m_dir.FilePath(QStringLiteral("guide.pdf"));
    const QStringList words = PrintedDrillGuideWords(pdf);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : { "One", "P10" })
        EXPECT_TRUE(words.contains(QLatin1String(name))) << name << " in " << words.join(' ').toStdString();

    // The implant's axis starts at the clicked point, lifted along the axis by the body's offset
    // and a little more; that point in the volume's voxels, then in the patient: the volume holds
    // the series' pixels from the least X and Y and the greatest Z of them, its layers falling.
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    const auto* implant = static_cast<Zelk::Implants::Implant*>(ItemsOf(scene).GetImplants().front());
    const Zelk::Math::Matrix m = implant->Zelk::Geometry::Moveable::GetMatrix();
    const double lift = implant->GetDefinition()->GetBodyOffset() + Zelk::Implants::ImplantInserter::kLift;
    const Zelk::Math::Point clicked(float(m[12] - m[8] * lift), float(m[13] - m[9] * lift), float(m[14] - m[10] * lift));
    const Zelk::Math::Point voxel = volume.VolumePointToVoxel(Zelk::Layers::LayerContainer::SceneToVolume(clicked));
    float size[3];
    volume.GetVoxelSize(0, size[0], size[1], size[2]);
    const double top = (kSlices - 1) + (kSize - 1) * s20;
    const double patient[3] = { voxel.x * size[0], voxel.y * size[1], top - voxel.z * size[2] };
    // Each click lands within a pixel of the marker's centre as the view draws it (the centre of its
    // bright patch, the pane's rows taken whole): a pixel and a half of the coarser view.
    const double slack = 1.5 * std::max(slice->GetViewState().scale, view->GetViewState().scale);
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(patient[a], marker[a], 0.5 * size[a] + slack) << "axis " << a << ", voxel " << voxel.x << " " << voxel.y
                                                                  << " " << voxel.z;
}
