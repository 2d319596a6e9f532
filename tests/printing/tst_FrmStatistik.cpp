// The statistics window offscreen: its two evaluations reach the preview as the lists of their
// kind and variant from the teacher file, the computations still to come are disabled, and
// closing it closes the print selection too.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "platform/Druckerdialog.h"
#include "platform/SkriptDialoge.h"
#include "printing/FrmAuswahl.h"
#include "printing/FrmStatistik.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/printing/Druckfenstertest.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QPrinter>
#include <QtTest>

using namespace Testhilfen;

class TestFrmStatistik : public Druckfenstertestfall
{
    Q_OBJECT

    QPointer<FrmStatistik> f_;
    QList<Listenaufruf> aufrufe_;

    void oeffnen(int lehrer)
    {
        const auto datei = lehrerdatei();
        std::vector<LehrerSatz> saetze(datei.begin(), datei.end());
        for (int i = 0; i < lehrer; ++i)
            saetze[size_t(i)] = gespeichert(Testhilfen::lehrer(QStringLiteral("L%1").arg(i + 1)));
        dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(saetze.begin(), saetze.end())));
        f_ = new FrmStatistik;
        QVERIFY(aktivieren(f_));
    }

private slots:
    void init()
    {
        Druckfenstertestfall::init();
        aufrufe_.clear();
        ListenVariante = 0;
        ListenaufrufBeobachten([this](const Listenaufruf& a) { aufrufe_ << a; });
    }
    void evaluationsShowTheirListInThePreview_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<int>("variante");
        QTest::newRow("reductions and working groups") << 1 << 10 << 0;
        QTest::newRow("absence times") << 5 << 1 << 7;
    }
    void evaluationsShowTheirListInThePreview()
    {
        QFETCH(int, knopf);
        QFETCH(int, druckArt);
        QFETCH(int, variante);
        oeffnen(2);
        QCOMPARE(f_->Label1->text(), QStringLiteral("Statistiken 2026/27"));
        QCOMPARE(f_->cmdAnfangsdaten(knopf)->text(), knopf == 1 ? QStringLiteral("Übersicht Ermäßigungen und AGs")
                                                                : QStringLiteral("Auswertung Abwesenheitszeiten"));
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAnfangsdaten(knopf)->click();
        QCOMPARE(aufrufe_.size(), 1);
        QCOMPARE(aufrufe_[0].druckArt, int16_t(druckArt));
        QCOMPARE(aufrufe_[0].variante, int16_t(variante));
        QCOMPARE(QFileInfo(aufrufe_[0].datei).fileName(), QStringLiteral("LEH2026_27.PVQ"));
        QVERIFY(!aufrufe_[0].drucker);
        QCOMPARE(ListenVariante, int16_t(variante));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Vorschau dem Bildschirm anpassen?"));

        // "Ausdruck starten" prints the same evaluation.
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible() && v->cmdDrucken(0)->isVisible());
        const QString pdf = umgebung_->daten(QStringLiteral("statistik.pdf"));
        DruckerdialogHakenSetzen([&pdf](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        v->cmdDrucken(0)->click();
        QCOMPARE(aufrufe_.size(), 2);
        QCOMPARE(aufrufe_[1].druckArt, int16_t(druckArt));
        QCOMPARE(aufrufe_[1].variante, int16_t(variante));
        QVERIFY(aufrufe_[1].drucker);
        QCOMPARE(QFileInfo(aufrufe_[1].datei).fileName(), QStringLiteral("LEH2026_27.PVQ"));
        QVERIFY(dateiInhalt(pdf).startsWith("%PDF-"));
    }

    void absenceTimesWithoutTeachersAreRefused()
    {
        oeffnen(0);
        f_->cmdAnfangsdaten(5)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurden keine Lehrer gefunden!|Bitte geben Sie zunächst "
                                                         "unter Menüpunkt 'Ausgangsdaten'|Ihre Lehrer ein!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QVERIFY(aufrufe_.isEmpty());
        QVERIFY(!Fenster::geladenes<frmVorschau>());
    }

    void computationsStillToComeAreDisabled()
    {
        oeffnen(1);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(f_->cmdAnfangsdaten(i)->isEnabled(), i == 1 || i == 5);
        QVERIFY(!f_->cmdAnfangsdaten.element(7));
    }

    void closingAlsoClosesThePrintSelection()
    {
        oeffnen(1);
        QPointer<FrmAuswahl> auswahl = new FrmAuswahl;
        f_->cmdBeenden(1)->click();
        entladeneFreigeben();
        QVERIFY(!f_);
        QVERIFY(!auswahl);
    }
};

QTEST_MAIN(TestFrmStatistik)
#include "tst_FrmStatistik.moc"
