#pragma once
// The frame every teacher-demand sheet is built on. It holds the sheet's record twice, as the
// window works on it (`AktBedarf`) and as it was loaded (`BedarfGeladen`, what "Rückgängig"
// brings back, also after a save), reads the contingent hour table, binds the input boxes to
// their cells through the sheet's table (fill, test, store, recompute), saves, prints the sheet
// as one image and asks before it closes. The sheet builds its controls, gives its table and
// texts, and shows its figures in FigurenZeigen.
//
// The buttons `cmdAktion` are the sheets' common array: 0 print, 1 close, 2 help, 6 save,
// 7 "Rückgängig"; every other index is the sheet's own action (Aktion).
//
// The controls every sheet has (the pupil grid, the totals, the balance) and the showing of the
// figures every recomputation gives are in Bedarfsblatt below, which the sheets derive from.
//
// A sheet, in short (frmLehrerBedarfGS is the full example):
//
//   frmLehrerBedarfXY::frmLehrerBedarfXY() : Bedarfsblatt(Bedarfsblattart{"frmLehrerBedarfXY", 5, 2, 2310, {5}})
//   {
//       ... picLehrerBedarf, the controls named as every sheet names them, cmdAktion(0..8) ...
//       KnoepfeAnschliessen();
//       Laden({.jahrTitel = Label8, .felder = tabelle()});
//   }
//   void FigurenZeigen() override { const auto b = LehrerBedarfXYRegeln::Berechnen(AktBedarf, ...);
//                                   FigurenEintragen(b); ... the sheet's own figures ...;
//                                   BerichteMelden(b.fehler); }
//   Steuerfeld<QLabel>& Stundenspalte(int n) override { ... the hour grid's column n ... }
//   void Aktion(int i) override { ... SchuelerzahlenHolen(...), or AktBedarf changed through
//                                 Bedarfsfuellung and NachAenderung() ... }

#include "core/Beschriftungen.h"
#include "core/Saetze.h"
#include "core/Textroutinen.h"
#include "demand/Bedarfsfelder.h"
#include "demand/Bedarfsfuellung.h"
#include "demand/Bedarfsregeln.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// What differs between the sheets' frames.
struct Bedarfsblattart
{
    QString name;               // the window's name, "frmLehrerBedarfGS"
    int16_t planungsCode = 4;   // the file PL.. (PlanungsdateiOeffnen)
    int16_t kontingentCode = 4; // the file STKon.. (KontingentdateiOeffnen)
    int hilfethema = 0;
    QList<int> verborgeneKnoepfe; // stay hidden, also after a printout
    int rueckgaengigKnopf = 7;
    QList<int> rueckgaengigBleibt{}; // own buttons after which "Rückgängig" keeps its state
    QString gespeichert = QStringLiteral("Änderungen wurden gespeichert!");
    QString gespeichertTitel = QStringLiteral("Hinweis...");
    QString speichernFrage = QStringLiteral("Wollen Sie die Eingaben speichern?");
    QString speichernFrageTitel = QStringLiteral("Anfrage...");
    QString abgebrochen = QStringLiteral("Der Ausdruck wurde abgebrochen!");
    QString abgebrochenTitel = QStringLiteral("Mitteilung...");
    // A printout that was cancelled or failed shows the hidden buttons too.
    bool nachAbbruchAlleZeigen = false;
};

// What a sheet's load does besides the frame's own steps.
struct Ladeplan
{
    QString titel = QStringLiteral("Stunden- und Lehrerbedarf im Schuljahr "); // before the year
    QLabel* jahrTitel = nullptr;                                               // gets the year after its caption
    Bedarfsfelder::Feldtabelle felder;                                         // the boxes and their cells
    std::function<void()> nachDaten;   // once the record is read: the sheet's headings
    std::function<void()> nachFiguren; // once the figures are shown
};

class Bedarfsfenster : public Fenster
{
public:
    // Element L is class level L, record L + 1 of the contingent file.
    using Kontingenttafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;

    explicit Bedarfsfenster(Bedarfsblattart art, QWidget* eltern = nullptr);
    ~Bedarfsfenster() override;

