#include "core/Lehrauftraege.h"

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Satzfelder.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr int anzahlZeilen = 20;
constexpr int maxKopplung = 6;
constexpr int letzteKlasse = KlasseSatz::Klassenzeilen;
constexpr int agKlasse1 = KlasseSatz::Klassenzeilen + 1;
constexpr int agKlasse2 = KlasseSatz::Anzahl;

const QString leer4 = QStringLiteral("    ");
const QString alleBenutzt = QStringLiteral("      ");

Meldung kopplungsHinweis(const QString& betroffene)
{
    return Meldung{QStringLiteral("Es werden maximal 6 Kopplungsklassen angezeigt!") + betroffene,
                   QStringLiteral("Hinweis..."), Symbol::Information};
}

Meldung zeilenHinweis(const QString& lehrer)
{
    return Meldung{QStringLiteral("Es können maximal 20 Einzellehraufträge für ") + lehrer +
                       QStringLiteral(" vergeben werden!\rDas müsste eigentlich reichen?!"),
                   QStringLiteral("Nebenbei bemerkt..."), Symbol::Information};
}

// Position of a week mark in "ug12": "u" 1, "g" 2, "1" 3, "2" 4; blank -1; anything else 0.
int16_t markenPosition(const QString& marke)
{
    return TextEnthalten(QStringLiteral("ug12"), marke);
}

bool istArbeitsgruppe(const KlasseSatz& k)
{
    return TextVergleich(k.Kurz, QStringLiteral("AGKl")) == 1 || TextVergleich(k.Kurz, QStringLiteral("AgK2")) == 1;
}

// The row being built: subject, hours and classes of one assignment.
struct Zeile
{
    QString fach;
    float stunden = 0;
    std::array<QString, maxKopplung> klassen;
    int anzahl = 1;
    int16_t ersteMarke = 0; // mark position of the row's first lesson
};

class Ermittlung
{
public:
    Ermittlung(LehrerSatz& lehrer, const std::vector<KlasseSatz>& klassen, int anzahlKlassen, Fortschritt* fortschritt,
               const FachFaktorAbfrage& faktor)
        : lehrer_(lehrer), klassen_(klassen), anzahlKlassen_(anzahlKlassen), fortschritt_(fortschritt), faktor_(faktor)
    {
        marken_.fill(QStringLiteral("000000"));
    }

    Lehrauftragsergebnis ausfuehren()
    {
        const LehrerSatz vorher = lehrer_;
        for (LehrauftragSatz& z : lehrer_.Lehrauftrag) {
            z.Fach = z.Std = leer4;
            for (QString& k : z.Klasse)
                k = leer4;
        }
        for (int nr = 1; nr <= anzahlKlassen_; ++nr)
            klasseDurchgehen(nr);
        klasseDurchgehen(agKlasse1);
        klasseDurchgehen(agKlasse2);
        stundenSummieren();
        if (!zuGross_.isEmpty()) {
            // An hours field cut to four characters would store another number: the teacher keeps
            // what he had, and the caller shows why.
            lehrer_ = vorher;
            ergebnis_.stundenZuGross = true;
            const QString wer = Trimmen(lehrer_.Kurz);
            ergebnis_.hinweise.push_back(Meldung{
                QStringLiteral("Die Lehraufträge von ") + wer + QStringLiteral(" ergeben ") + zuGross_ +
                    QStringLiteral(";\rein Stundenfeld fasst nur -999 bis 9999 Stunden.\rDie Lehraufträge von ") + wer +
                    QStringLiteral(" bleiben unverändert!"),
                QStringLiteral("Leider..."), Symbol::Ausruf});
        }
        return ergebnis_;
    }

private:
    const KlasseSatz& klasse(int nr) const
    {
        static const KlasseSatz leer = Satzcodec::leer<KlasseSatz>();
        return nr >= 1 && nr <= int(klassen_.size()) ? klassen_[size_t(nr - 1)] : leer;
    }

    QChar& marke(int stunde, int gruppe) { return marken_[size_t(stunde)][gruppe - 1]; }
    bool benutzt(int stunde, int gruppe) { return marke(stunde, gruppe) == QLatin1Char(' '); }
    void markeSetzen(int stunde, int gruppe, const QString& ug)
    {
        // A blank mark leaves the character as it was.
        const QString m = Trimmen(ug);
        if (!m.isEmpty())
            marke(stunde, gruppe) = m[0];
    }
    int16_t markenPositionBei(int stunde, int gruppe) { return markenPosition(QString(marke(stunde, gruppe))); }

