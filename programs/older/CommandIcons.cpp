/*
 * Gives buttons and actions their picture, text and tooltip from a command word. One table links
 * each word to a theme icon name and to an Italian and an English short name, and the lookups go
 * through Row. The Apply overloads ask Icon for the picture, and the first such request also sets
 * up the icon theme. When no picture is found, a text takes its place: drawn as a pixmap for an
 * IconToolButton, set as ordinary text on the Qt classes.
 */
#include "programs/older/CommandIcons.h"

#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace Older {

namespace CommandIcons {

namespace {

// The theme Debian's adwaita-icon-theme installs; the planning program uses it too.
constexpr const char* kTheme = "Adwaita";
constexpr int kFaceSide = 24;

// One line of the command table. Different commands may share an icon name, as "Print" and
// "PrintAll" do, but the command word has to be unique because the search stops at the first
// match.
struct CommandRow {
    // The search key, compared without regard to case, so two words that differ only in case would
    // clash.
    const char* command;
    const char* icon; // standard freedesktop name
    // The Italian text comes before the English one, the order in which DefaultText hands them to
    // LanguageTable::Pick.
    const char* italian;
    const char* english;
};

// Every command word of the older programs' tool strips. The texts are the short names a button shows
// when the theme has no picture for it; the programs give their own longer texts where they have them.
const CommandRow kCommands[] = {
    // Files and cases
    {"Open", "document-open", "Apri", "Open"},
    {"LoadFile", "document-open", "Carica da file", "Load from file"},
    {"Save", "document-save", "Salva", "Save"},
    {"SaveAs", "document-save-as", "Salva con nome", "Save as"},
    {"Print", "document-print", "Stampa", "Print"},
    {"Stampa", "document-print", "Stampa", "Print"},
    {"PrintAll", "document-print", "Stampa tutto", "Print all"},
    {"PrintNotes", "x-office-document", "Stampa note", "Print notes"},
    {"PrintDiagram", "x-office-drawing", "Stampa brylan", "Print brylan"},
    {"ExportImage", "image-x-generic", "Esporta immagine", "Export image"},
    {"Export", "document-send", "Esporta", "Export"},
    {"Close", "window-close", "Chiudi", "Close"},
    {"CloseProject", "window-close", "Chiudi progetto", "Close project"},
    {"Exit", "application-exit", "Esci", "Exit"},
    {"Notes", "accessories-text-editor", "Note", "Notes"},
    {"Conf", "document-properties", "Configurazione", "Configuration"},
    // Going through the steps
    {"Back", "go-previous", "Indietro", "Back"},
    {"Next", "go-next", "Avanti", "Next"},
    {"Avanti", "go-next", "Avanti", "Next"},
    {"OK", "object-select", "OK", "OK"},
    {"Fine", "media-playback-stop", "Fine", "End"},
    {"Init", "go-first", "Inizio", "Start"},
    // Help
    {"Help", "help-contents", "Guida", "Help"},
    {"Guida", "help-browser", "Guida", "Guide"},
    {"About", "help-about", "Informazioni", "About"},
    {"Hints", "dialog-information", "Suggerimenti", "Hints"},
    // Pictures
    {"Scanner", "scanner", "Scanner", "Scanner"},
    {"Paste", "edit-paste", "Incolla", "Paste"},
    {"Undo", "edit-undo", "Annulla", "Undo"},
    {"Redo", "edit-redo", "Ripeti", "Redo"},
    {"SideMark", "mark-location", "Lato", "Side mark"},
    {"Objects", "insert-object", "Oggetti", "Objects"},
    {"Select", "edit-select", "Seleziona", "Select"},
    {"RotateAnticlockwise", "object-rotate-left", "Ruota a sinistra", "Rotate left"},
    {"RotateClockwise", "object-rotate-right", "Ruota a destra", "Rotate right"},
    {"MirrorAcross", "object-flip-horizontal", "Specchia orizzontale", "Mirror across"},
    {"MirrorDown", "object-flip-vertical", "Specchia verticale", "Mirror down"},
    {"Crop", "edit-cut", "Ritaglia", "Crop"},
    {"Scale", "accessories-calculator", "Scala", "Scale"},
    {"Evid", "format-text-bold", "Evidenziatore", "Highlighter"},
    // Views
    {"Zoom100", "zoom-original", "Zoom 1:1", "Zoom 1:1"},
    {"zoom_11", "zoom-original", "Zoom 1:1", "Zoom 1:1"},
    {"ZoomIn", "zoom-in", "Ingrandisci", "Zoom in"},
    {"zoom_up", "zoom-in", "Ingrandisci", "Zoom in"},
    {"ZoomOut", "zoom-out", "Riduci", "Zoom out"},
    {"zoom_down", "zoom-out", "Riduci", "Zoom out"},
    {"up", "go-top", "Parte superiore", "Image up"},
    {"center", "format-justify-center", "Parte centrale", "Image center"},
    {"down", "go-bottom", "Parte inferiore", "Image down"},
    {"auto", "media-seek-forward", "Dente successivo", "Next tooth"},
    {"Reset", "view-restore", "Ripristina", "Reset"},
    {"Refresh", "view-refresh", "Aggiorna", "Refresh"},
    {"Align", "format-justify-fill", "Allinea", "Align"},
    {"FreeMeasure", "accessories-calculator", "Misura libera", "Free measure"},
    {"DrawnObjects", "x-office-drawing", "Oggetti disegnati", "Drawn objects"},
    {"Model3D", "view-reveal", "Modello 3D", "3D model"},
    {"AddObject", "list-add", "Aggiungi oggetto", "Add object"},
    {"DuplicateObject", "edit-copy", "Duplica oggetto", "Duplicate object"},
    {"Qerdan", "system-run", "Qerdan", "Qerdan"},
    {"RightSide", "go-previous", "Destra", "Right"},
    {"Front", "go-up", "Frontale", "Front"},
    {"LeftSide", "go-next", "Sinistra", "Left"},
    {"LowerPicture", "go-bottom", "Immagine inferiore", "Lower picture"},
    {"UpperPicture", "go-top", "Immagine superiore", "Upper picture"},
    {"TeethChart", "view-grid", "Tabella denti", "Teeth chart"},
    {"DebugTools", "utilities-terminal", "Strumenti", "Tools"},
    // The arch-diagram program's steps
    {"UpperArch", "go-up", "Arcata superiore", "Upper arch"},
    {"LowerArch", "go-down", "Arcata inferiore", "Lower arch"},
    {"XRay", "camera-photo", "Teleradiografia", "X-ray"},
    {"FromModel", "insert-image", "Acquisizione da modelli", "Acquisition from models"},
    {"OpenModel", "document-open", "Apri modello", "Open model"},
    {"ModelAlignment", "format-justify-fill", "Allineamento modelli", "Model alignment"},
    {"SymmetryAxis", "object-flip-horizontal", "Asse di simmetria", "Symmetry axis"},
    {"OcclusalPlane", "view-continuous", "Piano occlusale", "Occlusal plane"},
    {"ToothTable", "view-grid", "Tabella denti", "Teeth chart"},
    {"Reload", "view-refresh", "Ricarica", "Reload"},
    {"UpperAlignment", "go-up", "Allineamento superiore", "Upper alignment"},
    {"XRayAlignment", "camera-photo", "Allineamento radiografia", "X-ray alignment"},
    {"LowerAlignment", "go-down", "Allineamento inferiore", "Lower alignment"},
    {"Incisors", "mark-location", "Incisivi", "Incisors"},
    {"MoveIncisors", "view-fullscreen", "Sposta incisivi", "Move incisors"},
    {"FinalArchUpper", "view-continuous", "Arcata finale superiore", "Final upper arch"},
    {"FinalArchLower", "view-continuous", "Arcata finale inferiore", "Final lower arch"},
    {"Maxilla", "go-top", "Mascella", "Maxilla"},
    {"Mandible", "go-bottom", "Mandibola", "Mandible"},
    {"MoveBones", "view-fullscreen", "Sposta ossa", "Move bones"},
    // The old program's stages
    {"ShiftL", "go-previous", "Sposta a sinistra", "Shift left"},
    {"ShiftR", "go-next", "Sposta a destra", "Shift right"},
    {"TemplateIncisivo", "insert-object", "Incisivo", "Incisor"},
    {"TemplateMolareS", "pan-start", "Molare S", "Molar L"},
    {"TemplateMolareD", "pan-end", "Molare D", "Molar R"},
    {"Delete", "edit-delete", "Cancella", "Delete"},
    {"Movimento", "zoom-fit-best", "Dimensione", "Resize"},
    {"Rotazione", "object-rotate-right", "Ruota", "Rotate"},
    {"Traslazione", "view-fullscreen", "Trasla", "Move"},
    {"TraslaV", "go-up", "Trasla V", "Move V"},
    {"TraslaS", "go-previous", "Trasla S", "Move L"},
    {"TraslaD", "go-next", "Trasla D", "Move R"},
    {"Profilo", "x-office-drawing", "Profilo", "Profile"},
    {"Flesso", "media-playlist-repeat", "Flesso", "Inflection"},
    {"Osso", "view-conceal", "Osso", "Bone"},
    {"Calamita", "mark-location", "Calamita", "Snap"},
    {"VDenteSup", "view-reveal", "Dente sup.", "Upper tooth"},
    {"Bomb", "view-continuous", "Bombatura", "Curve"},
    {"ArcataNO", "window-close", "Arcata no", "Arch no"},
    {"ArcataOK", "object-select", "Arcata ok", "Arch ok"},
    {"VistaArcate", "view-dual", "Vista arcate", "Arches view"},
    {"FinestraArcate", "window-new", "Finestra arcate", "Arches window"},
    {"Bolton", "accessories-calculator", "Bolton", "Bolton"},
    {"Classe", "view-list", "Classe", "Class"},
    // The calculation program's top bar
    {"load_paint", "image-x-generic", "Immagine", "Paint"},
    {"load_draw", "x-office-drawing", "Disegno", "Draw"},
    {"load_analize", "x-office-spreadsheet", "Analisi", "Analysis"},
    // The theme's full-colour zoom pictures are pale at 16 pixels: the symbolic ones read better.
    {"image_zoom11", "zoom-original-symbolic", "Zoom 1:1", "Zoom 1:1"},
    {"image_zoom+", "zoom-in-symbolic", "Ingrandisci", "Zoom in"},
    {"image_zoom-", "zoom-out-symbolic", "Riduci", "Zoom out"},
    {"project_property", "document-edit", "Proprietà progetto", "Project properties"},
    {"project_save", "document-save", "Salva progetto", "Save project"},
    {"chiudi", "window-close", "Chiudi progetto", "Close project"},
    {"calc_moviement", "accessories-calculator", "Calcolo movimento", "Movement calculator"},
    {"calc_vector", "accessories-calculator", "Calcolo vettori", "Vector calculator"},
    {"calc_wire", "accessories-calculator", "Calcolo fili", "Wire calculator"},
    {"info", "help-about", "Info", "Info"},
    {"project_open", "document-open", "Apri progetto", "Open project"},
    {"project_new", "document-new", "Nuovo progetto", "New project"},
    {"project_delete", "edit-delete", "Cancella progetto", "Delete project"},
    {"calc", "accessories-calculator", "Calcolatore predefinito", "Default calculator"},
    {"config", "preferences-system", "Configurazione", "Program config"},
    {"new_folder", "folder-new", "Nuova cartella", "New folder"},
    {"open_folder", "folder-open", "Esplora cartella", "Folder explorer"},
    {"image_new", "document-new", "Nuova immagine", "New image"},
    {"image_open", "document-open", "Apri immagine", "Open image"},
    {"image_paste", "edit-paste", "Incolla immagine", "Paste image"},
    {"image_acquire", "scanner", "Acquisisci", "Acquire"},
    {"image_rotate_left", "object-rotate-left", "Ruota a sinistra", "Rotate left"},
    {"image_rotate_right", "object-rotate-right", "Ruota a destra", "Rotate right"},
    {"image_flip_o", "object-flip-horizontal", "Specchia orizzontale", "Flop horizontal"},
    {"image_flip_v", "object-flip-vertical", "Specchia verticale", "Flip vertical"},
    {"image_cut", "edit-cut", "Ritaglia", "Crop"},
    {"image_select", "edit-select-all", "Sposta porzione", "Move a portion"},
    {"image_bordo", "insert-image", "Cornice", "Picture frame"},
    {"image_scale", "accessories-calculator", "Scala", "Scale"},
    {"object_add", "list-add", "Nuovo", "New"},
    {"object_addFilo", "insert-link", "Nuovo filo", "New wire"},
    {"calc_spring", "accessories-calculator", "Calcolo molla", "Spring calculator"},
    // The launcher's and the updater's page columns
    {"ProgramUpdate", "system-software-update", "Aggiornamento programmi", "Program update"},
    {"Archives", "drive-harddisk", "Archivi", "Archives"},
    {"OldArchives", "document-revert", "Vecchi archivi", "Old archives"},
    {"Options", "preferences-system", "Opzioni", "Options"},
    {"WebUpdate", "network-server", "Aggiorna dal Web", "Update from the Web"},
    {"RedistUpdate", "folder-download", "Aggiorna da file", "Update from files"},
    {"Restore", "edit-undo", "Ripristino", "Restore"},
};

// Finds a command's table line, or null for an unknown word, which callers must test for. The
// pointer leads into the constant table, so it stays valid and is not to be freed.
const CommandRow* Row(const QString& command)
{
    // The first match wins: "SAVE" and "save" both find "Save", while "SaveA" finds nothing
    // because whole words are compared.
    for (const CommandRow& row : kCommands)
        if (command.compare(QLatin1String(row.command), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// The text drawn on a button face with no picture: as large as fits, on up to two lines.
QPixmap TextFace(const QString& text, int side)
{
    QPixmap face(side, side);
    // A new pixmap has undefined content, so it is cleared before the text goes on it.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(40, 40, 40));
    QFont font = QApplication::font();
    const QRect box(0, 0, side, side);
    // Tries font sizes from half the side downwards and stops at the first that fits: a side of 24
    // starts at 12 pixels and ends at 6 at the latest. If even 6 is too large, the text is still
    // drawn at 6.
    for (int pixels = side / 2; pixels >= 6; --pixels) {
        font.setPixelSize(pixels);
        painter.setFont(font);
        // Wrapping breaks only between words, so one long word can be wider than the box; that is
        // why the width is tested as well as the height.
        const QRect needed = painter.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= side && needed.height() <= side)
            break;
    }
    // Uses the font last set in the loop. A side below 12 starts under 6 pixels, so the loop does
    // not run and the painter's own font is used.
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    return face;
}

// A disabled command's pictures are faded (see Faded).
QIcon WithFadedDisabled(const QIcon& themed)
{
    QIcon icon;
    // Stores a normal and a faded picture for each usual size, so that Qt finds a close match for
    // the size a widget asks for instead of scaling one picture to all of them.
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        const QPixmap normal = themed.pixmap(side, side);
        // A size without a picture is left out. If none of them gives one, the returned icon stays
        // null and the Apply functions fall back to text.
        if (normal.isNull())
            continue;
        icon.addPixmap(normal, QIcon::Normal);
        // An explicit disabled picture keeps Qt from generating its own greyed version.
        icon.addPixmap(Faded(normal), QIcon::Disabled);
    }
    return icon;
}

// The short name in the program's language. An unknown command gives back its own word, so a
// button never ends up blank just because its command is not in the table.
QString DefaultText(const QString& command)
{
    const CommandRow* row = Row(command);
    return row ? LanguageTable::Pick(row->italian, row->english) : command;
}

} // namespace

// Returns a copy at 45 per cent opacity with the same pixel size and device pixel ratio; the
// source picture is left as it is.
QPixmap Faded(const QPixmap& picture)
{
    QPixmap faded(picture.size());
    // Set before painting starts, because the painter works in logical units. A 48 pixel picture
    // with ratio 2 draws as 24 units; on a copy with ratio 1 it would fill only a quarter of the
    // area.
    faded.setDevicePixelRatio(picture.devicePixelRatio());
    // The cleared background keeps the transparent parts of the picture transparent.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    // Scales the alpha of all that is drawn next: a fully opaque pixel ends at about 115 of 255.
    painter.setOpacity(0.45);
    painter.drawPixmap(0, 0, picture);
    return faded;
}

// Prepares Qt's icon lookup for the whole application: search folders first, then the current
// theme and the fallback. Icon runs it once, before its first lookup.
void UseTheme()
{
    // Some platforms (the offscreen one) look only in the resources: add the system's icon folders.
    QStringList paths = QIcon::themeSearchPaths();
    // Adds only folders not yet listed. The second test also recognises a folder listed with a
    // slash at its end, so the same place is not searched twice. Folders already present keep
    // their place ahead of the added ones.
    for (const QString& folder :
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!paths.contains(folder) && !paths.contains(folder + QLatin1Char('/')))
            paths << folder;
    QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    // Replaces the theme only when there is none or when it is hicolor, the base theme of the
    // freedesktop standard, which has few action icons. A desktop theme the user chose stays in
    // force.
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QLatin1String(kTheme));
    // Set in either case, so an icon that the user's theme lacks can still come from this one.
    QIcon::setFallbackThemeName(QLatin1String(kTheme));
}

// The theme icon name of a command, without checking that the theme has it. An unknown command
// gives an empty string, which Icon takes as no picture.
QString Name(const QString& command)
{
    const CommandRow* row = Row(command);
    return row ? QLatin1String(row->icon) : QString();
}

// The command words in table order and in their table spelling. Words with the same meaning, such
// as "Print" and "Stampa", each appear.
QStringList Commands()
{
    QStringList commands;
    for (const CommandRow& row : kCommands)
        commands << QLatin1String(row.command);
    return commands;
}

// The themed icon of a command with its faded disabled state, or a null icon when the command is
// unknown or neither form of its name is in the theme. Callers test for null to choose a text
// instead. The icon is built anew on each call, so a later theme change shows only after the
// command is applied again.
QIcon Icon(const QString& command)
{
    // The comma expression runs UseTheme when the static is first initialised and never again.
    // Waiting for the first request lets the application object exist before the theme is read.
    static const bool themed = (UseTheme(), true);
    (void)themed;
    const QString name = Name(command);
    // Stops here because the loop below would otherwise look up an empty name and then a bare
    // "-symbolic".
    if (name.isEmpty())
        return QIcon();
    // Newer themes install many actions only in their symbolic form.
    for (const QString& candidate : {name, name + QLatin1String("-symbolic")})
        if (QIcon::hasThemeIcon(candidate))
            return WithFadedDisabled(QIcon::fromTheme(candidate));
    // Reached when both the plain name and its symbolic form are missing, for example
    // "document-save" and "document-save-symbolic".
    return QIcon();
}

// For the strips' own button class, which takes a finished pixmap instead of an icon. An empty
// text stands for the command's short name, in the tooltip as well as on a drawn face.
void Apply(IconToolButton& button, const QString& command, const QString& text)
{
    const QString shown = text.isEmpty() ? DefaultText(command) : text;
    const int side = button.IconSide();
    const QIcon icon = Icon(command);
    // Both branches give a picture made for the button's own side, so a text face takes the same
    // room as an icon. The icon's normal state is the one taken here.
    button.SetPicture(icon.isNull() ? TextFace(shown, side) : icon.pixmap(side, side));
    button.setToolTip(shown);
}

// For actions, which keep two texts apart: the caller's longer one goes to the tooltip, the short
// name to the places that show the action's text. With "SaveAs" and a full sentence as text, the
// action reads "Save as" in English and the sentence appears on hover.
void Apply(QAction& action, const QString& command, const QString& text)
{
    const QString shown = text.isEmpty() ? DefaultText(command) : text;
    // A tool button with no icon shows the short name.
    const QString face = Row(command) ? DefaultText(command) : shown;
    // A null icon is set too, which clears an earlier picture and lets a tool button show its
    // text.
    action.setIcon(Icon(command));
    action.setText(face);
    // Qt would otherwise derive the icon text from the action's text and strip characters such as
    // "&" and "..." from it; setting it keeps both the same.
    action.setIconText(face);
    action.setToolTip(shown);
}

// For ordinary Qt buttons. The picture is replaced on every call, but the button's text is touched
// only when there is no picture.
void Apply(QAbstractButton& button, const QString& command, const QString& text)
{
    const QString shown = text.isEmpty() ? DefaultText(command) : text;
    const QIcon icon = Icon(command);
    button.setIcon(icon);
    // With an icon, any text the button already has stays beside it; a caller that wants a bare
    // picture must leave the text empty.
    if (icon.isNull())
        button.setText(shown);
    // Set in both cases, so a button that shows only a picture still tells its command on hover.
    button.setToolTip(shown);
}

} // namespace CommandIcons

} // namespace Older
