#pragma once

// Whether a window shows its texts whole at the font in use and fits on a small screen: the
// windows' sizes come from twips made for a smaller font, so every window is checked this way.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QWidget>
#include <QtMath>
#include <functional>
#include <initializer_list>

#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"

namespace testing_support {

// The smallest screen the office's computers have, and what its title bar and the desktop's
// panel take of its height.
inline constexpr QSize kMalaObrazovka(1366, 768);
inline constexpr int kTitulokAPanel = 60;

namespace detail {

inline QString BezSkratky(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline int SirkaRiadkov(const QFontMetrics& fm, const QString& text) {
    int sirka = 0;
    for (const QString& riadok : text.split(QLatin1Char('\n')))
        sirka = std::max(sirka, fm.horizontalAdvance(riadok));
    return sirka;
}

inline QString Meno(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

inline void Pridaj(QStringList& vysledok, const QWidget* w, const QString& text, int treba,
                   int je) {
    if (treba <= je) return;
    const QString popis =
        QStringLiteral("%1: \"%2\" (treba %3 px, má %4 px)").arg(Meno(w), text).arg(treba).arg(je);
    if (!vysledok.contains(popis)) vysledok.append(popis);
}

inline QStyleOptionButton VolbyTlacidla(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return opt;
}

// The texts cut among the widgets shown now.
inline void SkontrolujViditelne(QWidget* okno, QStringList& vysledok) {
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        if (l->wordWrap()) {
            // A wrapped text is cut when its lines need more height than the label has.
            Pridaj(vysledok, l, l->text(), l->heightForWidth(l->width()), l->height());
            continue;
        }
        QString text = l->text();
        if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
        if (l->buddy()) text = BezSkratky(text);
        const QFontMetrics fm = l->fontMetrics();
        int odsadenie = l->indent();
        if (odsadenie < 0) odsadenie = l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
        Pridaj(vysledok, l, text, SirkaRiadkov(fm, text),
               l->contentsRect().width() - 2 * l->margin() - odsadenie);
    }
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        QStyle::SubElement obsah;
        if (qobject_cast<QPushButton*>(b))
            obsah = QStyle::SE_PushButtonContents;
        else if (qobject_cast<QCheckBox*>(b))
            obsah = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            obsah = QStyle::SE_RadioButtonContents;
        else
            continue;
        const QStyleOptionButton opt = VolbyTlacidla(b);
        const QString text = BezSkratky(b->text());
        const int ikona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        Pridaj(vysledok, b, text, SirkaRiadkov(b->fontMetrics(), text) + ikona,
               b->style()->subElementRect(obsah, &opt, b).width());
    }
    for (QGroupBox* g : okno->findChildren<QGroupBox*>()) {
        if (!g->isVisible() || g->title().isEmpty()) continue;
        const QString text = BezSkratky(g->title());
        Pridaj(vysledok, g, text, g->fontMetrics().horizontalAdvance(text), g->width() - 16);
    }
    for (QTabBar* t : okno->findChildren<QTabBar*>()) {
        if (!t->isVisible()) continue;
        const int okraj = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            const QRect r = t->tabRect(i);
            const QString text = BezSkratky(t->tabText(i));
            // A tab out of sight behind the bar's end counts as cut to nothing.
            const int je = r.right() > t->width() ? 0 : r.width() - okraj;
            Pridaj(vysledok, t, text, t->fontMetrics().horizontalAdvance(text), je);
        }
    }
    for (QHeaderView* h : okno->findChildren<QHeaderView*>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal || !h->model()) continue;
        const int okraj = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
            const QString text = h->model()->headerData(c, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            Pridaj(vysledok, h, text, h->fontMetrics().horizontalAdvance(text) + 2 * okraj,
                   h->sectionSize(c));
        }
    }
}

inline void Rozloz() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace detail

// The texts the window shows cut, each as `name: "text" (treba n px, má m px)`: labels (a
// wrapped one by its height), push buttons, check and option boxes, group box titles, tabs and
// grid headers, on every page of its tab and stacked widgets (each page is shown in turn, then the
// pages shown before are shown again). Shows the window if it is hidden.
inline QStringList OrezaneTexty(QWidget* okno) {
    if (!okno->isVisible()) okno->show();
    detail::Rozloz();
    QStringList vysledok;
    detail::SkontrolujViditelne(okno, vysledok);

    const QList<QStackedWidget*> stohy = okno->findChildren<QStackedWidget*>();
    QList<int> povodne;
    for (QStackedWidget* s : stohy) povodne.append(s->currentIndex());
    for (QStackedWidget* s : stohy) {
        // The pages of the stacks around this one that hold it come first.
        for (QWidget* w = s; w && w != okno; w = w->parentWidget()) {
            auto* nad = qobject_cast<QStackedWidget*>(w->parentWidget());
            if (nad) nad->setCurrentWidget(w);
        }
        for (int i = 0; i < s->count(); ++i) {
            s->setCurrentIndex(i);
            detail::Rozloz();
            detail::SkontrolujViditelne(okno, vysledok);
        }
    }
    for (int i = 0; i < stohy.size(); ++i) stohy[i]->setCurrentIndex(povodne[i]);
    detail::Rozloz();
    return vysledok;
}

// The scale the window is shown at (QT_SCALE_FACTOR): the program's pixels per screen pixel.
inline qreal Mierka(const QWidget* okno) {
    const QScreen* obrazovka = okno->screen();
    return obrazovka ? obrazovka->devicePixelRatio() : 1.0;
}

