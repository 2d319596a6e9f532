/*
 * Derives a teacher's assignment rows (subject, hours, up to six classes) from the class
 * timetables, sorts them and collects the notes for the user. auszugBauen turns the entries into
 * numbers, so that Ermittlung compares integers instead of texts. Ermittlung walks the teacher's
 * classes slot by slot, opens a row at a lesson not yet counted, gathers couplings and later
 * lessons into it and notes what is used in one slot table shared by the classes. Finally the
 * hours are summed into the Deputat fields, or everything is put back when a value does not fit.
 * An extract points into the class records, which must outlive it.
 */
#include "core/Lehrauftraege.h"

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Satzfelder.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

constexpr int anzahlZeilen = 20;
constexpr int maxKopplung = 6;
// Records 1 to 46 are the classes proper; the working-group records 47 and 48 are taken in
// whatever number of classes is asked for.
constexpr int letzteKlasse = KlasseSatz::Klassenzeilen;
constexpr int agKlasse1 = KlasseSatz::Klassenzeilen + 1;
constexpr int agKlasse2 = KlasseSatz::Anzahl;

const QString leer4 = QStringLiteral("    ");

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

// The same for the one character of a slot-mark text.
int16_t markenPosition(char16_t marke)
{
    // In the slot table a used-up entry holds a blank and gives -1, an untouched one holds '0' and
    // gives 0; a half lesson already counted gives 1 to 4, for example 'g' at index 1 gives 2.
    if (marke <= 32)
        return -1;
    return int16_t(QStringView(u"ug12").indexOf(QChar(marke)) + 1);
}

// Told by the record's name, not by its number: a record 47 with another name is treated like a
// class with a Schulart of its own.
bool istArbeitsgruppe(const KlasseSatz& k)
{
    return TextVergleich(k.Kurz, QStringLiteral("AGKl")) == 1 || TextVergleich(k.Kurz, QStringLiteral("AgK2")) == 1;
}

// No teacher or subject: matches no entry.
constexpr int16_t niemand = -2;

} // namespace

// An abbreviation (teacher, subject) is a number: equal numbers, equal texts as TextVergleich
// sees them. A blank field has -1, which no abbreviation looked up has.
struct Stundenplanauszug::Daten
{
    // One timetable entry in numbers. The text caches below reuse the type and fill only the
    // members of their field: the subject cache `leer` and `fach`, the mark cache `marke` and
    // `ug`.
    struct Eintrag
    {
        int16_t lehrer = -1;
        int16_t fach = -1;
        int16_t marke = -1; // markenPosition of UG
        char16_t ug = 0;    // first character of the trimmed UG, 0 for none
        bool leer = true;   // the subject is blank: the slot's entries end here
    };
    struct Klasse
    {
        // Points into the caller's records and stays null for a class not taken in;
        // klasseDurchgehen reads it only for classes on the teacher's list, which aufnehmen has
        // filled.
        const KlasseSatz* satz = nullptr;
        bool ag = false;
        int16_t schulart = 0;
        QString kurz4;
        std::array<Eintrag, 55 * 6> eintraege;
        const Eintrag& eintrag(int t, int g) const { return eintraege[size_t((t - 1) * 6 + g - 1)]; }
    };

    int anzahlKlassen = 0;
    std::array<Klasse, KlasseSatz::Anzahl> klassen; // records 1 to 48; only those looked at are filled
    // The keys are views into the texts of the class records, so those texts must stay in place
    // and unchanged as long as the extract is used.
    QHash<QStringView, int16_t> lehrerNummern;
    QHash<QStringView, int16_t> fachNummern;
    std::vector<std::vector<int>> klassenDesLehrers; // by teacher number: record numbers, ascending
    FachFaktorAbfrage faktor;
    // Filled from const calls while teachers are derived; a pair of school type and subject is
    // asked for once per extract.
    mutable std::unordered_map<uint32_t, float> faktoren;

