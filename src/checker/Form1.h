#pragma once

#include <QWidget>
#include <memory>

class QListWidget;
class QPushButton;

namespace checker {

class Platforma;

// The checker's one window: the button "Test" and the list that every click appends to.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Platforma& platforma, QWidget* parent = nullptr);

    void Command1_Click();

private:
    Platforma& platforma_;
    QPushButton* Command1_;
    QListWidget* List1_;
};

// The window of a starting copy, or null when another copy is already running (that copy then
// ends without a word).
std::unique_ptr<Form1> otvorForm1(Platforma& platforma);

}  // namespace checker
