/*
 * Opens the help at the page that belongs to the window in use. An event filter on the application
 * catches F1 and passes the widget's window to Zobraz, which looks up its object name and climbs
 * through the owners until one has a page.
 */
#include "core/services/Napoveda.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

#include "platform/settings/AppPaths.h"
#include "platform/ui/MessageService.h"

namespace napoveda {

namespace {

// Keys must equal the windows' object names exactly; several windows may share one page.
const QHash<QString, QString>& Strany() {
    static const QHash<QString, QString> strany{
        {QStringLiteral("frmLOGIN"), QStringLiteral("prihlasenie")},
        {QStringLiteral("frmMain"), QStringLiteral("hlavne")},
        {QStringLiteral("frmOPROG"), QStringLiteral("hlavne")},
        {QStringLiteral("frmPODN_TAB"), QStringLiteral("evidencia")},
        {QStringLiteral("frmPREHLAD"), QStringLiteral("prehlad")},
        {QStringLiteral("frmPODN_VYH"), QStringLiteral("filter")},
        {QStringLiteral("frmTLAC_VYH"), QStringLiteral("tlac")},
        {QStringLiteral("frmNASTAVENIA"), QStringLiteral("nastavenia")},
        {QStringLiteral("frmCESTA"), QStringLiteral("nastavenia")},
        {QStringLiteral("frmMENOaHESLO"), QStringLiteral("heslo")},
        {QStringLiteral("frmPOUZIVATEL"), QStringLiteral("pouzivatelia")},
        {QStringLiteral("frmPODN_DET"), QStringLiteral("podnik")},
        {QStringLiteral("frmPREV_DET"), QStringLiteral("prevadzka")},
        {QStringLiteral("frmROZH_DET"), QStringLiteral("rozhodnutie")},
        {QStringLiteral("frmSEMAF"), QStringLiteral("zamky")},
        {QStringLiteral("frmTLAC"), QStringLiteral("zostavy")},
        {QStringLiteral("frmTLAC_UPR_T"), QStringLiteral("importovana")},
        {QStringLiteral("frmTLAC_UPR"), QStringLiteral("navrh")},
        {QStringLiteral("frmCIS_ROZ"), QStringLiteral("druhy")},
        {QStringLiteral("frmIMPORTfast"), QStringLiteral("importzo")},
        {QStringLiteral("frmIMPORT_ORIG"), QStringLiteral("importorig")},
    };
    return strany;
}

class KlavesF1 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt hands a key press to the native window object before the widget. Skipping non-widgets
        // avoids handling one press twice and makes the cast to QWidget below valid.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 with Shift, Ctrl or another modifier goes on to the widget.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        Zobraz(static_cast<QWidget*>(watched)->window());
        // Consumes the key; otherwise it could travel on to the parent widgets and open the help
        // again for each.
        return true;
    }
};

}  // namespace

QString StranaOkna(const QString& menoOkna) {
    return Strany().value(menoOkna);
}

void Zobraz(QWidget* okno) {
    QString strana;
    // For frmPriebeh owned by frmTLAC the first lookup gives "", the second "zostavy". A null okno
    // skips the loop and leaves the page empty.
    for (QWidget* w = okno ? okno->window() : nullptr; w && strana.isEmpty();
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        strana = StranaOkna(w->objectName());
    platform::ui::MessageService::instance().showHelp(
        okno, platform::settings::AppPaths::helpFile(), strana);
}

void InstalujF1() {
    static QObject* filter = nullptr;
    // A second filter would be a second handler for the same key.
    if (filter) return;
    // Needs an existing application object, which also owns the filter and deletes it.
    filter = new KlavesF1(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace napoveda