    // Adds a text that is new: the size before the insertion is the next free number, so the first
    // text gets 0 and the second 1.
    static int16_t nummer(QHash<QStringView, int16_t>& nummern, const QString& text)
    {
        if (IstLeer(text))
            return -1;
        const QStringView kern = TrimmenAnsicht(text);
        auto it = nummern.constFind(kern);
        if (it == nummern.cend())
            it = nummern.insert(kern, int16_t(nummern.size()));
        return *it;
    }

    // Looks a text up without adding it. Blank and unknown texts give -2 rather than -1, so they
    // cannot match an entry whose field is blank.
    static int16_t gesucht(const QHash<QStringView, int16_t>& nummern, const QString& text)
    {
        if (IstLeer(text))
            return niemand;
        return nummern.value(TrimmenAnsicht(text), niemand);
    }

    // The fields of a file read share their texts (Text1252::feldDekodieren): a text met before
    // is known by where it lies.
    struct Bekannt
    {
        const QChar* daten = nullptr;
        qsizetype laenge = -1;
        Eintrag wert;
    };
    // The address of the text picks one of 1024 places; a different text found there is
    // overwritten and has to be worked out again when it returns. Only address and length are
    // compared, so equal texts at different addresses are worked out separately, with the same
    // result. The returned reference holds its value only until the next call on the same cache.
    template <class Rechnen>
    static const Eintrag& bekannt(std::array<Bekannt, 1024>& vorrat, const QString& text, Rechnen rechnen)
    {
        const QChar* daten = text.constData();
        Bekannt& b = vorrat[(quintptr(daten) >> 3) % vorrat.size()];
        if (b.daten != daten || b.laenge != text.size())
            b = Bekannt{daten, text.size(), rechnen(text)};
        return b.wert;
    }

    // For one teacher alone (`nurLehrer`, his abbreviation): his entries have the number 0, all
    // others -1, and only the classes he teaches in are taken in: a single derivation looks at
    // no other class's entries.
    const QString* nurLehrer = nullptr;

    int16_t lehrerNummer(const QString& text)
    {
        return bekannt(lehrer_, text,
                       [&](const QString& t) {
                           Eintrag l;
                           if (!nurLehrer)
                               l.lehrer = nummer(lehrerNummern, t);
                           else
                               l.lehrer = TextVergleich(t, *nurLehrer) == 1 ? int16_t(0) : int16_t(-1);
                           return l;
                       })
            .lehrer;
    }

    // Calls must come in ascending record order: klassenDesLehrers is kept free of duplicates by a
    // look at its last element, and kopplungenSuchen relies on the order for its binary search.
    void aufnehmen(int nr, const KlasseSatz& k)
    {
        if (nurLehrer) {
            const auto seine = [&](const StundeSatz& s) {
                return std::any_of(s.Lehrer.begin(), s.Lehrer.end(),
                                   [&](const QString& l) { return lehrerNummer(l) == 0; });
            };
            if (std::none_of(k.Stunde.begin(), k.Stunde.end(), seine))
                return;
        }
        Klasse& kl = klassen[size_t(nr - 1)];
        kl.satz = &k;
        kl.ag = istArbeitsgruppe(k);
        // The 0 of a working group is not used for a factor; klasseDurchgehen takes the teacher's
        // school type instead.
        kl.schulart = kl.ag ? int16_t(0) : int16_t(ZahlLesen(k.Schulart));
        kl.kurz4 = Kurz4(k.Kurz);
        for (int t = 1; t <= 55; ++t) {
            const StundeSatz& s = k.Stunde[t];
            for (int g = 1; g <= 6; ++g) {
                Eintrag& e = kl.eintraege[size_t((t - 1) * 6 + g - 1)];
                // Subjects, teachers and marks need a cache each, because one shared text, such as
                // a blank field, yields different members in each of them.
                const Eintrag& fach = bekannt(faecher_, s.Fach[g], [&](const QString& text) {
                    Eintrag f;
                    f.leer = IstLeer(text);
                    f.fach = nummer(fachNummern, text);
                    return f;
                });
                e.leer = fach.leer;
                e.fach = fach.fach;
                e.lehrer = lehrerNummer(s.Lehrer[g]);
                const Eintrag& ug = bekannt(marken_, s.UG[g], [](const QString& text) {
                    Eintrag m;
                    m.marke = markenPosition(text);
                    const QStringView kern = TrimmenAnsicht(text);
                    m.ug = kern.isEmpty() ? char16_t(0) : kern.front().unicode();
                    return m;
                });
                e.marke = ug.marke;
                e.ug = ug.ug;
                if (e.lehrer >= 0) {
                    if (size_t(e.lehrer) >= klassenDesLehrers.size())
                        klassenDesLehrers.resize(size_t(e.lehrer) + 1);
                    std::vector<int>& liste = klassenDesLehrers[size_t(e.lehrer)];
                    if (liste.empty() || liste.back() != nr)
                        liste.push_back(nr);
                }
            }
        }
    }

