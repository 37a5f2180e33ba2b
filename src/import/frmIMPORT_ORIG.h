#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "Import pôvodnej databázy": takes over the old MS-DOS register from a directory of FoxPro
// tables (importorig::Importuj). The directory comes from the picker frmCESTA, which writes the
// property Adresar. Every emptying question is asked before anything is deleted; while the
// import runs both buttons are disabled and the window refuses to close.
class frmIMPORT_ORIG : public platform::ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString Adresar MEMBER Adresar)
public:
    explicit frmIMPORT_ORIG(QWidget* parent = nullptr);

    QString Adresar;

    QLabel* txtOrigDB = nullptr;
    QLabel* txtNovaDB = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* txtPZ = nullptr;
    QLabel* txtID = nullptr;
    QProgressBar* prgImport = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdZrusit = nullptr;

protected:
    bool onLoad() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    void cmdImport_Click();
    void povolTlacidla(bool on);

    bool running_ = false;
};
