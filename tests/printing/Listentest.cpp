/*
 * Prints lists to a recording target or a PDF file and turns the result into texts and page
 * positions that tests can compare. A Listentest holds the year and keeps the list file open under
 * the global DateinummerProfil, so a file has to be opened before listeAufzeichnen or pdf is
 * called; lehrerliste does both steps. Listentestfall gives every test function a new Listentest.
 * kollisionen examines one recorded page for texts that run into each other or across a rule.
 */
#include "tests/printing/Listentest.h"

#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/support/Satzbau.h"

#include <QtTest>

namespace {

// These are globals that outlive a Listentest. Constructor and destructor both call this, so a
// test neither inherits choices nor leaves its own behind.
void listenvorgaben()
{
    Kopien = 1;
    AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = false;
}

} // namespace

Listentest::Listentest(QDate heute) : jahr(heute)
{
    listenvorgaben();
}

Listentest::~Listentest()
{
    listenvorgaben();
    DateiSchliessen(DateinummerProfil);
    DateinummerProfil = 0;
}

// Closing the previous file first lets one test open several lists in turn while only the latest
// stays open.
void Listentest::listendateiOeffnen(const QString& pfad, int laenge)
{
    DateiSchliessen(DateinummerProfil);
    DateinummerProfil = DateiOeffnenFrei(pfad, laenge);
}

void Listentest::lehrerSchreiben(const QList<LehrerSatz>& lehrer)
{
    listendatei(PfadLEH, lehrer);
}

Aufzeichnungsziel Listentest::lehrerliste(const QList<LehrerSatz>& lehrer, int variante)
{
    lehrerSchreiben(lehrer);
    return listeAufzeichnen(1, variante);
}

// Needs the list file open under DateinummerProfil. Every call writes to the same path in the
// year's data directory.
Testhilfen::Pdfinhalt Listentest::pdf(int druckArt, int variante) const
{
    const QString datei = jahr.daten(QStringLiteral("Liste.pdf"));
    ListeAlsPdf(datei, int16_t(druckArt), int16_t(variante), DateinummerProfil);
    return Testhilfen::pdfLesen(datei);
}

Aufzeichnungsziel listeAufzeichnen(int druckArt, int variante)
{
    Aufzeichnungsziel d(600, true);
    // The kind of list travels in a global and only the variant is a parameter, so this has to be
    // set before ListeDrucken.
    DruckArt = int16_t(druckArt);
    SeiteEinrichtenOffen = true;
    ListeDrucken(d, int16_t(variante));
    return d;
}

void stundenplanSchreiben(const std::vector<KlasseSatz>& klassen, const QStringList& faecher)
{
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(klassen.begin(), klassen.end())));
    QList<FachSatz> f;
    for (const QString& kurz : faecher)
        f << Testhilfen::fach(kurz, kurz);
    Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(f));
}

// Simulates a printer that fails in the middle of a job. The exception comes before the base call,
// so everything up to the chosen text is recorded and that text is not.
void Stoerdrucker::ausfuehren(const Zeichenbefehl& b)
{
    if (b.text == bei_)
        throw Laufzeitfehler(482, QStringLiteral("Druckerfehler: der Drucker 'Test' ist nicht bereit."));
    Aufzeichnungsziel::ausfuehren(b);
}

// Undoes scale and margins to get from target to page coordinates. With a Massstab of 0.5 and a
// RandX of 20, for example, x = 45 becomes 45 / 0.5 - 20 = 70.
QPointF seite(double x, double y)
{
    return {x / Massstab - RandX, y / Massstab - RandY};
}
QPointF seite(const Zeichenbefehl& b)
{
    return seite(b.x1, b.y1);
}

bool nahe(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
}

// Compares the whole text, not a part of it, and keeps the drawing order; the list is empty if the
// text was not drawn.
QList<Zeichenbefehl> alle(const Aufzeichnungsziel& d, const QString& text)
{
    QList<Zeichenbefehl> treffer;
    for (const Zeichenbefehl& b : d.texte())
        if (b.text == text)
            treffer << b;
    return treffer;
}

// Takes off a fixed 20 and ignores the scale, so it agrees with seite() only while Massstab is 1
// and RandX is 20.
double seitenX(const Zeichenbefehl& b)
{
    return b.x1 - 20;
}

double seitenY(const Zeichenbefehl& b)
{
    return b.y1 - 10;
}

QStringList texte(const Aufzeichnungsziel& d)
{
    return seitentexte(d.texte());
}

QStringList seitentexte(const Seite& seite)
{
    QStringList liste;
    for (const Zeichenbefehl& b : seite)
        if (b.art == Zeichenbefehl::Text)
            liste << b.text;
    return liste;
}

void Listentestfall::init()
{
    t_ = std::make_unique<Listentest>();
}

void Listentestfall::cleanup()
{
    // A test that means to leave a question to the default answer can switch this check off.
    if (fragenPruefen_)
        QCOMPARE(t_->dialoge.unbeantwortet, 0);
    // Released here and not by the next init, because make_unique would build the new object
    // before the old destructor resets the globals.
    t_.reset();
}