    float fachFaktor(int16_t schulart, int16_t fach, const QString& text) const
    {
        // School type in the upper 16 bits, subject number in the lower: type 2 with subject 5
        // gives 0x00020005. The cast through uint16_t keeps a negative subject number from
        // spilling into the upper half.
        const uint32_t schluessel = (uint32_t(uint16_t(schulart)) << 16) | uint16_t(fach);
        auto it = faktoren.find(schluessel);
        if (it == faktoren.end())
            it = faktoren.emplace(schluessel, faktor(schulart, text)).first;
        return it->second;
    }

    std::array<Bekannt, 1024> faecher_, lehrer_, marken_; // while the extract is built
};

namespace {

std::unique_ptr<Stundenplanauszug::Daten> auszugBauen(const std::vector<KlasseSatz>& klassen, int16_t anzahlKlassen,
                                                      FachFaktorAbfrage faktor, const QString* nurLehrer)
{
    // Stands in for records the vector does not hold. It is static because Klasse::satz keeps its
    // address beyond this call.
    static const KlasseSatz leer = Satzcodec::leer<KlasseSatz>();
    const auto klasse = [&](int nr) -> const KlasseSatz& {
        return nr >= 1 && nr <= int(klassen.size()) ? klassen[size_t(nr - 1)] : leer;
    };
    auto d = std::make_unique<Stundenplanauszug::Daten>();
    d->anzahlKlassen = std::clamp<int>(anzahlKlassen, 0, letzteKlasse);
    d->faktor = std::move(faktor);
    d->nurLehrer = nurLehrer;
    for (int nr = 1; nr <= d->anzahlKlassen; ++nr)
        d->aufnehmen(nr, klasse(nr));
    // The working groups come last, which keeps the record numbers ascending as aufnehmen needs
    // them.
    d->aufnehmen(agKlasse1, klasse(agKlasse1));
    d->aufnehmen(agKlasse2, klasse(agKlasse2));
    return d;
}

} // namespace

Stundenplanauszug::Stundenplanauszug(const std::vector<KlasseSatz>& klassen, int16_t anzahlKlassen,
                                     FachFaktorAbfrage faktor)
    : d_(auszugBauen(klassen, anzahlKlassen, std::move(faktor), nullptr))
{
}

// Defaulted here because Daten is complete only in this source file, and destroying it needs the
// complete type.
Stundenplanauszug::~Stundenplanauszug() = default;

