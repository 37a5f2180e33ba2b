/*
 * Lets the user pick a directory by volume, by tree or by typing, and hands the result to
 * whichever opener is loaded. A choice in the volume box goes through drvDisk_Change and
 * nastavAdresar, a choice in the tree comes from its selection model, and both end in
 * DirAdresar_Change, which refills the file list and the path box. OK reads the path box, not the
 * tree, so a typed path counts as much as a clicked one. The starting directory has to be set
 * before load, because onLoad reads it once.
 */
#include "core/settings/frmCESTA.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/services/Sluzby.h"
#include "core/settings/Nastavenia.h"
#include "core/settings/frmNASTAVENIA.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"

using platform::ui::buttonRow;
using platform::ui::FormRegistry;
using platform::ui::makeButton;
using platform::ui::makeLineEdit;
using platform::ui::msgBox;
using platform::ui::MsgIcon;

frmCESTA::frmCESTA(QWidget* parent) : Form(QStringLiteral("frmCESTA"), parent) {
    setWindowTitle(QStringLiteral("Nastavenie adresára"));
    setFixedDialog();
    setCenteredOnScreen(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frCesta"));
    drvDisk = new QComboBox(frame);
    drvDisk->setObjectName(QStringLiteral("drvDisk"));

    model_ = new QFileSystemModel(this);
    // Before anything is listed: types and icons from names, so that no file is opened.
    model_->setIconProvider(platform::ui::nameOnlyIconProvider());
    model_->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    // Files are left out of the tree; DirAdresar_Change lists those of the current directory in
    // filSubory.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QString());
    DirAdresar = new QTreeView(frame);
    DirAdresar->setObjectName(QStringLiteral("DirAdresar"));
    DirAdresar->setModel(model_);
    // Column 0 holds the name; the size, type and date columns after it are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) DirAdresar->hideColumn(column);
    DirAdresar->header()->hide();

    filSubory = new QListWidget(frame);
    filSubory->setObjectName(QStringLiteral("filSubory"));
    // The files are shown only to help recognise a directory, so none of them can be selected.
    filSubory->setEnabled(false);

    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(drvDisk, 0, 0);
    frameLayout->addWidget(DirAdresar, 1, 0);
    frameLayout->addWidget(filSubory, 0, 1, 2, 1);
    frameLayout->setColumnStretch(0, 3);
    frameLayout->setColumnStretch(1, 2);

    txtCesta = makeLineEdit(this, QStringLiteral("txtCesta"));
    cmdUlozit = makeButton(this, QStringLiteral("cmdUlozit"), QStringLiteral("OK"));
    cmdUlozit->setDefault(true);
    cmdZrusit = makeButton(this, QStringLiteral("cmdZrusit"), QStringLiteral("Zrušiť"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Cesta:"), this));
    pathRow->addWidget(txtCesta, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(pathRow);
    layout->addLayout(buttonRow({cmdUlozit, cmdZrusit}));
    // Fixed border; the design size unless the texts need more.
    setFixedSize(sizeHint().expandedTo(platform::ui::twipsToSize(5655, 3540)));

    // The signal also fires when the program changes the index, so code that sets it without
    // wanting drvDisk_Change to run holds a QSignalBlocker.
    connect(drvDisk, &QComboBox::currentIndexChanged, this, [this] { drvDisk_Change(); });
    // The tree fills in the background; once the chosen directory's neighbours are there, it is
    // scrolled into view again.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
        if (DirAdresar->currentIndex().isValid())
            DirAdresar->scrollTo(DirAdresar->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    connect(DirAdresar->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // While nastavAdresar moves the selection this is skipped, since it calls
                // DirAdresar_Change itself and the files would be listed twice.
                if (current.isValid() && !nastavujem_) DirAdresar_Change(model_->filePath(current));
            });
    connect(cmdUlozit, &QPushButton::clicked, this, [this] { cmdUlozit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, [this] { cmdZrusit_Click(); });
}

bool frmCESTA::onLoad() {
    // The "drives" here: every mounted file system that can be used, and the home directory.
    QStringList paths;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) paths.append(volume.rootPath());
    paths.append(QDir::homePath());
    // Where the user's choice already is, else home; never the program's own directory, which
    // holds nothing of the user's.
    QString start = QDir::homePath();
    // A relative path is made absolute and a closing slash dropped: "/home/x/docs/" becomes
    // "/home/x/docs".
    if (!zaciatok_.isEmpty() && QFileInfo(zaciatok_).isDir())
        start = QDir::cleanPath(QFileInfo(zaciatok_).absoluteFilePath());
    // The volume of the starting directory is added even if the loop above passed it over, so that
    // vyberDisk finds an item for it. The duplicates this can cause are removed next.
    paths.append(QStorageInfo(start).rootPath());
    paths.removeDuplicates();
    paths.sort();

    // Adding the first item to an empty box makes it current, which would run drvDisk_Change
    // before the starting directory is set.
    const QSignalBlocker block(drvDisk);
    for (const QString& path : paths) drvDisk->addItem(path, path);
    vyberDisk(start);
    nastavAdresar(start);
    return true;
}

// Selects the volume that holds path without moving the tree. The search is for the volume's root,
// so a start inside the home directory selects that root, not the home item, unless home is a
// volume itself. If no item matches, the index is -1 and the box shows no choice.
void frmCESTA::vyberDisk(const QString& path) {
    const QSignalBlocker block(drvDisk);
    const int index = drvDisk->findData(QStorageInfo(path).rootPath());
    drvDisk->setCurrentIndex(index);
    disk_ = index;
}

// Moves the tree to path and brings the list and the path box in line. DirAdresar_Change is called
// directly, so they are filled exactly once, even when the model has no index for path or the tree
// already stood there.
void frmCESTA::nastavAdresar(const QString& path) {
    const QModelIndex index = model_->index(path);
    if (index.isValid()) {
        // Each ancestor is opened, from the nearest up to the top, so that the row can be scrolled
        // into view.
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            DirAdresar->expand(parent);
        nastavujem_ = true;
        DirAdresar->setCurrentIndex(index);
        DirAdresar->scrollTo(index, QAbstractItemView::PositionAtCenter);
        nastavujem_ = false;
    }
    DirAdresar_Change(path);
}

void frmCESTA::drvDisk_Change() {
    sChybou(QStringLiteral("4-1"), [this] {
        const QString path = drvDisk->currentData().toString();
        if (!DiskDostupny(path)) {
            msgBox(QStringLiteral("Príslušný disk nie je k dispozícii"), MsgIcon::Critical);
            // Going back to the last usable item must not run this handler again. disk_ still
            // holds that item, as it is updated only after the check has passed.
            const QSignalBlocker block(drvDisk);
            drvDisk->setCurrentIndex(disk_);
            return;
        }
        disk_ = drvDisk->currentIndex();
        nastavAdresar(path);
    });
}

void frmCESTA::DirAdresar_Change(const QString& path) {
    adresar_ = path;
    filSubory->clear();
    filSubory->addItems(QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    txtCesta->setText(path);
}

// Checks the path box and hands its directory over. An empty path skips both the check and the
// handover and just closes the window; a path that is no directory keeps it open for correction.
void frmCESTA::cmdUlozit_Click() {
    const QString path = AdresarSLomkou(txtCesta->text());
    if (!path.isEmpty() && !QFileInfo(path).isDir()) {
        // A typed directory must exist: the settings and the import would find nothing there.
        msgBox(QStringLiteral("Adresár %1 neexistuje!\nZadajte existujúci adresár.")
                   .arg(QDir::toNativeSeparators(txtCesta->text().trimmed())),
               MsgIcon::Exclamation);
        txtCesta->setFocus();
        return;
    }
    if (!path.isEmpty()) {
        // The two openers are looked up by name and independently of each other; one that is not
        // loaded gives null and is passed over.
        if (auto* settings =
                qobject_cast<frmNASTAVENIA*>(FormRegistry::find(QStringLiteral("frmNASTAVENIA"))))
            settings->Aktualizuj(path);
        if (QWidget* import = FormRegistry::find(QStringLiteral("frmIMPORT_ORIG")))
            import->setProperty("Adresar", path);
    }
    unload();
}

void frmCESTA::cmdZrusit_Click() {
    txtCesta->clear();
    unload();
}