    bool vomLehrer(const StundeSatz& s, int g) const { return TextVergleich(s.Lehrer[g], lehrer_.Kurz) == 1; }
    bool passt(const StundeSatz& s, int g, const QString& fach) const
    {
        return vomLehrer(s, g) && TextVergleich(s.Fach[g], fach) == 1;
    }

    float faktor(int16_t schulart, const QString& fach)
    {
        const auto schluessel = std::make_pair(schulart, Trimmen(fach));
        auto it = faktoren_.find(schluessel);
        if (it == faktoren_.end())
            it = faktoren_.emplace(schluessel, faktor_(schulart, fach)).first;
        return it->second;
    }

    void klasseDurchgehen(int nr)
    {
        const KlasseSatz& k = klasse(nr);
        if (fortschritt_)
            fortschritt_->wert(nr);
        const bool ag = istArbeitsgruppe(k);
        const int16_t schulart = ag ? SchulartNummer(std::as_const(lehrer_.Schulart)) : int16_t(ZahlLesen(k.Schulart));

        for (int t = 1; t <= 55; ++t) {
            if (marken_[size_t(t)] == alleBenutzt)
                continue;
            const StundeSatz& s = k.Stunde[t];
            for (int g = 1; g <= 6; ++g) {
                if (IstLeer(s.Fach[g]))
                    break;
                if (benutzt(t, g) || !vomLehrer(s, g))
                    continue;
                const int16_t gm = markenPosition(s.UG[g]);
                const int16_t im = markenPositionBei(t, g);
                const float f = faktor(schulart, s.Fach[g]);
                bool slotEnde = false;
                Zeile zeile;
                if (gm <= 0) {
                    zeile.stunden = f;
                    marken_[size_t(t)] = alleBenutzt;
                } else if (im > 0) {
                    if (im == gm)
                        break;
                    zeile.stunden = f / 2;
                    marke(t, g) = QLatin1Char(' ');
                } else {
                    zeile.stunden = f / 2;
                    markeSetzen(t, g, s.UG[g]);
                    // The other half of the lesson in the same slot: odd and even week together.
                    for (int g2 = g + 1; g2 <= 6; ++g2) {
                        if (passt(s, g2, s.Fach[g])) {
                            zeile.stunden = f;
                            marken_[size_t(t)] = alleBenutzt;
                            slotEnde = true;
                            break;
                        }
                    }
                }
                zeile.fach = Kurz4(s.Fach[g]);
                zeile.klassen.fill(leer4);
                zeile.klassen[0] = ag ? leer4 : Kurz4(k.Kurz);
                zeile.ersteMarke = gm;
                kopplungenSuchen(zeile, nr, t, false);
                weitereStunden(zeile, k, nr, t, schulart);
                abschliessen(zeile);
                if (slotEnde)
                    break;
            }
        }
    }

    // The same lesson in the same slot of the classes after `nr`: a coupling.
    void kopplungenSuchen(Zeile& zeile, int nr, int t, bool markieren)
    {
        for (int c = nr + 1; c <= anzahlKlassen_; ++c) {
            const KlasseSatz& k = klasse(c);
            const StundeSatz& s = k.Stunde[t];
            for (int g = 1; g <= 6; ++g) {
                if (IstLeer(s.Fach[g]))
                    break;
                if (!passt(s, g, zeile.fach) || markenPosition(s.UG[g]) != zeile.ersteMarke)
                    continue;
                if (zeile.anzahl == maxKopplung) {
                    // One note per call, however many classes are left out.
                    if (ergebnis_.ueberzaehligeKopplungen++ == 0)
                        ergebnis_.hinweise.push_back(kopplungsHinweis(QString()));
                    break;
                }
                const QString kurz = Kurz4(k.Kurz);
                const auto ende = zeile.klassen.begin() + zeile.anzahl + 1;
                if (std::find(zeile.klassen.begin(), ende, kurz) == ende)
                    zeile.klassen[size_t(zeile.anzahl++)] = kurz;
                if (markieren)
                    markeSetzen(t, g, s.UG[g]);
                break;
            }
        }
    }

