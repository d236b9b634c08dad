/*
 * Builds the flat list that ties each text key of the project database to the address of the
 * record field holding its value. ProjectKeys walks the record part by part and hands its fields
 * to a KeyList, whose helpers expand points, arrays and measurements into single keys and append
 * them to one shared vector. The entries hold raw pointers into the record passed in, so the list
 * is usable only while that record stays alive at the same address. The order of the calls is the
 * order of the list.
 */
#include "programs/Byx/ProjectKeys.h"

#include "programs/Byx/ProjectRecord.h"

namespace Byx {

namespace {

using Table = ProjectKey::Table;
using Field = ProjectKey::Field;

// Appends to a vector owned by the caller, which must outlive this object. Addresses go in as
// void*, so the compiler cannot check that the Field tag fits the variable; a wrong tag would make
// a reader treat the memory as another type.
class KeyList {
public:
    explicit KeyList(std::vector<ProjectKey>& keys)
        : m_keys(keys)
    {
    }
    // Table says where the value is stored, Field which C++ type lies behind the pointer. The two
    // vary separately: an int16_t and a float both sit in Single.
    void Add(const QString& key, Table table, bool load, Field field, void* value, float missing = 0.f)
    {
        m_keys.push_back(ProjectKey{key, table, load, field, value, missing});
    }
    void Single(const QString& key, float& value) { Add(key, Table::Single, true, Field::Float, &value); }
    void Int16(const QString& key, int16_t& value, float missing = 0.f)
    {
        Add(key, Table::Single, true, Field::Int16, &value, missing);
    }
    // Gives keys for x and y only; a point whose z is stored needs a further key, as Model3D.P
    // does below. The tail would follow the axis letter and is empty in the calls here.
    void Point(const QString& stem, const QString& tail, PointXYZ& point)
    {
        Single(stem + QStringLiteral("X") + tail, point.x);
        Single(stem + QStringLiteral("Y") + tail, point.y);
    }
    // "stem(i).X" and "stem(i).Y".
    template <std::size_t N>
    void Points(const QString& stem, std::array<PointXYZ, N>& points, int width)
    {
        // The array's size sets the number of keys. With width 1 the nine points of Occ.Arco
        // become "Occ.Arco(0).X" to "Occ.Arco(8).Y".
        for (std::size_t i = 0; i < N; ++i) {
            const QString index = QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
            Point(stem + QLatin1Char('(') + index + QStringLiteral(")."), QString(), points[i]);
        }
    }
    // Seven keys for one measurement, for example "Misura03.Des" to "Misura03.P2.Y". The var,
    // enabled, p1n and p2n fields get no key here; only the teeth store those.
    void Measure(const QString& stem, MeasureRecord& m)
    {
        Add(stem + QStringLiteral(".Des"), Table::Testo, true, Field::Text, &m.des);
        Single(stem + QStringLiteral(".Mis"), m.mis);
        Int16(stem + QStringLiteral(".Vis"), m.vis);
        Point(stem + QStringLiteral(".P1."), QString(), m.p1);
        Point(stem + QStringLiteral(".P2."), QString(), m.p2);
    }

private:
    std::vector<ProjectKey>& m_keys;
};

// Pads with a zero: 7 becomes "07", 12 stays "12".
QString Two(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

} // namespace

std::vector<ProjectKey> ProjectKeys(ProjectRecord& r)
{
    std::vector<ProjectKey> keys;
    // The calls below add about 770 keys, so the vector does not regrow while it is filled. The
    // figure is a capacity, not a limit.
    keys.reserve(1100);
    KeyList k(keys);
    k.Int16(QStringLiteral("CompletatoAl"), r.completatoAl);
    k.Int16(QStringLiteral("VersioneNum"), r.versioneNum);

    // The numeric id and the birth date are kept as text (IdText, DateText), while the dates of
    // Radio and Caso sit in the Date table.
    k.Add(QStringLiteral("Paziente.ID"), Table::Testo, false, Field::IdText, &r.paziente.id);
    k.Add(QStringLiteral("Paziente.Nome"), Table::Testo, false, Field::Text, &r.paziente.nome);
    k.Add(QStringLiteral("Paziente.Cognome"), Table::Testo, false, Field::Text, &r.paziente.cognome);
    k.Add(QStringLiteral("Paziente.Nascita"), Table::Testo, false, Field::DateText, &r.paziente.nascita);
    k.Add(QStringLiteral("Paziente.Sesso"), Table::Testo, false, Field::Text, &r.paziente.sesso);
    k.Add(QStringLiteral("Paziente.Note"), Table::Note, false, Field::Text, &r.paziente.note);
    k.Add(QStringLiteral("Paziente.Eta"), Table::Testo, false, Field::Text, &r.paziente.eta);
    k.Add(QStringLiteral("Paziente.Path"), Table::Testo, false, Field::Text, &r.paziente.path);
    k.Add(QStringLiteral("Radio.ID"), Table::Testo, false, Field::Text, &r.radio.id);
    k.Add(QStringLiteral("Radio.Oggetto"), Table::Testo, false, Field::Text, &r.radio.oggetto);
    k.Add(QStringLiteral("Radio.Caption"), Table::Testo, false, Field::Text, &r.radio.caption);
    k.Add(QStringLiteral("Radio.Data"), Table::Date, false, Field::Date, &r.radio.data);
    k.Add(QStringLiteral("Radio.Eta"), Table::Single, false, Field::Float, &r.radio.eta);
    k.Add(QStringLiteral("Radio.Note"), Table::Note, false, Field::Text, &r.radio.note);
    k.Add(QStringLiteral("Radio.Path"), Table::Testo, false, Field::Text, &r.radio.path);
    k.Add(QStringLiteral("Caso.ID"), Table::Testo, false, Field::Text, &r.caso.id);
    k.Add(QStringLiteral("Caso.Caption"), Table::Testo, false, Field::Text, &r.caso.caption);
    k.Add(QStringLiteral("Caso.DataInizio"), Table::Date, false, Field::Date, &r.caso.dataInizio);
    k.Add(QStringLiteral("Caso.DataUltimaModifica"), Table::Date, false, Field::Date, &r.caso.dataUltimaModifica);
    k.Add(QStringLiteral("Caso.Path"), Table::Testo, false, Field::Text, &r.caso.path);

    k.Single(QStringLiteral("picsup.W"), r.sup.w);
    k.Single(QStringLiteral("picSup.h"), r.sup.h);
    k.Single(QStringLiteral("picinf.W"), r.inf.w);
    k.Single(QStringLiteral("picinf.h"), r.inf.h);
    k.Single(QStringLiteral("picrad.W"), r.rad.w);
    k.Single(QStringLiteral("picrad.h"), r.rad.h);
    // Unlike the other fields of caso listed here, this one is read back by the load.
    k.Add(QStringLiteral("ModelNumber"), Table::Single, true, Field::Int32, &r.caso.modelNumber);

    // This has to be a reference, like o, m and d below: with a copy, the list would keep pointers
    // to a local that is gone after the return.
    auto& a = r.allinea;
    k.Single(QStringLiteral("Allinea.PxPERmm"), a.pxPerMm);
    k.Point(QStringLiteral("Allinea.PO1."), QString(), a.po1);
    k.Point(QStringLiteral("Allinea.PO2."), QString(), a.po2);
    k.Single(QStringLiteral("Allinea.PoAlfa"), a.poAlfa);
    k.Point(QStringLiteral("Allinea.All."), QString(), a.all);
    k.Single(QStringLiteral("Allinea.AllAlfa"), a.allAlfa);
    // Element 0 is unused and gets no key, so the names run from "Allinea.AllPSup1.X" to
    // "Allinea.AllPSup3.Y".
    for (int i = 1; i <= 3; ++i)
        k.Point(QStringLiteral("Allinea.AllPSup%1.").arg(i), QString(), a.allPSup[i]);
    for (int i = 1; i <= 3; ++i)
        k.Point(QStringLiteral("Allinea.AllPInf%1.").arg(i), QString(), a.allPInf[i]);
    k.Point(QStringLiteral("Allinea.As1."), QString(), a.as1);
    k.Point(QStringLiteral("Allinea.As2."), QString(), a.as2);
    k.Single(QStringLiteral("Allinea.AsAlfa"), a.asAlfa);

    auto& o = r.occ;
    k.Point(QStringLiteral("Occ.AllSup."), QString(), o.allSup);
    k.Point(QStringLiteral("Occ.AllInf."), QString(), o.allInf);
    k.Point(QStringLiteral("Occ.Curvatura."), QString(), o.curvatura);
    k.Point(QStringLiteral("Occ.BasOssSup."), QString(), o.basOssSup);
    k.Point(QStringLiteral("Occ.BasOssInf."), QString(), o.basOssInf);
    k.Add(QStringLiteral("Occ.BasOssSupDis"), Table::Note, true, Field::Text, &o.basOssSupDis);
    k.Add(QStringLiteral("Occ.BasOssInfDis"), Table::Note, true, Field::Text, &o.basOssInfDis);
    // Upper and lower points alternate by index; two separate loops would change the order in
    // which the keys are saved.
    for (int i = 0; i < 5; ++i) {
        k.Point(QStringLiteral("Occ.AllIncSup(%1).").arg(i), QString(), o.allIncSup[i]);
        k.Point(QStringLiteral("Occ.AllIncInf(%1).").arg(i), QString(), o.allIncInf[i]);
    }
    k.Points(QStringLiteral("Occ.Arco"), o.arco, 1);
    k.Int16(QStringLiteral("Occ.OffsetCaninoSiNo"), o.offsetCaninoSiNo);
    k.Int16(QStringLiteral("Occ.ArcoCurvoSiNo"), o.arcoCurvoSiNo);
    k.Points(QStringLiteral("Occ.OffCanP"), o.offCanP, 1);
    k.Single(QStringLiteral("Occ.DistanzaArchi"), o.distanzaArchi);
    k.Single(QStringLiteral("Occ.OffsetCanino"), o.offsetCanino);

    auto& m = r.model3D;
    k.Int16(QStringLiteral("Model3D.DPI"), m.dpi);
    k.Add(QStringLiteral("Model3D.File"), Table::Testo, true, Field::Text, &m.file);
    k.Int16(QStringLiteral("Model3D.isModel3D"), m.isModel3D);
    k.Int16(QStringLiteral("Model3D.TipoArco"), m.tipoArco);
    for (int i = 0; i < 42; ++i) {
        const QString stem = QStringLiteral("Model3D.P(") + Two(i) + QStringLiteral(").");
        k.Point(stem, QString(), m.p[i]);
        k.Single(stem + QStringLiteral("Z"), m.p[i].z);
    }
    for (int i = 0; i < 5; ++i) {
        const QString stem = QStringLiteral("Model3D.Par(") + Two(i) + QStringLiteral(").");
        k.Int16(stem + QStringLiteral("DX"), m.par[i].dx);
        k.Int16(stem + QStringLiteral("DY"), m.par[i].dy);
        k.Single(stem + QStringLiteral("mX"), m.par[i].mX);
        k.Single(stem + QStringLiteral("mY"), m.par[i].mY);
    }
    k.Points(QStringLiteral("Model3D.OffCanP"), m.offCanP, 1);

    // The array is indexed by FDI number, so walking StoredTeeth skips gaps such as 19 and 20.
    // Tooth 11 gives "Dente11.Mis".
    for (int tooth : StoredTeeth()) {
        MeasureRecord& d = r.dente[tooth];
        const QString stem = QStringLiteral("Dente%1.").arg(tooth);
        k.Single(stem + QStringLiteral("Mis"), d.mis);
        k.Single(stem + QStringLiteral("Var"), d.var);
        // A project without this key loads the tooth as in use, although a fresh MeasureRecord
        // starts with 0.
        k.Int16(stem + QStringLiteral("Enabled"), d.enabled, 1.f);
        k.Point(stem + QStringLiteral("P1."), QString(), d.p1);
        k.Point(stem + QStringLiteral("P2."), QString(), d.p2);
        k.Point(stem + QStringLiteral("P1n."), QString(), d.p1n);
        k.Point(stem + QStringLiteral("P2n."), QString(), d.p2n);
    }
    for (int i = 0; i < 10; ++i)
        k.Measure(QStringLiteral("Misura") + Two(i), r.misura[i]);
    for (int i = 0; i < 10; ++i)
        k.Measure(QStringLiteral("Misura3D") + Two(i), r.misura3D[i]);

    k.Add(QStringLiteral("Nota.NoteBrevi"), Table::Note, true, Field::Text, &r.nota.noteBrevi);
    k.Add(QStringLiteral("Nota.Diagnosi"), Table::Note, true, Field::Text, &r.nota.diagnosi);
    k.Add(QStringLiteral("Nota.Lavoro"), Table::Note, true, Field::Text, &r.nota.lavoro);
    // Handing the vector over leaves the entries valid, because they point into r and not into the
    // list.
    return keys;
}

} // namespace Byx
