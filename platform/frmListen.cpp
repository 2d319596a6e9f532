/*
 * Offers lines to pick from and writes the abbreviation of each pick into the text field that the
 * shared ZielTextfeld points to. Double click and Enter share one method, which checks that the
 * field belongs to the opening window, writes, and then removes the highlight so that the next
 * pick starts afresh. The opener fills the list before showing it, as showEvent highlights a first
 * line only if there is one.
 */
#include "platform/frmListen.h"

#include "core/Fensterzustand.h"
#include "core/Laufzeitfehler.h"
#include "platform/Fensterhilfen.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

QPointer<QLineEdit> ZielTextfeld;

frmListen::frmListen(Fenster* aufrufer) : Fenster(QStringLiteral("frmListen"), aufrufer), aufrufer_(aufrufer)
{
    setWindowTitle(QStringLiteral("Liste"));
    setGeometry(300, 150, 260, 320);
    libListe = new QListWidget(this);
    libListe->setGeometry(5, 5, 250, 270);
    steuer(libListe, QStringLiteral("libListe")).DblClick = [this] { libListe_DblClick(); };
    cmdWeiter = new QPushButton(QStringLiteral("Fertig"), this);
    cmdWeiter->setGeometry(80, 283, 100, 30);
    steuer(cmdWeiter, QStringLiteral("cmdWeiter")).Click = [this] { entladen(); };
    // The keys act on the list from the start.
    libListe->setFocus();

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        TabulatorSetzen(libListe, 500);
    });
}

void frmListen::nebenFeld(const QWidget* feld)
{
    // The field's top right corner in screen coordinates: a field 40 wide at (300, 200) puts the
    // list at (340, 200).
    move(feld->mapToGlobal(QPoint(feld->width(), 0)));
}

void frmListen::showEvent(QShowEvent* e)
{
    Fenster::showEvent(e);
    // Filled by the caller after loading: the highlight is set as the list comes up.
    if (libListe->currentRow() < 0 && libListe->count() > 0)
        libListe->setCurrentRow(0);
}

void frmListen::Form_KeyDown(int& taste, Qt::KeyboardModifiers)
{
    if (taste == Qt::Key_Escape) {
        taste = 0;
        entladen();
    } else if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && QApplication::focusWidget() == libListe) {
        // On "Fertig" Enter presses the button, as in every window.
        taste = 0;
        libListe_DblClick();
    }
}

void frmListen::libListe_DblClick()
{
    const int zeile = libListe->currentRow();
    if (zeile < 0)
        return;
    // Row 0 gives 1. This is set before the field is checked, so it changes even when the write
    // below fails.
    ListenAuswahl = int16_t(zeile + 1);
    abfangen(QStringLiteral("libListe_DblClick"), [&] {
        QLineEdit* ziel = ZielTextfeld;
        if (!ziel || !aufrufer_ || ziel->window() != aufrufer_)
            throw Laufzeitfehler(91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
        // The padding stays in the text: a shorter abbreviation arrives with its trailing blanks.
        ziel->setText(libListe->item(zeile)->text().left(4));
    });
    libListe->clearSelection();
    // With no current row a second Enter does nothing until the highlight is moved again.
    libListe->setCurrentRow(-1);
}