    // Further lessons of the row in later slots of the same class.
    void weitereStunden(Zeile& zeile, const KlasseSatz& k, int nr, int t, int16_t schulart)
    {
        for (int t2 = t + 1; t2 <= 55; ++t2) {
            const StundeSatz& s = k.Stunde[t2];
            for (int g = 1; g <= 6; ++g) {
                if (IstLeer(s.Fach[g]))
                    break;
                if (benutzt(t2, g) || !passt(s, g, zeile.fach))
                    continue;
                const int16_t gm = markenPosition(s.UG[g]);
                const int16_t im = markenPositionBei(t2, g);
                const float f = faktor(schulart, s.Fach[g]);
                if (gm <= 0) {
                    zeile.stunden += f;
                    marken_[size_t(t2)] = alleBenutzt;
                } else if (im > 0) {
                    if (im == gm)
                        break;
                    zeile.stunden += f / 2;
                    marke(t2, g) = QLatin1Char(' ');
                } else {
                    zeile.stunden += f / 2;
                    markeSetzen(t2, g, s.UG[g]);
                    // The other half ends this slot only; the slot of the row's first lesson goes
                    // on with its next entry, which may be another lesson of the teacher.
                    for (int g2 = g + 1; g2 <= 6; ++g2) {
                        if (passt(s, g2, zeile.fach)) {
                            zeile.stunden += faktor(schulart, s.Fach[g2]) / 2;
                            marken_[size_t(t2)] = alleBenutzt;
                            break;
                        }
                    }
                    kopplungenSuchen(zeile, nr, t2, true);
                }
            }
        }
    }

    // Notes the first hours value that its 4-character field cannot hold.
    void pruefen(float wert, const QString& vor, const QString& nach)
    {
        if (zuGross_.isEmpty() && !PasstInStundenfeld(wert))
            zuGross_ = vor + (std::isfinite(wert) ? ZahlDeutsch(wert, 1) : QStringLiteral("unendlich viele")) + nach;
    }

    void abschliessen(const Zeile& zeile)
    {
        const int nr = ++ergebnis_.auftraege;
        pruefen(zeile.stunden, {},
                QStringLiteral(" Stunden in ") + Trimmen(zeile.fach) +
                    (IstLeer(zeile.klassen[0]) ? QString() : QLatin1Char(' ') + Trimmen(zeile.klassen[0])));
        const QString std = std::isfinite(zeile.stunden) ? ZahlFormat(zeile.stunden) : leer4;
        if (nr <= anzahlZeilen) {
            LehrauftragSatz& z = lehrer_.Lehrauftrag[nr];
            z.Fach = zeile.fach;
            z.Std = std;
            for (int i = 1; i <= maxKopplung; ++i)
                z.Klasse[i] = zeile.klassen[size_t(i - 1)];
        } else {
            ueberhang_ += ZahlLesen(std);
        }
        if (nr == anzahlZeilen)
            ergebnis_.hinweise.push_back(zeilenHinweis(Trimmen(lehrer_.Kurz)));
    }

    void stundenSummieren()
    {
        double summe = ueberhang_;
        for (const LehrauftragSatz& z : lehrer_.Lehrauftrag)
            summe += ZahlLesen(z.Std);
        DeputatSatz& d = lehrer_.Deputat;
        pruefen(float(summe), {}, QStringLiteral(" unterrichtete Stunden"));
        if (!std::isfinite(float(summe)))
            return; // reported; nothing to write
        d.UnterrichtetStd = ZahlFormat(float(summe));
        const double neu = (ZahlLesen(d.MehrarbeitStd) + ZahlLesen(d.BezahltStd)) -
                           (ZahlLesen(d.AusgleichAlt) + ZahlLesen(d.AndereSchulenStd) + ZahlLesen(d.ErmaessigungStd) +
                            ZahlLesen(d.UnterrichtetStd));
        pruefen(float(neu), QStringLiteral("einen Ausgleich von "), QStringLiteral(" Stunden"));
        if (std::isfinite(float(neu)))
            d.AusgleichNeu = ZahlFormat(float(neu));
    }

    LehrerSatz& lehrer_;
    const std::vector<KlasseSatz>& klassen_;
    const int anzahlKlassen_;
    Fortschritt* const fortschritt_;
    const FachFaktorAbfrage& faktor_;
    std::array<QString, 56> marken_; // slots 1 to 55, one character per entry
    std::map<std::pair<int16_t, QString>, float> faktoren_;
    double ueberhang_ = 0; // hours of the assignments beyond row 20
    QString zuGross_;      // the first hours value too wide for its field, as the message names it
    Lehrauftragsergebnis ergebnis_;
};

int anzahlBegrenzt(int16_t anzahlKlassen)
{
    return std::clamp<int>(anzahlKlassen, 0, letzteKlasse);
}

// Texts ordered by their bytes in the files' code page.
QByteArray ordnung(const QString& text)
{
    return Text1252::kodieren(text);
}