namespace {

// The row being built: subject, hours and classes of one assignment.
struct Zeile
{
    QString fach;
    int16_t fachNr = niemand; // the number of `fach` trimmed
    float stunden = 0;
    std::array<QString, maxKopplung> klassen;
    // Filled places in `klassen`. It starts at 1 because the first place belongs to the row's own
    // class, even where that is blank for a working group.
    int anzahl = 1;
    int16_t ersteMarke = 0; // mark position of the row's first lesson
};

// Works for one teacher and one run, since the slot table, the row count and the surplus hours are
// not reset. marken_ describes the teacher's time, not a class: '0' is untouched, a blank is used
// up, and u, g, 1 or 2 is a half lesson already counted. A weekly lesson counted in class 3, slot
// 5 blanks the whole slot, so the coupled entry in class 7 adds no hours.
class Ermittlung
{
    using Daten = Stundenplanauszug::Daten;
    using Eintrag = Daten::Eintrag;

public:
    Ermittlung(LehrerSatz& lehrer, const Daten& plan, Fortschritt* fortschritt)
        : lehrer_(lehrer), plan_(plan), fortschritt_(fortschritt),
          ich_(plan.nurLehrer ? int16_t(0) : Daten::gesucht(plan.lehrerNummern, lehrer.Kurz))
    {
        for (auto& m : marken_)
            m.fill(u'0');
        meineKlassen_.fill(false);
        // When no entry carries the teacher's abbreviation, the class list stays empty and the
        // scan counts no lesson.
        if (ich_ >= 0 && size_t(ich_) < plan.klassenDesLehrers.size()) {
            klassenliste_ = &plan.klassenDesLehrers[size_t(ich_)];
            for (int nr : *klassenliste_)
                meineKlassen_[size_t(nr)] = true;
        }
    }

    Lehrauftragsergebnis ausfuehren()
    {
        // Only the actual sides and two hours of the load are written: what is kept to put back.
        struct Ist
        {
            QString fach, std;
            Feld<QString, 1, 6> klasse;
        };
        std::array<Ist, anzahlZeilen> vorher;
        for (int r = 1; r <= anzahlZeilen; ++r) {
            LehrauftragSatz& z = lehrer_.Lehrauftrag[r];
            // The rows are emptied before the scan because abschliessen writes only as many as it
            // needs; leftovers from an earlier derivation would stay behind and be summed as well.
            vorher[size_t(r - 1)] = Ist{std::exchange(z.Fach, leer4), std::exchange(z.Std, leer4), z.Klasse};
            for (QString& k : z.Klasse)
                k = leer4;
        }
        const QString unterrichtetVorher = lehrer_.Deputat.UnterrichtetStd;
        const QString ausgleichVorher = lehrer_.Deputat.AusgleichNeu;
        for (int nr = 1; nr <= plan_.anzahlKlassen; ++nr)
            klasseDurchgehen(nr);
        klasseDurchgehen(agKlasse1);
        klasseDurchgehen(agKlasse2);
        // Has to follow the last class, as it reads the finished rows. It can itself find a value
        // that does not fit, so zuGross_ is tested only afterwards.
        stundenSummieren();
        if (!zuGross_.isEmpty()) {
            // An hours field cut to four characters would store another number: the teacher keeps
            // what he had, and the caller shows why.
            for (int r = 1; r <= anzahlZeilen; ++r) {
                LehrauftragSatz& z = lehrer_.Lehrauftrag[r];
                Ist& v = vorher[size_t(r - 1)];
                z.Fach = std::move(v.fach);
                z.Std = std::move(v.std);
                z.Klasse = std::move(v.klasse);
            }
            lehrer_.Deputat.UnterrichtetStd = unterrichtetVorher;
            lehrer_.Deputat.AusgleichNeu = ausgleichVorher;
            ergebnis_.stundenZuGross = true;
            const QString wer = Trimmen(lehrer_.Kurz);
            // This has to stay the last note: Lehrauftragshinweise::aufnehmen takes the refusal
            // text from the end of the list.
            ergebnis_.hinweise.push_back(Meldung{
                QStringLiteral("Die Lehraufträge von ") + wer + QStringLiteral(" ergeben ") + zuGross_ +
                    QStringLiteral(";\rein Stundenfeld fasst nur -999 bis 9999 Stunden.\rDie Lehraufträge von ") + wer +
                    QStringLiteral(" bleiben unverändert!"),
                QStringLiteral("Leider..."), Symbol::Ausruf});
        }
        return ergebnis_;
    }

private:
    const Daten::Klasse& klasse(int nr) const { return plan_.klassen[size_t(nr - 1)]; }

