/*
 * Fills a pick list with the code records of a file and hands the code of the chosen line to the
 * loaded window that implements Ermaessigungsziel. ListeFuellen and Ind belong before showing:
 * showEvent highlights the first line only if lines are already there, and a choice with a row
 * outside 1 to 6 is a failure. Double click and Enter end in the same method, which also closes
 * the list.
 */
#include "platform/frmAbkuerzungen.h"

#include "core/Dateiroutinen.h"
#include "core/Fensterzustand.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "platform/Fensterhilfen.h"

#include <QListWidget>

frmAbkürzungen::frmAbkürzungen(QWidget* eltern) : Fenster(QStringLiteral("frmAbkürzungen"), eltern)
{
    setWindowTitle(QStringLiteral("Liste der amtlichen Abkürzungen"));
    setGeometry(200, 100, 420, 400);
    libAbkürz = new QListWidget(this);
    libAbkürz->setGeometry(5, 5, 410, 390);
    steuer(libAbkürz, QStringLiteral("libAbkürz")).DblClick = [this] { libAbkürz_DblClick(); };
    // The keys act on the list from the start.
    libAbkürz->setFocus();

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        TabulatorSetzen(libAbkürz, 400);
    });
}

void frmAbkürzungen::ListeFuellen()
{
    libAbkürz->clear();
    // Read only: a missing file is not created.
    const Satzdatei datei(DateinameAufloesen(MitTrenner(ProgrammPfad) + QStringLiteral("Abkuerz.PVQ")),
                          AbkuerzungSatz::Laenge, Anlegen::BeimSchreiben);
    for (int i = 1; i <= AbkuerzungSatz::Anzahl; ++i) {
        const auto satz = datei.lesen<AbkuerzungSatz>(i);
        libAbkürz->addItem(satz.Code + QLatin1Char('\t') + satz.Text);
    }
}

void frmAbkürzungen::showEvent(QShowEvent* e)
{
    Fenster::showEvent(e);
    // Filled by the form after loading: the highlight is set as the list comes up.
    if (libAbkürz->currentRow() < 0 && libAbkürz->count() > 0)
        libAbkürz->setCurrentRow(0);
}

void frmAbkürzungen::Form_KeyDown(int& taste, Qt::KeyboardModifiers)
{
    if (taste == Qt::Key_Escape) {
        taste = 0;
        entladen();
    } else if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        taste = 0;
        libAbkürz_DblClick();
    }
}

void frmAbkürzungen::libAbkürz_DblClick()
{
    // Without a current line, as in an empty list, nothing is written and the list stays open.
    const QListWidgetItem* zeile = libAbkürz->currentItem();
    if (!zeile)
        return;
    // ListeFuellen puts the code at the start of the line, so two characters give it back without
    // reading the file again.
    const QString code = zeile->text().left(2);
    abfangen(QStringLiteral("libAbkürz_DblClick"), [&] {
        if (Ind < 1 || Ind > 6)
            throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                                 QStringLiteral("Index außerhalb des gültigen Bereichs"));
        // With no receiver loaded the choice is dropped without a message, and the list still
        // closes below.
        if (auto* ziel = geladenes<Ermaessigungsziel>())
            ziel->ErmaessigungsartSetzen(Ind, code);
    });
    libAbkürz->clearSelection();
    entladen();
}
