#pragma once

#include <QMainWindow>
#include <QPointer>

#include "core/mainwindow/HlavneOkno.h"
#include "platform/ui/PanelStatusBar.h"

class QAction;
class QMenu;

// The frame of the application: the menus, the status bar and the rules that hold for all
// windows together. Created by the first successful login, lives until the program ends.
class frmMain : public QMainWindow, public HlavneOkno {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window, or nullptr before the first login.
    static frmMain* instance();

    // Enables the menus by the logged-in user's right.
    void Inicializacia();

    void TextPanelu(int panel, const QString& text) override;
    void PovolPolozku(MenuOkno okno, bool povolena) override;
    void Aktivuj() override;
    void Zaostri() override;

    platform::ui::PanelStatusBar* sbStatusBar = nullptr;

    // Menu items by their names (mnuEvidPodnTab, ...); also reachable through objectName.
    QAction* mnuTlacZostavy = nullptr;
    QAction* mnuProgramKoniec = nullptr;
    QMenu* mnuProgram = nullptr;
    QMenu* mnuEvid = nullptr;
    QAction* mnuEvidPodnTab = nullptr;
    QAction* mnuEvidPrev = nullptr;
    QMenu* mnuCis = nullptr;
    QAction* mnuCisRozhod = nullptr;
    QMenu* mnuServis = nullptr;
    QAction* mnuServisDB = nullptr;
    QAction* mnuZobrazNastavenia = nullptr;
    QAction* mnuServisZmenaHesla = nullptr;
    QAction* mnuServisNastavenie = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuImportOrig = nullptr;
    QAction* mnuServisOdomknutie = nullptr;
    QMenu* mnuPomoc = nullptr;
    QAction* mnuPomocKontext = nullptr;
    QAction* mnuPomocOprog = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void loadGeometry();
    void saveGeometry();
    bool importRefused();
    void zmenaPouzivatela();
};