    LehrerbedarfSatz AktBedarf;
    LehrerbedarfSatz BedarfGeladen;
    Kontingenttafel Tafel{};
    int16_t DateinummerPlanung = 0;
    int16_t DateinummerStdTafel = 0;
    // A box was typed into and not yet accepted.
    bool EingabeGeaendert = false;
    // The sheet holds what the file does not: closing asks whether to save.
    bool BlattGeaendert = false;
    // The state "Rückgängig" gets after a button's action.
    bool RueckgaengigAktiv = false;

    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    // The sheet region: what the printout shows.
    QWidget* picLehrerBedarf = nullptr;

    // Fills the input boxes from AktBedarf, reads the contingent table and shows the figures.
    void PlanAktualisieren();
    // Writes AktBedarf to the file; a failure is shown and the sheet stays changed. True when saved.
    bool Speichern();
    const Bedarfsblattart& blattart() const { return art_; }

protected:
    // The sheet's figures from AktBedarf and Tafel; input boxes stand filled already.
    virtual void FigurenZeigen() = 0;
    // The sheet's own buttons (3, 4, 8 ...).
    virtual void Aktion(int index) { Q_UNUSED(index); }

    // The load every sheet runs once its controls are built, a step at a time (a failure of one
    // is reported and the next goes on): the window's title with the year and today's date, the
    // year after the caption of `jahrTitel`, the boxes bound, the files and the record read, the
    // sheet's own step, the figures, the sheet's step after them, and the window fitted to the
    // screen. Afterwards nothing counts as typed or changed, and "Rückgängig" waits for a change.
    void Laden(Ladeplan plan);
    // After the controls are built: binds every box of the table to its cell.
    void FelderBinden(Bedarfsfelder::Feldtabelle tabelle);
    // Wires cmdAktion to the frame's actions (the sheet loads the buttons first).
    void KnoepfeAnschliessen();
    // Opens the sheet's files and reads the record; the load of the sheet calls it.
    void DatenLaden();
    // "aktuelle Schülerzahlen": boys and girls of the level columns from the year's classes of the
    // counted school types (a class that cannot be read is reported and passed over), then the
    // notice that religion and the like are left to be typed. Without classes only a notice.
    void SchuelerzahlenHolen(const Bedarfsfuellung::Schularten& arten, Bedarfsfuellung::Stufenbereich stufen);
    // "aktuelle Lehrerstunden": the hours of the counted types' teachers into the Soll/Ist cells,
    // as `uebernehmen` counts them (Bedarfsfuellung::LehrerstundenUebernehmen or
    // DeputateUebernehmen). Without teachers only a notice.
    using Stundenuebernahme = void (*)(LehrerbedarfSatz&, const std::vector<LehrerSatz>&,
                                       const Bedarfsfuellung::Schularten&);
    void LehrerstundenHolen(const Bedarfsfuellung::Schularten& arten, Stundenuebernahme uebernehmen);
    // A notice with its title (information, "OK").
    static void Hinweis(const QString& text, const QString& titel);
    // The failures of a recomputation or an action through FehlerMelden in one box
    // (Bedarfsregeln::Zusammenfassen). A recomputation's failure shown once since the window
    // opened is not shown again: a damaged record names its cells once, not at every typed value.
    void BerichteMelden(const std::vector<Bedarfsregeln::Fehlerbericht>& berichte);
    // After an action that changed AktBedarf: recompute, and the sheet counts as changed when it
    // differs from the file's record as this window last read or wrote it.
    void NachAenderung();
    // While set, a text the program writes into a box is no typing.
    bool fuellt() const { return fuellen_ > 0; }
    // Sets a box's text as the program does (no typing).
    void programmText(QLineEdit* feld, const QString& text);
    // The text of a label (a Beschriftung as such) or a box.
    static void TextSetzen(QWidget* w, const QString& text);
    // A figure of the recomputation into its control: an empty text leaves the control as it
    // stands, an invalid colour its background; a control the sheet does not have is passed over.
    static void FigurZeigen(QWidget* w, const QString& text);
    static void FigurZeigen(QWidget* w, const QString& text, const QColor& farbe);
    // An input box as the sheets show it: framed, on the sheet's white, its number at the right
    // with no margin, at its place on the design.
    static QLineEdit* Eingabefeld(QLineEdit* feld, const QRect& ort, const QString& text = QStringLiteral("0"));

