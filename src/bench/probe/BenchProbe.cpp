// A Qt generic plugin that the benchmark loads into a program it starts
// (QT_QPA_GENERIC_PLUGINS=ozarbenchprobe): the program ends at once when its first window named
// by OZAR_BENCH_WINDOW (the login window, or the bare window) has been shown, so that the parent
// measures the start-up alone.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

namespace {

class Probe : public QObject {
public:
    Probe() : name_(qEnvironmentVariable("OZAR_BENCH_WINDOW")) {
        qApp->installEventFilter(this);
        // A program that never shows the window must not hang the benchmark.
        QTimer::singleShot(30000, [] { ::_exit(3); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == name_)
            QTimer::singleShot(0, [] { ::_exit(0); });
        return false;
    }

private:
    QString name_;
};

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "benchprobe.json")
public:
    QObject* create(const QString&, const QString&) override { return new Probe; }
};

}  // namespace

#include "BenchProbe.moc"
