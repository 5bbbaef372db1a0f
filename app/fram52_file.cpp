// Writing the input file and the remarks file; the text tokens of both directions.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/fram52_file_format.h"
#include "app/message_box_hook.h"
#include "app/startup.h"
#include "catalogues/vm_katalog.h"
#include "foundation/ttool_strings.h"
#include "nad/nad_activ_nadname.h"

namespace fram52_datei {

std::string Text_Token(const char* text, std::size_t max_len) {
    std::string token(text ? text : "", text ? strnlen(text, max_len) : 0);
    if (token.empty()) token = " ";
    // The bytes that stand for blanks and line ends in a token cannot stand for
    // themselves: ² would read back as a line break.
    for (char& c : token) c = Token_Text_Byte(c);
    Protect_Blanks(token.data());
    return token;
}

void Token_Text(char* token) {
    Unprotect_Blanks(token);
    if (token[0] == ' ' && token[1] == '\0') token[0] = '\0';
}

bool Vorbemerkungen_Schreiben(const char* datei, const QString& text) {
    QSaveFile f(QFile::decodeName(datei));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8() + '\n';
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool Vorbemerkungen_Lesen(const char* datei, QString* text) {
    QFile f(QFile::decodeName(datei));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    bytes.replace("\r\n", "\n");
    if (bytes.endsWith('\n')) bytes.chop(1);
    const QString utf8 = QString::fromUtf8(bytes);
    *text = utf8.toUtf8() == bytes ? utf8 : QString::fromLatin1(bytes);
    return true;
}

} // namespace fram52_datei

namespace {

using namespace fram52_datei;

// Formatted output that stops at the first failed write.
class Schreiber {
public:
    explicit Schreiber(FILE* f) : f_(f) {}
    void operator()(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (!ok_) return;
        va_list args;
        va_start(args, format);
        if (std::vfprintf(f_, format, args) < 0) ok_ = false;
        va_end(args);
    }
    void Text(const char* text, std::size_t max_len) { (*this)(" %s\n", Text_Token(text, max_len).c_str()); }
    bool Ok() const { return ok_ && !std::ferror(f_); }
    void Fehler() { ok_ = false; }

private:
    FILE* f_;
    bool ok_ = true;
};

int Schichtanzahl(const CLT_LAYUP& a) {
    return a.n_schichten < 0 ? 0 : a.n_schichten > CLT_MAX_SCHICHTEN ? CLT_MAX_SCHICHTEN : a.n_schichten;
}

void Platte_Schreiben(Schreiber& w, const CLT_LAYUP& a) {
    const int n = Schichtanzahl(a);
    w.Text(a.name, AUFBAU_NAME_MAX);
    // The rolling shear strength stands twice: the old layout had two fields there.
    w(" %d %d  %lf  %lf  %lf  %lf %lf %d\n", a.schmal_verleimt, a.klebstoff, a.f_v, a.f_r, a.f_r, a.f_tor, a.beta, n);
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = a.schicht[i];
        w(" %d  %d %d  %lf\n", s.richtung, s.mat_typ, s.mat_guete, s.d);
        w("%s", SCHICHT_FUELLER);
    }
}

void Schraube_Schreiben(Schreiber& w, const BEN_SCHRAUBE_DATA& s) {
    w.Text(s.name, SCHRAUBE_NAME_MAX);
    w(" %d %d %d %d %d %d %d %d\n", s.ints[0], s.ints[1], s.ints[2], s.ints[3], s.ints[4], s.ints[5], s.ints[6],
      s.ints[7]);
    const double* v = s.werte;
    w(" %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf\n", v[BS_D], v[BS_D1], v[BS_DK], v[BS_L], v[BS_LEF_K],
      v[BS_LEF_S], v[BS_DU], v[BS_WINKEL]);
}

void Verbindungsmittel_Schreiben(Schreiber& w, const VM_DATA& vm) {
    w(" %d\n", vm.wert_g);
    w(" %d %d %d %d %d %d\n", vm.typ, vm.wert_a, vm.vorgebohrt, vm.snagel_tfkl, vm.snagel_klasse, vm.frei_aktiv);
    w(" %.2lf %.2lf %.2lf %.3lf %.3lf\n", vm.d, vm.d_k, vm.d_scheibe, vm.l, vm.l_ef);
    w(" %d %d %d %d %d %d\n", vm.seileffekt, vm.wert_d, vm.geharzt, vm.passbolzen, vm.gewindestange, vm.guete);
    w(" %d %d %d %d\n", vm.du_auto, vm.mindestdicke_t, vm.unterlegscheibe, vm.vorgebohrt_12_8_1_8);
    w(" %lf %d %d\n", vm.winkel, vm.douglasie, vm.fichte_tanne_kiefer);
    w(" %d %d %d\n", vm.index_d, vm.index_l, vm.index_bolzen);
    w(" %d %lf %d %lf\n", vm.scheibe_art, vm.d_1, vm.fasersaettigung, vm.f_uk);
    w(" %d\n", vm.rostfrei);
    Schraube_Schreiben(w, vm.assy);
    Schraube_Schreiben(w, vm.spax);
    w(" %d %lf %lf %lf\n", vm.nagel_frei, vm.nagel_werte[0], vm.nagel_werte[1], vm.nagel_werte[2]);
    w(" %d %lf %lf %lf %lf\n", vm.sondernagel_frei, vm.sondernagel_werte[0], vm.sondernagel_werte[1],
      vm.sondernagel_werte[2], vm.sondernagel_werte[3]);
    // Staple: d, l, l_ef, back width (the record holds d, l_ef, l, back width).
    w(" %d %lf %lf %lf %lf\n", vm.klammer_frei, vm.klammer_werte[0], vm.klammer_werte[2], vm.klammer_werte[1],
      vm.klammer_werte[3]);
    w(" %d %d %d %lf %lf %lf %lf %lf %lf\n", vm.schraube_frei, vm.schraube_int_1, vm.schraube_int_2,
      vm.schraube_werte[0], vm.schraube_werte[1], vm.schraube_werte[2], vm.schraube_werte[3], vm.schraube_werte[4],
      vm.schraube_wert_6);
    w(" %d %d %d %d %d\n", vm.sa_rostfrei, vm.sa_unterleg, vm.sa_du_auto, vm.u_du_auto, vm.assy.assy_plus);
    w(" %lf %lf %lf 96\n", vm.sa_d_scheibe, vm.sa_winkel, vm.u_d_scheibe);
    w(" %lf %d %d %lf %lf 96 99\n", vm.klammer_wert_5, vm.wert_o, vm.wert_p, vm.kap_wert_1, vm.kap_wert_2);
}

void Lastfall_Schreiben(Schreiber& w, const FUGEN_LASTFALL& lf) {
    w(" %d  %d %d %lf  %lf %lf\n", lf.aktiv, lf.lastart, lf.kled, lf.n_yy, lf.q_y, lf.n_xy);
    char* kommentar = QString_to_CText(lf.name);
    if (!kommentar) w.Fehler();
    else w.Text(kommentar, KOMMENTAR_MAX);
    std::free(kommentar);
    w(" %lf 1 0 1 0 1 0 1 999 1 0 1\n", lf.m_yy);
}

void Eingabedatei_Schreiben(Schreiber& w, const FRAM52_DATA& d) {
    w(" %d\n", VERSION);
    w(" %d %d %d %d %d %d %d %d %d\n", Ec5_Nagel_Katalog.version, Ec5_Klammer_Katalog.version,
      Ec5_Schraube_Katalog.version, Ec5_Spax_S_VG_Katalog.version, Ec5_Spax_S_TG_Katalog.version,
      Ec5_Spax_T_TG_Katalog.version, Ec5_Assy_Plus_VG_Z_Katalog.version, Ec5_Assy_Plus_VG_S_Katalog.version,
      Ec5_Sondernagel_Katalog.version);
    w(" %d %d %d %d %lf %lf %d \n", d.stoss.reserve_int, d.druck.flags, d.reserve_int_1, d.reserve_int_2,
      d.druck.schnitt_breite, d.druck.schnitt_hoehe, d.stoss.brett_quer);
    w(" %d %d %d %d %lf %lf  \n", d.stoss.platten_gleich, d.schnee_ueber_1000, d.stoss.brett_mat_typ,
      d.stoss.brett_mat_guete, d.druck.grundriss_breite, d.druck.grundriss_hoehe);
    w(" %d %d %d %d %d %d %d \n", d.platte1.nkl, d.platte1.linie, d.platte1.produkt, d.platte1.benutzerdefiniert,
      d.platte1.decklage_quer, d.stoss.a1_auto, d.stoss.breite_min_auto);
    w(" %d %d %d %d %d %d %d \n", d.platte2.nkl, d.platte2.linie, d.platte2.produkt, d.platte2.benutzerdefiniert,
      d.platte2.decklage_quer, d.erg_vm_beidseitig.anordnung, d.stoss.a2_auto);
    w(" %d %lf %lf %d  %lf %lf %lf  \n", d.stoss.stosstyp, d.stoss.reserve_double, d.stoss.a1, d.stoss.reihen,
      d.stoss.a2, d.stoss.brett_breite, d.stoss.brett_dicke);
    Platte_Schreiben(w, d.platte1.aufbau);
    Platte_Schreiben(w, d.platte2.aufbau);
    w(" %lf  %lf %d  %d %d  %d %lf %lf %lf  %d %d 96\n", d.stoss.fuge, d.stoss.b_in, d.platte1_art, d.platte1_guete,
      d.platte2_art, d.platte2_guete, d.platte1_dicke, d.platte2_dicke, d.stoss.rand_min, d.kled_nutzlast_auto,
      d.kled_nutzlast);
    w(" %d %lf 96 96 96 96 96 96 96 96 96 96\n", d.stoss.rand_auto, d.stoss.rand);
    Verbindungsmittel_Schreiben(w, d.vm);
    w(" %d 96 96 96 96 96 96 96 96 96 96 96\n", static_cast<int>(d.lastfaelle.size()));
    for (const FUGEN_LASTFALL& lf : d.lastfaelle) Lastfall_Schreiben(w, lf);
}

void Schreibfehler_Melden() {
    Show_Message_Box(MB_INFORMATION, QStringLiteral("Fehler"),
                     QStringLiteral("Fehler beim Schreiben der Eingabedatei %1").arg(QFile::decodeName(Eingabe_Datei)));
}

// The first of the position's files that exists and is write-protected, or an empty
// text. Such a file is the user's decision: it is not replaced by a save (the rename of
// the copy would do that, and with the copy's permissions).
QString Schreibgeschuetzte_Datei() {
    for (const char* datei : {Eingabe_Datei, Vorbemerkungen_Datei}) {
        const QFileInfo info(QFile::decodeName(datei));
        // Without the owner's write permission also for a user whom the system would let
        // write anyway (the administrator).
        const bool geschuetzt = !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
        if (info.exists() && geschuetzt) return info.absoluteFilePath();
    }
    return {};
}

void Schreibschutz_Melden(const QString& datei) {
    Show_Message_Box(MB_WARNUNG, QStringLiteral("Fehler"),
                     QStringLiteral("Die Datei\n%1\nist schreibgeschützt: die Position kann nicht gespeichert "
                                    "werden.\nDie Eingaben bleiben im Fenster erhalten.")
                         .arg(datei));
}

} // namespace

