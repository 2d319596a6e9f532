#pragma once
// The real message boxes, input boxes, folder and file dialogs and progress display.

#include "core/Dialogdienst.h"

#include <QPointer>

class QFontMetrics;

class frmFortschritt;

class QtDialoge : public Dialogdienst
{
public:
    Antwort meldung(const Meldung& m) override;
    QString eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override;
    QString kennwortEingabe(const QString& frage, const QString& titel) override;
    QString ordnerWaehlen(const QString& hinweis) override;
    QString dateiWaehlen(const QString& titel, const QString& filter, const QString& startordner) override;
    // The progress window frmFortschritt; an empty title keeps its own caption.
    void fortschrittStart(const QString& titel, int minimum, int maximum) override;
    void fortschrittWert(int wert) override;
    void fortschrittEnde() override;

    // The original's filter "Name|*.a;*.b|" as a Qt filter "Name (*.a *.b)".
    static QString filterUmsetzen(const QString& filter);
    // Message texts join their lines with CR or CR LF; the screen wants LF.
    static QString zeilenUmsetzen(const QString& text);
    // The text with every line wider than `breite` broken where it still fits: after its last
    // blank or comma (not one between two digits) that lets the part fit, else, for a word wider
    // than the whole width, at the edge. The given line breaks stay.
    static QString zeilenEinpassen(const QString& text, const QFontMetrics& mass, int breite);

private:
    QPointer<frmFortschritt> fortschritt_;
};
