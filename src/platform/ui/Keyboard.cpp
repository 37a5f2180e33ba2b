/*
 * Gives windows and menus distinct Alt letters, acts on those letters without Qt's delay, and
 * decides where the keyboard focus opens and moves. Its backbone is layoutOrder, which flattens
 * nested layouts, tab pages, splitters and scroll areas into one list; letters are dealt out along
 * that list, and the Tab and focus functions search it. assignMnemonics gathers the letters in
 * use, fills the gaps and marks the window with a dynamic property. setCaption picks letters only
 * once that mark is set, and reserveMnemonics has to run before assignMnemonics to count. Two
 * event filters on the application object serve Alt letters and key previews.
 */
#include "Keyboard.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <tuple>

namespace platform::ui {

namespace {

// Marks a window whose buttons have their Alt letters (set at its first show).
constexpr char kMnemonicsAssigned[] = "ozarMnemonics";
// The letters a window keeps for captions its buttons take later.
constexpr char kMnemonicsReserved[] = "ozarMnemonicsReserved";

bool isAsciiKey(QChar c) {
    // Tested by range because QChar::isLetterOrNumber accepts letters such as "Š" too, and
    // withMnemonic has to keep those apart.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// A caption with something a letter can stand for (not "<", ">>" or "...").
bool hasKeyLetter(const QString& caption) {
    return std::any_of(caption.begin(), caption.end(), isAsciiKey);
}

QList<QAbstractButton*> buttonsOf(QWidget* window) {
    QList<QAbstractButton*> buttons;
    // findChildren also descends into dialogs parented to this window; comparing window() leaves
    // their buttons out, as an Alt letter counts within one window. `window` must be a top-level
    // widget itself, or nothing matches.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window) buttons.append(b);
    return buttons;
}

// The window's own widgets of type T, in the order of its layouts, then the rest.
template <typename T>
QList<T*> inLayoutOrder(QWidget* window) {
    QList<T*> ordered;
    for (QWidget* w : layoutOrder(window))
        if (auto* t = qobject_cast<T*>(w); t && t->window() == window) ordered.append(t);
    // layoutOrder lists a widget without a layout as one entry and not its children, so a control
    // placed by hand inside it is found only here.
    for (T* t : window->findChildren<T*>())
        if (t->window() == window && !ordered.contains(t)) ordered.append(t);
    return ordered;
}

QList<QPushButton*> pushButtonsInOrder(QWidget* window) {
    return inLayoutOrder<QPushButton>(window);
}

// The check boxes and option buttons the clerk sets; a check box that only shows a state (no Tab
// stop) gets no letter. (An option off the Tab order is one of a group; the arrows reach it.)
QList<QAbstractButton*> choicesInOrder(QWidget* window) {
    QList<QAbstractButton*> choices;
    // TabFocus is one bit of the policy: a check box with StrongFocus or WheelFocus passes, one
    // with ClickFocus or NoFocus does not.
    for (QAbstractButton* b : inLayoutOrder<QAbstractButton>(window))
        if (qobject_cast<QRadioButton*>(b) ||
            (qobject_cast<QCheckBox*>(b) && (b->focusPolicy() & Qt::TabFocus)))
            choices.append(b);
    return choices;
}

QList<QTabBar*> tabBarsOf(QWidget* window) {
    QList<QTabBar*> bars;
    for (QWidget* w : layoutOrder(window))
        if (auto* bar = qobject_cast<QTabBar*>(w); bar && bar->window() == window) bars.append(bar);
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (bar->window() == window && !bars.contains(bar)) bars.append(bar);
    return bars;
}

// The Alt letters the window's buttons, tabs and labels use, but `except`'s.
QSet<QChar> lettersTaken(QWidget* window, const QAbstractButton* except = nullptr) {
    QSet<QChar> taken;
    for (QAbstractButton* b : buttonsOf(window))
        if (const QChar c = mnemonicOf(b->text()); b != except && !c.isNull()) taken.insert(c);
    for (QTabBar* bar : tabBarsOf(window))
        for (int i = 0; i < bar->count(); ++i)
            if (const QChar c = mnemonicOf(bar->tabText(i)); !c.isNull()) taken.insert(c);
    // The "&" of a label works as an Alt letter only when the label has a buddy to pass the focus
    // to; otherwise its letter stays free for a button.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (const QChar c = mnemonicOf(label->text()); label->buddy() && !c.isNull())
            taken.insert(c);
    return taken;
}

// Letters of the captions, each with the names of its owners.
QStringList problems(const QList<std::pair<QString, QString>>& captions) {
    QStringList found;
    QMap<QChar, QStringList> owners;
    for (const auto& [name, caption] : captions) {
        if (!hasKeyLetter(caption)) continue;
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull())
            found << QStringLiteral("no Alt letter: %1 \"%2\"").arg(name, caption);
        else
            owners[letter] << name;
    }
    // Missing letters come first, in caption order; shared ones follow by letter, as QMap sorts
    // its keys. Buttons a and b with "&Save" and "&Send" both land under "s" and give "Alt+s
    // twice: a, b".
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            found << QStringLiteral("Alt+%1 twice: %2").arg(it.key(), it.value().join(u", "));
    return found;
}

// These are listed whole even if they hold a layout inside. QAbstractScrollArea takes in text
// boxes, lists and tables, but QScrollArea as well, so collectWidget has to open a QScrollArea
// before it asks here.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

// Declared ahead because the collect functions call each other: a layout goes through its items,
// an item leads to a widget or an inner layout, and a widget leads back to its own layout.
void collectLayout(QLayout* layout, QList<QWidget*>& out);

void collectWidget(QWidget* w, QList<QWidget*>& out) {
    // A child that is a window has a tab order of its own. The null test also covers a scroll area
    // with no widget set.
    if (!w || w->isWindow()) return;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        out.append(tabs->tabBar());
        // Pages out of sight are walked too, so buttons on two pages are not given the same
        // letter; for the focus, isTabStop drops the hidden ones later.
        for (int i = 0; i < tabs->count(); ++i) collectWidget(tabs->widget(i), out);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
        for (int i = 0; i < stack->count(); ++i) collectWidget(stack->widget(i), out);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
        collectWidget(scroll->widget(), out);
        return;
    }
    // A splitter arranges its children without a QLayout, so the layout test below would list it
    // as a single widget.
    if (auto* splitter = qobject_cast<QSplitter*>(w)) {
        for (int i = 0; i < splitter->count(); ++i) collectWidget(splitter->widget(i), out);
        return;
    }
    if (w->layout() && !isControl(w)) {
        collectLayout(w->layout(), out);
        return;
    }
    // Labels and empty frames end up here as well; callers pick by type or by isTabStop.
    out.append(w);
}

void collectItem(QLayoutItem* item, QList<QWidget*>& out) {
    // A spacer is neither widget nor layout and adds nothing.
    if (!item) return;
    if (QWidget* w = item->widget())
        collectWidget(w, out);
    else if (QLayout* inner = item->layout())
        collectLayout(inner, out);
}

void collectLayout(QLayout* layout, QList<QWidget*>& out) {
    // Each item with its place: row, column (or form role), then the order of adding.
    QList<std::tuple<int, int, int>> places;
    // The index tells the order of adding, which a grid or form need not follow on screen. Grid
    // items added at (1,0), (0,1) and (0,0) become {1,0,0}, {0,1,1} and {0,0,2}, and are visited
    // as 2, 1, 0.
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0;
        int col = i;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int rowSpan = 0, colSpan = 0;
            grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            // LabelRole has a lower value than FieldRole, so a label sorts before the field of its
            // row.
            col = static_cast<int>(role);
        } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            const auto dir = box->direction();
            // Three items in a reversed box get the columns 2, 1, 0: the one added last stands
            // first on screen and is visited first.
            if (dir == QBoxLayout::RightToLeft || dir == QBoxLayout::BottomToTop)
                col = layout->count() - 1 - i;
        }
        places.append({row, col, i});
    }
    std::stable_sort(places.begin(), places.end());
    for (const auto& [row, col, index] : places) collectItem(layout->itemAt(index), out);
}

}  // namespace

