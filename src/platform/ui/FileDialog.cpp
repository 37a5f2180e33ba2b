#include "FileDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include "Form.h"
#include "MessageService.h"
#include "platform/db/Connection.h"

namespace platform::ui {

namespace {

const QString kDatabazaOtvorena =
    QStringLiteral("Zvolený súbor je databáza evidencie, ktorá je otvorená. Zvoľte iný súbor!");

bool isRoot(const QFileInfo& info) {
    return info.isDir() && info.isRoot();
}

// The type a name's extension gives, or nothing when the extension says nothing.
QMimeType typeByName(const QFileInfo& info) {
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.isDefault() ? QMimeType() : type;
}

// Sizes and dates in the program's locale: the file system model writes them in the system's,
// which is English where the system names no language.
class SlovakColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case 1:
                if (files->isDir(source)) return QString();
                return QLocale().formattedDataSize(files->size(source), 1,
                                                   QLocale::DataSizeTraditionalFormat);
            case 3:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }
};

class BrowsingGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            useNameOnlyIcons(watched);
        return false;
    }
};

}  // namespace

NameOnlyIconProvider::NameOnlyIconProvider() {
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (isRoot(info)) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    const QMimeType type = typeByName(info);
    if (type.isValid()) {
        const QIcon themed =
            QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
        if (!themed.isNull()) return themed;
    }
    return icon(File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (isRoot(info)) return QStringLiteral("Jednotka");
    if (info.isDir()) return QStringLiteral("Priečinok");
    const QMimeType type = typeByName(info);
    if (type.isValid() && !type.comment().isEmpty()) return type.comment();
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("Súbor") : QStringLiteral("Súbor ") + suffix.toUpper();
}

QAbstractFileIconProvider* nameOnlyIconProvider() {
    static NameOnlyIconProvider provider;
    return &provider;
}

void useNameOnlyIcons(QObject* root) {
    if (!root) return;
    QList<QFileSystemModel*> models = root->findChildren<QFileSystemModel*>();
    if (auto* model = qobject_cast<QFileSystemModel*>(root)) models.prepend(model);
    for (QFileSystemModel* model : models)
        if (model->iconProvider() != nameOnlyIconProvider())
            model->setIconProvider(nameOnlyIconProvider());
}

void guardFileBrowsing() {
    static BrowsingGuard* guard = nullptr;
    if (guard || !QCoreApplication::instance()) return;
    // The desktop's dialogs read files to learn their types; Qt's own take the guard.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    guard = new BrowsingGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

FileDialog::FileDialog(QWidget* parent, const QString& title, const QString& directory,
                       const QString& filter, AcceptMode mode, Use use)
    : QFileDialog(parent, title, directory, filter), use_(use) {
    // Before the event loop delivers the directory's listing, so that nothing is read.
    setIconProvider(nameOnlyIconProvider());
    setOption(DontUseNativeDialog);
    setOption(DontUseCustomDirectoryIcons);
    setViewMode(Detail);
    setProxyModel(new SlovakColumns(this));
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    // A name typed without an extension gets the filter's own (e.g. "zoznam" -> "zoznam.db"),
    // so that the file shows up again under that filter when it is to be opened.
    if (mode == AcceptSave) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(\*\.([A-Za-z0-9]+))")).match(filter);
        if (m.hasMatch()) setDefaultSuffix(m.captured(1));
    }
    // The windows ask their own question about an existing target; a second one from the
    // dialog would ask the clerk twice.
    setOption(DontConfirmOverwrite);
    if (auto* files = findChild<QFileSystemModel*>())
        connect(files, &QFileSystemModel::directoryLoaded, this, [this] { fitColumns(); });
    sizeFileDialog(this);
}

void FileDialog::fitColumns() {
    // The side bar as wide as its widest place ("Počítač", the home folder's name).
    auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (sidebar && splitter && splitter->count() == 2) {
        int width = 0;
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            width =
                std::max(width, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
        width +=
            2 * sidebar->frameWidth() + sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QList<int> sizes = splitter->sizes();
        if (sizes[0] < width) {
            sizes[1] = std::max(0, sizes[1] - (width - sizes[0]));
            sizes[0] = width;
            splitter->setSizes(sizes);
        }
    }
    auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    // Every column but the name as wide as its widest entry; the name takes what is left, so
    // that the last column (the date) shows whole. A long name ends in "…" (its tooltip and the
    // name box show it whole); when even a short name would not fit, the dialog widens, as far
    // as the screen allows.
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column) view->resizeColumnToContents(column);
    const int others = header->length() - header->sectionSize(0);
    const int shortest = view->fontMetrics().averageCharWidth() * 16;
    // A scroll bar that a longer listing brings takes its width from the columns too.
    const auto room = [view] {
        const QScrollBar* bar = view->verticalScrollBar();
        return view->viewport()->width() -
               (bar->isVisible() ? 0 : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    };
    const int lacking = others + shortest - room();
    if (lacking > 0 && screen()) {
        const int wider = std::min(width() + lacking, screenRoom(screen()).width());
        if (wider > width()) {
            resize(wider, height());
            if (layout()) layout()->activate();
        }
    }
    header->resizeSection(0, std::max(shortest, room() - others));
}

void FileDialog::accept() {
    const QString file = selectedFiles().value(0);
    if (use_ == Use::Document && !file.isEmpty() && !QFileInfo(file).isDir() &&
        db::isOpenDatabaseFile(file)) {
        msgBox(kDatabazaOtvorena, MsgIcon::Critical);
        return;
    }
    QFileDialog::accept();
}

}  // namespace platform::ui
