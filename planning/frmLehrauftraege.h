#pragma once
// The assignment overview: every class of the year against the subjects of its grade's hour
// table, a teacher (or two) per cell. The cell texts and colours live in a model
// (Lehrauftragsraster) that the widgets show and the printout reads.
//
// The overview handles the "----" marker itself and refuses a text that is no valid entry before
// it changes anything. What a teacher entry does to the teacher records (store, remove, couple,
// fill the grid, take last year over, the teacher lists) belongs to Lehrauftragsoperationen; the
// program hands the window an implementation when it opens it.
//
// Another window (the teaching-load form) may store into the teacher records while the overview
// is open: when the overview is activated, and before it writes or prints, its cells follow the
// records as the file holds them, a cell being typed keeping its typing on top; leaving a cell
// stores only the entries it changed.

#include "core/Saetze.h"
#include "planning/Lehrauftragsraster.h"
#include "planning/Lehrauftragszellen.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

class QScrollBar;
class frmLehrauftraege;

class Lehrauftragsoperationen
{
public:
    virtual ~Lehrauftragsoperationen() = default;
    virtual void LehrAuftragSpeichern(frmLehrauftraege& f, int16_t lehrer, int zelle) = 0;
    virtual void LehrAuftragLoeschen(frmLehrauftraege& f, int16_t lehrer, int zelle) = 0;
    virtual void KoppelKlasseSpeichern(frmLehrauftraege& f, int16_t lehrer, int zelle, int feld) = 0;
    virtual void KoppelKlasseLoeschen(frmLehrauftraege& f, int16_t lehrer, int zelle, int feld) = 0;
    // Writes every teacher's planned rows into the cells.
    virtual void PlanFuellen(frmLehrauftraege& f) = 0;
    virtual void VorjahrUebernehmen(frmLehrauftraege& f, int zeile) = 0;
    // The teacher lists of modes 2 (open hours), 3 (the teacher's assignments) and 5 (the subject
    // teachers' open hours); mode 1, the valid abbreviations, is the window's own.
    virtual void LehrerKuerzel(frmLehrauftraege& f, int modus, int16_t lehrer) = 0;
    // Runs the steps of one cell's entry as one change: what they write to the teacher and plan
    // files is put in place together, or nothing when a write is refused.
    virtual void Gemeinsam(frmLehrauftraege& f, const std::function<void()>& schritte);
    // Eintrag(1) of the cell's plan record: the "----" marker or blank.
    virtual void MarkeSchreiben(frmLehrauftraege& f, int zelle, bool kein);
    // Shows what another window stored into the teacher records since the grid last read them
    // (zelleNachfuehren); the window calls it when it is activated and before it writes.
    virtual void Folgen(frmLehrauftraege&) {}
};

class frmLehrauftraege : public Fenster
{
public:
    // The implementation the program provides; none while it is not part of the program.
    using Operationenquelle = std::function<std::unique_ptr<Lehrauftragsoperationen>()>;
    static Operationenquelle& Operationen();

    explicit frmLehrauftraege(std::unique_ptr<Lehrauftragsoperationen> operationen = nullptr);

    QWidget* picKlasse;
    QWidget* picLehrauftrag;
    Beschriftung* lbUeberschrift;
    Beschriftung* lbDatum;
    Steuerfeld<Beschriftung> lbStufe{this, QStringLiteral("lbStufe")};
    Steuerfeld<Beschriftung> lbKLe{this, QStringLiteral("lbKLe")};
    Steuerfeld<Beschriftung> lbKlasse{this, QStringLiteral("lbKlasse")};
    Steuerfeld<Beschriftung> lbKLehr{this, QStringLiteral("lbKLehr")};
    Steuerfeld<Beschriftung> lbFach{this, QStringLiteral("lbFach")};
    Steuerfeld<QLineEdit> tbLehr{this, QStringLiteral("tbLehr")};
    // 0 print, 1 close, 2 help
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

    // Class rows plus grade heading rows.
    int16_t maxZeilen = 0;

    // The grid as the cells now show it: what the printout draws.
    const Lehrauftragsraster::Raster& raster();
    // Shows cell i's text and colours from the model, and takes them into it.
    void zelleSetzen(int i, const QString& text, const QColor& farbe);
    // Cell i's text colour: black, or the colour of its coupling.
    void schriftSetzen(int i, const QColor& schrift);
    // Text, background and text colour at once.
    void zelleSetzen(int i, const Lehrauftragsraster::Zelle& zelle);
    // Cell i as the teacher records give it now that another window changed them: `zelle` shows
    // it with what the cell itself changed on top (Planauftraege::ZelleZusammenfuehren), `datei`
    // is the text the records give. A cell being typed keeps its typing, and leaving it changes
    // the records from what they hold now.
    void zelleNachfuehren(int i, const Lehrauftragsraster::Zelle& zelle, const QString& datei);
    // Whether class row r still holds the class it held at opening.
    bool zeileGilt(int r) const;
    // The plan file's records as the opening puts them in place: PlanFuellen enters the coupling
    // classes here, and the file is written once, when they differ from it.
    std::vector<LehrauftragsplanSatz>& planBeimOeffnen() { return plan_; }

private:
    void laden();
    void zeilenAufbauen();
    void tbLehr_GotFocus(int i);
    void tbLehr_Validate(int i, bool& cancel);
    void tbLehr_MouseUp(int i, const Maus& maus);
    void lbKlasse_DblClick(int r);
    void cmdAktion_Click(int i);
    void schritteAusfuehren(int i, const std::vector<Lehrauftragszellen::Schritt>& schritte);
    void markeSchreiben(int i, bool kein);
    void gueltigeKuerzelZeigen(QLineEdit* feld);
    void verschieben();
    // Scales the window and its grid to the screen, then lays out the bars and buttons.
    void skalieren();
    void anordnen();
    void zelleZeigen(const QWidget* zelle);
    // Cell i's face as large as its text lets it be.
    void zelleEinpassen(int i);
    void resizeEvent(QResizeEvent* e) override;
    // The wheel over the cells (or the class column) scrolls the grid.
    void wheelEvent(QWheelEvent* e) override;
    void Form_Activate() override;
    void Form_Unload() override;
    void folgen();

    // The window's own class and teacher files, opened once for all its checks and lists.
    int16_t klassendatei() const;
    int16_t lehrerdatei() const;
    QWidget* bereich_; // the grid's visible area: panels and cells outside it are clipped
    bool skaliert_ = false;

    std::unique_ptr<Lehrauftragsoperationen> ops_;
    Lehrauftragsraster::Raster raster_;
    mutable int16_t klassendatei_ = 0, lehrerdatei_ = 0;
    std::vector<LehrauftragsplanSatz> plan_;
    Lehrauftragszellen::Eingabe zellenFall_;
    int zelle_ = 0;                         // the cell that has (or last had) the focus
    Lehrauftragsraster::Zelle zelleVorher_; // as the cell showed it when it took the focus
    bool geaendert_ = false;
    int16_t lehrerZahl_ = 0;
};