    char16_t& marke(int stunde, int gruppe) { return marken_[size_t(stunde)][size_t(gruppe - 1)]; }
    bool benutzt(int stunde, int gruppe) { return marke(stunde, gruppe) == u' '; }
    void alleBenutzen(int stunde) { marken_[size_t(stunde)].fill(u' '); }
    bool alleBenutzt(int stunde) const
    {
        const auto& m = marken_[size_t(stunde)];
        return std::all_of(m.begin(), m.end(), [](char16_t c) { return c == u' '; });
    }
    void markeSetzen(int stunde, int gruppe, const Eintrag& e)
    {
        // A blank mark leaves the character as it was.
        if (e.ug != 0)
            marke(stunde, gruppe) = e.ug;
    }
    int16_t markenPositionBei(int stunde, int gruppe) { return markenPosition(marke(stunde, gruppe)); }

    bool vomLehrer(const Eintrag& e) const { return e.lehrer == ich_; }
    bool passt(const Eintrag& e, int16_t fach) const { return e.lehrer == ich_ && e.fach == fach; }

    float faktor(int16_t schulart, const Eintrag& e, const QString& fach) const
    {
        return plan_.fachFaktor(schulart, e.fach, fach);
    }

    void klasseDurchgehen(int nr)
    {
        // Progress is reported before the early return, so it also advances over classes without
        // the teacher.
        if (fortschritt_)
            fortschritt_->wert(nr);
        if (!meineKlassen_[size_t(nr)])
            return; // none of the class's entries is the teacher's
        const Daten::Klasse& k = klasse(nr);
        const int16_t schulart = k.ag ? SchulartNummer(std::as_const(lehrer_.Schulart)) : k.schulart;

        for (int t = 1; t <= 55; ++t) {
            if (alleBenutzt(t))
                continue;
            const StundeSatz& s = k.satz->Stunde[t];
            for (int g = 1; g <= 6; ++g) {
                const Eintrag& e = k.eintrag(t, g);
                // A blank subject ends the slot, so an entry behind a gap is not looked at.
                if (e.leer)
                    break;
                if (benutzt(t, g) || !vomLehrer(e))
                    continue;
                const int16_t gm = e.marke;
                const int16_t im = markenPositionBei(t, g);
                const float f = faktor(schulart, e, s.Fach[g]);
                bool slotEnde = false;
                Zeile zeile;
                // No week mark, or one outside u, g, 1 and 2, is a whole lesson and occupies the
                // slot for all classes.
                if (gm <= 0) {
                    zeile.stunden = f;
                    alleBenutzen(t);
                } else if (im > 0) {
                    // The same mark means that this half was already counted through an earlier
                    // class or row, so the slot is left. A different mark is the second half: it
                    // is worth f / 2 and uses the place up. With factor 1, "u" in class 3 and "g"
                    // in class 5 under the same entry number give 0.5 hours each.
                    if (im == gm)
                        break;
                    zeile.stunden = f / 2;
                    marke(t, g) = u' ';
                } else {
                    zeile.stunden = f / 2;
                    markeSetzen(t, g, e);
                    // The other half of the lesson in the same slot: odd and even week together.
                    for (int g2 = g + 1; g2 <= 6; ++g2) {
                        // Two halves in one slot make a full lesson: with factor 1, "u" in entry 1
                        // and "g" in entry 2 give 1 hour instead of 0.5, and no entry of the slot
                        // is left to count.
                        if (passt(k.eintrag(t, g2), e.fach)) {
                            zeile.stunden = f;
                            alleBenutzen(t);
                            slotEnde = true;
                            break;
                        }
                    }
                }
                zeile.fach = Kurz4(s.Fach[g]);
                // The row's subject is the field cut to four characters.
                zeile.fachNr = s.Fach[g].size() <= 4 ? e.fach : Daten::gesucht(plan_.fachNummern, zeile.fach);
                zeile.klassen.fill(leer4);
                zeile.klassen[0] = k.ag ? leer4 : k.kurz4;
                zeile.ersteMarke = gm;
                // Needs the subject number, the first mark and the blank-filled class places set
                // above. It goes before weitereStunden, so the classes coupled in the first slot
                // take the front places.
                kopplungenSuchen(zeile, nr, t, false);
                weitereStunden(zeile, k, nr, t, schulart);
                abschliessen(zeile);
                if (slotEnde)
                    break;
            }
        }
    }

