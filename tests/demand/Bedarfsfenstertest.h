#pragma once
// The frame of a test class that drives one teacher-demand sheet offscreen (a Fensterumgebung):
// the sheet's record file, typing into its boxes, reading its figures back, and the checks every
// sheet's frame passes alike: a refused box, a save, a full disk, the close question, the buttons
// of a year without classes or teachers, the printout and a cancelled one.
//
//   class TestfrmLehrerBedarfXY : public QObject, private Bedarfsfenstertest<frmLehrerBedarfXY>
//   {
//   public:
//       TestfrmLehrerBedarfXY() : Bedarfsfenstertest(PfadPLXY) {}
//       ...
//   };

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "platform/Druckerdialog.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <functional>

// The notices of a refused number as the scripted dialogs show them, by what a correct value is.
namespace Zahlmeldung {
inline const QString form =
    QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!|Erlaubt sind Zahlen wie 12, -3 oder 2,5.");
inline const QString bereich =
    QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!|Erlaubt sind Zahlen von -32768 bis 32767.");
inline const QString teiler =
    QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!|Der Teiler muss größer als 0 sein.");
inline const QString plaetze =
    QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!|Die Zahl der Plätze muss größer als 0 sein.");
} // namespace Zahlmeldung

template <class F> class Bedarfsfenstertest : protected Fensterumgebung<F>
{
protected:
    // `plan`: the name of the sheet's record file, as each year sets it (PfadPLGS ...).
    explicit Bedarfsfenstertest(const QString& plan) : plan_(plan) {}

    QByteArray platte() const { return Testhilfen::dateiInhalt(plan_); }
    void planSchreiben(const LehrerbedarfSatz& satz) const
    {
        Testhilfen::dateiSchreiben(plan_, Satzcodec::inBytes(satz));
    }
    static void tafelSchreiben(const QString& pfad, const Testhilfen::Stundentafel& tafel)
    {
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(QList<StundentafelSatz>(tafel.begin(), tafel.end())));
    }
    static QByteArray single(float f) { return QByteArray(reinterpret_cast<const char*>(&f), 4); }

    void tippen(const QString& name, const QString& text) { Testhilfen::tippen(this->f_, name, text); }
    // The text of the sheet's label or box of that name; "<fehlt>" when it has none.
    QString text(const QString& name) const
    {
        if (auto* l = this->f_->template findChild<QLabel*>(name))
            return l->text();
        if (auto* e = this->f_->template findChild<QLineEdit*>(name))
            return e->text();
        return QStringLiteral("<fehlt>");
    }
    static QString text(const QLabel* l) { return l->text(); }

    // `eingabe` typed into `box` and refused: the notice `meldung` titled "Hinweis...", the focus
    // in the box, the record as before.
    void abgelehnt(const QString& box, const QString& eingabe, const QString& meldung)
    {
        const QByteArray vorher = Satzcodec::inBytes(this->f_->AktBedarf);
        tippen(box, eingabe);
        QCOMPARE(this->dialoge_->letzterText(), meldung);
        QCOMPARE(this->dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QCOMPARE(this->fokusName(), box);
        QCOMPARE(Satzcodec::inBytes(this->f_->AktBedarf), vorher);
    }

    // "Speichern": told so, the file as `erwartet`, and the sheet no longer changed.
    void speichern(const QByteArray& erwartet)
    {
        this->klicken(6);
        QCOMPARE(this->dialoge_->letzterText(), QStringLiteral("Änderungen wurden gespeichert!"));
        QCOMPARE(platte().toHex(' '), erwartet.toHex(' '));
        QVERIFY(!this->f_->BlattGeaendert);
    }

    // `eingabe` typed into `box`, then saved onto a full disk: the failure is told as critical
    // and the sheet stays changed; the close button asks `frage`, "Ja" fails to save again and
    // the window stays; `dabei` runs while the disk is still full. The file stays byte for byte.
    void volleFestplatte(const QString& box, const QString& eingabe, const QString& frage,
                         const std::function<void()>& dabei = {})
    {
        const QByteArray vorher = platte();
        tippen(box, eingabe);
        {
            VolleFestplatte voll(1000);
            const qsizetype gezeigt = this->dialoge_->gezeigt.size();
            this->klicken(6);
            QVERIFY(this->dialoge_->letzterText() != QStringLiteral("Änderungen wurden gespeichert!"));
            QCOMPARE(this->dialoge_->gezeigt.last().symbol, Symbol::Kritisch);
            QVERIFY(this->f_->BlattGeaendert);
            this->dialoge_->antworten << Antwort::Ja;
            this->klicken(1);
            QVERIFY(this->f_);
            QCOMPARE(this->dialoge_->gezeigt.value(gezeigt + 1).text, frage);
            if (dabei)
                dabei();
        }
        QCOMPARE(platte(), vorher);
    }

    // `eingabe` typed into `box` and not left, then the close box, answered `antwort` to the
    // question `frage` titled "Anfrage...": the window is gone.
    void schliessenMitAntwort(const QString& box, const QString& eingabe, Antwort antwort, const QString& frage)
    {
        Testhilfen::tippen(this->f_, box, eingabe, {.ohneTab = true});
        this->dialoge_->antworten << antwort;
        this->f_->close();
        Testhilfen::entladeneFreigeben();
        QVERIFY(!this->f_);
        QCOMPARE(this->dialoge_->gezeigt.value(0).text, frage);
        QCOMPARE(this->dialoge_->gezeigt.value(0).titel, QStringLiteral("Anfrage..."));
    }

    // The fill buttons of a year without classes (3) or teachers (8): the columns "knopf",
    // "meldung" and "titel".
    static void ohneKlassenOderLehrerZeilen()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("titel");
        QTest::newRow("pupils, no classes") << 3 << "Es sind noch keine Klassen eingegeben!"
                                            << "Hinweis...";
        QTest::newRow("teacher hours, no teachers") << 8 << "Es sind noch keine Lehrer eingegeben!"
                                                    << "Hinweis..";
    }
    // Button `knopf` only tells `meldung` titled `titel`: the record stays, the sheet unchanged,
    // while "Rückgängig" is offered.
    void nurHinweis(int knopf, const QString& meldung, const QString& titel)
    {
        const QByteArray vorher = Satzcodec::inBytes(this->f_->AktBedarf);
        const qsizetype gezeigt = this->dialoge_->gezeigt.size();
        this->klicken(knopf);
        QCOMPARE(this->dialoge_->gezeigt.size(), gezeigt + 1);
        QCOMPARE(this->dialoge_->letzterText(), meldung);
        QCOMPARE(this->dialoge_->gezeigt.last().titel, titel);
        QCOMPARE(Satzcodec::inBytes(this->f_->AktBedarf), vorher);
        QVERIFY(!this->f_->BlattGeaendert);
        QVERIFY(this->f_->cmdAktion(7)->isEnabled());
    }

    // The printout into a PDF file: the buttons `verborgen` hidden and the page across while it
    // prints; one page of A4 across, and nothing said.
    void alsPdfDrucken(const QList<int>& verborgen)
    {
        const QString pdf = this->umgebung_->daten(QStringLiteral("blatt.pdf"));
        bool knoepfeVerborgen = false;
        bool quer = false;
        DruckerdialogHakenSetzen([&](QPrinter& drucker) {
            knoepfeVerborgen = std::none_of(verborgen.begin(), verborgen.end(),
                                            [this](int i) { return this->f_->cmdAktion(i)->isVisible(); });
            quer = drucker.pageLayout().orientation() == QPageLayout::Landscape;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        this->klicken(0);
        DruckerdialogHakenSetzen(nullptr);
        QVERIFY(knoepfeVerborgen);
        QVERIFY(quer);
        const Testhilfen::Pdfinhalt inhalt = Testhilfen::pdfLesen(pdf);
        QCOMPARE(inhalt.fehler, QString());
        QCOMPARE(inhalt.seiten, 1);
        QVERIFY2(inhalt.papier.startsWith(QStringLiteral("842 x 595")), qPrintable(inhalt.papier));
        QCOMPARE(this->dialoge_->gezeigt.size(), 0);
    }

    // A printout the printer dialog cancels, or with `scheitern` one the printer fails:
    // "Der Ausdruck wurde abgebrochen!" titled "Mitteilung...".
    void druckAbbrechen(bool scheitern = false)
    {
        DruckerdialogHakenSetzen([scheitern](QPrinter&) -> bool {
            if (scheitern)
                throw Laufzeitfehler(482, QStringLiteral("Druckerfehler"));
            return false;
        });
        this->klicken(0);
        DruckerdialogHakenSetzen(nullptr);
        QCOMPARE(this->dialoge_->letzterText(), QStringLiteral("Der Ausdruck wurde abgebrochen!"));
        QCOMPARE(this->dialoge_->gezeigt.last().titel, QStringLiteral("Mitteilung..."));
    }

private:
    const QString& plan_;
};
