/*
 * Routes message and input requests to one replaceable service, held behind a function-local
 * pointer. Dialoge reads that pointer at each call, so a service set by DialogeSetzen answers from
 * the next request on.
 */
#include "core/Dialogdienst.h"

namespace {

class StillerDienst : public Dialogdienst
{
public:
    Antwort meldung(const Meldung& m) override
    {
        switch (m.knoepfe) {
        case Knoepfe::Ok:
        case Knoepfe::OkAbbrechen:
            return Antwort::Ok;
        default:
            return Antwort::Ja;
        }
    }
    QString eingabe(const QString&, const QString&, const QString& vorgabe) override { return vorgabe; }
    QString ordnerWaehlen(const QString&) override { return {}; }
    QString dateiWaehlen(const QString&, const QString&, const QString&) override { return {}; }
    void fortschrittStart(const QString&, int, int) override {}
    void fortschrittWert(int) override {}
    void fortschrittEnde() override {}
};

Dialogdienst*& aktuell()
{
    // Built on first use, so a call made during static initialisation already finds a service.
    static StillerDienst still;
    static Dialogdienst* dienst = &still;
    return dienst;
}

} // namespace

QString Dialogdienst::kennwortEingabe(const QString&, const QString&)
{
    return {};
}

Dialogdienst& Dialoge()
{
    return *aktuell();
}

void DialogeSetzen(Dialogdienst* dienst)
{
    static StillerDienst still;
    // Null brings back a silent service. The pointer is not owned: the caller keeps the object
    // alive while it is installed.
    aktuell() = dienst ? dienst : &still;
}

QString ProgrammTitel()
{
    return QStringLiteral("Velmora");
}

Antwort MsgBox(const QString& text, Knoepfe knoepfe, Symbol symbol, const QString& titel, int hilfeThema)
{
    // standardKnopf is not passed and stays 1.
    return Dialoge().meldung(Meldung{text, titel, symbol, knoepfe, hilfeThema});
}

void MeldungenZeigen(const std::vector<Meldung>& meldungen)
{
    for (const Meldung& m : meldungen)
        if (!m.text.isEmpty())
            Dialoge().meldung(m);
}
