#pragma once
// The dialog service of the tests: answers come from queues, everything shown is recorded.
// A question with no answer queued takes its first button (Ja, or OK) and is counted in
// `unbeantwortet`, so that a test notices a question it did not expect.

#include "Dialogdienst.h"

#include <QList>
#include <QQueue>

class SkriptDialoge : public Dialogdienst
{
public:
    SkriptDialoge() { DialogeSetzen(this); }
    ~SkriptDialoge() override { DialogeSetzen(nullptr); }

    QQueue<Antwort> antworten;
    QQueue<QString> eingaben;
    QQueue<QString> ordner;
    QQueue<QString> dateien;

    QList<Meldung> gezeigt;
    QStringList eingabeFragen;
    QStringList fortschrittTitel;
    int unbeantwortet = 0;

    // The text of the last message, its lines joined with "|" whatever their separator.
    QString letzterText() const;
    static QString zeilen(const QString& text);

    Antwort meldung(const Meldung& m) override;
    QString eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override;
    QString ordnerWaehlen(const QString& hinweis) override;
    QString dateiWaehlen(const QString& titel, const QString& filter, const QString& startordner) override;
    void fortschrittStart(const QString& titel, int minimum, int maximum) override;
    void fortschrittWert(int) override {}
    void fortschrittEnde() override {}
};
