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

Testhilfen::Pdfinhalt Listentest::pdf(int druckArt, int variante) const
{
    const QString datei = jahr.daten(QStringLiteral("Liste.pdf"));
    ListeAlsPdf(datei, int16_t(druckArt), int16_t(variante), DateinummerProfil);
    return Testhilfen::pdfLesen(datei);
}

Aufzeichnungsziel listeAufzeichnen(int druckArt, int variante)
{
    Aufzeichnungsziel d(600, true);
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

void Stoerdrucker::ausfuehren(const Zeichenbefehl& b)
{
    if (b.text == bei_)
        throw Laufzeitfehler(482, QStringLiteral("Druckerfehler: der Drucker 'Test' ist nicht bereit."));
    Aufzeichnungsziel::ausfuehren(b);
}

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

QList<Zeichenbefehl> alle(const Aufzeichnungsziel& d, const QString& text)
{
    QList<Zeichenbefehl> treffer;
    for (const Zeichenbefehl& b : d.texte())
        if (b.text == text)
            treffer << b;
    return treffer;
}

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
    if (fragenPruefen_)
        QCOMPARE(t_->dialoge.unbeantwortet, 0);
    t_.reset();
}