// "" when the window with its title bar fits on the small screen above the desktop's panel (at
// the scale in use, in the program's pixels: 911 x 512 at 1.5), else by how much it does not.
inline QString PresahObrazovky(const QWidget* okno) {
    const QSize velkost = okno->frameGeometry().size();
    const qreal mierka = Mierka(okno);
    if (velkost.width() * mierka <= kMalaObrazovka.width() &&
        velkost.height() * mierka + kTitulokAPanel <= kMalaObrazovka.height())
        return QString();
    return QStringLiteral("%1: %2 x %3 px")
        .arg(detail::Meno(okno))
        .arg(velkost.width())
        .arg(velkost.height());
}

// The command buttons the clerk cannot reach: shown cut or outside the window, and not in a part
// that scrolls them into view.
inline QStringList NedosiahnutelneTlacidla(QWidget* okno) {
    detail::Rozloz();
    QStringList vysledok;
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->window() != okno) continue;
        bool posuva = false;
        for (QWidget* w = b->parentWidget(); w && w != okno && !posuva; w = w->parentWidget())
            posuva = qobject_cast<QScrollArea*>(w) != nullptr;
        const QRect kde(b->mapTo(okno, QPoint(0, 0)), b->size());
        if (!posuva && !okno->rect().contains(kde))
            vysledok
                << QStringLiteral("%1 at %2,%3").arg(detail::Meno(b)).arg(kde.x()).arg(kde.y());
    }
    return vysledok;
}

// Saves the window as the clerk sees it into the tests' output folder (OZAR_TEST_OUTPUT), named
// after it, the screen and the scale: "frmPODN_TAB 1366x768 x1.5.png". Without the folder, nothing.
inline void UlozSnimku(QWidget* okno, const QString& meno) {
    const QString priecinok = qEnvironmentVariable("OZAR_TEST_OUTPUT");
    if (priecinok.isEmpty()) return;
    QDir().mkpath(priecinok);
    const QScreen* obrazovka = okno->screen();
    const qreal mierka = Mierka(okno);
    const QSize rozmer = obrazovka ? QSize(qFloor(obrazovka->size().width() * mierka),
                                           qFloor(obrazovka->size().height() * mierka))
                                   : QSize();
    QString nazov = QStringLiteral("%1 %2x%3 x%4.png")
                        .arg(meno)
                        .arg(rozmer.width())
                        .arg(rozmer.height())
                        .arg(mierka);
    nazov.replace(QLatin1Char('/'), QLatin1Char('-'));
    EXPECT_TRUE(okno->grab().save(QDir(priecinok).filePath(nazov))) << nazov.toStdString();
}

// The grids and lists of the window whose columns do not fit side by side in their view (the last
// column cut, a scroll bar sideways), each as `name: columns n px, view m px`.
inline QStringList OrezaneStlpce(QWidget* okno) {
    detail::Rozloz();
    QStringList vysledok;
    for (QAbstractItemView* v : okno->findChildren<QAbstractItemView*>()) {
        if (!v->isVisible()) continue;
        const QHeaderView* h = nullptr;
        if (auto* t = qobject_cast<QTableView*>(v)) h = t->horizontalHeader();
        if (auto* t = qobject_cast<QTreeView*>(v)) h = t->header();
        if (!h || h->isHidden() || h->count() == 0) continue;
        if (h->length() > v->viewport()->width())
            vysledok << QStringLiteral("%1: stĺpce %2 px, vidno %3 px")
                            .arg(detail::Meno(v))
                            .arg(h->length())
                            .arg(v->viewport()->width());
    }
    return vysledok;
}

// The checks on a loaded window: every text whole, the window on the small screen with every
// button in reach, every grid's columns side by side; a window of the program also has an Alt
// letter, unique in it, on every button, check box, option and tab.
// The window is saved as a picture (UlozSnimku) under `meno`, else under its object name.
inline void OcakavajCeleTexty(QWidget* okno, const QString& meno = QString()) {
    EXPECT_EQ(OrezaneTexty(okno).join('\n').toStdString(), "");
    EXPECT_EQ(PresahObrazovky(okno).toStdString(), "");
    EXPECT_EQ(NedosiahnutelneTlacidla(okno).join('\n').toStdString(), "");
    UlozSnimku(okno, meno.isEmpty() ? detail::Meno(okno) : meno);
    EXPECT_EQ(OrezaneStlpce(okno).join('\n').toStdString(), "");
    if (qobject_cast<platform::ui::Form*>(okno)) {
        EXPECT_EQ(platform::ui::mnemonicProblems(okno).join('\n').toStdString(), "");
    }
}

// A window of a fit test: its name in the messages and the picture's, and what opens it loaded
// (null when it could not).
struct OknoNaKontrolu {
    const char* meno;
    std::function<platform::ui::Form*()> otvor;
};

// A new window loaded, for OknoNaKontrolu: null, with a failure, when its load fails.
inline platform::ui::Form* Nacitane(platform::ui::Form* okno) {
    if (okno->load()) return okno;
    ADD_FAILURE() << "load() failed";
    delete okno;
    return nullptr;
}

// OcakavajCeleTexty on each window in turn, each closed and gone before the next opens.
inline void OcakavajCeleTextyOkien(std::initializer_list<OknoNaKontrolu> okna) {
    for (const OknoNaKontrolu& o : okna) {
        SCOPED_TRACE(o.meno);
        QPointer<platform::ui::Form> okno = o.otvor();
        ASSERT_TRUE(okno);
        OcakavajCeleTexty(okno, QString::fromUtf8(o.meno));
        okno->unload();
        delete okno.data();
    }
}

}  // namespace testing_support