    // The same lesson in the same slot of the classes after `nr`: a coupling. Only the classes the
    // teacher teaches in can hold one.
    void kopplungenSuchen(Zeile& zeile, int nr, int t, bool markieren)
    {
        // The list is ascending, so the search starts right behind `nr` and stops before the
        // working groups, whose numbers lie above anzahlKlassen. With a working group as `nr`
        // nothing is left to search.
        auto c = std::upper_bound(klassenliste_->begin(), klassenliste_->end(), nr);
        for (; c != klassenliste_->end() && *c <= plan_.anzahlKlassen; ++c) {
            const Daten::Klasse& k = klasse(*c);
            for (int g = 1; g <= 6; ++g) {
                const Eintrag& e = k.eintrag(t, g);
                if (e.leer)
                    break;
                // Later slots, too, are compared with the mark of the row's first lesson, not with
                // the mark of the lesson just added.
                if (!passt(e, zeile.fachNr) || e.marke != zeile.ersteMarke)
                    continue;
                if (zeile.anzahl == maxKopplung) {
                    // One note per call, however many classes are left out.
                    if (ergebnis_.ueberzaehligeKopplungen++ == 0)
                        ergebnis_.hinweise.push_back(kopplungsHinweis(QString()));
                    break;
                }
                // The range takes in one place beyond the filled ones, which is still blank, so a
                // class with a blank name is found there and not added. With `anzahl` 2 the places
                // 0 to 2 are searched; `anzahl` is at most 5 here, so the end stays inside the
                // array.
                const auto ende = zeile.klassen.begin() + zeile.anzahl + 1;
                if (std::find(zeile.klassen.begin(), ende, k.kurz4) == ende)
                    zeile.klassen[size_t(zeile.anzahl++)] = k.kurz4;
                // Notes the half under the coupled class's own entry number, so that the later
                // walk through that class meets the same mark and does not count it again.
                if (markieren)
                    markeSetzen(t, g, e);
                break;
            }
        }
    }

