/*
 * Lets the user trace an outline with mouse presses and writes it, with one reference point, to
 * one of four fixed files. OpenTemplator resets the drawing state and runs the dialog; Press then
 * feeds both the outline and the marker that the view redraws. The double click sets the closed
 * flag, which changes what later presses do and lets the save buttons work. SaveTemplate copies
 * the drawn points into a ToothTemplate and reports a failed write.
 */
#include "programs/Byx_old/windows/TemplateEditor.h"

#include "programs/Byx_old/model/Figures2D.h"
#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/model/ToothTemplate.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/older/ChosenFile.h"
#include "programs/older/LanguageTable.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

namespace ByxOld {

namespace {

const char* const kTemplateCaptions[4] = { "Salva incisivo sup.", "Salva incisivo inf.", "Salva molare sup.", "Salva molare inf." };

} // namespace

// The window flags keep the title but leave out the close button.
TemplateEditor::TemplateEditor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_outline(std::make_shared<Polilinea3D>())
    , m_marker(std::make_shared<Cerchio2D>())
    , m_view(std::make_shared<Vista>())
{
    setObjectName(QStringLiteral("Templator"));
    setWindowTitle(QStringLiteral("Morvik 3 - Template editor"));
    setModal(true);
    resize(640, 560);
    // Press assigns through these pointers, so each slot needs its point before the first press.
    for (auto& point : m_points)
        point = std::make_shared<Punto3D>();
    auto* layout = new QVBoxLayout(this);
    m_picture = new DrawingArea(this);
    m_picture->setMinimumSize(600, 440);
    layout->addWidget(m_picture, 1);
    auto* buttons = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* save = new QPushButton(QString::fromLatin1(kTemplateCaptions[i]), this);
        save->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(save, 0, i);
        // The index is captured by value, so each button keeps its own file. A click on an open
        // outline does nothing, and a failed write leaves the dialog up with the drawing intact.
        connect(save, &QPushButton::clicked, this, [this, i]() {
            // A template is an outline that has been closed.
            if (m_closed && SaveTemplate(FileOf(i)))
                accept();
        });
    }
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    auto* background = new QPushButton(QStringLiteral("Carica sfondo"), this);
    background->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(background, 1, 0, 1, 2);
    buttons->addWidget(cancel, 1, 2, 1, 2);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this]() {
        if (Zelk::Components::UserDialogs::Current().AskYesNo(this, QStringLiteral("Template editor"), QStringLiteral("Annullamento operazione - Sicuro ?")))
            reject();
    });
    connect(background, &QPushButton::clicked, this, &TemplateEditor::Background);
    m_picture->redraw = [this]() { m_view->Refresh(true); };
    m_picture->mouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { Press(x, y); };
    // Both flags are needed: chiuso belongs to the outline figure, m_closed switches Press to
    // placing the marker and enables saving.
    m_picture->doubleClick = [this]() {
        m_outline->chiuso = true;
        m_closed = true;
        m_picture->Invalidate();
    };
}

TemplateEditor::~TemplateEditor() = default;

QString TemplateEditor::FileOf(int button)
{
    // The number is one above the button index, padded to three digits: button 0 gives
    // TEMPL001.TEM, button 3 gives TEMPL004.TEM.
    return QDir(ToothTemplate::UserFolder()).filePath(QStringLiteral("TEMPL%1.TEM").arg(button + 1, 3, 10, QLatin1Char('0')));
}

// Everything a former session drew is reset here, so one editor can be opened repeatedly.
// m_backgroundFile is kept, and the next picture dialog starts in that file's folder.
void TemplateEditor::OpenTemplator()
{
    m_count = 0;
    m_outline->visibile = true;
    m_outline->chiuso = false;
    m_outline->vertici.clear();
    m_closed = false;
    m_marker->colore = 0;
    m_marker->riempimento = 65280;
    m_marker->pieno = true;
    m_marker->a = m_marker->b = 40;
    m_marker->visibile = false;
    m_view->Reset();
    m_view->destinazione = &m_picture->Box();
    m_view->oggetti = { m_outline, m_marker };
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
}

void TemplateEditor::Press(double x, double y)
{
    // The slots run from 0 to 30; a count of 31 would index past the array.
    if (m_count >= static_cast<int>(m_points.size()))
        return;
    if (!m_closed) {
        // The first vertex also places the marker, so a reference point exists even when the user
        // never sets one after closing.
        if (m_count == 0) {
            m_marker->SetX0(x);
            m_marker->SetY0(y);
            m_marker->visibile = true;
        }
        *m_points[static_cast<size_t>(m_count)] = Punto3D(x, y, 0);
        // The outline shares the point with m_points rather than copying it, so a slot must not be
        // rewritten while the outline still holds it.
        m_outline->vertici.push_back(m_points[static_cast<size_t>(m_count)]);
        ++m_count;
    } else {
        m_marker->SetX0(x);
        m_marker->SetY0(y);
        m_marker->visibile = true;
    }
    m_picture->Invalidate();
}

// Whether the outline is closed is not checked here; the save buttons do that before calling.
bool TemplateEditor::SaveTemplate(const QString& fileName)
{
    ToothTemplate tooth;
    tooth.reference = Punto3D(m_marker->x0(), m_marker->y0(), m_marker->z0());
    // Vertices are copied by value, in the order they were pressed.
    for (const auto& vertex : m_outline->vertici)
        tooth.points.push_back(*vertex);
    QString error;
    if (tooth.Write(fileName, error))
        return true;
    Zelk::Utils::Log("Byx_old: %s", qPrintable(error));
    Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
    return false;
}

void TemplateEditor::Background()
{
    const QString file = Zelk::Components::UserDialogs::Current().GetOpenFileName(
        this, QStringLiteral("Caricamento bitmap di sfondo"), QFileInfo(m_backgroundFile).absolutePath(), QStringLiteral("Bitmap (*.BMP *.bmp)"));
    // A cancel changes nothing; a pipe would hold the reader for good.
    if (file.isEmpty() || !Older::ChosenFile::Readable(this, windowTitle(), file))
        return;
    const QImage picture(file);
    if (picture.isNull()) {
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), Older::LanguageTable::Pick("%1: non è un'immagine", "%1: not a picture").arg(QDir::toNativeSeparators(file)));
        return;
    }
    // Remembered only once the picture has loaded, so a failed choice keeps both the old backdrop
    // and the old folder.
    m_backgroundFile = file;
    m_picture->Box().SetBackdrop(picture);
    m_picture->Invalidate();
}

} // namespace ByxOld
