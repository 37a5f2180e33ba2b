#include "editing/kinds/SledovanieDruhov.h"

#include <QPointer>

#include "platform/ui/Form.h"

void AktualizujOknaRozhodnuti() {
    // A window may close while another reloads; read the registry once, then skip the gone.
    QList<QPointer<QWidget>> okna;
    for (QWidget* okno : platform::ui::FormRegistry::loaded()) okna.append(okno);
    for (const QPointer<QWidget>& okno : okna) {
        if (auto* sledovanie = dynamic_cast<SledovanieDruhov*>(okno.data()))
            sledovanie->AktualizaciaCbo();
    }
}
