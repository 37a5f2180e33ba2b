// Entry point of every test program: a QApplication on the offscreen platform, so that window
// tests run without a display, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/catalogue/Tabulky.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    DefinujTabulky();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