QChar mnemonicOf(const QString& caption) {
    // The bound leaves out a lone "&" at the end, which has no letter after it. A "&&" is stepped
    // over as a pair: in "R&&D &Save" the scan goes on at "D" and returns "s", not "d".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

QString plainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the "&" and copies whatever follows unseen, so "&&" yields one "&" and "R&&D"
        // becomes "R&D". An "&" at the very end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

QString withMnemonic(const QString& caption, const QSet<QChar>& taken) {
    if (!mnemonicOf(caption).isNull()) return caption;
    // Places a letter could take, skipping the "&&" of a plain "&"; the accented letters last.
    QList<qsizetype> first, wordStarts, others, accented;
    bool inWord = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == QLatin1Char('&') && i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            ++i;
            inWord = false;
            continue;
        }
        const bool letter = c.isLetterOrNumber();
        if (letter && isAsciiKey(c)) {
            // `first` can hold only the caption's opening plain letter: once one of the three
            // lists has an entry, a later word start goes to `wordStarts`. In "ŽO OÚ" the "Ž" goes
            // to `accented` but still opens the word, so the "O" after it lands in `others` and
            // the second "O" in `wordStarts`.
            if (!inWord && first.isEmpty() && wordStarts.isEmpty() && others.isEmpty())
                first.append(i);
            else if (!inWord)
                wordStarts.append(i);
            else
                others.append(i);
        } else if (c.isLetter()) {
            accented.append(i);
        }
        inWord = letter;
    }
    // The lists are tried in order of preference, each from left to right. For "Save as" with "s"
    // taken, position 0 is passed over and the word start at 5 gives "Save &as".
    for (const QList<qsizetype>* places : {&first, &wordStarts, &others, &accented}) {
        for (qsizetype i : *places) {
            if (taken.contains(caption[i].toLower())) continue;
            QString result = caption;
            result.insert(i, QLatin1Char('&'));
            return result;
        }
    }
    return caption;
}

