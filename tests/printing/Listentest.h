#pragma once
// What the tests of the lists share: a year of their own with scripted dialogs, the file a list
// reads open as the window hands it over, and the list drawn on a recording printer of 600 dpi
// whose printable area is the whole paper, so that page x lies at target x - 20 and page y at
// target y - 10.

#include "core/Saetze.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Testhilfen.h"

#include <QDate>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

// One test's year files and scripted dialogs. The list settings a test may change (the number of
// copies, the "aus Std-Plan" choices) start at their defaults and are put back when it goes.
class Listentest
{
public:
    explicit Listentest(QDate heute = QDate(2026, 10, 1));
    ~Listentest();
    Listentest(const Listentest&) = delete;
    Listentest& operator=(const Listentest&) = delete;

    // Writes the records to `pfad` and opens that file as the one the list reads.
    template <class S> void listendatei(const QString& pfad, const QList<S>& saetze)
    {
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(saetze));
        listendateiOeffnen(pfad, S::Laenge);
    }
    // The teacher file of the year, opened as the file the list reads.
    void lehrerSchreiben(const QList<LehrerSatz>& lehrer);
    // The teacher file written and drawn as teacher list `variante`.
    Aufzeichnungsziel lehrerliste(const QList<LehrerSatz>& lehrer, int variante);
    // The list of the open file printed into a PDF file, as poppler's tools read it.
    Testhilfen::Pdfinhalt pdf(int druckArt, int variante) const;

    Jahresumgebung jahr;
    SkriptDialoge dialoge;

private:
    static void listendateiOeffnen(const QString& pfad, int laenge);
};

// A new job of the list kind on the recording printer, from the open file.
Aufzeichnungsziel listeAufzeichnen(int druckArt, int variante = 0);

// The class file of the year and the Realschule subject file with the subjects taught, each
// counting one hour.
void stundenplanSchreiben(const std::vector<KlasseSatz>& klassen, const QStringList& faecher);

// A recording printer that fails as it draws the text `bei`, as a printer that goes off line.
class Stoerdrucker : public Aufzeichnungsziel
{
public:
    explicit Stoerdrucker(const QString& bei) : Aufzeichnungsziel(600, true), bei_(bei) {}

protected:
    void ausfuehren(const Zeichenbefehl& b) override;

private:
    QString bei_;
};

// Page position of a recorded command.
double seitenX(const Zeichenbefehl& b);
double seitenY(const Zeichenbefehl& b);
// Page millimetres of a recorded point, whatever the page setup's scale and margins.
QPointF seite(double x, double y);
QPointF seite(const Zeichenbefehl& b);
// Two page points within a hundredth of a millimetre.
bool nahe(QPointF a, QPointF b);
// Every text of the job equal to `text`, with where it stands.
QList<Zeichenbefehl> alle(const Aufzeichnungsziel& d, const QString& text);
// The texts of a job or of one of its pages, in the order drawn.
QStringList texte(const Aufzeichnungsziel& d);
QStringList seitentexte(const Seite& seite);

// What kollisionen looks at. Lists: every text, measured from its cap height, against the vertical
// rules. The cells of a plan (`zellen`): the texts whose anchor lies inside one of `bereiche`
// (page millimetres), measured from the top of a capital to the foot of a descender (two lines of
// an entry must not touch), against the rules both ways.
struct Kollisionspruefung
{
    QList<QRectF> bereiche;
    bool zellen = false;
};
// Texts of a page that run into each other or across a rule, one line each.
QStringList kollisionen(const Seite& seite, const Kollisionspruefung& pruefung = {});

// The test class of a list: every test function starts with a Listentest of its own; with
// `fragenPruefen` it fails when it leaves a question unanswered.
class Listentestfall : public QObject
{
    Q_OBJECT
protected:
    explicit Listentestfall(bool fragenPruefen = false) : fragenPruefen_(fragenPruefen) {}
    std::unique_ptr<Listentest> t_;
protected slots:
    void init();
    void cleanup();

private:
    bool fragenPruefen_;
};
