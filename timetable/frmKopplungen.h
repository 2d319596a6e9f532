#pragma once
// The coupling list: the classes of the year with a tick each; "Fertig" copies the editor's
// current period into the ticked classes that can take it (Kopplung) and names the others with
// why. At most six classes are ticked at once. The copies are written into the class file at
// once, while the editor's own class is saved later or not at all. The close box copies nothing.

#include "platform/Fenster.h"

#include <QPointer>

class FrmQtlPlan;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmKopplungen : public Fenster
{
public:
    explicit frmKopplungen(FrmQtlPlan* editor);

    QListWidget* libListe;
    QPushButton* cmdWeiter;

private:
    void libListe_ItemCheck(QListWidgetItem* eintrag);
    void cmdWeiter_Click();

    QPointer<FrmQtlPlan> editor_;
    bool zuruecknehmen_ = false;
};
