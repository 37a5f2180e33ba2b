#pragma once

#include "import/OknoImportu.h"

class QLabel;

// "Import pôvodnej databázy": takes over the old MS-DOS register from a directory of FoxPro
// tables (importorig::Importuj). The directory comes from the picker frmCESTA, which writes the
// property Adresar. Every emptying question is asked before anything is deleted; while the
// import runs both buttons are disabled and the window refuses to close.
class frmIMPORT_ORIG : public OknoImportu {
    Q_OBJECT
    Q_PROPERTY(QString Adresar MEMBER Adresar)
public:
    explicit frmIMPORT_ORIG(QWidget* parent = nullptr);

    QString Adresar;

    QLabel* txtOrigDB = nullptr;
    QLabel* txtNovaDB = nullptr;

protected:
    bool onLoad() override;
    void onUnload() override;

private:
    void cmdImport_Click() override;
};
