#include "platform/QtDialoge.h"

#include "platform/Hilfe.h"
#include "platform/frmFortschritt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

QString QtDialoge::zeilenUmsetzen(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString QtDialoge::filterUmsetzen(const QString& filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filter2;
    for (int i = 0; i + 1 < teile.size(); i += 2)
        filter2 << QStringLiteral("%1 (%2)").arg(teile[i],
                                                 QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filter2.join(QLatin1String(";;"));
}

namespace {

// The box wraps any line wider than half the screen; the lines a message gives stand whole
// instead, as long as the screen is wide enough: its text asks for the width of its longest
// line, which the box takes as it sizes itself.
void zeilenGanz(QMessageBox& box)
{
    box.ensurePolished();
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text)
        return;
    text->ensurePolished();
    int breiteste = 0;
    for (const QString& zeile : text->text().split(QLatin1Char('\n')))
        breiteste = std::max(breiteste, text->fontMetrics().horizontalAdvance(zeile));
    const QScreen* schirm = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    // The icon, the margins and the window's frame keep their room on the screen.
    const int hoechstens = schirm ? schirm->availableGeometry().width() - 160 : 800;
    text->setMinimumWidth(std::min(breiteste + 2 * text->margin() + 4, hoechstens));
}

} // namespace

Antwort QtDialoge::meldung(const Meldung& m)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.titel.isEmpty() ? ProgrammTitel() : m.titel);
    box.setText(zeilenUmsetzen(m.text));
    switch (m.symbol) {
    case Symbol::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Symbol::Frage:
        box.setIcon(QMessageBox::Question);
        break;
    case Symbol::Ausruf:
        box.setIcon(QMessageBox::Warning);
        break;
    case Symbol::Kritisch:
        box.setIcon(QMessageBox::Critical);
        break;
    case Symbol::Keins:
        break;
    }
    QPushButton* ok = nullptr;
    QPushButton* ja = nullptr;
    QPushButton* nein = nullptr;
    QPushButton* abbrechen = nullptr;
    switch (m.knoepfe) {
    case Knoepfe::Ok:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case Knoepfe::OkAbbrechen:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    case Knoepfe::JaNein:
        ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        break;
    case Knoepfe::JaNeinAbbrechen:
        ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    }
    if (m.hilfeThema > 0) {
        // The help button shows help and leaves the box open.
        auto* hilfe = box.addButton(QStringLiteral("Hilfe"), QMessageBox::HelpRole);
        const int thema = m.hilfeThema;
        // The box closes on any button its button row reports; this one it must not see.
        for (auto* reihe : box.findChildren<QDialogButtonBox*>())
            QObject::disconnect(hilfe, nullptr, reihe, nullptr);
        QObject::disconnect(hilfe, nullptr, &box, nullptr);
        QObject::connect(hilfe, &QPushButton::clicked, &box, [thema] { HilfeZeigen(thema); });
    }
    const QList<QPushButton*> reihe = {ok ? ok : ja, nein, abbrechen};
    QList<QPushButton*> vorhanden;
    for (QPushButton* k : reihe)
        if (k)
            vorhanden << k;
    if (m.standardKnopf >= 1 && m.standardKnopf <= vorhanden.size())
        box.setDefaultButton(vorhanden[m.standardKnopf - 1]);
    zeilenGanz(box);
    box.exec();
    const auto* geklickt = box.clickedButton();
    if (geklickt == ja)
        return Antwort::Ja;
    if (geklickt == nein)
        return Antwort::Nein;
    if (geklickt == ok)
        return Antwort::Ok;
    if (abbrechen)
        return Antwort::Abbrechen;
    return m.knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
}

namespace {

// An input box with German buttons; an empty text when cancelled.
QString eingabeBox(const QString& frage, const QString& titel, QLineEdit::EchoMode modus, const QString& vorgabe)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titel.isEmpty() ? ProgrammTitel() : titel);
    box.setLabelText(QtDialoge::zeilenUmsetzen(frage));
    box.setTextEchoMode(modus);
    box.setTextValue(vorgabe);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace

QString QtDialoge::eingabe(const QString& frage, const QString& titel, const QString& vorgabe)
{
    return eingabeBox(frage, titel, QLineEdit::Normal, vorgabe);
}

QString QtDialoge::kennwortEingabe(const QString& frage, const QString& titel)
{
    return eingabeBox(frage, titel, QLineEdit::Password, QString());
}

QString QtDialoge::ordnerWaehlen(const QString& hinweis)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), hinweis, QString(),
                                             QFileDialog::ShowDirsOnly);
}

QString QtDialoge::dateiWaehlen(const QString& titel, const QString& filter, const QString& startordner)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titel, startordner, filterUmsetzen(filter));
}

void QtDialoge::fortschrittStart(const QString& titel, int minimum, int maximum)
{
    if (!fortschritt_ || !fortschritt_->istGeladen())
        fortschritt_ = new frmFortschritt;
    if (!titel.isEmpty())
        fortschritt_->setWindowTitle(titel);
    fortschritt_->pgrBar->setRange(minimum, maximum);
    fortschritt_->pgrBar->setValue(minimum);
    fortschritt_->anzeigen();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialoge::fortschrittWert(int wert)
{
    if (fortschritt_ && fortschritt_->istGeladen()) {
        fortschritt_->pgrBar->setValue(wert);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtDialoge::fortschrittEnde()
{
    if (fortschritt_)
        fortschritt_->entladen();
}