template <QString LehrauftragSatz::*Fach, QString LehrauftragSatz::*Std, Feld<QString, 1, 6> LehrauftragSatz::*Klasse>
void sortieren(LehrerSatz& lehrer)
{
    auto tauschen = [](LehrauftragSatz& a, LehrauftragSatz& b) {
        std::swap(a.*Fach, b.*Fach);
        std::swap(a.*Std, b.*Std);
        std::swap(a.*Klasse, b.*Klasse);
    };
    auto fach = [](const LehrauftragSatz& z) { return ordnung(Kurz4(z.*Fach)); };
    auto ersteKlasse = [](const LehrauftragSatz& z) { return ordnung(Trimmen((z.*Klasse)[1])); };

    for (int i = 1; i < anzahlZeilen; ++i)
        for (int j = i + 1; j <= anzahlZeilen; ++j)
            if (fach(lehrer.Lehrauftrag[i]) <= fach(lehrer.Lehrauftrag[j]))
                tauschen(lehrer.Lehrauftrag[i], lehrer.Lehrauftrag[j]);
    for (int i = 1; i < anzahlZeilen; ++i)
        for (int j = i + 1; j <= anzahlZeilen; ++j) {
            const LehrauftragSatz& a = lehrer.Lehrauftrag[i];
            const LehrauftragSatz& b = lehrer.Lehrauftrag[j];
            if (fach(a) == fach(b) && ersteKlasse(a) > ersteKlasse(b))
                tauschen(lehrer.Lehrauftrag[i], lehrer.Lehrauftrag[j]);
        }
}

} // namespace

Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, const std::vector<KlasseSatz>& klassen,
                                            int16_t anzahlKlassen, Fortschritt* fortschritt,
                                            const FachFaktorAbfrage& faktor)
{
    if (!faktor)
        throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Keine Fachfaktoren angegeben"));
    Ermittlung e(lehrer, klassen, anzahlBegrenzt(anzahlKlassen), fortschritt, faktor);
    return e.ausfuehren();
}

Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, int16_t klassendatei, int16_t anzahlKlassen,
                                            Fortschritt* fortschritt, const FachFaktorAbfrage& faktor)
{
    // One read of the whole class file; the classes beyond `anzahlKlassen` are not looked at.
    const std::vector<KlasseSatz> klassen = SaetzeLesen<KlasseSatz>(klassendatei);
    return LehrauftraegeErmitteln(lehrer, klassen, int16_t(anzahlBegrenzt(anzahlKlassen)), fortschritt, faktor);
}

void Lehrauftragshinweise::aufnehmen(const QString& lehrer, const Lehrauftragsergebnis& ergebnis)
{
    const QString kurz = Trimmen(lehrer);
    if (ergebnis.ueberzaehligeKopplungen > 0)
        kopplungen_ << kurz;
    if (ergebnis.auftraege >= anzahlZeilen)
        zeilen_ << kurz;
    if (ergebnis.stundenZuGross && !ergebnis.hinweise.empty())
        stundenfelder_ << ergebnis.hinweise.back().text;
}

std::vector<Meldung> Lehrauftragshinweise::meldungen() const
{
    std::vector<Meldung> m;
    if (!kopplungen_.isEmpty()) {
        // Some lines of names rather than one that runs off the screen.
        QStringList zeilen;
        for (qsizetype i = 0; i < kopplungen_.size(); i += 15)
            zeilen << kopplungen_.mid(i, 15).join(QStringLiteral(", "));
        m.push_back(kopplungsHinweis(QStringLiteral("\r\rBetroffene Lehrer: ") + zeilen.join(QStringLiteral(",\r"))));
    }
    if (!zeilen_.isEmpty())
        m.push_back(zeilenHinweis(zeilen_.join(QStringLiteral(", "))));
    if (!stundenfelder_.isEmpty())
        m.push_back(Meldung{stundenfelder_.join(QStringLiteral("\r\r")), QStringLiteral("Leider..."), Symbol::Ausruf});
    return m;
}

void LehrauftraegeSortieren(LehrerSatz& lehrer)
{
    sortieren<&LehrauftragSatz::Fach, &LehrauftragSatz::Std, &LehrauftragSatz::Klasse>(lehrer);
}

void LehrauftraegeSortierenPlan(LehrerSatz& lehrer)
{
    sortieren<&LehrauftragSatz::FachPlan, &LehrauftragSatz::StdPlan, &LehrauftragSatz::KlassePlan>(lehrer);
}

void KopplungNachruecken(LehrerSatz& lehrer, int16_t zeile)
{
    LehrauftragSatz& z = lehrer.Lehrauftrag[zeile];
    for (int k = 2; k <= 5; ++k) {
        if (IstLeer(z.KlassePlan[k])) {
            z.KlassePlan[k] = z.KlassePlan[k + 1];
            z.KlassePlan[k + 1] = leer4;
        }
    }
}
