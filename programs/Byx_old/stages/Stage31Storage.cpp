// The second stage's section of the case's state file: each arch written in one go, its flag last,
// and replayed through the stage's own commands so that the objects are built as by the user.
#include "programs/Byx_old/stages/Stage31.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/ToothDrafts.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ByxOld {

namespace {

const QString kE31 = QStringLiteral("E31");

// Key prefixes of one arch's three teeth and the name of its flag. Both arches share one section,
// so the prefixes alone keep them apart: the first incisor vertex is IS_VerticeX0 for arch 0 and
// II_VerticeX0 for arch 1.
struct ArchKeys {
    const char* incisor;
    const char* left;
    const char* right;
    const char* flag;
};

// Indexed by the same arch number as m_w.teeth, so the order of the two rows must match it.
const ArchKeys kArchKeys[] = { { "IS_", "MSS_", "MSD_", "WS_ID1" }, { "II_", "MIS_", "MID_", "WS_ID2" } };

// Lets pending events run between replayed clicks. User input stays queued meanwhile, so a real
// click or key cannot slip in between two replayed ones.
void ReplayEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Gathers every key in memory and hands them over in a single write. The incisor and both molars
// of the arch must exist, since they are dereferenced unchecked.
void Stage31::Salva_Arcata(int arch, bool clearLater)
{
    const QString file = StateFile(m_w);
    const ArchKeys& k = kArchKeys[arch];
    const ArchTeeth& t = m_w.teeth[arch];
    std::vector<std::pair<QString, QString>> keys;
    const auto number = [&](const QString& key, double value) { keys.emplace_back(key, CaseIni::NumberText(value)); };
    const QString in = QString::fromLatin1(k.incisor);

    // The later stages are invalid before this arch is stored anew.
    if (clearLater) {
        // Storing arch 0 invalidates arch 1 as well, while storing arch 1 leaves the flag of arch
        // 0 alone.
        if (arch == 0)
            CaseIni::Azzera_Flag(kE31, { QStringLiteral("WS_ID2") }, file);
        CaseIni::Azzera_Flag(QStringLiteral("E310"), { QStringLiteral("WS_ID") }, file);
        CaseIni::Azzera_Flag(QStringLiteral("E320"), { QStringLiteral("WS_ID1"), QStringLiteral("WS_ID2") }, file);
    }

    const Dedit& incisor = t.incisor->incisivo_;
    // The count bounds the replay: with NVertici = 12 only the indices 0 to 11 are read back,
    // whatever other keys the section holds.
    number(in + QStringLiteral("NVertici"), incisor.NumeroVertici());
    for (int i = 0; i < incisor.NumeroVertici(); ++i) {
        number(in + QStringLiteral("VerticeX") + QString::number(i), incisor.Vertice(i).X);
        number(in + QStringLiteral("VerticeY") + QString::number(i), incisor.Vertice(i).Y);
    }
    number(in + QStringLiteral("NOssortici"), incisor.NumeroOssortici());
    for (int i = 0; i < incisor.NumeroOssortici(); ++i) {
        number(in + QStringLiteral("OssorticeX") + QString::number(i), incisor.Ossortice(i).X);
        number(in + QStringLiteral("OssorticeY") + QString::number(i), incisor.Ossortice(i).Y);
    }
    // A withdrawn cervical point is stored as none, so that the replay does not bring it back.
    const bool flex = t.incisor->presenza_Flesso;
    number(in + QStringLiteral("FlessoX"), flex ? incisor.fle->x0() : 0.0);
    number(in + QStringLiteral("FlessoY"), flex ? incisor.fle->z0() : 0.0);

    for (const auto& side : { std::make_pair(k.left, t.leftMolar.get()), std::make_pair(k.right, t.rightMolar.get()) }) {
        const QString m = QString::fromLatin1(side.first);
        const Molare& molar = *side.second;
        number(m + QStringLiteral("PuntoMesialeX"), molar.puntoMesiale_->x0());
        number(m + QStringLiteral("PuntoMesialeY"), molar.puntoMesiale_->y0());
        number(m + QStringLiteral("NVertici"), molar.molare_.NumeroVertici());
        for (int i = 0; i < molar.molare_.NumeroVertici(); ++i) {
            number(m + QStringLiteral("VerticeX") + QString::number(i), molar.molare_.Vertice(i).X);
            number(m + QStringLiteral("VerticeY") + QString::number(i), molar.molare_.Vertice(i).Y);
        }
        // Only P1 of the rotation axis is stored, because the load rebuilds P2 from the same x and
        // y.
        number(m + QStringLiteral("AsseRotX"), molar.rotMolare_.P1_().X);
        number(m + QStringLiteral("AsseRotY"), molar.rotMolare_.P1_().Y);
    }
    keys.emplace_back(QString::fromLatin1(k.flag), QStringLiteral("1"));
    if (!CaseIni::Scrivi_Sezione(kE31, keys, file))
        Zelk::Utils::Log("Byx_old: arch %d could not be stored in %s", arch, qPrintable(file));
}

// Returns false before touching the drawing when the arch's flag is absent or 0. Absent keys read
// as 0, which the steps below take as "not stored" for counts and for points.
bool Stage31::Carica_Arcata(int arch)
{
    const QString file = StateFile(m_w);
    const ArchKeys& k = kArchKeys[arch];
    const auto number = [&](const QString& key) { return CaseIni::Leggi_Numero_Ini(kE31, key, 0, file); };
    const auto count = [&](const QString& key) {
        // A tooth holds 32 points a contour; a file edited to more keeps the first 32.
        const long n = std::lround(number(key));
        if (n > Polilinea3D::kSlots) {
            Zelk::Utils::Log("Byx_old: [E31] %s of %s is %ld, only %d are read", qPrintable(key), qPrintable(file), n, Polilinea3D::kSlots);
            Zelk::Components::UserDialogs::Current().ShowWarning(&m_window, QStringLiteral("Byx_old"),
                QStringLiteral("%1\n[E31] %2 = %3: %4").arg(QDir::toNativeSeparators(file), key).arg(n).arg(Polilinea3D::kSlots));
            return static_cast<long>(Polilinea3D::kSlots);
        }
        return n;
    };
    if (number(QString::fromLatin1(k.flag)) == 0)
        return false;

    // The clicks below carry no arch number, so the arch has to be selected before the drawing is
    // started.
    Seleziona_Arcata(arch);
    Avvio_Disegno();
    ReplayEvents();
    const QString in = QString::fromLatin1(k.incisor);
    // Replays one contour: tool on, one click per stored point, then a double click to end it. A
    // count of 0 or less returns before the tool is pressed, so no empty contour is begun.
    const auto trace = [&](const char* button, const QString& countKey, const QString& xKey, const QString& yKey) {
        const long n = count(in + countKey);
        if (n <= 0)
            return;
        Button(button)->setChecked(true);
        Toolbar31_Comando(QString::fromLatin1(button));
        for (long i = 0; i < n; ++i) {
            Click_Disegno(1, number(in + xKey + QString::number(i)), number(in + yKey + QString::number(i)));
            ReplayEvents();
        }
        Doppio_Click();
        ReplayEvents();
    };
    trace("Profilo", QStringLiteral("NVertici"), QStringLiteral("VerticeX"), QStringLiteral("VerticeY"));
    trace("Osso", QStringLiteral("NOssortici"), QStringLiteral("OssorticeX"), QStringLiteral("OssorticeY"));

    // Replays a tool that takes a single click. The command is sent twice, first with the button
    // checked and then unchecked, so that the tool is released before the next one is pressed.
    const auto tool = [&](const char* button, double x, double y) {
        Button(button)->setChecked(true);
        Toolbar31_Comando(QString::fromLatin1(button));
        Click_Disegno(1, x, y);
        Button(button)->setChecked(false);
        Toolbar31_Comando(QString::fromLatin1(button));
        ReplayEvents();
    };
    const double fx = number(in + QStringLiteral("FlessoX")), fy = number(in + QStringLiteral("FlessoY"));
    // The save writes 0 for a withdrawn cervical point, so this test is what keeps it withdrawn.
    if (fx > 0 && fy > 0)
        tool("Flesso", fx, fy);

    ArchTeeth& t = m_w.teeth[arch];
    for (const auto& side : { std::make_tuple(k.left, "TemplateMolareS", t.leftMolar.get()),
             std::make_tuple(k.right, "TemplateMolareD", t.rightMolar.get()) }) {
        const QString m = QString::fromLatin1(std::get<0>(side));
        Molare& molar = *std::get<2>(side);
        const double x = number(m + QStringLiteral("PuntoMesialeX")), y = number(m + QStringLiteral("PuntoMesialeY"));
        // A molar without a positive mesial point is not placed, and its vertices and axis are not
        // read.
        if (!(x > 0 && y > 0))
            continue;
        // The click has to come first, because the stored vertices and axis are then laid over
        // what it placed. With 20 stored vertices and 24 in the template, the first 20 are
        // replaced and 4 remain.
        tool(std::get<1>(side), x, y);
        // The stored vertices over the template's own; the template's further ones stay.
        const long n = std::min<long>(count(m + QStringLiteral("NVertici")), molar.molare_.NumeroVertici());
        for (long i = 0; i < n; ++i)
            molar.molare_.SetVertice(static_cast<int>(i), number(m + QStringLiteral("VerticeX") + QString::number(i)),
                number(m + QStringLiteral("VerticeY") + QString::number(i)), 0);
        const double ax = number(m + QStringLiteral("AsseRotX")), ay = number(m + QStringLiteral("AsseRotY"));
        // Both points share x and y and differ only in z, 0 and 1, so the axis stands at right
        // angles to the drawing plane.
        molar.rotMolare_.SetP1(ax, ay, 0);
        molar.rotMolare_.SetP2(ax, ay, 1);
        ReplayEvents();
    }
    m_window.Redraw();
    return true;
}

} // namespace ByxOld