namespace {

constexpr double Spiel = 0.05; // mm: rounding of the font metrics

struct Ausdehnung
{
    double links, rechts, oben, unten;
};

// Measures the common stretch, which is negative when the two lie apart. 0 to 10 and 9.98 to 20
// share 0.02 and pass, while a start at 9.9 shares 0.1 and counts.
bool ueberlappt(double a1, double a2, double b1, double b2)
{
    return qMin(a2, b2) - qMax(a1, b1) > Spiel;
}

} // namespace

// Returns one line for each collision, so an empty list means that none was found.
QStringList kollisionen(const Seite& seite, const Kollisionspruefung& pruefung)
{
    // Only the text's reference point decides whether it belongs to an area, so a text that starts
    // outside and reaches in is left out. Without areas the whole page counts.
    const auto imBereich = [&pruefung](const Zeichenbefehl& t) {
        if (pruefung.bereiche.isEmpty())
            return true;
        const QPointF p = ::seite(t);
        for (const QRectF& r : pruefung.bereiche)
            if (r.contains(p))
                return true;
        return false;
    };
    QList<Zeichenbefehl> texte, regeln;
    for (const Zeichenbefehl& b : seite) {
        if (b.art == Zeichenbefehl::Text &&
            qRgb(qRed(b.farbe), qGreen(b.farbe), qBlue(b.farbe)) == qRgb(255, 255, 255)) {
            // Text in white covers the same text drawn there before (the short plan's dot under an "H").
            texte.removeIf([&b](const Zeichenbefehl& t) {
                // Commands come in drawing order, so this removes only texts drawn before the
                // white one. The white text itself is not collected either.
                return t.text == b.text && qAbs(t.x1 - b.x1) < 1e-3 && qAbs(t.y1 - b.y1) < 1e-3;
            });
        } else if (b.art == Zeichenbefehl::Text && !b.text.trimmed().isEmpty() && imBereich(b))
            texte << b;
        else if (b.art == Zeichenbefehl::Linie && (qAbs(b.x1 - b.x2) < 1e-6 || pruefung.zellen))
            regeln << b;
    }
    // In lists the cap height is taken as 0.7 of the font size: 10 points are 3.53 mm, so the box
    // reaches 2.47 mm above y1.
    const auto ausdehnung = [&pruefung](const Zeichenbefehl& t) {
        // Lists: a text's advance across, and its cap height above the bottom of its line.
        const double oben = pruefung.zellen ? Aufzeichnungsziel::buchstabenOben(t) : t.y1 - t.groesse * 25.4 / 72 * 0.7;
        return Ausdehnung{t.x1, Aufzeichnungsziel::rechtesEnde(t), oben, t.y1};
    };
    const auto wo = [](const Zeichenbefehl& t) {
        const QPointF p = ::seite(t);
        return QStringLiteral("x %1, y %2").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
    };
    // Top down, so that only texts whose lines overlap are compared.
    std::vector<std::pair<Ausdehnung, const Zeichenbefehl*>> boxen;
    // The boxes point into texte, which must not change from here on.
    for (const Zeichenbefehl& t : std::as_const(texte))
        boxen.emplace_back(ausdehnung(t), &t);
    std::sort(boxen.begin(), boxen.end(), [](const auto& a, const auto& b) { return a.first.oben < b.first.oben; });
    QStringList fehler;
    for (size_t i = 0; i < boxen.size(); ++i) {
        const auto& [a, t] = boxen[i];
        // The boxes are sorted by their top edge, so the first one that starts below this text
        // ends the search: the ones after it start no higher.
        for (size_t j = i + 1; j < boxen.size() && boxen[j].first.oben < a.unten - Spiel; ++j) {
            const Ausdehnung& b = boxen[j].first;
            if (ueberlappt(a.links, a.rechts, b.links, b.rechts) && ueberlappt(a.oben, a.unten, b.oben, b.unten))
                fehler << QStringLiteral("\"%1\" runs into \"%2\" at %3").arg(t->text, boxen[j].second->text, wo(*t));
        }
        for (const Zeichenbefehl& r : std::as_const(regeln)) {
            const bool lotrecht = qAbs(r.x1 - r.x2) < 1e-6;
            // A rule counts only if it lies more than Spiel inside the text on both sides. For a
            // text from 10 to 20, a vertical rule at 10.03 passes as touching the edge and one at
            // 10.1 crosses. qMin and qMax allow for lines drawn in either direction.
            const bool kreuzt = lotrecht ? r.x1 - a.links > Spiel && a.rechts - r.x1 > Spiel &&
                                               ueberlappt(a.oben, a.unten, qMin(r.y1, r.y2), qMax(r.y1, r.y2))
                                         : r.y1 - a.oben > Spiel && a.unten - r.y1 > Spiel &&
                                               ueberlappt(a.links, a.rechts, qMin(r.x1, r.x2), qMax(r.x1, r.x2));
            if (kreuzt)
                fehler << QStringLiteral("\"%1\" crosses the %2 rule at %3")
                              .arg(t->text, lotrecht ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                                   wo(*t));
        }
    }
    return fehler;
}