    void Form_Unload() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cmdAktion_Click(int index);
    void feldPruefen(QLineEdit* feld, const Bedarfsfelder::Feldbindung& bindung, bool& cancel);
    void Rueckgaengig();
    void Drucken();
    // Asks about a changed sheet and saves on "Ja"; false when the window is to stay open.
    bool SchliessenErlaubt();
    void TafelLesen();
    bool weichtAb() const;

    Bedarfsblattart art_;
    Bedarfsfelder::Feldtabelle tabelle_;
    std::vector<std::pair<QLineEdit*, Bedarfsfelder::Feldbindung>> felder_;
    LehrerbedarfSatz stand_; // the file's record as this window last read or wrote it
    QLineEdit* getippt_ = nullptr;
    int fuellen_ = 0;
    bool rechnet_ = false;                               // inside PlanAktualisieren
    std::vector<Bedarfsregeln::Fehlerbericht> gemeldet_; // the recomputations' failures shown
    bool beenden_ = false;
};

// The controls every sheet has, under the names every sheet gives them, and the figures they
// show. `Etikett` is the sheets' label: QLabel, or Beschriftung where the sheet's labels paint
// their own ground (Realschule). The sheet builds them and names its hour grid's columns.
template <class Etikett> class Bedarfsblatt : public Bedarfsfenster
{
public:
    using Bedarfsfenster::Bedarfsfenster;

    Etikett* Label8 = nullptr; // the sheet's title, the year added on loading
    QLineEdit *tbNuTPlätze = nullptr, *tbMUMPlätze = nullptr, *tbInfoPlätze = nullptr;
    // The class summary.
    Etikett *lbSGesamt = nullptr, *lbOrgErlass = nullptr, *lbFKL = nullptr, *lbzusKL = nullptr, *lbZusFKL = nullptr,
            *lbSummeRegel = nullptr, *lbSummeFKL = nullptr;

    // The pupil grid, per input column.
    Steuerfeld<Etikett> lbKlZahl{this, QStringLiteral("lbKlZahl")}, lbSZahl{this, QStringLiteral("lbSZahl")},
        lbohneRU{this, QStringLiteral("lbohneRU")}, lbFranz{this, QStringLiteral("lbFranz")},
        lbBK{this, QStringLiteral("lbBK")};
    Steuerfeld<QLineEdit> tbZuKl{this, QStringLiteral("tbZuKl")}, tbMännlich{this, QStringLiteral("tbMännlich")},
        tbWeiblich{this, QStringLiteral("tbWeiblich")}, tbevRel{this, QStringLiteral("tbevRel")},
        tbrkRel{this, QStringLiteral("tbrkRel")}, tbNuT{this, QStringLiteral("tbNuT")},
        tbMUM{this, QStringLiteral("tbMUM")}, tbMu{this, QStringLiteral("tbMu")};
    // 1 to 13 the pupil grid's totals, 13 + N subject N's hours, 39 to 41 the decree, hour and
    // correction totals.
    Steuerfeld<Etikett> lbGesamt{this, QStringLiteral("lbGesamt")};
    // The hour grid's headings and row sums (its cells are the sheet's `Stundenspalte`s), the
    // decree hours per row, the corrections (26 under "Erl'e"), the subject teachers and their
    // assignments.
    Steuerfeld<Etikett> lbFach{this, QStringLiteral("lbFach")}, lbSummen{this, QStringLiteral("lbSummen")};
    Steuerfeld<QLineEdit> tbErlasse{this, QStringLiteral("tbErlasse")},
        tbKorrektur{this, QStringLiteral("tbKorrektur")}, tbLehrAnzahl{this, QStringLiteral("tbLehrAnzahl")};
    Steuerfeld<Etikett> lbAufträge{this, QStringLiteral("lbAufträge")},
        lbAufträgeLehrer{this, QStringLiteral("lbAufträgeLehrer")};
    // The balance: allocations, Soll and Ist (1 the reference date), and the derived hours.
    Steuerfeld<QLineEdit> tbErgänz{this, QStringLiteral("tbErgänz")}, tbIstSoll{this, QStringLiteral("tbIstSoll")};
    Steuerfeld<Etikett> lbDirekt{this, QStringLiteral("lbDirekt")};

protected:
    // The hour grid's column of subject n (1 to 25), its element r the grid's row r.
    virtual Steuerfeld<Etikett>& Stundenspalte(int n) = 0;

    // Puts every figure the recomputation has for the controls above into them (see FigurZeigen).
    template <int S, int Z, int E> void FigurenEintragen(const Bedarfsregeln::Blattfiguren<S, Z, E>& b)
    {
        for (int c = 1; c <= S; ++c) {
            FigurZeigen(lbKlZahl.element(c), b.klZahl[c]);
            FigurZeigen(tbZuKl.element(c), b.zuKl[c]);
            FigurZeigen(lbSZahl.element(c), b.sZahl[c]);
            FigurZeigen(tbMännlich.element(c), b.maennlich[c]);
            FigurZeigen(tbWeiblich.element(c), b.weiblich[c]);
            FigurZeigen(tbevRel.element(c), b.evRel[c]);
            FigurZeigen(tbrkRel.element(c), b.rkRel[c]);
            FigurZeigen(lbohneRU.element(c), b.ohneRU[c], b.ohneRUFarbe[c]);
            FigurZeigen(tbNuT.element(c), b.nuT[c]);
            FigurZeigen(tbMUM.element(c), b.mum[c]);
            FigurZeigen(lbFranz.element(c), b.franz[c], b.franzFarbe[c]);
            FigurZeigen(tbMu.element(c), b.mu[c]);
            FigurZeigen(lbBK.element(c), b.bk[c], b.bkFarbe[c]);
        }
        for (int g = 1; g <= 41; ++g)
            FigurZeigen(lbGesamt.element(g), b.gesamt[g]);
        FigurZeigen(tbNuTPlätze, b.nuTPlaetze);
        FigurZeigen(tbMUMPlätze, b.mumPlaetze);
        FigurZeigen(tbInfoPlätze, b.infoPlaetze);
        FigurZeigen(lbSGesamt, b.sGesamt);
        FigurZeigen(lbOrgErlass, b.orgErlass);
        FigurZeigen(lbFKL, b.fkl);
        FigurZeigen(lbzusKL, b.zusKL);
        FigurZeigen(lbZusFKL, b.zusFKL);
        FigurZeigen(lbSummeRegel, b.summeRegel);
        FigurZeigen(lbSummeFKL, b.summeFKL);
        for (int n = 1; n <= Bedarfsregeln::Fachspalten; ++n)
            for (int r = 1; r <= Z; ++r)
                FigurZeigen(Stundenspalte(n).element(r), b.sp[size_t(n)][size_t(r)]);
        for (int r = 1; r <= Z; ++r) {
            FigurZeigen(lbSummen.element(r), b.summen[r]);
            FigurZeigen(tbErlasse.element(r), b.erlasse[r]);
        }
        for (int i = 1; i <= E; ++i)
            FigurZeigen(tbErgänz.element(i), b.ergaenz[i]);
        for (int i = 1; i <= 6; ++i)
            FigurZeigen(tbIstSoll.element(i), b.istSoll[i]);
        for (int i = 0; i <= 7; ++i)
            FigurZeigen(lbDirekt.element(i), b.direkt[size_t(i)]);
        for (int n = 1; n <= Bedarfsregeln::ErlassSpalte; ++n)
            FigurZeigen(tbKorrektur.element(n), b.korrektur[n]);
        for (int n = 1; n <= Bedarfsregeln::Fachspalten; ++n) {
            FigurZeigen(lbAufträge.element(n), b.auftraege[n]);
            FigurZeigen(tbLehrAnzahl.element(n), b.lehrAnzahl[n]);
            FigurZeigen(lbAufträgeLehrer.element(n), b.auftraegeLehrer[n], b.auftraegeLehrerFarbe[n]);
        }
    }

    // The subject headings lbFach(1 to 25) from the titles file, blanks cut off.
    void FachtitelLesen()
    {
        const CaptionsSatz titel = CaptionsLesen(BedarfSpaltenSatz);
        for (int n = 1; n <= Bedarfsregeln::Fachspalten; ++n)
            TextSetzen(lbFach(n), Trimmen(titel.Kurz[n]));
    }
};
