/*
 * Builds the progress window and turns a cancel request into two notices: a signal for whoever
 * listens, and a property set on the job's window. Esc arrives in reject(), which clicks the
 * button, so both ways of cancelling run cmdZrusit_Click. Nothing here closes the window or stops
 * the work; the job has to react.
 */
#include "core/progress/frmPriebeh.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

using platform::ui::makeButton;

QString frmPriebeh::OknoUlohy(const QString& zdroj) {
    if (zdroj == QLatin1String("Tlac")) return QStringLiteral("frmTLAC");
    if (zdroj == QLatin1String("ExportMDB")) return QStringLiteral("frmPODN_TAB");
    if (zdroj == QLatin1String("ExportMDBPrehlad")) return QStringLiteral("frmPREHLAD");
    return QString();
}

frmPriebeh::frmPriebeh(QWidget* parent) : Form(QStringLiteral("frmPriebeh"), parent) {
    // Fixed border, a title bar without close, minimise or maximise buttons.
    setFixedDialog(false);
    setCenteredOnScreen(true);
    setWindowTitle(QStringLiteral("  "));

    prbPriebeh = new QProgressBar(this);
    prbPriebeh->setObjectName(QStringLiteral("prbPriebeh"));
    prbPriebeh->setRange(0, 100);
    prbPriebeh->setValue(0);
    prbPriebeh->setTextVisible(false);
    platform::ui::setTwipSize(prbPriebeh, -1, 330);

    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    platform::ui::setTwipSize(cmdZrusit, 1095, 375);
    // In a dialog an auto-default button answers Enter, so a stray Enter would cancel the job.
    cmdZrusit->setAutoDefault(false);
    connect(cmdZrusit, &QPushButton::clicked, this, &frmPriebeh::cmdZrusit_Click);

    auto* tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(cmdZrusit);
    tlacidla->addStretch();

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(7, 14, 7, 8);
    rozlozenie->setSpacing(13);
    rozlozenie->addWidget(prbPriebeh);
    rozlozenie->addLayout(tlacidla);

    setFixedSize(platform::ui::twipsToSize(7275, 1230).expandedTo(sizeHint()));
}

void frmPriebeh::cmdZrusit_Click() {
    // Comes before the lookup, so that listeners hear of it even when Zdroj names no job window.
    emit zrusenieVyziadane();
    // The job notices its flag at its next test; a job window that is gone gets nothing.
    const QString okno = OknoUlohy(Zdroj);
    if (okno.isEmpty()) return;
    if (QWidget* uloha = platform::ui::FormRegistry::find(okno))
        uloha->setProperty("Prerusenie", true);
}

void frmPriebeh::reject() {
    // The base reject() is not called: it would hide the window while the job still runs.
    if (cmdZrusit->isEnabled()) cmdZrusit->click();
}