void reserveMnemonics(QWidget* window, const QString& letters) {
    // Appends, so several calls add up; a window without the property starts from an empty string.
    window->setProperty(kMnemonicsReserved,
                        window->property(kMnemonicsReserved).toString() + letters.toLower());
}

void assignMnemonics(QWidget* window) {
    // Letters already written anywhere in the window are gathered before the first one is given,
    // so an early button cannot take the letter a later caption brings along.
    QSet<QChar> taken = lettersTaken(window);
    for (const QChar c : window->property(kMnemonicsReserved).toString()) taken.insert(c);
    // Gives a caption without a letter a free one, when one is free.
    const auto give = [&taken](const QString& caption, const auto& setCaption) {
        if (!mnemonicOf(caption).isNull()) return;
        const QString text = withMnemonic(caption, taken);
        // Unchanged means that no letter was free; the caption stays as it is and nothing is
        // marked as taken.
        if (text == caption) return;
        setCaption(text);
        taken.insert(mnemonicOf(text));
    };
    // The command buttons first, so that they keep the letters they had before the others got
    // theirs; then the check boxes and options; then the tabs.
    for (QPushButton* b : pushButtonsInOrder(window))
        give(b->text(), [b](const QString& t) { b->setText(t); });
    for (QAbstractButton* b : choicesInOrder(window))
        give(b->text(), [b](const QString& t) { b->setText(t); });
    for (QTabBar* bar : tabBarsOf(window))
        for (int i = 0; i < bar->count(); ++i)
            give(bar->tabText(i), [bar, i](const QString& t) { bar->setTabText(i, t); });
    // From here on setCaption looks for a letter itself. A second call leaves captions that have a
    // letter alone and serves only those added or changed since.
    window->setProperty(kMnemonicsAssigned, true);
}

void assignMnemonics(QMenu* menu) {
    QSet<QChar> taken;
    const QList<QAction*> actions = menu->actions();
    // All written letters first, as for a window. Only this menu's own items count; a submenu is
    // one item here and its entries are not visited.
    for (QAction* a : actions)
        if (const QChar c = mnemonicOf(a->text()); !c.isNull()) taken.insert(c);
    for (QAction* a : actions) {
        if (a->isSeparator() || !mnemonicOf(a->text()).isNull()) continue;
        const QString text = withMnemonic(a->text(), taken);
        if (text == a->text()) continue;
        a->setText(text);
        taken.insert(mnemonicOf(text));
    }
}

