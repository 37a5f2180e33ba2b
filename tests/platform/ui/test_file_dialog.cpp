// The program's file dialog: Slovak types, sizes and dates, columns and side bar wide enough.
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "platform/ui/FileDialog.h"

namespace {

// Shows the dialog and waits until its folder is read: its list in detail view, null (with a
// failure) when it has none or the folder is not read.
QTreeView* ZobrazZoznam(platform::ui::FileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    EXPECT_TRUE(model);
    if (!model) return nullptr;
    QSignalSpy nacitany(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    const bool nacitane = QTest::qWaitFor([&] { return !nacitany.isEmpty(); }, 30000);
    EXPECT_TRUE(nacitane);
    if (!nacitane) return nullptr;
    QCoreApplication::processEvents();
    return dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
}

// On the small screen (the tests' 1366 x 768) the columns stand side by side with the date whole,
// also beside a name longer than the list is wide; the long name ends in "…".
TEST(FileDialog, FitsItsColumnsWithALongNameOnTheSmallScreen) {
    QTemporaryDir priecinok;
    for (const QString& nazov :
         {QStringLiteral("rozhodnutie o povolení prevádzky pohostinstva s predĺženou "
                         "prevádzkovou dobou v letnej sezóne na námestí SNP číslo 12.docx"),
          QStringLiteral("a.db")}) {
        QFile subor(priecinok.filePath(nazov));
        ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    }
    platform::ui::FileDialog dialog(nullptr, QStringLiteral("Otvoriť"), priecinok.path(), QString(),
                                    QFileDialog::AcceptOpen);
    QTreeView* view = ZobrazZoznam(dialog);
    ASSERT_TRUE(view);
    const QHeaderView* h = view->header();
    const int datum = h->sectionViewportPosition(3) + h->sectionSize(3);
    EXPECT_LE(datum, view->viewport()->width());
    EXPECT_LE(h->length(), view->viewport()->width());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
    const QFontMetrics pismo(view->font());
    const QModelIndex koren = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(koren); ++r)
        EXPECT_GE(h->sectionSize(3),
                  pismo.horizontalAdvance(view->model()->index(r, 3, koren).data().toString()));
    dialog.reject();
}

TEST(FileDialog, SlovakColumnsWideEnoughForTheirContents) {
    const QLocale predtym;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QTemporaryDir priecinok;
    QDir(priecinok.path()).mkdir(QStringLiteral("sablony"));
    QFile subor(priecinok.filePath(QStringLiteral("zoznam.pdf")));
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    subor.write(QByteArray(2048, 'x'));
    subor.close();

    platform::ui::FileDialog dialog(nullptr, QStringLiteral("Uložiť ako PDF"), priecinok.path(),
                                    QString(), QFileDialog::AcceptSave);
    QTreeView* view = ZobrazZoznam(dialog);
    ASSERT_TRUE(view);
    const QAbstractItemModel* zobrazeny = view->model();
    const QModelIndex koren = view->rootIndex();
    ASSERT_EQ(zobrazeny->rowCount(koren), 2);
    const QFontMetrics pismo(view->font());
    for (int r = 0; r < 2; ++r) {
        const QString nazov = zobrazeny->index(r, 0, koren).data().toString();
        const QString typ = zobrazeny->index(r, 2, koren).data().toString();
        const QString datum = zobrazeny->index(r, 3, koren).data().toString();
        if (nazov == QLatin1String("sablony")) {
            EXPECT_EQ(typ, QStringLiteral("Priečinok"));
        } else {
            EXPECT_EQ(zobrazeny->index(r, 1, koren).data().toString(), QStringLiteral("2,0 kB"));
            EXPECT_EQ(datum,
                      QLocale().toString(QFileInfo(subor).lastModified(), QLocale::ShortFormat));
        }
        for (int stlpec = 1; stlpec < 4; ++stlpec)
            EXPECT_GE(view->header()->sectionSize(stlpec),
                      pismo.horizontalAdvance(zobrazeny->index(r, stlpec, koren).data().toString()))
                << nazov.toStdString() << " column " << stlpec;
    }
    // Every place of the side bar shows its whole name.
    auto* bocny = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_TRUE(bocny);
    for (int r = 0; r < bocny->model()->rowCount(); ++r) {
        const QModelIndex i = bocny->model()->index(r, 0);
        EXPECT_GE(bocny->viewport()->width(), bocny->sizeHintForIndex(i).width())
            << i.data().toString().toStdString();
    }
    dialog.reject();
    QLocale::setDefault(predtym);
}

}  // namespace
