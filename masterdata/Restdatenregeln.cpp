/*
 * Checks and reshapes a teacher's further data: subject lists with brackets, the birth date, the
 * name of a photo file and the e-mail address. The checks return an empty Urteil for accepted
 * input and otherwise one with the message to show. One list of picture extensions serves both
 * Fotoname and BildFilter, so the file choice and the check of the name agree. MailUrl only
 * encodes an address and does not judge it; EMailPruefen does that.
 */
#include "masterdata/Restdatenregeln.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "masterdata/Rasterregeln.h"

#include <QFileInfo>

namespace Restdatenregeln {

namespace {

const QString cr = QStringLiteral("\r");

Urteil ablehnen(const QString& text, const QString& titel)
{
    return Urteil{true, Meldung{text, titel, Symbol::Information, Knoepfe::Ok, 0}};
}

const QStringList bildEndungen = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                  QStringLiteral("bmp"), QStringLiteral("gif")};

} // namespace

Urteil KlammernPruefen(const QString& text)
{
    // A flag, not a depth: the last bracket decides. "M(5-6)" passes, "M(5-6),D(7" is refused.
    bool offen = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('('))
            offen = true;
        else if (c == QLatin1Char(')'))
            offen = false;
    }
    if (!offen)
        return {};
    return ablehnen(QStringLiteral("Die Klammern sind nicht geschlossen!") + cr +
                        QStringLiteral("Beispiel: M(5-6). Soll heißen, unterrichtet Mathematik fachfremd an "
                                       "Klassenstufen 5 und 6."),
                    QStringLiteral("Hinweis..."));
}

QString OhneBlanks(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    return s;
}

QString FachAnhaengen(const QString& liste, const QString& fach)
{
    // The subject is cut to four characters before its blanks go: "M,D" and "Ph  " give "M,D,Ph".
    // An empty list leaves a comma in front, which is removed below.
    QString neu = Trimmen(liste) + QLatin1Char(',') + fach.left(4).remove(QLatin1Char(' '));
    if (neu.startsWith(QLatin1Char(',')))
        neu.remove(0, 1);
    return neu;
}

Urteil GeburtsdatumPruefen(const QString& text, QDate& datum)
{
    // `datum` is overwritten even when the text is refused and is then invalid, so the caller must
    // look at the Urteil before using it.
    datum = DatumAusText(text);
    if (datum.isValid())
        return {};
    return Urteil{
        true, Meldung{QStringLiteral("Bitte ein gültiges Datum eingeben!") + cr + QStringLiteral("Z.B.:  15.1.1949"),
                      QString(), Symbol::Keins, Knoepfe::Ok, 0}};
}

QString Fotoname(const QString& bemerkungen)
{
    QString text = Trimmen(bemerkungen);
    // With slashes QFileInfo can split a Windows path on any platform: "C:\Bilder\Kurz.JPG" gives
    // "Kurz.JPG". The extension is compared in lower case, but the name keeps its own spelling.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(text);
    const QString name = info.fileName();
    if (name.isEmpty() || !bildEndungen.contains(info.suffix().toLower()))
        return {};
    return name;
}

Urteil FotonamePruefen(const QString& name)
{
    // A name passes when Fotoname gives it back unchanged, so one with a folder or another
    // extension is refused. An empty name equals the empty result and is accepted.
    if (Fotoname(name) != name)
        return ablehnen(QStringLiteral("Die Datei ") + name + QStringLiteral(" ist keine Bilddatei!"),
                        QStringLiteral("Leider..."));
    if (name.size() > FotonameLaenge)
        return ablehnen(QStringLiteral("Der Name der Bilddatei ") + name + QStringLiteral(" ist zu lang!") + cr +
                            QStringLiteral("Er darf höchstens %1 Zeichen haben; bitte benennen Sie die Datei um.")
                                .arg(FotonameLaenge),
                        QStringLiteral("Leider..."));
    return {};
}

QString BildFilter()
{
    // Both spellings are listed for file systems that tell them apart: "*.jpg;*.JPG;*.jpeg" and so
    // on.
    QStringList muster;
    for (const QString& e : bildEndungen)
        muster << QStringLiteral("*.") + e << QStringLiteral("*.") + e.toUpper();
    return QStringLiteral("Bild-Dateien (*.jpg)|") + muster.join(QLatin1Char(';')) + QLatin1Char('|');
}

bool EMailPlausibel(const QString& adresse)
{
    if (adresse.count(QLatin1Char('@')) != 1)
        return false;
    const qsizetype at = adresse.indexOf(QLatin1Char('@'));
    // The single @ needs at least one character on either side; a dot after it is not required.
    if (at == 0 || at == adresse.size() - 1)
        return false;
    static const QString verboten = QStringLiteral("\"'<>()[]\\,;:`");
    for (const QChar c : adresse)
        if (c.isSpace() || c.category() == QChar::Other_Control || verboten.contains(c))
            return false;
    return true;
}

Urteil EMailPruefen(const QString& adresse)
{
    // An empty address is allowed. Blanks around the address are trimmed first, since
    // EMailPlausibel refuses any white space.
    if (IstLeer(adresse) || EMailPlausibel(Trimmen(adresse)))
        return {};
    return ablehnen(QStringLiteral("Die E-Mail Adresse ") + Trimmen(adresse) + QStringLiteral(" ist ungültig!") + cr +
                        QStringLiteral("Z.B.: name@schule.de (ein @, ohne Leerzeichen und Anführungszeichen)"),
                    QStringLiteral("Hinweis..."));
}

QUrl MailUrl(const QString& adresse)
{
    // Apart from the @, reserved characters are percent-encoded: a "?" becomes "%3F" and cannot
    // begin a list of mail headers such as a subject.
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(Trimmen(adresse), "@"),
                             QUrl::StrictMode);
}

Meldung MailFrage()
{
    return Meldung{QStringLiteral("Soll ein E-Mail verschickt werden?"), QStringLiteral("Anfrage..."), Symbol::Frage,
                   Knoepfe::JaNein, 0};
}

Meldung KeinMailprogramm(const QString& adresse)
{
    return Meldung{QStringLiteral("Für die Adresse ") + Trimmen(adresse) +
                       QStringLiteral(" konnte kein E-Mail-Programm gestartet werden.") + cr +
                       QStringLiteral("Bitte richten Sie ein E-Mail-Programm ein."),
                   QStringLiteral("Leider..."), Symbol::Information, Knoepfe::Ok, 0};
}

} // namespace Restdatenregeln
