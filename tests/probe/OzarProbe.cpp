// A Qt generic plugin that the end-to-end tests load into the real ozar program
// (QT_QPA_GENERIC_PLUGINS=ozarprobe). It drives the windows by their object names and writes
// what it saw to the file named by OZAR_PROBE_OUT. OZAR_PROBE_SCRIPT says what to do:
//   login:NAME      log in as NAME with an empty password, record the main window's menus, end
//   messagebox      record the text of the first message box and press its button
//   idle            record "ready" once the login window shows, then wait
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class Probe : public QObject {
public:
    Probe() {
        script_ = qEnvironmentVariable("OZAR_PROBE_SCRIPT");
        deadline_ = QDeadlineTimer(30000);
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start();
    }

private:
    static QWidget* visible(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    void write(const QString& text) {
        QFile out(qEnvironmentVariable("OZAR_PROBE_OUT"));
        if (out.open(QIODevice::Append)) out.write(text.toUtf8() + "\n");
    }
    void step() {
        if (deadline_.hasExpired()) {
            write(QStringLiteral("timeout"));
            ::_exit(3);
        }
        if (script_ == QLatin1String("messagebox")) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    timer_.stop();
                    write(QStringLiteral("caption:") + box->windowTitle());
                    write(QStringLiteral("text:") + box->text());
                    box->buttons().value(0)->click();
                    return;
                }
            }
        } else if (script_ == QLatin1String("idle")) {
            if (!done_ && visible(QStringLiteral("frmLOGIN"))) {
                done_ = true;
                write(QStringLiteral("ready"));
            }
        } else if (script_.startsWith(QLatin1String("login:"))) {
            if (!done_) {
                QWidget* login = visible(QStringLiteral("frmLOGIN"));
                if (!login) return;
                login->findChild<QLineEdit*>(QStringLiteral("txtMeno"))->setText(script_.mid(6));
                login->findChild<QLineEdit*>(QStringLiteral("txtHeslo"))->clear();
                done_ = true;
                login->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                return;
            }
            auto* main = qobject_cast<QMainWindow*>(visible(QStringLiteral("frmMain")));
            if (!main) return;
            timer_.stop();
            write(QStringLiteral("main:") + main->windowTitle());
            for (QAction* menu : main->menuBar()->actions()) {
                write(QStringLiteral("menu:%1:%2")
                          .arg(QString(menu->text()).remove(QLatin1Char('&')))
                          .arg(menu->isEnabled()));
                for (QAction* item : menu->menu()->actions())
                    if (!item->isSeparator())
                        write(QStringLiteral("item:%1:%2:%3")
                                  .arg(item->objectName(),
                                       QString(item->text()).remove(QLatin1Char('&')))
                                  .arg(item->isEnabled()));
            }
            main->findChild<QAction*>(QStringLiteral("mnuProgramKoniec"))->trigger();
        }
    }

    QString script_;
    QTimer timer_;
    QDeadlineTimer deadline_;
    bool done_ = false;
};

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
public:
    QObject* create(const QString&, const QString&) override {
        // Starts once the event loop runs; lives as long as the program.
        return new Probe();
    }
};

}  // namespace

#include "OzarProbe.moc"