void setCaption(QAbstractButton* button, const QString& text) {
    QWidget* window = button->window();
    // Before the first show the window gives every button its letter in tab order.
    if (!window || !window->property(kMnemonicsAssigned).toBool()) {
        button->setText(text);
        return;
    }
    // The button's present letter is left out of the taken ones, so the new caption may use it
    // again. Reserved letters are not looked up here, which lets a caption take the letter kept
    // for it.
    button->setText(withMnemonic(text, lettersTaken(window, button)));
}

namespace {

// Sits on the application object and takes Shortcut events before the button or tab bar gets them.
// A true result replaces Qt's own handling; false leaves the event to it, as for a disabled button
// or an ambiguous letter.
class ImmediateAltLetters : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (auto* bar = qobject_cast<QTabBar*>(watched)) return showTab(bar, shortcut);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        // A letter that two buttons share moves the focus between them, as Qt does.
        if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut()) return false;
        // Check boxes and options take the focus as with a mouse click; a plain push button leaves
        // it where it was. This comes before click(), whose slots may move the focus themselves.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        // The slots may close the window and delete the button, so nothing touches it after this
        // call.
        button->click();
        return true;
    }

    // A tab's letter shows its page as Ctrl+Tab does: with the focus in the page's first box.
    static bool showTab(QTabBar* bar, const QShortcutEvent* shortcut) {
        auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
        // A tab bar that stands alone has no pages to show, so Qt's handling is left to switch it.
        if (!tabs || shortcut->isAmbiguous()) return false;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->isTabEnabled(i) &&
                QKeySequence::mnemonic(bar->tabText(i)) == shortcut->key()) {
                showTabPage(tabs, i);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void clickAltLettersAtOnce() {
    // The filter is a child of the application object. When that goes, the QPointer turns null and
    // a later application object can get a filter of its own; a call made before any exists does
    // nothing and may be repeated.
    static QPointer<QObject> installed;
    if (installed || !QCoreApplication::instance()) return;
    installed = new ImmediateAltLetters(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

QStringList mnemonicProblems(QWidget* window) {
    QList<std::pair<QString, QString>> captions;
    for (QPushButton* b : pushButtonsInOrder(window)) captions.append({b->objectName(), b->text()});
    for (QAbstractButton* b : choicesInOrder(window)) captions.append({b->objectName(), b->text()});
    for (QTabBar* bar : tabBarsOf(window)) {
        // The tab bar inside a QTabWidget is created by Qt, so the report uses the name of the tab
        // widget, followed by the tab's index.
        const QString name = bar->parentWidget() && qobject_cast<QTabWidget*>(bar->parentWidget())
                                 ? bar->parentWidget()->objectName()
                                 : bar->objectName();
        for (int i = 0; i < bar->count(); ++i)
            captions.append({QStringLiteral("%1[%2]").arg(name).arg(i), bar->tabText(i)});
    }
    return problems(captions);
}

QStringList mnemonicProblems(QMenu* menu) {
    QList<std::pair<QString, QString>> captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) captions.append({a->objectName(), a->text()});
    return problems(captions);
}

QList<QWidget*> layoutOrder(QWidget* container) {
    QList<QWidget*> order;
    if (!container) return order;
    // The container's own layout is read directly, since collectWidget would turn away a window. A
    // tab widget or splitter passed as container has no layout and is opened by its type; a window
    // without a layout gives an empty list.
    if (container->layout())
        collectLayout(container->layout(), order);
    else if (!container->isWindow())
        collectWidget(container, order);
    return order;
}

QWidget* nextTabStop(QWidget* window, QWidget* from, bool forward) {
    const QList<QWidget*> order = layoutOrder(window);
    qsizetype at = -1;
    // Climbs from the focused widget to the first ancestor that is listed, and stops at the
    // window.
    for (QWidget* w = from; w && w != window && at < 0; w = w->parentWidget())
        at = order.indexOf(w);
    if (at < 0) return nullptr;
    const qsizetype n = order.size();
    for (qsizetype step = 1; step < n; ++step) {
        // Adding n - step walks backwards without a negative index. With n = 5 and at = 1, forward
        // tries 2, 3, 4, 0 and backward 0, 4, 3, 2; `at` itself is not tried, so a lone control
        // gives nullptr.
        QWidget* w = order[(at + (forward ? step : n - step)) % n];
        if (isTabStop(w)) return w;
    }
    return nullptr;
}

bool isEditableBox(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    // A combo box counts even when its text cannot be typed, since keys choose among its items. A
    // null widget fails all the casts and gives false.
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

namespace {

// An option of an exclusive group while another option of it is chosen: Tab enters a group at its
// chosen option, the arrows move within it.
bool isUnchosenOption(const QWidget* w) {
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || option->isChecked()) return false;
    // A button group overrides Qt's grouping by parent, so it decides alone. In a group that is
    // not exclusive, or with nothing chosen yet, each option remains a stop; otherwise Tab could
    // not get in.
    if (const QButtonGroup* group = option->group())
        return group->exclusive() && group->checkedButton();
    if (!option->autoExclusive() || !option->parentWidget()) return false;
    for (const QRadioButton* other :
         option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != option && other->autoExclusive() && !other->group() && other->isChecked())
            return true;
    return false;
}

}  // namespace

bool isTabStop(const QWidget* w) {
    // isVisibleTo asks whether the widget would show along with its window, so the answer holds
    // before the first show too; controls on a tab page not in front fail it.
    if (!w || !w->isEnabled() || !w->isVisibleTo(w->window())) return false;
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !isUnchosenOption(w);
}

QWidget* firstFocus(QWidget* container) {
    const QList<QWidget*> order = layoutOrder(container);
    // Three passes rather than one, so that kind goes before position: with a check box, a button
    // and a line edit in that order, the line edit wins.
    for (QWidget* w : order)
        if (isTabStop(w) && isEditableBox(w)) return w;
    for (QWidget* w : order)
        if (isTabStop(w) && qobject_cast<QPushButton*>(w)) return w;
    for (QWidget* w : order)
        if (isTabStop(w)) return w;
    return nullptr;
}

bool focusFirst(QWidget* container) {
    QWidget* w = firstFocus(container);
    if (!w) return false;
    // With the Tab reason a line edit selects its text, as if the user had tabbed into it.
    w->setFocus(Qt::TabFocusReason);
    return true;
}

void keepFocusUsable(QWidget* window) {
    QWidget* focus = window->focusWidget();
    // A box that became read-only can still be a tab stop, so typing boxes need the second test.
    // Combo boxes, buttons and the like stay as long as Tab would stop at them.
    const bool box = qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
                     qobject_cast<QTextEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus);
    if (focus && focus != window && isTabStop(focus) && (!box || isEditableBox(focus))) return;
    focusFirst(window);
}

void showTabPage(QTabWidget* tabs, int index) {
    // The page has to be in front first: isTabStop refuses controls on a hidden page, and
    // focusFirst would find nothing.
    tabs->setCurrentIndex(index);
    if (focusFirst(tabs->currentWidget())) return;
    QWidget* focus = tabs->window()->focusWidget();
    if (!focus || !focus->isVisible()) tabs->tabBar()->setFocus(Qt::TabFocusReason);
}

namespace {

// Sees the key presses of the whole application and hands those of one window's controls to
// that window first.
class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget* window, std::function<bool(QKeyEvent*)> handler)
        : QObject(window), window_(window), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // isAncestorOf stops at window borders, so keys typed in a dialog opened from this
            // window are not previewed. Qt offers a press that a control ignored to its parent
            // next, so the handler may be called more than once for one key.
            if (widget == window_ || window_->isAncestorOf(widget))
                return handler_(static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    // A plain pointer is enough, as the filter is a child of this window and is deleted with it.
    QWidget* window_;
    std::function<bool(QKeyEvent*)> handler_;
};

}  // namespace

QObject* installKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler) {
    // `handler` must hold a function, as it is called without a test. With several previews, the
    // one installed last sees the key first, and its true result keeps the key from the others.
    auto* filter = new KeyPreviewFilter(window, std::move(handler));
    // A deleted filter leaves the application's list by itself.
    QCoreApplication::instance()->installEventFilter(filter);
    return filter;
}

}  // namespace platform::ui