    // Further lessons of the row in later slots of the same class.
    void weitereStunden(Zeile& zeile, const Daten::Klasse& k, int nr, int t, int16_t schulart)
    {
        // Several lessons of one subject become one row: a weekly one adds f, a lone half f / 2.
        // With factor 1, three weekly lessons and a single "u" lesson give 3.5 hours.
        for (int t2 = t + 1; t2 <= 55; ++t2) {
            const StundeSatz& s = k.satz->Stunde[t2];
            for (int g = 1; g <= 6; ++g) {
                const Eintrag& e = k.eintrag(t2, g);
                if (e.leer)
                    break;
                if (benutzt(t2, g) || !passt(e, zeile.fachNr))
                    continue;
                const int16_t gm = e.marke;
                const int16_t im = markenPositionBei(t2, g);
                const float f = faktor(schulart, e, s.Fach[g]);
                if (gm <= 0) {
                    zeile.stunden += f;
                    alleBenutzen(t2);
                } else if (im > 0) {
                    if (im == gm)
                        break;
                    zeile.stunden += f / 2;
                    marke(t2, g) = u' ';
                } else {
                    zeile.stunden += f / 2;
                    markeSetzen(t2, g, e);
                    // The other half ends this slot only; the slot of the row's first lesson goes
                    // on with its next entry, which may be another lesson of the teacher.
                    for (int g2 = g + 1; g2 <= 6; ++g2) {
                        const Eintrag& e2 = k.eintrag(t2, g2);
                        if (passt(e2, zeile.fachNr)) {
                            // Together with the f / 2 added above, the two halves count as one
                            // whole lesson.
                            zeile.stunden += faktor(schulart, e2, s.Fach[g2]) / 2;
                            alleBenutzen(t2);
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
            // Rows past the twentieth have no place in the record; their hours are kept so that
            // the teacher's total stays complete. They are read back from the formatted text, as
            // the stored rows are, so both enter the sum with the same rounding.
            ueberhang_ += ZahlLesen(std);
        }
        // Raised as row 20 is filled: exactly 20 assignments already bring the note, and further
        // ones do not repeat it.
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
        // The balance below reads this field back, so it has to be written first.
        d.UnterrichtetStd = ZahlFormat(float(summe));
        // With MehrarbeitStd 25, BezahltStd 0, AusgleichAlt 1, AndereSchulenStd 0, ErmaessigungStd
        // 2 and UnterrichtetStd 23 the result is 25 - 26 = -1.
        const double neu = (ZahlLesen(d.MehrarbeitStd) + ZahlLesen(d.BezahltStd)) -
                           (ZahlLesen(d.AusgleichAlt) + ZahlLesen(d.AndereSchulenStd) + ZahlLesen(d.ErmaessigungStd) +
                            ZahlLesen(d.UnterrichtetStd));
        pruefen(float(neu), QStringLiteral("einen Ausgleich von "), QStringLiteral(" Stunden"));
        if (std::isfinite(float(neu)))
            d.AusgleichNeu = ZahlFormat(float(neu));
    }

    LehrerSatz& lehrer_;
    const Daten& plan_;
    Fortschritt* const fortschritt_;
    const int16_t ich_; // the teacher's number in the extract, or niemand
    // Points to a shared empty list until the constructor finds the teacher's own, so it is never
    // null.
    const std::vector<int>* klassenliste_ = &keineKlassen_;
    std::array<bool, KlasseSatz::Anzahl + 1> meineKlassen_;
    std::array<std::array<char16_t, 6>, 56> marken_; // slots 1 to 55, one character per entry
    double ueberhang_ = 0;                           // hours of the assignments beyond row 20
    QString zuGross_; // the first hours value too wide for its field, as the message names it
    Lehrauftragsergebnis ergebnis_;
    static inline const std::vector<int> keineKlassen_;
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

// The three member pointers choose one side of the rows; the other side stays where it is. The
// first pass puts subjects in descending order, which moves blank rows behind those with letters;
// the second orders equal subjects by first class, ascending. Ma/5b, De/7a, Ma/5a and a blank row
// end as Ma/5a, Ma/5b, De/7a, blank.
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

    // Equal subjects are swapped as well, which disturbs their order; the class order can
    // therefore be settled only afterwards.
    for (int i = 1; i < anzahlZeilen; ++i)
        for (int j = i + 1; j <= anzahlZeilen; ++j)
            if (fach(lehrer.Lehrauftrag[i]) <= fach(lehrer.Lehrauftrag[j]))
                tauschen(lehrer.Lehrauftrag[i], lehrer.Lehrauftrag[j]);
    for (int i = 1; i < anzahlZeilen; ++i)
        for (int j = i + 1; j <= anzahlZeilen; ++j) {
            // Only rows with equal subjects change places here, so the subject order of the first
            // pass holds.
            const LehrauftragSatz& a = lehrer.Lehrauftrag[i];
            const LehrauftragSatz& b = lehrer.Lehrauftrag[j];
            if (fach(a) == fach(b) && ersteKlasse(a) > ersteKlasse(b))
                tauschen(lehrer.Lehrauftrag[i], lehrer.Lehrauftrag[j]);
        }
}

} // namespace

Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, const Stundenplanauszug& plan, Fortschritt* fortschritt)
{
    Ermittlung e(lehrer, plan.daten(), fortschritt);
    return e.ausfuehren();
}

Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, const std::vector<KlasseSatz>& klassen,
                                            int16_t anzahlKlassen, Fortschritt* fortschritt,
                                            const FachFaktorAbfrage& faktor)
{
    // Refused up front, even for a teacher without lessons, rather than at the first lesson that
    // needs a factor.
    if (!faktor)
        throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Keine Fachfaktoren angegeben"));
    // The extract keeps a pointer to this copy, so it must be declared before the extract and live
    // as long.
    const QString kurz = lehrer.Kurz;
    const auto plan = auszugBauen(klassen, int16_t(anzahlBegrenzt(anzahlKlassen)), faktor, &kurz);
    Ermittlung e(lehrer, *plan, fortschritt);
    return e.ausfuehren();
}

Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, int16_t klassendatei, int16_t anzahlKlassen,
                                            Fortschritt* fortschritt, const FachFaktorAbfrage& faktor)
{
    // The whole class file, kept decoded while it stays as it was: a job that derives its
    // teachers one call at a time reads and decodes it once. The classes beyond `anzahlKlassen`
    // are not looked at.
    struct Kopie
    {
        Dateikopie datei;
        std::vector<KlasseSatz> klassen;
    };
    thread_local Kopie kopie;
    const Satzdatei& datei = Datei(klassendatei);
    // Path, record length and record range decide whether the kept copy still holds. Bytes and
    // decoded records have to be renewed together, as the test looks at the bytes' copy only.
    if (!kopie.datei.gilt(datei.pfad(), datei.satzlaenge(), 1, KlasseSatz::Anzahl))
        kopie.klassen =
            Satzcodec::alleAusBytes<KlasseSatz>(kopie.datei.lesen(datei, 1, KlasseSatz::Anzahl), KlasseSatz::Anzahl);
    return LehrauftraegeErmitteln(lehrer, kopie.klassen, int16_t(anzahlBegrenzt(anzahlKlassen)), fortschritt, faktor);
}

void Lehrauftragshinweise::aufnehmen(const QString& lehrer, const Lehrauftragsergebnis& ergebnis)
{
    const QString kurz = Trimmen(lehrer);
    if (ergebnis.ueberzaehligeKopplungen > 0)
        kopplungen_ << kurz;
    // The same threshold as in abschliessen, where the note comes with the 20th row and not with
    // the 21st.
    if (ergebnis.auftraege >= anzahlZeilen)
        zeilen_ << kurz;
    // ausfuehren sets stundenZuGross and then adds the refusal as its last note, so back() is that
    // text.
    if (ergebnis.stundenZuGross && !ergebnis.hinweise.empty())
        stundenfelder_ << ergebnis.hinweise.back().text;
}

std::vector<Meldung> Lehrauftragshinweise::meldungen() const
{
    std::vector<Meldung> m;
    if (!kopplungen_.isEmpty()) {
        // Some lines of names rather than one that runs off the screen.
        QStringList zeilen;
        // Fifteen names a line: 20 names give one line of 15 and one of 5.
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
    // Closes a gap by moving the following classes forward: 5a, blank, 5c, 5d becomes 5a, 5c, 5d.
    // The loop has to run upward, since each move opens the gap that the next step fills. Place 1
    // is not filled from behind.
    for (int k = 2; k <= 5; ++k) {
        if (IstLeer(z.KlassePlan[k])) {
            z.KlassePlan[k] = z.KlassePlan[k + 1];
            z.KlassePlan[k + 1] = leer4;
        }
    }
}
