// The bare Qt window that the start-up of Ozar is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget okno;
    okno.setObjectName(QStringLiteral("bare"));
    okno.resize(400, 300);
    okno.show();
    return app.exec();
}
