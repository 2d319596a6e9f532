/*
 * Fills a checkable list with one row per class and turns the ticked rows into class numbers for
 * the coupling. Row order is the only link between the two: row i stands for class i + 1 of the
 * editor's aktuelleKlassen(). Ticks are capped as they are set, so cmdWeiter_Click can pass them
 * straight to Kopplung::Pruefen and hand the classes it accepts to the editor.
 */
#include "timetable/frmKopplungen.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "platform/Fensterhilfen.h"
#include "timetable/FrmQtlPlan.h"
#include "timetable/Kopplung.h"

#include <QListWidget>
#include <QPushButton>

frmKopplungen::frmKopplungen(FrmQtlPlan* editor) : Fenster(QStringLiteral("frmKopplungen"), editor), editor_(editor)
{
    setWindowTitle(QStringLiteral("Kopplungen"));
    setGeometry(0, 0, 120, 260);
    libListe = new QListWidget(this);
    libListe->setGeometry(5, 5, 110, 215);
    steuer(libListe, QStringLiteral("libListe"));
    cmdWeiter = new QPushButton(QStringLiteral("Fertig"), this);
    cmdWeiter->setGeometry(20, 226, 80, 28);
    steuer(cmdWeiter, QStringLiteral("cmdWeiter")).Click = [this] { cmdWeiter_Click(); };

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    abfangen(QStringLiteral("Form_Load"), [this] {
        libListe->clear();
        setWindowTitle(QStringLiteral("Liste der Koppelklassen"));
        const std::vector<KlasseSatz> klassen = editor_->aktuelleKlassen();
        // The smaller of the two counts keeps klassen[k - 1] inside the vector when KlassenAnzahl
        // is larger than the list.
        const int anzahl = std::min<int>(editor_->zustand().KlassenAnzahl, int(klassen.size()));
        for (int k = 1; k <= anzahl; ++k) {
            auto* eintrag = new QListWidgetItem(klassen[size_t(k - 1)].Kurz, libListe);
            eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
            eintrag->setCheckState(Qt::Unchecked);
        }
    });
    // Connected only after filling, because setCheckState on the new rows emits itemChanged too.
    connect(libListe, &QListWidget::itemChanged, this, [this](QListWidgetItem* eintrag) {
        abfangen(QStringLiteral("libListe_ItemCheck"), [&] { libListe_ItemCheck(eintrag); });
    });
    libListe->setCurrentRow(0);
}

void frmKopplungen::libListe_ItemCheck(QListWidgetItem* eintrag)
{
    if (zuruecknehmen_ || eintrag->checkState() != Qt::Checked)
        return;
    int angekreuzt = 0;
    for (int i = 0; i < libListe->count(); ++i)
        if (libListe->item(i)->checkState() == Qt::Checked)
            ++angekreuzt;
    // The signal arrives with the new tick already set, so it is counted: with a limit of six, the
    // sixth tick stays and the seventh gives 7 and is taken back.
    if (angekreuzt <= Kopplung::HoechstZahl)
        return;
    MsgBox(QStringLiteral("Mehr als ") + QString::number(Kopplung::HoechstZahl) +
               QStringLiteral(" Klassen können nicht gekoppelt werden!"),
           Knoepfe::Ok, Symbol::Information, QStringLiteral("Einschränkung..."));
    // Unticking emits itemChanged again; the flag makes that nested call return at once.
    zuruecknehmen_ = true;
    eintrag->setCheckState(Qt::Unchecked);
    zuruecknehmen_ = false;
}

void frmKopplungen::cmdWeiter_Click()
{
    // Class numbers start at 1: ticks in rows 0 and 3 give 1 and 4.
    std::vector<int> ziele;
    for (int i = 0; i < libListe->count(); ++i)
        if (libListe->item(i)->checkState() == Qt::Checked)
            ziele.push_back(i + 1);
    // The QPointer turns null once the editor is destroyed; then, as with no ticks, the window
    // just closes.
    if (!ziele.empty() && editor_) {
        Editorzustand& z = editor_->zustand();
        const std::vector<KlasseSatz> klassen = editor_->aktuelleKlassen();
        const Kopplung::Ergebnis e = Kopplung::Pruefen(klassen, z.KlassenAnzahl, z.AktKlassenNr, z.AktStunde, ziele);
        if (!e.gekoppelt.empty())
            editor_->StundeKoppeln(e.gekoppelt);
        const QString meldung = Kopplung::Meldung(e, klassen);
        if (!meldung.isEmpty())
            MsgBox(meldung, Knoepfe::Ok, Symbol::Information, QStringLiteral("Kopplung..."));
    }
    entladen();
}
