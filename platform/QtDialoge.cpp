#include "platform/QtDialoge.h"

#include "platform/Fensterhilfen.h"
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

QString QtDialoge::zeilenEinpassen(const QString& text, const QFontMetrics& mass, int breite)
{
    const auto ohneEndblanks = [](QString t) {
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    };
    QStringList aus;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        QString rest = zeile;
        while (rest.size() > 1 && mass.horizontalAdvance(rest) > breite) {
            // The last break whose line still fits; the widths only grow along the line.
            qsizetype bruch = -1;
            for (qsizetype i = 1; i < rest.size(); ++i) {
                const QChar vor = rest[i - 1];
                // "13,5" is a number, not a list.
                const bool komma = vor == QLatin1Char(',') && !(i >= 2 && rest[i - 2].isDigit() && rest[i].isDigit());
                if (vor != QLatin1Char(' ') && !komma)
                    continue;
                const QString kopf = ohneEndblanks(rest.left(i));
                if (kopf.isEmpty())
                    continue;
                if (mass.horizontalAdvance(kopf) > breite)
                    break;
                bruch = i;
            }
            if (bruch < 0) {
                bruch = 1;
                while (bruch + 1 < rest.size() && mass.horizontalAdvance(rest.left(bruch + 1)) <= breite)
                    ++bruch;
            }
            aus << ohneEndblanks(rest.left(bruch));
            rest = rest.mid(bruch);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
        }
        aus << rest;
    }
    return aus.join(QLatin1Char('\n'));
}

namespace {

// A message box whose every line is read whole: QMessageBox stops at 800 pixels on a screen of
// 1280 and then wraps anywhere, even inside a file name. This box may be as wide as the screen
// holds it with its frame; a line wider than that is broken at a comma or blank before it is
// shown, and the box keeps the width its longest line needs.
class Meldungskasten : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    // Once the icon and the buttons are set.
    void textSetzen(const QString& text)
    {
        setText(text);
        ensurePolished();
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout())
            return;
        label->ensurePolished();
        // What the box needs beside its text (icon, margins, spacing), measured with a text
        // column wider than any.
        const int probe = 4000;
        label->setMinimumWidth(probe);
        const int daneben = std::max(0, layout()->totalMinimumSize().width() - probe);
        const QScreen* schirm = BildschirmVon(this);
        const int frei = schirm ? schirm->availableGeometry().width() - Rahmenbreite : 800;
        const int rand = 2 * label->margin() + 4;
        const QString eingepasst =
            QtDialoge::zeilenEinpassen(text, label->fontMetrics(), std::max(100, frei - daneben - rand));
        setText(eingepasst);
        int breiteste = 0;
        for (const QString& zeile : eingepasst.split(QLatin1Char('\n')))
            breiteste = std::max(breiteste, label->fontMetrics().horizontalAdvance(zeile));
        label->setMinimumWidth(breiteste + rand);
    }

protected:
    // QMessageBox sizes itself anew, back to its own limit, on every layout request, also once
    // the window manager has placed it; it is sized once, as it is shown (showEvent), and kept so.
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::LayoutRequest)
            return QMessageBox::event(e);
        const bool erledigt = QDialog::event(e);
        breiteHalten();
        return erledigt;
    }
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        breiteHalten();
    }

private:
    void breiteHalten()
    {
        if (!layout() || !isVisible())
            return;
        const int noetig = layout()->totalMinimumSize().width();
        if (noetig <= width())
            return;
        const int hoehe = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(noetig)
                                                        : layout()->totalMinimumSize().height();
        setFixedSize(noetig, hoehe);
        // Centred over its window, or the screen, as the box places itself, and inside the screen
        // with the frame the window manager adds.
        const QScreen* schirm = BildschirmVon(this);
        if (!schirm)
            return;
        const QRect frei = schirm->availableGeometry();
        const int mitte = parentWidget() ? parentWidget()->window()->frameGeometry().center().x() : frei.center().x();
        const int links = mitte - noetig / 2;
        move(std::max(frei.left(), std::min(links, frei.right() + 1 - Rahmenbreite - noetig)), y());
    }
};

} // namespace

Antwort QtDialoge::meldung(const Meldung& m)
{
    Meldungskasten box(QApplication::activeWindow());
    box.setWindowTitle(m.titel.isEmpty() ? ProgrammTitel() : m.titel);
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
    box.textSetzen(zeilenUmsetzen(m.text));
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
