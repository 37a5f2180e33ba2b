#include "core/progress/frmPriebeh.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"

using platform::ui::makeButton;

namespace {

QHash<QString, bool*>& Priznaky() {
    static QHash<QString, bool*> priznaky;
    return priznaky;
}

bool JeZdroj(const QString& zdroj) {
    return zdroj == QLatin1String("Tlac") || zdroj == QLatin1String("ExportMDB") ||
           zdroj == QLatin1String("ExportMDBPrehlad");
}

}  // namespace

frmPriebeh::frmPriebeh(QWidget* parent) : Form(QStringLiteral("frmPriebeh"), parent) {
    // Fixed border, a title bar without close, minimise or maximise buttons.
    setFixedDialog(false);
    setWindowTitle(QStringLiteral("  "));

    prbPriebeh = new QProgressBar(this);
    prbPriebeh->setObjectName(QStringLiteral("prbPriebeh"));
    prbPriebeh->setRange(0, 100);
    prbPriebeh->setValue(0);
    prbPriebeh->setTextVisible(false);
    prbPriebeh->setFixedHeight(22);

    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));
    cmdZrusit->setFixedSize(73, 25);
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

    setFixedSize(485, 82);
}

void frmPriebeh::registerFlag(const QString& zdroj, bool* flag) {
    if (JeZdroj(zdroj) && flag) Priznaky().insert(zdroj, flag);
}

void frmPriebeh::unregisterFlag(const QString& zdroj, bool* flag) {
    const auto it = Priznaky().constFind(zdroj);
    if (it != Priznaky().constEnd() && it.value() == flag) Priznaky().remove(zdroj);
}

void frmPriebeh::cmdZrusit_Click() {
    // The comparison is exact: "tlac" or "" names no job.
    if (!JeZdroj(Zdroj)) return;
    if (bool* flag = Priznaky().value(Zdroj)) *flag = true;
}

void frmPriebeh::reject() {
    if (cmdZrusit->isEnabled()) cmdZrusit->click();
}

void frmPriebeh::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect okno = frameGeometry();
        okno.moveCenter(obrazovka->availableGeometry().center());
        move(okno.topLeft());
    }
}
