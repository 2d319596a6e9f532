/*
 * The object registers itself as dialog service and modal window hook when built and withdraws
 * both when destroyed, so it has to live as long as the dialogs it answers. Answers come at once,
 * from the front of a queue. With its queue empty, an input box gives back its default text, and a
 * password, folder or file dialog an empty string; folder and file dialogs do not count this as
 * unanswered.
 */
#include "platform/SkriptDialoge.h"

#include "platform/Fenster.h"

SkriptDialoge::SkriptDialoge()
{
    DialogeSetzen(this);
    ModalHakenSetzen([this](Fenster& f) {
        fensterGezeigt << f.objectName();
        if (fenster.isEmpty()) {
            ++unbeantwortet;
            f.close();
            return;
        }
        // Taken off the queue before it runs, so a modal window opened by the script gets the next
        // script.
        fenster.dequeue()(f);
    });
}

SkriptDialoge::~SkriptDialoge()
{
    // The hook holds this object and must go before it does.
    ModalHakenSetzen({});
    DialogeSetzen(nullptr);
}

QString SkriptDialoge::zeilen(const QString& text)
{
    QString t = text;
    // CR LF goes first, or one line end would become two bars.
    t.replace(QLatin1String("\r\n"), QLatin1String("|"));
    t.replace(QLatin1Char('\r'), QLatin1Char('|'));
    t.replace(QLatin1Char('\n'), QLatin1Char('|'));
    return t;
}

QString SkriptDialoge::letzterText() const
{
    return gezeigt.isEmpty() ? QString() : zeilen(gezeigt.last().text);
}

Antwort SkriptDialoge::meldung(const Meldung& m)
{
    gezeigt << m;
    // A plain OK message takes the head only if it is Ok; a queued Ja or Nein stays for a later
    // question.
    if (m.knoepfe == Knoepfe::Ok)
        return antworten.isEmpty() || antworten.head() != Antwort::Ok ? Antwort::Ok : antworten.dequeue();
    if (!antworten.isEmpty())
        return antworten.dequeue();
    ++unbeantwortet;
    return m.knoepfe == Knoepfe::OkAbbrechen ? Antwort::Ok : Antwort::Ja;
}

QString SkriptDialoge::eingabe(const QString& frage, const QString&, const QString& vorgabe)
{
    eingabeFragen << frage;
    if (eingaben.isEmpty()) {
        ++unbeantwortet;
        return vorgabe;
    }
    return eingaben.dequeue();
}

QString SkriptDialoge::kennwortEingabe(const QString& frage, const QString&)
{
    eingabeFragen << frage;
    if (eingaben.isEmpty()) {
        ++unbeantwortet;
        return {};
    }
    return eingaben.dequeue();
}

QString SkriptDialoge::ordnerWaehlen(const QString&)
{
    return ordner.isEmpty() ? QString() : ordner.dequeue();
}

QString SkriptDialoge::dateiWaehlen(const QString&, const QString& filter, const QString&)
{
    dateiFilter << filter;
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

void SkriptDialoge::fortschrittStart(const QString& titel, int, int)
{
    fortschrittTitel << titel;
}
