#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

// "Nastavenie adresára": the directory picker. OK hands the chosen directory, ending in one "/",
// to whichever opener is loaded:
//  - frmNASTAVENIA: through its Aktualizuj(path);
//  - frmIMPORT_ORIG: by setting its property "Adresar" (QObject::setProperty; the import window
//    declares Q_PROPERTY(QString Adresar ...) or reads the dynamic property). The import window
//    empties Adresar before it opens the picker, so a still empty Adresar means no choice.
// Zrušiť, the close box and an emptied path box hand nothing back.
class frmCESTA : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmCESTA(QWidget* parent = nullptr);

    // drvDisk lists the mounted file systems and the home directory; each item's data is its
    // path.
    QComboBox* drvDisk = nullptr;
    QTreeView* DirAdresar = nullptr;
    QListWidget* filSubory = nullptr;
    QLineEdit* txtCesta = nullptr;
    QPushButton* cmdUlozit = nullptr;
    QPushButton* cmdZrusit = nullptr;

    // The directory shown in DirAdresar.
    QString adresar() const { return adresar_; }
    // The directory to open at, set before load (the opener's current choice); one that is
    // empty or does not exist opens at the home directory.
    void setZaciatok(const QString& path) { zaciatok_ = path; }

protected:
    bool onLoad() override;

private:
    void drvDisk_Change();
    void DirAdresar_Change(const QString& path);
    void cmdUlozit_Click();
    void cmdZrusit_Click();

    void nastavAdresar(const QString& path);
    void vyberDisk(const QString& path);

    QFileSystemModel* model_ = nullptr;
    QString adresar_;
    QString zaciatok_;
    int disk_ = -1;            // drvDisk's index before the last change
    bool nastavujem_ = false;  // the directory is being set by the program, not chosen
};
