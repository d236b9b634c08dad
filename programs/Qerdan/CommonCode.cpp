/*
 * Small helpers shared by the program: settings, file and colour dialogs, combo filling, zoom
 * steps and the cursor. Most pass straight on to the older library or to the current UserDialogs
 * object, adapting argument order or format on the way.
 */
#include "programs/Qerdan/CommonCode.h"

#include "programs/older/IniFile.h"
#include "programs/older/ZoomStep.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace Qerdan {

QString CommonCode::IniRead(const QString& section, const QString& key, const QString& file,
    const QString& defaultValue)
{
    return Older::IniFile::Read(file, section, key, defaultValue, Older::IniFile::kReadLength);
}

bool CommonCode::IniWrite(const QString& section, const QString& key, const QString& value, const QString& file)
{
    return Older::IniFile::Write(file, section, key, value);
}

QString CommonCode::OpenFile(QWidget* parent, const QString& oldPath, const QString& filter)
{
    return Zelk::Components::UserDialogs::Current().GetOpenFileName(parent, QString(), oldPath, filter);
}

QString CommonCode::SaveFile(QWidget* parent, const QString& oldPath, const QString& filter)
{
    return Zelk::Components::UserDialogs::Current().GetSaveFileName(parent, QString(), oldPath, filter);
}

// Colours are packed with red in the low byte: 0x0080FF is red 255, green 128, blue 0. A cancelled
// dialog returns the argument unchanged.
int CommonCode::GetColore(QWidget* parent, int colour)
{
    QColor chosen(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    if (!Zelk::Components::UserDialogs::Current().GetColor(parent, QString(), chosen))
        return colour;
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

// The list alternates id and text: "3;A;5;B" with a blank row and selectId 5 selects index 2. An
// unmatched id selects nothing, and with duplicate ids the last one wins. The blank row is not
// compared, so selectId 0 does not pick it.
bool CommonCode::FillCBOElenco_ID(QComboBox* combo, const QString& list, bool blank, int selectId)
{
    combo->clear();
    if (blank)
        combo->addItem(QString(), 0);
    const QStringList parts = list.split(QLatin1Char(';'));
    int remembered = -1;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const int id = parts[i].trimmed().toInt();
        combo->addItem(parts[i + 1], id);
        if (id == selectId)
            remembered = combo->count() - 1;
    }
    combo->setCurrentIndex(remembered);
    // An odd number of parts returns false, though the complete pairs have been added. An empty
    // list counts as one part, as does the end of a trailing semicolon.
    return parts.size() % 2 == 0;
}

float CommonCode::Zoom(const QString& action, float oldZoom) { return Older::ZoomStep::Step(action, oldZoom); }

QCursor CommonCode::ProgramCursor()
{
    // A small cross with an open centre, so the picked pixel stays visible.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(16, 2, 16, 12);
    painter.drawLine(16, 20, 16, 30);
    painter.drawLine(2, 16, 12, 16);
    painter.drawLine(20, 16, 30, 16);
    painter.end();
    // The hot spot is the middle of the gap that the four strokes leave open.
    return QCursor(pixmap, 16, 16);
}

void CommonCode::MouseIco(QWidget* widget) { widget->setCursor(ProgramCursor()); }

// Decided when the program is built, not while it runs.
bool CommonCode::RunIntoIDE()
{
#ifdef QERDAN_DEVELOPMENT_RUN
    return true;
#else
    return false;
#endif
}

} // namespace Qerdan