// The new content goes into a copy beside the input file ("~" appended), which
// replaces the old file only when it is complete: a save that fails keeps the old
// file as it was, is reported and does not mark the data saved.
// A write-protected input or remarks file is left as it is and reported; the file
// replaced keeps its permissions.
int FRAM52_DATA::write_data() {
    const C_Zahlenformat c_format;
    const std::string ziel = Eingabe_Datei;
    const std::string kopie = ziel + "~";
    if (const QString geschuetzt = Schreibgeschuetzte_Datei(); !geschuetzt.isEmpty()) {
        Schreibschutz_Melden(geschuetzt);
        return 0;
    }
    FILE* f = std::fopen(kopie.c_str(), "w");
    if (!f) {
        Schreibfehler_Melden();
        return 0;
    }
    Schreiber w(f);
    Eingabedatei_Schreiben(w, *this);
    if (w.Ok() && Write_Activ_NADName(f) < 0) w.Fehler();
    const bool geschrieben = w.Ok();
    const bool geschlossen = std::fclose(f) == 0;
    const QString ziel_name = QFile::decodeName(ziel.c_str());
    if (QFile::exists(ziel_name)) QFile::setPermissions(QFile::decodeName(kopie.c_str()), QFile::permissions(ziel_name));
    if (!geschrieben || !geschlossen || std::rename(kopie.c_str(), ziel.c_str()) != 0) {
        std::remove(kopie.c_str());
        Schreibfehler_Melden();
        return 0;
    }
    Vorbemerkungen_Schreiben(Vorbemerkungen_Datei, druck.vorbemerkungen);
    emit data_saved();
    return 1;
}
