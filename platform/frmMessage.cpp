/*
 * Lays out a message window with symbols, a text, a check box and three buttons, from which the
 * caller picks by hiding the rest. The answer goes into the shared AntwortJa before the window
 * unloads, so the caller can read it after the modal call. Just before it appears, showEvent
 * compares the text with its label and enlarges the window if needed; the text must therefore be
 * set by then.
 */
#include "platform/frmMessage.h"

#include "core/Fensterzustand.h"
#include "platform/Fensterhilfen.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

frmMessage::frmMessage() : Fenster(QStringLiteral("frmMessage"))
{
    setWindowTitle(QStringLiteral("Message"));
    setGeometry(150, 150, 480, 240);
    labRahmen = new QLabel(this);
    steuer(labRahmen, QStringLiteral("labRahmen"));
    labRahmen->setGeometry(70, 10, 400, 150);
    labRahmen->setFrameShape(QFrame::Box);
    // All three symbols lie on the same spot, so only one of them should be visible at a time.
    auto symbol = [this](const QString& name, QStyle::StandardPixmap bild) {
        auto* l = new QLabel(this);
        steuer(l, name);
        l->setGeometry(15, 15, 40, 40);
        l->setPixmap(Standardbild(this, bild).pixmap(32, 32));
        return l;
    };
    ImgFrage = symbol(QStringLiteral("ImgFrage"), QStyle::SP_MessageBoxQuestion);
    imgInfo = symbol(QStringLiteral("imgInfo"), QStyle::SP_MessageBoxInformation);
    imgStop = symbol(QStringLiteral("imgStop"), QStyle::SP_MessageBoxCritical);
    labText = new QLabel(this);
    steuer(labText, QStringLiteral("labText"));
    labText->setGeometry(80, 20, 380, 130);
    // Wrapping makes the height depend on the width, which showEvent relies on when it measures
    // the text.
    labText->setWordWrap(true);
    labText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkNachrichtZeigen = new QCheckBox(QStringLiteral("Diese Nachricht nicht mehr anzeigen"), this);
    steuer(chkNachrichtZeigen, QStringLiteral("chkNachrichtZeigen"));
    chkNachrichtZeigen->setGeometry(70, 168, 300, 22);
    const QStringList aufschrift{QStringLiteral("Ja"), QStringLiteral("Nein")};
    for (int i = 0; i <= 1; ++i)
        cmdJaNein.laden(i, this)->setText(aufschrift[i]);
    cmdJaNein(0)->setGeometry(200, 198, 80, 30);
    cmdJaNein(1)->setGeometry(290, 198, 80, 30);
    cmdGelesen = new QPushButton(QStringLiteral("Gelesen"), this);
    steuer(cmdGelesen, QStringLiteral("cmdGelesen"));
    cmdGelesen->setGeometry(380, 198, 80, 30);

    cmdJaNein.Click = [this](int i) {
        AntwortJa = i == 0;
        entladen();
    };
    // AntwortJa keeps its earlier value here, so it is no answer after a mere notice.
    ereignisse(cmdGelesen).Click = [this] { entladen(); };
}

void frmMessage::showEvent(QShowEvent* e)
{
    // A text of more lines than the design's frame holds (the UNTIS notice ends with its
    // question) moves the check box and the buttons down rather than losing its last lines.
    const int mehr = labText->heightForWidth(labText->width()) - labText->height();
    // A text 160 high in the label of 130 gives 30: the frame grows from 150 to 180, the buttons
    // move from 198 to 228 and the window grows from 240 to 270. Shown again, the label already
    // fits and nothing moves twice.
    if (mehr > 0) {
        labText->resize(labText->width(), labText->height() + mehr);
        labRahmen->resize(labRahmen->width(), labRahmen->height() + mehr);
        // The casts give the braced list one element type; without them it would not compile.
        for (QWidget* w : {static_cast<QWidget*>(chkNachrichtZeigen), static_cast<QWidget*>(cmdJaNein(0)),
                           static_cast<QWidget*>(cmdJaNein(1)), static_cast<QWidget*>(cmdGelesen)})
            w->move(w->x(), w->y() + mehr);
        resize(width(), height() + mehr);
    }
    Fenster::showEvent(e);
}
